// Day effects: grease smudges, music notes, the sparkle and its burst sheet, and the
// big check and cross shown at the balloon.
#include "Scenery.h"

#include <cmath>

namespace scenery {

using namespace art;
namespace pal = art::palette;

namespace {

// A blotchy semi-transparent stain with a few drips and splatters.
void smudge(cairo_t* cr, double w, double h, unsigned seed) {
  // Every random value in the stain comes from this one generator in turn, so adding, removing or
  // reordering a draw changes the values that follow it.
  Rng rng(seed);
  const Rgb stain = hex(0x5a3512, 0.62), rim = hex(0x3a220c, 0.6);
  cairo_new_path(cr);
  const int n = 12;
  double cx = w / 2 + rng.range(-3, 3), cy = h / 2 + rng.range(-2, 2);
  double rx = w * 0.36, ry = h * 0.34;
  std::vector<double> rr(n);
  for (auto& r : rr) r = rng.range(0.7, 1.1);
  // The loop runs to n inclusive and the index wraps with i % n, so the last curve ends on the
  // starting point with the same radius and leaves no step in the edge.
  for (int i = 0; i <= n; ++i) {
    double a = i * 2 * M_PI / n;
    double r = rr[i % n];
    double px = cx + std::cos(a) * rx * r, py = cy + std::sin(a) * ry * r;
    if (i == 0)
      cairo_move_to(cr, px, py);
    else {
      // Both control points are the same spot, halfway in angle between neighbours and 5% beyond
      // their mean radius, which rounds the edge outwards. Neighbours of 0.8 and 1.0 give 0.945.
      double am = (i - 0.5) * 2 * M_PI / n, rm = (rr[i % n] + rr[i - 1]) / 2 * 1.05;
      cairo_curve_to(cr, cx + std::cos(am) * rx * rm, cy + std::sin(am) * ry * rm, cx + std::cos(am) * rx * rm,
                     cy + std::sin(am) * ry * rm, px, py);
    }
  }
  cairo_close_path(cr);
  setColor(cr, stain);
  cairo_fill_preserve(cr);
  setColor(cr, rim);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Darker core and a greasy shine.
  cairo_new_path(cr);
  ellipse(cr, cx + rng.range(-3, 3), cy + rng.range(-2, 2), rx * 0.45, ry * 0.4);
  setColor(cr, hex(0x3a220c, 0.4));
  cairo_fill(cr);
  cairo_new_path(cr);
  ellipse(cr, cx - rx * 0.3, cy - ry * 0.35, rx * 0.22, ry * 0.14);
  setColor(cr, Rgb{1, 1, 1, 0.3});
  cairo_fill(cr);
  for (int i = 0; i < 4; ++i) {
    double a = rng.range(0, 2 * M_PI), d = rng.range(1.15, 1.35);
    // Blob points reach at most 1.1 radii, so splatter centres at 1.15 to 1.35 fall outside them.
    disc(cr, cx + std::cos(a) * rx * d, cy + std::sin(a) * ry * d, rng.range(1.2, 2.6), stain, 0);
  }
}

// A four-point sparkle of radius r with a soft glow, at the given opacity.
void sparkle(cairo_t* cr, double cx, double cy, double r, double alpha) {
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.85, 0.7 * alpha);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 0.85, 0);
  cairo_set_source(cr, g);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - r);
  // Control points close to the centre pull each side inwards, leaving four thin points on the
  // axes.
  cairo_curve_to(cr, cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx + r, cy);
  cairo_curve_to(cr, cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx, cy + r);
  cairo_curve_to(cr, cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx - r, cy);
  cairo_curve_to(cr, cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx, cy - r);
  cairo_close_path(cr);
  setColor(cr, Rgb{1, 0.85, 0.3, alpha});
  cairo_set_line_width(cr, r * 0.08);
  // The gold stroke goes first so that the pale fill covers its inner half and leaves a thin rim.
  cairo_stroke_preserve(cr);
  setColor(cr, Rgb{1, 1, 0.95, alpha});
  cairo_fill(cr);
}

// One frame (0..7) of the burst: a sparkle that grows, rings and rays, then fades.
void burstFrame(cairo_t* cr, double cx, double cy, double size, int frame) {
  // Starting at 1/8 rather than 0 makes the first frame visible already.
  double t = (frame + 1) / 8.0;
  // Growth is fast, then eases off, and is complete at t = 0.625, which is frame 4.
  double grow = std::sin(std::min(1.0, t * 1.6) * M_PI / 2);
  // Frames 0 to 3 are opaque, then 4 to 7 step through 0.8, 0.6, 0.4 and 0.2.
  double fade = frame < 4 ? 1.0 : 1.0 - (frame - 3) / 5.0;
  double r = size * 0.46 * (0.3 + 0.7 * grow);
  // A ring that widens.
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, size * 0.42 * t, 0, 2 * M_PI);
  setColor(cr, Rgb{1, 1, 1, 0.6 * fade * (1 - t * 0.5)});
  cairo_set_line_width(cr, size * 0.04);
  cairo_stroke(cr);
  // Small rays flying out.
  for (int i = 0; i < 8; ++i) {
    // The 22.5 degree offset puts the rays between the points of the two sparkles drawn below.
    double a = i * M_PI / 4 + M_PI / 8;
    double d0 = size * 0.18 + size * 0.25 * t, d1 = d0 + size * 0.08;
    line(cr, cx + std::cos(a) * d0, cy + std::sin(a) * d0, cx + std::cos(a) * d1, cy + std::sin(a) * d1,
         Rgb{1, 0.95, 0.6, fade}, size * 0.035);
  }
  sparkle(cr, cx, cy, r, fade);
  cairo_save(cr);
  // Moving the origin to the centre first makes the rotation turn the small sparkle in place,
  // filling the diagonals between the large one's points.
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, M_PI / 4);
  sparkle(cr, 0, 0, r * 0.5, fade * 0.8);
  cairo_restore(cr);
}

void gleamSheet(cairo_t* cr, double frameSize) {
  for (int f = 0; f < 8; ++f) {
    // Frames run left to right, then down, four to a row: frame 5 lands in row 1, column 1.
    const int row = f / 4, col = f % 4;
    double x = col * frameSize, y = row * frameSize;
    cairo_save(cr);
    // The clip keeps a burst from spilling into its neighbours. Clips only ever shrink, so without
    // the restore the next cell would be clipped away entirely.
    cairo_rectangle(cr, x, y, frameSize, frameSize);
    cairo_clip(cr);
    burstFrame(cr, x + frameSize / 2, y + frameSize / 2, frameSize, f);
    cairo_restore(cr);
  }
}

}  // namespace

void addEffects(Jobs& jobs) {
  for (int n = 1; n <= 6; ++n) {
    // The lambdas capture by value because the loop variables end with each iteration. Seeds run
    // from 67 to 102, giving each smudge its own shape.
    add(jobs, "smudge" + std::to_string(n), 40, 30,
        [n](cairo_t* cr, double w, double h) { smudge(cr, w, h, 60 + n * 7); });
  }
  const Rgb noteColors[] = {pal::kTomato, hex(0x3a6fd8), hex(0xd94f9c)};
  for (int n = 1; n <= 3; ++n) {
    Rgb c = noteColors[n - 1];
    bool pair = n == 2;
    add(jobs, "note" + std::to_string(n), 22, 26, [c, pair, n](cairo_t* cr, double, double) {
      if (pair)
        musicNote(cr, 2.5, 6, 0.92, c, true);
      else
        musicNote(cr, n == 1 ? 5 : 6, 4, 1.0, c, false);
    });
  }
  // A radius of 14 in a 30-unit box leaves one unit clear on each side.
  add(jobs, "gleam", 30, 30, [](cairo_t* cr, double w, double h) { sparkle(cr, w / 2, h / 2, 14, 1.0); });
  add(jobs, "check", 50, 50, [](cairo_t* cr, double, double) {
    cairo_new_path(cr);
    cairo_move_to(cr, 8, 27);
    cairo_line_to(cr, 20, 40);
    cairo_line_to(cr, 43, 10);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, pal::kOutline);
    // The same path is stroked at 14, 9 and 3, widest first, so 2.5 units of outline stay visible
    // on each side of the green. Round caps add 7 units, which takes the right tip exactly to the
    // edge at 50.
    cairo_set_line_width(cr, 14);
    cairo_stroke_preserve(cr);
    setColor(cr, hex(0x3fbf3f));
    cairo_set_line_width(cr, 9);
    cairo_stroke_preserve(cr);
    cairo_save(cr);
    cairo_translate(cr, -1, -1.5);
    setColor(cr, hex(0x9ff07a));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
  });
  add(jobs, "X", 50, 50, [](cairo_t* cr, double, double) {
    // Both bars share one path in each pass, so the whole outline is down before any red and no
    // dark edge cuts across the middle. The path is rebuilt each time because cairo_stroke clears
    // it.
    for (int pass = 0; pass < 3; ++pass) {
      cairo_new_path(cr);
      cairo_move_to(cr, 11, 11);
      cairo_line_to(cr, 39, 39);
      cairo_move_to(cr, 39, 11);
      cairo_line_to(cr, 11, 39);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_save(cr);
      if (pass == 2) cairo_translate(cr, -1, -1.5);
      setColor(cr, pass == 0 ? pal::kOutline : pass == 1 ? hex(0xe8302c) : hex(0xff9a8a));
      cairo_set_line_width(cr, pass == 0 ? 14 : pass == 1 ? 9 : 3);
      cairo_stroke(cr);
      cairo_restore(cr);
    }
  });
  // The burst sheet and its separately named double-size sheet.
  jobs.push_back(
      {"gleam_anim", [](const std::string& out) {
         // One job writes both sheets. Four by two frames of 45 units need 180 by 90, so the frame
         // size and sheet sizes must change together.
         writePng(out + "/gleam_anim.png", 180, 90, 1.0, [](cairo_t* cr, double, double) { gleamSheet(cr, 45); });
         writePng(out + "/gleam_anim_2x.png", 360, 180, 2.0, [](cairo_t* cr, double, double) { gleamSheet(cr, 45); });
       }});
}

}  // namespace scenery
