/*
 * Draws a scene without a window: a StageRenderer paints through SDL's software renderer into an
 * RGBA surface in memory, from which pixels are read or a PNG is written. The constructor makes
 * surface, renderer and stage in that order and stops at the first failure, so later calls test
 * for the part they need. Saving writes whatever the last render left in the surface.
 */
#include "platform/render/SoftwareCanvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/render/Renderer.h"

namespace mv {

SoftwareCanvas::SoftwareCanvas(int pixelWidth, int pixelHeight, const Resources& resources, Fonts& fonts)
    : width_(std::clamp(pixelWidth, 1, 8192)), height_(std::clamp(pixelHeight, 1, 8192)) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface_) return;
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (renderer_) stage_ = std::make_unique<StageRenderer>(renderer_, resources, fonts);
}

SoftwareCanvas::~SoftwareCanvas() {
  // Reverse order of creation: the stage holds the renderer, which draws into the surface.
  stage_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void SoftwareCanvas::render(const Group& root, double contentWidth, double contentHeight) {
  if (!stage_) return;
  stage_->draw(root, letterbox(contentWidth, contentHeight, width_, height_));
  // Flushes SDL's queued draw commands, so that the surface holds the whole frame.
  SDL_RenderPresent(renderer_);
}

std::uint32_t SoftwareCanvas::pixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  // The pitch counts bytes and may include padding, so a row step is pitch / 4 pixels, not width_.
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
