#pragma once

// What the renderer's files share: colour and vertex helpers, pixel boxes, and the
// decoding of pictures and texts into surfaces. Only the renderer includes it.

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/display/Display.h"
#include "platform/render/Coverage.h"
#include "platform/render/Fonts.h"

namespace mv::render_detail {

inline Uint8 channel(double v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }

inline SDL_Color toSdl(Color c, double alpha) {
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a * alpha)};
}

inline Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

inline SDL_Vertex vertex(Point p, SDL_Color color, float u = 0, float v = 0) {
  return SDL_Vertex{{static_cast<float>(p.x), static_cast<float>(p.y)}, color, {u, v}};
}

// Pixels per local unit of a map (its mean scale).
inline double meanScale(const Transform& m) { return std::sqrt(std::abs(m.determinant())); }

// Two triangles of a quad given by four corners in order.
inline void pushQuad(std::vector<SDL_Vertex>& out, const SDL_Vertex q[4]) {
  out.insert(out.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
}

inline void pushBox(std::vector<SDL_Vertex>& out, const Transform& m, const Bounds& b, SDL_Color c) {
  if (b.xMax <= b.xMin || b.yMax <= b.yMin) return;
  const SDL_Vertex q[4] = {vertex(m.apply(b.xMin, b.yMin), c), vertex(m.apply(b.xMax, b.yMin), c),
                           vertex(m.apply(b.xMax, b.yMax), c), vertex(m.apply(b.xMin, b.yMax), c)};
  pushQuad(out, q);
}

// What a picture covers, for culling (empty for small pictures, which are drawn
// whole and hide nothing).
CoverageMap coverageOf(SDL_Surface* s);

inline Bounds grow(const Bounds& b, double by) { return {b.xMin - by, b.yMin - by, b.xMax + by, b.yMax + by}; }

// Colours in a layer are premultiplied by alpha (see StageRenderer::layerFor).
SDL_BlendMode premultipliedBlend();

inline Bounds boundsOf(const SDL_Rect& r) {
  return {static_cast<double>(r.x), static_cast<double>(r.y), static_cast<double>(r.x + r.w),
          static_cast<double>(r.y + r.h)};
}

inline bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// A picture file as a surface the renderer takes without converting it: SDL would
// widen three-byte pixels to four when making the texture (the same conversion,
// done here so that it can be done ahead, on another thread).
SDL_Surface* loadPicture(const std::string& path);

// A text drawn white (its colour is applied as a colour modulation), lines broken at
// '\n' only.
SDL_Surface* renderText(Fonts& fonts, const std::string& text, const std::string& fontName, int pixelSize,
                        TextAlign align);

// The pixel size a text is drawn at under a map.
inline int textPixelSize(const Text& text, const Transform& m) {
  return static_cast<int>(std::lround(std::clamp(text.size * meanScale(m), 1.0, 2048.0)));
}

// How far from the target's origin a pixel coordinate handed to SDL may lie. SDL's
// rasterisers turn coordinates into integers, and no target is a thousandth of this
// wide: what lies further out (an object dragged or scrolled absurdly far, or at a
// non-finite place) is on no target and is left out, and boxes are cut at it.
constexpr double kMaxPixelCoordinate = 1 << 22;

// A coordinate within the reach above: NaN counts as the far negative end.
inline double withinPixelReach(double v) {
  return v >= -kMaxPixelCoordinate ? std::min(v, kMaxPixelCoordinate) : -kMaxPixelCoordinate;
}

// Whether an object's box under a map (local to pixels) lies wholly within reach.
bool withinReach(const DisplayObject& obj, const Transform& m);

inline SDL_Rect toPixelRect(const Bounds& b) {
  const int x0 = static_cast<int>(std::floor(withinPixelReach(b.xMin)));
  const int y0 = static_cast<int>(std::floor(withinPixelReach(b.yMin)));
  const int x1 = static_cast<int>(std::ceil(withinPixelReach(b.xMax)));
  const int y1 = static_cast<int>(std::ceil(withinPixelReach(b.yMax)));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace mv::render_detail
