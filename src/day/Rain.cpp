/*
 * Gives each drop a random height above the screen and a fixed place across it, then moves them
 * all by the same distance on every frame. The constructor ends with resume(), which adds the
 * frame listener that calls step(); pause() cancels that listener, so the drops keep their places
 * until it is added again.
 */
#include "day/Rain.h"

#include <algorithm>
#include <cmath>

namespace mv {

Rain::Rain(Group& group, Runtime& runtime, Scope& scope, double W, double H, const RainOptions& options,
           GameRandom& random)
    : runtime_(runtime), scope_(scope), H_(H) {
  constexpr double kPi = 3.14159265358979323846;
  rainAngle_ = options.angle.value_or(45) * kPi / 180;
  rainRight_ = options.toRight.value_or(false) ? 1 : -1;
  rainSpeed_ = options.speed.value_or(0.5);
  rainFloor_ = options.floor.value_or(0);
  dropLength_ = options.length.value_or(100);
  dropWidth_ = options.width.value_or(1);
  dropAlpha_ = options.alpha.value_or(0.1);
  dropColor_ = std::clamp(options.color.value_or(255), 0, 255);
  const int count = std::max(0, options.count.value_or(50));

  // With an angle of 85 degrees and a length of 10, a drop reaches about 0.87 across for 10 down;
  // step() moves along this same slant.
  const double across = rainRight_ * dropLength_ * std::cos(rainAngle_);
  const double grey = dropColor_ / 255.0;
  const double rimWidth = std::max(0.0, options.rimWidth.value_or(0));
  for (int i = 1; i <= count; ++i) {
    // Heights are spread over the screen's height and more, so the drops do not arrive as one row.
    const double y0 = -50 - random.U(1, static_cast<int>(H) + 100);
    // Shifted against the drift: with W 320 and 85 degrees, drops falling to the left start about
    // 28 units further right, the first at about 38.
    const double x0 = 10.0 * i - rainRight_ * W * std::cos(rainAngle_);
    Ref<Line> rim;
    if (rimWidth > 0) {
      rim = newLine(group, x0, y0, x0 + across, y0 + dropLength_);
      rim->strokeWidth = rimWidth;
      rim->strokeColor = {0.1, 0.13, 0.22, 1};
      rim->alpha = options.rimAlpha.value_or(0.3);
      rim->name = kRainRimName;
    }
    auto line = newLine(group, x0, y0, x0 + across, y0 + dropLength_);
    line->strokeWidth = dropWidth_;
    line->strokeColor = {grey, grey, grey, 1};
    line->alpha = dropAlpha_;
    line->name = kRainDropName;
    drops_.push_back({line, rim, x0, y0});
  }
  resume();
}

void Rain::pause() {
  if (handler_) runtime_.cancel(handler_);
  handler_ = FrameHandle{};
}

void Rain::resume() {
  // A second listener would move the drops twice per frame, so resuming while they move changes
  // nothing.
  if (moving()) return;
  handler_ = runtime_.addFrameListener(scope_, [this](double) { step(); });
}

bool Rain::moving() const { return handler_ && runtime_.isActive(handler_); }

void Rain::step() {
  const double dx = rainRight_ * dropLength_ * std::cos(rainAngle_) * rainSpeed_;
  const double dy = dropLength_ * rainSpeed_;
  for (Drop& d : drops_) {
    Line& line = *d.line;
    // A drop at or past the floor spends this frame returning to its start and moves again on the
    // next.
    if (line.y < H_ - rainFloor_) {
      line.x += dx;
      line.y += dy;
    } else {
      line.x = d.x0;
      line.y = d.y0;
    }
    // Copied after the move or the restart, so the rim stays under its drop in both cases.
    if (d.rim) {
      d.rim->x = line.x;
      d.rim->y = line.y;
    }
  }
}

}  // namespace mv
