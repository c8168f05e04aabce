// Layers: a run of objects unchanged for a few frames is drawn once into a texture of
// the target's size and shown from it until one of them changes.

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/Fingerprint.h"
#include "platform/render/RenderSupport.h"
#include "platform/render/Renderer.h"

namespace mv {

using namespace render_detail;

namespace {

// Drawn frames an object must stay unchanged before it goes into a layer.
constexpr int kSettledFrames = 2;
// A run becomes a layer when it holds two objects or more covering together this
// share of the target's pixels.
constexpr double kLayerMinCoverage = 0.25;
constexpr std::size_t kMaxLayers = 4;
// Layers no frame has used for this many drawn frames are let go.
constexpr std::uint64_t kLayerIdleFrames = 60;
// Cells of what a layer covers: it holds a whole screen, drawn one texel to a pixel.
constexpr int kLayerCell = 16;
// An object that changed again after a still frame (a clock, a blinking eye, a bar
// filling in steps) keeps changing: it goes into a layer only after this many drawn
// frames without a change, so that its steps do not rebuild the layer each time.
constexpr int kRestlessFrames = 90;

// The texels of a range of a picture's cells.
Bounds texelBox(const auto& tex, const CellRect& r) {
  const double cell = tex.coverage.cell();
  return {r.col0 * cell, r.row0 * cell, std::min(r.col1 * cell, static_cast<double>(tex.w)),
          std::min(r.row1 * cell, static_cast<double>(tex.h))};
}

bool overlap(const Bounds& a, const Bounds& b) {
  return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

// The rasteriser snaps vertices to a sub-pixel grid (as in CulledFrame.cpp).
constexpr double kSnapMargin = 1.0 / 64;

}  // namespace

void StageRenderer::useLayers(const SDL_Rect& content) {
  if (!SDL_RenderTargetSupported(renderer_)) return;
  const double pixels = std::max(1.0, static_cast<double>(view_.pixelWidth) * view_.pixelHeight);
  std::vector<Item> out;
  // The run being gathered: its settled items go into the layer; the changing ones
  // met on the way, which no later item of the run overlaps, are drawn just above it.
  std::vector<Item> run, lifted;
  std::vector<Bounds> liftedReach;  // the boxes of the lifted items' pixels
  std::vector<bool> order;          // the run's drawing order: true for a settled item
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
      for (const Item& item : run) layered_.push_back(item.obj);
      Item item(nullptr, Paint{Transform{}, 1.0, Color{}}, content.x, content.y, content.w, content.h);
      item.layer = layer;
      out.push_back(std::move(item));
      for (Item& moving : lifted) out.push_back(std::move(moving));
    } else {
      auto settled = run.begin(), moving = lifted.begin();
      for (bool s : order) out.push_back(std::move(s ? *settled++ : *moving++));
    }
    if (!order.empty()) atBottom = false;
    run.clear(), lifted.clear(), liftedReach.clear(), order.clear();
  };
  for (Item& item : items_) {
    if (item.unchanged >= settledFrames(item.restless)) {
      if (!liftedReach.empty()) {
        const Bounds reach = reachOf(item);
        if (std::any_of(liftedReach.begin(), liftedReach.end(), [&](const Bounds& b) { return overlap(reach, b); }))
          flush();
      }
      run.push_back(std::move(item));
      order.push_back(true);
      continue;
    }
    if (run.empty()) {
      out.push_back(std::move(item));
      atBottom = false;
      continue;
    }
    reachBoxes(item, liftedReach);
    lifted.push_back(std::move(item));
    order.push_back(false);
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
  slot->tex.coverage = layerCoverage(run, bottom, w, h);
  SDL_SetRenderTarget(renderer_, nullptr);
  return slot;
}

int StageRenderer::settledFrames(bool restless) { return restless ? kRestlessFrames : kSettledFrames; }

Bounds StageRenderer::reachOf(const Item& item) {
  const DisplayObject& obj = *item.obj;
  const Transform& m = item.p.m;
  Bounds box = m.applyBox(obj.localBox());
  switch (obj.kind()) {
    case ObjectKind::Rect:
      if (auto* rect = dynamic_cast<const Rect*>(&obj); rect && rect->strokeWidth > 0)
        box = m.applyBox(grow(obj.localBox(), rect->strokeWidth / 2));
      break;
    case ObjectKind::Line:
      if (auto* line = dynamic_cast<const Line*>(&obj); line && !line->points().empty()) {
        const auto& pts = line->points();
        Bounds b{pts[0].x, pts[0].y, pts[0].x, pts[0].y};
        for (const Point& q : pts) b = b.unite({q.x, q.y, q.x, q.y});
        box = grow(m.applyBox(b), std::max(1.0, line->strokeWidth * meanScale(m)));
      }
      break;
    case ObjectKind::Text:
      if (auto* text = dynamic_cast<const Text*>(&obj)) box = m.applyBox(textQuad(*text, item.p).second);
      break;
    case ObjectKind::Emitter:
      if (auto* emitter = dynamic_cast<const Emitter*>(&obj)) {
        bool any = false;
        for (const Particle& pt : emitter->particles()) {
          const double h = pt.size * 0.75;  // half the diagonal of a turned square, and more
          const Bounds b = m.applyBox({pt.x - h, pt.y - h, pt.x + h, pt.y + h});
          box = any ? box.unite(b) : b;
          any = true;
        }
      }
      break;
    default:
      break;
  }
  // A pixel is drawn only with its centre inside; a pixel of margin covers the
  // rasteriser's snapping and any antialiased edge.
  return grow(box, 1).intersect(boundsOf(clipOf(item)));
}

const StageRenderer::Tex* StageRenderer::largePicture(const Item& item, Transform& texels) {
  const DisplayObject& obj = *item.obj;
  if (obj.kind() != ObjectKind::Image || item.p.m.b != 0 || item.p.m.c != 0) return nullptr;
  auto* img = dynamic_cast<const Image*>(&obj);
  const Tex* tex = img ? imageTexture(img->file(), imagesTier()) : nullptr;
  const Bounds local = obj.localBox();
  if (!tex || !tex->texture || tex->placeholder || !tex->coverage.valid() || tex->coverage.width() != tex->w ||
      tex->coverage.height() != tex->h || !(local.width() > 0) || !(local.height() > 0))
    return nullptr;
  texels = item.p.m * Transform::translate(local.xMin, local.yMin) *
           Transform::scale(local.width() / tex->w, local.height() / tex->h);
  return tex;
}

void StageRenderer::reachBoxes(const Item& item, std::vector<Bounds>& out) {
  const Bounds reach = reachOf(item);
  if (!(reach.width() > 0) || !(reach.height() > 0)) return;
  Transform texels;
  const Tex* tex = largePicture(item, texels);
  if (!tex) {
    out.push_back(reach);
    return;
  }
  // A large unturned picture reaches only as far as its cells that are not empty.
  const CoverageMap& cov = tex->coverage;
  for (const CellRect& r :
       cellRects(cov.cols(), cov.rows(), [&](int c, int w2) { return cov.at(c, w2) != CellCover::kEmpty; })) {
    const Bounds b = grow(texels.applyBox(texelBox(*tex, r)), 1).intersect(reach);
    if (b.width() > 0 && b.height() > 0) out.push_back(b);
  }
}

CoverageMap StageRenderer::layerCoverage(const std::vector<Item>& run, bool bottom, int w, int h) {
  if (bottom) return CoverageMap::opaque(w, h, kLayerCell);  // over the frame's own black
  const int cols = (w + kLayerCell - 1) / kLayerCell, rows = (h + kLayerCell - 1) / kLayerCell;
  std::vector<CellCover> cells(static_cast<std::size_t>(cols) * rows, CellCover::kEmpty);
  // The pixels known to be opaque, one byte each (kept from build to build): those
  // whose centre lies inside a solid unturned rectangle or inside an opaque cell of a
  // large unturned picture drawn at full alpha. Objects together may hide a cell that
  // none hides alone.
  layerMask_.assign(static_cast<std::size_t>(w) * h, 0);
  bool anyOpaque = false;
  auto markOpaque = [&](const Bounds& box) {
    // Centres strictly inside, and the rasteriser's snapping kept clear of.
    const Bounds b = grow(box, -kSnapMargin);
    const int x0 = std::max(0, static_cast<int>(std::floor(b.xMin - 0.5)) + 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(b.yMin - 0.5)) + 1);
    const int x1 = std::min(w - 1, static_cast<int>(std::ceil(b.xMax - 0.5)) - 1);
    const int y1 = std::min(h - 1, static_cast<int>(std::ceil(b.yMax - 0.5)) - 1);
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) layerMask_[static_cast<std::size_t>(y) * w + x] = 1;
    anyOpaque = anyOpaque || (x1 >= x0 && y1 >= y0);
  };
  // Cells whose margin (a pixel on every side, as a picture's cells count it) the
  // object's pixels may reach are not empty.
  auto markReached = [&](const Bounds& box) {
    const int c0 = std::max(0, static_cast<int>(std::floor((box.xMin - 1) / kLayerCell)));
    const int r0 = std::max(0, static_cast<int>(std::floor((box.yMin - 1) / kLayerCell)));
    const int c1 = std::min(cols - 1, static_cast<int>(std::floor((box.xMax + 1) / kLayerCell)));
    const int r1 = std::min(rows - 1, static_cast<int>(std::floor((box.yMax + 1) / kLayerCell)));
    for (int row = r0; row <= r1; ++row)
      for (int col = c0; col <= c1; ++col) cells[static_cast<std::size_t>(row * cols + col)] = CellCover::kPartial;
  };
  std::vector<Bounds> reached;
  for (const Item& item : run) {
    const DisplayObject& obj = *item.obj;
    const Paint& p = item.p;
    const Bounds clip = boundsOf(clipOf(item));
    const bool unturned = p.m.b == 0 && p.m.c == 0;
    reached.clear();
    reachBoxes(item, reached);
    for (const Bounds& b : reached) markReached(b);
    if (!unturned || toSdl(p.tint, p.alpha).a != 255) continue;
    if (obj.kind() == ObjectKind::Rect) {
      auto* rect = dynamic_cast<const Rect*>(&obj);
      if (rect && rect->fillColor.a >= 1 &&
          (rect->strokeWidth <= 0 || rect->strokeColor.a >= 1 || rect->strokeColor.a <= 0))
        markOpaque(p.m.applyBox(rect->localBox()).intersect(clip));
    } else if (Transform texels; const Tex* tex = largePicture(item, texels)) {
      // Every position sampled inside an opaque cell samples to full alpha.
      const CoverageMap& cov = tex->coverage;
      for (const CellRect& r :
           cellRects(cov.cols(), cov.rows(), [&](int c, int w2) { return cov.at(c, w2) == CellCover::kOpaque; }))
        markOpaque(texels.applyBox(texelBox(*tex, r)).intersect(clip));
    }
  }
  if (anyOpaque) {
    for (int row = 0; row < rows; ++row)
      for (int col = 0; col < cols; ++col) {
        CellCover& c = cells[static_cast<std::size_t>(row * cols + col)];
        if (c != CellCover::kPartial) continue;
        const int x0 = std::max(0, col * kLayerCell - 1), x1 = std::min(w, (col + 1) * kLayerCell + 1);
        const int y0 = std::max(0, row * kLayerCell - 1), y1 = std::min(h, (row + 1) * kLayerCell + 1);
        bool all = true;
        for (int y = y0; y < y1 && all; ++y) {
          const auto* line = layerMask_.data() + static_cast<std::size_t>(y) * w;
          all = std::all_of(line + x0, line + x1, [](std::uint8_t v) { return v != 0; });
        }
        if (all) c = CellCover::kOpaque;
      }
  }
  return CoverageMap::fromCells(w, h, kLayerCell, std::move(cells));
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

}  // namespace mv
