/*
 * Covers particle emitters in two stages: how fromJson turns loose JSON into EmitterParams, and
 * how an emitter built from such settings behaves over time. The behaviour tests either put an
 * emitter on a Stage and let the Runtime's clock drive it, or build one with a fixed seed and step
 * it through update by hand. The settings and update count in seconds, whereas advanceTo counts in
 * milliseconds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/display/Display.h"
#include "platform/runtime/Runtime.h"

namespace mv {
namespace {

nlohmann::json burst() {
  return {{"emitterType", 0},
          {"maxParticles", 50},
          {"duration", 0.5},
          {"particleLifespan", 1},
          {"speed", 100},
          {"angleVariance", 360},
          {"gravityy", 60},
          {"startParticleSize", 20},
          {"finishParticleSize", 4},
          {"startColorAlpha", 1},
          {"finishColorAlpha", 0},
          {"blendFuncSource", 770},
          {"blendFuncDestination", 1},
          {"textureFileName", "art/particle_star.png"}};
}

TEST(EmitterParams, MissingOrMistypedKeysTakeDefaults) {
  const EmitterParams d;
  const EmitterParams fromNull = EmitterParams::fromJson(nullptr);
  EXPECT_EQ(fromNull.maxParticles, d.maxParticles);
  // A string that holds a number is read as that number, while the other mistyped values must fall
  // back without throwing. Speed is compared with a default-built object, so the test need not
  // repeat the default.
  const EmitterParams odd = EmitterParams::fromJson({{"maxParticles", "30"},
                                                     {"speed", "fast"},
                                                     {"angle", nullptr},
                                                     {"textureFileName", 5},
                                                     {"finishParticleSize", -1},
                                                     {"startParticleSize", 12}});
  EXPECT_EQ(odd.maxParticles, 30);
  EXPECT_EQ(odd.speed, d.speed);
  EXPECT_EQ(odd.angle, 0);
  EXPECT_EQ(odd.textureFileName, "");
  EXPECT_EQ(odd.finishParticleSize, 12);  // -1 keeps the start size
}

TEST(EmitterParams, WholeNumbersBeyondAnIntAreClampedNotCast) {
  const EmitterParams big =
      EmitterParams::fromJson({{"emitterType", 1e300}, {"blendFuncSource", -1e300}, {"blendFuncDestination", 1e300}});
  // The same 1e300 gives 0 here but the largest int for the blend function, so the emitter type is
  // not simply clamped.
  EXPECT_EQ(big.emitterType, 0);
  EXPECT_EQ(big.blendFuncSource, std::numeric_limits<int>::min());
  EXPECT_EQ(big.blendFuncDestination, std::numeric_limits<int>::max());
  // Fractions are cut off, not rounded: 1.9 becomes 1, and so does 1.5 given as a string.
  const EmitterParams radial = EmitterParams::fromJson({{"emitterType", "1.5"}, {"blendFuncDestination", 1.9}});
  EXPECT_EQ(radial.emitterType, 1);
  EXPECT_EQ(radial.blendFuncDestination, 1);
}

TEST(Emitter, BurstsForItsDurationAndThenRunsOut) {
  Stage stage(320, 480);
  Runtime runtime(&stage);
  auto e = newEmitter(stage, burst(), 7);
  EXPECT_EQ(e->blendMode(), BlendMode::Additive);
  EXPECT_EQ(e->textureFileName(), "art/particle_star.png");

  runtime.advanceTo(400);
  EXPECT_TRUE(e->isEmitting());
  const auto live = e->particles().size();
  EXPECT_GT(live, 10u);
  EXPECT_LE(live, 50u);
  for (const Particle& p : e->particles()) {
    EXPECT_GE(p.color.a, 0);
    EXPECT_LE(p.color.a, 1);
    EXPECT_LE(p.size, 20);
  }

  runtime.advanceTo(600);
  EXPECT_FALSE(e->isEmitting());
  // The last particle is born by about 500 ms and lives 1000 ms, so 1700 leaves some 200 ms for
  // frames that do not fall on those times.
  runtime.advanceTo(1700);  // one lifespan after emission stopped
  EXPECT_TRUE(e->particles().empty());
}

TEST(Emitter, TheSameSeedGivesTheSameParticles) {
  Emitter a(EmitterParams::fromJson(burst()), 42), b(EmitterParams::fromJson(burst()), 42),
      c(EmitterParams::fromJson(burst()), 43);
  for (int i = 0; i < 10; ++i) {
    a.update(1.0 / 30);
    b.update(1.0 / 30);
    c.update(1.0 / 30);
  }
  ASSERT_EQ(a.particles().size(), b.particles().size());
  ASSERT_FALSE(a.particles().empty());
  for (std::size_t i = 0; i < a.particles().size(); ++i) {
    // Exact equality is meant: equal seeds and equal steps must run through the same arithmetic.
    EXPECT_EQ(a.particles()[i].x, b.particles()[i].x);
    EXPECT_EQ(a.particles()[i].y, b.particles()[i].y);
  }
  EXPECT_NE(a.particles()[0].x, c.particles()[0].x);
}

TEST(Emitter, NeverHoldsMoreThanMaxParticles) {
  // A duration of -1 sets no end: after 100 steps of 0.05 s, 5 s in all, the emitter must still be
  // emitting.
  auto params = EmitterParams::fromJson({{"maxParticles", 5}, {"particleLifespan", 0.1}, {"duration", -1}});
  Emitter e(params, 1);
  for (int i = 0; i < 100; ++i) {
    e.update(0.05);
    ASSERT_LE(e.particles().size(), 5u);
  }
  EXPECT_TRUE(e.isEmitting());
}

TEST(Emitter, RadialParticlesCircleTheirOriginBetweenTheRadii) {
  auto params = EmitterParams::fromJson({{"emitterType", 1},
                                         {"maxParticles", 20},
                                         {"particleLifespan", 2},
                                         {"maxRadius", 100},
                                         {"minRadius", 10},
                                         {"rotatePerSecond", 90},
                                         {"angleVariance", 180}});
  Emitter e(params, 3);
  for (int i = 0; i < 30; ++i) e.update(1.0 / 30);
  ASSERT_FALSE(e.particles().empty());
  for (const Particle& p : e.particles()) {
    // Particle positions are relative to the emitter's origin, so their length is the radius
    // itself; the 1e-9 allows for rounding in the sine and cosine.
    const double r = std::hypot(p.x, p.y);
    EXPECT_LE(r, 100 + 1e-9);
    EXPECT_GE(r, 10 - 1e-9);
  }
}

}  // namespace
}  // namespace mv
