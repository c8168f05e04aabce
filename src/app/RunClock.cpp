/*
 * Adds the whole seconds elapsed on the runtime to values fixed at launch, so the wall time, the
 * local time and the seeds move in step.
 */
#include "app/RunClock.h"

#include <cstdio>

#include "platform/runtime/Runtime.h"

namespace mv {

// The cast drops the fraction: 2999 ms gives 2 seconds.
long long RunClock::elapsedSeconds() const { return static_cast<long long>(runtime_.now() / 1000.0); }

long long RunClock::wallSeconds() const { return launch_.wallSeconds + elapsedSeconds(); }

LocalDateTime RunClock::localNow() const {
  return fromCalendarSeconds(toCalendarSeconds(launch_.localTime) + elapsedSeconds());
}

std::string RunClock::timeStamp() const {
  const LocalDateTime t = localNow();
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return text;
}

std::uint32_t RunClock::seedNow() const {
  // Converting to 32 bits wraps modulo 2^32, so negative and very large seeds are accepted too.
  if (launch_.seed) return static_cast<std::uint32_t>(*launch_.seed + elapsedSeconds());
  return static_cast<std::uint32_t>(launch_.wallSeconds + elapsedSeconds());
}

}  // namespace mv
