// Layers: a run of objects unchanged for a few frames is drawn once into a texture of
// the target's size and shown from it until one of them changes.

#include <SDL.h>

#include <algorithm>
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

}  // namespace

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

}  // namespace mv
