/*
 * Runs other programs for the benchmarks and measures what they cost. A Child is spawned with a
 * pipe on its standard output; readLine cuts what arrives there into lines through buffer_, and
 * cpuSeconds samples the process while it runs. finish reaps it and forgets its pid, so samples
 * must be taken before that; the pipe stays open until the destructor.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace mv::bench {

long long monotonicNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

Child::Child(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
  int pipeFds[2];
  // After either failure pid_ and out_ keep their -1, which started, readLine and finish test for.
  // Close-on-exec keeps the pipe's ends out of other children; the dup2 copy below does not carry
  // the flag.
  if (argv.empty() || pipe2(pipeFds, O_CLOEXEC) != 0) return;
  std::vector<std::string> envText;
  for (char** e = environ; *e; ++e) envText.emplace_back(*e);
  envText.insert(envText.end(), env.begin(), env.end());
  std::vector<char*> args, envs;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  for (const auto& e : envText) envs.push_back(const_cast<char*>(e.c_str()));
  envs.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  if (posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), envs.data()) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
  // While the parent held its write end open, read would never see end of file after the child
  // exits.
  close(pipeFds[1]);
  out_ = pipeFds[0];
}

Child::~Child() {
  if (pid_ > 0) finish(true);
  if (out_ >= 0) close(out_);
}

std::optional<std::string> Child::readLine(int timeoutMs) {
  const long long end = monotonicNs() + static_cast<long long>(timeoutMs) * 1'000'000;
  for (;;) {
    if (const auto nl = buffer_.find('\n'); nl != std::string::npos) {
      std::string line = buffer_.substr(0, nl);
      buffer_.erase(0, nl + 1);
      return line;
    }
    // Rounded down to whole milliseconds and tested before poll, since a negative timeout would
    // make it wait forever.
    const long long left = (end - monotonicNs()) / 1'000'000;
    if (out_ < 0 || left <= 0) return std::nullopt;
    pollfd p{out_, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
    char buf[4096];
    const ssize_t n = read(out_, buf, sizeof buf);
    // End of file or an error: an unfinished last line stays in buffer_ and is not returned.
    if (n <= 0) return std::nullopt;
    buffer_.append(buf, static_cast<std::size_t>(n));
  }
}

double Child::cpuSeconds() const {
  // Fields 14 and 15 of /proc/PID/stat: user and system time in clock ticks.
  std::ifstream f("/proc/" + std::to_string(pid_) + "/stat");
  std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  // The program's name stands in parentheses and may itself hold spaces or ')', so counting starts
  // after the last one, at field 3.
  const auto paren = text.rfind(')');
  if (paren == std::string::npos) return 0;
  std::istringstream rest(text.substr(paren + 2));
  std::string field;
  double ticks = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i)
    if (i >= 14) ticks += std::stod(field);
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

Child::Exit Child::finish(bool terminate) {
  Exit e;
  if (pid_ <= 0) return e;
  if (terminate) kill(pid_, SIGTERM);
  int status = 0;
  rusage usage{};
  if (wait4(pid_, &status, 0, &usage) == pid_) {
    // An exit code of 3 gives 3; death by SIGTERM (15) gives 143, as shells report it. A failed
    // wait leaves -1.
    e.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    e.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  }
  // A later call, the destructor's included, then neither signals nor waits for a pid the system
  // may have reused.
  pid_ = -1;
  return e;
}

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "munchvale-bench-XXXXXX").string();
  path_ = mkdtemp(pattern.data()) ? pattern : std::string();
}

TempFolder::~TempFolder() {
  std::error_code ec;
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

int envInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  if (!v || !*v) return fallback;
  char* end = nullptr;
  const long n = std::strtol(v, &end, 10);
  // Text such as "12x", zero and negative numbers give the fallback.
  return *end == '\0' && n > 0 ? static_cast<int>(n) : fallback;
}

}  // namespace mv::bench
