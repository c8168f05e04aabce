/*
 * Builds short-lived pictures, text and shapes in the caller's layer and animates them with
 * transitions on the caller's runtime, under its scope. The one-shot effects place an object at
 * its start, then start its movement, in most cases with a fade overlapping the end. Clean-up
 * hangs on a completion callback or, for the celebration, on one timer for the whole group. The
 * bump borrows an existing object and returns it to rest, while the pointer is redrawn by a frame
 * listener until it is destroyed.
 */
#include "kit/Effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace mv::fx {

namespace {

constexpr double kRise = 36;
constexpr double kBumpScale = 1.3;
constexpr double kEdge = 8;  // the celebration keeps this far inside the area
constexpr double kHandBob = 7, kBobMs = 700;
constexpr double kRingRadius = 28;  // the ring picture's own radius
constexpr double kPulse = 0.06;     // the ring swells and shrinks by this share
constexpr std::array<Color, 5> kConfetti{
    {{1, 0.79, 0.24, 1}, {0.91, 0.27, 0.17, 1}, {0.35, 0.73, 0.28, 1}, {0.42, 0.78, 0.94, 1}, {1, 0.55, 0.17, 1}}};

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// Removes the object once its last transition ends.
std::function<void()> removeWhenDone(const Ref<DisplayObject>& o) {
  // The callback holds the object weakly, so a pending transition doesn't keep it alive through
  // this capture, and an object already freed is skipped.
  std::weak_ptr<DisplayObject> weak = o;
  return [weak] {
    if (auto kept = weak.lock()) kept->removeSelf();
  };
}

// Fades the object out over `time` ms after `delay` ms; removes it at the end when
// `remove` is set.
void fadeOut(const Context& c, const Ref<DisplayObject>& o, double delay, double time, bool remove) {
  TweenParams fade;
  fade.alpha = 0;
  fade.delay = delay;
  fade.time = time;
  if (remove) fade.onComplete = removeWhenDone(o);
  c.runtime.transitionTo(c.scope, o, fade);
}

Ref<Image> picture(Group& layer, const Context& c, const char* file, const char* name) {
  auto image = ui::newImageRectNoDimensions(layer, c.images, file);
  image->name = name;
  return image;
}

}  // namespace

Ref<Text> risingAmount(Group& layer, const Context& c, const std::string& text, double x, double y,
                       const std::string& font, double size, Color color) {
  TextOptions t;
  t.text = text;
  t.font = font;
  t.size = size;
  t.color = color;
  t.align = TextAlign::Center;
  t.outline = {{0.23, 0.14, 0.09, 1}, std::max(1.0, size / 14)};
  auto amount = newText(layer, t);
  amount->name = kAmountName;
  amount->x = x;
  amount->y = y;
  TweenParams rise;
  rise.y = y - kRise;
  rise.time = kAmountMs;
  rise.easing = easing::outQuad;
  c.runtime.transitionTo(c.scope, amount, rise);
  // The fade waits 405 ms and lasts 495 ms, so it ends together with the 900 ms rise, and the text
  // goes at that moment.
  fadeOut(c, amount, kAmountMs * 0.45, kAmountMs * 0.55, true);
  return amount;
}

void flyingCoins(Group& layer, const Context& c, Point from, Point to, int count, std::function<void()> onArrive) {
  // One flag shared by the callbacks of all the coins, so the first landing runs onArrive and
  // later ones skip it. With a count of zero no coin lands and onArrive doesn't run.
  auto arrived = std::make_shared<bool>(false);
  for (int i = 0; i < count; ++i) {
    auto coin = picture(layer, c, "art/fx_coin.png", kCoinName);
    coin->x = from.x + c.draw(-10, 10);
    coin->y = from.y + c.draw(-8, 8);
    coin->xScale = coin->yScale = 0.9;
    TweenParams fly;
    fly.x = to.x;
    fly.y = to.y;
    fly.xScale = fly.yScale = 0.6;
    fly.delay = 70.0 * i;
    fly.time = kCoinFlightMs;
    fly.easing = easing::inQuad;
    std::function<void()> remove = removeWhenDone(coin);
    fly.onComplete = [remove, arrived, onArrive] {
      remove();
      if (!*arrived && onArrive) {
        *arrived = true;
        onArrive();
      }
    };
    c.runtime.transitionTo(c.scope, coin, fly);
  }
}

void coinBurst(Group& layer, const Context& c, Point at, int count) {
  for (int i = 0; i < count; ++i) {
    auto coin = picture(layer, c, "art/fx_coin.png", kCoinName);
    coin->x = at.x;
    coin->y = at.y;
    // Mostly upwards: from 200 to 340 degrees, with y downwards.
    const double a = radians(c.draw(200, 340));
    const double reach = c.draw(28, 56);
    TweenParams out;
    out.x = at.x + reach * std::cos(a);
    out.y = at.y + reach * std::sin(a);
    out.rotation = c.draw(-180, 180);
    out.time = kBurstMs;
    out.easing = easing::outQuad;
    c.runtime.transitionTo(c.scope, coin, out);
    fadeOut(c, coin, kBurstMs * 0.5, kBurstMs * 0.5, true);
  }
}

Ref<Group> celebrate(Group& layer, const Context& c, Point at, double w, double h) {
  auto group = newGroup(layer);
  group->name = kCelebrationName;
  constexpr int kStars = 10;
  for (int i = 0; i < kStars; ++i) {
    auto star = picture(*group, c, i % 2 ? "art/fx_spark.png" : "art/fx_star.png", kCelebrationName);
    star->x = at.x;
    star->y = at.y;
    star->xScale = star->yScale = 0.4;
    const double a = radians(360.0 * i / kStars + c.draw(-12, 12));
    const double reach = c.draw(60, 95);
    TweenParams out;
    // The star's centre ends at least 20 units inside the area. std::clamp needs its low bound not
    // above its high one, so w and h must be at least 40.
    out.x = std::clamp(at.x + reach * std::cos(a), kEdge + 12, w - kEdge - 12);
    out.y = std::clamp(at.y + reach * std::sin(a), kEdge + 12, h - kEdge - 12);
    out.xScale = out.yScale = 1.1;
    out.rotation = c.draw(90, 270);
    out.time = 800;
    out.easing = easing::outQuad;
    c.runtime.transitionTo(c.scope, star, out);
    fadeOut(c, star, 500, 500, false);
  }
  constexpr int kPieces = 36;
  for (int i = 0; i < kPieces; ++i) {
    // Piece i starts in the middle of its own 1/36 of the width: for w = 360 that is 5, 15, 25 and
    // so on, before the random shift and the clamp, which brings the first to 8 or more.
    const double x = std::clamp(w * (i + 0.5) / kPieces + c.draw(-6, 6), kEdge, w - kEdge);
    auto piece = newRect(*group, x, kEdge + c.draw(0, 40), 5, 9);
    piece->name = kCelebrationName;
    // The draw includes both ends, so its upper bound is the last index, 4, and not the size.
    piece->fillColor = kConfetti[static_cast<std::size_t>(c.draw(0, static_cast<int>(kConfetti.size()) - 1))];
    piece->rotation = c.draw(0, 180);
    TweenParams fall;
    fall.y = h * (0.55 + c.draw(0, 30) / 100.0);
    fall.x = std::clamp(piece->x + c.draw(-30, 30), kEdge, w - kEdge);
    fall.rotation = piece->rotation + c.draw(180, 540);
    fall.delay = c.draw(0, 400);
    fall.time = c.draw(1300, 1700);
    c.runtime.transitionTo(c.scope, piece, fall);
    // The slowest piece lands by 400 + 1700 = 2100 ms and the fades end at 2200 ms, so the group's
    // removal at 2250 ms cuts nothing short.
    fadeOut(c, piece, 1500, kCelebrationMs - 1500, false);
  }
  // The whole group goes once the last piece has faded.
  c.runtime.performWithDelay(c.scope, kCelebrationMs + 50, [remove = removeWhenDone(group)](TimerEvent&) { remove(); });
  return group;
}

void bump(const Context& c, const Ref<DisplayObject>& object, double rest) {
  // It swells downwards: its top edge stays, so a figure at the screen's top stays on
  // it. A bump under way has moved it down in step with its scale: back to its rest.
  const double lift = object->height() * object->anchorY;
  // With rest 1, height 40 and a centre anchor, lift is 20; caught at scale 1.2 and y 104, the
  // object's resting y is 104 - 0.2 * 20 = 100. This must be worked out before the scale is reset
  // below.
  const double y0 = object->y - (object->yScale - rest) * lift;
  c.runtime.cancelTransitionsOf(object.get());
  object->xScale = object->yScale = rest;
  object->y = y0;
  const double grow = rest * kBumpScale - rest;
  TweenParams up;
  up.xScale = up.yScale = rest * kBumpScale;
  up.y = y0 + grow * lift;
  up.time = 90;
  up.easing = easing::outQuad;
  c.runtime.transitionTo(c.scope, object, up);
  TweenParams down;
  down.xScale = down.yScale = rest;
  down.y = y0;
  // The way back waits for the 90 ms swell to end, so the two transitions don't drive the same
  // properties at once.
  down.delay = 90;
  down.time = 160;
  down.easing = easing::inOutQuad;
  c.runtime.transitionTo(c.scope, object, down);
}

Point ringRadii(const Bounds& target, double w, double h) {
  // The ring picture's bounds reach a little beyond its radius (its rim), and it swells
  // by its pulse.
  constexpr double kBoundsPerRadius = 32.0 / kRingRadius * (1 + kPulse);
  const double cx = (target.xMin + target.xMax) / 2, cy = (target.yMin + target.yMax) / 2;
  // Half the target plus 6, cut to what fits between its centre and the nearer side. For a target
  // from 0 to 40 in a width of 320, 26 is cut to 20 / 1.211, about 16.5.
  const double rx = std::min((target.xMax - target.xMin) / 2 + 6, std::min(cx, w - cx) / kBoundsPerRadius);
  const double ry = std::min((target.yMax - target.yMin) / 2 + 6, std::min(cy, h - cy) / kBoundsPerRadius);
  // The floor of 4 wins over the fit, so a target centred on or past an edge still gets a positive
  // radius.
  return {std::max(rx, 4.0), std::max(ry, 4.0)};
}

// The direction is a unit vector with y downwards: rotation 0 gives (0, -1), 90 gives (1, 0). The
// reach weighs the radii by that direction: with radii 30 and 20 it is 20 for rotation 0 and 30
// for 90.
Pointer::Pointer(Group& layer, const Context& c, Point target, double rotation, Point radii)
    : runtime_(c.runtime),
      target_(target),
      dirX_(std::sin(radians(rotation))),
      dirY_(-std::cos(radians(rotation))),
      reach_(std::hypot(std::sin(radians(rotation)) * radii.x, std::cos(radians(rotation)) * radii.y)),
      ringX_(radii.x / kRingRadius),
      ringY_(radii.y / kRingRadius),
      startMs_(c.runtime.now()) {
  group_ = newGroup(layer);
  group_->name = kPointerName;
  ring_ = picture(*group_, c, "art/fx_ring.png", kPointerName);
  ring_->x = target.x;
  ring_->y = target.y;
  hand_ = picture(*group_, c, "art/fx_hand.png", kPointerName);
  hand_->anchorY = 0;  // the fingertip
  hand_->rotation = rotation;
  step(startMs_);
  frame_ = c.runtime.addFrameListener(c.scope, [this](double now) { step(now); });
}

Pointer::~Pointer() {
  // The frame listener captures this object's bare address, so it must be cancelled before the
  // members go. The runtime must therefore outlive the pointer.
  runtime_.cancel(frame_);
  group_->removeSelf();
}

void Pointer::step(double nowMs) {
  const double phase = std::sin(2 * std::numbers::pi * (nowMs - startMs_) / kBobMs);
  // The fingertip just inside the ring, bobbing towards what it points at and back.
  const double back = reach_ * 0.6 + kHandBob * (0.5 + 0.5 * phase);
  // Subtracting the direction puts the hand on the side it points from. With a reach of 20 it
  // stands 12 to 19 units from the target, furthest when the ring is largest.
  hand_->x = target_.x - dirX_ * back;
  hand_->y = target_.y - dirY_ * back;
  ring_->xScale = ringX_ * (1 + kPulse * phase);
  ring_->yScale = ringY_ * (1 + kPulse * phase);
}

}  // namespace mv::fx
