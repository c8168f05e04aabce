/*
 * Keeps a simulated clock and runs timers, transitions and listeners against it. advanceTo drives
 * everything: it picks the earliest due timer or frame, runs it, then runs the after-tick
 * listeners, until nothing more is due by the target time. Items live in maps keyed by id, and a
 * second index from scope to ids lets a scope end everything it owns. Callbacks may change these
 * maps while they are being worked through, so the loops walk copied ids and look each one up
 * again before using it.
 */
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"

namespace mv {

namespace easing {
double linear(double t) { return t; }
// The formula alone would end at 1 - 2^-10, about 0.999, so t = 1 is handled apart.
double outExpo(double t) { return t >= 1 ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t); }
double inQuad(double t) { return t * t; }
double outQuad(double t) { return t * (2.0 - t); }
// The halves meet at t = 0.5: 2 * 0.25 = 0.5 and -1 + (4 - 1) * 0.5 = 0.5, so there is no jump.
double inOutQuad(double t) { return t < 0.5 ? 2.0 * t * t : -1.0 + (4.0 - 2.0 * t) * t; }
}  // namespace easing

struct Runtime::Core {
  struct Timer {
    std::uint64_t scope;
    double delay;
    int iterations;
    int count = 0;
    // Absolute clock time in ms. Together with the id it is the timer's key in queue, so it may
    // change only while the timer is out of the queue; otherwise the old entry can no longer be
    // found and erased.
    double due;
    bool paused = false;
    double remaining = 0;
    std::shared_ptr<TimerCallback> fn;
  };
  struct Tween {
    std::uint64_t scope;
    std::weak_ptr<DisplayObject> target;
    // Only compared as an address in cancelTransitionsOf, never dereferenced, since the object may
    // be gone.
    const DisplayObject* raw;
    TweenParams p;
    // Clock time at which movement begins, delay included.
    double start;
    bool started = false;
    // Start values in the index order of get, set and goal: x, y, xScale, yScale, rotation, alpha.
    double from[6] = {};
  };
  // Frame listeners fill frame, after-tick and end listeners fill after; the other pointer stays
  // null.
  struct Listener {
    std::uint64_t scope;
    std::shared_ptr<FrameCallback> frame;
    std::shared_ptr<std::function<void()>> after;
  };

  double now = 0;
  std::int64_t frame = 0;
  Stage* stage = nullptr;
  bool advancing = false;
  // One counter serves timers, tweens and listeners, so an id is found in one kind of map at most.
  // It starts at 1 because 0 marks an empty handle.
  std::uint64_t nextId = 1;
  std::uint64_t nextScope = 1;

  std::map<std::uint64_t, Timer> timers;
  std::set<std::pair<double, std::uint64_t>> queue;  // (due, id) of running timers
  std::map<std::uint64_t, Tween> tweens;
  std::map<std::uint64_t, Listener> frameListeners;
  std::map<std::uint64_t, Listener> afterTick;
  std::map<std::uint64_t, Listener> endListeners;
  std::map<std::uint64_t, std::set<std::uint64_t>> scopes;  // scope -> items it owns

  void own(std::uint64_t scope, std::uint64_t item) { scopes[scope].insert(item); }
  // An after-tick or end listener, owned by the scope.
  FrameHandle addPlain(std::map<std::uint64_t, Listener>& into, std::uint64_t scope, std::function<void()> fn) {
    if (!fn) return {};
    const std::uint64_t id = nextId++;
    into.emplace(id, Listener{scope, {}, std::make_shared<std::function<void()>>(std::move(fn))});
    own(scope, id);
    return FrameHandle{id};
  }
  // Drops the scope's entry with its last item, so scopes holds no empty sets.
  void disown(std::uint64_t scope, std::uint64_t item) {
    auto it = scopes.find(scope);
    if (it == scopes.end()) return;
    it->second.erase(item);
    if (it->second.empty()) scopes.erase(it);
  }

  void cancelTimer(std::uint64_t id) {
    auto it = timers.find(id);
    if (it == timers.end()) return;
    if (!it->second.paused) queue.erase({it->second.due, id});
    disown(it->second.scope, id);
    timers.erase(it);
  }
  void cancelTween(std::uint64_t id) {
    auto it = tweens.find(id);
    if (it == tweens.end()) return;
    disown(it->second.scope, id);
    tweens.erase(it);
  }
  void cancelListener(std::uint64_t id) {
    for (auto* m : {&frameListeners, &afterTick, &endListeners}) {
      auto it = m->find(id);
      if (it == m->end()) continue;
      disown(it->second.scope, id);
      m->erase(it);
    }
  }
  void cancelAny(std::uint64_t id) {
    cancelTimer(id);
    cancelTween(id);
    cancelListener(id);
  }
  void destroyScope(std::uint64_t scope) {
    auto it = scopes.find(scope);
    if (it == scopes.end()) return;
    // The set is taken out before any callback runs. What an end listener creates under the same
    // scope goes into a fresh set and survives this call.
    const std::set<std::uint64_t> items = std::move(it->second);
    scopes.erase(it);
    std::vector<std::shared_ptr<std::function<void()>>> ended;
    for (std::uint64_t id : items) {
      auto t = timers.find(id);
      if (t != timers.end()) {
        if (!t->second.paused) queue.erase({t->second.due, id});
        timers.erase(t);
      }
      // Erasing an id that a map doesn't hold does nothing, so the item's kind needn't be known
      // here.
      tweens.erase(id);
      frameListeners.erase(id);
      afterTick.erase(id);
      if (auto e = endListeners.find(id); e != endListeners.end()) {
        ended.push_back(e->second.after);
        endListeners.erase(e);
      }
    }
    // In creation order (ids grow); each may cancel or create anything.
    for (auto& fn : ended) (*fn)();
  }

  // Works on a snapshot: a listener cancelled by an earlier one is skipped, and one added
  // meanwhile waits for the next tick. The shared pointer keeps a function alive while it cancels
  // itself.
  void runAfterTick() {
    if (afterTick.empty()) return;
    std::vector<std::pair<std::uint64_t, std::shared_ptr<std::function<void()>>>> snap;
    for (auto& [id, l] : afterTick) snap.emplace_back(id, l.after);
    for (auto& [id, fn] : snap)
      if (afterTick.count(id)) (*fn)();
  }

  // Needs a non-empty queue. The timer is finished or queued again before its callback runs, so
  // the callback can cancel or pause it by handle, and a timer on its last firing is already
  // inactive.
  void fireTimer() {
    const auto [due, id] = *queue.begin();
    queue.erase(queue.begin());
    now = std::max(now, due);
    Timer& t = timers.at(id);
    ++t.count;
    TimerEvent e{TimerHandle{id}, t.count, due};
    std::shared_ptr<TimerCallback> fn = t.fn;  // survives a cancel from inside
    if (t.iterations > 0 && t.count >= t.iterations) {
      disown(t.scope, id);
      timers.erase(id);
    } else {
      // Counted from the due time, not from the advance's target: with a delay of 100 from time 0,
      // one advanceTo(350) fires at 100, 200 and 300.
      t.due = due + t.delay;
      queue.insert({t.due, id});
    }
    if (fn && *fn) (*fn)(e);
  }

  // The index k must mean the same property here, in set, in goal and in Tween::from.
  static double get(const DisplayObject& o, int k) {
    switch (k) {
      case 0:
        return o.x;
      case 1:
        return o.y;
      case 2:
        return o.xScale;
      case 3:
        return o.yScale;
      case 4:
        return o.rotation;
      default:
        return o.alpha;
    }
  }
  static void set(DisplayObject& o, int k, double v) {
    switch (k) {
      case 0:
        o.x = v;
        break;
      case 1:
        o.y = v;
        break;
      case 2:
        o.xScale = v;
        break;
      case 3:
        o.yScale = v;
        break;
      case 4:
        o.rotation = v;
        break;
      default:
        o.alpha = v;
        break;
    }
  }
  // An empty goal means the transition leaves that property alone.
  static const std::optional<double>& goal(const TweenParams& p, int k) {
    switch (k) {
      case 0:
        return p.x;
      case 1:
        return p.y;
      case 2:
        return p.xScale;
      case 3:
        return p.yScale;
      case 4:
        return p.rotation;
      default:
        return p.alpha;
    }
  }
  static void capture(Tween& tw, const DisplayObject& o) {
    for (int k = 0; k < 6; ++k) tw.from[k] = get(o, k);
    tw.started = true;
  }

  void stepTweens() {
    if (tweens.empty()) return;
    std::vector<std::uint64_t> ids;
    ids.reserve(tweens.size());
    for (auto& [id, tw] : tweens) ids.push_back(id);
    for (std::uint64_t id : ids) {
      auto it = tweens.find(id);
      if (it == tweens.end()) continue;
      Tween& tw = it->second;
      // Holding the object here keeps it alive through the writes and onComplete below.
      auto obj = tw.target.lock();
      if (!obj) {
        cancelTween(id);
        continue;
      }
      if (!tw.started) {
        // The small slack absorbs rounding between the frame time and the summed start time, which
        // could otherwise cost a whole frame.
        if (now + 1e-9 < tw.start) continue;
        capture(tw, *obj);
      }
      // Progress counts from start, not from the frame that first notices it. With start 110 and
      // time 100, the first step comes at frame 4 (133.3 ms) with t about 0.23. A time of 0
      // finishes on its first step.
      const double t = tw.p.time > 0 ? std::clamp((now - tw.start) / tw.p.time, 0.0, 1.0) : 1.0;
      const bool done = t >= 1.0;
      const double e = done ? 1.0 : (tw.p.easing ? tw.p.easing(t) : t);
      for (int k = 0; k < 6; ++k) {
        const auto& g = goal(tw.p, k);
        if (!g) continue;
        set(*obj, k, done ? *g : tw.from[k] + (*g - tw.from[k]) * e);
      }
      if (done) {
        // Moved out first because cancelTween destroys the tween. The transition is already
        // inactive when onComplete runs, so tw must not be used after this.
        std::function<void()> onComplete = std::move(tw.p.onComplete);
        cancelTween(id);
        if (onComplete) onComplete();
      }
    }
  }

  void runFrame() {
    ++frame;
    // Computed from the frame number rather than by adding steps, so rounding doesn't build up.
    // advanceTo uses the same expression to decide when the frame is due.
    now = static_cast<double>(frame) * 1000.0 / 30.0;
    stepTweens();
    if (stage) stage->stepAnimations(now);
    if (!frameListeners.empty()) {
      std::vector<std::pair<std::uint64_t, std::shared_ptr<FrameCallback>>> snap;
      snap.reserve(frameListeners.size());
      for (auto& [id, l] : frameListeners) snap.emplace_back(id, l.frame);
      for (auto& [id, fn] : snap)
        if (frameListeners.count(id)) (*fn)(now);
    }
  }
};

Scope::Scope(Runtime& runtime) : runtime_(&runtime), core_(runtime.core_), id_(runtime.core_->nextScope++) {}

Scope::~Scope() { cancelAll(); }

void Scope::cancelAll() {
  // The weak pointer yields null once the runtime's state is gone, and then nothing happens. It is
  // held as void, so the cast restores the type.
  if (auto c = std::static_pointer_cast<Runtime::Core>(core_.lock())) c->destroyScope(id_);
}

Runtime::Runtime(Stage* stage) : core_(std::make_shared<Core>()) { core_->stage = stage; }

Runtime::~Runtime() = default;

double Runtime::now() const { return core_->now; }
std::int64_t Runtime::frameCount() const { return core_->frame; }
void Runtime::setStage(Stage* stage) { core_->stage = stage; }

void Runtime::advanceTo(double ms) {
  Core& c = *core_;
  // Written as a negated comparison so that NaN is turned away too.
  if (c.advancing || !(ms > c.now)) return;  // no re-entry, no going back
  c.advancing = true;
  auto keep = core_;  // a callback could destroy this runtime's owner; keep the state alive
  // Both candidates are worked out afresh each turn, since any callback may add or cancel timers.
  // From 0, advanceTo(100) with a timer due at 50 runs frame 1 (33.3), the timer, frame 2 (66.7),
  // then frame 3 (100).
  while (true) {
    const double nextFrame = static_cast<double>(c.frame + 1) * 1000.0 / 30.0;
    const bool frameDue = nextFrame <= ms;
    const bool timerDue = !c.queue.empty() && c.queue.begin()->first <= ms;
    if (timerDue && (!frameDue || c.queue.begin()->first <= nextFrame)) {
      c.fireTimer();
    } else if (frameDue) {
      c.runFrame();
    } else {
      break;
    }
    c.runAfterTick();
  }
  // The clock may rest between frames: after advanceTo(110) the last frame was at 100, yet new
  // delays count from 110.
  c.now = ms;
  c.advancing = false;
}

TimerHandle Runtime::performWithDelay(Scope& scope, double delayMs, TimerCallback fn, int iterations) {
  Core& c = *core_;
  const std::uint64_t id = c.nextId++;
  // The 1 ms minimum also keeps advanceTo finite: a repeating timer with no delay would stay due
  // at the same time forever.
  const double delay = std::isfinite(delayMs) ? std::max(1.0, delayMs) : 1.0;
  Core::Timer t{scope.id_,
                delay,
                std::max(0, iterations),
                0,
                c.now + delay,
                false,
                0,
                std::make_shared<TimerCallback>(std::move(fn))};
  c.queue.insert({t.due, id});
  c.timers.emplace(id, std::move(t));
  c.own(scope.id_, id);
  return TimerHandle{id};
}

void Runtime::pause(TimerHandle h) {
  auto it = core_->timers.find(h.id);
  if (it == core_->timers.end() || it->second.paused) return;
  core_->queue.erase({it->second.due, h.id});
  it->second.remaining = std::max(0.0, it->second.due - core_->now);
  it->second.paused = true;
}

// A timer due at 500 and paused at 200 keeps 300 ms; resumed at 1000, it is due at 1300.
void Runtime::resume(TimerHandle h) {
  auto it = core_->timers.find(h.id);
  if (it == core_->timers.end() || !it->second.paused) return;
  it->second.paused = false;
  it->second.due = core_->now + it->second.remaining;
  core_->queue.insert({it->second.due, h.id});
}

void Runtime::cancel(TimerHandle h) { core_->cancelTimer(h.id); }
bool Runtime::isActive(TimerHandle h) const { return core_->timers.count(h.id) > 0; }
bool Runtime::isPaused(TimerHandle h) const {
  auto it = core_->timers.find(h.id);
  return it != core_->timers.end() && it->second.paused;
}

TweenHandle Runtime::transitionTo(Scope& scope, std::shared_ptr<DisplayObject> target, TweenParams params) {
  if (!target) return {};
  Core& c = *core_;
  const std::uint64_t id = c.nextId++;
  if (!std::isfinite(params.time) || params.time < 0) params.time = 0;
  if (!std::isfinite(params.delay) || params.delay < 0) params.delay = 0;
  Core::Tween tw{scope.id_, target, target.get(), std::move(params), 0};
  // Reads the delay from tw.p because params has been moved from.
  tw.start = c.now + tw.p.delay;
  // Without a delay the start values are fixed now, so changes made to these properties before the
  // next frame don't shift the path.
  if (tw.p.delay <= 0) Core::capture(tw, *target);
  c.tweens.emplace(id, std::move(tw));
  c.own(scope.id_, id);
  return TweenHandle{id};
}

void Runtime::cancel(TweenHandle h) { core_->cancelTween(h.id); }
bool Runtime::isActive(TweenHandle h) const { return core_->tweens.count(h.id) > 0; }

void Runtime::cancelTransitionsOf(const DisplayObject* target) {
  // Ids are collected first because cancelTween erases from the map being walked. onComplete is
  // not called for these.
  std::vector<std::uint64_t> ids;
  for (auto& [id, tw] : core_->tweens)
    if (tw.raw == target) ids.push_back(id);
  for (auto id : ids) core_->cancelTween(id);
}

FrameHandle Runtime::addFrameListener(Scope& scope, FrameCallback fn) {
  if (!fn) return {};
  const std::uint64_t id = core_->nextId++;
  core_->frameListeners.emplace(id, Core::Listener{scope.id_, std::make_shared<FrameCallback>(std::move(fn)), {}});
  core_->own(scope.id_, id);
  return FrameHandle{id};
}

FrameHandle Runtime::addAfterTickListener(Scope& scope, std::function<void()> fn) {
  return core_->addPlain(core_->afterTick, scope.id_, std::move(fn));
}

FrameHandle Runtime::addEndListener(Scope& scope, std::function<void()> fn) {
  return core_->addPlain(core_->endListeners, scope.id_, std::move(fn));
}

// Covers all three listener kinds; a cancelled end listener never runs.
void Runtime::cancel(FrameHandle h) { core_->cancelListener(h.id); }
bool Runtime::isActive(FrameHandle h) const {
  return core_->frameListeners.count(h.id) > 0 || core_->afterTick.count(h.id) > 0 ||
         core_->endListeners.count(h.id) > 0;
}

// Paused timers count as well.
std::size_t Runtime::numTimers() const { return core_->timers.size(); }
std::size_t Runtime::numTransitions() const { return core_->tweens.size(); }
// After-tick and end listeners are not included.
std::size_t Runtime::numFrameListeners() const { return core_->frameListeners.size(); }

}  // namespace mv
