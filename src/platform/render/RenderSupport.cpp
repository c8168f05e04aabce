#include "platform/render/RenderSupport.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#ifdef __EMSCRIPTEN__
#include "platform/web/PackedPoses.h"
#endif

namespace mv::render_detail {

namespace {

// Pictures smaller than this on both sides are drawn whole and hide nothing.
constexpr int kCoverageMinSize = 64;
// Cells of what pictures cover.
constexpr int kPictureCell = 16;

}  // namespace

CoverageMap coverageOf(SDL_Surface* s) {
  if (!s || (s->w < kCoverageMinSize && s->h < kCoverageMinSize)) return {};
  const SDL_PixelFormat* f = s->format;
  Uint32 key = 0;
  if (f->BytesPerPixel == 4 && f->Amask == (0xFFu << f->Ashift) && f->Ashift % 8 == 0)
    return CoverageMap(static_cast<const std::uint8_t*>(s->pixels) + f->Ashift / 8, s->w, s->h, s->pitch, 4,
                       kPictureCell);
  if (f->Amask == 0 && !f->palette && SDL_GetColorKey(s, &key) != 0)
    return CoverageMap::opaque(s->w, s->h, kPictureCell);
  // Palettes, colour keys and other layouts: read the alpha through a copy.
  CoverageMap map;
  if (SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0)) {
    map = coverageOf(c);
    SDL_FreeSurface(c);
  }
  return map;
}

bool withinReach(const DisplayObject& obj, const Transform& m) {
  // Corner by corner: a box united from corners would drop a NaN one.
  const Bounds b = obj.localBox();
  for (const Point& p :
       {m.apply(b.xMin, b.yMin), m.apply(b.xMax, b.yMin), m.apply(b.xMin, b.yMax), m.apply(b.xMax, b.yMax)})
    if (!(std::abs(p.x) <= kMaxPixelCoordinate) || !(std::abs(p.y) <= kMaxPixelCoordinate)) return false;
  return true;
}

SDL_BlendMode premultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Surface* loadPicture(const std::string& path) {
#ifdef __EMSCRIPTEN__
  SDL_Surface* s = web::loadPictureFile(path);  // a pose may come from its character's strip
#else
  SDL_Surface* s = IMG_Load(path.c_str());
#endif
  Uint32 key = 0;
  if (s && s->format->format == SDL_PIXELFORMAT_RGB24 && SDL_GetColorKey(s, &key) != 0) {
    SDL_Surface* wide = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB888, 0);
    if (wide) {
      SDL_FreeSurface(s);
      s = wide;
    }
  }
  return s;
}

SDL_Surface* renderText(Fonts& fonts, const std::string& text, const std::string& fontName, int pixelSize,
                        TextAlign align) {
  TTF_Font* font = fonts.font(fontName, pixelSize);
  if (!font) return nullptr;
  TTF_SetFontWrappedAlign(font, align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                            : TTF_WRAPPED_ALIGN_LEFT);
  return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
}

}  // namespace mv::render_detail
