// Culled frames: prepared from the top down, then drawn. What lies outside the target
// or wholly under opaque pixels drawn above is left out, large pictures are drawn
// without their empty and hidden cells, and runs of unchanged objects are shown from
// layers (Layers.cpp).

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/render/Fingerprint.h"
#include "platform/render/RenderSupport.h"
#include "platform/render/Renderer.h"

namespace mv {

using namespace render_detail;

namespace {

// The rasteriser snaps vertices to a sub-pixel grid (1/256 of a pixel or finer), so an
// edge may reach a little past its exact place: boxes tested for pixels are widened
// by more than that.
constexpr double kSnapMargin = 1.0 / 64;

}  // namespace

StageRenderer::Item::Item(const DisplayObject* o, const Paint& paint, int x, int y, int w, int h)
    : obj(o), p(paint), clip{x, y, w, h} {}

void StageRenderer::collect(const DisplayObject& obj, const Paint& parent, const SDL_Rect& clip) {
  if (!obj.isVisible) return;
  Paint p{parent.m * obj.localTransform(), parent.alpha * obj.alpha, times(parent.tint, obj.tint)};
  if (!(p.alpha > 0)) return;
  if (obj.kind() != ObjectKind::Group && obj.kind() != ObjectKind::Widget) {
    // An alpha that rounds to nothing in 8 bits leaves every pixel as it was (a
    // screen fading in from black starts so).
    if (channel(p.alpha) > 0 && withinReach(obj, p.m)) items_.emplace_back(&obj, p, clip.x, clip.y, clip.w, clip.h);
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
  const bool same = s.fingerprint == item.fingerprint && s.frame + 1 == frame_;
  // A change after a still frame: it is one of the objects that keep changing, until
  // it has stayed still for long (see settledFrames).
  if (!same && s.frame + 1 == frame_ && s.unchanged > 0) s.restless = true;
  s.unchanged = same ? s.unchanged + 1 : 0;
  if (s.restless && s.unchanged >= settledFrames(true)) s.restless = false;
  s.fingerprint = item.fingerprint;
  s.frame = frame_;
  item.unchanged = s.unchanged;
  item.restless = s.restless;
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
        item.drawn = tex && !hidden(p.m.applyBox(grow(local, text->outline.reach())));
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
  // Cut into triangles along its own cells, a turned picture would cost the
  // rasteriser more than the hidden part saves. It is drawn instead over the boxes of
  // target cells that are neither hidden nor over only its empty cells: a box wholly
  // inside the picture as a quad of its own, its texture coordinates mapped back from
  // its corners (all such quads in one draw), any other through a clip of the box
  // with the picture drawn whole.
  const Bounds area = grow(box, kSnapMargin).intersect(clip);
  const int c0 = std::max(0, static_cast<int>(std::floor(area.xMin / OcclusionGrid::kCell)));
  const int r0 = std::max(0, static_cast<int>(std::floor(area.yMin / OcclusionGrid::kCell)));
  const int c1 = std::min(grid_.cols(), static_cast<int>(std::ceil(area.xMax / OcclusionGrid::kCell)));
  const int r1 = std::min(grid_.rows(), static_cast<int>(std::ceil(area.yMax / OcclusionGrid::kCell)));
  const Bounds local = item.obj ? item.obj->localBox() : Bounds{};
  const CoverageMap& cov = item.tex->coverage;
  const SDL_Color mod = toSdl(item.p.tint, item.p.alpha);
  // Target pixels to texels.
  const Transform inverse = (item.p.m * Transform::translate(local.xMin, local.yMin) *
                             Transform::scale(local.width() / item.tex->w, local.height() / item.tex->h))
                                .inverse();
  // True when every pixel of the target cell samples only empty cells of the picture:
  // a pixel's sample lies in the box of the cell's texels, and an empty cell reads as
  // nothing a texel beyond it (see CoverageMap).
  auto empty = [&](int col, int row) {
    const Bounds t = inverse.applyBox(grow(grid_.cellBox(col, row), kSnapMargin));
    const int cell = cov.cell();
    const int tc0 = std::max(0, static_cast<int>(std::floor(t.xMin / cell)));
    const int tr0 = std::max(0, static_cast<int>(std::floor(t.yMin / cell)));
    const int tc1 = std::min(cov.cols() - 1, static_cast<int>(std::floor(t.xMax / cell)));
    const int tr1 = std::min(cov.rows() - 1, static_cast<int>(std::floor(t.yMax / cell)));
    for (int r = tr0; r <= tr1; ++r)
      for (int c = tc0; c <= tc1; ++c)
        if (cov.at(c, r) != CellCover::kEmpty) return false;
    return true;
  };
  const int cols = std::max(0, c1 - c0), rows = std::max(0, r1 - r0);
  std::vector<std::uint8_t> skip(static_cast<std::size_t>(cols) * rows);
  int skipped = 0;
  const bool anyEmpty = cov.count(CellCover::kEmpty) > 0;
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < cols; ++col) {
      const bool s = grid_.hidden(c0 + col, r0 + row) || (anyEmpty && empty(c0 + col, r0 + row));
      skip[static_cast<std::size_t>(row * cols + col)] = s;
      skipped += s;
    }
  if (skipped > 0) {
    const SDL_Rect clipRect = clipOf(item);
    for (const CellRect& r :
         cellRects(cols, rows, [&](int c, int w) { return !skip[static_cast<std::size_t>(w * cols + c)]; })) {
      const Bounds a = grid_.cellBox(c0 + r.col0, r0 + r.row0), b = grid_.cellBox(c0 + r.col1 - 1, r0 + r.row1 - 1);
      const SDL_Rect cells = toPixelRect({a.xMin, a.yMin, b.xMax, b.yMax});
      SDL_Rect window;
      if (!SDL_IntersectRect(&cells, &clipRect, &window)) continue;
      const Bounds wb = boundsOf(window);
      const Point q[4] = {{wb.xMin, wb.yMin}, {wb.xMax, wb.yMin}, {wb.xMax, wb.yMax}, {wb.xMin, wb.yMax}};
      SDL_Vertex v[4];
      bool within = true;
      for (int i = 0; i < 4; ++i) {
        const Point t = inverse.apply(q[i].x, q[i].y);
        within = within && t.x >= 0 && t.y >= 0 && t.x <= item.tex->w && t.y <= item.tex->h;
        v[i] = vertex(q[i], mod, static_cast<float>(t.x / item.tex->w), static_cast<float>(t.y / item.tex->h));
      }
      if (within) {
        pushQuad(item.parts, v);
      } else {
        item.windows.insert(item.windows.end(), {window.x, window.y, window.w, window.h});
      }
    }
    if (item.windows.empty() && item.parts.empty()) {
      item.drawn = false;
      return;
    }
  }
  if (occludes && cov.count(CellCover::kOpaque) > 0)
    grid_.hideWhere(box.intersect(clip), [&](const Bounds& cell) { return cov.opaqueOver(inverse.applyBox(cell)); });
}

void StageRenderer::drawItem(const Item& item) {
  const bool picture = item.layer || (item.obj->kind() == ObjectKind::Image && item.tex);
  if (!picture) {
    drawLeaf(*item.obj, item.p);
    return;
  }
  SDL_Texture* t = item.tex->texture;
  const SDL_BlendMode blend = item.layer ? premultipliedBlend() : SDL_BLENDMODE_BLEND;
  if (!item.windows.empty() || (!item.parts.empty() && (item.p.m.b != 0 || item.p.m.c != 0))) {
    // A turned picture: its boxes drawn as quads, then the rest through its windows.
    if (!item.parts.empty()) {
      SDL_SetTextureBlendMode(t, blend);
      SDL_RenderGeometry(renderer_, t, item.parts.data(), static_cast<int>(item.parts.size()), nullptr, 0);
    }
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

}  // namespace mv
