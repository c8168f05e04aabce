/*
 * Builds a particle effect from JSON parameters and simulates it in seconds. fromJson() reads the
 * parameters with fallbacks, emitOne() draws a particle's start values and per-second rates from
 * the seeded generator, and update() ages, moves and removes particles before it adds new ones.
 * step() drives update() from a millisecond clock. Particle positions are relative to the
 * emitter's own origin.
 */
#include "platform/display/Emitter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace mv {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A number under any of the given keys (numeric strings count), else the fallback.
double num(const nlohmann::json& j, std::initializer_list<const char*> keys, double fallback) {
  // A key that is present but unusable, such as a string with no leading number or a value that is
  // not finite, does not end the search: the next key is tried.
  for (const char* k : keys) {
    auto it = j.find(k);
    if (it == j.end()) continue;
    if (it->is_number()) {
      const double v = it->get<double>();
      if (std::isfinite(v)) return v;
    } else if (it->is_string()) {
      const std::string& s = it->get_ref<const std::string&>();
      char* end = nullptr;
      const double v = std::strtod(s.c_str(), &end);
      // When strtod reads nothing, end stays at the start of the string. Text after a number is
      // ignored, so "12px" gives 12.
      if (end != s.c_str() && std::isfinite(v)) return v;
    }
  }
  return fallback;
}

Color color(const nlohmann::json& j, const std::string& prefix, Color fallback) {
  // The joined key strings are temporaries that live until the end of the whole return statement,
  // so the pointers stay valid while num() uses them.
  return {num(j, {(prefix + "Red").c_str()}, fallback.r), num(j, {(prefix + "Green").c_str()}, fallback.g),
          num(j, {(prefix + "Blue").c_str()}, fallback.b), num(j, {(prefix + "Alpha").c_str()}, fallback.a)};
}

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// A whole-number parameter: the number without its fraction, within int's range.
int whole(double v) {
  // The clamp comes before the cast because converting a double outside int's range is undefined
  // behaviour.
  return static_cast<int>(
      std::clamp(std::trunc(v), double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

}  // namespace

EmitterParams EmitterParams::fromJson(const nlohmann::json& j) {
  EmitterParams p;
  if (!j.is_object()) return p;
  // Any value that does not truncate to 1 selects type 0, so the code below has just two cases to
  // handle.
  p.emitterType = whole(num(j, {"emitterType"}, 0)) == 1 ? 1 : 0;
  // The upper limit also bounds the memory the constructor reserves.
  p.maxParticles = static_cast<int>(std::clamp(num(j, {"maxParticles"}, p.maxParticles), 0.0, 10000.0));
  p.duration = num(j, {"duration"}, p.duration);
  p.particleLifespan = num(j, {"particleLifespan"}, p.particleLifespan);
  p.particleLifespanVariance = num(j, {"particleLifespanVariance"}, 0);
  p.speed = num(j, {"speed"}, p.speed);
  p.speedVariance = num(j, {"speedVariance"}, 0);
  p.angle = num(j, {"angle"}, 0);
  p.angleVariance = num(j, {"angleVariance"}, 0);
  p.gravityx = num(j, {"gravityx"}, 0);
  p.gravityy = num(j, {"gravityy"}, 0);
  p.radialAcceleration = num(j, {"radialAcceleration"}, 0);
  // Two spellings are accepted; the first one with a usable number wins.
  p.radialAccelVariance = num(j, {"radialAccelVariance", "radialAccelerationVariance"}, 0);
  p.tangentialAcceleration = num(j, {"tangentialAcceleration"}, 0);
  p.tangentialAccelVariance = num(j, {"tangentialAccelVariance", "tangentialAccelerationVariance"}, 0);
  p.startColor = color(j, "startColor", p.startColor);
  p.startColorVariance = color(j, "startColorVariance", p.startColorVariance);
  p.finishColor = color(j, "finishColor", p.finishColor);
  p.finishColorVariance = color(j, "finishColorVariance", p.finishColorVariance);
  p.startParticleSize = num(j, {"startParticleSize"}, p.startParticleSize);
  p.startParticleSizeVariance = num(j, {"startParticleSizeVariance"}, 0);
  // A negative finish size means "keep the start size".
  p.finishParticleSize = num(j, {"finishParticleSize"}, p.startParticleSize);
  if (p.finishParticleSize < 0) p.finishParticleSize = p.startParticleSize;
  p.finishParticleSizeVariance = num(j, {"finishParticleSizeVariance"}, 0);
  p.rotationStart = num(j, {"rotationStart"}, 0);
  p.rotationStartVariance = num(j, {"rotationStartVariance"}, 0);
  // Without an end value the rotation aims at its start, so a particle does not spin unless a
  // variance makes the two differ.
  p.rotationEnd = num(j, {"rotationEnd"}, p.rotationStart);
  p.rotationEndVariance = num(j, {"rotationEndVariance"}, 0);
  p.maxRadius = num(j, {"maxRadius"}, p.maxRadius);
  p.maxRadiusVariance = num(j, {"maxRadiusVariance"}, 0);
  p.minRadius = num(j, {"minRadius"}, 0);
  p.minRadiusVariance = num(j, {"minRadiusVariance"}, 0);
  p.rotatePerSecond = num(j, {"rotatePerSecond"}, 0);
  p.rotatePerSecondVariance = num(j, {"rotatePerSecondVariance"}, 0);
  p.sourcePositionVariancex = num(j, {"sourcePositionVariancex"}, 0);
  p.sourcePositionVariancey = num(j, {"sourcePositionVariancey"}, 0);
  p.blendFuncSource = whole(num(j, {"blendFuncSource"}, p.blendFuncSource));
  p.blendFuncDestination = whole(num(j, {"blendFuncDestination"}, p.blendFuncDestination));
  if (auto it = j.find("textureFileName"); it != j.end() && it->is_string()) p.textureFileName = *it;
  return p;
}

Emitter::Emitter(const EmitterParams& params, std::uint32_t seed)
    : DisplayObject(ObjectKind::Emitter), params_(params), rng_(seed) {
  // update() never lets more than maxParticles live at once, so the vector does not have to grow
  // later.
  particles_.reserve(static_cast<std::size_t>(params_.maxParticles));
}

BlendMode Emitter::blendMode() const {
  return params_.blendFuncDestination == 1 ? BlendMode::Additive : BlendMode::Normal;
}

// Live particles are left alone; only the running time and the emission credit begin again, so a
// finite duration counts from here.
void Emitter::start() {
  emitting_ = true;
  elapsed_ = 0;
  emitCounter_ = 0;
}

// Ends emission only: particles already alive play out their lifespan in later updates.
void Emitter::stop() { emitting_ = false; }

double Emitter::rnd() {
  // Portable: raw generator output, not a library distribution.
  return static_cast<double>(rng_()) / 4294967295.0 * 2.0 - 1.0;
}

// The order of the rnd() calls is part of the result: adding, removing or moving one changes every
// later particle for the same seed. Braced lists are evaluated left to right, so the colour draws
// have a fixed order too.
void Emitter::emitOne() {
  const EmitterParams& p = params_;
  Particle q;
  q.lifespan = std::max(0.0, p.particleLifespan + p.particleLifespanVariance * rnd());
  // The rates below divide by the lifespan, so a particle without one is dropped here. update()
  // still charges it to the emission credit, which keeps its loop finite.
  if (q.lifespan <= 0) return;
  q.x = p.sourcePositionVariancex * rnd();
  q.y = p.sourcePositionVariancey * rnd();
  const double a = (p.angle + p.angleVariance * rnd()) * kPi / 180.0;
  const double speed = p.speed + p.speedVariance * rnd();
  q.vx = std::cos(a) * speed;
  q.vy = std::sin(a) * speed;
  q.radialAccel = p.radialAcceleration + p.radialAccelVariance * rnd();
  q.tangentialAccel = p.tangentialAcceleration + p.tangentialAccelVariance * rnd();

  q.size = std::max(0.0, p.startParticleSize + p.startParticleSizeVariance * rnd());
  const double endSize = std::max(0.0, p.finishParticleSize + p.finishParticleSizeVariance * rnd());
  // Rates are per second and reach the end value as the lifespan runs out: from size 10 to 30 in 2
  // seconds is 10 per second.
  q.sizeDelta = (endSize - q.size) / q.lifespan;
  q.rotation = p.rotationStart + p.rotationStartVariance * rnd();
  const double endRot = p.rotationEnd + p.rotationEndVariance * rnd();
  q.rotationDelta = (endRot - q.rotation) / q.lifespan;

  const Color s{clamp01(p.startColor.r + p.startColorVariance.r * rnd()),
                clamp01(p.startColor.g + p.startColorVariance.g * rnd()),
                clamp01(p.startColor.b + p.startColorVariance.b * rnd()),
                clamp01(p.startColor.a + p.startColorVariance.a * rnd())};
  const Color f{clamp01(p.finishColor.r + p.finishColorVariance.r * rnd()),
                clamp01(p.finishColor.g + p.finishColorVariance.g * rnd()),
                clamp01(p.finishColor.b + p.finishColorVariance.b * rnd()),
                clamp01(p.finishColor.a + p.finishColorVariance.a * rnd())};
  q.color = s;
  q.colorDelta = {(f.r - s.r) / q.lifespan, (f.g - s.g) / q.lifespan, (f.b - s.b) / q.lifespan,
                  (f.a - s.a) / q.lifespan};

  // Type 1 circles the origin instead of flying: the drawn direction becomes the starting angle,
  // and the position set above is replaced by one at the starting radius.
  if (p.emitterType == 1) {
    q.angle = a;
    q.radius = std::max(0.0, p.maxRadius + p.maxRadiusVariance * rnd());
    const double end = std::max(0.0, p.minRadius + p.minRadiusVariance * rnd());
    // From radius 100 to 20 in 2 seconds is -40 per second, a spiral inwards.
    q.radiusDelta = (end - q.radius) / q.lifespan;
    // Held in radians per second, since update() adds it to an angle in radians: 90 degrees
    // becomes about 1.571.
    q.degreesPerSecond = (p.rotatePerSecond + p.rotatePerSecondVariance * rnd()) * kPi / 180.0;
    q.x = std::cos(q.angle) * q.radius;
    q.y = std::sin(q.angle) * q.radius;
  }
  particles_.push_back(q);
}

void Emitter::update(double dt) {
  // Written this way round so that NaN is turned away along with zero and negative steps.
  if (!(dt > 0)) return;
  const EmitterParams& p = params_;
  // Age and move the live particles.
  for (Particle& q : particles_) {
    q.life += dt;
    if (p.emitterType == 1) {
      q.angle += q.degreesPerSecond * dt;
      q.radius = std::max(0.0, q.radius + q.radiusDelta * dt);
      q.x = std::cos(q.angle) * q.radius;
      q.y = std::sin(q.angle) * q.radius;
    } else {
      const double len = std::hypot(q.x, q.y);
      // The unit vector from the origin to the particle. At the origin itself there is no
      // direction, so both parts are 0 and only gravity acts.
      const double rx = len > 0 ? q.x / len : 0, ry = len > 0 ? q.y / len : 0;
      // The tangential part acts along (-ry, rx), the radial direction turned by 90 degrees: for a
      // particle at (10, 0) it pushes along y only.
      const double ax = p.gravityx + rx * q.radialAccel - ry * q.tangentialAccel;
      const double ay = p.gravityy + ry * q.radialAccel + rx * q.tangentialAccel;
      q.vx += ax * dt;
      q.vy += ay * dt;
      // Uses the velocity just updated, so swapping these steps would change the paths.
      q.x += q.vx * dt;
      q.y += q.vy * dt;
    }
    q.size = std::max(0.0, q.size + q.sizeDelta * dt);
    q.rotation += q.rotationDelta * dt;
    q.color = {clamp01(q.color.r + q.colorDelta.r * dt), clamp01(q.color.g + q.colorDelta.g * dt),
               clamp01(q.color.b + q.colorDelta.b * dt), clamp01(q.color.a + q.colorDelta.a * dt)};
  }
  // Runs before emission so that the places of expired particles can be filled in the same step.
  // New particles are first aged by the next update.
  std::erase_if(particles_, [](const Particle& q) { return q.life >= q.lifespan; });

  // Emit at maxParticles / lifespan per second, never more than maxParticles alive.
  if (emitting_) {
    if (p.particleLifespan > 0 && p.maxParticles > 0) {
      // The counter carries fractions from step to step. With 100 particles and a lifespan of 2
      // seconds the rate is 50 per second; steps of 0.016 add 0.8 each, so the first emits none
      // and the second, at 1.6, emits one and keeps 0.6.
      emitCounter_ += dt * p.maxParticles / p.particleLifespan;
      while (emitCounter_ >= 1 && static_cast<int>(particles_.size()) < p.maxParticles) {
        emitOne();
        emitCounter_ -= 1;
      }
      // While the emitter is full, unused credit is held to one particle; otherwise it would pile
      // up and burst out when places come free.
      if (static_cast<int>(particles_.size()) >= p.maxParticles) emitCounter_ = std::min(emitCounter_, 1.0);
    }
    elapsed_ += dt;
    // A negative duration never ends the emission. The check follows the emitting, so the step
    // that reaches the duration still adds its particles.
    if (p.duration >= 0 && elapsed_ >= p.duration) emitting_ = false;
  }
}

void Emitter::step(double nowMs) {
  // A negative lastStep_ means there was no earlier step: the first call only sets the clock, as
  // update() ignores a dt of 0.
  const double dt = lastStep_ < 0 ? 0 : (nowMs - lastStep_) / 1000.0;
  lastStep_ = nowMs;
  update(dt);
}

Bounds Emitter::localBox() const {
  if (particles_.empty()) return {};
  const Particle& f = particles_.front();
  // Starts from a particle's centre rather than from a zero box, which would draw the origin into
  // the result even when no particle is near it.
  Bounds b{f.x, f.y, f.x, f.y};
  for (const Particle& q : particles_) {
    const double h = q.size / 2;
    b = b.unite({q.x - h, q.y - h, q.x + h, q.y + h});
  }
  return b;
}

Ref<Emitter> newEmitter(Group& parent, const nlohmann::json& params, std::uint32_t seed) {
  auto e = std::make_shared<Emitter>(EmitterParams::fromJson(params), seed);
  parent.insert(e);
  return e;
}

}  // namespace mv
