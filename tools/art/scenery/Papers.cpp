// Newspaper front pages for the three milestones (250 x 320 each): masthead, big
// headline, a photo of the stall and columns of small print.
#include "Scenery.h"

#include <cmath>

namespace scenery {

using namespace art;
namespace pal = art::palette;

namespace {

const Rgb kPaper = hex(0xf7f1e1), kInk = hex(0x2a241e);

// Grey lines standing for small print, with short gaps at paragraph ends.
void smallPrint(cairo_t* cr, double x, double y, double w, double y1, unsigned seed) {
  Rng rng(seed);
  for (double ly = y; ly < y1; ly += 5) {
    bool paraEnd = rng.uniform() < 0.16;
    double lw = paraEnd ? w * rng.range(0.3, 0.7) : w;
    // Words as little bars.
    double cx = x;
    while (cx < x + lw - 3) {
      double ww = std::min(rng.range(4, 13), x + lw - cx);
      box(cr, cx, ly, ww, 2, hex(0x8a8278), 0);
      cx += ww + 2;
    }
  }
}

// Fits `s` into maxW at up to `size`, centred at cx.
void headline(cairo_t* cr, const std::string& s, double cx, double y, double size, double maxW) {
  double tw = textWidth(cr, s, size);
  if (tw > maxW) size *= maxW / tw;
  text(cr, s, cx, y, size, kInk, 0.5);
}

void page(cairo_t* cr, double w, double h, int n) {
  // Paper with a soft fold shadow.
  box(cr, 1, 1, w - 2, h - 2, kPaper, 2);
  cairo_new_path(cr);
  cairo_rectangle(cr, w / 2 - 6, 2, 12, h - 4);
  cairo_pattern_t* g = cairo_pattern_create_linear(w / 2 - 6, 0, w / 2 + 6, 0);
  cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(g, 0.5, 0, 0, 0, 0.07);
  cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Masthead.
  text(cr, "The Munchvale Times", w / 2, 30, 24, kInk, 0.5);
  line(cr, 10, 37, w - 10, 37, kInk, 1.5);
  static const char* dates[] = {"MORNING EDITION", "EXTRA EDITION", "COLLECTOR'S EDITION"};
  text(cr, dates[n - 1], 12, 45, 6.5, kInk, 0, true);
  text(cr, "PRICE: 5 COINS", w - 12, 45, 6.5, kInk, 1, true);
  line(cr, 10, 49, w - 10, 49, kInk, 0.8);
  // Headline.
  static const char* heads[][2] = {{"NEW STREET FOOD CART", "WOWS THE NEIGHBOURHOOD!"},
                                   {"LOCAL VENDOR BECOMES", "A BUSINESSMAN!"},
                                   {"STREET FOOD", "TYCOON!"}};
  double hs = n == 3 ? 32 : 22;
  headline(cr, heads[n - 1][0], w / 2, n == 3 ? 80 : 72, hs, w - 20);
  headline(cr, heads[n - 1][1], w / 2, n == 3 ? 110 : 96, hs, w - 20);
  static const char* subs[] = {"Fishballs and corndogs draw long lines on Calle Uno",
                               "500 happy customers served and counting",
                               "From a second-hand cart to a food truck empire"};
  text(cr, subs[n - 1], w / 2, 122, 7.5, hex(0x5a5048), 0.5, true, false);
  // The photo.
  const double px = 14, py = 130, pw = w - 28, ph = 110;
  cairo_save(cr);
  cairo_rectangle(cr, px, py, pw, ph);
  cairo_clip(cr);
  cairo_translate(cr, px, py);
  double s = pw / 320.0;
  cairo_scale(cr, s, s);
  cairo_translate(cr, 0, n == 3 ? -150 : -130);
  drawLocation(cr, n == 1 ? 1 : n == 2 ? 3 : 7);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_rectangle(cr, px, py, pw, ph);
  cairo_clip(cr);
  if (n == 1) {
    streetCart(cr, w / 2, py + ph - 8, 0.8);
  } else if (n == 2) {
    streetCart(cr, w / 2 - 14, py + ph - 6, 0.78, true);
    // A "500" rosette beside the cart.
    star(cr, w - 48, py + 34, 22, 17, 16);
    fillAndOutline(cr, pal::kSun, 1.5);
    text(cr, "500", w - 48, py + 39, 14, pal::kTomato, 0.5);
  } else {
    foodTruck(cr, w / 2, py + ph - 6, 0.85);
    star(cr, 40, py + 26, 14, 6, 5);
    fillAndOutline(cr, pal::kSun, 1.5);
  }
  cairo_restore(cr);
  // The photo looks printed: a warm tint and a frame.
  cairo_new_path(cr);
  cairo_rectangle(cr, px, py, pw, ph);
  setColor(cr, Rgb{0.95, 0.85, 0.6, 0.18});
  cairo_fill_preserve(cr);
  setColor(cr, kInk);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  static const char* captions[] = {"The little cart that could: service with a smile.",
                                   "Business is booming for the town's favourite vendor.",
                                   "The famous food truck, now a local landmark."};
  text(cr, captions[n - 1], px, py + ph + 9, 6.5, hex(0x5a5048), 0, true, false);
  // Three columns of small print.
  const double top = py + ph + 16, colW = (w - 28 - 12) / 3;
  for (int c = 0; c < 3; ++c) {
    double cx = 14 + c * (colW + 6);
    smallPrint(cr, cx, top, colW, h - 12, 100 * n + c);
    if (c > 0) line(cr, cx - 3, top, cx - 3, h - 12, hex(0xb8b0a4), 0.6);
  }
}

}  // namespace

void addPapers(Jobs& jobs) {
  for (int n = 1; n <= 3; ++n) {
    add(jobs, "np" + std::to_string(n), 250, 320, [n](cairo_t* cr, double w, double h) { page(cr, w, h, n); });
  }
}

}  // namespace scenery
