#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/Options.h"

namespace mv {

class Runtime;

// The run's view of the time of day: the wall clock read once at launch, moved on by
// the game clock (the runtime), so a headless run's time passes only as it advances.
class RunClock {
 public:
  struct Launch {
    long long wallSeconds = 0;      // seconds since the epoch at launch
    LocalDateTime localTime;        // the local date and time at launch
    std::optional<long long> seed;  // --seed
  };
  RunClock(const Runtime& runtime, Launch launch) : runtime_(runtime), launch_(launch) {}

  long long wallSeconds() const;
  LocalDateTime localNow() const;
  // The local date and time as "YYYYMMDD-HHMMSS" (names of files kept aside).
  std::string timeStamp() const;
  // The seed used wherever the game seeds its generator "from the clock in whole
  // seconds": --seed N gives N + the whole seconds since launch.
  std::uint32_t seedNow() const;

 private:
  long long elapsedSeconds() const;

  const Runtime& runtime_;
  Launch launch_;
};

}  // namespace mv
