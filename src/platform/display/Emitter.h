#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/display/Group.h"

namespace mv {

enum class BlendMode { Normal, Additive };

// One live particle, in the emitter's local coordinates.
struct Particle {
  double x = 0, y = 0;
  double size = 0;      // width and height of its square, content units
  double rotation = 0;  // degrees
  Color color;
  // Simulation state.
  double life = 0, lifespan = 0;  // seconds
  double vx = 0, vy = 0;
  double radialAccel = 0, tangentialAccel = 0;
  double sizeDelta = 0, rotationDelta = 0;
  Color colorDelta{0, 0, 0, 0};
  double angle = 0, radius = 0, radiusDelta = 0, degreesPerSecond = 0;  // radial mode
};

// Emitter parameters as particle design tools export them; missing keys take defaults.
// Angles are degrees measured in content space (y down: 90 points down the screen);
// gravity is in content units per second squared (gravityy > 0 pulls down).
struct EmitterParams {
  int emitterType = 0;  // 0 gravity, 1 radial
  int maxParticles = 100;
  double duration = -1;  // seconds of emission; -1 = forever
  double particleLifespan = 1, particleLifespanVariance = 0;
  double speed = 100, speedVariance = 0;
  double angle = 0, angleVariance = 0;
  double gravityx = 0, gravityy = 0;
  double radialAcceleration = 0, radialAccelVariance = 0;
  double tangentialAcceleration = 0, tangentialAccelVariance = 0;
  Color startColor{1, 1, 1, 1}, startColorVariance{0, 0, 0, 0};
  Color finishColor{1, 1, 1, 0}, finishColorVariance{0, 0, 0, 0};
  double startParticleSize = 32, startParticleSizeVariance = 0;
  double finishParticleSize = 32, finishParticleSizeVariance = 0;
  double rotationStart = 0, rotationStartVariance = 0;
  double rotationEnd = 0, rotationEndVariance = 0;
  double maxRadius = 100, maxRadiusVariance = 0, minRadius = 0, minRadiusVariance = 0;
  double rotatePerSecond = 0, rotatePerSecondVariance = 0;
  double sourcePositionVariancex = 0, sourcePositionVariancey = 0;
  int blendFuncSource = 770, blendFuncDestination = 771;
  std::string textureFileName;

  // Reads a parameter record; values of the wrong type (or a non-object) give defaults.
  static EmitterParams fromJson(const nlohmann::json& j);
};

// A particle system simulated on the runtime's frames while it is in a stage's tree.
// It emits from its creation (for `duration` seconds, or forever) and owns a
// deterministic random generator.
class Emitter : public DisplayObject {
 public:
  Emitter(const EmitterParams& params, std::uint32_t seed);

  const EmitterParams& params() const { return params_; }
  const std::string& textureFileName() const { return params_.textureFileName; }
  // Additive when the destination factor is 1 (GL_ONE).
  BlendMode blendMode() const;
  const std::vector<Particle>& particles() const { return particles_; }

  void start();  // restarts emission (and its duration)
  void stop();   // stops emitting; live particles run out
  bool isEmitting() const { return emitting_; }

  // Advances the simulation to nowMs (called by the stage once per runtime frame).
  void step(double nowMs);
  // Advances by dt seconds.
  void update(double dt);

  Bounds localBox() const override;

 private:
  double rnd();  // uniform in [-1, 1]
  void emitOne();

  EmitterParams params_;
  std::mt19937 rng_;
  std::vector<Particle> particles_;
  bool emitting_ = true;
  double elapsed_ = 0;      // seconds of emission so far
  double emitCounter_ = 0;  // fractional particles owed
  double lastStep_ = -1;
};

Ref<Emitter> newEmitter(Group& parent, const nlohmann::json& params, std::uint32_t seed = 1);

}  // namespace mv
