#pragma once

// The day's five holdable timers: the clock, the customer's patience, the walking, the
// leave step and the restock step. Several reasons may hold a timer at once (the
// pause, the app's suspend, an in-day tutorial page); it runs on when none holds it.
// A timer started while held starts held.

#include <array>
#include <functional>

#include "platform/runtime/Runtime.h"

namespace mv {

enum class DayTimer { kClock, kPatience, kWalk, kLeave, kRestock };
inline constexpr int kDayTimerCount = 5;

// A set of day timers.
class TimerSet {
 public:
  constexpr TimerSet() = default;
  constexpr TimerSet(std::initializer_list<DayTimer> timers) {
    for (DayTimer t : timers) bits_ |= bit(t);
  }
  static constexpr TimerSet all() {
    return {DayTimer::kClock, DayTimer::kPatience, DayTimer::kWalk, DayTimer::kLeave, DayTimer::kRestock};
  }
  constexpr bool has(DayTimer t) const { return (bits_ & bit(t)) != 0; }
  constexpr bool empty() const { return bits_ == 0; }
  constexpr TimerSet with(TimerSet other) const { return fromBits(bits_ | other.bits_); }
  constexpr TimerSet without(TimerSet other) const { return fromBits(bits_ & ~other.bits_); }
  constexpr bool operator==(const TimerSet&) const = default;

 private:
  static constexpr unsigned bit(DayTimer t) { return 1u << static_cast<unsigned>(t); }
  static constexpr TimerSet fromBits(unsigned bits) {
    TimerSet s;
    s.bits_ = bits;
    return s;
  }
  unsigned bits_ = 0;
};

enum class HoldReason { kPause, kSuspend, kTutorial };
inline constexpr int kHoldReasonCount = 3;

class DayTimers {
 public:
  DayTimers(Runtime& runtime, Scope& scope) : runtime_(runtime), scope_(scope) {}

  // Starts the timer (replacing a running one): fn every periodMs, `iterations` times
  // (0 = until stopped).
  void start(DayTimer timer, double periodMs, int iterations, std::function<void()> fn);
  void stop(DayTimer timer);
  void stopAll();

  // What a reason holds; hold() replaces the reason's set, release() clears it.
  void hold(HoldReason reason, TimerSet timers);
  void release(HoldReason reason) { hold(reason, {}); }
  bool held(DayTimer timer) const;

 private:
  void apply(DayTimer timer);

  Runtime& runtime_;
  Scope& scope_;
  std::array<TimerHandle, kDayTimerCount> handles_{};
  std::array<bool, kDayTimerCount> paused_{};
  std::array<TimerSet, kHoldReasonCount> holds_{};
};

}  // namespace mv
