/*
 * Paints the shared building blocks of the scenery, from plain boxes and lines up to trees,
 * buildings, vehicles and foods, straight onto the caller's cairo context. The small shape helpers
 * build a path and paint it, and the larger pieces are layered from them, so call order decides
 * what lies in front. The context is the one thing they share: colour, line width, cap and join
 * may stay changed after a call, while functions that move or rotate the coordinates restore them.
 * Where randomness is used, it comes from a seed argument, so a picture can be repeated.
 */
#include "Scenery.h"

#include <cmath>
#include <vector>

namespace scenery {

using namespace art;
namespace pal = art::palette;

void box(cairo_t* cr, double x, double y, double w, double h, const Rgb& fill, double outline) {
  // Starting from an empty path matters because a leftover outline would be filled together with
  // the rectangle. The other shape helpers do the same.
  cairo_new_path(cr);
  cairo_rectangle(cr, x, y, w, h);
  fillAndOutline(cr, fill, outline);
}

void rbox(cairo_t* cr, double x, double y, double w, double h, double r, const Rgb& fill, double outline) {
  cairo_new_path(cr);
  roundedRect(cr, x, y, w, h, r);
  fillAndOutline(cr, fill, outline);
}

// Paints a box with a vertical gradient from top at y to bottom at y + h. A radius of zero or less
// gives square corners, as building() uses, and an outline of zero or less skips the stroke.
void gbox(cairo_t* cr, double x, double y, double w, double h, double r, const Rgb& top, const Rgb& bottom,
          double outline) {
  cairo_new_path(cr);
  if (r > 0)
    roundedRect(cr, x, y, w, h, r);
  else
    cairo_rectangle(cr, x, y, w, h);
  fillVertical(cr, y, y + h, top, bottom);
  if (outline > 0) {
    setColor(cr, pal::kOutline);
    cairo_set_line_width(cr, outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
  // Without an outline there is no stroke to use up the path, so it is cleared here to keep it out
  // of the caller's next shape.
  cairo_new_path(cr);
}

void disc(cairo_t* cr, double cx, double cy, double r, const Rgb& fill, double outline) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  fillAndOutline(cr, fill, outline);
}

void line(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgb& c, double w) {
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  setColor(cr, c);
  cairo_set_line_width(cr, w);
  // Round caps add half the width beyond both end points, so a 4 wide line is 4 units longer than
  // its coordinates say. The cap setting stays on the context afterwards.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void sky(cairo_t* cr, double w, double y0, double y1, const Rgb& top, const Rgb& bottom) {
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, y0, w, y1 - y0);
  fillVertical(cr, y0, y1, top, bottom);
  // The filled rectangle must not remain as the current path for the next drawing call.
  cairo_new_path(cr);
}

void cloud(cairo_t* cr, double cx, double cy, double w, double h, const Rgb& fill, double outline) {
  // Five puffs over a flat base.
  cairo_new_path(cr);
  // A puff is an x offset, a y offset and a size, as fractions of w and h. With w = 100 and h =
  // 50, the third is centred 14 right of and 8 above (cx, cy), with radii of about 36 and 27.6.
  const double puffs[5][3] = {
      {-0.32, 0.15, 0.26}, {-0.12, -0.1, 0.34}, {0.14, -0.16, 0.38}, {0.34, 0.08, 0.27}, {0.0, 0.2, 0.3}};
  for (auto& p : puffs) {
    // A new sub path keeps cairo from drawing a straight line from the previous puff to this one.
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx + p[0] * w, cy + p[1] * h);
    cairo_scale(cr, w * p[2] * 0.95, h * p[2] * 1.45);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // The stretched scale is dropped once the arc is in the path, so the outline below gets an
    // even width.
    cairo_restore(cr);
  }
  if (outline > 0) {
    setColor(cr, mix(fill, pal::kOutline, 0.35));
    // The stroke is twice as wide as asked because the fill that follows covers its inner half.
    // That also hides the lines where puffs overlap, leaving one outline around the whole cloud.
    cairo_set_line_width(cr, outline * 2);
    cairo_stroke_preserve(cr);
  }
  setColor(cr, fill);
  cairo_fill(cr);
  // Soft shade along the bottom.
  cairo_save(cr);
  // The shade repaints the same puffs through a clip that begins 0.12 * h below the centre, so it
  // follows the cloud's lower edge and stops in a straight line at the top.
  cairo_rectangle(cr, cx - w, cy + h * 0.12, w * 2, h);
  cairo_clip(cr);
  for (auto& p : puffs) {
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx + p[0] * w, cy + p[1] * h);
    cairo_scale(cr, w * p[2] * 0.95, h * p[2] * 1.45);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
  }
  setColor(cr, mix(fill, hex(0x9fc9e8), 0.35));
  cairo_fill(cr);
  cairo_restore(cr);
}

// Draws a palm standing at (x, baseY) with its crown shifted sideways by lean. Trunk, fronds and
// the two brown discs are painted in that order, so the fronds hide the trunk's top and the discs
// hide the point where the fronds meet.
void palm(cairo_t* cr, double x, double baseY, double height, double lean, double scale) {
  cairo_save(cr);
  cairo_translate(cr, x, baseY);
  cairo_scale(cr, scale, scale);
  // Dividing first cancels the scaling, so height stays in the caller's units while thickness,
  // fronds and lean grow with scale. A height of 200 at scale 2 becomes 100 local units and is
  // drawn 200 tall, but a lean of 10 becomes 20. The scale must not be zero.
  height /= scale;
  const double tx = lean, ty = -height;
  // Trunk: a tapered curve with rings.
  cairo_new_path(cr);
  // The trunk is 12 wide at the ground and 6 at the crown.
  cairo_move_to(cr, -6, 0);
  cairo_curve_to(cr, -5, -height * 0.5, tx * 0.6 - 4, ty * 0.8, tx - 3, ty);
  cairo_line_to(cr, tx + 3, ty);
  cairo_curve_to(cr, tx * 0.6 + 4, ty * 0.8, 5, -height * 0.5, 6, 0);
  cairo_close_path(cr);
  fillAndOutline(cr, hex(0xa8743f));
  for (int i = 1; i < 9; ++i) {
    double t = i / 9.0;
    // The sideways shift grows with t squared to follow the trunk's bend, and the rings shorten
    // from about 9.6 to 6.4 units as the trunk narrows.
    double px = tx * t * t * 0.9, py = ty * t;
    line(cr, px - 5 + t * 2, py, px + 5 - t * 2, py + 1.5, hex(0x7a4f2a), 1.2);
  }
  // Fronds: drooping leaves along curved midribs, with notched leaflet edges.
  const double angles[] = {-178, -150, -118, -88, -60, -28, -2, 160, 20};
  for (int i = 0; i < 9; ++i) {
    // Angles are in degrees with y pointing down, so negative ones point upwards. The last two,
    // 160 and 20, point below the crown and are painted over the earlier fronds.
    double a = angles[i] * M_PI / 180.0;
    double len = 40 + (i % 3) * 7;
    double dx = std::cos(a), dy = std::sin(a);
    double p0x = tx, p0y = ty;
    // The middle control point is raised by 12 and the tip lowered by 16, so a frond rises first
    // and then droops. At -2 degrees with length 40, the control point is about (22, -12.8) from
    // the crown and the tip about (40, 15.4).
    double p1x = tx + dx * len * 0.55, p1y = ty + dy * len * 0.55 - 12;
    double p2x = tx + dx * len, p2y = ty + dy * len * 0.45 + 16;
    // Returns the point at t on the quadratic curve p0, p1, p2 and the unit normal there. The
    // normal is the curve's derivative turned by 90 degrees and divided by its length, so that
    // length must not be zero.
    auto pt = [&](double t, double& qx, double& qy, double& nx, double& ny) {
      double u = 1 - t;
      qx = u * u * p0x + 2 * u * t * p1x + t * t * p2x;
      qy = u * u * p0y + 2 * u * t * p1y + t * t * p2y;
      double ddx = 2 * u * (p1x - p0x) + 2 * t * (p2x - p1x);
      double ddy = 2 * u * (p1y - p0y) + 2 * t * (p2y - p1y);
      double l = std::hypot(ddx, ddy);
      nx = -ddy / l;
      ny = ddx / l;
    };
    const int n = 14;
    std::vector<std::pair<double, double>> upper, lower;
    for (int k = 0; k <= n; ++k) {
      double t = double(k) / n, qx, qy, nx, ny;
      pt(t, qx, qy, nx, ny);
      // Half the leaf's width follows a sine hump: about 1.4 at both ends and 7.5 in the middle.
      // The sine's argument stays between 0.04 and 0.96 of pi, which keeps it positive, as a
      // fractional power requires.
      double hw = 7.5 * std::pow(std::sin(M_PI * std::min(0.999, t * 0.92 + 0.04)), 0.8);
      // Even samples are pulled in to 55% of the width and odd ones keep all of it, which cuts the
      // saw-toothed leaflets.
      double notch = (k % 2) ? 1.0 : 0.55;
      upper.push_back({qx + nx * hw * notch, qy + ny * hw * notch});
      lower.push_back({qx - nx * hw * notch, qy - ny * hw * notch});
    }
    cairo_new_path(cr);
    cairo_move_to(cr, upper[0].first, upper[0].second);
    for (auto& q : upper) cairo_line_to(cr, q.first, q.second);
    // The lower edge is walked backwards from the tip so that the path goes once round the leaf.
    // Walked forwards, it would cross itself.
    for (auto it = lower.rbegin(); it != lower.rend(); ++it) cairo_line_to(cr, it->first, it->second);
    cairo_close_path(cr);
    fillAndOutline(cr, i % 2 ? pal::kPalm : pal::kLeaf, 1.4);
    cairo_new_path(cr);
    cairo_move_to(cr, p0x, p0y);
    // Using p1 for both control points gives a curve with the same ends and end directions as the
    // frond, passing slightly nearer to p1 than the leaf's true centre line.
    cairo_curve_to(cr, p1x, p1y, p1x, p1y, p2x, p2y);
    setColor(cr, darker(i % 2 ? pal::kPalm : pal::kLeaf, 0.3));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
  }
  disc(cr, tx - 3, ty + 3, 3.2, hex(0x6b4a2a), 1.2);
  disc(cr, tx + 3, ty + 4, 3.2, hex(0x6b4a2a), 1.2);
  cairo_restore(cr);
}

void bush(cairo_t* cr, double cx, double baseY, double w, double h, const Rgb& c) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w / 2, baseY);
  // The control points lie 4 units outside the base and above the top, so the sides bulge while
  // the peak stays at baseY - h.
  cairo_curve_to(cr, cx - w / 2 - 4, baseY - h * 0.7, cx - w * 0.25, baseY - h * 1.1, cx, baseY - h);
  cairo_curve_to(cr, cx + w * 0.25, baseY - h * 1.1, cx + w / 2 + 4, baseY - h * 0.7, cx + w / 2, baseY);
  cairo_close_path(cr);
  fillAndOutline(cr, c, 1.6);
  disc(cr, cx - w * 0.18, baseY - h * 0.62, h * 0.12, lighter(c, 0.25), 0);
}

// Draws a wall standing on baseY with a centred grid of 7 x 9 windows, where lit is the threshold
// for a lit window. The same seed gives the same pattern.
void building(cairo_t* cr, double x, double baseY, double w, double h, const Rgb& wall, const Rgb& window,
              unsigned seed, double lit, double outline) {
  Rng rng(seed);
  gbox(cr, x, baseY - h, w, h, 0, lighter(wall, 0.08), darker(wall, 0.08), outline);
  const double ww = 7, wh = 9, gx = 5, gy = 7;
  // For w = 50 this is int(45 / 12), or 3 columns. They take up 31 units, so the grid starts 9.5
  // in from the wall. Walls too narrow for one column and its gaps still get one.
  int cols = std::max(1, int((w - gx) / (ww + gx)));
  double startX = x + (w - (cols * ww + (cols - 1) * gx)) / 2;
  // Rows start 8 below the roof, step by 16 and must end more than 14 above the ground. A wall 60
  // high therefore gets two rows, at 8 and 24.
  for (double y = baseY - h + 8; y + wh < baseY - 14; y += wh + gy) {
    for (int c = 0; c < cols; ++c) {
      // One number is drawn per window whatever the result, so raising lit with the same seed
      // switches on more windows without changing those already lit. Lit windows get a fully
      // transparent shine line.
      bool on = rng.uniform() < lit;
      Rgb col = on ? hex(0xffe27a) : window;
      cairo_new_path(cr);
      cairo_rectangle(cr, startX + c * (ww + gx), y, ww, wh);
      setColor(cr, col);
      cairo_fill(cr);
      // glass shine
      line(cr, startX + c * (ww + gx) + 1.5, y + wh - 2, startX + c * (ww + gx) + ww - 2, y + 2,
           Rgb{1, 1, 1, on ? 0.0 : 0.35}, 1);
    }
  }
}

// Hangs a string of triangular flags between two points. The flag width must not be zero because
// the number of flags is derived from it.
void bunting(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, double flagW, unsigned seed) {
  Rng rng(seed);
  const Rgb cols[] = {pal::kTomato, pal::kSun, pal::kLeaf, pal::kSky, pal::kOrange, hex(0xd94f9c)};
  auto at = [&](double t, double& px, double& py) {
    px = x0 + (x1 - x0) * t;
    // The term 4 * t * (1 - t) is 0 at both ends and 1 in the middle, so the string passes through
    // both end points and hangs exactly sag below the straight line at its centre.
    py = y0 + (y1 - y0) * t + sag * 4 * t * (1 - t);
  };
  cairo_new_path(cr);
  for (int i = 0; i <= 40; ++i) {
    double px, py;
    at(i / 40.0, px, py);
    if (i == 0)
      cairo_move_to(cr, px, py);
    else
      cairo_line_to(cr, px, py);
  }
  setColor(cr, pal::kOutline);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  double len = std::hypot(x1 - x0, y1 - y0);
  // The count comes from the straight distance, not the curve, with a quarter of a flag as
  // spacing. A distance of 200 and a flag width of 16 give 10 flags, and short strings still get
  // two.
  int n = std::max(2, int(len / (flagW * 1.25)));
  // The seed chooses just the starting colour; from there the six colours follow in fixed order.
  int k = int(rng.uniform() * 6);
  for (int i = 0; i < n; ++i) {
    // A flag takes up the middle 70% of its slot, which leaves gaps between neighbours. Both top
    // corners are taken from the curve, so the flag tilts with the string.
    double t0 = (i + 0.15) / n, t1 = (i + 0.85) / n;
    double ax, ay, bx, by;
    at(t0, ax, ay);
    at(t1, bx, by);
    polygon(cr, {{ax, ay}, {bx, by}, {(ax + bx) / 2, (ay + by) / 2 + flagW * 1.1}});
    fillAndOutline(cr, cols[(k + i) % 6], 1.0);
  }
}

// Strings bulbs along the same kind of curve as bunting. A count of zero leaves the bare wire,
// since the loop that divides by count never runs.
void lights(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, int count, bool glow) {
  const Rgb cols[] = {hex(0xffe066), hex(0xff6b6b), hex(0x7ee0ff), hex(0x9dff7a), hex(0xffa94d)};
  cairo_new_path(cr);
  for (int i = 0; i <= 40; ++i) {
    double t = i / 40.0;
    double px = x0 + (x1 - x0) * t, py = y0 + (y1 - y0) * t + sag * 4 * t * (1 - t);
    if (i == 0)
      cairo_move_to(cr, px, py);
    else
      cairo_line_to(cr, px, py);
  }
  setColor(cr, pal::kOutline);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  for (int i = 0; i < count; ++i) {
    // Bulbs sit in the middle of equal slots, so none lands on an end point: four bulbs are at
    // 0.125, 0.375, 0.625 and 0.875. They hang 3 units below the wire.
    double t = (i + 0.5) / count;
    double px = x0 + (x1 - x0) * t, py = y0 + (y1 - y0) * t + sag * 4 * t * (1 - t) + 3;
    Rgb c = cols[i % 5];
    if (glow) {
      // The halo fades to nothing at radius 9 and is painted before the bulb, which stays crisp on
      // top of it.
      cairo_pattern_t* g = cairo_pattern_create_radial(px, py, 0, px, py, 9);
      cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0.6);
      cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
      cairo_set_source(cr, g);
      cairo_arc(cr, px, py, 9, 0, 2 * M_PI);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
    }
    disc(cr, px, py, 2.4, c, 0.8);
  }
}

void wheel(cairo_t* cr, double cx, double cy, double r) {
  disc(cr, cx, cy, r, hex(0x2b2b33), 1.5);
  disc(cr, cx, cy, r * 0.5, pal::kSteel, 1.2);
  disc(cr, cx, cy, r * 0.15, hex(0x777f88), 0);
}

void jeepney(cairo_t* cr, double cx, double baseY, double scale, const Rgb& body) {
  // The vehicle is drawn in local units with the origin on the ground line, facing left. It
  // reaches from -82 at the bumper to 60 at the rear, so cx is not its exact middle. The wheels
  // come last to cover the body's lower edge, and they dip 3 units below baseY before scaling.
  cairo_save(cr);
  cairo_translate(cr, cx, baseY);
  cairo_scale(cr, scale, scale);
  // Long body with the bonnet at the left, a chrome bumper and a decorated roof.
  rbox(cr, -62, -44, 118, 34, 4, body);
  rbox(cr, -78, -30, 22, 20, 4, lighter(body, 0.15));  // bonnet
  box(cr, -62, -22, 118, 5, hex(0xffffff), 1.2);       // white stripe
  rbox(cr, -60, -58, 114, 14, 3, hex(0xf3f3f3));       // roof
  for (int i = 0; i < 6; ++i) {
    rbox(cr, -50 + i * 16, -42, 12, 12, 2, hex(0x9ad7f5), 1.2);  // windows
  }
  rbox(cr, -62, -62, 10, 6, 2, pal::kSteel, 1.2);  // horns and ornaments
  star(cr, 0, -64, 5, 2.2, 5);
  fillAndOutline(cr, pal::kSun, 1.1);
  rbox(cr, -82, -14, 30, 5, 2, pal::kSteel, 1.2);  // bumper
  rbox(cr, 50, -14, 10, 5, 2, pal::kSteel, 1.2);
  disc(cr, -78, -24, 3, hex(0xfff3a0), 1.0);  // headlight
  wheel(cr, -56, -6, 9);
  wheel(cr, 36, -6, 9);
  cairo_restore(cr);
}

// ---- foods ----

void fishball(cairo_t* cr, double cx, double cy, double r) {
  // Flat round ball: slightly wider than tall, golden brown with a pale rim light.
  cairo_new_path(cr);
  ellipse(cr, cx, cy, r, r * 0.88);
  // The gradient starts up and to the left of the centre, the same side as the highlight below, so
  // the light seems to come from there.
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r * 1.1);
  Rgb a = lighter(kFishball, 0.35), b = darker(kFishball, 0.18);
  cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  setColor(cr, palette::kOutline);
  // The outline is limited to 30% of the radius, or a tiny ball would be mostly outline. At r = 3
  // it is at most 0.9 wide.
  cairo_set_line_width(cr, std::min(kOutlineWidth, r * 0.3));
  cairo_stroke(cr);
  disc(cr, cx - r * 0.35, cy - r * 0.35, r * 0.18, Rgb{1, 1, 1, 0.55}, 0);
  disc(cr, cx + r * 0.25, cy + r * 0.2, r * 0.08, darker(kFishball, 0.3), 0);
  disc(cr, cx - r * 0.05, cy + r * 0.4, r * 0.07, darker(kFishball, 0.3), 0);
}

void kwekkwek(cairo_t* cr, double cx, double cy, double r) {
  // A battered quail egg: an upright oval, bright orange with a lumpy batter edge.
  cairo_new_path(cr);
  const int n = 14;
  for (int i = 0; i <= n; ++i) {
    double a = i * 2 * M_PI / n;
    // Radii alternate between 0.93 and 1 to make the lumps. n must be even so that the last point
    // matches the first and the edge closes without a step.
    double rr = (i % 2 ? 1.0 : 0.93);
    double px = cx + std::cos(a) * r * 0.82 * rr, py = cy + std::sin(a) * r * rr;
    if (i == 0)
      cairo_move_to(cr, px, py);
    else {
      double am = (i - 0.5) * 2 * M_PI / n;
      // Both control points sit at the angle halfway between two neighbouring points and further
      // out than either, which makes the edge bulge between them.
      cairo_curve_to(cr, cx + std::cos(am) * r * 0.9, cy + std::sin(am) * r * 1.08, cx + std::cos(am) * r * 0.9,
                     cy + std::sin(am) * r * 1.08, px, py);
    }
  }
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.4, r * 0.1, cx, cy, r * 1.1);
  Rgb a = hex(0xffb04a), b = hex(0xe85d0c);
  cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  setColor(cr, palette::kOutline);
  cairo_set_line_width(cr, std::min(kOutlineWidth, r * 0.28));
  cairo_stroke(cr);
  cairo_new_path(cr);
  ellipse(cr, cx - r * 0.28, cy - r * 0.42, r * 0.14, r * 0.22);
  setColor(cr, Rgb{1, 1, 1, 0.6});
  cairo_fill(cr);
}

// The body lies along the x axis at angle 0 and turns about its centre, with the angle in radians.
// A length of 50 gives a width of 21 with fully rounded ends.
void corndog(cairo_t* cr, double cx, double cy, double len, double angle) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  double w = len * 0.42;
  cairo_new_path(cr);
  roundedRect(cr, -len / 2, -w / 2, len, w, w / 2);
  // The gradient is set in the rotated coordinates, so the light side turns with the corndog.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, -w / 2, 0, w / 2);
  Rgb a = hex(0xffae4d), b = hex(0xc9620f);
  cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  setColor(cr, palette::kOutline);
  cairo_set_line_width(cr, std::min(kOutlineWidth, w * 0.22));
  cairo_stroke(cr);
  // Sausage tip peeking out and a shine.
  cairo_new_path(cr);
  ellipse(cr, len / 2 - w * 0.15, 0, w * 0.22, w * 0.3);
  fillAndOutline(cr, hex(0xc2412a), std::min(1.2, w * 0.15));
  // The shine stops further from the right end than from the left to keep off the sausage tip. At
  // length 50 it runs from -14.5 to 8.2.
  line(cr, -len / 2 + w * 0.5, -w * 0.22, len / 2 - w * 0.8, -w * 0.22, Rgb{1, 1, 1, 0.5}, w * 0.14);
  cairo_restore(cr);
}

// At angle 0 a fry stands upright, unlike a corndog, which lies flat. Its width is 16% of the
// length but at least 2.5, so a length of 25 gives 4 and a length of 10 still gives 2.5.
void fry(cairo_t* cr, double cx, double cy, double len, double angle) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  double w = std::max(2.5, len * 0.16);
  cairo_new_path(cr);
  cairo_rectangle(cr, -w / 2, -len / 2, w, len);
  setColor(cr, kFries);
  cairo_fill_preserve(cr);
  setColor(cr, palette::kOutline);
  cairo_set_line_width(cr, std::min(1.4, w * 0.35));
  cairo_stroke(cr);
  line(cr, -w * 0.15, -len / 2 + 1.5, -w * 0.15, len / 2 - 2, Rgb{1, 1, 1, 0.45}, w * 0.22);
  cairo_restore(cr);
}

void skewer(cairo_t* cr, double x0, double y0, double x1, double y1, double w) {
  // The wider dark line goes first and shows as a one unit border all round, rounded ends
  // included.
  line(cr, x0, y0, x1, y1, palette::kOutline, w + 2);
  line(cr, x0, y0, x1, y1, kBamboo, w);
}

// The wall covers the top 40% of the height, while cartonFront starts at 28%, so the two overlap
// and leave no gap. Paint this first, then the contents, then the front.
void cartonBack(cairo_t* cr, double cx, double topY, double w, double h) {
  // The inside back wall of an open carton (a trapezoid slightly wider at the top).
  polygon(cr,
          {{cx - w / 2 - 2, topY}, {cx + w / 2 + 2, topY}, {cx + w / 2, topY + h * 0.4}, {cx - w / 2, topY + h * 0.4}});
  fillAndOutline(cr, darker(kCarton, 0.18), 1.6);
}

// Narrows from 3 units beyond w at the top edge to 10% of w inside it at the bottom on either
// side. Whatever was painted before it is hidden from 28% of the height downwards.
void cartonFront(cairo_t* cr, double cx, double topY, double w, double h) {
  double ty = topY + h * 0.28;
  polygon(
      cr,
      {{cx - w / 2 - 3, ty}, {cx + w / 2 + 3, ty}, {cx + w / 2 - w * 0.1, topY + h}, {cx - w / 2 + w * 0.1, topY + h}});
  cairo_pattern_t* g = cairo_pattern_create_linear(0, ty, 0, topY + h);
  cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(g, 1, kCarton.r * 0.92, kCarton.g * 0.92, kCarton.b * 0.92);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  setColor(cr, palette::kOutline);
  cairo_set_line_width(cr, kOutlineWidth);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  // Red band with a little star: the cart's own carton print.
  double by = ty + (topY + h - ty) * 0.42;
  // The band's ends are inset a little more at the bottom than at the top to follow the sloping
  // sides. For w = 60 the insets are 2.7 and 3.6.
  polygon(cr, {{cx - w / 2 + w * 0.045, by - 4},
               {cx + w / 2 - w * 0.045, by - 4},
               {cx + w / 2 - w * 0.06, by + 4},
               {cx - w / 2 + w * 0.06, by + 4}});
  fillAndOutline(cr, palette::kTomato, 0);
  star(cr, cx, by, 6, 2.6, 5);
  fillAndOutline(cr, palette::kSun, 1.0);
}

// Draws a glossy sauce line through the points in the order given. Fewer than two points draw
// nothing, which also protects the access to the first point.
void drizzle(cairo_t* cr, const std::vector<std::pair<double, double>>& pts, const Rgb& c, double width) {
  if (pts.size() < 2) return;
  cairo_new_path(cr);
  cairo_move_to(cr, pts[0].first, pts[0].second);
  for (size_t i = 1; i < pts.size(); ++i) {
    double mx = (pts[i - 1].first + pts[i].first) / 2;
    // The control points share the middle x and take the y of the nearer end, so the curve is
    // level at the points and joins smoothly. From (0, 0) to (10, 6) they are (5, 0) and (5, 6).
    cairo_curve_to(cr, mx, pts[i - 1].second, mx, pts[i].second, pts[i].first, pts[i].second);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setColor(cr, palette::kOutline);
  cairo_set_line_width(cr, width + 2.4);
  // One path serves three strokes, from widest to narrowest: a border 1.2 wider on both sides, the
  // sauce colour, then a thin highlight. The first two must preserve the path for the next.
  cairo_stroke_preserve(cr);
  setColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke_preserve(cr);
  setColor(cr, Rgb{1, 1, 1, 0.45});
  cairo_set_line_width(cr, width * 0.25);
  cairo_save(cr);
  cairo_translate(cr, -width * 0.15, -width * 0.2);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
}

}  // namespace scenery
