#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/display/Types.h"

namespace mv {

class DisplayObject;
class Runtime;
class Stage;

struct TimerHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(const TimerHandle&, const TimerHandle&) = default;
};
struct TweenHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(const TweenHandle&, const TweenHandle&) = default;
};
struct FrameHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(const FrameHandle&, const FrameHandle&) = default;
};

struct TimerEvent {
  TimerHandle source;  // pass to Runtime::cancel to stop a repeating timer from inside
  int count = 0;       // 1 on the first firing
  double time = 0;     // the due time, ms
};
using TimerCallback = std::function<void(TimerEvent&)>;
using FrameCallback = std::function<void(double nowMs)>;

// Progress curves: t in 0..1 gives the share of the way covered.
using Easing = double (*)(double t);
namespace easing {
double linear(double t);
double outExpo(double t);  // 1 - 2^(-10 t), exactly 1 at t = 1
double inQuad(double t);
double outQuad(double t);
double inOutQuad(double t);
}  // namespace easing

// What a transition moves (each optional) and how.
struct TweenParams {
  std::optional<double> x, y, xScale, yScale, rotation, alpha;
  double time = 500;  // ms
  double delay = 0;   // ms before it starts
  Easing easing = easing::linear;
  std::function<void()> onComplete;
};

// Owns the timers, transitions and listeners created with it: destroying the scope
// cancels them all, and its end listeners run (alerts and transfers a screen started
// end that way). A scope may outlive its runtime (it then does nothing).
class Scope {
 public:
  explicit Scope(Runtime& runtime);
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

  Runtime& runtime() const { return *runtime_; }
  // Cancels everything owned so far; the scope stays usable.
  void cancelAll();

 private:
  friend class Runtime;
  Runtime* runtime_;
  std::weak_ptr<void> core_;
  std::uint64_t id_;
};

// The one clock of a run (ms, starting at 0) and everything that runs on it.
//
// advanceTo(ms) moves the clock forward and runs, in time order: timers at their exact
// due times (ties in creation order) and frames at 30 per second (frame k at
// k * 1000 / 30 ms). Timers due at a frame's time run before that frame. A frame runs
// the transitions, then the stage's sprites and emitters, then the frame listeners.
// After every timer firing and every frame the after-tick listeners run (the scene
// changer applies its requests there). Anything may be created or cancelled from
// inside any callback; things created during a frame start on the next one.
class Runtime {
 public:
  static constexpr double kFrameMs = 1000.0 / 30.0;

  explicit Runtime(Stage* stage = nullptr);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  double now() const;
  // Frames run so far.
  std::int64_t frameCount() const;
  void advanceTo(double ms);
  void advanceBy(double ms) { advanceTo(now() + ms); }
  // The stage whose sprites and emitters the frames advance (may be null).
  void setStage(Stage* stage);

  // Calls fn after delayMs (at least 1 ms), `iterations` times (0 = forever), each
  // delayMs after the previous due time.
  TimerHandle performWithDelay(Scope& scope, double delayMs, TimerCallback fn, int iterations = 1);
  // Pausing keeps the remaining time; resuming counts it from now.
  void pause(TimerHandle h);
  void resume(TimerHandle h);
  void cancel(TimerHandle h);
  bool isActive(TimerHandle h) const;  // not cancelled and not finished
  bool isPaused(TimerHandle h) const;

  // Moves the target's properties to the given values. Start values are taken when it
  // starts (at creation, or when its delay has run out); it ends exactly on the
  // targets and then calls onComplete. A transition whose object is gone ends
  // silently.
  TweenHandle transitionTo(Scope& scope, std::shared_ptr<DisplayObject> target, TweenParams params);
  void cancel(TweenHandle h);
  bool isActive(TweenHandle h) const;
  // Cancels every transition of one object.
  void cancelTransitionsOf(const DisplayObject* target);

  FrameHandle addFrameListener(Scope& scope, FrameCallback fn);
  FrameHandle addAfterTickListener(Scope& scope, std::function<void()> fn);
  // Runs fn once when the scope's items end (Scope::cancelAll or the scope's end), after
  // everything else of the scope is cancelled. Whatever a screen starts outside the
  // runtime (an alert, a transfer) hangs its clean-up here.
  FrameHandle addEndListener(Scope& scope, std::function<void()> fn);
  void cancel(FrameHandle h);
  bool isActive(FrameHandle h) const;

  // Counts of live items (for tests and diagnostics).
  std::size_t numTimers() const;
  std::size_t numTransitions() const;
  std::size_t numFrameListeners() const;

 private:
  friend class Scope;
  struct Core;
  std::shared_ptr<Core> core_;
};

}  // namespace mv
