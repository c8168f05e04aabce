#pragma once

// Rewards and pointers drawn beside a screen's own pictures: an amount that rises and
// fades, coins that fly to a figure or burst from a place, a celebration, a bump of a
// figure, and a hand with a ring that points at what a page is about. None of them
// takes a touch (they carry no listener, so a touch goes on to what lies below), none
// holds a rule or a timer of the game, and every random number comes from the caller's
// own draw, never from the game's generator.

#include <functional>
#include <string>

#include "kit/Ui.h"
#include "platform/display/Display.h"
#include "platform/runtime/Runtime.h"

namespace mv::fx {

// The names the effects' objects carry, so scripts and tests can tell them apart.
inline constexpr const char* kAmountName = "reward_amount";
inline constexpr const char* kCoinName = "reward_coin";
inline constexpr const char* kCelebrationName = "celebration";
inline constexpr const char* kPointerName = "tutorial_pointer";

// A uniform whole number from a to b, both included.
using Draw = std::function<int(int a, int b)>;

struct Context {
  Runtime& runtime;
  Scope& scope;  // the screen's: the effects end with it
  const ui::ImageSource& images;
  Draw draw;  // the scatter of the coins and the celebration; the Pointer draws none
};

// How long the effects last, in ms.
inline constexpr double kAmountMs = 900, kCoinFlightMs = 520, kBurstMs = 600, kCelebrationMs = 2200;

// `text` in `font`, outlined, centred on (x, y): it rises 36 units and fades out, then
// goes. `color` fills the letters.
Ref<Text> risingAmount(Group& layer, const Context& c, const std::string& text, double x, double y,
                       const std::string& font, double size, Color color);

// `count` coins fly from `from` to `to`, a little apart; `onArrive` runs as the first
// one lands (once), and each coin goes when it lands.
void flyingCoins(Group& layer, const Context& c, Point from, Point to, int count, std::function<void()> onArrive);

// Coins burst out of `at` in every direction, mostly upwards, and fade.
void coinBurst(Group& layer, const Context& c, Point at, int count);

// Stars burst out of `at` and confetti falls across the `w` x `h` area, then all goes.
// The group is named kCelebrationName.
Ref<Group> celebrate(Group& layer, const Context& c, Point at, double w, double h);

// A quick swell of the object's scale and back to `rest`.
void bump(const Context& c, const Ref<DisplayObject>& object, double rest = 1);

// The ring's radii across and down for a target with these bounds: just round it, and
// small enough that the ring stays inside the `w` x `h` area.
Point ringRadii(const Bounds& target, double w, double h);

// A hand whose fingertip bobs just short of `target`, pointing at it from the side
// `rotation` gives (0: from below, pointing up; 90: from the left, pointing right;
// clockwise like the objects' rotation), and a pulsing ring of `radii` (across, down)
// round it. Removing it (or its end with the scope) stops its animation.
class Pointer {
 public:
  Pointer(Group& layer, const Context& c, Point target, double rotation, Point radii);
  ~Pointer();
  Pointer(const Pointer&) = delete;
  Pointer& operator=(const Pointer&) = delete;

  const Ref<Group>& group() const { return group_; }

 private:
  void step(double nowMs);

  Runtime& runtime_;
  Ref<Group> group_;
  Ref<Image> hand_, ring_;
  Point target_;
  double dirX_, dirY_;
  double reach_;          // the ring's radius towards the hand
  double ringX_, ringY_;  // the ring's scales
  double startMs_;
  FrameHandle frame_;
};

}  // namespace mv::fx
