#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "core/GameRandom.h"

namespace mv {
namespace {

// The generator's output is pinned: saved games, scripts and tests replay a run
// from its seed, so a change here changes every seeded run.
TEST(GameRandom, SequencesForASeedArePinned) {
  GameRandom a(5489);
  EXPECT_EQ(a.next(), 3499211612u);  // the 32-bit Mersenne Twister's reference output

  GameRandom g(1766534400u);
  std::vector<int> dice;
  for (int i = 0; i < 10; ++i) dice.push_back(g.U(1, 6));
  EXPECT_EQ(dice, (std::vector<int>{3, 4, 4, 6, 3, 5, 3, 5, 3, 5}));
  EXPECT_EQ(g.U(4000, 6000), 5456);
  EXPECT_DOUBLE_EQ(g.r(), 0.64537043012472295);
}

TEST(GameRandom, SameSeedSameNumbers) {
  GameRandom a(42), b(7);
  b.seed(42);
  for (int i = 0; i < 100; ++i) {
    ASSERT_EQ(a.U(-5, 5), b.U(-5, 5));
    ASSERT_EQ(a.r(), b.r());
  }
}

TEST(GameRandom, UniformCoversBothEndsAndNothingElse) {
  GameRandom g(3);
  int counts[6] = {};
  for (int i = 0; i < 6000; ++i) {
    const int v = g.U(1, 6);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 6);
    ++counts[v - 1];
  }
  for (int c : counts) EXPECT_GT(c, 800);  // about 1000 each
}

struct RangeCase {
  int a, b, low, high;
};

TEST(GameRandom, OddRangesStayInBounds) {
  const RangeCase cases[] = {
      {7, 7, 7, 7},                          // a single value
      {6, 1, 1, 6},                          // ends given the wrong way round
      {-3, 3, -3, 3},                        // negative numbers
      {INT_MIN, INT_MAX, INT_MIN, INT_MAX},  // the whole range, no overflow
      {INT_MAX - 1, INT_MAX, INT_MAX - 1, INT_MAX},
  };
  GameRandom g(11);
  for (const RangeCase& c : cases) {
    for (int i = 0; i < 200; ++i) {
      const int v = g.U(c.a, c.b);
      ASSERT_GE(v, c.low) << c.a << ".." << c.b;
      ASSERT_LE(v, c.high) << c.a << ".." << c.b;
    }
  }
}

TEST(GameRandom, RealIsInTheHalfOpenUnitInterval) {
  GameRandom g(0);
  double low = 1, high = 0;
  for (int i = 0; i < 5000; ++i) {
    const double v = g.r();
    ASSERT_GE(v, 0.0);
    ASSERT_LT(v, 1.0);
    low = std::min(low, v);
    high = std::max(high, v);
  }
  EXPECT_LT(low, 0.01);
  EXPECT_GT(high, 0.99);
}

}  // namespace
}  // namespace mv
