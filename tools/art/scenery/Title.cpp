// Title screen scenery: the sky, three clouds, the turning rays and the two layers
// of town that rest on the bottom edge of the screen.
#include "Scenery.h"

#include <cmath>

namespace scenery {

using namespace art;
namespace pal = art::palette;

namespace {

// Paints back to front: the gradient, the hills, then the sea, which hides the hills' lower edge
// 10 below the waterline. The hills are laid out in fixed units for a picture 320 wide and the sea
// starts at a fixed 420, so another size would not move them.
void titleSky(cairo_t* cr, double w, double h) {
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.22, 0.62, 0.92);
  cairo_pattern_add_color_stop_rgb(g, 0.55, 0.55, 0.84, 0.98);
  cairo_pattern_add_color_stop_rgb(g, 0.8, 1.0, 0.93, 0.78);
  cairo_pattern_add_color_stop_rgb(g, 1, 1.0, 0.86, 0.6);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Far hills and a strip of sea near the horizon.
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 410);
  cairo_curve_to(cr, 60, 370, 120, 395, 170, 380);
  cairo_curve_to(cr, 230, 362, 280, 390, 320, 376);
  cairo_line_to(cr, 320, 430);
  cairo_line_to(cr, 0, 430);
  cairo_close_path(cr);
  fillAndOutline(cr, hex(0x9fd6b0), 1.2, hex(0x6fae86));
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 420, w, h - 420);
  fillVertical(cr, 420, h, hex(0x3ab0dc), hex(0x7fd8ea));
  cairo_new_path(cr);
  // The remainder shifts the start of each row so that the dashes don't line up in columns: the
  // row at 430 starts at x 16, the one at 440 at 3, the one at 450 at 13.
  for (double y = 430; y < h; y += 10)
    for (double x = int(y) % 23; x < w; x += 46) line(cr, x, y, x + 16, y, Rgb{1, 1, 1, 0.45}, 1.4);
}

void rays(cairo_t* cr, double w, double h) {
  const double cx = w / 2, cy = h / 2, r = w / 2;
  const int n = 16;
  for (int i = 0; i < n; ++i) {
    // With 16 rays a step is 22.5 degrees and a wedge takes half of it, 11.25, which leaves an
    // equal gap before the next.
    double a0 = i * 2 * M_PI / n, a1 = a0 + M_PI / n;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, r, a0, a1);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 10, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.85, 0.42);
    cairo_pattern_add_color_stop_rgba(g, 0.6, 1, 0.95, 0.7, 0.16);
    // Alpha reaches 0 exactly at the arc's radius, so the rays fade out without a rim.
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.95, 0.7, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
}

void skyline(cairo_t* cr, double /*w*/, double h) {
  // Distant town, pale and bluish, with palm silhouettes.
  const double base = h;
  // Each row is used as x, width and height. Neighbours overlap by a few units, and the last ends
  // at 268 + 56 = 324, past the 320 wide picture, so no gap shows. The loop's 9 must follow the
  // number of rows.
  const double b[][3] = {{-4, 40, 150},  {30, 34, 205},  {60, 46, 170},  {100, 30, 240}, {126, 48, 190},
                         {170, 36, 225}, {200, 44, 160}, {240, 32, 200}, {268, 56, 150}};
  for (int i = 0; i < 9; ++i)
    building(cr, b[i][0], base, b[i][1], b[i][2], hex(0xa9c7e6), hex(0xd6e6f5), 200 + i, 0, 1.2);
  // A tower with a mast.
  box(cr, 110, base - 258, 4, 20, hex(0x8aa6c4), 1);
  disc(cr, 112, base - 260, 2.5, pal::kTomato, 0.8);
  cairo_save(cr);
  // The palms are drawn into a group that is painted once at 0.7, so shapes that cross don't show
  // through each other, as they would if each were translucent.
  cairo_push_group(cr);
  palm(cr, 24, base, 130, 10, 0.9);
  palm(cr, 156, base, 110, -8, 0.8);
  palm(cr, 300, base, 140, -12, 0.95);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.7);
  cairo_restore(cr);
}

void shopsFront(cairo_t* cr, double w, double h) {
  // Near street: a row of colourful shops, a food cart and a sidewalk.
  const double base = h - 20;
  struct Shop {
    double x, w, h;
    Rgb wall, awning;
    const char* sign;
  };
  const Shop shops[] = {{-6, 84, 120, hex(0xffd27a), pal::kTomato, "BAKERY"},
                        {78, 76, 100, hex(0x9fd4f2), hex(0x2e9a6a), "SARI-SARI"},
                        {154, 86, 130, hex(0xffb3a0), hex(0x3a6fd8), "CAFE"},
                        {240, 86, 110, hex(0xc9e8a0), pal::kOrange, "FRUITS"}};
  for (const auto& s : shops) {
    gbox(cr, s.x, base - s.h, s.w, s.h, 0, lighter(s.wall, 0.1), darker(s.wall, 0.06), 2);
    box(cr, s.x - 2, base - s.h - 6, s.w + 4, 8, darker(s.wall, 0.3), 2);
    rbox(cr, s.x + 8, base - s.h + 8, s.w - 16, 18, 3, pal::kCream, 1.5);
    // Shrinks the sign to fit the shop's width less 22, and never enlarges it past 12. On a shop
    // 84 wide, a word measuring 80 at size 12 gets 12 * 62 / 80 = 9.3. The floor of 1.0 keeps an
    // empty sign from dividing by zero.
    double fs = std::min(12.0, 12.0 * (s.w - 22) / std::max(1.0, textWidth(cr, s.sign, 12)));
    text(cr, s.sign, s.x + s.w / 2, base - s.h + 21.5, fs, darker(s.awning, 0.1), 0.5);
    rbox(cr, s.x + 8, base - s.h + 32, s.w * 0.42, 26, 2, hex(0xaee0f7), 1.4);
    rbox(cr, s.x + s.w * 0.6, base - 46, s.w * 0.3, 46, 2, pal::kWoodDark, 1.5);
    // Scalloped awning.
    int n = 5;
    double ay = base - 62;
    for (int i = 0; i < n; ++i) {
      double x0 = s.x + 4 + i * (s.w - 8) / n, x1 = x0 + (s.w - 8) / n;
      cairo_new_path(cr);
      cairo_move_to(cr, x0, ay);
      cairo_line_to(cr, x1, ay);
      cairo_line_to(cr, x1, ay + 10);
      cairo_curve_to(cr, x1, ay + 17, x0, ay + 17, x0, ay + 10);
      cairo_close_path(cr);
      fillAndOutline(cr, i % 2 ? pal::kCream : s.awning, 1.4);
    }
  }
  // Sidewalk.
  cairo_new_path(cr);
  // The rectangle overshoots the left, right and bottom by 2, so only the top line of its outline
  // falls inside the picture. The stroke below needs the path to survive fillVertical.
  cairo_rectangle(cr, -2, base, w + 4, h - base + 2);
  fillVertical(cr, base, h, hex(0xd9cdb4), hex(0xbfae90));
  setColor(cr, pal::kOutline);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (double x = 10; x < w; x += 28) line(cr, x, base + 2, x - 4, h, hex(0xb5a385), 1);
  // The food cart in front, with a palm beside it.
  palm(cr, 292, base + 6, 120, -10, 0.9);
  streetCart(cr, 104, base + 14, 0.85);
}

}  // namespace

void addTitle(Jobs& jobs) {
  add(jobs, "bg_title", 320, 568, titleSky);
  add(jobs, "cloud1", 150, 70,
      [](cairo_t* cr, double w, double h) { cloud(cr, w / 2, h * 0.56, w * 0.8, h * 0.55, pal::kWhite, 1.2); });
  add(jobs, "cloud2", 120, 56,
      [](cairo_t* cr, double w, double h) { cloud(cr, w / 2, h * 0.56, w * 0.8, h * 0.55, pal::kWhite, 1.2); });
  add(jobs, "cloud3", 95, 44,
      [](cairo_t* cr, double w, double h) { cloud(cr, w / 2, h * 0.56, w * 0.8, h * 0.55, pal::kWhite, 1.0); });
  add(jobs, "title_bg_rays", 520, 520, rays);
  add(jobs, "title_bldgs_bg", 320, 260, skyline);
  add(jobs, "title_bldgs_fg", 320, 170, shopsFront);
}

}  // namespace scenery
