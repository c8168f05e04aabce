// The rewards and pointers: they take no touch, they go when they are done (with the
// scope at the latest), and they run only on the caller's draw.
#include <gtest/gtest.h>

#include <memory>

#include "kit/Effects.h"

namespace mv {
namespace {

using Phase = TouchEvent::Phase;

// Members are destroyed in reverse order, so the scope goes before the runtime it was built on,
// and the runtime before the stage. The scope sits in a unique_ptr so that a test can end it early
// with reset(); context() dereferences it and must not be called after that.
struct EffectsFixture : ::testing::Test {
  Stage stage{320, 568};
  Runtime runtime{&stage};
  std::unique_ptr<Scope> scope = std::make_unique<Scope>(runtime);
  ui::ImageSource images;
  int draws = 0;
  fx::Context context() {
    // Stands in for a random draw: it gives the midpoint, rounded by integer division (1 and 4
    // give 2), so that runs repeat exactly, and counts its calls.
    return {runtime, *scope, images, [this](int a, int b) {
              ++draws;
              return (a + b) / 2;
            }};
  }
  // Objects of the stage that carry `name`, wherever they are.
  int named(const std::string& name) {
    int n = 0;
    // A std::function, because the lambda has to call itself for the children of each group.
    std::function<void(const DisplayObject&)> walk = [&](const DisplayObject& o) {
      if (o.name == name) ++n;
      if (const auto* g = dynamic_cast<const Group*>(&o))
        for (const auto& child : g->children()) walk(*child);
    };
    walk(stage);
    return n;
  }
};

TEST_F(EffectsFixture, TouchesGoThroughEveryEffectToWhatLiesBelow) {
  // Covers the whole stage and is made before the layer, so every effect lies above it.
  auto below = newRect(stage, 160, 284, 320, 568);
  int reached = 0;
  below->addTouchListener([&](const TouchEvent&) {
    ++reached;
    return true;
  });
  auto layer = newGroup(stage);
  const fx::Context c = context();
  fx::risingAmount(*layer, c, "+12", 160, 284, "system", 22, {1, 1, 1, 1});
  fx::flyingCoins(*layer, c, {160, 284}, {20, 10}, 3, nullptr);
  fx::coinBurst(*layer, c, {160, 284}, 5);
  fx::celebrate(*layer, c, {160, 284}, 320, 568);
  fx::Pointer pointer(*layer, c, {160, 284}, 0, {30, 30});
  // The touches come at 0 and 200 ms, at the point all five effects share. Two rounds of Began and
  // Ended make 4; an effect that swallowed one would leave the count short.
  for (double t : {0.0, 200.0}) {
    runtime.advanceBy(t);
    stage.dispatchTouch(Phase::Began, 1, 160, 284);
    stage.dispatchTouch(Phase::Ended, 1, 160, 284);
  }
  EXPECT_EQ(reached, 4);
}

TEST_F(EffectsFixture, TheAmountRisesFadesAndGoes) {
  auto amount = fx::risingAmount(stage, context(), "+7", 100, 300, "system", 22, {1, 1, 1, 1});
  EXPECT_EQ(amount->text, "+7");
  EXPECT_GT(amount->outline.width, 0);
  runtime.advanceBy(fx::kAmountMs * 0.8);
  EXPECT_LT(amount->y, 300 - 20);
  EXPECT_GT(amount->alpha, 0);
  EXPECT_LT(amount->alpha, 1);
  EXPECT_EQ(named(fx::kAmountName), 1);
  // Together with the 0.8 above this is the full duration plus 100 ms.
  runtime.advanceBy(fx::kAmountMs * 0.2 + 100);
  EXPECT_EQ(named(fx::kAmountName), 0);
}

TEST_F(EffectsFixture, CoinsLandOnceAndGo) {
  int landed = 0;
  double at = -1;
  fx::flyingCoins(stage, context(), {160, 300}, {30, 10}, 4, [&] {
    ++landed;
    at = runtime.now();
  });
  EXPECT_EQ(named(fx::kCoinName), 4);
  // Waits 4 * 70 + 100 = 380 ms beyond one flight before all coins must be gone, while the
  // callback must have run within 40 ms of a single flight, once and not per coin.
  runtime.advanceBy(fx::kCoinFlightMs + 4 * 70 + 100);
  EXPECT_EQ(landed, 1);
  EXPECT_NEAR(at, fx::kCoinFlightMs, 40);
  EXPECT_EQ(named(fx::kCoinName), 0);

  fx::coinBurst(stage, context(), {160, 300}, 6);
  EXPECT_EQ(named(fx::kCoinName), 6);
  runtime.advanceBy(fx::kBurstMs + 100);
  EXPECT_EQ(named(fx::kCoinName), 0);
}

TEST_F(EffectsFixture, TheCelebrationGoesWhenDoneAndEverythingEndsWithTheScope) {
  fx::celebrate(stage, context(), {160, 200}, 320, 568);
  EXPECT_GT(named(fx::kCelebrationName), 10);
  EXPECT_GT(draws, 0);  // its scatter is the caller's own
  runtime.advanceBy(fx::kCelebrationMs + 200);
  EXPECT_EQ(named(fx::kCelebrationName), 0);

  // A screen that ends mid-effect leaves nothing running.
  fx::celebrate(stage, context(), {160, 200}, 320, 568);
  fx::flyingCoins(stage, context(), {160, 300}, {30, 10}, 3, [] { FAIL() << "landed after the screen ended"; });
  // Ends the scope while both effects are still under way. The counts must drop to zero at once,
  // and the 3000 ms that follow would let a surviving landing callback run into its FAIL().
  scope.reset();
  EXPECT_EQ(runtime.numTransitions(), 0u);
  EXPECT_EQ(runtime.numTimers(), 0u);
  runtime.advanceBy(3000);
}

TEST_F(EffectsFixture, ThePointersFingertipBobsInsideItsRingTowardsTheTarget) {
  // Taken before the pointer exists, so that the check at the end shows its destructor gave back
  // whatever it registered.
  const std::size_t listeners = runtime.numFrameListeners();
  {
    // From the left, pointing right at (200, 300).
    fx::Pointer pointer(stage, context(), {200, 300}, 90, {40, 30});
    const auto& parts = pointer.group()->children();
    // An ASSERT, since parts[1] is read next.
    ASSERT_EQ(parts.size(), 2u);
    const DisplayObject& hand = *parts[1];
    double nearest = 1e9, farthest = 0;
    // Samples 30 * 50 = 1500 ms of the bob. The distance to the target must stay between 40 * 0.6
    // = 24 and the ring's x radius, 40, and y must not change at all.
    for (int i = 0; i < 30; ++i) {
      runtime.advanceBy(50);
      EXPECT_DOUBLE_EQ(hand.y, 300);
      EXPECT_LT(hand.x, 200);
      nearest = std::min(nearest, 200 - hand.x);
      farthest = std::max(farthest, 200 - hand.x);
    }
    EXPECT_GE(nearest, 40 * 0.6 - 0.01);
    EXPECT_LE(farthest, 40);
    EXPECT_GT(farthest - nearest, 4);  // it moves
    EXPECT_EQ(named(fx::kPointerName), 3);
  }
  EXPECT_EQ(named(fx::kPointerName), 0);
  EXPECT_EQ(runtime.numFrameListeners(), listeners);
}

TEST(EffectsRing, HugsItsTargetAndStaysInsideTheArea) {
  struct Case {
    Bounds target;
    Point radii;
  };
  // The first box is 100 by 50, so its half sizes 50 and 25 plus 6 give 56 and 31. The second has
  // its centre at y 540, only 28 above the bottom edge, so 31 would not fit and 23.1 is expected.
  // The third is centred 20 from the left edge, so x shrinks to 16.5 while y keeps 20 + 6 = 26.
  for (const Case& c : {Case{{110, 200, 210, 250}, {56, 31}},    // in the open: just round the box
                        Case{{110, 515, 210, 565}, {56, 23.1}},  // on the bottom edge: flattened to stay on it
                        Case{{0, 200, 40, 240}, {16.5, 26}}}) {  // at the left edge
    const Point r = fx::ringRadii(c.target, 320, 568);
    EXPECT_NEAR(r.x, std::max(c.radii.x, 4.0), 0.1);
    EXPECT_NEAR(r.y, std::max(c.radii.y, 4.0), 0.1);
  }
}

}  // namespace
}  // namespace mv
