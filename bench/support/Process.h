#pragma once

// Child processes for the benchmarks that time whole programs: the game itself and the
// floor programs, started side by side under the same display.

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace mv::bench {

// Nanoseconds on the monotonic clock (the clock the game's and the floor's
// "first-frame" lines use).
long long monotonicNs();

// Wall seconds `f` takes.
template <class F>
double wallSecondsOf(F&& f) {
  const long long t0 = monotonicNs();
  f();
  return static_cast<double>(monotonicNs() - t0) / 1e9;
}

class Child {
 public:
  // Starts `argv` with `env` added to this process's environment; its standard output
  // comes to this process, its standard error goes to /dev/null.
  Child(const std::vector<std::string>& argv, const std::vector<std::string>& env = {});
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool started() const { return pid_ > 0; }
  // The next line of its standard output, waiting up to `timeoutMs`.
  std::optional<std::string> readLine(int timeoutMs);
  // CPU seconds (user and system, all its threads) used so far.
  double cpuSeconds() const;

  struct Exit {
    int status = -1;
    double cpuSeconds = 0;  // with every process it waited for
  };
  // Asks it to end (SIGTERM) when `terminate`, then waits for it.
  Exit finish(bool terminate);

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  std::string buffer_;
};

// A fresh folder under the temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// A whole number from the environment, or `fallback`.
int envInt(const char* name, int fallback);

}  // namespace mv::bench
