/*
 * Runs a fixed set of timers, each of them paused while one or more hold reasons name it. start()
 * and hold() both end in apply(), which compares the wanted state with the cached paused_ flag and
 * calls the runtime only when the two differ.
 */
#include "day/DayTimers.h"

namespace mv {

namespace {

std::size_t at(DayTimer t) { return static_cast<std::size_t>(t); }

}  // namespace

void DayTimers::start(DayTimer timer, double periodMs, int iterations, std::function<void()> fn) {
  stop(timer);
  // Stored before apply() runs, which looks the handle up; a timer started under a standing hold
  // is paused there at once.
  handles_[at(timer)] = runtime_.performWithDelay(
      scope_, periodMs, [fn = std::move(fn)](TimerEvent&) { fn(); }, iterations);
  paused_[at(timer)] = false;
  apply(timer);
}

void DayTimers::stop(DayTimer timer) {
  TimerHandle& h = handles_[at(timer)];
  if (h) runtime_.cancel(h);
  h = TimerHandle{};
  paused_[at(timer)] = false;
}

void DayTimers::stopAll() {
  for (int i = 0; i < kDayTimerCount; ++i) stop(static_cast<DayTimer>(i));
}

void DayTimers::hold(HoldReason reason, TimerSet timers) {
  holds_[static_cast<std::size_t>(reason)] = timers;
  for (int i = 0; i < kDayTimerCount; ++i) apply(static_cast<DayTimer>(i));
}

bool DayTimers::held(DayTimer timer) const {
  for (const TimerSet& s : holds_)
    if (s.has(timer)) return true;
  return false;
}

void DayTimers::apply(DayTimer timer) {
  const TimerHandle h = handles_[at(timer)];
  if (!h || !runtime_.isActive(h)) return;
  const bool want = held(timer);
  if (want == paused_[at(timer)]) return;
  if (want) {
    runtime_.pause(h);
  } else {
    runtime_.resume(h);
  }
  paused_[at(timer)] = want;
}

}  // namespace mv
