/*
 * Drives a Runtime by hand: advanceTo moves its clock to a given time in milliseconds, and timers,
 * frame listeners and transitions due on the way run inside that call, so no test waits for real
 * time. Work is registered against a Scope, and ending the scope cancels what it still owns. The
 * timer tests compare a log of names and due times, the frame tests check the 30 per second beat,
 * and the transition tests read the properties of display objects between advances. Times within
 * one test must go forward, since each advance carries on from the last.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/CaseNames.h"
#include "platform/display/Display.h"
#include "platform/runtime/Runtime.h"

namespace mv {
namespace {

class TimerTest : public testing::Test {
 protected:
  Runtime runtime_;
  // Declared after the runtime, so it is destroyed first and can still cancel its work there.
  Scope scope_{runtime_};
  std::vector<std::string> log_;

  // Logs "name@time" on each firing, with the event's time cut to whole milliseconds. The name is
  // captured by value because the callback runs long after this call has returned.
  TimerHandle record(const std::string& name, double delay, int iterations = 1) {
    return runtime_.performWithDelay(
        scope_, delay,
        [this, name](TimerEvent& e) { log_.push_back(name + "@" + std::to_string(static_cast<int>(e.time))); },
        iterations);
  }
};

// The repeating timer comes due at 150, 300 and 450, between the single ones. "b" and "c" share
// 200 and keep the order they were made in, although "a" was made between them.
TEST_F(TimerTest, FireAtTheirDueTimesInOrderWithTiesInCreationOrder) {
  record("b", 200);
  record("a", 100);
  record("c", 200);
  record("r", 150, 3);
  runtime_.advanceTo(1000);
  EXPECT_EQ(log_, (std::vector<std::string>{"a@100", "r@150", "b@200", "c@200", "r@300", "r@450"}));
  EXPECT_EQ(runtime_.numTimers(), 0u);
}

// One advance covers both firings, yet the callback reads 250 and then 500 from now(), not 10000.
// The clock reaches the requested time once the due timers have run.
TEST_F(TimerTest, SeesTheClockAtItsDueTimeEvenInsideALongAdvance) {
  std::vector<double> seen;
  runtime_.performWithDelay(
      scope_, 250, [&](TimerEvent&) { seen.push_back(runtime_.now()); }, 2);
  runtime_.advanceTo(10000);
  EXPECT_EQ(seen, (std::vector<double>{250, 500}));
  EXPECT_EQ(runtime_.now(), 10000);
}

// Paused at 100, the timer has 200 of its 300 left. Time spent paused doesn't count, so resuming
// at 5000 makes it due at 5200, and the check at 5199 shows it isn't early.
TEST_F(TimerTest, PauseAndResumeKeepTheRemainingTime) {
  auto h = record("t", 300);
  runtime_.advanceTo(100);
  runtime_.pause(h);
  EXPECT_TRUE(runtime_.isPaused(h));
  runtime_.advanceTo(5000);
  EXPECT_TRUE(log_.empty());
  runtime_.resume(h);
  runtime_.advanceTo(5199);
  EXPECT_TRUE(log_.empty());
  runtime_.advanceTo(5200);
  EXPECT_EQ(log_, (std::vector<std::string>{"t@5200"}));
}

// Zero iterations means repeat until cancelled, and count starts at 1. Cancelling on the third
// firing, at 300, must stop the firings that the same advance to 2000 would otherwise reach.
TEST_F(TimerTest, ARepeatingTimerCancelsItselfFromItsCallback) {
  std::vector<int> counts;
  runtime_.performWithDelay(
      scope_, 100,
      [&](TimerEvent& e) {
        counts.push_back(e.count);
        if (e.count == 3) runtime_.cancel(e.source);
      },
      0);
  runtime_.advanceTo(2000);
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(runtime_.numTimers(), 0u);
}

// The timer made inside the callback counts from that callback's due time: 100 + 50 gives 150, and
// it still fires within the running advance. The cancelled one never reaches 500.
TEST_F(TimerTest, CallbacksMayCreateAndCancelOtherTimers) {
  TimerHandle later = record("later", 500);
  runtime_.performWithDelay(scope_, 100, [&](TimerEvent&) {
    runtime_.cancel(later);
    record("inner", 50);
  });
  runtime_.advanceTo(1000);
  EXPECT_EQ(log_, (std::vector<std::string>{"inner@150"}));
  EXPECT_FALSE(runtime_.isActive(later));
}

// The scope ends at 150, with a repeating timer, a half-done transition and a frame listener all
// live. None may act afterwards, while the fixture's own scope keeps its timer.
TEST_F(TimerTest, DestroyingAScopeCancelsEverythingItOwns) {
  auto owned = std::make_unique<Scope>(runtime_);
  Stage stage(320, 480);
  auto r = newRect(stage, 0, 0, 10, 10);
  int fired = 0;
  runtime_.performWithDelay(
      *owned, 100, [&](TimerEvent&) { ++fired; }, 0);
  runtime_.transitionTo(*owned, r, {.x = 100, .time = 1000});
  runtime_.addFrameListener(*owned, [&](double) { ++fired; });
  record("survivor", 300);
  runtime_.advanceTo(150);
  const int before = fired;
  owned.reset();
  runtime_.advanceTo(1000);
  EXPECT_EQ(fired, before);
  EXPECT_LT(r->x, 100);
  EXPECT_EQ(log_, (std::vector<std::string>{"survivor@300"}));
  EXPECT_EQ(runtime_.numTransitions(), 0u);
  EXPECT_EQ(runtime_.numFrameListeners(), 0u);
}

// End listeners run in the order they were added, on cancelAll or on destruction, and each is used
// up by running. The scope stays usable after cancelAll, so a listener added then runs when the
// scope is destroyed; the final size of 3 shows the first two didn't run again.
TEST_F(TimerTest, EndListenersRunOnceWhenTheirScopeEnds) {
  auto owned = std::make_unique<Scope>(runtime_);
  std::vector<std::string> ends;
  runtime_.addEndListener(*owned, [&] { ends.push_back("first"); });
  const FrameHandle dropped = runtime_.addEndListener(*owned, [&] { ends.push_back("dropped"); });
  runtime_.addEndListener(*owned, [&] {
    ends.push_back("second");
    // Made in the fixture's scope, not the one that is ending, so it survives and fires at 10.
    record("made at the end", 10);  // an end listener may start things elsewhere
  });
  runtime_.cancel(dropped);
  owned->cancelAll();
  EXPECT_EQ(ends, (std::vector<std::string>{"first", "second"}));
  runtime_.addEndListener(*owned, [&] { ends.push_back("after cancelAll"); });
  owned.reset();
  EXPECT_EQ(ends.back(), "after cancelAll");
  EXPECT_EQ(ends.size(), 3u);
  runtime_.advanceTo(50);
  EXPECT_EQ(log_, (std::vector<std::string>{"made at the end@10"}));
}

// The scope goes away while its own callback is still running. The timer would repeat without end,
// so a count of 1 shows that it isn't scheduled again.
TEST_F(TimerTest, ATimerMayDestroyItsOwnScope) {
  auto owned = std::make_unique<Scope>(runtime_);
  int fired = 0;
  runtime_.performWithDelay(
      *owned, 100,
      [&](TimerEvent&) {
        ++fired;
        owned.reset();
      },
      0);
  runtime_.advanceTo(1000);
  EXPECT_EQ(fired, 1);
}

// The timer is left pending so that the scope still has work registered when the runtime dies.
// There is nothing to assert: the test passes by getting through the scope's destructor.
TEST(Scope, MayOutliveItsRuntime) {
  auto runtime = std::make_unique<Runtime>();
  Scope scope(*runtime);
  runtime->performWithDelay(scope, 10, [](TimerEvent&) {});
  runtime.reset();
}  // the scope's destructor must not touch the dead runtime

// Frames fall at multiples of 1000/30: about 33.3, 66.7 and then 100. With the timer, that makes
// four entries by 100, and the timer comes before the frame due at the same moment. The size is
// asserted first because the next checks index into the log.
TEST(Frames, RunAtThirtyPerSecondOnExactTimesAfterTimersDueThen) {
  Runtime runtime;
  Scope scope(runtime);
  std::vector<std::string> log;
  runtime.addFrameListener(scope, [&](double now) { log.push_back("frame@" + std::to_string(now)); });
  runtime.performWithDelay(scope, 100, [&](TimerEvent&) { log.push_back("timer"); });
  runtime.advanceTo(100);
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[2], "timer");
  EXPECT_EQ(log[3], "frame@" + std::to_string(100.0));
  runtime.advanceTo(1000);
  EXPECT_EQ(runtime.frameCount(), 30);
}

TEST(Frames, ListenersAddedDuringAFrameStartOnTheNext) {
  Runtime runtime;
  Scope scope(runtime);
  int inner = 0;
  bool added = false;
  runtime.addFrameListener(scope, [&](double) {
    // The flag keeps the outer listener from adding another one on each later frame.
    if (!added) runtime.addFrameListener(scope, [&](double) { ++inner; });
    added = true;
  });
  runtime.advanceTo(1000.0 / 30);
  EXPECT_EQ(inner, 0);
  runtime.advanceTo(2000.0 / 30);
  EXPECT_EQ(inner, 1);
}

// One point on a curve: the easing function, the progress t given to it and the value it should
// return.
struct EaseCase {
  const char* name;
  Easing fn;
  double t, expected;
};

// GoogleTest finds this overload by its name and argument type and prints the case's name in place
// of its raw bytes.
void PrintTo(const EaseCase& c, std::ostream* os) { *os << c.name; }

class Easings : public testing::TestWithParam<EaseCase> {};

TEST_P(Easings, HaveTheirCurveValues) {
  EXPECT_NEAR(GetParam().fn(GetParam().t), GetParam().expected, 1e-12) << GetParam().name;
}

// The outExpo points follow 1 - 2^(-10t): 0.1 gives 1 - 1/2 and 0.5 gives 1 - 1/32. inOutQuad is
// checked on both halves: 2 * 0.25^2 = 0.125 early, and 1 - 2 * 0.25^2 = 0.875 late.
INSTANTIATE_TEST_SUITE_P(Curves, Easings,
                         testing::Values(EaseCase{"linear", easing::linear, 0.3, 0.3},
                                         EaseCase{"outExpo start", easing::outExpo, 0, 0},
                                         EaseCase{"outExpo tenth", easing::outExpo, 0.1, 0.5},
                                         EaseCase{"outExpo half", easing::outExpo, 0.5, 1 - 1.0 / 32},
                                         EaseCase{"outExpo end", easing::outExpo, 1, 1},
                                         EaseCase{"inQuad", easing::inQuad, 0.5, 0.25},
                                         EaseCase{"outQuad", easing::outQuad, 0.5, 0.75},
                                         EaseCase{"inOutQuad early", easing::inOutQuad, 0.25, 0.125},
                                         EaseCase{"inOutQuad late", easing::inOutQuad, 0.75, 0.875}),
                         test::NameOfCase{});

// The bare formula gives 1 - 1/1024 at t = 1, so the end needs a value of its own. This compares
// exactly, without the tolerance used above.
TEST(Easings, OutExpoIsExactlyOneAtTheEnd) { EXPECT_EQ(easing::outExpo(1.0), 1.0); }

class TransitionTest : public testing::Test {
 protected:
  Stage stage_{320, 480};
  Runtime runtime_{&stage_};
  Scope scope_{runtime_};
};

// The uneven numbers matter: start + (target - start) can miss the target by a rounding error, and
// these checks are exact. Halfway, at 200, outExpo has covered 31/32 of the distance, which puts x
// near 119.6.
TEST_F(TransitionTest, EndsExactlyOnItsTargetsAndThenCompletes) {
  auto r = newRect(stage_, 0.1, 0, 10, 10);
  int done = 0;
  runtime_.transitionTo(scope_, r,
                        {.x = 123.456,
                         .y = -7.7,
                         .xScale = 0.3,
                         .rotation = 33.3,
                         .alpha = 0.2,
                         .time = 400,
                         .easing = easing::outExpo,
                         .onComplete = [&] { ++done; }});
  runtime_.advanceTo(200);
  EXPECT_GT(r->x, 100);  // outExpo covers most of the way early
  EXPECT_LT(r->x, 123.456);
  EXPECT_EQ(done, 0);
  runtime_.advanceTo(1000);
  EXPECT_EQ(r->x, 123.456);
  EXPECT_EQ(r->y, -7.7);
  EXPECT_EQ(r->xScale, 0.3);
  EXPECT_EQ(r->yScale, 1);  // not asked for
  EXPECT_EQ(r->rotation, 33.3);
  EXPECT_EQ(r->alpha, 0.2);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(runtime_.numTransitions(), 0u);
}

TEST_F(TransitionTest, ADelayedTransitionStartsFromWhereTheObjectIsThen) {
  auto r = newRect(stage_, 0, 0, 10, 10);
  runtime_.transitionTo(scope_, r, {.x = 100, .time = 300, .delay = 200});
  runtime_.advanceTo(150);
  EXPECT_EQ(r->x, 0);
  r->x = 50;                                // moved before the transition starts
  runtime_.advanceTo(1000.0 / 30 * 6 + 1);  // first frame at or after 200 ms
  EXPECT_EQ(r->x, 50);
  runtime_.advanceTo(350);
  // The last frame before 350 is at about 333.3, so x is near 72.2 while the formula gives 75. The
  // tolerance, 50/9, is how far x moves in one frame: 50 * 33.3 / 300.
  EXPECT_NEAR(r->x, 50 + 50 * (350.0 - 200) / 300, 50.0 / 9 + 1e-9);
  runtime_.advanceTo(600);
  EXPECT_EQ(r->x, 100);
}

TEST_F(TransitionTest, CancelStopsItWhereItIs) {
  auto r = newRect(stage_, 0, 0, 10, 10);
  bool done = false;
  auto h = runtime_.transitionTo(scope_, r, {.x = 100, .time = 300, .onComplete = [&] { done = true; }});
  runtime_.advanceTo(100);
  runtime_.cancel(h);
  const double at = r->x;
  runtime_.advanceTo(1000);
  EXPECT_EQ(r->x, at);
  EXPECT_FALSE(done);
}

// A transition doesn't keep its target alive. When the target is destroyed its onComplete isn't
// called, so follow-up work that must happen can't depend on it.
TEST_F(TransitionTest, AnObjectThatIsGoneEndsItsTransitionsQuietly) {
  auto r = newRect(stage_, 0, 0, 10, 10);
  auto removed = newRect(stage_, 0, 0, 10, 10);
  bool done = false;
  runtime_.transitionTo(scope_, r, {.x = 100, .time = 300, .onComplete = [&] { done = true; }});
  runtime_.transitionTo(scope_, removed, {.alpha = 0, .time = 300});
  r->removeSelf();
  r.reset();              // destroyed
  removed->removeSelf();  // detached but still referenced: it still moves
  runtime_.advanceTo(1000);
  EXPECT_FALSE(done);
  EXPECT_EQ(removed->alpha, 0);
}

// The second transition is started while the first is completing, and has to run on from 10 to 20
// within the same advance.
TEST_F(TransitionTest, OnCompleteMayStartTheNextTransition) {
  auto r = newRect(stage_, 0, 0, 10, 10);
  runtime_.transitionTo(scope_, r, {.x = 10, .time = 100, .onComplete = [&] {
                                      runtime_.transitionTo(scope_, r, {.x = 20, .time = 100});
                                    }});
  runtime_.advanceTo(1000);
  EXPECT_EQ(r->x, 20);
}

}  // namespace
}  // namespace mv
