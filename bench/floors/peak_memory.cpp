// peak_memory PROGRAM [ARGS...]: runs the program with its standard output passed
// through, then prints "peak-kb N", its largest resident set, and exits with its
// status. A process's peak counts the memory of the process it was started from
// until it starts its program, so the benchmarks start the programs they measure
// from this small one rather than from themselves.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: peak_memory PROGRAM [ARGS...]\n");
    return 2;
  }
  const pid_t pid = fork();
  if (pid < 0) return 2;
  if (pid == 0) {
    execv(argv[1], argv + 1);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return 2;
  std::printf("peak-kb %ld\n", usage.ru_maxrss);
  std::fflush(stdout);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
