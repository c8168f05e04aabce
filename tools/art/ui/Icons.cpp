// Icons of the status bar, the lists and the details, thumbnails and small gauges.
#include "Pictures.h"

#include <cmath>

namespace ui {

using namespace art;
namespace pal = art::palette;

namespace {

using Glyph = std::function<void(cairo_t*, double, double, double)>;  // cx, cy, scale

// A rounded tile in `base` with the glyph on top; s = 1 for a 38-unit tile.
void tile(cairo_t* cr, double size, const Rgb& base, const Glyph& glyph) {
  // At size 38 the margin is 2.28. The shadow's foot then lies at 36.72 and the face's at 34.72,
  // so two units of shadow show below the tile.
  double m = size * 0.06;
  roundedRect(cr, m, m + 1, size - 2 * m, size - 2 * m, size * 0.22);
  setColor(cr, hex(0x000000, 0.25));
  cairo_fill(cr);
  roundedRect(cr, m, m, size - 2 * m, size - 2 * m - 1, size * 0.22);
  fillVertical(cr, m, size - m, lighter(base, 0.3), darker(base, 0.08));
  // The gradient leaves its path in place, so the fully transparent fill here only adds the
  // outline. Its width grows with the tile, 1.71 at 38 units and 2.7 at 60, and the 1.2 floor
  // takes over below about 27 units.
  fillAndOutline(cr, hex(0, 0), std::max(1.2, size * 0.045));
  roundedRect(cr, m + size * 0.08, m + size * 0.06, size - 2 * m - size * 0.16, size * 0.3, size * 0.14);
  setColor(cr, hex(0xffffff, 0.25));
  cairo_fill(cr);
  // Glyphs are drawn for a 38-unit tile: a 32-unit tile passes about 0.84 and a 60-unit one about
  // 1.58.
  glyph(cr, size / 2, size / 2, size / 38.0);
}

// The figure is anchored 24 scaled units below the centre and clipped to a 32-unit square, which
// cuts off what falls outside the tile's middle. A cairo clip can only shrink, so the save and
// restore pair is what gives the full drawing area back for the star.
void faceGlyph(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_rectangle(cr, cx - 16 * s, cy - 16 * s, 32 * s, 32 * s);
  cairo_clip(cr);
  customer(cr, cx, cy + 24 * s, 0.72 * s, pal::kTomato, 1);
  cairo_restore(cr);
  star(cr, cx + 10 * s, cy - 10 * s, 5 * s, 2.2 * s, 5);
  fillAndOutline(cr, pal::kSun, 1.1);
}

// The carton comes second so that it covers the sticks where they overlap.
void foodGlyph(cairo_t* cr, double cx, double cy, double s) {
  sticks(cr, cx - 6 * s, cy + 1 * s, 0.9 * s, 1, 1);
  carton(cr, cx + 6 * s, cy + 4 * s, 0.95 * s, 3, 2);
}

// Builds the stack from the bottom up, so each coin hides part of the one below. `by` is the
// centre of the lowest coin's lower ellipse. With r = 6.2 and by = 16 the three coins sit at y 16,
// 12.59 and 9.18, each with its face 1.24 higher.
void coinStack(cairo_t* cr, double cx, double by, double r, int n) {
  for (int i = 0; i < n; ++i) {
    double y = by - i * r * 0.55;
    ellipse(cr, cx, y, r, r * 0.45);
    cairo_rectangle(cr, cx - r, y - r * 0.2, 2 * r, r * 0.2);
    fillAndOutline(cr, darker(pal::kCoin, 0.15), std::max(0.8, r * 0.16));
    ellipse(cr, cx, y - r * 0.2, r, r * 0.45);
    fillAndOutline(cr, pal::kCoin, std::max(0.8, r * 0.16));
  }
}

void starSlot(cairo_t* cr, double w, double h) {
  star(cr, w / 2, h / 2 + 1.5, 16, 8, 5);
  setColor(cr, hex(0x3a2418, 0.28));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0x3a2418, 0.6));
  cairo_set_line_width(cr, 1.6);
  // Round joins keep the stroke from growing spikes at the star's points.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  // Light lower rim of the recess.
  cairo_save(cr);
  // Cairo transforms points as they are added to the path, so the star stays one unit lower after
  // the restore, which does not bring back the old path.
  cairo_translate(cr, 0, 1);
  star(cr, w / 2, h / 2 + 1.5, 16, 8, 5);
  cairo_restore(cr);
  setColor(cr, hex(0xffffff, 0.35));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

}  // namespace

// The icon and thumbnail tables are local to this function, so jobs must hold their own copies of
// whatever they draw with.
void addIconPictures(Jobs& jobs) {
  addPicture(jobs, "icon_cash", 20, 20, [](cairo_t* cr, double, double) {
    coinStack(cr, 8, 16, 6.2, 3);
    coin(cr, 14, 13, 5);
  });
  addPicture(jobs, "icon_coins", 14, 13, [](cairo_t* cr, double, double) { coin(cr, 7, 6.5, 5.6); });
  addPicture(jobs, "icon_clock", 18, 18, [](cairo_t* cr, double, double) { clockFace(cr, 9, 9, 7.6); });

  struct ListIcon {
    const char* name;
    Rgb base;
    Glyph glyph;
  };
  // Shared drawing functions that already take centre and scale go in directly; a lambda wraps
  // those that need a nudge or a different size.
  const std::vector<ListIcon> list = {
      {"icon_required", pal::kTomato, clipboard},
      {"icon_food", pal::kSun, foodGlyph},
      {"icon_upgrade", pal::kSky, upArrow},
      {"icon_optional", pal::kLeaf, giftBox},
      {"icon_premium", hex(0x8a5cc9), crown},
      {"icon_char", pal::kOrange, faceGlyph},
      {"icon_dc", pal::kSea, calendar},
      {"icon_videoad", pal::kCherry, playScreen},
      {"icon_fb", pal::kSea, [](cairo_t* cr, double x, double y, double s) { thumbsUp(cr, x, y, 1.05 * s); }},
      {"icon_twitter", pal::kSky,
       [](cairo_t* cr, double x, double y, double s) { megaphone(cr, x - 2 * s, y, 0.95 * s); }},
  };
  for (const auto& li : list) {
    // `li` is captured by value, because a reference into `list` would dangle once this function
    // returns.
    addPicture(jobs, li.name, 38, 38, [li](cairo_t* cr, double w, double) { tile(cr, w, li.base, li.glyph); });
  }

  // Lifetime statistics icons (shown at half size in the rows).
  addPicture(jobs, "icon_list_special", 32, 32, [](cairo_t* cr, double, double) {
    star(cr, 16, 16, 14, 5, 4, 0);
    fillAndOutline(cr, pal::kSun, 1.6);
    star(cr, 25, 7, 5, 1.8, 4, 0);
    fillAndOutline(cr, pal::kWhite, 1.2);
  });
  addPicture(jobs, "icon_list_def", 32, 32, [](cairo_t* cr, double w, double) {
    tile(cr, w, pal::kSky, [](cairo_t* c, double x, double y, double s) {
      for (int i = 0; i < 3; ++i) {
        // Bars of 7, 12 and 17 scaled units share one foot, 10 below the centre, because the
        // height is subtracted from it.
        double bh = (7 + i * 5) * s;
        cairo_rectangle(c, x + (-10 + i * 7) * s, y + 10 * s - bh, 5.5 * s, bh);
        fillAndOutline(c, i == 2 ? pal::kLeaf : pal::kSun, 1.2);
      }
    });
  });
  addPicture(jobs, "icon_list_best", 32, 32, [](cairo_t* cr, double w, double) {
    tile(cr, w, pal::kLeaf, [](cairo_t* c, double x, double y, double s) { trophy(c, x, y, 1.05 * s); });
  });
  addPicture(jobs, "icon_list_worst", 32, 32, [](cairo_t* cr, double w, double) {
    tile(cr, w, pal::kTomato, [](cairo_t* c, double x, double y, double s) {
      cairo_save(c);
      // Moving the origin to the glyph's centre before flipping turns the arrow over in place.
      // Flipping about the picture's own origin would throw it off the top.
      cairo_translate(c, x, y);
      cairo_scale(c, 1, -1);
      upArrow(c, 0, 0, s);
      cairo_restore(c);
    });
  });

  // Detail thumbnails, 60 x 60.
  struct Thumb {
    const char* name;
    Rgb base;
    Glyph glyph;
  };
  const std::vector<Thumb> thumbs = {
      {"thumb_dc", pal::kSea, [](cairo_t* c, double x, double y, double s) { calendar(c, x, y, 1.0 * s); }},
      {"thumb_fb", pal::kSea, [](cairo_t* c, double x, double y, double s) { thumbsUp(c, x, y, 1.05 * s); }},
      {"thumb_fc", pal::kSky, [](cairo_t* c, double x, double y, double s) { stall(c, x, y + 16 * s, 0.5 * s); }},
      {"thumb_food", pal::kSun, foodGlyph},
      {"thumb_loc", pal::kSky,
       [](cairo_t* c, double x, double y, double s) {
         cairo_rectangle(c, x - 16 * s, y + 8 * s, 32 * s, 7 * s);
         fillAndOutline(c, pal::kSand, 1.2);
         palm(c, x - 8 * s, y + 10 * s, 0.45 * s);
         // Map pin.
         cairo_new_path(c);
         // The arc runs clockwise over the top from lower left to lower right. The line then drops
         // to the tip, 13 scaled units below the head's centre, and closing the path draws the
         // other slanted side.
         cairo_arc(c, x + 7 * s, y - 4 * s, 6 * s, M_PI * 0.8, M_PI * 2.2);
         cairo_line_to(c, x + 7 * s, y + 9 * s);
         cairo_close_path(c);
         fillAndOutline(c, pal::kTomato, 1.4);
         ellipse(c, x + 7 * s, y - 4 * s, 2.2 * s, 2.2 * s);
         fillAndOutline(c, pal::kWhite, 1.0);
       }},
      {"thumb_rent", pal::kOrange,
       [](cairo_t* c, double x, double y, double s) {
         house(c, x - 2 * s, y + 1 * s, 1.25 * s);
         coin(c, x + 9 * s, y + 8 * s, 6 * s);
       }},
      {"thumb_twitter", pal::kSky,
       [](cairo_t* c, double x, double y, double s) { megaphone(c, x - 2 * s, y, 0.95 * s); }},
      {"thumb_videoad", pal::kCherry, playScreen},
  };
  for (const auto& t : thumbs) {
    addPicture(jobs, t.name, 60, 60, [t](cairo_t* cr, double w, double) {
      // The inner reference is to the job's own copy of `t`, which outlives the call because
      // `tile` runs the glyph at once. The 0.95 brings the scale at 60 units to exactly 1.5.
      tile(cr, w, t.base, [&t](cairo_t* c, double x, double y, double s) { t.glyph(c, x, y, s * 0.95); });
    });
  }

  addPicture(jobs, "stats_starmark", 36, 34, starSlot);

  addPicture(jobs, "bargraph", 30, 90, [](cairo_t* cr, double w, double h) {
    roundedRect(cr, 2, 1, w - 4, h - 2, 5);
    fillVertical(cr, 0, h, lighter(pal::kLeaf, 0.3), darker(pal::kLeaf, 0.15));
    fillAndOutline(cr, hex(0, 0), 1.6);
    roundedRect(cr, 6, 4, 5, h - 10, 2.5);
    setColor(cr, hex(0xffffff, 0.35));
    cairo_fill(cr);
  });

  addPicture(jobs, "pbar", 60, 8, [](cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    fillVertical(cr, 0, h, lighter(pal::kLeaf, 0.35), darker(pal::kLeaf, 0.1));
    // Drops the bar's rectangle, which the gradient fill kept; otherwise the highlight would be
    // painted over the whole bar.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 1, w, 2);
    setColor(cr, hex(0xffffff, 0.4));
    cairo_fill(cr);
  });
  // The opening measures 60 x 8 and starts 2 units in, exactly the size of the "pbar" picture.
  addPicture(jobs, "pbar_border", 64, 12, [](cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    roundedRect(cr, 0.5, 0.5, w - 1, h - 1, 4);
    roundedRect(cr, 2, 2, w - 4, h - 4, 2);
    // Even-odd turns the inner rectangle into a hole; under the winding rule, two outlines running
    // the same way would fill solid.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    setColor(cr, pal::kOutline);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // This glint spans y 1.2 to 3.2, so it reaches 1.2 units into the opening.
    roundedRect(cr, 1.2, 1.2, w - 2.4, 2, 1);
    setColor(cr, hex(0xffffff, 0.25));
    cairo_fill(cr);
  });
}

}  // namespace ui
