// The foods: the order pictures (64 x 64, shown in the balloon and on the mat) and the
// supply fill pictures that sit on their trays (same size as the tray, each level
// visibly emptier than the one before).
#include "Scenery.h"

#include <algorithm>
#include <cmath>

namespace scenery {

using namespace art;
namespace pal = art::palette;

namespace {

enum class Food { None, Fishballs, Corndogs, Fries, Kwek };
enum class Sauce { None, Gravy, Ketchup };

Rgb sauceColor(Sauce s) { return s == Sauce::Gravy ? kGravy : kKetchup; }

// ---------- order pictures ----------

// One skewer leaning to the right with the food threaded on it.
void stickOrder(cairo_t* cr, Food food, Sauce sauce) {
  const double x0 = 22, y0 = 60, x1 = 42, y1 = 4;  // stick from handle to tip
  auto at = [&](double t, double& x, double& y) {
    x = x0 + (x1 - x0) * t;
    y = y0 + (y1 - y0) * t;
  };
  const double angle = std::atan2(y1 - y0, x1 - x0);
  // Soft shadow.
  cairo_new_path(cr);
  ellipse(cr, 32, 60, 18, 3);
  setColor(cr, Rgb{0, 0, 0, 0.15});
  cairo_fill(cr);
  if (food == Food::None) {
    // A small bundle of bare skewers, ready for the food.
    skewer(cr, x0 - 4, y0, x1 - 14, y1 + 2, 3.0);
    skewer(cr, x0 + 4, y0, x1 + 8, y1 + 4, 3.0);
  }
  skewer(cr, x0, y0, x1, y1, 3.2);
  std::vector<std::pair<double, double>> drizzlePts;
  double x, y;
  switch (food) {
    case Food::Fishballs:
      for (int i = 0; i < 4; ++i) {
        at(0.28 + i * 0.17, x, y);
        fishball(cr, x, y, 8.6);
        drizzlePts.push_back({x + (i % 2 ? 6 : -6), y + 1});
      }
      break;
    case Food::Corndogs:
      for (int i = 0; i < 2; ++i) {
        at(0.4 + i * 0.3, x, y);
        corndog(cr, x, y, 24, angle);
        drizzlePts.push_back({x - 7, y + 4});
        drizzlePts.push_back({x + 7, y - 4});
      }
      break;
    case Food::Kwek:
      for (int i = 0; i < 3; ++i) {
        at(0.32 + i * 0.22, x, y);
        kwekkwek(cr, x, y, 9.2);
        drizzlePts.push_back({x + (i % 2 ? 7 : -7), y + 2});
      }
      break;
    default:
      break;
  }
  if (sauce != Sauce::None && drizzlePts.size() >= 2) drizzle(cr, drizzlePts, sauceColor(sauce), 3.2);
}

void cartonOrder(cairo_t* cr, Food food, Sauce sauce) {
  const double cx = 32, top = 22, w = 46, h = 38;
  cairo_new_path(cr);
  ellipse(cr, cx, 61, 22, 3);
  setColor(cr, Rgb{0, 0, 0, 0.15});
  cairo_fill(cr);
  cartonBack(cr, cx, top, w, h);
  std::vector<std::pair<double, double>> pts;
  switch (food) {
    case Food::Fishballs: {
      const double p[][2] = {{-14, 28}, {0, 29}, {14, 28}, {-7, 19}, {7, 19}, {0, 11}};
      for (auto& q : p) fishball(cr, cx + q[0], q[1], 8.2);
      pts = {{cx - 18, 22}, {cx - 8, 14}, {cx + 2, 24}, {cx + 10, 13}, {cx + 18, 22}};
      break;
    }
    case Food::Corndogs: {
      corndog(cr, cx - 9, 20, 28, -1.0);
      corndog(cr, cx + 9, 19, 28, 1.05);
      corndog(cr, cx, 16, 28, -1.5);
      pts = {{cx - 16, 22}, {cx - 6, 12}, {cx + 4, 22}, {cx + 14, 12}};
      break;
    }
    case Food::Fries: {
      const double a[] = {-0.35, 0.2, -0.1, 0.4, -0.25, 0.05, 0.3, -0.45, 0.15};
      for (int i = 0; i < 9; ++i) fry(cr, cx - 16 + i * 4, 16 + (i % 3) * 3, 26, a[i]);
      pts = {{cx - 16, 18}, {cx - 8, 10}, {cx, 18}, {cx + 8, 9}, {cx + 16, 17}};
      break;
    }
    case Food::Kwek: {
      const double p[][2] = {{-13, 27}, {0, 28}, {13, 27}, {-7, 16}, {7, 16}};
      for (auto& q : p) kwekkwek(cr, cx + q[0], q[1], 8.6);
      pts = {{cx - 17, 22}, {cx - 7, 12}, {cx + 3, 22}, {cx + 12, 12}, {cx + 18, 20}};
      break;
    }
    default:
      break;
  }
  if (sauce != Sauce::None && !pts.empty()) drizzle(cr, pts, sauceColor(sauce), 3.2);
  cartonFront(cr, cx, top, w, h);
}

// ---------- supply fill pictures ----------

// Scatter `n` foods over a heap in the tray well (x0..x1, y0..y1), back rows first.
template <typename DrawOne>
void heap(cairo_t* /*cr*/, int n, double x0, double x1, double y0, double y1, double step, unsigned seed, DrawOne one) {
  Rng rng(seed);
  int cols = std::max(1, int((x1 - x0) / step));
  int rows = std::max(1, int((y1 - y0) / (step * 0.7)));
  struct P {
    double x, y;
  };
  std::vector<P> ps;
  for (int r = 0; r < rows + 2 && int(ps.size()) < n; ++r) {
    // Lower rows (nearest) fill first; upper layers stack over them.
    int layer = r / rows;
    int row = r % rows;
    for (int c = 0; c < cols && int(ps.size()) < n; ++c) {
      double x = x0 + step / 2 + c * step + (row % 2) * step * 0.5 + layer * step * 0.25 + rng.range(-1, 1);
      if (x > x1 - step * 0.3) continue;
      double y = y1 - step * 0.35 - row * step * 0.62 - layer * step * 0.3 + rng.range(-1, 1);
      ps.push_back({x, y});
    }
  }
  // Draw from the back (smallest y) to the front.
  std::sort(ps.begin(), ps.end(), [](const P& a, const P& b) { return a.y < b.y; });
  for (auto& p : ps) one(p.x, p.y, rng);
}

void ballFill(cairo_t* cr, double w, double h, double part, bool kwek) {
  int n = int(std::round((kwek ? 24 : 30) * part));
  heap(cr, n, 10, w - 10, 8, h - 8, kwek ? 13 : 12.5, kwek ? 5 : 4, [&](double x, double y, Rng&) {
    if (kwek)
      kwekkwek(cr, x, y, 6.6);
    else
      fishball(cr, x, y, 6.6);
  });
}

void corndogFill(cairo_t* cr, double /*w*/, double h, double part) {
  int n = int(std::round(10 * part));
  // Corndogs lie side by side, across the tray, slightly tilted; a second layer on top.
  for (int i = 0; i < n; ++i) {
    int layer = i / 6, k = i % 6;
    double x = 18 + k * 15 + layer * 7;
    double y = h / 2 + 2 - layer * 5;
    corndog(cr, x, y, 30, 1.25 + (k % 2) * 0.12);
  }
}

void friesFill(cairo_t* cr, double w, double h, double part) {
  // A mound of fries: rows from the back of the well to the front, leaning a little
  // either way; a fuller tray has more rows and a higher mound.
  int n = int(std::round(36 * part));
  Rng rng(12);
  const int perRow = 12;
  int rows = (n + perRow - 1) / perRow;
  for (int i = 0; i < n; ++i) {
    int row = i / perRow, k = i % perRow;
    double t = (k + 0.5) / perRow;
    double mound = std::sin(t * M_PI);
    double x = 14 + t * (w - 28) + rng.range(-2, 2);
    double y = h - 14 - (rows - 1 - row) * 5 - mound * 4 * rows + rng.range(-1, 1);
    fry(cr, x, y, rng.range(20, 27), rng.range(-0.55, 0.55));
  }
}

// A squeeze bottle of sauce standing in the tray; `part` is how full it is.
void bottleFill(cairo_t* cr, double w, double h, double part, const Rgb& sauce) {
  const double cx = w / 2, bw = 26, top = 6, bottom = h - 6;
  // Nozzle and cap.
  polygon(cr, {{cx - 2, top - 4}, {cx + 2, top - 4}, {cx + 4, top + 4}, {cx - 4, top + 4}});
  fillAndOutline(cr, sauce, 1.4);
  rbox(cr, cx - 8, top + 3, 16, 6, 2, darker(sauce, 0.15), 1.6);
  // Clear body with the sauce level showing through.
  cairo_new_path(cr);
  roundedRect(cr, cx - bw / 2, top + 8, bw, bottom - top - 8, 7);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  setColor(cr, Rgb{1, 1, 1, 0.65});
  cairo_fill(cr);
  double level = bottom - (bottom - top - 10) * part;
  cairo_rectangle(cr, cx - bw, level, bw * 2, bottom);
  cairo_pattern_t* g = cairo_pattern_create_linear(cx - bw / 2, 0, cx + bw / 2, 0);
  Rgb a = lighter(sauce, 0.25), b = darker(sauce, 0.1);
  cairo_pattern_add_color_stop_rgb(g, 0, b.r, b.g, b.b);
  cairo_pattern_add_color_stop_rgb(g, 0.35, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  line(cr, cx - bw / 2, level, cx + bw / 2, level, darker(sauce, 0.25), 1.2);
  cairo_restore(cr);
  cairo_new_path(cr);
  roundedRect(cr, cx - bw / 2, top + 8, bw, bottom - top - 8, 7);
  setColor(cr, pal::kOutline);
  cairo_set_line_width(cr, kOutlineWidth);
  cairo_stroke(cr);
  // Label band and a shine.
  rbox(cr, cx - bw / 2 + 2, top + 16, bw - 4, 8, 1, pal::kCream, 1);
  disc(cr, cx, top + 20, 2.4, sauce, 0.8);
  line(cr, cx - bw / 2 + 5, top + 27, cx - bw / 2 + 5, bottom - 5, Rgb{1, 1, 1, 0.7}, 2);
  // A little spill cup beside the bottle shows it is a sauce station.
  cairo_new_path(cr);
  ellipse(cr, cx + 22, bottom - 6, 8, 4);
  fillAndOutline(cr, pal::kWhite, 1.3);
  if (part > 0.5) {
    cairo_new_path(cr);
    ellipse(cr, cx + 22, bottom - 6.5, 5, 2.2);
    fillAndOutline(cr, sauce, 0);
  }
}

// Bamboo skewers standing in a cup; `count` of 1..5 bundles.
void sticksFill(cairo_t* cr, double w, double h, int count) {
  const double cx = w / 2, cupTop = 20, cupBottom = h - 6;
  int sticks = count * 3;
  for (int i = 0; i < sticks; ++i) {
    double t = sticks == 1 ? 0.5 : double(i) / (sticks - 1);
    double spread = 6 + count * 3.5;
    double tx = cx - spread + t * spread * 2, ty = 2 + std::abs(t - 0.5) * 6;
    skewer(cr, cx - 6 + t * 12, cupBottom - 4, tx, ty, 1.8);
  }
  polygon(cr, {{cx - 14, cupTop}, {cx + 14, cupTop}, {cx + 11, cupBottom}, {cx - 11, cupBottom}});
  cairo_pattern_t* g = cairo_pattern_create_linear(cx - 14, 0, cx + 14, 0);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.75, 0.15, 0.15);
  cairo_pattern_add_color_stop_rgb(g, 0.4, 0.95, 0.35, 0.25);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.7, 0.12, 0.14);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  setColor(cr, pal::kOutline);
  cairo_set_line_width(cr, kOutlineWidth);
  cairo_stroke(cr);
  cairo_new_path(cr);
  ellipse(cr, cx, cupTop, 14, 3);
  fillAndOutline(cr, hex(0x7a1e1e), 1.4);
  star(cr, cx, (cupTop + cupBottom) / 2 + 1, 5, 2.2, 5);
  fillAndOutline(cr, pal::kSun, 1);
}

// Stacked paper cartons, nested: `count` of 1..5.
void cartonsFill(cairo_t* cr, double w, double h, int count) {
  const double cx = w / 2;
  for (int i = count - 1; i >= 0; --i) {
    double top = h - 30 - i * 5;
    cartonBack(cr, cx, top, 34, 24);
    cartonFront(cr, cx, top, 34, 24);
  }
}

}  // namespace

void addFood(Jobs& jobs) {
  // Order pictures.
  struct F {
    const char* name;
    Food food;
    bool sticks, cartons, hot;
  };
  const F foods[] = {{"fballs", Food::Fishballs, true, true, true},
                     {"corndogs", Food::Corndogs, true, true, true},
                     {"fries", Food::Fries, false, true, true},
                     {"kk", Food::Kwek, true, true, false}};
  add(jobs, "sticks_empty", 64, 64, [](cairo_t* cr, double, double) { stickOrder(cr, Food::None, Sauce::None); });
  add(jobs, "cartons_empty", 64, 64, [](cairo_t* cr, double, double) { cartonOrder(cr, Food::None, Sauce::None); });
  for (const auto& f : foods) {
    const Sauce sauces[] = {Sauce::None, Sauce::Gravy, Sauce::Ketchup};
    for (Sauce s : sauces) {
      if (s == Sauce::Ketchup && !f.hot) continue;
      std::string suffix = s == Sauce::None ? "" : s == Sauce::Gravy ? "_gravy" : "_hotsauce";
      Food food = f.food;
      if (f.sticks)
        add(jobs, std::string("sticks_") + f.name + suffix, 64, 64,
            [food, s](cairo_t* cr, double, double) { stickOrder(cr, food, s); });
      if (f.cartons)
        add(jobs, std::string("cartons_") + f.name + suffix, 64, 64,
            [food, s](cairo_t* cr, double, double) { cartonOrder(cr, food, s); });
    }
  }

  // Fill pictures (tray sizes: row 1 70 x 45, row 2 110 x 55, row 3 110 x 50).
  struct Q {
    const char* suffix;
    double part;
  };
  const Q quarters[] = {{"", 1.0}, {"75", 0.75}, {"50", 0.5}, {"25", 0.25}};
  for (const auto& q : quarters) {
    double p = q.part;
    add(jobs, std::string("fishballs") + q.suffix, 110, 50,
        [p](cairo_t* cr, double w, double h) { ballFill(cr, w, h, p, false); });
    add(jobs, std::string("kwekkwek") + q.suffix, 110, 50,
        [p](cairo_t* cr, double w, double h) { ballFill(cr, w, h, p, true); });
    add(jobs, std::string("corndogs") + q.suffix, 110, 55,
        [p](cairo_t* cr, double w, double h) { corndogFill(cr, w, h, p); });
    add(jobs, std::string("fries") + q.suffix, 110, 55,
        [p](cairo_t* cr, double w, double h) { friesFill(cr, w, h, p); });
  }
  const Q thirds[] = {{"", 1.0}, {"66", 0.62}, {"33", 0.28}};
  for (const auto& q : thirds) {
    double p = q.part;
    add(jobs, std::string("gravy") + q.suffix, 70, 45,
        [p](cairo_t* cr, double w, double h) { bottleFill(cr, w, h, p, kGravy); });
    add(jobs, std::string("hotsauce") + q.suffix, 70, 45,
        [p](cairo_t* cr, double w, double h) { bottleFill(cr, w, h, p, kKetchup); });
  }
  const Q fifths[] = {{"", 5}, {"80", 4}, {"60", 3}, {"40", 2}, {"20", 1}};
  for (const auto& q : fifths) {
    int c = int(q.part);
    add(jobs, std::string("sticks") + q.suffix, 70, 45,
        [c](cairo_t* cr, double w, double h) { sticksFill(cr, w, h, c); });
    add(jobs, std::string("cartons") + q.suffix, 70, 45,
        [c](cairo_t* cr, double w, double h) { cartonsFill(cr, w, h, c); });
  }
}

}  // namespace scenery
