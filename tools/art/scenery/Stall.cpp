// The stall, seen by the vendor from behind the counter: the counter ("table"), the
// awning ("roof") and the two posts for each cart level 1..6, the mat where orders are
// built and the trays for each tray level 1..3. Screen places are in LAYOUT.md.
#include "Scenery.h"

#include <cmath>

namespace scenery {

using namespace art;
namespace pal = art::palette;

namespace {

constexpr double W = 320;
// 348 + 220 = 568, so the table ends exactly at the bottom of the 320 x 568 frame.
constexpr double kTableH = 220;  // table picture height; its top sits at y = 348
constexpr double kRoofH = 140;   // roof picture at y = 0
// The posts must end on the counter. At levels 1 and 2 they stop at 100 + 300 = 400, which is 348
// + 52; from level 3 on they stop at 100 + 248 = 348. A change to counterTop therefore needs the
// matching change in postFoot.
constexpr double kPostsH = 300;  // posts picture at y = 100

// Top of the counter surface inside the table picture: the small carts stand lower.
double counterTop(int level) { return level <= 2 ? 52 : 0; }

// Where the posts end inside the posts picture (on the counter's far edge).
double postFoot(int level) { return level <= 2 ? kPostsH : kPostsH - 52; }

// ---------- the counter ----------

void planks(cairo_t* cr, double y0, double y1, const Rgb& wood, unsigned seed, bool worn) {
  // One generator feeds all rows in turn, and worn boards take one extra draw per row, so adding
  // or removing a draw also moves the grain and knots that come after it.
  Rng rng(seed);
  const double ph = 22;
  int i = 0;
  // The last row may be cut short: from y0 = 60 to 220 there are eight rows, and the eighth starts
  // at 214 and is 6 high. Only the board itself is trimmed to y1. Grain, knots and joints use the
  // full 22, so y1 should be the picture's bottom, where the excess falls outside.
  for (double y = y0; y < y1; y += ph, ++i) {
    Rgb c = mix(wood, i % 2 ? darker(wood, 0.07) : lighter(wood, 0.05), 0.6);
    if (worn) c = mix(c, hex(0xb9a48a), rng.range(0.0, 0.35));
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, y, W, std::min(ph, y1 - y));
    fillVertical(cr, y, y + ph, lighter(c, 0.06), darker(c, 0.05));
    // fillVertical leaves its path in place, which drawTray and others use to stroke an outline
    // straight after it. Here the path has to go before the seam is drawn.
    cairo_new_path(cr);
    line(cr, 0, y, W, y, darker(wood, 0.4), 1.4);
    // Grain streaks and the odd knot.
    for (int g = 0; g < 4; ++g) {
      // Streaks start 4 to 18 units into the row and tilt by at most 1, so they don't cross a
      // seam. Starting as far left as -40 lets some run in from the edge.
      double gy = y + rng.range(4, ph - 4), gx = rng.range(-40, W);
      line(cr, gx, gy, gx + rng.range(40, 120), gy + rng.range(-1, 1), darker(c, 0.14), 0.9);
    }
    if (rng.uniform() < 0.5) {
      cairo_new_path(cr);
      ellipse(cr, rng.range(20, W - 20), y + ph / 2, 4, 2.2);
      fillAndOutline(cr, darker(c, 0.2), 0.8, darker(c, 0.35));
    }
    // Plank joints at staggered places.
    double jx = 60 + (i * 97) % 200;
    // Stepping by 97 modulo 200 keeps joints of neighbouring rows apart without using the
    // generator: rows 0 to 4 give x = 60, 157, 254, 151 and 248. The result stays within 60..259,
    // clear of both sides.
    line(cr, jx, y, jx, y + ph, darker(wood, 0.35), 1.2);
    if (worn) {
      for (double nx : {jx - 5, jx + 5}) disc(cr, nx, y + ph / 2, 1.1, hex(0x5a5048), 0);
    }
  }
}

// Fills the band with a slanted gradient running corner to corner, where dark and light stops
// alternate to look like reflections, then lays faint horizontal scratches over it. The scratches
// use a fixed seed, so the steel counters share one pattern, fitted to each band's height.
void steelSurface(cairo_t* cr, double y0, double y1, const Rgb& base) {
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, y0, W, y1 - y0);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, W, y1);
  Rgb a = lighter(base, 0.3), b = darker(base, 0.12);
  cairo_pattern_add_color_stop_rgb(g, 0, b.r, b.g, b.b);
  cairo_pattern_add_color_stop_rgb(g, 0.35, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(g, 0.6, b.r, b.g, b.b);
  cairo_pattern_add_color_stop_rgb(g, 0.85, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  // cairo_set_source made the context take its own reference, so the local one can be dropped
  // here. The other gradients in these drawings follow the same create, set, fill, destroy order.
  cairo_pattern_destroy(g);
  // Brushed lines.
  Rng rng(9);
  for (int i = 0; i < 70; ++i) {
    double y = rng.range(y0, y1), x = rng.range(-20, W);
    line(cr, x, y, x + rng.range(30, 90), y, Rgb{1, 1, 1, 0.16}, 0.8);
  }
}

// The counter's far edge: a lip the customer stands behind.
void farEdge(cairo_t* cr, double y, const Rgb& c, double h) {
  // Callers draw the surface first and let it start 2 units above the lip's lower edge (level 1:
  // surface from ct + 8, lip down to ct + 10), so no gap shows between the two.
  gbox(cr, -2, y, W + 4, h, 0, lighter(c, 0.15), darker(c, 0.15), 2);
}

// Draws in the table picture's own coordinates. The switch paints surface, lip and decoration for
// the level, then a shared shade goes over the result. At levels 1 and 2 the area above y = 52 is
// left unpainted apart from the lip's outline. A level outside 1..5 gets the jeep counter.
void drawTable(cairo_t* cr, int level) {
  const double ct = counterTop(level), H = kTableH;
  switch (level) {
    case 1: {
      planks(cr, ct + 8, H, hex(0xb58a5e), 101, true);
      farEdge(cr, ct, hex(0x8d6a4a), 10);
      // Patches: a nailed-on board and a taped corner, faded paint flecks.
      cairo_save(cr);
      // Moving the origin to the board's centre before turning makes the board and its two nails
      // tilt together about that centre. The restore stops the tilt from carrying over to the tape
      // and flecks.
      cairo_translate(cr, 232, ct + 74);
      cairo_rotate(cr, -0.06);
      box(cr, -30, -9, 60, 18, hex(0xc9a57a), 1.5);
      for (double nx : {-25.0, 25.0}) disc(cr, nx, 0, 1.3, hex(0x5a5048), 0);
      cairo_restore(cr);
      cairo_save(cr);
      cairo_translate(cr, 40, ct + 120);
      cairo_rotate(cr, 0.5);
      box(cr, -14, -4, 28, 8, Rgb{0.85, 0.82, 0.72, 0.9}, 1);
      cairo_restore(cr);
      Rng rng(7);
      // The range ct + 20 to H - 10 keeps the fleck centres below the lip and off the bottom edge.
      for (int i = 0; i < 14; ++i)
        disc(cr, rng.range(10, W - 10), rng.range(ct + 20, H - 10), rng.range(1, 3), Rgb{0.55, 0.72, 0.7, 0.55}, 0);
      break;
    }
    case 2: {
      planks(cr, ct + 10, H, hex(0xd39a5c), 202, false);
      farEdge(cr, ct, pal::kTomato, 12);
      line(cr, 0, ct + 4, W, ct + 4, Rgb{1, 1, 1, 0.45}, 2);
      break;
    }
    case 3: {
      planks(cr, ct + 12, H, hex(0xc98547), 303, false);
      farEdge(cr, ct, hex(0x2e9a6a), 14);
      line(cr, 0, ct + 4, W, ct + 4, Rgb{1, 1, 1, 0.4}, 2);
      // A bright varnish sheen.
      cairo_new_path(cr);
      // A slanted band 70 wide at top and bottom, shifted 70 to the left on its way down. The part
      // left of x = 0 is cut off by the picture.
      cairo_move_to(cr, 40, ct + 14);
      cairo_line_to(cr, 110, ct + 14);
      cairo_line_to(cr, 40, H);
      cairo_line_to(cr, -30, H);
      cairo_close_path(cr);
      setColor(cr, Rgb{1, 1, 1, 0.08});
      cairo_fill(cr);
      break;
    }
    case 4: {
      steelSurface(cr, ct + 12, H, pal::kSteel);
      farEdge(cr, ct, hex(0x9aa7b1), 14);
      line(cr, 0, ct + 4, W, ct + 4, Rgb{1, 1, 1, 0.6}, 2);
      // ct + 7 is the middle of the 14-high lip. The step of 39 gives eight rivets, from x = 8 to
      // 281.
      for (double x = 8; x < W; x += 39) disc(cr, x, ct + 7, 1.6, hex(0x7b8791), 0.6);
      break;
    }
    case 5: {
      steelSurface(cr, ct + 16, H, hex(0xd5dde3));
      // The truck's window sill: body colour with a chrome strip.
      farEdge(cr, ct, hex(0xe8452c), 18);
      // The strip covers ct + 12 to ct + 17, inside the 18-high sill, so it must be drawn after
      // farEdge.
      box(cr, -2, ct + 12, W + 4, 5, pal::kSteel, 1.2);
      line(cr, 0, ct + 4, W, ct + 4, Rgb{1, 1, 1, 0.45}, 2);
      break;
    }
    default: {
      // The jolly jeep: checker-plate chrome with a rainbow-striped sill and stars.
      steelSurface(cr, ct + 20, H, hex(0xdfe5ea));
      // Alternate rows shift by half the 20-unit spacing. With ct = 0, y = 28 gives 28 / 14 = 2,
      // even, so no shift; y = 42 gives 3, odd, so a shift of 10. The row step must stay equal to
      // the divisor 14 for this to alternate.
      for (double y = ct + 28; y < H; y += 14)
        for (double x = (int(y) / 14 % 2) * 10; x < W; x += 20) {
          cairo_save(cr);
          cairo_translate(cr, x, y);
          cairo_rotate(cr, 0.6);
          rbox(cr, -4, -1.2, 8, 2.4, 1.2, Rgb{1, 1, 1, 0.35}, 0);
          cairo_restore(cr);
        }
      const Rgb stripes[] = {pal::kTomato, pal::kSun, pal::kLeaf, pal::kSea};
      // Four stripes of 5 fill exactly the 20 units above the steel. They have no outline of their
      // own; the single frame stroked afterwards goes round the whole band, so its height of 20
      // must follow the stripe count.
      for (int i = 0; i < 4; ++i) box(cr, -2, ct + i * 5, W + 4, 5, stripes[i], 0);
      cairo_new_path(cr);
      cairo_rectangle(cr, -2, ct, W + 4, 20);
      setColor(cr, pal::kOutline);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      // Five stars at 20, 90, 160, 230 and 300, symmetric about the picture's middle.
      for (double x = 20; x < W; x += 70) {
        star(cr, x, ct + 10, 6, 2.6, 5);
        fillAndOutline(cr, pal::kWhite, 1.1);
      }
      break;
    }
  }
  // Soft shade towards the vendor, so the trays stand out.
  cairo_new_path(cr);
  // Comes after the switch so that it darkens the finished counter of whichever level was drawn,
  // from clear at y = 180 to 18% black at y = 220.
  cairo_rectangle(cr, 0, H - 40, W, 40);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, H - 40, 0, H);
  cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.18);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// ---------- the awning ----------

void scallops(cairo_t* cr, double y, double depth, int n, const Rgb& a, const Rgb& b) {
  // Each flap takes the same share of W as a stripe of stripedCanvas and the same a, b order, so
  // pass both the same n and colours or the flaps won't continue the stripes. The curve reaches
  // only three quarters of depth: 18 hangs 13.5 below y.
  for (int i = 0; i < n; ++i) {
    double x0 = i * W / n, x1 = (i + 1) * W / n;
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y);
    cairo_line_to(cr, x1, y);
    cairo_curve_to(cr, x1, y + depth, x0, y + depth, x0, y);
    cairo_close_path(cr);
    fillAndOutline(cr, i % 2 ? b : a, 1.6);
  }
}

// Fills the stripes without outlines, each darker at the top, then strokes one frame round them
// all. Stroking stripe by stripe would put dark lines between the colours.
void stripedCanvas(cairo_t* cr, double y0, double y1, int n, const Rgb& a, const Rgb& b) {
  for (int i = 0; i < n; ++i) {
    double x0 = i * W / n, x1 = (i + 1) * W / n;
    cairo_new_path(cr);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    fillVertical(cr, y0, y1, darker(i % 2 ? b : a, 0.12), i % 2 ? b : a);
    cairo_new_path(cr);
  }
  cairo_new_path(cr);
  cairo_rectangle(cr, -2, y0, W + 4, y1 - y0);
  setColor(cr, pal::kOutline);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// Centres a board on (cx, cy) and drops the text's y by 0.36 of its size to sit the letters about
// mid-board: at cy = 58 and size 20 that is 65.2. The text isn't measured or shrunk, so the caller
// has to pick a size that fits w.
void sign(cairo_t* cr, double cx, double cy, double w, double h, const std::string& s, const Rgb& board, const Rgb& ink,
          double size) {
  gbox(cr, cx - w / 2, cy - h / 2, w, h, 6, lighter(board, 0.15), darker(board, 0.1), 2);
  outlinedText(cr, s, cx, cy + size * 0.36, size, ink, pal::kOutline, 1.5, 0.5);
}

// Paints one awning in the roof picture's coordinates, from back to front: canopy, then edge trim,
// signs and lights over it. The hanging parts have to end above kRoofH = 140 to show whole in the
// roof picture. A level outside 1..5 gets the jeep roof.
void drawRoof(cairo_t* cr, int level) {
  switch (level) {
    case 1: {
      // A faded, patched canvas awning on a bamboo pole.
      stripedCanvas(cr, 20, 104, 8, hex(0xd98f7f), hex(0xeee1c8));
      scallops(cr, 104, 18, 8, hex(0xd98f7f), hex(0xeee1c8));
      box(cr, 196, 52, 30, 22, hex(0xb7c7a0), 1.3);  // a patch
      // Six short stitches across the patch's top edge, which lies at y = 52 between x = 196 and
      // 226.
      for (double x = 198; x < 226; x += 5) line(cr, x, 52, x + 1, 50, pal::kOutline, 0.8);
      box(cr, 60, 74, 22, 16, hex(0xc9b48f), 1.3);
      // A 5-wide dark line under a 3-wide bamboo one leaves a 1-unit outline on each side, so the
      // dark one must come first. The jeep's tassels use the same trick.
      line(cr, -2, 20, W + 2, 20, pal::kOutline, 5);
      line(cr, -2, 20, W + 2, 20, kBamboo, 3);
      break;
    }
    case 2: {
      stripedCanvas(cr, 20, 104, 8, pal::kTomato, pal::kCream);
      scallops(cr, 104, 20, 8, pal::kTomato, pal::kCream);
      sign(cr, 160, 58, 150, 34, "STREET EATS", pal::kSun, pal::kTomato, 20);
      break;
    }
    case 3: {
      stripedCanvas(cr, 20, 108, 10, hex(0x2e9a6a), pal::kCream);
      scallops(cr, 108, 22, 10, hex(0x2e9a6a), pal::kCream);
      sign(cr, 160, 42, 196, 36, "STREET EATS", pal::kSun, hex(0x2e9a6a), 22);
      lights(cr, 0, 128, W, 128, 6, 12, false);
      break;
    }
    case 4: {
      // A ribbed steel canopy with a light bar.
      cairo_new_path(cr);
      cairo_rectangle(cr, -2, 20, W + 4, 100);
      fillVertical(cr, 20, 120, hex(0xe9eef2), hex(0xa8b4bd));
      cairo_new_path(cr);
      for (double x = 10; x < W; x += 20) line(cr, x, 22, x, 118, Rgb{0.35, 0.4, 0.45, 0.35}, 2);
      cairo_new_path(cr);
      cairo_rectangle(cr, -2, 20, W + 4, 100);
      setColor(cr, pal::kOutline);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      sign(cr, 160, 43, 200, 38, "STREET EATS", hex(0x2a3a57), pal::kSun, 22);
      // Starts 2 above the canopy's lower edge at 120 and so covers the outline there.
      gbox(cr, -2, 118, W + 4, 12, 0, hex(0x7b8791), hex(0x55606a), 2);
      // Six lamps from x = 30 to 290, symmetric about 160. They span y = 126 to 132, so they stick
      // out 2 below the bar.
      for (double x = 30; x < W; x += 52) {
        rbox(cr, x - 10, 126, 20, 6, 3, hex(0xfff5c0), 1.2);
      }
      break;
    }
    case 5: {
      // Inside the food truck: the lifted serving hatch and the truck's name.
      cairo_new_path(cr);
      cairo_rectangle(cr, -2, 0, W + 4, 60);
      fillVertical(cr, 0, 60, hex(0xb8202f), hex(0xe8452c));
      cairo_new_path(cr);
      // Starts at 56 while the red panel runs to 60; the overlap of 4 hides the seam. The stroke
      // below reuses this polygon's path, so no new path may be begun in between.
      polygon(cr, {{-2, 56}, {W + 2, 56}, {W + 2, 112}, {-2, 112}});
      fillVertical(cr, 56, 112, hex(0xf6f6f6), hex(0xd7dde2));
      setColor(cr, pal::kOutline);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      sign(cr, 160, 40, 210, 34, "FOOD TRUCK", pal::kSun, pal::kTomato, 24);
      box(cr, -2, 112, W + 4, 10, pal::kSteel, 2);
      lights(cr, 0, 128, W, 128, 4, 14, false);
      break;
    }
    default: {
      // The jolly jeep: a chrome roof rack with horns, flags and a fancy name board.
      cairo_new_path(cr);
      cairo_rectangle(cr, -2, 18, W + 4, 96);
      fillVertical(cr, 18, 114, hex(0x3a6fd8), hex(0x1f9ecf));
      setColor(cr, pal::kOutline);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      const Rgb stripes[] = {pal::kTomato, pal::kSun, pal::kLeaf};
      // Three stripes of 6 from y = 96 end at 114, the lower edge of the blue panel, where the
      // tassels begin.
      for (int i = 0; i < 3; ++i) box(cr, -2, 96 + i * 6, W + 4, 6, stripes[i], 1.2);
      gbox(cr, -2, 10, W + 4, 12, 4, hex(0xffffff), hex(0xaab4bd), 2);  // chrome rail
      for (double x : {40.0, 280.0}) {
        polygon(cr, {{x - 6, 10}, {x + 6, 10}, {x + 14, -4}, {x - 14, -4}});
        fillAndOutline(cr, pal::kSteel, 1.5);
      }
      // Seven flags from x = 70 to 250; the last one's tip at 262 stays clear of the right horn,
      // which begins at 266.
      for (double x = 70; x < 260; x += 30) {
        line(cr, x, 10, x, -6, pal::kOutline, 1.4);
        polygon(cr, {{x, -6}, {x + 12, -2}, {x, 2}});
        // The colour comes from the position: 70 / 30 gives 2, 100 / 30 gives 3, which wraps to 0,
        // and 130 / 30 gives 1. The step and the divisor must match for the colours to cycle
        // evenly.
        fillAndOutline(cr, stripes[int(x / 30) % 3], 1.0);
      }
      sign(cr, 160, 44, 220, 38, "JOLLY JEEP", pal::kSun, hex(0xd94f9c), 25);
      // The name board spans 50 to 270, and stars of radius 14 at 36 and 284 just reach its ends.
      for (double x : {36.0, 284.0}) {
        star(cr, x, 44, 14, 6, 5);
        fillAndOutline(cr, pal::kSun, 1.5);
      }
      // Fringe tassels along the edge.
      for (double x = 4; x < W; x += 8) {
        line(cr, x, 114, x, 128, pal::kOutline, 3.4);
        line(cr, x, 114, x, 128, stripes[int(x / 8) % 3], 2);
      }
      break;
    }
  }
}

// ---------- the posts ----------

void drawPosts(cairo_t* cr, int level) {
  // Draws both posts in the posts picture's coordinates, ending at foot so that they meet the
  // counter of the same level. Levels 1 to 4 start at top, while the truck and jeep posts start at
  // 0.
  const double foot = postFoot(level), top = 20;
  // Calls `one` with the left edge of each post, 2 units in from either side. w must equal the
  // width that `one` draws, or the right post sits off: for w = 16 it covers 302 to 318.
  auto pair = [&](double w, const std::function<void(double x)>& one) {
    one(2);
    one(W - 2 - w);
  };
  switch (level) {
    case 1:
      pair(16, [&](double x) {
        // A rough bamboo pole with rope lashings.
        gbox(cr, x, top, 16, foot - top, 6, hex(0xe9cf8f), hex(0xc9a85e), 2);
        for (double y = top + 50; y < foot; y += 60) line(cr, x + 1, y, x + 15, y, hex(0x9b7c3c), 2);
        for (double y : {top + 12, foot - 14}) {
          for (int i = 0; i < 3; ++i) line(cr, x - 1, y + i * 3, x + 17, y + i * 3 + 1, hex(0x8a6b45), 1.8);
        }
      });
      break;
    case 2:
    case 3: {
      // These colours repeat those of the roof and the counter's lip at the same level, so a
      // stall's colour has to be changed in all three places.
      const Rgb c = level == 2 ? pal::kTomato : hex(0x2e9a6a);
      const double w = level == 2 ? 16 : 20;
      pair(w, [&](double x) {
        gbox(cr, x, top, w, foot - top, 3, lighter(c, 0.12), darker(c, 0.1), 2);
        line(cr, x + 4, top + 4, x + 4, foot - 4, Rgb{1, 1, 1, 0.35}, 2);
        box(cr, x - 3, foot - 12, w + 6, 12, darker(c, 0.2), 2);
        if (level == 3) box(cr, x - 3, top, w + 6, 10, darker(c, 0.2), 2);
      });
      break;
    }
    case 4:
      pair(14, [&](double x) {
        cairo_new_path(cr);
        cairo_rectangle(cr, x, top, 14, foot - top);
        // Pattern coordinates are picture units, so the gradient must start at this post's own x.
        // Fixed at the left post, it would give the right one, at x = 304, a single flat colour.
        cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + 14, 0);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.62, 0.67, 0.72);
        cairo_pattern_add_color_stop_rgb(g, 0.4, 0.97, 0.98, 1.0);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.55, 0.6, 0.65);
        cairo_set_source(cr, g);
        // Keeps the rectangle for the outline stroked below.
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        setColor(cr, pal::kOutline);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        rbox(cr, x - 4, foot - 8, 22, 8, 2, hex(0x7b8791), 1.6);
        rbox(cr, x - 4, top, 22, 8, 2, hex(0x7b8791), 1.6);
      });
      break;
    case 5:
      // The truck's window frame: thick body-coloured walls with rounded inner corners.
      for (int side = 0; side < 2; ++side) {
        cairo_save(cr);
        // The right wall is the left one mirrored: x becomes 320 - x, so the inner edge at 34
        // lands at 286. The save and restore around each side keep the flip from leaking out.
        if (side) {
          cairo_translate(cr, W, 0);
          cairo_scale(cr, -1, 1);
        }
        cairo_new_path(cr);
        cairo_move_to(cr, -2, 0);
        cairo_line_to(cr, 34, 0);
        cairo_line_to(cr, 34, foot - 30);
        // With foot = 248 the inner edge runs straight down to 218, then curves out to x = 56 at
        // the counter. The chrome trim ends where this curve begins.
        cairo_curve_to(cr, 34, foot - 8, 40, foot, 56, foot);
        cairo_line_to(cr, -2, foot);
        cairo_close_path(cr);
        fillVertical(cr, 0, foot, hex(0xf0563a), hex(0xc7331f));
        setColor(cr, pal::kOutline);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        box(cr, 26, 0, 8, foot - 30, pal::kSteel, 1.5);  // chrome window trim
        for (double y = 40; y < foot - 30; y += 50) disc(cr, 30, y, 1.4, hex(0x7b8791), 0);
        cairo_restore(cr);
      }
      break;
    default:
      // Jeepney pillars: chrome with painted stripes and hanging charms.
      pair(22, [&](double x) {
        cairo_new_path(cr);
        cairo_rectangle(cr, x, 0, 22, foot);
        cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + 22, 0);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.6, 0.65, 0.7);
        cairo_pattern_add_color_stop_rgb(g, 0.45, 1, 1, 1);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.55, 0.6, 0.65);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        setColor(cr, pal::kOutline);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        const Rgb st[] = {pal::kTomato, pal::kSun, pal::kLeaf, pal::kSea};
        // With foot = 248 the bands are 23.5 apart, from y = 40 to 204.5. The last ends at 212.5,
        // above the star, which begins at 224.
        for (int i = 0; i < 8; ++i) {
          double y = 40 + i * (foot - 60) / 8;
          box(cr, x + 4, y, 14, 8, st[i % 4], 1.2);
        }
        star(cr, x + 11, foot - 16, 8, 3.5, 5);
        fillAndOutline(cr, pal::kSun, 1.3);
      });
      // A rosary-like charm string hanging from the left pillar.
      for (int i = 0; i < 6; ++i) disc(cr, 34 + i * 0.5, 40 + i * 8, 2.6, i % 2 ? pal::kSun : pal::kTomato, 1);
      break;
  }
}

// ---------- trays ----------

// Tray levels: 1 a plain aluminium pan, 2 a warming tray (a pan on a heated stand with a
// red glow and steam), 3 a big polished tray with a gold rim.
void drawTray(cairo_t* cr, double w, double h, int level) {
  // The pan leaves inset free at the left, right and bottom and 2 more at the top. A 70 x 45 tray
  // at level 1 gives x = 4, y = 6, tw = 62 and th = 35; at level 3 it gives 1, 3, 68 and 41, so
  // the gold tray looks bigger in the same picture size.
  const double inset = level == 3 ? 1 : 4;
  const double x = inset, y = inset + 2, tw = w - 2 * inset, th = h - 2 * inset - 2;
  // Contact shadow.
  cairo_new_path(cr);
  roundedRect(cr, x + 2, y + 4, tw, th, 7);
  setColor(cr, Rgb{0, 0, 0, 0.22});
  cairo_fill(cr);
  // Must come before the pan, which is 6 shorter at this level and covers the stand's upper part.
  // In a 45-high picture the pan ends at 35 and the stand at 43, leaving a strip in which the red
  // dots at 38 show.
  if (level == 2) {
    // The heated stand under the pan.
    rbox(cr, x + 2, y + th - 10, tw - 4, 12, 4, hex(0x4b5561), 1.6);
    for (double gx = x + 10; gx < x + tw - 8; gx += 8) disc(cr, gx, y + th - 3, 1.6, hex(0xff6a3a), 0);
  }
  Rgb rim = level == 3 ? hex(0xf3c94b) : pal::kSteel;
  Rgb inner = level == 3 ? hex(0xe9f0f5) : hex(0xb9c4cc);
  cairo_new_path(cr);
  roundedRect(cr, x, y, tw, th - (level == 2 ? 6 : 0), 7);
  fillVertical(cr, y, y + th, lighter(rim, 0.35), darker(rim, 0.12));
  setColor(cr, pal::kOutline);
  cairo_set_line_width(cr, kOutlineWidth);
  cairo_stroke(cr);
  // The well of the pan.
  double ih = th - (level == 2 ? 6 : 0) - 10;
  cairo_new_path(cr);
  // Leaves 4 units of rim at the back and 6 at the front. The gradient runs opposite to the rim's,
  // dark at the top and light below, which makes the well look sunken.
  roundedRect(cr, x + 5, y + 4, tw - 10, ih, 5);
  fillVertical(cr, y + 4, y + 4 + ih, darker(inner, 0.2), lighter(inner, 0.15));
  setColor(cr, darker(rim, 0.35));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // A shine along the front rim.
  line(cr, x + 10, y + th - (level == 2 ? 9 : 3), x + tw * 0.45, y + th - (level == 2 ? 9 : 3), Rgb{1, 1, 1, 0.7}, 1.4);
  if (level == 2) {
    // Warm glow and wisps of steam.
    cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, y + th, 2, w / 2, y + th, tw * 0.6);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.45, 0.2, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.45, 0.2, 0);
    cairo_set_source(cr, g);
    // Covers the whole picture, not just the pan, so the glow tints the tray and also spreads a
    // little around it, fading to nothing at 0.6 of the tray's width.
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    for (int i = 0; i < 2; ++i) {
      double sx = x + tw * (0.25 + 0.5 * i);
      cairo_new_path(cr);
      cairo_move_to(cr, sx, y + 4);
      // The opposite side pulls bend the wisp into an S. It ends at y - 4, which is 2 at this
      // level, so it just stays inside the picture.
      cairo_curve_to(cr, sx - 5, y - 2, sx + 5, y - 4, sx, y - 8 + 4);
      setColor(cr, Rgb{1, 1, 1, 0.55});
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
    }
  }
  if (level == 3) {
    // Sparkles on the gold rim.
    star(cr, x + tw - 10, y + 4, 4, 1.2, 4);
    fillAndOutline(cr, pal::kWhite, 0);
    star(cr, x + 12, y + th - 3, 3, 1, 4);
    fillAndOutline(cr, pal::kWhite, 0);
  }
}

}  // namespace

// Puts the three pieces together at the places noted beside the constants. Each piece draws from
// its own origin, hence the shift and restore around each call. Posts go last, so their tops lie
// over the awning and their feet over the counter's edge. Unlike in the separate pictures, nothing
// trims a piece to its own height here.
void drawStallFront(cairo_t* cr, int level) {
  cairo_save(cr);
  drawRoof(cr, level);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 0, 348);
  drawTable(cr, level);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 0, 100);
  drawPosts(cr, level);
  cairo_restore(cr);
}

// Moves the origin to the ground point and scales, so the numbers below are units above the ground
// as negative y, and outlines shrink with the cart. The parts go from back to front: poles,
// awning, body, counter, food, wheels.
void streetCart(cairo_t* cr, double cx, double baseY, double scale, bool grown) {
  cairo_save(cr);
  cairo_translate(cr, cx, baseY);
  cairo_scale(cr, scale, scale);
  // Awning on two poles over a wooden cart with big wheels and a painted front.
  const Rgb body = grown ? hex(0x2e9a6a) : pal::kTomato;
  const double half = grown ? 70 : 56;
  box(cr, -half + 6, -96, 5, 60, pal::kWoodDark, 1.4);
  box(cr, half - 11, -96, 5, 60, pal::kWoodDark, 1.4);
  const int n = grown ? 8 : 6;
  // The awning overhangs the body by 2 on each side: 116 / 6 is about 19.3 per stripe for the
  // small cart, 144 / 8 = 18 for the grown one.
  const double sw = (half * 2 + 4) / n;
  for (int i = 0; i < n; ++i) {
    polygon(cr, {{-half - 2 + i * sw, -110},
                 {-half - 2 + (i + 1) * sw, -110},
                 {-half - 2 + (i + 1) * sw, -94},
                 {-half - 2 + i * sw, -94}});
    fillAndOutline(cr, i % 2 ? pal::kCream : body, 1.4);
  }
  if (grown) {
    rbox(cr, -44, -128, 88, 20, 4, pal::kSun, 1.6);
    outlinedText(cr, "STREET EATS", 0, -113, 12, body, pal::kOutline, 0.8, 0.5);
  }
  rbox(cr, -half, -40, half * 2, 30, 4, body);
  rbox(cr, -half - 4, -46, half * 2 + 8, 8, 3, pal::kWood);
  rbox(cr, -30, -36, 60, 20, 4, pal::kSun, 1.4);
  outlinedText(cr, "EATS", 0, -21, 13, body, pal::kOutline, 1, 0.5);
  // Food on the counter.
  for (int i = 0; i < 4; ++i) fishball(cr, -36 + i * 7, -50, 4);
  // The counter's top is at -46, so food centred at -50 looks as if it rests on it; the fishballs,
  // with radius 4, touch it exactly.
  corndog(cr, 26, -50, 20, -0.3);
  wheel(cr, -half + 24, -8, 10);
  wheel(cr, half - 24, -8, 10);
  cairo_restore(cr);
}

// Uses the same ground-point origin as streetCart. The cab overlaps the box body by 4 to hide the
// joint, and the dark window is drawn before the counter strip and the food that stand in front of
// it.
void foodTruck(cairo_t* cr, double cx, double baseY, double scale) {
  cairo_save(cr);
  cairo_translate(cr, cx, baseY);
  cairo_scale(cr, scale, scale);
  // Box body with a serving window and a lifted hatch, cab at the right.
  rbox(cr, -96, -104, 150, 90, 8, pal::kTomato);
  rbox(cr, 50, -74, 46, 60, 10, pal::kTomato);
  rbox(cr, 60, -68, 28, 22, 4, hex(0xaee0f7), 1.5);
  // The hatch is wider at its top (132) than along the window (112), which makes it read as a flap
  // tilted towards the viewer.
  polygon(cr, {{-82, -84}, {30, -84}, {40, -110}, {-92, -110}});
  fillAndOutline(cr, pal::kSun, 1.6);
  rbox(cr, -80, -84, 110, 40, 4, hex(0x3c2c24));
  rbox(cr, -84, -46, 118, 8, 3, pal::kSteel, 1.6);
  for (int i = 0; i < 5; ++i) fishball(cr, -70 + i * 9, -50, 4.5);
  corndog(cr, 10, -52, 24, 0.2);
  rbox(cr, -70, -34, 90, 14, 3, pal::kCream, 1.3);
  outlinedText(cr, "STREET EATS", -25, -23, 11, pal::kTomato, pal::kOutline, 0.8, 0.5);
  box(cr, -96, -18, 192, 6, pal::kSteel, 1.4);
  wheel(cr, -60, -10, 13);
  wheel(cr, 62, -10, 13);
  cairo_restore(cr);
}

// Registers 43 pictures: table, roof and posts for six levels, the mat, and eight trays at three
// levels. The drawing itself is left to the lambdas, which capture level by value because the loop
// variable is gone once a job outlives its turn.
void addStall(Jobs& jobs) {
  for (int level = 1; level <= 6; ++level) {
    // The fixed "0" gives two-digit names such as bg_simtable01 and holds only for levels below
    // 10.
    std::string n = "0" + std::to_string(level);
    add(jobs, "bg_simtable" + n, 320, int(kTableH), [level](cairo_t* cr, double, double) { drawTable(cr, level); });
    add(jobs, "bg_simroof" + n, 320, int(kRoofH), [level](cairo_t* cr, double, double) { drawRoof(cr, level); });
    add(jobs, "bg_simposts" + n, 320, int(kPostsH), [level](cairo_t* cr, double, double) { drawPosts(cr, level); });
  }
  // The mat where the order is built: a woven rattan mat with a red border.
  add(jobs, "table_mat", 100, 50, [](cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    roundedRect(cr, 3, 4, w - 6, h - 6, 8);
    setColor(cr, Rgb{0, 0, 0, 0.2});
    cairo_fill(cr);
    rbox(cr, 2, 2, w - 6, h - 6, 8, pal::kTomato);
    cairo_save(cr);
    // Inset by 6 at the sides and 5 at top and bottom from the red mat, which leaves the border
    // showing. The path is kept after clipping so that the same shape can be filled.
    roundedRect(cr, 8, 7, w - 18, h - 16, 5);
    cairo_clip_preserve(cr);
    fillVertical(cr, 7, h - 9, hex(0xf3d59a), hex(0xdcb46e));
    cairo_new_path(cr);
    // The parity of column plus row picks the strand: at (6, 7) it is 0 + 1, odd, so flat; at (13,
    // 7) it is 1 + 1, even, so slanted. The clip trims strands that cross the rounded edge.
    for (double x = 6; x < w; x += 7)
      for (double y = 7; y < h; y += 7)
        line(cr, x, y, x + 4, y + ((int(x / 7) + int(y / 7)) % 2 ? 0 : 4), hex(0xc29a55), 1.2);
    cairo_restore(cr);
    // The outline is stroked after the restore because the clip would cut off the outer half of
    // the line. The path has to be built again, as the weave replaced it.
    cairo_new_path(cr);
    roundedRect(cr, 8, 7, w - 18, h - 16, 5);
    setColor(cr, pal::kOutline);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  });
  // Trays: row 1 ~70 x 45 (a, b, c, d), row 2 110 x 55 (02, 03), row 3 110 x 50 (04, 05).
  struct TraySize {
    // Middle part of the picture name: "01a" at level 2 becomes table_tray01a_2.
    const char* id;
    int w, h;
  };
  const TraySize trays[] = {{"01a", 70, 45}, {"01b", 70, 45}, {"01c", 70, 45}, {"01d", 70, 45},
                            {"02", 110, 55}, {"03", 110, 55}, {"04", 110, 50}, {"05", 110, 50}};
  for (const auto& t : trays) {
    for (int level = 1; level <= 3; ++level) {
      // t is read only here, while registering; the lambda takes the size from its arguments, so
      // it holds no reference to this local array.
      add(jobs, std::string("table_tray") + t.id + "_" + std::to_string(level), t.w, t.h,
          [level](cairo_t* cr, double w, double h) { drawTray(cr, w, h, level); });
    }
  }
}

}  // namespace scenery
