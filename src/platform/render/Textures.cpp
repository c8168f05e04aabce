// The renderer's textures: pictures by file in the variant drawn, rendered texts while
// they are in use, and the two it makes itself (the placeholder and the particle dot).

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>

#include "platform/render/RenderSupport.h"
#include "platform/render/Renderer.h"

namespace mv {

using namespace render_detail;

namespace {

// Above this many entries trimTextCache drops the texts the current frame did not use; those in
// use may still exceed it.
constexpr std::size_t kTextCacheLimit = 512;

}  // namespace

// Makes the checkerboard on first use and shares it afterwards. If the texture cannot be made, the
// size is set all the same and the next call tries again.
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
      // Nearest scaling keeps the cells sharp when the 8 by 8 picture is stretched.
      if (placeholder_.texture) SDL_SetTextureScaleMode(placeholder_.texture, SDL_ScaleModeNearest);
    }
    placeholder_.w = placeholder_.h = kCells;
    placeholder_.placeholder = true;
  }
  return placeholder_;
}

// Works in two steps: variants_ remembers the path chosen for a file and tier, so the disk is
// searched once per pair, and images_ holds one texture per path, so tiers that end at the same
// file share it.
StageRenderer::Tex* StageRenderer::imageTexture(const std::string& file, int tier) {
  const auto key = std::make_pair(file, tier);
  auto v = variants_.find(key);
  if (v == variants_.end()) v = variants_.emplace(key, resources_.imagePath(file, tier)).first;
  const std::string& path = v->second;
  if (auto it = images_.find(path); it != images_.end()) return &it->second;
  Tex tex;
  SDL_Surface* s = nullptr;
  // A picture decoded ahead of time is taken over here. Its surface is freed below, so the entry
  // must go.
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
  // A picture decoded ahead may bring coverage along even when culling is off.
  if (!culling_) tex.coverage = {};
  if (tex.texture) {
    SDL_SetTextureScaleMode(tex.texture, SDL_ScaleModeLinear);
  } else {
    if (missing_.insert(file).second)
      std::fprintf(stderr, "Missing image %s (%s)\n", file.c_str(), file.empty() ? "no name" : IMG_GetError());
    // The placeholder is stored under this path too, so later calls find it and do not load again.
    // The copy shares placeholder_'s texture, which must be destroyed only once.
    tex = placeholder();
  }
  return &images_.emplace(path, tex).first->second;
}

// A change of text, font, pixel size or alignment makes a new entry. A text that fails to render
// is stored with a null texture, so callers must expect one.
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

// Entries count as in use when their lastFrame is the current frame_, so this has to run after the
// frame has asked for its texts and before frame_ moves on. Pointers from textTexture to the
// erased entries become invalid.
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

StageRenderer::Tex& StageRenderer::dot() {
  if (!dot_.texture) {
    // A soft round spot, full in the middle and fading to the edge.
    constexpr int kSize = 32;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (s) {
      for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
          // Distance of the pixel's centre from the middle, as a share of the radius of 16. Up to
          // d = 1/3 the alpha is 1, at 2/3 it is 0.5, and from 1 outwards, as in the corners, it
          // is 0.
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

}  // namespace mv
