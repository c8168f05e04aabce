// Shared drawing kit of the picture generators: one canvas per picture, drawn in
// base units and written at 1x and 2x, a common palette and outline style, and text
// in the game's font. Everything is deterministic: same code, same bytes.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace art {

struct Rgb {
  double r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB, with an optional alpha 0..1.
Rgb hex(unsigned rgb, double alpha = 1.0);
// Mixes two colours: t = 0 gives a, t = 1 gives b.
Rgb mix(const Rgb& a, const Rgb& b, double t);
Rgb lighter(const Rgb& c, double t);  // towards white
Rgb darker(const Rgb& c, double t);   // towards black

// The house palette: warm, bright, tropical, with one dark outline colour.
namespace palette {
inline const Rgb kOutline = hex(0x3a2418);
inline const Rgb kCream = hex(0xfff3d6);
inline const Rgb kSand = hex(0xf6d58e);
inline const Rgb kSun = hex(0xffc93c);
inline const Rgb kOrange = hex(0xff8c2b);
inline const Rgb kTomato = hex(0xe8452c);
inline const Rgb kCherry = hex(0xb8202f);
inline const Rgb kLeaf = hex(0x58b947);
inline const Rgb kPalm = hex(0x2e8b57);
inline const Rgb kSky = hex(0x6cc7f0);
inline const Rgb kSea = hex(0x1f9ecf);
inline const Rgb kNight = hex(0x23305e);
inline const Rgb kWood = hex(0xa0623a);
inline const Rgb kWoodDark = hex(0x6e3d22);
inline const Rgb kSteel = hex(0xc9d3da);
inline const Rgb kWhite = hex(0xffffff);
inline const Rgb kBlack = hex(0x000000);
inline const Rgb kCoin = hex(0xf7b928);
inline const Rgb kCoinGreen = hex(0x4e8323);  // the cash figure green (78, 131, 35)
}  // namespace palette

// Standard outline width in base units.
inline constexpr double kOutlineWidth = 2.0;

// Colour helpers on a cairo context.
void setColor(cairo_t* cr, const Rgb& c);
// Fills the current path with `fill`, then strokes it with the outline colour.
void fillAndOutline(cairo_t* cr, const Rgb& fill, double width = kOutlineWidth, const Rgb& outline = palette::kOutline);
// Strokes the current path twice: the outline colour at `outerWidth`, then `color` at
// `innerWidth` on top (an outlined line). The path is consumed.
void strokeOutlined(cairo_t* cr, const Rgb& color, double innerWidth, double outerWidth,
                    const Rgb& outline = palette::kOutline);
// A vertical two-stop gradient fill of the current path (top colour to bottom colour).
void fillVertical(cairo_t* cr, double y0, double y1, const Rgb& top, const Rgb& bottom);

// Paths (they only build the path; fill or stroke them afterwards).
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotationDeg = -90);
void polygon(cairo_t* cr, const std::vector<std::pair<double, double>>& pts);

// Text in the game's font (a marker-style face installed from Debian), in its regular
// weight when `plain` is true. `align`: 0 left, 0.5 centre, 1 right of x; y is the
// baseline. Returns the advance width.
double text(cairo_t* cr, const std::string& s, double x, double y, double size, const Rgb& c, double align = 0.0,
            bool plain = false, bool bold = true);
// The same text with a dark outline around the letters (titles, signs).
double outlinedText(cairo_t* cr, const std::string& s, double x, double y, double size, const Rgb& fill,
                    const Rgb& outline, double outlineWidth, double align = 0.0);
double textWidth(cairo_t* cr, const std::string& s, double size, bool plain = false, bool bold = true);

// An achievement's badge on a kBadgeSize-square picture: a drop shadow, a golden rim and
// a round field shaded from `fieldTop` to `fieldBottom`; `emblem` draws inside the field
// (centre (24, 24), radius kBadgeField), clipped to it, before the field's gloss.
inline constexpr int kBadgeSize = 48;
inline constexpr double kBadgeField = 17.5;
void badge(cairo_t* cr, const Rgb& fieldTop, const Rgb& fieldBottom, const std::function<void(cairo_t*)>& emblem);

using DrawFn = std::function<void(cairo_t* cr, double w, double h)>;

// Draws one picture of w x h base units and writes "<name>.png" (w x h pixels),
// "<name>_2x.png" (2w x 2h pixels) and "<name>_4x.png" (4w x 4h, for screens drawn at
// three or more pixels per unit) into outDir. `name` is the file name without
// ".png", e.g. "title_button_play". The draw function works in base units.
void picture(const std::string& outDir, const std::string& name, int w, int h, const DrawFn& draw);

// Writes a single PNG of exactly w x h pixels, drawn at `scale` pixels per base unit
// (for sprite sheets whose "_2x" twin is named separately).
void writePng(const std::string& path, int w, int h, double scale, const DrawFn& draw);

// One picture (or sheet) to draw: the job writes its own file(s) into outDir.
struct Job {
  std::string name;
  std::function<void(const std::string& outDir)> run;
};
using Jobs = std::vector<Job>;

// Adds the job of one picture (base size and its "_2x" twin, see picture()).
void addPicture(Jobs& jobs, const std::string& name, int w, int h, DrawFn draw);

// Runs the jobs on up to `maxThreads` threads. Every job owns its cairo surfaces, so
// they run freely side by side; the files are the same whatever the order.
void runJobs(const Jobs& jobs, const std::string& outDir, unsigned maxThreads = 6);

// Deterministic pseudo-random numbers for texture detail (never the wall clock).
class Rng {
 public:
  explicit Rng(unsigned seed) : state_(seed ? seed : 1u) {}
  unsigned next();
  double uniform();                  // [0, 1)
  double range(double a, double b);  // [a, b)
 private:
  unsigned state_;
};

}  // namespace art
