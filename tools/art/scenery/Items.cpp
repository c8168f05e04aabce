// Carried items standing on the stall, and the foodcart screen's 36 x 36 item icons
// (the same drawings scaled into a rounded square).
#include "Scenery.h"

#include <cmath>

namespace scenery {

using namespace art;
namespace pal = art::palette;

namespace {

// The ellipse is 18% as tall as it is wide, so rx 22 gives a half height of about 4. Callers pass
// a y three units above the bottom of their drawing and call this before painting the object,
// because later paint covers earlier paint and the object has to stand on its shadow.
void groundShadow(cairo_t* cr, double cx, double y, double rx) {
  cairo_new_path(cr);
  ellipse(cr, cx, y, rx, rx * 0.18);
  setColor(cr, Rgb{0, 0, 0, 0.22});
  cairo_fill(cr);
}

// 56 x 76: a chalkboard menu in a wooden frame on a little stand.
void menuBoard(cairo_t* cr) {
  groundShadow(cr, 28, 73, 22);
  // Both legs are stroked twice, first 4 wide in the outline colour and then 2.4 wide in wood,
  // which leaves a rim of 0.8 on either side. The frame is painted afterwards and reaches down to
  // y 65, hiding the leg tops at y 60.
  line(cr, 16, 60, 10, 74, pal::kOutline, 4);
  line(cr, 40, 60, 46, 74, pal::kOutline, 4);
  line(cr, 16, 60, 10, 74, pal::kWood, 2.4);
  line(cr, 40, 60, 46, 74, pal::kWood, 2.4);
  rbox(cr, 3, 3, 50, 62, 5, pal::kWood);
  rbox(cr, 8, 8, 40, 52, 2, hex(0x2f4a3a), 1.4);
  text(cr, "MENU", 28, 20, 10, pal::kSun, 0.5);
  const Rgb dots[] = {kFishball, kBatter, kFries, kKwek};
  for (int i = 0; i < 4; ++i) {
    // The rows land at y 28, 36, 44 and 52, inside the slate panel that ends at y 60. A fifth row
    // at the same spacing would hit the panel's bottom edge.
    double y = 28 + i * 8;
    disc(cr, 14, y, 2.4, dots[i], 0.8);
    line(cr, 19, y, 34, y, Rgb{1, 1, 1, 0.8}, 1.4);
    line(cr, 38, y, 43, y, hex(0xffe27a), 1.4);
  }
  line(cr, 10, 11, 22, 11, Rgb{1, 1, 1, 0.2}, 1.2);
}

// A speaker box with two cones.
void speaker(cairo_t* cr, double x, double y, double w, double h, const Rgb& body, bool glow) {
  rbox(cr, x, y, w, h, 5, body);
  line(cr, x + 4, y + 4, x + w - 4, y + 4, Rgb{1, 1, 1, 0.25}, 1.5);
  // Cone sizes follow the box width while their positions follow its height, so a change of
  // proportions moves the cones closer together or further apart. A 40 x 56 box gets radii 8 and
  // 12.8 with centres 22.4 apart.
  double r1 = w * 0.2, r2 = w * 0.32;
  for (int i = 0; i < 2; ++i) {
    double cy = i == 0 ? y + h * 0.26 : y + h * 0.66, r = i == 0 ? r1 : r2;
    if (glow) {
      // cairo_arc draws a connecting line from any current point, so the ring starts from an empty
      // path. At radius r + 3 and 2 wide, its inner edge stays clear of the cone's outline.
      cairo_new_path(cr);
      cairo_arc(cr, x + w / 2, cy, r + 3, 0, 2 * M_PI);
      setColor(cr, hex(0x5fe0ff, 0.8));
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
    }
    disc(cr, x + w / 2, cy, r, hex(0x3b3f48), 1.6);
    disc(cr, x + w / 2, cy, r * 0.55, hex(0x6b717d), 1.2);
    disc(cr, x + w / 2, cy, r * 0.2, hex(0x1f2228), 0);
  }
}

// 60 x 64.
void speakers(cairo_t* cr) {
  groundShadow(cr, 30, 61, 24);
  speaker(cr, 10, 4, 40, 56, hex(0x8a5a33), false);
}

// 72 x 76: a big surround tower with glowing rings and a tweeter on top.
void surroundSpeakers(cairo_t* cr) {
  groundShadow(cr, 36, 73, 30);
  speaker(cr, 8, 14, 56, 60, hex(0x2b2f38), true);
  // The tweeter box spans y 2 to 16 and the tower starts at y 14, so painting the box second
  // covers the tower's top edge and joins the two.
  rbox(cr, 20, 2, 32, 14, 4, hex(0x3b3f48), 1.6);
  disc(cr, 36, 9, 4, hex(0x5fe0ff), 1.2);
  // star lays down the path, and the fillAndOutline call after it does the painting, so the two
  // calls belong together.
  star(cr, 60, 10, 5, 1.5, 4);
  fillAndOutline(cr, pal::kWhite, 0);
}

// 64 x 80: the golden lucky-cat bust on a red pedestal.
void goldenCat(cairo_t* cr) {
  groundShadow(cr, 32, 77, 26);
  gbox(cr, 8, 60, 48, 16, 3, hex(0xe8452c), hex(0xa51d23), 2);
  line(cr, 12, 64, 52, 64, hex(0xffd36b), 1.5);
  Rgb gold = kGold, dark = hex(0xc48a12);
  // Body.
  cairo_new_path(cr);
  // The body ends at y 61, one unit below the pedestal's top edge at y 60, so no gap shows between
  // them.
  cairo_move_to(cr, 12, 61);
  cairo_curve_to(cr, 10, 40, 18, 34, 32, 34);
  cairo_curve_to(cr, 46, 34, 54, 40, 52, 61);
  cairo_close_path(cr);
  // The gradient range matches the body's own y range of 34 to 61. The stroke below reuses the
  // same path, so nothing may start a new path between the fill and the stroke.
  fillVertical(cr, 34, 61, lighter(gold, 0.2), dark);
  setColor(cr, pal::kOutline);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Head with ears.
  polygon(cr, {{14, 22}, {16, 4}, {26, 14}});
  // The ears mirror each other about x 32 and are painted before the head, whose ellipse then
  // covers their lower corners.
  fillAndOutline(cr, gold);
  polygon(cr, {{50, 22}, {48, 4}, {38, 14}});
  fillAndOutline(cr, gold);
  cairo_new_path(cr);
  ellipse(cr, 32, 24, 20, 16);
  fillVertical(cr, 8, 40, lighter(gold, 0.3), gold);
  setColor(cr, pal::kOutline);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Happy closed eyes, whiskers, nose and a collar with a coin.
  for (double ex : {25.0, 39.0}) {
    cairo_new_path(cr);
    // With y pointing down, angles between pi and 2 pi lie on the upper half of the circle, so
    // this arc bows upwards like a shut, smiling eye.
    cairo_arc(cr, ex, 24, 3.5, M_PI * 1.1, M_PI * 1.9);
    setColor(cr, pal::kOutline);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  }
  disc(cr, 32, 28, 1.6, hex(0xe85d5d), 0);
  // s mirrors the whiskers about x 32 and k picks the upper or lower one. For s = 1 they run from
  // (39, 30) to (47, 28) and from (39, 32) to (47, 32), so they fan apart towards the tips.
  for (int s = -1; s <= 1; s += 2)
    for (int k = 0; k < 2; ++k) line(cr, 32 + s * 7, 30 + k * 2, 32 + s * 15, 28 + k * 4, pal::kOutline, 0.9);
  // Raised paw beside the head, beckoning.
  rbox(cr, 46, 12, 13, 30, 6.5, gold);
  for (double tx : {50.0, 55.0}) line(cr, tx, 13, tx, 17, pal::kOutline, 1.1);
  // The collar comes after the head and body so that it covers the seam where they meet, and the
  // coin is painted over the collar in turn.
  box(cr, 14, 39, 36, 4, pal::kTomato, 1.2);
  disc(cr, 32, 45, 5, hex(0xffe27a), 1.4);
  disc(cr, 32, 45, 2.4, dark, 0);
  // Shine.
  line(cr, 20, 14, 24, 11, Rgb{1, 1, 1, 0.8}, 2);
  star(cr, 54, 10, 5, 1.5, 4);
  fillAndOutline(cr, pal::kWhite, 0);
}

// 76 x 56: a blue cool box with a white lid and handle.
void storageBox(cairo_t* cr) {
  groundShadow(cr, 38, 53, 34);
  gbox(cr, 6, 18, 64, 34, 5, hex(0x3d9be0), hex(0x2672b8), 2);
  // The lid overlaps the box by four units and overhangs it by three on either side. Painting it
  // after the box hides the box's top edge, and the handle then overlaps the lid in the same way.
  gbox(cr, 3, 10, 70, 12, 4, hex(0xffffff), hex(0xd9e1e8), 2);
  rbox(cr, 26, 4, 24, 8, 3, hex(0xd9e1e8), 1.6);
  rbox(cr, 28, 26, 20, 10, 2, pal::kCream, 1.2);
  text(cr, "ICE", 38, 34, 8, hex(0x2672b8), 0.5);
  line(cr, 10, 44, 66, 44, Rgb{1, 1, 1, 0.3}, 2);
}

// Positions and radii are multiples of s measured from (cx, top), so the figure runs from top to
// top + 59 * s and about 20.5 * s to either side. Outline widths are not multiplied by s. Parts
// are painted back to front: the head comes after the ears and body so that it hides where they
// join it, and the face comes last.
void teddyBody(cairo_t* cr, double cx, double top, double s, const Rgb& fur, const Rgb& muzzle) {
  // Legs, body, arms, head and ears.
  disc(cr, cx - 11 * s, top + 52 * s, 7 * s, fur);
  disc(cr, cx + 11 * s, top + 52 * s, 7 * s, fur);
  cairo_new_path(cr);
  ellipse(cr, cx, top + 40 * s, 14 * s, 15 * s);
  fillAndOutline(cr, fur);
  cairo_new_path(cr);
  ellipse(cr, cx, top + 42 * s, 8 * s, 9 * s);
  fillAndOutline(cr, muzzle, 0);
  disc(cr, cx - 15 * s, top + 36 * s, 5.5 * s, fur);
  disc(cr, cx + 15 * s, top + 36 * s, 5.5 * s, fur);
  disc(cr, cx - 12 * s, top + 6 * s, 6 * s, fur);
  disc(cr, cx + 12 * s, top + 6 * s, 6 * s, fur);
  disc(cr, cx - 12 * s, top + 6 * s, 3 * s, muzzle, 0);
  disc(cr, cx + 12 * s, top + 6 * s, 3 * s, muzzle, 0);
  disc(cr, cx, top + 16 * s, 14 * s, fur);
  cairo_new_path(cr);
  ellipse(cr, cx, top + 21 * s, 6 * s, 4.5 * s);
  fillAndOutline(cr, muzzle, 1.2);
  disc(cr, cx - 5 * s, top + 13 * s, 1.8 * s, pal::kOutline, 0);
  disc(cr, cx + 5 * s, top + 13 * s, 1.8 * s, pal::kOutline, 0);
  disc(cr, cx, top + 19.5 * s, 1.8 * s, pal::kOutline, 0);
}

// 54 x 68: the lucky teddy with a four-leaf clover.
void teddy(cairo_t* cr) {
  groundShadow(cr, 27, 65, 20);
  teddyBody(cr, 27, 2, 1.0, hex(0xb07442), hex(0xe8c49a));
  for (int i = 0; i < 4; ++i) {
    // The leaves sit at 45, 135, 225 and 315 degrees. Neighbouring centres are about 4.5 apart and
    // the radius is 3, so the discs overlap into one clover; the first lands near (29.3, 44.3).
    double a = i * M_PI / 2 + M_PI / 4;
    disc(cr, 27 + std::cos(a) * 3.2, 42 + std::sin(a) * 3.2, 3, pal::kLeaf, 1);
  }
  // A red bow tie.
  polygon(cr, {{27, 30}, {19, 26}, {19, 34}});
  // The two halves of the bow share the point (27, 30). They are painted after the teddy so that
  // they lie over its chin and chest.
  fillAndOutline(cr, pal::kTomato, 1.2);
  polygon(cr, {{27, 30}, {35, 26}, {35, 34}});
  fillAndOutline(cr, pal::kTomato, 1.2);
}

// 64 x 76: the super lucky teddy, golden, with a glow and a star.
void superTeddy(cairo_t* cr) {
  // The glow fades from 0.8 alpha at radius 4 to nothing at radius 36, and it is painted first so
  // that it stays behind the teddy.
  cairo_pattern_t* g = cairo_pattern_create_radial(32, 36, 4, 32, 36, 36);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.9, 0.4, 0.8);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.9, 0.4, 0);
  cairo_set_source(cr, g);
  // No new path is started here, so the path must be empty on entry or the arc would be joined to
  // the leftovers. For the icon, tile() ends with a stroke, which empties it.
  cairo_arc(cr, 32, 36, 36, 0, 2 * M_PI);
  cairo_fill(cr);
  // The context holds its own reference to the pattern after cairo_set_source, so this drops just
  // the one created above.
  cairo_pattern_destroy(g);
  groundShadow(cr, 32, 73, 22);
  teddyBody(cr, 32, 8, 1.05, hex(0xf0b92e), hex(0xfff0b8));
  star(cr, 32, 50, 8, 3.5, 5);
  fillAndOutline(cr, pal::kTomato, 1.3);
  for (auto p : {std::pair{8.0, 14.0}, std::pair{56.0, 20.0}, std::pair{52.0, 60.0}}) {
    star(cr, p.first, p.second, 5, 1.4, 4);
    fillAndOutline(cr, pal::kWhite, 0.8);
  }
}

// Piles n coins in rows from the bottom up between x0 and x1. The seed fixes the jitter and
// colours, so the same arguments give the same pile; adding or reordering Rng draws in the loop
// would change the coins that follow. An n of zero draws nothing.
void coins(cairo_t* cr, double x0, double x1, double bottom, int n, unsigned seed) {
  Rng rng(seed);
  // Coins are spaced 8 apart, so a width of 38 holds four per row. The lower limit of 1 prevents a
  // division by zero below when the span is narrower than one coin.
  int perRow = std::max(1, int((x1 - x0) / 8));
  for (int i = 0; i < n; ++i) {
    const int row = i / perRow, col = i % perRow;
    // Odd rows shift by half a coin so the pile looks stacked. With x0 = 7, bottom = 61 and four
    // per row, coin 5 is row 1, column 1: x is 23 plus or minus 1 and y is 53.5. The shift can
    // push the last coin too far right, hence the limit of x1 - 4 below.
    double x = x0 + 4 + col * 8 + (row % 2) * 4 + rng.range(-1, 1);
    double y = bottom - 3 - row * 4.5;
    cairo_new_path(cr);
    ellipse(cr, std::min(x, x1 - 4), y, 4.2, 2.4);
    fillAndOutline(cr, rng.uniform() < 0.25 ? hex(0xd8dde2) : pal::kCoin, 1.0);
  }
}

// 52 x 66: a glass tip jar; fill 1 few coins, 2 half, 3 full.
void tipJar(cairo_t* cr, int fill) {
  groundShadow(cr, 26, 63, 22);
  // Glass.
  cairo_new_path(cr);
  roundedRect(cr, 6, 12, 40, 50, 8);
  setColor(cr, Rgb{0.8, 0.95, 1.0, 0.55});
  cairo_fill(cr);
  // A clip can be narrowed but not widened by further clipping, so it is set inside save and
  // restore. Without the restore, the bill and rim would be cut off at the glass.
  cairo_save(cr);
  roundedRect(cr, 6, 12, 40, 50, 8);
  cairo_clip(cr);
  // Values other than 1 and 2 give the full count of 40, but the loose top coins and the bill need
  // exactly 3. At four coins per row, 40 coins make ten rows and the highest centre is at y 17.5,
  // near the top of the glass.
  int n = fill == 1 ? 5 : fill == 2 ? 18 : 40;
  coins(cr, 7, 45, 61, n, 30 + fill);
  if (fill == 3) {
    for (int i = 0; i < 3; ++i) {
      cairo_new_path(cr);
      ellipse(cr, 16 + i * 10, 22, 4.5, 2.5);
      fillAndOutline(cr, pal::kCoin, 1);
    }
  }
  cairo_restore(cr);
  if (fill == 3) {
    // A bill sticking out of the top.
    cairo_save(cr);
    cairo_translate(cr, 30, 8);
    cairo_rotate(cr, 0.3);
    // The bill is drawn in its own tilted coordinates. Its lower corners end up at about y 9.5 and
    // 14.2, behind the rim that is painted later over y 8 to 15, so it seems to come out of the
    // jar.
    box(cr, -8, -6, 16, 10, hex(0x9fd48a), 1.2);
    disc(cr, 0, -1, 2.4, hex(0x4e8323), 0);
    cairo_restore(cr);
  }
  // The glass outline waits until the coins are in, since they would otherwise cover its inner
  // half.
  cairo_new_path(cr);
  roundedRect(cr, 6, 12, 40, 50, 8);
  setColor(cr, pal::kOutline);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  rbox(cr, 4, 8, 44, 7, 3, hex(0xcfe8f2), 1.8);  // rim
  line(cr, 12, 20, 12, 54, Rgb{1, 1, 1, 0.8}, 2.4);
  rbox(cr, 11, 30, 30, 12, 2, pal::kCream, 1.3);
  text(cr, "TIPS", 26, 39.5, 9, pal::kTomato, 0.5);
}

// 58 x 74: a carved tiki-god jar with a glass crown full of coins.
void tikiJar(cairo_t* cr, int fill) {
  groundShadow(cr, 29, 71, 24);
  // Glass top holding the coins.
  cairo_new_path(cr);
  roundedRect(cr, 10, 4, 38, 26, 6);
  setColor(cr, Rgb{0.8, 0.95, 1.0, 0.55});
  cairo_fill(cr);
  cairo_save(cr);
  roundedRect(cr, 10, 4, 38, 26, 6);
  cairo_clip(cr);
  // Here too four coins fit in a row, so 26 coins reach a seventh row centred at y 0. The clip
  // cuts off whatever rises above the glass at y 4, which makes the full jar look packed to the
  // top.
  coins(cr, 11, 47, 30, fill == 1 ? 4 : fill == 2 ? 12 : 26, 40 + fill);
  cairo_restore(cr);
  cairo_new_path(cr);
  roundedRect(cr, 10, 4, 38, 26, 6);
  setColor(cr, pal::kOutline);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  line(cr, 15, 9, 15, 25, Rgb{1, 1, 1, 0.8}, 2);
  // The carved face.
  gbox(cr, 6, 26, 46, 44, 8, hex(0xa8743f), hex(0x7a4f2a), 2);
  // The grain lines are painted straight after the wood so that the brow, eyes and mouth cover
  // them.
  for (double y = 30; y < 68; y += 6) line(cr, 9, y, 49, y + 1, Rgb{0.3, 0.18, 0.08, 0.25}, 1);
  // Brow, glowing eyes, a big grin with teeth.
  rbox(cr, 10, 32, 38, 6, 3, hex(0x6b4225), 1.4);
  for (double ex : {19.0, 39.0}) {
    disc(cr, ex, 44, 6, hex(0xfff3b0), 1.6);
    // The pupils turn from green to red when the jar is full, a second sign of the level besides
    // the coins.
    disc(cr, ex, 44, 2.8, fill == 3 ? pal::kTomato : pal::kLeaf, 0);
  }
  disc(cr, 29, 51, 3, hex(0x6b4225), 1.2);
  rbox(cr, 13, 56, 32, 10, 4, hex(0x3a1f10), 1.6);
  for (double tx = 16; tx < 44; tx += 5.5) box(cr, tx, 56, 4, 4, pal::kCream, 0.8);
  // Leaf crown at the sides.
  for (int s = -1; s <= 1; s += 2) {
    // s mirrors the leaf about x 29, so its first corner is at x 52 on the right and x 6 on the
    // left.
    polygon(cr, {{29 + s * 23, 30}, {29 + s * 30, 18}, {29 + s * 26, 36}});
    fillAndOutline(cr, pal::kLeaf, 1.3);
  }
}

// Foodcart icon helpers: a rounded tile with an inner drawing scaled to fit.
void tile(cairo_t* cr, double w, double h, const Rgb& c) {
  gbox(cr, 1.5, 1.5, w - 3, h - 3, 7, lighter(c, 0.25), c, 1.6);
  line(cr, 7, 5, w - 7, 5, Rgb{1, 1, 1, 0.45}, 1.4);
}

// Scales a drawing of srcW x srcH evenly into a w x h tile, leaving at least 4 units free on
// either side, and centres it. For 60 x 64 in 36 x 36 the scale is the smaller of 0.467 and
// 0.4375, and the offset is (4.875, 4). Line widths shrink by the same factor. Both source sizes
// must be above zero because they are divisors.
void fitInto(cairo_t* cr, double w, double h, double srcW, double srcH, const std::function<void(cairo_t*)>& draw) {
  double s = std::min((w - 8) / srcW, (h - 8) / srcH);
  cairo_save(cr);
  cairo_translate(cr, (w - srcW * s) / 2, (h - srcH * s) / 2);
  cairo_scale(cr, s, s);
  draw(cr);
  cairo_restore(cr);
}

void assistant(cairo_t* cr) {
  // 40 x 40: a smiling helper in a cap and a striped apron.
  cairo_new_path(cr);
  cairo_move_to(cr, 6, 40);
  cairo_curve_to(cr, 6, 26, 12, 24, 20, 24);
  cairo_curve_to(cr, 28, 24, 34, 26, 34, 40);
  cairo_close_path(cr);
  fillAndOutline(cr, hex(0x3d9be0), 1.6);
  polygon(cr, {{13, 27}, {27, 27}, {29, 40}, {11, 40}});
  fillAndOutline(cr, pal::kWhite, 1.4);
  line(cr, 14, 33, 26, 33, pal::kTomato, 2);
  disc(cr, 20, 15, 9, hex(0xe2a878), 1.6);
  rbox(cr, 10, 4, 20, 8, 4, pal::kTomato, 1.4);
  box(cr, 18, 9, 14, 3, pal::kTomato, 1.2);
  disc(cr, 17, 15, 1.2, pal::kOutline, 0);
  disc(cr, 23, 15, 1.2, pal::kOutline, 0);
  cairo_new_path(cr);
  // With y pointing down, angles from 0.2 to pi - 0.2 cover the lower half of the circle, which
  // gives a smile.
  cairo_arc(cr, 20, 17, 3.4, 0.2, M_PI - 0.2);
  setColor(cr, pal::kOutline);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

}  // namespace

// Draws a note whose origin is near its upper left, not its centre: the heads hang 14 to 18 units
// below y and reach about 5 units left of x, before scaling by s. Outline widths are scaled by s
// as well.
void musicNote(cairo_t* cr, double x, double y, double s, const Rgb& c, bool pair) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  auto head = [&](double hx, double hy) {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, hx, hy);
    cairo_rotate(cr, -0.4);
    cairo_scale(cr, 5, 3.6);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // Restoring before the paint call keeps the path but drops the uneven 5 x 3.6 scale, which
    // would otherwise make the outline thicker along one axis than the other.
    cairo_restore(cr);
    fillAndOutline(cr, c, 1.4);
  };
  if (pair) {
    polygon(cr, {{3, -2}, {17, -6}, {17, -1}, {3, 3}});
    fillAndOutline(cr, c, 1.4);
    // Stems are 20 long and start at the beam's ends, so they finish at y 18 and y 14, exactly the
    // heights of the two heads below.
    box(cr, 2.5, -2, 2.5, 20, c, 1.2);
    box(cr, 15.5, -6, 2.5, 20, c, 1.2);
    head(0, 18);
    head(13, 14);
  } else {
    box(cr, 2.5, -4, 2.5, 22, c, 1.2);
    cairo_new_path(cr);
    cairo_move_to(cr, 5, -4);
    cairo_curve_to(cr, 12, 0, 13, 4, 10, 10);
    cairo_curve_to(cr, 11, 5, 8, 3, 5, 2);
    cairo_close_path(cr);
    fillAndOutline(cr, c, 1.2);
    head(0, 18);
  }
  cairo_restore(cr);
}

// Registers one job per item and one per icon. The sizes given for the items must match the fixed
// coordinates in their drawing functions, which ignore the width and height passed to the lambda.
void addItems(Jobs& jobs) {
  add(jobs, "item_menu", 56, 76, [](cairo_t* cr, double, double) { menuBoard(cr); });
  add(jobs, "item_speakers", 60, 64, [](cairo_t* cr, double, double) { speakers(cr); });
  add(jobs, "item_sspeakers", 72, 76, [](cairo_t* cr, double, double) { surroundSpeakers(cr); });
  add(jobs, "item_cat", 64, 80, [](cairo_t* cr, double, double) { goldenCat(cr); });
  add(jobs, "item_storagebox", 76, 56, [](cairo_t* cr, double, double) { storageBox(cr); });
  add(jobs, "item_charm", 54, 68, [](cairo_t* cr, double, double) { teddy(cr); });
  add(jobs, "item_supercharm", 64, 76, [](cairo_t* cr, double, double) { superTeddy(cr); });
  for (int n = 1; n <= 3; ++n) {
    // n is captured by value so that each job keeps its own fill level after the loop has moved
    // on.
    add(jobs, "item_tipjar" + std::to_string(n), 52, 66, [n](cairo_t* cr, double, double) { tipJar(cr, n); });
    add(jobs, "item_tikitipjar" + std::to_string(n), 58, 74, [n](cairo_t* cr, double, double) { tikiJar(cr, n); });
  }

  // w and h are the source drawing's own size, not the icon's. They must agree with the item sizes
  // above, or fitInto will scale and centre the drawing wrongly.
  struct Icon {
    const char* name;
    Rgb tint;
    double w, h;
    std::function<void(cairo_t*)> draw;
  };
  const Icon icons[] = {
      {"fc_t_speakers", pal::kSky, 60, 64, speakers},
      {"fc_t_sspeakers", hex(0x8e6bd8), 72, 76, surroundSpeakers},
      {"fc_t_sbox", pal::kCream, 76, 56, storageBox},
      {"fc_t_menu", pal::kLeaf, 56, 76, menuBoard},
      {"fc_t_teddy", hex(0xffb3c7), 54, 68, teddy},
      {"fc_t_steddy", pal::kOrange, 64, 76, superTeddy},
      {"fc_t_jar", pal::kSky, 52, 66, [](cairo_t* cr) { tipJar(cr, 3); }},
      {"fc_t_tjar", pal::kLeaf, 58, 74, [](cairo_t* cr) { tikiJar(cr, 3); }},
      {"fc_t_assistant", pal::kSun, 40, 40, assistant},
      {"fc_t_jingle", hex(0xd94f9c), 40, 40,
       [](cairo_t* cr) {
         musicNote(cr, 6, 8, 1.0, pal::kWhite, true);
         musicNote(cr, 27, 16, 0.6, pal::kSun, false);
       }},
  };
  for (const auto& ic : icons) {
    // The lambda captures a copy because ic refers to an array that ends with this function. A job
    // run later would otherwise read a dead tint and draw function.
    Icon copy = ic;
    add(jobs, ic.name, 36, 36, [copy](cairo_t* cr, double w, double h) {
      tile(cr, w, h, copy.tint);
      fitInto(cr, w, h, copy.w, copy.h, copy.draw);
    });
  }
}

}  // namespace scenery
