#pragma once

// The rain effect: slanting drops falling over the day's background, drawn as lines in a
// group of their own and moved once per displayed frame. Each drop starts over from its
// own starting point when it reaches the floor.

#include <optional>
#include <vector>

#include "core/GameRandom.h"
#include "platform/display/Display.h"
#include "platform/runtime/Runtime.h"

namespace mv {

// Each option falls back to its default.
struct RainOptions {
  std::optional<double> angle;   // slant in degrees: a drop reaches length x cos(angle) across; 45
  std::optional<bool> toRight;   // drops slant to the right; false
  std::optional<double> speed;   // fraction of a drop's length moved per frame; 0.5
  std::optional<double> floor;   // drops start over at the content height less this; 0
  std::optional<double> length;  // 100
  std::optional<double> width;   // line width; 1
  std::optional<double> alpha;   // 0.1
  std::optional<int> color;      // grey level 0..255; 255 (white)
  std::optional<int> count;      // number of drops; 50
  // A dark line under each drop, this wide (0: none) and this opaque, so that light
  // drops read on a light background; the drop itself keeps its width and opacity.
  std::optional<double> rimWidth;  // 0
  std::optional<double> rimAlpha;  // 0.3
};

inline constexpr const char* kRainDropName = "rainDrop";
inline constexpr const char* kRainRimName = "rainRim";

class Rain {
 public:
  // Draws the drops into `group` (W x H is the content area) and starts them moving.
  Rain(Group& group, Runtime& runtime, Scope& scope, double W, double H, const RainOptions& options,
       GameRandom& random);
  Rain(const Rain&) = delete;
  Rain& operator=(const Rain&) = delete;

  // The drops stand still until resume().
  void pause();
  void resume();
  bool moving() const;

  // One frame of the drops.
  void step();

 private:
  struct Drop {
    Ref<Line> line;
    Ref<Line> rim;  // null without a rim
    double x0, y0;
  };

  Runtime& runtime_;
  Scope& scope_;
  FrameHandle handler_{};
  double H_;
  double rainAngle_;
  int rainRight_;
  double rainSpeed_, rainFloor_, dropLength_, dropWidth_, dropAlpha_;
  int dropColor_;
  std::vector<Drop> drops_;
};

}  // namespace mv
