// The renderer's frame, and the immediate drawing of a tree: every visible object in
// drawing order, each straight onto the target.

#include "platform/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/render/RenderSupport.h"

namespace mv {

using namespace render_detail;

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

// The renderer, resources and fonts are borrowed, so they must outlive this object.
StageRenderer::StageRenderer(SDL_Renderer* renderer, const Resources& resources, Fonts& fonts)
    : renderer_(renderer), resources_(resources), fonts_(fonts) {}

// Must run while the SDL renderer still exists, since the textures belong to it. Image entries
// marked as placeholders are skipped, because the placeholder's texture is destroyed once through
// its own member.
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
  // Stored before anything is drawn, because imagesTier reads the scale from it to choose picture
  // variants.
  view_ = view;
  ++frame_;
  stats_ = {};
  layered_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  // A culled frame does its own clearing, but with a scale of 0 it is never reached, so the whole
  // target is cleared here in that case too.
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
  // This clip is the outermost one: drawObject intersects the clips of widgets with whatever is
  // set, so none can reach past the content.
  SDL_RenderSetClipRect(renderer_, &content);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  drawObject(root, Paint{view.transform(), 1.0, Color{}});
  SDL_RenderSetClipRect(renderer_, nullptr);
  trimTextCache();
}

void StageRenderer::drawLeaf(const DisplayObject& obj, const Paint& p) {
  // The kind picks the case and the cast confirms it, so an object whose class does not match its
  // kind is skipped. Groups and widgets paint nothing themselves; drawObject walks their children.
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

// Transform, alpha and tint travel down as a new Paint for each object, while the clip lives in
// the SDL renderer and has to be put back after the children.
void StageRenderer::drawObject(const DisplayObject& obj, const Paint& parent) {
  if (!obj.isVisible) return;
  Paint p{parent.m * obj.localTransform(), parent.alpha * obj.alpha, times(parent.tint, obj.tint)};
  if (!(p.alpha > 0)) return;
  if (obj.kind() != ObjectKind::Group && obj.kind() != ObjectKind::Widget) {
    // Only leaves are tested for reach. A group may lie far out and still have a child that is
    // moved back onto the target.
    if (withinReach(obj, p.m)) drawLeaf(obj, p);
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
    // SDL reports no overlap by returning false, which is turned into an empty box for the test
    // that follows.
    if (hadClip && !SDL_IntersectRect(&box, &savedClip, &inter)) inter = {box.x, box.y, 0, 0};
    // Returning here is possible without restoring anything, as the clip has not been changed yet.
    if (inter.w <= 0 || inter.h <= 0) return;  // clipped away entirely
    SDL_RenderSetClipRect(renderer_, &inter);
  }
  for (const auto& child : group->children())
    if (child) drawObject(*child, p);
  // If no clip was set before, clipping is switched off again rather than set to the empty saved
  // box.
  if (clip) SDL_RenderSetClipRect(renderer_, hadClip ? &savedClip : nullptr);
}

// Takes triangles as three vertices each, without indices. Untextured geometry uses the renderer's
// draw blend mode, so it is set here instead of relying on what was drawn before.
void StageRenderer::fillPolygons(const std::vector<SDL_Vertex>& verts) {
  if (verts.empty()) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, verts.data(), static_cast<int>(verts.size()), nullptr, 0);
}

void StageRenderer::drawTexture(const Tex& tex, const SDL_Rect* src, const Bounds& local, const Paint& p, Color color) {
  if (!tex.texture) return;
  const Color c = times(color, p.tint);
  const SDL_Color mod = toSdl(c, p.alpha);
  // Blend mode and modulation stay on a texture between draws, and one texture may serve many
  // objects, so they are set on each call.
  SDL_SetTextureBlendMode(tex.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(tex.texture, mod.r, mod.g, mod.b);
  SDL_SetTextureAlphaMod(tex.texture, mod.a);
  const Transform& m = p.m;
  // The lengths in pixels of one local unit along x and along y.
  const double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
  if (sx <= 0 || sy <= 0) return;
  const double w = local.width(), h = local.height();
  if (w <= 0 || h <= 0) return;
  // Compares the dot product of the mapped axes with their lengths, so the test for a right angle
  // does not depend on the scale.
  if (std::abs(m.a * m.c + m.b * m.d) <= 1e-9 * sx * sy) {
    // Rotation, scale and maybe a mirror: one copy.
    const Point centre = m.apply((local.xMin + local.xMax) / 2, (local.yMin + local.yMax) / 2);
    // SDL turns and flips a copy about the centre of its box, so the unturned box is placed around
    // the mapped centre. A 10 by 20 box at the origin under a scale of 2 has its centre at (10,
    // 20) and gives 20 by 40 from (0, 0).
    const SDL_FRect dest{static_cast<float>(centre.x - w * sx / 2), static_cast<float>(centre.y - h * sy / 2),
                         static_cast<float>(w * sx), static_cast<float>(h * sy)};
    const double angle = std::atan2(m.b, m.a) * 180.0 / kPi;
    // The angle is taken from the x axis, so a mirror is left to the y axis. A scale of (-1, 1)
    // becomes a half turn plus a vertical flip, which together mirror left to right.
    const SDL_RendererFlip flip = m.determinant() < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    if (flip == SDL_FLIP_NONE && std::abs(angle) < 1e-9)
      SDL_RenderCopyF(renderer_, tex.texture, src, &dest);  // much cheaper in software
    else
      SDL_RenderCopyExF(renderer_, tex.texture, src, &dest, angle, nullptr, flip);
    return;
  }
  // Skewed by a parent's non-uniform scale after a rotation: two textured triangles.
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  // Geometry wants texture coordinates from 0 to 1: texels 64 to 128 of a sheet 256 wide become
  // 0.25 to 0.5. Without a source box the whole texture is used.
  if (src && tex.w > 0 && tex.h > 0) {
    const auto texW = static_cast<float>(tex.w), texH = static_cast<float>(tex.h);
    u0 = static_cast<float>(src->x) / texW;
    v0 = static_cast<float>(src->y) / texH;
    u1 = static_cast<float>(src->x + src->w) / texW;
    v1 = static_cast<float>(src->y + src->h) / texH;
  }
  const SDL_Color white{255, 255, 255, 255};
  const SDL_Vertex q[4] = {
      vertex(m.apply(local.xMin, local.yMin), white, u0, v0), vertex(m.apply(local.xMax, local.yMin), white, u1, v0),
      vertex(m.apply(local.xMax, local.yMax), white, u1, v1), vertex(m.apply(local.xMin, local.yMax), white, u0, v1)};
  std::vector<SDL_Vertex> verts;
  pushQuad(verts, q);
  // SDL_RenderGeometry ignores the texture's colour and alpha modulation, so tint and alpha have
  // to go into the vertices.
  for (auto& vx : verts) vx.color = mod;
  SDL_RenderGeometry(renderer_, tex.texture, verts.data(), static_cast<int>(verts.size()), nullptr, 0);
}

// The whole texture is stretched over the local box, so a larger variant adds detail without
// changing the size on the target.
void StageRenderer::drawImage(const Image& img, const Paint& p) {
  if (Tex* tex = imageTexture(img.file(), imagesTier())) drawTexture(*tex, nullptr, img.localBox(), p, Color{});
}

// The frame box is handed to SDL as texels of the sheet, unscaled, which is why the sheet is
// loaded in tier 1.
void StageRenderer::drawSprite(const Sprite& sprite, const Paint& p) {
  Tex* tex = imageTexture(sprite.sheet().file(), 1);
  if (!tex) return;
  const FrameRect f = sprite.frameRect();
  const SDL_Rect src{f.x, f.y, f.w, f.h};
  // A frame box means nothing on the placeholder, which is drawn whole instead, as is a sheet
  // whose frame is empty.
  const bool useSrc = !tex->placeholder && f.w > 0 && f.h > 0;
  drawTexture(*tex, useSrc ? &src : nullptr, sprite.localBox(), p, Color{});
}

void StageRenderer::drawRect(const Rect& rect, const Paint& p) {
  std::vector<SDL_Vertex> verts;
  const Bounds box = rect.localBox();
  if (rect.fillColor.a > 0) pushBox(verts, p.m, box, toSdl(times(rect.fillColor, p.tint), p.alpha));
  if (rect.strokeWidth > 0 && rect.strokeColor.a > 0) {
    // The stroke straddles the edge: a width of 4 on a box from 0 to 100 runs from -2 to 2 and
    // from 98 to 102.
    const double h = rect.strokeWidth / 2;
    const Bounds out{box.xMin - h, box.yMin - h, box.xMax + h, box.yMax + h};
    const Bounds in{box.xMin + h, box.yMin + h, box.xMax - h, box.yMax - h};
    const SDL_Color c = toSdl(times(rect.strokeColor, p.tint), p.alpha);
    // A stroke wide enough to close the middle becomes a single box; the bands below would
    // overlap.
    if (in.xMax <= in.xMin || in.yMax <= in.yMin) {
      pushBox(verts, p.m, out, c);
    } else {
      // Top and bottom take the full width and the sides only what lies between them, so no corner
      // of a translucent stroke is blended twice.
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
    // Points are mapped to pixels before the width is added, so the line stays equally wide in
    // every direction even under an uneven scale.
    Point a = p.m.apply(pts[i]), b = p.m.apply(pts[i + 1]);
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    // Repeated points give no direction, and dividing by their length would fail.
    if (len <= 0) continue;
    const double ux = dx / len, uy = dy / len;
    // Interior joints overlap by half the width so corners have no notch.
    if (i > 0) a = {a.x - ux * half, a.y - uy * half};
    // The two free ends of the line keep their length. With three points, the first segment grows
    // at its end and the second at its start.
    if (i + 2 < pts.size()) b = {b.x + ux * half, b.y + uy * half};
    // The direction turned by a right angle, half the width long: a segment along x with a width
    // of 4 gets corners 2 above and 2 below.
    const double nx = -uy * half, ny = ux * half;
    const SDL_Vertex q[4] = {vertex({a.x + nx, a.y + ny}, c), vertex({b.x + nx, b.y + ny}, c),
                             vertex({b.x - nx, b.y - ny}, c), vertex({a.x - nx, a.y - ny}, c)};
    pushQuad(verts, q);
  }
  fillPolygons(verts);
}

std::pair<StageRenderer::Tex*, Bounds> StageRenderer::textQuad(const Text& text, const Paint& p) {
  if (text.text.empty() || !(text.size > 0)) return {nullptr, {}};
  const int pixelSize = textPixelSize(text, p.m);
  Tex* tex = textTexture(text, pixelSize);
  if (!tex || !tex->texture) return {nullptr, {}};
  // The texture's size in local units; the box comes from the measurer, so the text
  // sits in it by its alignment.
  const double unit = text.size / pixelSize;
  // With size 20 under a scale of 2 the glyphs are drawn at 40 pixels, so a texel is half a unit
  // and a texture 100 wide spans 50 units, which land on 100 pixels again.
  const double tw = tex->w * unit, th = tex->h * unit;
  const Bounds box = text.localBox();
  double x0 = box.xMin;
  if (text.align == TextAlign::Center) x0 = (box.xMin + box.xMax - tw) / 2;
  if (text.align == TextAlign::Right) x0 = box.xMax - tw;
  return {tex, {x0, box.yMin, x0 + tw, box.yMin + th}};
}

void StageRenderer::drawText(const Text& text, const Paint& p) {
  const auto [tex, local] = textQuad(text, p);
  if (!tex) return;
  const TextOutline& o = text.outline;
  // The outline goes first so that the text itself covers its inner part.
  if (o.shows()) {
    // The glyphs' own texture in the outline's colour, moved around a circle of the
    // outline's width: eight places while that is a pixel or two, sixteen beyond.
    const double radius = std::max(0.0, o.width);
    // A radius of 0 still makes one copy, moved by the outline's offset alone. A width of 1 takes
    // eight copies at a scale of 1.5 and sixteen at a scale of 3.
    const int steps = radius <= 0 ? 1 : radius * meanScale(p.m) <= 2 ? 8 : 16;
    for (int i = 0; i < steps; ++i) {
      const double turn = 2 * kPi * i / steps;
      const double ox = o.dx + radius * std::cos(turn), oy = o.dy + radius * std::sin(turn);
      drawTexture(*tex, nullptr, {local.xMin + ox, local.yMin + oy, local.xMax + ox, local.yMax + oy}, p, o.color);
    }
  }
  drawTexture(*tex, nullptr, local, p, text.color);
}

// Gathers the particles into one list of triangles, six vertices each, and draws them in a single
// call with one texture and blend mode.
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
    // The particle is turned about its own centre first, then moved to its place in the emitter's
    // units, then mapped to pixels.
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
  // The texture may also be used by other objects, so the additive mode is not left on it.
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
}

}  // namespace mv
