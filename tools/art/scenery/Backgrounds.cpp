// The seven location backgrounds (320 x 568) and their framed thumbnails.
// The stall covers the top 140 units (roof), the sides (posts) and everything below
// y = 348 (counter), so each scene puts its interest in the window between: about
// x 20..300, y 140..340. Below y = 330 the ground is kept calm.
#include "Scenery.h"

#include <cmath>

namespace scenery {

using namespace art;
namespace pal = art::palette;

namespace {

// The scenes use these base units at whatever size they are shown; the thumbnails scale the same
// coordinates down.
constexpr double W = 320, H = 568;

// Fills from y to the bottom of the scene and rules it with tile seams. The cross seams start half
// a tile below y, and the others end 30 units further left at the bottom, which gives the floor a
// slant.
void pavement(cairo_t* cr, double y, const Rgb& top, const Rgb& bottom, double tile) {
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, y, W, H - y);
  fillVertical(cr, y, H, top, bottom);
  // fillVertical() keeps its path, so the rectangle is cleared before anything else is drawn.
  cairo_new_path(cr);
  line(cr, 0, y, W, y, darker(top, 0.35), 2);
  // A tile size of zero or less must skip the loops, because their steps are multiples of it and x
  // or y would never reach the end.
  if (tile > 0) {
    for (double ty = y + tile * 0.5; ty < H; ty += tile) line(cr, 0, ty, W, ty, darker(top, 0.12), 1);
    for (double tx = 0; tx < W; tx += tile * 1.6) line(cr, tx, y, tx - 30, H, darker(top, 0.1), 1);
  }
}

void road(cairo_t* cr, double y0, double y1) {
  box(cr, -2, y0, W + 4, y1 - y0, hex(0x59606b), 0);
  // Dashes of 24 units start every 44, leaving gaps of 20. Taking off 1.5, half their thickness,
  // centres them between y0 and y1.
  for (double x = 8; x < W; x += 44) box(cr, x, (y0 + y1) / 2 - 1.5, 24, 3, hex(0xf2f2f2), 0);
  line(cr, 0, y1, W, y1, hex(0xb8b1a3), 4);
}

void sun(cairo_t* cr, double cx, double cy, double r, const Rgb& c) {
  // The halo fades from the disc's edge to nothing at 2.6 radii, 62.4 units for r = 24. The
  // gradient's first colour also fills the area inside r, which the disc drawn last covers.
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, r, cx, cy, r * 2.6);
  cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0.45);
  cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, g);
  cairo_arc(cr, cx, cy, r * 2.6, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  disc(cr, cx, cy, r, c, 0);
}

// x is the pole's centre and baseY its foot. The crossarm sits 8 units below the top, a height
// that the callers of wires() have to match.
void pole(cairo_t* cr, double x, double baseY, double h) {
  box(cr, x - 2.5, baseY - h, 5, h, hex(0x8c8276), 1.2);
  box(cr, x - 14, baseY - h + 8, 28, 3, hex(0x6b6258), 1.0);
}

void wires(cairo_t* cr, double x0, double y0, double x1, double y1, double sag) {
  for (int i = 0; i < 3; ++i) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0 + i * 3);
    // `sag` moves the two middle control points, not the curve itself, which drops by about three
    // quarters of it: 20 gives a dip of 15 between level ends. The differing factors on i spread
    // the three strands slightly apart on the way.
    cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, y0 + sag + i * 4, x0 + (x1 - x0) * 0.7, y1 + sag + i * 3, x1, y1 + i * 3);
    setColor(cr, Rgb{0.15, 0.12, 0.1, 0.8});
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

void roofTin(cairo_t* cr, double x, double y, double w, double h, const Rgb& c) {
  // The lower edge sticks out 6 units on both sides and the upper edge is drawn in by 6, so x and
  // w describe the width between the two.
  polygon(cr, {{x - 6, y + h}, {x + 6, y}, {x + w - 6, y}, {x + w + 6, y + h}});
  fillAndOutline(cr, c, 1.5);
  for (double t = x + 4; t < x + w; t += 6) line(cr, t, y + 1, t - 4, y + h - 1, darker(c, 0.18), 1);
}

// baseY is the ground line and h the wall height; the gable adds 0.38 * w on top, so a house 80
// wide and 70 high peaks about 100 units above the ground. Windows and door are fractions of w and
// h and follow any size.
void house(cairo_t* cr, double x, double baseY, double w, double h, const Rgb& wall, const Rgb& roof, bool door) {
  gbox(cr, x, baseY - h, w, h, 0, lighter(wall, 0.1), darker(wall, 0.06), 1.6);
  // The eaves lie 2 units below the wall's top edge, so the roof covers the seam.
  polygon(cr, {{x - 8, baseY - h + 2}, {x + w / 2, baseY - h - w * 0.38}, {x + w + 8, baseY - h + 2}});
  fillAndOutline(cr, roof, 1.6);
  rbox(cr, x + w * 0.14, baseY - h * 0.72, w * 0.28, h * 0.3, 2, hex(0xa9dcf2), 1.3);
  // The glazing bar is at 0.28 * w, the middle of a window that spans 0.14 to 0.42.
  line(cr, x + w * 0.28, baseY - h * 0.72, x + w * 0.28, baseY - h * 0.42, pal::kWhite, 1.2);
  if (door) {
    rbox(cr, x + w * 0.58, baseY - h * 0.55, w * 0.24, h * 0.55, 2, darker(roof, 0.1), 1.3);
    disc(cr, x + w * 0.62, baseY - h * 0.28, 1.2, pal::kSun, 0);
  } else {
    rbox(cr, x + w * 0.58, baseY - h * 0.72, w * 0.28, h * 0.3, 2, hex(0xa9dcf2), 1.3);
  }
}

// 1: a humble side street with a sari-sari store and a tricycle.
void street(cairo_t* cr) {
  // Painted from back to front, as in the other scenes: a later shape covers an earlier one, so
  // the order of the calls decides what stands in front.
  sky(cr, W, 0, 330, hex(0x4fb6ec), hex(0xbfeaff));
  cloud(cr, 70, 150, 80, 30, pal::kWhite, 1);
  cloud(cr, 250, 120, 70, 26, pal::kWhite, 1);
  // Back row of houses.
  house(cr, -10, 300, 80, 70, hex(0xf2c9a0), hex(0x8e5a3c), false);
  house(cr, 235, 300, 95, 80, hex(0xc7e3b0), hex(0x5b8c57), false);
  palm(cr, 222, 300, 150, -14, 1.0);
  // The sari-sari store: a little shop with a wide grilled window and, below it, its
  // sign (the order balloon stands in front of the window at 480 units, never of the sign).
  double sx = 58, sb = 300, sw = 150, sh = 112;
  // sb is the store's ground line and sb - sh = 188 the top of its wall. The store's parts are
  // placed from sx, sb, sw and sh, so it can be moved by changing those.
  gbox(cr, sx, sb - sh, sw, sh, 0, hex(0xfbe6b6), hex(0xe9c98d), 2);
  roofTin(cr, sx - 4, sb - sh - 22, sw + 8, 24, hex(0x6aa9b8));
  rbox(cr, sx + 10, sb - sh + 14, sw - 20, 48, 2, hex(0x3c2c24));
  // Goods on the shelf behind the grille.
  Rng rng(11);
  // The fixed seed gives the same goods in every size and in the thumbnail. The shelf loop
  // multiplies uniform() by 6, the length of this array, and the sachets use % 6, so all three
  // must change together.
  const Rgb goods[] = {pal::kSun, pal::kTomato, pal::kLeaf, pal::kSky, pal::kOrange, hex(0xd94f9c)};
  // The tenth item ends at sx + 137.5, just inside the window's right edge at sx + 140.
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < 10; ++i)
      rbox(cr, sx + 16 + i * 12.5, sb - sh + 20 + row * 22, 9, 15, 1.5, goods[int(rng.uniform() * 6)], 1);
  // Drawn after the goods so that the bars stand in front; 14 to 62 below the wall's top is the
  // window's full height.
  for (double gx = sx + 14; gx < sx + sw - 10; gx += 8)
    line(cr, gx, sb - sh + 14, gx, sb - sh + 62, hex(0x9aa3aa), 1.2);
  // Hanging snack sachets under the roof edge.
  for (int i = 0; i < 9; ++i) {
    double px = sx + 12 + i * 15;
    line(cr, px, sb - sh + 2, px, sb - sh + 8, pal::kOutline, 1);
    rbox(cr, px - 4, sb - sh + 2, 8, 10, 1.5, goods[(i + 2) % 6], 1);
  }
  box(cr, sx + 6, sb - sh + 62, sw - 12, 6, pal::kWood, 1.5);  // the sill
  // The sign is 88 units wide from sx + 6, so its middle is sx + 50, where the text is centred.
  rbox(cr, sx + 6, sb - 40, 88, 22, 4, pal::kTomato);
  outlinedText(cr, "SARI-SARI STORE", sx + 50, sb - 24, 12, pal::kCream, pal::kOutline, 1.2, 0.5);
  rbox(cr, sx + sw - 40, sb - 34, 28, 34, 2, pal::kWoodDark, 1.5);  // door
  // Poles and wires.
  pole(cr, 30, 330, 200);
  pole(cr, 300, 330, 190);
  // The ends lie on the poles' crossarms: 330 - 200 + 8 = 138 on the left and 330 - 190 + 8 = 148
  // on the right. A pole of another height needs new values here.
  wires(cr, 30, 138, 300, 148, 20);
  // Pavement and the street.
  road(cr, 300, 330);
  pavement(cr, 330, hex(0xd9cdb4), hex(0xbfae90), 18);
  // A tricycle parked at the kerb: motorbike with a covered sidecar.
  double tx = 236, ty = 326;
  // The tricycle's parts are offsets from tx and ty, with ty near the ground line, so it can be
  // parked elsewhere by changing those two.
  rbox(cr, tx - 28, ty - 44, 46, 34, 6, hex(0x2f7fd0));
  rbox(cr, tx - 32, ty - 52, 54, 10, 4, hex(0xf6f6f6));
  rbox(cr, tx - 22, ty - 40, 16, 14, 2, hex(0xaee0f7), 1.2);
  outlinedText(cr, "TODA", tx - 5, ty - 15, 9, pal::kSun, pal::kOutline, 1, 0.5);
  // The same line is drawn twice, first wide and dark, then narrower in red, which leaves a dark
  // edge of 0.8 units on each side.
  line(cr, tx + 18, ty - 20, tx + 38, ty - 20, pal::kOutline, 4);
  line(cr, tx + 18, ty - 20, tx + 38, ty - 20, pal::kTomato, 2.4);
  line(cr, tx + 36, ty - 20, tx + 40, ty - 40, pal::kOutline, 2.4);
  line(cr, tx + 36, ty - 40, tx + 46, ty - 42, pal::kOutline, 2.4);
  wheel(cr, tx - 16, ty - 7, 8);
  wheel(cr, tx + 40, ty - 7, 8);
}

// 2: the suburbs: houses, gardens and picket fences.
void suburbs(cairo_t* cr) {
  sky(cr, W, 0, 330, hex(0x5cc1f0), hex(0xd5f2ff));
  cloud(cr, 90, 140, 90, 32, pal::kWhite, 1);
  cloud(cr, 260, 175, 60, 22, pal::kWhite, 1);
  // Rolling green hills far away.
  cairo_new_path(cr);
  // The hills are closed down at y = 330, well behind the houses, lawn and fence, so no sky shows
  // through between them.
  cairo_move_to(cr, 0, 250);
  cairo_curve_to(cr, 80, 215, 160, 240, 220, 226);
  cairo_curve_to(cr, 270, 215, 300, 230, 320, 225);
  cairo_line_to(cr, 320, 330);
  cairo_line_to(cr, 0, 330);
  cairo_close_path(cr);
  fillAndOutline(cr, hex(0x9ed67f), 1.5);
  house(cr, 12, 292, 90, 70, hex(0xfff0d0), pal::kTomato, true);
  house(cr, 128, 286, 80, 62, hex(0xcfe7ff), hex(0x4c6fb5), true);
  house(cr, 232, 292, 96, 74, hex(0xffd9e4), hex(0x8e5a3c), true);
  // Trees between the houses.
  for (double tx : {112.0, 220.0}) {
    // The trunk goes first so that the crown covers its top, and its foot at 296 is hidden by the
    // lawn, which begins at 292. The two x positions fall in the gaps between the houses.
    box(cr, tx - 3, 262, 6, 34, hex(0x8a5a33), 1.3);
    disc(cr, tx, 252, 18, pal::kLeaf, 1.6);
    disc(cr, tx - 8, 244, 8, lighter(pal::kLeaf, 0.25), 0);
  }
  // Lawn, hedges, flowers and the white picket fence.
  box(cr, -2, 292, W + 4, 24, hex(0x7cc95a), 1.5);
  for (double bx = 20; bx < W; bx += 60) bush(cr, bx, 306, 34, 16, pal::kPalm);
  Rng rng(22);
  for (int i = 0; i < 24; ++i) {
    // Each flower takes two random numbers, x and then y. A further draw from rng in this loop
    // would move the flowers that follow.
    double fx = rng.range(4, 316), fy = rng.range(296, 312);
    disc(cr, fx, fy, 2.2, i % 2 ? pal::kTomato : pal::kSun, 0.8);
  }
  for (double fx = 2; fx < W; fx += 12) {
    // A picket is 8 units wide and they start every 12, so gaps of 4 show the lawn behind. The
    // point is at 299 and the foot at 322, where the pavement begins.
    polygon(cr, {{fx, 322}, {fx, 304}, {fx + 4, 299}, {fx + 8, 304}, {fx + 8, 322}});
    fillAndOutline(cr, pal::kWhite, 1.2);
  }
  // The rail comes after the pickets and so runs across their front.
  box(cr, -2, 308, W + 4, 4, pal::kWhite, 1.0);
  pavement(cr, 322, hex(0xe6e0d2), hex(0xc9c0ad), 20);
}

// 3: downtown: tall buildings and traffic.
void downtown(cairo_t* cr) {
  sky(cr, W, 0, 320, hex(0x3d9fe0), hex(0xbfe6ff));
  cloud(cr, 160, 110, 90, 30, pal::kWhite, 1);
  // Far towers, pale and blue.
  const double far[][3] = {{-5, 70, 250},  {60, 55, 300},  {110, 60, 220},
                           {170, 70, 320}, {235, 50, 260}, {280, 50, 230}};
  int k = 0;
  // k gives the towers the numbers 30 to 35, apart from the 41 to 44 used for the near buildings
  // below.
  for (auto& b : far) building(cr, b[0], 300, b[1], b[2], hex(0xa9c4df), hex(0xd8e8f6), 30 + k++, 0, 1.2);
  // Near buildings.
  building(cr, -8, 300, 78, 190, hex(0xe48c5b), hex(0x9fd3ef), 41, 0.1, 1.8);
  building(cr, 92, 300, 64, 150, hex(0x7e93b8), hex(0xbfe4f7), 42, 0.15, 1.8);
  building(cr, 166, 300, 70, 210, hex(0xf2d07a), hex(0x9fd3ef), 43, 0.1, 1.8);
  building(cr, 248, 300, 80, 170, hex(0x8fc79a), hex(0xcaf0f5), 44, 0.1, 1.8);
  rbox(cr, 174, 108, 54, 16, 3, pal::kTomato, 1.5);
  // 201 is the middle of the sign, which spans 174 to 228, and also of the building behind it, 166
  // to 236.
  outlinedText(cr, "BANK", 201, 121, 12, pal::kWhite, pal::kOutline, 1, 0.5);
  // Street with a traffic light, a jeepney and a taxi.
  road(cr, 292, 330);
  // The vehicles follow the road, whose upper edge at 292 already covers the buildings' last 8
  // units down to 300.
  jeepney(cr, 96, 322, 0.62, hex(0x2f8fdc));
  rbox(cr, 196, 300, 50, 16, 5, pal::kSun, 1.5);
  rbox(cr, 206, 292, 28, 10, 3, hex(0xaee0f7), 1.2);
  wheel(cr, 206, 318, 5);
  wheel(cr, 238, 318, 5);
  box(cr, 276, 214, 5, 90, hex(0x4b5561), 1.2);
  rbox(cr, 270, 196, 17, 40, 3, hex(0x333a44), 1.2);
  // Pole, housing and lamps share the centre x = 278.5. Only the red lamp has a bright colour; the
  // two below are dark, as if switched off.
  disc(cr, 278.5, 204, 4, hex(0xff4a3a), 1);
  disc(cr, 278.5, 216, 4, hex(0x5b4a2a), 1);
  disc(cr, 278.5, 228, 4, hex(0x2f5a2f), 1);
  pavement(cr, 330, hex(0xcfd3d6), hex(0xaab0b5), 22);
  // Crossing stripes at the kerb.
  for (double x = 20; x < W; x += 30) box(cr, x, 334, 16, 6, hex(0xeeeeee), 0);
}

// 4: the food bazaar: arches, market stalls and bunting.
void bazaar(cairo_t* cr) {
  sky(cr, W, 0, 320, hex(0x56b9ee), hex(0xfff1c9));
  // A long market hall with arches.
  gbox(cr, -4, 150, W + 8, 175, 0, hex(0xf3c38a), hex(0xd99a5f), 2);
  box(cr, -4, 140, W + 8, 14, hex(0xb55d38), 2);
  rbox(cr, 90, 116, 140, 32, 6, hex(0xb55d38));
  outlinedText(cr, "MERCATO CENTRALE", 160, 138, 16, pal::kSun, pal::kOutline, 1.4, 0.5);
  for (int i = 0; i < 5; ++i) {
    // Five arches of 52 units with gaps of 10 run from x = 10 to 310.
    double ax = 10 + i * 62, aw = 52;
    cairo_new_path(cr);
    cairo_move_to(cr, ax, 325);
    cairo_line_to(cr, ax, 200);
    // From pi to 2 pi the arc passes over the top, since y grows downward. The crown is at 200 -
    // 26 = 174.
    cairo_arc(cr, ax + aw / 2, 200, aw / 2, M_PI, 2 * M_PI);
    cairo_line_to(cr, ax + aw, 325);
    cairo_close_path(cr);
    fillAndOutline(cr, hex(0x6e3d22), 1.8);
    // Warm light inside the arch.
    cairo_new_path(cr);
    cairo_move_to(cr, ax + 5, 325);
    cairo_line_to(cr, ax + 5, 204);
    // The light is inset 5 units at the sides, and its crown is at 204 - 21 = 183, so the dark
    // frame is 9 units thick at the top.
    cairo_arc(cr, ax + aw / 2, 204, aw / 2 - 5, M_PI, 2 * M_PI);
    cairo_line_to(cr, ax + aw - 5, 325);
    cairo_close_path(cr);
    // The gradient starts at 180, just above the crown. The path survives the fill and has to be
    // cleared, or it would be part of the next arch.
    fillVertical(cr, 180, 325, hex(0xffd98a), hex(0xc98a4a));
    cairo_new_path(cr);
  }
  bunting(cr, -5, 160, 330, 162, 30, 9, 41);
  bunting(cr, -5, 186, 330, 190, 24, 8, 42);
  // Stalls in front: striped awnings over crates of fruit.
  const Rgb stripes[][2] = {{pal::kTomato, pal::kWhite}, {pal::kLeaf, pal::kCream}, {pal::kSky, pal::kWhite}};
  for (int s = 0; s < 3; ++s) {
    // Stalls of 96 units stand 108 apart and end at 316, inside the picture's width of 320.
    double x = 4 + s * 108, w = 96, y = 246;
    for (int i = 0; i < 8; ++i) {
      cairo_new_path(cr);
      cairo_move_to(cr, x + i * w / 8, y);
      cairo_line_to(cr, x + (i + 1) * w / 8, y);
      cairo_line_to(cr, x + (i + 1) * w / 8, y + 16);
      // Each of the eight strips is 12 units wide. The arc from 0 to pi runs from the right edge
      // through the bottom to the left edge, giving the strip a rounded end of radius 6 that hangs
      // down to y + 22.
      cairo_arc(cr, x + (i + 0.5) * w / 8, y + 16, w / 16, 0, M_PI);
      cairo_close_path(cr);
      fillAndOutline(cr, stripes[s][i % 2], 1.3);
    }
    // The posts start at y + 22, level with the lowest point of the awning, and the crate drawn
    // next covers their lower part.
    box(cr, x + 4, y + 22, 3, 56, hex(0x6e3d22), 1);
    box(cr, x + w - 7, y + 22, 3, 56, hex(0x6e3d22), 1);
    box(cr, x, 300, w, 26, pal::kWood, 1.6);
    // Seeds 50, 51 and 52 give each stall a different mix of fruit that still repeats on every
    // drawing.
    Rng rng(50 + s);
    const Rgb fruit[] = {pal::kTomato, pal::kSun, pal::kOrange, pal::kLeaf, hex(0x8e44ad)};
    // The centres alternate between 297 and 299, so the fruit overlaps the crate's top edge at 300
    // and seems to lie in it. The 5 is the length of the array.
    for (int i = 0; i < 14; ++i) disc(cr, x + 8 + i * 6.2, 297 + (i % 2) * 2, 4.2, fruit[int(rng.uniform() * 5)], 1);
  }
  pavement(cr, 326, hex(0xe8d2a8), hex(0xc8ab7a), 16);
}

// 5: the carnival: a ferris wheel, tents and string lights under an evening sky.
void carnival(cairo_t* cr) {
  sky(cr, W, 0, 330, hex(0x3a2a78), hex(0xff9d7a));
  Rng rng(55);
  // The stars come before the wheel and tents, which cover those that fall behind them.
  for (int i = 0; i < 30; ++i)
    disc(cr, rng.range(0, W), rng.range(130, 220), rng.range(0.6, 1.4), Rgb{1, 1, 1, 0.8}, 0);
  // Ferris wheel.
  double cx = 200, cy = 210, r = 82;
  for (int i = 0; i < 12; ++i) {
    // Twelve spokes, 30 degrees apart.
    double a = i * M_PI / 6;
    line(cr, cx, cy, cx + std::cos(a) * r, cy + std::sin(a) * r, hex(0xffe9c2), 1.6);
  }
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  strokeOutlined(cr, hex(0xffe9c2), 3, 5);
  // Both dark legs are drawn before either light one. Finishing one leg at a time would put the
  // second leg's dark edge across the first where they meet at the hub.
  line(cr, cx, cy, cx - 40, 320, pal::kOutline, 7);
  line(cr, cx, cy, cx + 40, 320, pal::kOutline, 7);
  line(cr, cx, cy, cx - 40, 320, hex(0xd0d6e0), 4.5);
  line(cr, cx, cy, cx + 40, 320, hex(0xd0d6e0), 4.5);
  const Rgb cabins[] = {pal::kTomato, pal::kSun, pal::kSky, pal::kLeaf, hex(0xd94f9c), pal::kOrange};
  for (int i = 0; i < 12; ++i) {
    // The cabins are turned 0.2 radians, about 11 degrees, away from the spokes. Each box starts
    // at the rim point and extends straight down, so the cabins hang upright all round the wheel.
    // With six colours for twelve cabins, opposite ones match.
    double a = i * M_PI / 6 + 0.2;
    double px = cx + std::cos(a) * r, py = cy + std::sin(a) * r;
    rbox(cr, px - 7, py, 14, 11, 3, cabins[i % 6], 1.3);
    disc(cr, px, py, 2, hex(0xfff6c8), 0);
  }
  // The hub is drawn late to cover the joint of spokes and legs.
  disc(cr, cx, cy, 7, pal::kTomato, 1.5);
  // Striped tents.
  auto tent = [&](double x, double w, double h, const Rgb& a, const Rgb& b) {
    double base = 322;
    for (int i = 0; i < 6; ++i) {
      double x0 = x + i * w / 6, x1 = x + (i + 1) * w / 6;
      polygon(cr, {{x + w / 2, base - h}, {x0, base - h * 0.45}, {x1, base - h * 0.45}});
      fillAndOutline(cr, i % 2 ? a : b, 1.3);
      box(cr, x0, base - h * 0.45, w / 6, h * 0.45, i % 2 ? b : a, 1.3);
    }
    line(cr, x + w / 2, base - h, x + w / 2, base - h - 12, pal::kOutline, 1.5);
    polygon(cr, {{x + w / 2, base - h - 12}, {x + w / 2 + 10, base - h - 8}, {x + w / 2, base - h - 4}});
    fillAndOutline(cr, pal::kSun, 1);
  };
  tent(-10, 110, 110, pal::kTomato, pal::kCream);
  tent(240, 90, 90, hex(0x4c6fb5), pal::kCream);
  // Hung last over the wheel and tents, so the strings run in front of them.
  lights(cr, -5, 150, 330, 160, 40, 16, true);
  lights(cr, -5, 236, 330, 240, 26, 14, true);
  rbox(cr, 102, 286, 70, 22, 4, hex(0x3a2a78), 1.5);
  outlinedText(cr, "STAR CITY", 137, 302, 13, pal::kSun, pal::kOutline, 1.2, 0.5);
  pavement(cr, 322, hex(0x9c8fb5), hex(0x6c6190), 20);
}

// 6: the expo hall, indoors: back wall, ceiling truss and lights, booths, banners.
void expo(cairo_t* cr) {
  // Ceiling and back wall.
  sky(cr, W, 0, 330, hex(0x2e3f5c), hex(0xd9dfe8));
  // Each step of 40 draws one V between the heights 120 and 150 and ends where the next begins.
  // Starting at -20 puts the outer ends beyond the picture, and the two long lines drawn
  // afterwards cover the joints.
  for (double x = -20; x < W + 20; x += 40) {
    line(cr, x, 120, x + 20, 150, hex(0x9aa6b8), 2);
    line(cr, x + 20, 150, x + 40, 120, hex(0x9aa6b8), 2);
  }
  line(cr, 0, 120, W, 120, hex(0xb8c2d2), 3);
  line(cr, 0, 150, W, 150, hex(0xb8c2d2), 3);
  // Spotlights with soft beams.
  for (double x : {40.0, 120.0, 200.0, 280.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - 4, 158);
    cairo_line_to(cr, x + 4, 158);
    // A beam widens from 8 units at the lamp to 60 at the floor. With the lamps 80 apart the beams
    // do not overlap, so their translucent light is nowhere doubled.
    cairo_line_to(cr, x + 30, 320);
    cairo_line_to(cr, x - 30, 320);
    cairo_close_path(cr);
    // The gradient spans the same heights as the beam, 158 to 320, so the light has faded out
    // completely when it reaches the bottom edge.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 158, 0, 320);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.97, 0.8, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.97, 0.8, 0.0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Drawn after the beam to cover its upper end.
    rbox(cr, x - 7, 150, 14, 10, 3, hex(0x333a44), 1.3);
    disc(cr, x, 160, 3, hex(0xfff4c0), 0);
  }
  // Big banner, hung at the right: the order balloon stands at the left.
  rbox(cr, 150, 160, 164, 34, 5, pal::kTomato);
  outlinedText(cr, "FOOD EXPO", 232, 186, 23, pal::kSun, pal::kOutline, 1.6, 0.5);
  // The cords bridge the gap between the truss at 150 and the banner's top at 160, each 8 units in
  // from the banner's end.
  for (double x : {158.0, 306.0}) line(cr, x, 150, x, 160, pal::kOutline, 1.2);
  // Booths along the back wall.
  const Rgb booth[] = {hex(0x4c6fb5), pal::kLeaf, pal::kOrange, hex(0xd94f9c)};
  const char* names[] = {"BBQ", "HALO", "PIZZA", "TEA"};
  for (int i = 0; i < 4; ++i) {
    // Booths of 72 units every 80 fill the width from 4 to 316.
    double x = 4 + i * 80, w = 72;
    gbox(cr, x, 226, w, 92, 0, hex(0xf5f5f5), hex(0xdadfe6), 1.6);
    rbox(cr, x + 6, 216, w - 12, 14, 3, booth[i], 1.5);  // a plain canopy
    box(cr, x, 282, w, 36, booth[i], 1.6);
    // The booth's name on its counter's front, below where the order balloon stands.
    outlinedText(cr, names[i], x + w / 2, 300, 12, pal::kWhite, pal::kOutline, 1, 0.5);
    // The counter's top overlaps the front panel, which begins at 282, and so hides its upper
    // edge.
    box(cr, x, 278, w, 6, lighter(booth[i], 0.4), 1.3);
    // Food samples under glass domes on the booth's counter.
    for (int j = 0; j < 3; ++j) {
      double dx = x + 16 + j * 20;
      cairo_new_path(cr);
      ellipse(cr, dx, 276, 9, 2.5);
      fillAndOutline(cr, pal::kWhite, 1.1);
      disc(cr, dx - 2, 272, 3, j % 2 ? pal::kOrange : kFishball, 0.9);
      disc(cr, dx + 2.5, 273, 2.6, j % 2 ? pal::kSun : pal::kTomato, 0.9);
      cairo_new_path(cr);
      // The half circle is left open: the fill closes it by itself, while the stroke follows only
      // the curve and draws no line across the plate. The glass comes after the food and is
      // translucent, so the food shows through.
      cairo_arc(cr, dx, 276, 8, M_PI, 2 * M_PI);
      setColor(cr, Rgb{0.85, 0.95, 1.0, 0.45});
      cairo_fill_preserve(cr);
      setColor(cr, pal::kOutline);
      cairo_set_line_width(cr, 1.0);
      cairo_stroke(cr);
    }
    // A price card on each booth.
    rbox(cr, x + w - 20, 244, 14, 10, 2, pal::kSun, 1.0);
  }
  // Polished floor with big tiles and a reflection.
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 318, W, H - 318);
  fillVertical(cr, 318, H, hex(0xe9e4da), hex(0xc8c0b2));
  cairo_new_path(cr);
  line(cr, 0, 318, W, 318, hex(0x8f8778), 2);
  for (double y = 334; y < H; y += 28) line(cr, 0, y, W, y, hex(0xd2cabb), 1);
  // The seams run towards the centre line x = 160: their spacing of 48 at the bottom shrinks to
  // 28.8 at the back wall, and the seam at x = 320 starts at 256. The loop goes 160 units past
  // both sides so that the narrowed upper ends still span the whole width.
  for (double x = -160; x < W + 160; x += 48) line(cr, 160 + (x - 160) * 0.6, 318, x, H, hex(0xd2cabb), 1);
}

// 7: the beach at the end of the afternoon: white sand, sea, palms.
void beach(cairo_t* cr) {
  sky(cr, W, 0, 262, hex(0x4f8fd9), hex(0xffc48a));
  // The disc reaches down to 260, and the sea drawn from 258 covers its lowest edge and the lower
  // part of the glow, so the sun touches the horizon.
  sun(cr, 236, 236, 24, hex(0xffe38a));
  cloud(cr, 80, 160, 80, 26, hex(0xfff1e6), 1);
  cloud(cr, 240, 150, 56, 20, hex(0xffe9dc), 1);
  // Sea with light bands and a sailboat.
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 258, W, 60);
  fillVertical(cr, 258, 318, hex(0x2aa9d8), hex(0x61d4e6));
  cairo_new_path(cr);
  line(cr, 0, 258, W, 258, hex(0x1d7fb0), 2);
  for (double y = 266; y < 312; y += 9) {
    // The start of each row depends on its height, so the glints do not line up in columns: 266 %
    // 17 = 11, then 275 % 17 = 3, then 284 % 17 = 12.
    for (double x = int(y) % 17; x < W; x += 34) line(cr, x, y, x + 14, y, Rgb{1, 1, 1, 0.5}, 1.4);
  }
  line(cr, 180, 226, 180, 262, pal::kOutline, 1.5);
  polygon(cr, {{181, 226}, {206, 256}, {181, 256}});
  fillAndOutline(cr, pal::kWhite, 1.3);
  polygon(cr, {{179, 232}, {162, 256}, {179, 256}});
  fillAndOutline(cr, hex(0xff9d5c), 1.3);
  // The hull follows mast and sails and covers the mast's foot, which ends at 262.
  polygon(cr, {{158, 260}, {212, 260}, {204, 268}, {166, 268}});
  fillAndOutline(cr, pal::kWood, 1.3);
  // Surf line and white sand.
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 320);
  // Each curve spans 20 units, and its control points at 312 lift it into a low crest over the
  // sea's lower edge. The loop includes x = W, so the last wave ends at 340, outside the picture.
  for (double x = 0; x <= W; x += 20) cairo_curve_to(cr, x + 5, 312, x + 15, 312, x + 20, 318);
  cairo_line_to(cr, W, H);
  cairo_line_to(cr, 0, H);
  cairo_close_path(cr);
  fillVertical(cr, 312, H, hex(0xfff8ec), hex(0xf1dfbf));
  setColor(cr, pal::kWhite);
  cairo_set_line_width(cr, 2);
  // fillVertical() kept the sand's path, so the same outline is stroked in white here as the surf
  // line, and the stroke consumes it.
  cairo_stroke(cr);
  Rng rng(77);
  for (int i = 0; i < 60; ++i) disc(cr, rng.range(0, W), rng.range(330, H), 0.8, hex(0xe0c9a0), 0);
  palm(cr, 20, 336, 200, 26, 1.1);
  palm(cr, 300, 336, 170, -24, 1.0);
  // A beach umbrella.
  line(cr, 96, 250, 102, 328, pal::kOutline, 2.5);
  cairo_new_path(cr);
  cairo_move_to(cr, 60, 262);
  cairo_curve_to(cr, 70, 228, 130, 226, 140, 256);
  // Closing the path draws the canopy's lower edge straight from (140, 256) back to (60, 262),
  // which tilts it. The canopy covers the top of the pole drawn before it.
  cairo_close_path(cr);
  fillAndOutline(cr, pal::kTomato, 1.6);
  polygon(cr, {{98, 236}, {86, 261}, {112, 259}});
  fillAndOutline(cr, pal::kWhite, 1.2);
}

}  // namespace

// Draws in the caller's current transform, which is how the thumbnails reuse the full scenes. A
// number outside 1..6, not just 7, gives the beach.
void drawLocation(cairo_t* cr, int location) {
  switch (location) {
    case 1:
      street(cr);
      break;
    case 2:
      suburbs(cr);
      break;
    case 3:
      downtown(cr);
      break;
    case 4:
      bazaar(cr);
      break;
    case 5:
      carnival(cr);
      break;
    case 6:
      expo(cr);
      break;
    default:
      beach(cr);
      break;
  }
}

void addBackgrounds(Jobs& jobs) {
  for (int n = 1; n <= 7; ++n) {
    // n is captured by value because the picture is drawn later, when the loop variable no longer
    // exists.
    add(jobs, "bg_sim" + std::to_string(n), 320, 568, [n](cairo_t* cr, double, double) { drawLocation(cr, n); });
  }
  // Thumbnails: a framed miniature of the scene with the location's name on a plaque.
  static const char* kNames[] = {"Calle Uno", "The Suburbs", "Downtown",      "Mercato Centrale",
                                 "Star City", "Food Expo",   "Boracay Island"};
  for (int n = 1; n <= 7; ++n) {
    // kNames is static, so the lambda can use it without a capture and after this function has
    // returned. The array is indexed by n - 1 and must keep the order of drawLocation().
    add(jobs, "loc" + std::to_string(n) + "_thumb_2x", 240, 150, [n](cairo_t* cr, double w, double h) {
      rbox(cr, 3, 3, w - 6, h - 6, 14, hex(0xa0623a), 2.5);
      gbox(cr, 8, 8, w - 16, h - 16, 10, hex(0xf3c27d), hex(0xd89a55), 1.5);
      cairo_save(cr);
      roundedRect(cr, 14, 14, w - 28, h - 28, 7);
      cairo_clip(cr);
      // Fits the scene's 320 units into the frame's inner width: for w = 240 that is 212 / 320 =
      // 0.6625.
      const double s = (w - 28) / 320.0;
      cairo_translate(cr, 14, 14);
      cairo_scale(cr, s, s);
      // This shift comes after the scaling and so counts in scene units. For h = 150 the opening
      // shows about 184 of them, from y = 112 to 296; the beach starts at 150 instead, which
      // brings in the sand down to about 334.
      cairo_translate(cr, 0, n == 7 ? -150 : -112);
      drawLocation(cr, n);
      cairo_restore(cr);
      // The restore has removed the clip, which would have cut off the outer half of the frame's
      // stroke, but not a path left over from the scene.
      cairo_new_path(cr);
      roundedRect(cr, 14, 14, w - 28, h - 28, 7);
      setColor(cr, pal::kOutline);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      // The plaque.
      double tw = std::max(90.0, textWidth(cr, kNames[n - 1], 16) + 26);
      gbox(cr, (w - tw) / 2, h - 38, tw, 28, 8, hex(0xffe79a), hex(0xf2b63c), 2);
      outlinedText(cr, kNames[n - 1], w / 2, h - 18, 16, pal::kCream, pal::kOutline, 1.5, 0.5);
      // The studs sit 7 units in from the plaque's ends, within the margin left beside the name.
      disc(cr, (w - tw) / 2 + 7, h - 24, 2, hex(0xb07a2a), 0.8);
      disc(cr, (w + tw) / 2 - 7, h - 24, 2, hex(0xb07a2a), 0.8);
    });
  }
}

}  // namespace scenery
