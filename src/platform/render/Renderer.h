#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/display/Display.h"
#include "platform/render/Fonts.h"
#include "platform/render/Resources.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_Surface;
struct SDL_Vertex;

namespace mv {

// How content units land on a target: pixel = offset + scale * content. The content
// keeps its shape; bars are left when the target's shape differs.
struct RenderView {
  double contentWidth = 320, contentHeight = 568;
  int pixelWidth = 0, pixelHeight = 0;
  double scale = 1, offsetX = 0, offsetY = 0;

  Transform transform() const { return Transform::translate(offsetX, offsetY) * Transform::scale(scale, scale); }
  Point toContent(double px, double py) const;
};

// The largest uniform fit of the content into the target, centred. Degenerate sizes
// give a scale of 0.
RenderView letterbox(double contentWidth, double contentHeight, int pixelWidth, int pixelHeight);

// Draws a display tree with an SDL renderer: every visible object in drawing order,
// with its content transform, the product of its ancestors' alpha and tint, and the
// clip of widgets that clip. Textures are loaded once per file and kept; rendered text
// is kept per (text, font, pixel size, alignment) while it is in use.
class StageRenderer {
 public:
  StageRenderer(SDL_Renderer* renderer, const Resources& resources, Fonts& fonts);
  ~StageRenderer();
  StageRenderer(const StageRenderer&) = delete;
  StageRenderer& operator=(const StageRenderer&) = delete;

  // Clears the target to black and draws the tree (no present).
  void draw(const Group& root, const RenderView& view);

  // Which image files are drawn: by default the variant nearest the draw scale (see
  // imageTier); a simulated device decides by its own content scale instead (true:
  // "_2x", or "_4x" from a draw scale of 3).
  void setDoubleImages(std::optional<bool> forced) { forcedDouble_ = forced; }

  // Image files that could not be loaded (each logged once).
  const std::set<std::string>& missingImages() const { return missing_; }
  std::size_t textureCount() const { return images_.size(); }
  std::size_t textCacheSize() const { return texts_.size(); }

 private:
  struct Tex {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    bool placeholder = false;
  };
  struct Paint {
    Transform m;   // local to pixels
    double alpha;  // effective
    Color tint;    // effective
  };
  using TextKey = std::tuple<std::string, std::string, int, int>;
  struct TextEntry {
    Tex tex;
    std::uint64_t lastFrame = 0;
  };

  void drawObject(const DisplayObject& obj, const Paint& parent);
  void drawImage(const Image& img, const Paint& p);
  void drawSprite(const Sprite& sprite, const Paint& p);
  void drawRect(const Rect& rect, const Paint& p);
  void drawLine(const Line& line, const Paint& p);
  void drawText(const Text& text, const Paint& p);
  void drawEmitter(const Emitter& emitter, const Paint& p);

  // A texture quad of `local` (local units) with the given source rectangle.
  void drawTexture(const Tex& tex, const SDL_Rect* src, const Bounds& local, const Paint& p, Color color);
  void fillPolygons(const std::vector<SDL_Vertex>& verts);
  // The texture of an image file, in the variant for `tier` (see imageTier).
  Tex* imageTexture(const std::string& file, int tier);
  Tex* textTexture(const Text& text, int pixelSize);
  Tex& placeholder();
  Tex& dot();  // particles without a texture
  void trimTextCache();

  SDL_Renderer* renderer_;
  const Resources& resources_;
  Fonts& fonts_;
  RenderView view_;
  std::optional<bool> forcedDouble_;
  // The variant of the images of this frame: by the draw scale, or for a simulated device
  // whose content scale decides, base files only or "_2x" and up.
  int imagesTier() const {
    if (!forcedDouble_) return imageTier(view_.scale);
    return *forcedDouble_ ? std::max(2, imageTier(view_.scale)) : 1;
  }
  std::map<std::string, Tex> images_;                     // by resolved path
  std::map<std::pair<std::string, int>, std::string> variants_;  // (game file, tier) -> path
  std::set<std::string> missing_;
  std::map<TextKey, TextEntry> texts_;
  Tex placeholder_;
  Tex dot_;
  std::uint64_t frame_ = 0;
};

// Whether a picture file decodes whole, as the renderer would load it. A picture from
// outside the game is checked before it is shown: one that does not decode would be
// drawn as the placeholder.
bool pictureDecodes(const std::string& path);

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
