#include "platform/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/render/Fingerprint.h"

namespace mv {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Drawn frames an object must stay unchanged before it goes into a layer.
constexpr int kSettledFrames = 2;
// A run becomes a layer when it holds two objects or more covering together this
// share of the target's pixels.
constexpr double kLayerMinCoverage = 0.25;
constexpr std::size_t kMaxLayers = 4;
// Layers no frame has used for this many drawn frames are let go.
constexpr std::uint64_t kLayerIdleFrames = 60;
constexpr std::size_t kTextCacheLimit = 512;

Uint8 channel(double v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }

SDL_Color toSdl(Color c, double alpha) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a * alpha)}; }

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

SDL_Vertex vertex(Point p, SDL_Color color, float u = 0, float v = 0) {
  return SDL_Vertex{{static_cast<float>(p.x), static_cast<float>(p.y)}, color, {u, v}};
}

// Pixels per local unit of a map (its mean scale).
double meanScale(const Transform& m) { return std::sqrt(std::abs(m.determinant())); }

// Two triangles of a quad given by four corners in order.
void pushQuad(std::vector<SDL_Vertex>& out, const SDL_Vertex q[4]) {
  out.insert(out.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
}

void pushBox(std::vector<SDL_Vertex>& out, const Transform& m, const Bounds& b, SDL_Color c) {
  if (b.xMax <= b.xMin || b.yMax <= b.yMin) return;
  const SDL_Vertex q[4] = {vertex(m.apply(b.xMin, b.yMin), c), vertex(m.apply(b.xMax, b.yMin), c),
                           vertex(m.apply(b.xMax, b.yMax), c), vertex(m.apply(b.xMin, b.yMax), c)};
  pushQuad(out, q);
}

// Pictures smaller than this on both sides are drawn whole and hide nothing.
constexpr int kCoverageMinSize = 64;
// Cells of what pictures and layers cover: layers finer, as they hold whole screens
// and are drawn one texel to a pixel.
constexpr int kPictureCell = 16;
constexpr int kLayerCell = 16;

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

// The rasteriser snaps vertices to a sub-pixel grid (1/256 of a pixel or finer), so an
// edge may reach a little past its exact place: boxes tested for pixels are widened
// by more than that.
constexpr double kSnapMargin = 1.0 / 64;

Bounds grow(const Bounds& b, double by) { return {b.xMin - by, b.yMin - by, b.xMax + by, b.yMax + by}; }

// Colours in a layer are premultiplied by alpha (see layerFor).
SDL_BlendMode premultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

Bounds boundsOf(const SDL_Rect& r) {
  return {static_cast<double>(r.x), static_cast<double>(r.y), static_cast<double>(r.x + r.w),
          static_cast<double>(r.y + r.h)};
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// A picture file as a surface the renderer takes without converting it: SDL would
// widen three-byte pixels to four when making the texture (the same conversion,
// done here so that it can be done ahead, on another thread).
SDL_Surface* loadPicture(const std::string& path) {
  SDL_Surface* s = IMG_Load(path.c_str());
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

// A text drawn white (its colour is applied as a colour modulation), lines broken at
// '\n' only.
SDL_Surface* renderText(Fonts& fonts, const std::string& text, const std::string& fontName, int pixelSize,
                        TextAlign align) {
  TTF_Font* font = fonts.font(fontName, pixelSize);
  if (!font) return nullptr;
  TTF_SetFontWrappedAlign(font, align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                            : TTF_WRAPPED_ALIGN_LEFT);
  return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
}

// The pixel size a text is drawn at under a map.
int textPixelSize(const Text& text, const Transform& m) {
  return static_cast<int>(std::lround(std::clamp(text.size * meanScale(m), 1.0, 2048.0)));
}

SDL_Rect toPixelRect(const Bounds& b) {
  const int x0 = static_cast<int>(std::floor(b.xMin)), y0 = static_cast<int>(std::floor(b.yMin));
  const int x1 = static_cast<int>(std::ceil(b.xMax)), y1 = static_cast<int>(std::ceil(b.yMax));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

Point RenderView::toContent(double px, double py) const {
  if (scale <= 0) return {0, 0};
  return {(px - offsetX) / scale, (py - offsetY) / scale};
}

RenderView letterbox(double contentWidth, double contentHeight, int pixelWidth, int pixelHeight) {
  RenderView v;
  v.contentWidth = contentWidth;
  v.contentHeight = contentHeight;
  v.pixelWidth = std::max(0, pixelWidth);
  v.pixelHeight = std::max(0, pixelHeight);
  if (!(contentWidth > 0) || !(contentHeight > 0) || v.pixelWidth == 0 || v.pixelHeight == 0) {
    v.scale = 0;
    return v;
  }
  v.scale = std::min(v.pixelWidth / contentWidth, v.pixelHeight / contentHeight);
  v.offsetX = (v.pixelWidth - contentWidth * v.scale) / 2;
  v.offsetY = (v.pixelHeight - contentHeight * v.scale) / 2;
  return v;
}

StageRenderer::StageRenderer(SDL_Renderer* renderer, const Resources& resources, Fonts& fonts)
    : renderer_(renderer), resources_(resources), fonts_(fonts) {}

StageRenderer::~StageRenderer() {
  dropLayers(true);
  for (auto& [path, d] : decoded_) SDL_FreeSurface(d.first);
  for (auto& [key, surface] : decodedTexts_) SDL_FreeSurface(surface);
  for (auto& [path, tex] : images_)
    if (tex.texture && !tex.placeholder) SDL_DestroyTexture(tex.texture);
  for (auto& [key, entry] : texts_)
    if (entry.tex.texture) SDL_DestroyTexture(entry.tex.texture);
  if (placeholder_.texture) SDL_DestroyTexture(placeholder_.texture);
  if (dot_.texture) SDL_DestroyTexture(dot_.texture);
}

void StageRenderer::draw(const Group& root, const RenderView& view) {
  view_ = view;
  ++frame_;
  stats_ = {};
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  if (!culling_ || view.scale <= 0) SDL_RenderClear(renderer_);
  if (view.scale <= 0) return;
  // Nothing spills into the letterbox bars.
  const SDL_Rect content = toPixelRect({view.offsetX, view.offsetY, view.offsetX + view.contentWidth * view.scale,
                                        view.offsetY + view.contentHeight * view.scale});
  if (culling_) {
    drawCulled(root, content);
    trimTextCache();
    return;
  }
  SDL_RenderSetClipRect(renderer_, &content);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  drawObject(root, Paint{view.transform(), 1.0, Color{}});
  SDL_RenderSetClipRect(renderer_, nullptr);
  trimTextCache();
}

void StageRenderer::drawLeaf(const DisplayObject& obj, const Paint& p) {
  switch (obj.kind()) {
    case ObjectKind::Image:
      if (auto* img = dynamic_cast<const Image*>(&obj)) drawImage(*img, p);
      return;
    case ObjectKind::Sprite:
      if (auto* sprite = dynamic_cast<const Sprite*>(&obj)) drawSprite(*sprite, p);
      return;
    case ObjectKind::Rect:
      if (auto* rect = dynamic_cast<const Rect*>(&obj)) drawRect(*rect, p);
      return;
    case ObjectKind::Line:
      if (auto* line = dynamic_cast<const Line*>(&obj)) drawLine(*line, p);
      return;
    case ObjectKind::Text:
      if (auto* text = dynamic_cast<const Text*>(&obj)) drawText(*text, p);
      return;
    case ObjectKind::Emitter:
      if (auto* emitter = dynamic_cast<const Emitter*>(&obj)) drawEmitter(*emitter, p);
      return;
    case ObjectKind::Group:
    case ObjectKind::Widget:
      return;
  }
}

void StageRenderer::drawObject(const DisplayObject& obj, const Paint& parent) {
  if (!obj.isVisible) return;
  Paint p{parent.m * obj.localTransform(), parent.alpha * obj.alpha, times(parent.tint, obj.tint)};
  if (!(p.alpha > 0)) return;
  if (obj.kind() != ObjectKind::Group && obj.kind() != ObjectKind::Widget) {
    drawLeaf(obj, p);
    return;
  }
  auto* group = dynamic_cast<const Group*>(&obj);
  if (!group) return;
  SDL_Rect savedClip{};
  const bool hadClip = SDL_RenderIsClipEnabled(renderer_);
  if (hadClip) SDL_RenderGetClipRect(renderer_, &savedClip);
  const auto clip = obj.localClip();
  if (clip) {
    SDL_Rect box = toPixelRect(p.m.applyBox(*clip));
    SDL_Rect inter = box;
    if (hadClip && !SDL_IntersectRect(&box, &savedClip, &inter)) inter = {box.x, box.y, 0, 0};
    if (inter.w <= 0 || inter.h <= 0) return;  // clipped away entirely
    SDL_RenderSetClipRect(renderer_, &inter);
  }
  for (const auto& child : group->children())
    if (child) drawObject(*child, p);
  if (clip) SDL_RenderSetClipRect(renderer_, hadClip ? &savedClip : nullptr);
}

StageRenderer::Tex& StageRenderer::placeholder() {
  if (!placeholder_.texture) {
    constexpr int kCells = 8;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kCells, kCells, 32, SDL_PIXELFORMAT_RGBA32);
    if (s) {
      const Uint32 magenta = SDL_MapRGBA(s->format, 255, 0, 255, 255);
      const Uint32 black = SDL_MapRGBA(s->format, 0, 0, 0, 255);
      for (int y = 0; y < kCells; ++y)
        for (int x = 0; x < kCells; ++x)
          static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = ((x + y) % 2) ? black : magenta;
      placeholder_.texture = SDL_CreateTextureFromSurface(renderer_, s);
      SDL_FreeSurface(s);
      if (placeholder_.texture) SDL_SetTextureScaleMode(placeholder_.texture, SDL_ScaleModeNearest);
    }
    placeholder_.w = placeholder_.h = kCells;
    placeholder_.placeholder = true;
  }
  return placeholder_;
}

StageRenderer::Tex* StageRenderer::imageTexture(const std::string& file, int tier) {
  const auto key = std::make_pair(file, tier);
  auto v = variants_.find(key);
  if (v == variants_.end()) v = variants_.emplace(key, resources_.imagePath(file, tier)).first;
  const std::string& path = v->second;
  if (auto it = images_.find(path); it != images_.end()) return &it->second;
  Tex tex;
  SDL_Surface* s = nullptr;
  if (auto d = decoded_.find(path); d != decoded_.end()) {
    s = d->second.first;
    tex.coverage = std::move(d->second.second);
    decoded_.erase(d);
  } else if (!file.empty()) {
    s = loadPicture(path);
    if (s && culling_) tex.coverage = coverageOf(s);
  }
  if (s) {
    tex.texture = SDL_CreateTextureFromSurface(renderer_, s);
    tex.w = s->w;
    tex.h = s->h;
    SDL_FreeSurface(s);
  }
  if (!culling_) tex.coverage = {};
  if (tex.texture) {
    SDL_SetTextureScaleMode(tex.texture, SDL_ScaleModeLinear);
  } else {
    if (missing_.insert(file).second)
      std::fprintf(stderr, "Missing image %s (%s)\n", file.c_str(), file.empty() ? "no name" : IMG_GetError());
    tex = placeholder();
  }
  return &images_.emplace(path, tex).first->second;
}

void StageRenderer::fillPolygons(const std::vector<SDL_Vertex>& verts) {
  if (verts.empty()) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, verts.data(), static_cast<int>(verts.size()), nullptr, 0);
}

void StageRenderer::drawTexture(const Tex& tex, const SDL_Rect* src, const Bounds& local, const Paint& p, Color color) {
  if (!tex.texture) return;
  const Color c = times(color, p.tint);
  const SDL_Color mod = toSdl(c, p.alpha);
  SDL_SetTextureBlendMode(tex.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(tex.texture, mod.r, mod.g, mod.b);
  SDL_SetTextureAlphaMod(tex.texture, mod.a);
  const Transform& m = p.m;
  const double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
  if (sx <= 0 || sy <= 0) return;
  const double w = local.width(), h = local.height();
  if (w <= 0 || h <= 0) return;
  if (std::abs(m.a * m.c + m.b * m.d) <= 1e-9 * sx * sy) {
    // Rotation, scale and maybe a mirror: one copy.
    const Point centre = m.apply((local.xMin + local.xMax) / 2, (local.yMin + local.yMax) / 2);
    const SDL_FRect dest{static_cast<float>(centre.x - w * sx / 2), static_cast<float>(centre.y - h * sy / 2),
                         static_cast<float>(w * sx), static_cast<float>(h * sy)};
    const double angle = std::atan2(m.b, m.a) * 180.0 / kPi;
    const SDL_RendererFlip flip = m.determinant() < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    if (flip == SDL_FLIP_NONE && std::abs(angle) < 1e-9)
      SDL_RenderCopyF(renderer_, tex.texture, src, &dest);  // much cheaper in software
    else
      SDL_RenderCopyExF(renderer_, tex.texture, src, &dest, angle, nullptr, flip);
    return;
  }
  // Skewed by a parent's non-uniform scale after a rotation: two textured triangles.
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (src && tex.w > 0 && tex.h > 0) {
    u0 = static_cast<float>(src->x) / tex.w;
    v0 = static_cast<float>(src->y) / tex.h;
    u1 = static_cast<float>(src->x + src->w) / tex.w;
    v1 = static_cast<float>(src->y + src->h) / tex.h;
  }
  const SDL_Color white{255, 255, 255, 255};
  const SDL_Vertex q[4] = {
      vertex(m.apply(local.xMin, local.yMin), white, u0, v0), vertex(m.apply(local.xMax, local.yMin), white, u1, v0),
      vertex(m.apply(local.xMax, local.yMax), white, u1, v1), vertex(m.apply(local.xMin, local.yMax), white, u0, v1)};
  std::vector<SDL_Vertex> verts;
  pushQuad(verts, q);
  for (auto& vx : verts) vx.color = mod;
  SDL_RenderGeometry(renderer_, tex.texture, verts.data(), static_cast<int>(verts.size()), nullptr, 0);
}

void StageRenderer::drawImage(const Image& img, const Paint& p) {
  if (Tex* tex = imageTexture(img.file(), imagesTier())) drawTexture(*tex, nullptr, img.localBox(), p, Color{});
}

void StageRenderer::drawSprite(const Sprite& sprite, const Paint& p) {
  Tex* tex = imageTexture(sprite.sheet().file(), 1);
  if (!tex) return;
  const FrameRect f = sprite.frameRect();
  const SDL_Rect src{f.x, f.y, f.w, f.h};
  const bool useSrc = !tex->placeholder && f.w > 0 && f.h > 0;
  drawTexture(*tex, useSrc ? &src : nullptr, sprite.localBox(), p, Color{});
}

void StageRenderer::drawRect(const Rect& rect, const Paint& p) {
  std::vector<SDL_Vertex> verts;
  const Bounds box = rect.localBox();
  if (rect.fillColor.a > 0) pushBox(verts, p.m, box, toSdl(times(rect.fillColor, p.tint), p.alpha));
  if (rect.strokeWidth > 0 && rect.strokeColor.a > 0) {
    const double h = rect.strokeWidth / 2;
    const Bounds out{box.xMin - h, box.yMin - h, box.xMax + h, box.yMax + h};
    const Bounds in{box.xMin + h, box.yMin + h, box.xMax - h, box.yMax - h};
    const SDL_Color c = toSdl(times(rect.strokeColor, p.tint), p.alpha);
    if (in.xMax <= in.xMin || in.yMax <= in.yMin) {
      pushBox(verts, p.m, out, c);
    } else {
      pushBox(verts, p.m, {out.xMin, out.yMin, out.xMax, in.yMin}, c);
      pushBox(verts, p.m, {out.xMin, in.yMax, out.xMax, out.yMax}, c);
      pushBox(verts, p.m, {out.xMin, in.yMin, in.xMin, in.yMax}, c);
      pushBox(verts, p.m, {in.xMax, in.yMin, out.xMax, in.yMax}, c);
    }
  }
  fillPolygons(verts);
}

void StageRenderer::drawLine(const Line& line, const Paint& p) {
  const auto& pts = line.points();
  if (pts.size() < 2 || !(line.strokeWidth > 0) || line.strokeColor.a <= 0) return;
  const SDL_Color c = toSdl(times(line.strokeColor, p.tint), p.alpha);
  // Width in pixels; at least one so a thin line never vanishes.
  const double half = std::max(1.0, line.strokeWidth * meanScale(p.m)) / 2;
  std::vector<SDL_Vertex> verts;
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    Point a = p.m.apply(pts[i]), b = p.m.apply(pts[i + 1]);
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    if (len <= 0) continue;
    const double ux = dx / len, uy = dy / len;
    // Interior joints overlap by half the width so corners have no notch.
    if (i > 0) a = {a.x - ux * half, a.y - uy * half};
    if (i + 2 < pts.size()) b = {b.x + ux * half, b.y + uy * half};
    const double nx = -uy * half, ny = ux * half;
    const SDL_Vertex q[4] = {vertex({a.x + nx, a.y + ny}, c), vertex({b.x + nx, b.y + ny}, c),
                             vertex({b.x - nx, b.y - ny}, c), vertex({a.x - nx, a.y - ny}, c)};
    pushQuad(verts, q);
  }
  fillPolygons(verts);
}

StageRenderer::Tex* StageRenderer::textTexture(const Text& text, int pixelSize) {
  const TextKey key{text.text, text.font, pixelSize, static_cast<int>(text.align)};
  if (auto it = texts_.find(key); it != texts_.end()) {
    it->second.lastFrame = frame_;
    return &it->second.tex;
  }
  TextEntry entry;
  entry.lastFrame = frame_;
  SDL_Surface* s = nullptr;
  if (auto d = decodedTexts_.find(key); d != decodedTexts_.end()) {
    s = d->second;
    decodedTexts_.erase(d);
  } else {
    s = renderText(fonts_, text.text, text.font, pixelSize, text.align);
  }
  if (s) {
    entry.tex.texture = SDL_CreateTextureFromSurface(renderer_, s);
    entry.tex.w = s->w;
    entry.tex.h = s->h;
    SDL_FreeSurface(s);
    if (entry.tex.texture) SDL_SetTextureScaleMode(entry.tex.texture, SDL_ScaleModeLinear);
  }
  return &texts_.emplace(key, entry).first->second.tex;
}

void StageRenderer::trimTextCache() {
  if (texts_.size() <= kTextCacheLimit) return;
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (it->second.lastFrame != frame_) {
      if (it->second.tex.texture) SDL_DestroyTexture(it->second.tex.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

std::pair<StageRenderer::Tex*, Bounds> StageRenderer::textQuad(const Text& text, const Paint& p) {
  if (text.text.empty() || !(text.size > 0)) return {nullptr, {}};
  const int pixelSize = textPixelSize(text, p.m);
  Tex* tex = textTexture(text, pixelSize);
  if (!tex || !tex->texture) return {nullptr, {}};
  // The texture's size in local units; the box comes from the measurer, so the text
  // sits in it by its alignment.
  const double unit = text.size / pixelSize;
  const double tw = tex->w * unit, th = tex->h * unit;
  const Bounds box = text.localBox();
  double x0 = box.xMin;
  if (text.align == TextAlign::Center) x0 = (box.xMin + box.xMax - tw) / 2;
  if (text.align == TextAlign::Right) x0 = box.xMax - tw;
  return {tex, {x0, box.yMin, x0 + tw, box.yMin + th}};
}

void StageRenderer::drawText(const Text& text, const Paint& p) {
  const auto [tex, local] = textQuad(text, p);
  if (tex) drawTexture(*tex, nullptr, local, p, text.color);
}

void StageRenderer::drawEmitter(const Emitter& emitter, const Paint& p) {
  const auto& particles = emitter.particles();
  if (particles.empty()) return;
  Tex* tex = emitter.textureFileName().empty() ? &dot() : imageTexture(emitter.textureFileName(), imagesTier());
  std::vector<SDL_Vertex> verts;
  verts.reserve(particles.size() * 6);
  for (const Particle& pt : particles) {
    if (!(pt.size > 0)) continue;
    const SDL_Color c = toSdl(times(pt.color, p.tint), p.alpha);
    if (c.a == 0) continue;
    const Transform m = p.m * Transform::translate(pt.x, pt.y) * Transform::rotate(pt.rotation);
    const double h = pt.size / 2;
    const SDL_Vertex q[4] = {vertex(m.apply(-h, -h), c, 0, 0), vertex(m.apply(h, -h), c, 1, 0),
                             vertex(m.apply(h, h), c, 1, 1), vertex(m.apply(-h, h), c, 0, 1)};
    pushQuad(verts, q);
  }
  if (verts.empty()) return;
  const SDL_BlendMode blend = emitter.blendMode() == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  // Always textured: SDL's software renderer turns an untextured quad into a plain
  // fill that ignores the additive mode.
  SDL_Texture* t = tex ? tex->texture : nullptr;
  if (!t) return;
  SDL_SetTextureBlendMode(t, blend);
  SDL_SetTextureColorMod(t, 255, 255, 255);
  SDL_SetTextureAlphaMod(t, 255);
  SDL_RenderGeometry(renderer_, t, verts.data(), static_cast<int>(verts.size()), nullptr, 0);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
}

StageRenderer::Tex& StageRenderer::dot() {
  if (!dot_.texture) {
    // A soft round spot, full in the middle and fading to the edge.
    constexpr int kSize = 32;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (s) {
      for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
          const double d = std::hypot(x + 0.5 - kSize / 2.0, y + 0.5 - kSize / 2.0) / (kSize / 2.0);
          const double a = std::clamp(1.5 - 1.5 * d, 0.0, 1.0);
          static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, 255, 255, 255, channel(a));
        }
      dot_.texture = SDL_CreateTextureFromSurface(renderer_, s);
      SDL_FreeSurface(s);
      if (dot_.texture) SDL_SetTextureScaleMode(dot_.texture, SDL_ScaleModeLinear);
    }
    dot_.w = dot_.h = kSize;
  }
  return dot_;
}

// ---- culled frames ----

StageRenderer::Item::Item(const DisplayObject* o, const Paint& paint, int x, int y, int w, int h)
    : obj(o), p(paint), clip{x, y, w, h} {}

void StageRenderer::collect(const DisplayObject& obj, const Paint& parent, const SDL_Rect& clip) {
  if (!obj.isVisible) return;
  Paint p{parent.m * obj.localTransform(), parent.alpha * obj.alpha, times(parent.tint, obj.tint)};
  if (!(p.alpha > 0)) return;
  if (obj.kind() != ObjectKind::Group && obj.kind() != ObjectKind::Widget) {
    // An alpha that rounds to nothing in 8 bits leaves every pixel as it was (a
    // screen fading in from black starts so).
    if (channel(p.alpha) > 0) items_.emplace_back(&obj, p, clip.x, clip.y, clip.w, clip.h);
    return;
  }
  auto* group = dynamic_cast<const Group*>(&obj);
  if (!group) return;
  SDL_Rect inner = clip;
  if (const auto local = obj.localClip()) {
    const SDL_Rect box = toPixelRect(p.m.applyBox(*local));
    if (!SDL_IntersectRect(&box, &clip, &inner) || inner.w <= 0 || inner.h <= 0) return;  // clipped away
  }
  for (const auto& child : group->children())
    if (child) collect(*child, p, inner);
}

SDL_Rect StageRenderer::clipOf(const Item& item) { return {item.clip[0], item.clip[1], item.clip[2], item.clip[3]}; }

void StageRenderer::drawCulled(const Group& root, const SDL_Rect& content) {
  items_.clear();
  collect(root, Paint{view_.transform(), 1.0, Color{}}, content);
  for (Item& item : items_) fingerprint(item);
  for (auto it = seen_.begin(); it != seen_.end();) it = it->second.frame == frame_ ? std::next(it) : seen_.erase(it);
  useLayers(content);
  grid_.reset(view_.pixelWidth, view_.pixelHeight);
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) prepare(*it);

  // Black wherever nothing opaque will be drawn (the letterbox bars included); a
  // whole clear when nothing is.
  std::vector<SDL_Rect> clear;
  bool anyHidden = false;
  for (const CellRect& r :
       cellRects(grid_.cols(), grid_.rows(), [this](int c, int w) { return !grid_.hidden(c, w); })) {
    const Bounds a = grid_.cellBox(r.col0, r.row0), b = grid_.cellBox(r.col1 - 1, r.row1 - 1);
    clear.push_back(toPixelRect({a.xMin, a.yMin, b.xMax, b.yMax}));
  }
  for (int row = 0; row < grid_.rows() && !anyHidden; ++row)
    for (int col = 0; col < grid_.cols() && !anyHidden; ++col) anyHidden = grid_.hidden(col, row);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  if (!anyHidden) {
    SDL_RenderClear(renderer_);
  } else if (!clear.empty()) {
    SDL_RenderFillRects(renderer_, clear.data(), static_cast<int>(clear.size()));
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

  SDL_Rect current{0, 0, -1, -1};
  for (const Item& item : items_) {
    if (!item.drawn) {
      ++stats_.culled;
      continue;
    }
    ++stats_.drawn;
    if (!sameRect(current, clipOf(item))) {
      current = clipOf(item);
      SDL_RenderSetClipRect(renderer_, &current);
    }
    drawItem(item);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  dropLayers(false);
}

void StageRenderer::fingerprint(Item& item) {
  const DisplayObject& obj = *item.obj;
  Hasher h;
  h.num(obj.id());
  h.num(static_cast<std::uint64_t>(obj.kind()));
  for (double v : {item.p.m.a, item.p.m.b, item.p.m.c, item.p.m.d, item.p.m.tx, item.p.m.ty, item.p.alpha}) h.num(v);
  h.color(item.p.tint);
  h.bytes(item.clip, sizeof item.clip);
  h.num(obj.anchorX), h.num(obj.anchorY);
  hashLooks(obj, h);
  item.fingerprint = h.value();
  Seen& s = seen_.try_emplace(obj.id(), Seen{item.fingerprint, -1, 0}).first->second;
  s.unchanged = s.fingerprint == item.fingerprint && s.frame + 1 == frame_ ? s.unchanged + 1 : 0;
  s.fingerprint = item.fingerprint;
  s.frame = frame_;
  item.unchanged = s.unchanged;
}

void StageRenderer::useLayers(const SDL_Rect& content) {
  if (!SDL_RenderTargetSupported(renderer_)) return;
  const double pixels = std::max(1.0, static_cast<double>(view_.pixelWidth) * view_.pixelHeight);
  std::vector<Item> out;
  std::vector<Item> run;
  bool mayBuild = true;
  bool atBottom = true;  // nothing drawn under the run
  auto flush = [&] {
    double cover = 0;
    Hasher key;
    for (const Item& item : run) {
      const Bounds b = item.p.m.applyBox(item.obj->localBox()).intersect(boundsOf(clipOf(item)));
      cover += b.width() * b.height() / pixels;
      key.num(item.fingerprint);
    }
    const bool bottom = atBottom;
    key.num(static_cast<std::uint64_t>(bottom));
    Layer* layer =
        run.size() >= 2 && cover >= kLayerMinCoverage ? layerFor(run, key.value(), bottom, mayBuild) : nullptr;
    if (layer) {
      if (layer->lastUsed == 0) mayBuild = false;  // built just now
      layer->lastUsed = frame_;
      ++stats_.layers;
      Item item(nullptr, Paint{Transform{}, 1.0, Color{}}, content.x, content.y, content.w, content.h);
      item.layer = layer;
      out.push_back(std::move(item));
    } else {
      for (Item& item : run) out.push_back(std::move(item));
    }
    if (!run.empty()) atBottom = false;
    run.clear();
  };
  for (Item& item : items_) {
    if (item.unchanged >= kSettledFrames) {
      run.push_back(std::move(item));
      continue;
    }
    flush();
    out.push_back(std::move(item));
    atBottom = false;
  }
  flush();
  items_ = std::move(out);
}

StageRenderer::Layer* StageRenderer::layerFor(const std::vector<Item>& run, std::uint64_t key, bool bottom,
                                              bool mayBuild) {
  const int w = view_.pixelWidth, h = view_.pixelHeight;
  for (auto& layer : layers_)
    if (layer->key == key && layer->tex.w == w && layer->tex.h == h) return layer.get();
  if (!mayBuild || w <= 0 || h <= 0) return nullptr;
  // The least recently used layer of this size makes room, else a new one.
  Layer* slot = nullptr;
  if (layers_.size() >= kMaxLayers) {
    auto lru = std::min_element(layers_.begin(), layers_.end(),
                                [](const auto& a, const auto& b) { return a->lastUsed < b->lastUsed; });
    if ((*lru)->tex.w == w && (*lru)->tex.h == h) {
      slot = lru->get();
    } else {
      SDL_DestroyTexture((*lru)->tex.texture);
      layers_.erase(lru);
    }
  }
  if (!slot) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, premultipliedBlend());
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    layers_.push_back(std::make_unique<Layer>());
    slot = layers_.back().get();
    slot->tex.texture = t;
    slot->tex.w = w;
    slot->tex.h = h;
    slot->tex.mirrored = true;
  }
  slot->key = key;
  slot->lastUsed = 0;
  ++stats_.layersBuilt;
  // Blending into a transparent layer leaves each colour multiplied by its alpha, and
  // the alpha the union of the objects' alphas; shown with (1, 1 - alpha) it gives the
  // same colour as the objects drawn one by one. A run at the bottom starts from the
  // frame's own black.
  SDL_SetRenderTarget(renderer_, slot->tex.texture);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, bottom ? 255 : 0);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // Drawn upside down: SDL's GL renderers turn the target's y axis the other way from
  // the window's, and an edge falling exactly on pixel centres takes the pixels on
  // one side of it in the window and on the other in a target; mirrored, they take
  // the same ones. The layer is shown mirrored back.
  const Transform mirror = Transform::translate(0, h) * Transform::scale(1, -1);
  for (const Item& item : run) {
    const SDL_Rect clip{item.clip[0], h - item.clip[1] - item.clip[3], item.clip[2], item.clip[3]};
    SDL_RenderSetClipRect(renderer_, &clip);
    drawLeaf(*item.obj, Paint{mirror * item.p.m, item.p.alpha, item.p.tint});
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  std::vector<Uint32> pixels(static_cast<std::size_t>(w) * h);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) == 0) {
    for (int y = 0; y < h / 2; ++y)
      std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(y) * w,
                       pixels.begin() + static_cast<std::ptrdiff_t>(y + 1) * w,
                       pixels.begin() + static_cast<std::ptrdiff_t>(h - 1 - y) * w);
    // ARGB8888 in memory order: alpha is the fourth byte on little-endian machines.
    const int alphaByte = SDL_BYTEORDER == SDL_LIL_ENDIAN ? 3 : 0;
    slot->tex.coverage =
        CoverageMap(reinterpret_cast<const std::uint8_t*>(pixels.data()) + alphaByte, w, h, w * 4, 4, kLayerCell);
  } else {
    slot->tex.coverage = {};
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  return slot;
}

void StageRenderer::dropLayers(bool all) {
  for (auto it = layers_.begin(); it != layers_.end();) {
    if (all || (*it)->lastUsed + kLayerIdleFrames < frame_) {
      SDL_DestroyTexture((*it)->tex.texture);
      it = layers_.erase(it);
    } else {
      ++it;
    }
  }
}

void StageRenderer::prepare(Item& item) {
  if (item.layer) {
    item.tex = &item.layer->tex;
    prepareTexture(item, {0, 0, static_cast<double>(item.tex->w), static_cast<double>(item.tex->h)},
                   boundsOf(clipOf(item)));
    return;
  }
  const DisplayObject& obj = *item.obj;
  const Paint& p = item.p;
  const Bounds clip = boundsOf(clipOf(item));
  auto hidden = [&](const Bounds& box) { return grid_.hides(grow(box, kSnapMargin).intersect(clip)); };
  switch (obj.kind()) {
    case ObjectKind::Image:
      if (auto* img = dynamic_cast<const Image*>(&obj)) prepareImage(item, *img, clip);
      return;
    case ObjectKind::Sprite:
    case ObjectKind::Rect: {
      Bounds local = obj.localBox();
      auto* rect = obj.kind() == ObjectKind::Rect ? dynamic_cast<const Rect*>(&obj) : nullptr;
      if (rect && rect->strokeWidth > 0) local = grow(local, rect->strokeWidth / 2);
      const Bounds box = p.m.applyBox(local);
      if (hidden(box)) {
        item.drawn = false;
        return;
      }
      // A solid, unturned rectangle hides what lies under it.
      if (rect && rect->fillColor.a >= 1 && p.alpha >= 1 && p.tint.a >= 1 && p.m.b == 0 && p.m.c == 0 &&
          (rect->strokeWidth <= 0 || rect->strokeColor.a >= 1 || rect->strokeColor.a <= 0)) {
        const Bounds fill = p.m.applyBox(rect->localBox()).intersect(clip);
        grid_.hideWhere(fill, [](const Bounds&) { return true; });
      }
      return;
    }
    case ObjectKind::Line:
      if (auto* line = dynamic_cast<const Line*>(&obj)) {
        const auto& pts = line->points();
        if (pts.empty()) {
          item.drawn = false;
          return;
        }
        Bounds box{pts[0].x, pts[0].y, pts[0].x, pts[0].y};
        for (const Point& q : pts) box = box.unite({q.x, q.y, q.x, q.y});
        const double half = std::max(1.0, line->strokeWidth * meanScale(p.m)) / 2;
        item.drawn = !hidden(grow(p.m.applyBox(box), half * 2));
      }
      return;
    case ObjectKind::Text:
      if (auto* text = dynamic_cast<const Text*>(&obj)) {
        const auto [tex, local] = textQuad(*text, p);
        item.drawn = tex && !hidden(p.m.applyBox(local));
      }
      return;
    case ObjectKind::Emitter:
      if (auto* emitter = dynamic_cast<const Emitter*>(&obj)) {
        const auto& particles = emitter->particles();
        bool any = false;
        Bounds box;
        for (const Particle& pt : particles) {
          const double h = pt.size * 0.75;  // half the diagonal of a turned square, and more
          const Bounds b = p.m.applyBox({pt.x - h, pt.y - h, pt.x + h, pt.y + h});
          box = any ? box.unite(b) : b;
          any = true;
        }
        item.drawn = any && !hidden(box);
      }
      return;
    case ObjectKind::Group:
    case ObjectKind::Widget:
      return;
  }
}

void StageRenderer::prepareImage(Item& item, const Image& img, const Bounds& clip) {
  const Paint& p = item.p;
  const Bounds local = img.localBox();
  const Bounds box = p.m.applyBox(local);
  if (grid_.hides(grow(box, kSnapMargin).intersect(clip))) {
    item.drawn = false;  // nothing of it shows: not even loaded
    return;
  }
  item.tex = imageTexture(img.file(), imagesTier());
  if (!item.tex || !item.tex->texture) {
    item.drawn = false;
    return;
  }
  prepareTexture(item, local, clip);
}

void StageRenderer::prepareTexture(Item& item, const Bounds& local, const Bounds& clip) {
  const Paint& p = item.p;
  const Bounds box = p.m.applyBox(local);
  const Tex& tex = *item.tex;
  const CoverageMap& cov = tex.coverage;
  if (!cov.valid() || tex.placeholder || cov.width() != tex.w || cov.height() != tex.h) return;
  if (!(local.width() > 0) || !(local.height() > 0)) {
    item.drawn = false;
    return;
  }
  // Texels to pixels.
  const Transform m = p.m * Transform::translate(local.xMin, local.yMin) *
                      Transform::scale(local.width() / tex.w, local.height() / tex.h);
  const SDL_Color mod = toSdl(p.tint, p.alpha);

  // The cells worth drawing: not empty, and not wholly under opaque pixels above.
  const int cols = cov.cols(), rows = cov.rows();
  auto corner = [&](int col, int row) {
    return Point{static_cast<double>(std::min(col * cov.cell(), tex.w)),
                 static_cast<double>(std::min(row * cov.cell(), tex.h))};
  };
  int left = 0;
  const bool turned = p.m.b != 0 || p.m.c != 0;
  if (turned) {
    prepareTurned(item, box, clip, mod.a == 255);
    return;
  }
  auto take = [&](int col, int row) {
    if (cov.at(col, row) == CellCover::kEmpty) return false;
    const Point a = corner(col, row), b = corner(col + 1, row + 1);
    return !grid_.hides(grow(m.applyBox({a.x, a.y, b.x, b.y}), kSnapMargin).intersect(clip));
  };
  // 0: left out, 1: blended, 2: opaque and drawn without blending (the same pixels,
  // as its alpha is full wherever it is sampled, for less work).
  const bool solidCells = mod.a == 255;
  std::vector<std::uint8_t> taken(static_cast<std::size_t>(cols) * rows);
  int solid = 0;
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < cols; ++col) {
      std::uint8_t t = take(col, row) ? 1 : 0;
      if (t && solidCells && cov.at(col, row) == CellCover::kOpaque) t = 2, ++solid;
      taken[static_cast<std::size_t>(row * cols + col)] = t;
      if (!t) ++left;
    }
  if (left > 0 || solid > 0) {
    auto add = [&](std::uint8_t kind, std::vector<SDL_Vertex>& out) {
      for (const CellRect& r :
           cellRects(cols, rows, [&](int c, int w) { return taken[static_cast<std::size_t>(w * cols + c)] == kind; })) {
        const Point a = corner(r.col0, r.row0), b = corner(r.col1, r.row1);
        const float u0 = static_cast<float>(a.x / tex.w), u1 = static_cast<float>(b.x / tex.w);
        float v0 = static_cast<float>(a.y / tex.h), v1 = static_cast<float>(b.y / tex.h);
        if (tex.mirrored) v0 = 1 - v0, v1 = 1 - v1;
        const SDL_Vertex q[4] = {vertex(m.apply(a.x, a.y), mod, u0, v0), vertex(m.apply(b.x, a.y), mod, u1, v0),
                                 vertex(m.apply(b.x, b.y), mod, u1, v1), vertex(m.apply(a.x, b.y), mod, u0, v1)};
        pushQuad(out, q);
      }
    };
    add(1, item.parts);
    add(2, item.solid);
    if (item.parts.empty() && item.solid.empty()) {
      item.drawn = false;
      return;
    }
  }
  // Its opaque cells hide what lies under them.
  if (mod.a == 255 && cov.count(CellCover::kOpaque) > 0) {
    const Transform inverse = m.inverse();
    grid_.hideWhere(box.intersect(clip), [&](const Bounds& cell) { return cov.opaqueOver(inverse.applyBox(cell)); });
  }
}

void StageRenderer::prepareTurned(Item& item, const Bounds& box, const Bounds& clip, bool occludes) {
  // Cut into triangles along its cells, a turned picture would cost the rasteriser
  // more than the hidden part saves; it is drawn whole instead, through the boxes of
  // target cells that are not hidden (the same pixels, as only the clip differs).
  const Bounds area = grow(box, kSnapMargin).intersect(clip);
  const int c0 = std::max(0, static_cast<int>(std::floor(area.xMin / OcclusionGrid::kCell)));
  const int r0 = std::max(0, static_cast<int>(std::floor(area.yMin / OcclusionGrid::kCell)));
  const int c1 = std::min(grid_.cols(), static_cast<int>(std::ceil(area.xMax / OcclusionGrid::kCell)));
  const int r1 = std::min(grid_.rows(), static_cast<int>(std::ceil(area.yMax / OcclusionGrid::kCell)));
  int hidden = 0;
  for (int row = r0; row < r1; ++row)
    for (int col = c0; col < c1; ++col) hidden += grid_.hidden(col, row);
  if (hidden > 0) {
    const SDL_Rect clipRect = clipOf(item);
    for (const CellRect& r : cellRects(c1 - c0, r1 - r0, [&](int c, int w) { return !grid_.hidden(c0 + c, r0 + w); })) {
      const Bounds a = grid_.cellBox(c0 + r.col0, r0 + r.row0), b = grid_.cellBox(c0 + r.col1 - 1, r0 + r.row1 - 1);
      const SDL_Rect cells = toPixelRect({a.xMin, a.yMin, b.xMax, b.yMax});
      SDL_Rect window;
      if (!SDL_IntersectRect(&cells, &clipRect, &window)) continue;
      item.windows.insert(item.windows.end(), {window.x, window.y, window.w, window.h});
    }
    if (item.windows.empty()) {
      item.drawn = false;
      return;
    }
  }
  if (occludes && item.tex->coverage.count(CellCover::kOpaque) > 0) {
    const Bounds local = item.obj ? item.obj->localBox() : Bounds{};
    const CoverageMap& cov = item.tex->coverage;
    const Transform inverse = (item.p.m * Transform::translate(local.xMin, local.yMin) *
                               Transform::scale(local.width() / item.tex->w, local.height() / item.tex->h))
                                  .inverse();
    grid_.hideWhere(box.intersect(clip), [&](const Bounds& cell) { return cov.opaqueOver(inverse.applyBox(cell)); });
  }
}

void StageRenderer::drawItem(const Item& item) {
  const bool picture = item.layer || (item.obj->kind() == ObjectKind::Image && item.tex);
  if (!picture) {
    drawLeaf(*item.obj, item.p);
    return;
  }
  SDL_Texture* t = item.tex->texture;
  const SDL_BlendMode blend = item.layer ? premultipliedBlend() : SDL_BLENDMODE_BLEND;
  if (!item.windows.empty()) {
    for (std::size_t i = 0; i + 3 < item.windows.size(); i += 4) {
      const SDL_Rect window{item.windows[i], item.windows[i + 1], item.windows[i + 2], item.windows[i + 3]};
      SDL_RenderSetClipRect(renderer_, &window);
      drawTexture(*item.tex, nullptr, item.obj->localBox(), item.p, Color{});
    }
    const SDL_Rect clip = clipOf(item);
    SDL_RenderSetClipRect(renderer_, &clip);
    return;
  }
  if (item.parts.empty() && item.solid.empty()) {
    if (item.layer) {
      SDL_RenderCopyEx(renderer_, t, nullptr, nullptr, 0, nullptr, SDL_FLIP_VERTICAL);
    } else {
      drawTexture(*item.tex, nullptr, item.obj->localBox(), item.p, Color{});
    }
    return;
  }
  if (!item.solid.empty()) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer_, t, item.solid.data(), static_cast<int>(item.solid.size()), nullptr, 0);
  }
  SDL_SetTextureBlendMode(t, blend);
  if (!item.parts.empty())
    SDL_RenderGeometry(renderer_, t, item.parts.data(), static_cast<int>(item.parts.size()), nullptr, 0);
}

// ---- decoding ahead of the first frame ----

namespace {

struct PreloadWalk {
  const Resources& resources;
  int tier;  // the pictures' variant, as the window's frames choose it (imageTier)
  std::set<std::string> paths;
  std::set<std::tuple<std::string, std::string, int, int>> texts;

  void visit(const DisplayObject& obj, const Transform& parentM, double parentAlpha, const Bounds& clip) {
    if (!obj.isVisible) return;
    const Transform m = parentM * obj.localTransform();
    const double alpha = parentAlpha * obj.alpha;
    if (!(alpha > 0)) return;
    if (auto* group = dynamic_cast<const Group*>(&obj)) {
      Bounds inner = clip;
      if (const auto local = obj.localClip()) inner = inner.intersect(m.applyBox(*local));
      if (inner.width() <= 0 || inner.height() <= 0) return;
      for (const auto& child : group->children())
        if (child) visit(*child, m, alpha, inner);
      return;
    }
    if (channel(alpha) == 0) return;
    const Bounds box = m.applyBox(obj.localBox()).intersect(clip);
    const bool shows = box.width() > 0 && box.height() > 0;
    if (auto* img = dynamic_cast<const Image*>(&obj)) {
      if (shows && !img->file().empty()) paths.insert(resources.imagePath(img->file(), tier));
    } else if (auto* sprite = dynamic_cast<const Sprite*>(&obj)) {
      if (shows) paths.insert(resources.imagePath(sprite->sheet().file(), 1));
    } else if (auto* text = dynamic_cast<const Text*>(&obj)) {
      // Its texture may be wider than its measured box: no box test.
      if (!text->text.empty() && text->size > 0)
        texts.emplace(text->text, text->font, textPixelSize(*text, m), static_cast<int>(text->align));
    }
  }
};

}  // namespace

FramePreload::FramePreload(const Group& root, const RenderView& view, const Resources& resources, Fonts& fonts) {
  if (view.scale <= 0) return;
  PreloadWalk walk{resources, imageTier(view.scale), {}, {}};
  walk.visit(root, view.transform(), 1.0,
             {view.offsetX, view.offsetY, view.offsetX + view.contentWidth * view.scale,
              view.offsetY + view.contentHeight * view.scale});
  for (const std::string& path : walk.paths)
    if (SDL_Surface* s = loadPicture(path)) pictures_.push_back({path, s, coverageOf(s)});
  for (const auto& key : walk.texts) {
    const auto& [text, font, size, align] = key;
    if (SDL_Surface* s = renderText(fonts, text, font, size, static_cast<TextAlign>(align))) texts_.push_back({key, s});
  }
}

FramePreload::~FramePreload() { release(); }

std::vector<std::string> FramePreload::pictureFiles() const {
  std::vector<std::string> files;
  for (const Picture& p : pictures_) files.push_back(p.path);
  return files;
}

FramePreload::FramePreload(FramePreload&& o) noexcept : pictures_(std::move(o.pictures_)), texts_(std::move(o.texts_)) {
  o.pictures_.clear();
  o.texts_.clear();
}

FramePreload& FramePreload::operator=(FramePreload&& o) noexcept {
  if (this != &o) {
    release();
    pictures_ = std::move(o.pictures_);
    texts_ = std::move(o.texts_);
    o.pictures_.clear();
    o.texts_.clear();
  }
  return *this;
}

void FramePreload::release() {
  for (Picture& p : pictures_) SDL_FreeSurface(p.surface);
  for (Line& l : texts_) SDL_FreeSurface(l.surface);
  pictures_.clear();
  texts_.clear();
}

void StageRenderer::take(FramePreload&& preload) {
  for (auto& p : preload.pictures_) {
    if (images_.count(p.path) || decoded_.count(p.path)) {
      SDL_FreeSurface(p.surface);
      continue;
    }
    decoded_.emplace(p.path, std::make_pair(p.surface, std::move(p.coverage)));
  }
  for (auto& l : preload.texts_) {
    if (texts_.count(l.key) || !decodedTexts_.emplace(l.key, l.surface).second) SDL_FreeSurface(l.surface);
  }
  preload.pictures_.clear();
  preload.texts_.clear();
}

// ---- prefetching ----

void StageRenderer::prefetchTree(const DisplayObject& obj, std::vector<std::pair<std::string, bool>>& files) const {
  switch (obj.kind()) {
    case ObjectKind::Image:
      if (auto* img = dynamic_cast<const Image*>(&obj)) files.emplace_back(img->file(), true);
      break;
    case ObjectKind::Sprite:
      if (auto* sprite = dynamic_cast<const Sprite*>(&obj)) files.emplace_back(sprite->sheet().file(), false);
      break;
    case ObjectKind::Emitter:
      if (auto* emitter = dynamic_cast<const Emitter*>(&obj))
        if (!emitter->textureFileName().empty()) files.emplace_back(emitter->textureFileName(), true);
      break;
    default:
      break;
  }
  if (auto* group = dynamic_cast<const Group*>(&obj))
    for (const auto& child : group->children())
      if (child) prefetchTree(*child, files);
}

std::size_t StageRenderer::prefetch(const Group& root, std::size_t limit) {
  std::vector<std::pair<std::string, bool>> files;
  prefetchTree(root, files);
  std::size_t loaded = 0;
  for (const auto& [file, allowDouble] : files) {
    if (loaded >= limit) break;
    if (file.empty()) continue;
    const int tier = allowDouble ? imagesTier() : 1;
    const auto v = variants_.find({file, tier});
    if (v != variants_.end() && images_.count(v->second)) continue;
    imageTexture(file, tier);
    ++loaded;
  }
  return loaded;
}

bool pictureDecodes(const std::string& path) {
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) return false;
  SDL_FreeSurface(s);
  return true;
}

// ---------------------------------------------------------------------------

SoftwareCanvas::SoftwareCanvas(int pixelWidth, int pixelHeight, const Resources& resources, Fonts& fonts)
    : width_(std::clamp(pixelWidth, 1, 8192)), height_(std::clamp(pixelHeight, 1, 8192)) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface_) return;
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (renderer_) stage_ = std::make_unique<StageRenderer>(renderer_, resources, fonts);
}

SoftwareCanvas::~SoftwareCanvas() {
  stage_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void SoftwareCanvas::render(const Group& root, double contentWidth, double contentHeight) {
  if (!stage_) return;
  stage_->draw(root, letterbox(contentWidth, contentHeight, width_, height_));
  SDL_RenderPresent(renderer_);
}

std::uint32_t SoftwareCanvas::pixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  const Uint32 raw = static_cast<const Uint32*>(surface_->pixels)[y * (surface_->pitch / 4) + x];
  Uint8 r, g, b, a;
  SDL_GetRGBA(raw, surface_->format, &r, &g, &b, &a);
  return (Uint32(r) << 24) | (Uint32(g) << 16) | (Uint32(b) << 8) | a;
}

ScreenshotResult SoftwareCanvas::savePng(const std::string& path) const {
  ScreenshotResult r;
  if (!surface_) {
    r.error = "no surface";
    return r;
  }
  if (IMG_SavePNG(surface_, path.c_str()) != 0) {
    r.error = IMG_GetError();
    return r;
  }
  r.ok = true;
  r.width = width_;
  r.height = height_;
  return r;
}

ScreenshotResult SoftwareCanvas::screenshot(const Group& root, double contentWidth, double contentHeight,
                                            const std::string& path) {
  render(root, contentWidth, contentHeight);
  return savePng(path);
}

}  // namespace mv
