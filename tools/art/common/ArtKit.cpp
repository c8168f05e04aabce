/*
 * Wraps cairo for the picture generators: colour arithmetic, path builders, fills, strokes, text,
 * a badge, PNG output and a small thread pool. The shape helpers only add to the context's current
 * path, which the painting helpers then use, so a path that is neither consumed nor cleared
 * carries over into the next drawing step. addPicture() wraps a draw function in a job, runJobs()
 * deals the jobs out to threads, and such a job goes through picture() to writePng(), which
 * creates a surface and context of its own.
 */
#include "ArtKit.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>

namespace art {

// Each channel is shifted into the low byte and divided by 255, so 0xff8c2b gives r = 1.0, g =
// 140/255 = 0.549 and b = 43/255 = 0.169. Bits above the low 24 are ignored.
Rgb hex(unsigned rgb, double alpha) {
  return Rgb{((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

// Alpha is blended like the other channels. t is not clamped, so a value outside 0..1 extrapolates
// past a or b.
Rgb mix(const Rgb& a, const Rgb& b, double t) {
  return Rgb{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Rgb lighter(const Rgb& c, double t) { return mix(c, Rgb{1, 1, 1, c.a}, t); }
Rgb darker(const Rgb& c, double t) { return mix(c, Rgb{0, 0, 0, c.a}, t); }

void setColor(cairo_t* cr, const Rgb& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// Consumes the path in both branches, so the next shape starts clean. With an outline, the line
// width and the round joins and caps stay set on the context afterwards.
void fillAndOutline(cairo_t* cr, const Rgb& fill, double width, const Rgb& outline) {
  setColor(cr, fill);
  cairo_fill_preserve(cr);
  if (width > 0) {
    setColor(cr, outline);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  } else {
    cairo_new_path(cr);
  }
}

// The visible rim is half the difference of the widths on each side: 5 under 3 leaves 1 unit.
// Joins and caps are whatever the context already has.
void strokeOutlined(cairo_t* cr, const Rgb& color, double innerWidth, double outerWidth, const Rgb& outline) {
  setColor(cr, outline);
  cairo_set_line_width(cr, outerWidth);
  cairo_stroke_preserve(cr);
  setColor(cr, color);
  cairo_set_line_width(cr, innerWidth);
  cairo_stroke(cr);
}

// The path is kept so that the caller can still outline it; a caller that does not must clear it.
// Beyond y0 and y1 the end colours simply continue.
void fillVertical(cairo_t* cr, double y0, double y1, const Rgb& top, const Rgb& bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  // Drops only this function's reference; the context holds its own while the pattern is its
  // source.
  cairo_pattern_destroy(p);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Limits the radius to half the shorter side, so the corner arcs meet instead of crossing: an 8
  // x 10 box asked for r = 6 gets 4.
  r = std::min(r, std::min(w, h) / 2);
  cairo_new_sub_path(cr);
  // cairo_arc() joins each arc to the previous point with a straight line, which draws the sides.
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

// Builds a unit circle under a scaled matrix and restores the matrix before any stroke, so an
// outline keeps an even width. Both radii must be nonzero, or the matrix cannot be inverted.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotationDeg) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    double r = (i % 2 == 0) ? outer : inner;
    // Tips and notches alternate every 180 / points degrees, 36 for a five-pointed star. As y
    // grows downward, a rotation of -90 puts the first tip at the top.
    double a = (rotationDeg + i * 180.0 / points) * M_PI / 180.0;
    double px = cx + r * std::cos(a), py = cy + r * std::sin(a);
    if (i == 0)
      cairo_move_to(cr, px, py);
    else
      cairo_line_to(cr, px, py);
  }
  cairo_close_path(cr);
}

void polygon(cairo_t* cr, const std::vector<std::pair<double, double>>& pts) {
  cairo_new_sub_path(cr);
  for (size_t i = 0; i < pts.size(); ++i) {
    if (i == 0)
      cairo_move_to(cr, pts[i].first, pts[i].second);
    else
      cairo_line_to(cr, pts[i].first, pts[i].second);
  }
  cairo_close_path(cr);
}

// One family for every text of the game: the marker-style face, its regular weight
// for plain text and its bold otherwise.
static void selectFont(cairo_t* cr, double size, bool plain, bool bold) {
  // `plain` wins over `bold`: with both true the weight is normal.
  cairo_select_font_face(cr, "Comic Neue", CAIRO_FONT_SLANT_NORMAL,
                         bold && !plain ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

double textWidth(cairo_t* cr, const std::string& s, double size, bool plain, bool bold) {
  cairo_save(cr);
  selectFont(cr, size, plain, bold);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, s.c_str(), &ext);
  cairo_restore(cr);
  return ext.x_advance;
}

double text(cairo_t* cr, const std::string& s, double x, double y, double size, const Rgb& c, double align, bool plain,
            bool bold) {
  cairo_save(cr);
  selectFont(cr, size, plain, bold);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, s.c_str(), &ext);
  setColor(cr, c);
  // An advance of 40 with align 0.5 starts the text at x - 20.
  cairo_move_to(cr, x - ext.x_advance * align, y);
  cairo_show_text(cr, s.c_str());
  cairo_restore(cr);
  return ext.x_advance;
}

double outlinedText(cairo_t* cr, const std::string& s, double x, double y, double size, const Rgb& fill,
                    const Rgb& outline, double outlineWidth, double align) {
  cairo_save(cr);
  selectFont(cr, size, false, true);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, s.c_str(), &ext);
  cairo_move_to(cr, x - ext.x_advance * align, y);
  cairo_text_path(cr, s.c_str());
  setColor(cr, outline);
  // The stroke is centred on the letters' edges and the fill then hides its inner half, so the
  // doubled width leaves outlineWidth showing outside.
  cairo_set_line_width(cr, outlineWidth * 2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  setColor(cr, fill);
  cairo_fill(cr);
  cairo_restore(cr);
  return ext.x_advance;
}

void badge(cairo_t* cr, const Rgb& fieldTop, const Rgb& fieldBottom, const std::function<void(cairo_t*)>& emblem) {
  const double c = kBadgeSize / 2.0;
  cairo_new_path(cr);
  ellipse(cr, c, c + 1.3, 22.4, 22.4);
  setColor(cr, hex(0x000000, 0.28));
  cairo_fill(cr);
  // The rim: polished gold with an engraved line.
  ellipse(cr, c, c, 21.8, 21.8);
  cairo_pattern_t* gold = cairo_pattern_create_radial(c - 7, c - 9, 2, c, c, 23);
  cairo_pattern_add_color_stop_rgb(gold, 0, 1.0, 0.95, 0.62);
  cairo_pattern_add_color_stop_rgb(gold, 0.6, 0.97, 0.74, 0.2);
  cairo_pattern_add_color_stop_rgb(gold, 1, 0.78, 0.5, 0.08);
  cairo_set_source(cr, gold);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(gold);
  setColor(cr, palette::kOutline);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  ellipse(cr, c, c, 19.6, 19.6);
  setColor(cr, hex(0xb07414, 0.8));
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  // The field.
  ellipse(cr, c, c, kBadgeField, kBadgeField);
  fillVertical(cr, c - kBadgeField, c + kBadgeField, fieldTop, fieldBottom);
  cairo_save(cr);
  ellipse(cr, c, c, kBadgeField, kBadgeField);
  cairo_clip(cr);
  cairo_new_path(cr);
  if (emblem) emblem(cr);
  cairo_restore(cr);
  // cairo_restore() removes the clip but not a path the emblem left behind, which would otherwise
  // join the next stroke.
  cairo_new_path(cr);
  ellipse(cr, c, c, kBadgeField, kBadgeField);
  setColor(cr, palette::kOutline);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  // Gloss on the upper left.
  cairo_new_path(cr);
  // Angles run clockwise on screen, so this arc goes from about 194 to 256 degrees, left to nearly
  // the top.
  cairo_arc(cr, c, c, kBadgeField - 2.6, M_PI * 1.08, M_PI * 1.42);
  setColor(cr, hex(0xffffff, 0.45));
  cairo_set_line_width(cr, 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void writePng(const std::string& path, int w, int h, double scale, const DrawFn& draw) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, scale, scale);
  // The draw function gets the size in base units: 1800 x 600 pixels at scale 3 is 600 x 200.
  draw(cr, w / scale, h / scale);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    std::exit(1);
  }
  cairo_surface_destroy(surface);
}

// Calls `draw` three times, so it must give the same picture each time; random detail has to be
// seeded afresh inside it.
void picture(const std::string& outDir, const std::string& name, int w, int h, const DrawFn& draw) {
  writePng(outDir + "/" + name + ".png", w, h, 1.0, draw);
  writePng(outDir + "/" + name + "_2x.png", w * 2, h * 2, 2.0, draw);
  writePng(outDir + "/" + name + "_4x.png", w * 4, h * 4, 4.0, draw);
}

void addPicture(Jobs& jobs, const std::string& name, int w, int h, DrawFn draw) {
  // Everything is captured by value because the job runs after this call has returned.
  jobs.push_back({name, [name, w, h, draw](const std::string& outDir) { picture(outDir, name, w, h, draw); }});
}

void runJobs(const Jobs& jobs, const std::string& outDir, unsigned maxThreads) {
  std::atomic<size_t> next{0};
  // hardware_concurrency() may return 0 when unknown; the outer max still starts one worker.
  const unsigned n = std::max(1u, std::min(maxThreads, std::thread::hardware_concurrency()));
  std::vector<std::thread> workers;
  for (unsigned i = 0; i < n; ++i) {
    workers.emplace_back([&]() {
      // fetch_add() hands each index to just one worker, and a worker ends at its first index past
      // the last job.
      for (size_t j; (j = next.fetch_add(1)) < jobs.size();) jobs[j].run(outDir);
    });
  }
  for (auto& t : workers) t.join();
}

// Zero would map to itself forever; the constructor replaces a zero seed, and these steps never
// turn a nonzero state into zero.
unsigned Rng::next() {
  // xorshift32
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}
// Uses the low 24 bits over 2^24, so the result stays below 1 and int(uniform() * 6) is at most 5.
double Rng::uniform() { return (next() & 0xffffff) / double(0x1000000); }
double Rng::range(double a, double b) { return a + (b - a) * uniform(); }

}  // namespace art
