// Newspaper front pages for the three milestones (a paper of 250 x 320 each): masthead,
// big headline, a photo of the stall and columns of small print, with a side column for
// the weather. Each picture carries a clear margin that offsets the paper from the
// picture's centre, so that the page, landed off the screen's centre, lies whole on the
// screen.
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

// Fits `s` into maxW at up to `size`, from its left edge at x.
void headline(cairo_t* cr, const std::string& s, double x, double y, double size, double maxW) {
  double tw = textWidth(cr, s, size);
  if (tw > maxW) size *= maxW / tw;
  text(cr, s, x, y, size, kInk, 0);
}

// The main column, from the left margin to here; the side column holds the weather.
constexpr double kShown = 178;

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
  // Masthead, within the part of the page that stays on screen.
  const double left = 12, right = kShown;
  headline(cr, "The Munchvale Times", left, 30, 21, right - left);
  line(cr, 10, 37, w - 10, 37, kInk, 1.5);
  static const char* dates[] = {"MORNING EDITION", "EXTRA EDITION", "COLLECTOR'S EDITION"};
  text(cr, dates[n - 1], left, 45, 6.5, kInk, 0, true);
  text(cr, "PRICE: 5 COINS", right, 45, 6.5, kInk, 1, true);
  line(cr, 10, 49, w - 10, 49, kInk, 0.8);
  // Headline.
  static const char* heads[][2] = {
      {"NEW FOOD CART", "WOWS THE TOWN!"}, {"LOCAL VENDOR IS", "A BUSINESSMAN!"}, {"STREET FOOD", "TYCOON!"}};
  double hs = n == 3 ? 32 : 24;
  headline(cr, heads[n - 1][0], left, n == 3 ? 80 : 74, hs, right - left);
  headline(cr, heads[n - 1][1], left, n == 3 ? 110 : 99, hs, right - left);
  static const char* subs[] = {"Fishballs and corndogs draw long lines", "500 happy customers served and counting",
                               "From a second-hand cart to a food truck"};
  text(cr, subs[n - 1], left, 122, 7.5, hex(0x5a5048), 0, true, false);
  // The photo.
  const double px = left, py = 130, pw = right - left, ph = 110;
  cairo_save(cr);
  cairo_rectangle(cr, px, py, pw, ph);
  cairo_clip(cr);
  cairo_translate(cr, px, py);
  double s = ph / 150.0;
  cairo_scale(cr, s, s);
  cairo_translate(cr, -(320 - pw / s) / 2, n == 3 ? -150 : -130);
  drawLocation(cr, n == 1 ? 1 : n == 2 ? 3 : 7);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_rectangle(cr, px, py, pw, ph);
  cairo_clip(cr);
  const double mid = px + pw / 2;
  if (n == 1) {
    streetCart(cr, mid, py + ph - 8, 0.8);
  } else if (n == 2) {
    streetCart(cr, mid - 14, py + ph - 6, 0.78, true);
    // A "500" rosette beside the cart.
    star(cr, px + pw - 26, py + 28, 22, 17, 16);
    fillAndOutline(cr, pal::kSun, 1.5);
    text(cr, "500", px + pw - 26, py + 33, 14, pal::kTomato, 0.5);
  } else {
    foodTruck(cr, mid, py + ph - 6, 0.85);
    star(cr, px + 24, py + 26, 14, 6, 5);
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
  // Two columns of small print under the photo.
  const double top = py + ph + 16, colW = (pw - 6) / 2;
  for (int c = 0; c < 2; ++c) {
    double cx = px + c * (colW + 6);
    smallPrint(cr, cx, top, colW, h - 12, 100 * n + c);
    if (c > 0) line(cr, cx - 3, top, cx - 3, h - 12, hex(0xb8b0a4), 0.6);
  }
  // The right column, past the screen's edge once landed: the weather and more print.
  const double rx = right + 8, rw = w - 10 - rx;
  line(cr, rx - 4, 56, rx - 4, h - 12, hex(0xb8b0a4), 0.6);
  box(cr, rx, 58, rw, 40, hex(0xece3cc), 2);
  text(cr, "WEATHER", rx + rw / 2, 68, 6, kInk, 0.5, true);
  star(cr, rx + rw / 2, 84, 9, 5, 10);
  fillAndOutline(cr, pal::kSun, 1.0);
  smallPrint(cr, rx, 106, rw, h - 12, 100 * n + 7);
}

// Where the newspaper screen lands page n: its centre (dx, dy) from the screen's centre,
// turned by `degrees` (clockwise).
struct Landing {
  double dx, dy, degrees;
};
Landing landingOf(int n) { return n == 2 ? Landing{100, 10, 5} : Landing{90, -10, -5}; }

constexpr double kPageW = 250, kPageH = 320;

}  // namespace

void addPapers(Jobs& jobs) {
  for (int n = 1; n <= 3; ++n) {
    // The picture's centre lands off the screen's centre; the paper is drawn off the
    // picture's centre by the inverse of that landing, so that the landed paper itself
    // lies centred on the screen, turned but whole. The margin around it is clear.
    const Landing l = landingOf(n);
    const double t = l.degrees * M_PI / 180;
    const double ox = -l.dx * std::cos(t) - l.dy * std::sin(t), oy = l.dx * std::sin(t) - l.dy * std::cos(t);
    const int w = 2 * static_cast<int>(std::ceil(kPageW / 2 + std::abs(ox)));
    const int h = 2 * static_cast<int>(std::ceil(kPageH / 2 + std::abs(oy)));
    // On the half unit, so that the paper's edges fall on whole pixels of the twins.
    const double x0 = std::round((w / 2.0 + ox - kPageW / 2) * 2) / 2,
                 y0 = std::round((h / 2.0 + oy - kPageH / 2) * 2) / 2;
    add(jobs, "np" + std::to_string(n), w, h, [n, x0, y0](cairo_t* cr, double, double) {
      cairo_translate(cr, x0, y0);
      page(cr, kPageW, kPageH, n);
    });
  }
}

}  // namespace scenery
