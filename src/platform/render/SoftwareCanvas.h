#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Display.h"
#include "platform/render/Fonts.h"
#include "platform/render/Resources.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace mv {

class StageRenderer;

struct ScreenshotResult {
  bool ok = false;
  int width = 0, height = 0;
  std::string error;
};

// A software renderer drawing into a surface of a device's pixel size: headless frames
// and screenshots.
class SoftwareCanvas {
 public:
  SoftwareCanvas(int pixelWidth, int pixelHeight, const Resources& resources, Fonts& fonts);
  ~SoftwareCanvas();
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }

  void render(const Group& root, double contentWidth, double contentHeight);
  // Colour of a pixel as 0xRRGGBBAA (0 outside the surface).
  std::uint32_t pixel(int x, int y) const;
  ScreenshotResult savePng(const std::string& path) const;
  // Renders then saves.
  ScreenshotResult screenshot(const Group& root, double contentWidth, double contentHeight, const std::string& path);
  StageRenderer* stageRenderer() { return stage_.get(); }

 private:
  int width_, height_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<StageRenderer> stage_;
};

}  // namespace mv
