// Drawing pieces shared by the scenery pictures: the job list, small shapes (palms,
// buildings, clouds, bunting, vehicles) and the foods, so the backgrounds, the stall,
// the orders, the items and the newspaper pages all draw them the same way.
#pragma once

#include "ArtKit.h"

#include <functional>
#include <string>
#include <vector>

namespace scenery {

using art::Rgb;

using art::Job;
using art::Jobs;

// Adds one picture job (base size and "_2x" twin).
inline void add(Jobs& jobs, const std::string& name, int w, int h, art::DrawFn draw) {
  art::addPicture(jobs, name, w, h, std::move(draw));
}

// Picture groups.
void addBackgrounds(Jobs& jobs);  // bg_sim1..7 and the location thumbnails
void addStall(Jobs& jobs);        // table, roof, posts per cart level; mat; trays
void addFood(Jobs& jobs);         // supply fill pictures and order pictures
void addItems(Jobs& jobs);        // carried items and their foodcart icons
void addEffects(Jobs& jobs);      // smudges, notes, gleams, check, cross
void addPapers(Jobs& jobs);       // newspaper front pages
void addTitle(Jobs& jobs);        // title scenery

// Scenes reused by other pictures (thumbnails, newspaper photos), drawn in the
// 320 x 568 frame of a background.
void drawLocation(cairo_t* cr, int location);
// The whole stall of a cart level (1..6) seen from behind the counter, 320 x 568 frame.
void drawStallFront(cairo_t* cr, int level);
// A small food cart seen from the street, standing on (cx, baseY), about 120 x 100 at scale 1.
// `grown` draws the bigger, repainted cart with a name board.
void streetCart(cairo_t* cr, double cx, double baseY, double scale, bool grown = false);
// A food truck seen from the street, about 200 x 110 at scale 1.
void foodTruck(cairo_t* cr, double cx, double baseY, double scale);

// ---- shapes (they fill and outline) ----
void box(cairo_t* cr, double x, double y, double w, double h, const Rgb& fill, double outline = art::kOutlineWidth);
void rbox(cairo_t* cr, double x, double y, double w, double h, double r, const Rgb& fill,
          double outline = art::kOutlineWidth);
// A box with a vertical gradient and an outline.
void gbox(cairo_t* cr, double x, double y, double w, double h, double r, const Rgb& top, const Rgb& bottom,
          double outline = art::kOutlineWidth);
void disc(cairo_t* cr, double cx, double cy, double r, const Rgb& fill, double outline = art::kOutlineWidth);
void line(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgb& c, double w);
// The sky: a vertical gradient over the whole width from y0 to y1.
void sky(cairo_t* cr, double w, double y0, double y1, const Rgb& top, const Rgb& bottom);
void cloud(cairo_t* cr, double cx, double cy, double w, double h, const Rgb& fill, double outline = art::kOutlineWidth);
void palm(cairo_t* cr, double x, double baseY, double height, double lean, double scale = 1.0);
void bush(cairo_t* cr, double cx, double baseY, double w, double h, const Rgb& c);
// A building with a grid of windows; `lit` lights some windows warm yellow.
void building(cairo_t* cr, double x, double baseY, double w, double h, const Rgb& wall, const Rgb& window,
              unsigned seed, double lit = 0.0, double outline = 1.5);
// Triangular flags hanging on a sagging string from (x0, y0) to (x1, y1).
void bunting(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, double flagW, unsigned seed);
// Round bulbs on a sagging wire.
void lights(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, int count, bool glow);
// A jeepney seen from the side, wheels on baseY.
void jeepney(cairo_t* cr, double cx, double baseY, double scale, const Rgb& body);
void wheel(cairo_t* cr, double cx, double cy, double r);

// A music note (pair: two beamed quavers) with its top-left near (x, y), about 20 x 26 at s = 1.
void musicNote(cairo_t* cr, double x, double y, double s, const Rgb& c, bool pair);

// ---- foods ----
void fishball(cairo_t* cr, double cx, double cy, double r);
void kwekkwek(cairo_t* cr, double cx, double cy, double r);
// A corndog lying along the angle (radians), centred at (cx, cy).
void corndog(cairo_t* cr, double cx, double cy, double len, double angle);
void fry(cairo_t* cr, double cx, double cy, double len, double angle);
void skewer(cairo_t* cr, double x0, double y0, double x1, double y1, double w = 3.0);
// A paper food carton: back part (drawn before the food) and front part (after).
void cartonBack(cairo_t* cr, double cx, double topY, double w, double h);
void cartonFront(cairo_t* cr, double cx, double topY, double w, double h);
// A sauce drizzle: a wavy ribbon over the given points.
void drizzle(cairo_t* cr, const std::vector<std::pair<double, double>>& pts, const Rgb& c, double width);

inline const Rgb kGravy = art::hex(0xffc21a);
inline const Rgb kKetchup = art::hex(0xe0261f);
inline const Rgb kFishball = art::hex(0xd9973f);
inline const Rgb kBatter = art::hex(0xf08a1c);
inline const Rgb kKwek = art::hex(0xff7a12);
inline const Rgb kFries = art::hex(0xffd54a);
inline const Rgb kBamboo = art::hex(0xe6c27a);
inline const Rgb kCarton = art::hex(0xf4efe4);
inline const Rgb kGold = art::hex(0xf5c02e);

}  // namespace scenery
