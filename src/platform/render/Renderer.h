#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/display/Display.h"
#include "platform/render/Coverage.h"
#include "platform/render/Fonts.h"
#include "platform/render/FramePreload.h"
#include "platform/render/RenderView.h"
#include "platform/render/Resources.h"
#include "platform/render/SoftwareCanvas.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_Surface;
struct SDL_Vertex;

namespace mv {

// Draws a display tree with an SDL renderer: every visible object in drawing order,
// with its content transform, the product of its ancestors' alpha and tint, and the
// clip of widgets that clip. Textures are loaded once per file and kept; rendered text
// is kept per (text, font, pixel size, alignment) while it is in use.
//
// With culling on, a frame is first prepared from the top down and then drawn: what
// lies outside the target or wholly under opaque pixels drawn above is left out (its
// picture is not even loaded), large pictures are drawn without their empty cells
// and without the cells hidden by opaque pictures above, and the clear paints only
// what nothing opaque covers. Runs of objects that have not changed for a few frames
// are drawn once into a layer (a texture of the target's size) and then shown from
// it, until one of them changes; what a layer covers comes from what its pictures
// are known to cover. An object that keeps changing (it changed again after a still
// frame) stays out of layers until it has been still for long, and is drawn just
// above the layer of the objects around it when none of those above it overlaps it.
// A turned picture is drawn only over the target's cells where it is not empty and
// not hidden. The pixels are those of drawing everything, except
// that a picture drawn in parts and a layer above moving objects (its colours
// premultiplied by alpha) may round a channel by a step in 255 (two where such layers
// overlap).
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

  // For renderers that rasterise a textured triangle mesh exactly as a textured
  // quad (the GL ones; not SDL's software renderer, whose copies differ).
  void setCulling(bool on) { culling_ = on; }
  bool culling() const { return culling_; }

  // Takes the pictures and texts decoded ahead of the first frame; they are turned
  // into textures when a frame first needs them.
  void take(FramePreload&& preload);

  // Loads up to `limit` pictures the tree names (hidden objects included) that no
  // frame has needed yet, so they are ready before they come into view. Returns how
  // many it loaded; 0 once everything is loaded.
  std::size_t prefetch(const Group& root, std::size_t limit);

  // What the last frame drew: objects (and layers) drawn, objects left out, layers
  // shown and layers built for it.
  struct FrameStats {
    std::size_t drawn = 0, culled = 0, layers = 0, layersBuilt = 0;
  };
  std::size_t layerCount() const { return layers_.size(); }
  // Whether the last frame showed the object from a layer.
  bool drewFromLayer(const DisplayObject& obj) const {
    return std::find(layered_.begin(), layered_.end(), &obj) != layered_.end();
  }
  const FrameStats& lastFrame() const { return stats_; }

  // Image files that could not be loaded (each logged once).
  const std::set<std::string>& missingImages() const { return missing_; }
  std::size_t textureCount() const { return images_.size(); }
  std::size_t textCacheSize() const { return texts_.size(); }

 private:
  struct Tex {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    bool placeholder = false;
    bool mirrored = false;  // stored upside down (layers)
    CoverageMap coverage;   // large pictures only
  };
  struct Paint {
    Transform m;   // local to pixels
    double alpha;  // effective
    Color tint;    // effective
  };
  struct TextEntry {
    Tex tex;
    std::uint64_t lastFrame = 0;
  };

  // A run of unchanged objects drawn once into a texture of the target's size.
  struct Layer {
    Tex tex;                // the texture and what it covers
    std::uint64_t key = 0;  // the run it holds
    std::uint64_t lastUsed = 0;
  };
  // One leaf of the tree in a culled frame, or a layer in place of a run of them.
  struct Item {
    Item(const DisplayObject* o, const Paint& paint, int x, int y, int w, int h);
    const DisplayObject* obj;  // null for a layer
    Paint p;
    int clip[4];  // x, y, w, h in pixels
    // A turned picture: drawn whole through each of these boxes (x, y, w, h), which
    // leave out what is hidden, after its quads in `parts`.
    std::vector<int> windows;
    bool drawn = true;
    Tex* tex = nullptr;             // pictures: loaded once known to be needed
    std::vector<SDL_Vertex> parts;  // a picture drawn in parts (blended); both empty = whole
    std::vector<SDL_Vertex> solid;  // its opaque parts, drawn without blending
    std::uint64_t fingerprint = 0;
    int unchanged = 0;      // frames drawn since it last changed
    bool restless = false;  // it changed again after a still frame
    Layer* layer = nullptr;
  };
  // What the culled frames know of an object: how long it has looked the same.
  struct Seen {
    std::uint64_t fingerprint;
    int unchanged;
    std::uint64_t frame;
    bool restless = false;
  };

  // Immediate drawing (Renderer.cpp): each object straight onto the target.
  void drawObject(const DisplayObject& obj, const Paint& parent);
  void drawLeaf(const DisplayObject& obj, const Paint& p);
  void drawImage(const Image& img, const Paint& p);
  void drawSprite(const Sprite& sprite, const Paint& p);
  void drawRect(const Rect& rect, const Paint& p);
  void drawLine(const Line& line, const Paint& p);
  void drawText(const Text& text, const Paint& p);
  // The texture and local box a text is drawn with (loads the texture).
  std::pair<Tex*, Bounds> textQuad(const Text& text, const Paint& p);
  void drawEmitter(const Emitter& emitter, const Paint& p);
  // A texture quad of `local` (local units) with the given source rectangle.
  void drawTexture(const Tex& tex, const SDL_Rect* src, const Bounds& local, const Paint& p, Color color);
  void fillPolygons(const std::vector<SDL_Vertex>& verts);

  // Culled frames (CulledFrame.cpp): prepared from the top down, then drawn.
  void drawCulled(const Group& root, const SDL_Rect& content);
  void collect(const DisplayObject& obj, const Paint& parent, const SDL_Rect& clip);
  static SDL_Rect clipOf(const Item& item);
  void fingerprint(Item& item);
  void prepare(Item& item);
  void prepareImage(Item& item, const Image& img, const Bounds& clip);
  void prepareTexture(Item& item, const Bounds& local, const Bounds& clip);
  void prepareTurned(Item& item, const Bounds& box, const Bounds& clip, bool occludes);
  void drawItem(const Item& item);

  // Layers (Layers.cpp). Replaces runs of unchanged items by layers (building at most
  // one a frame).
  void useLayers(const SDL_Rect& content);
  Layer* layerFor(const std::vector<Item>& run, std::uint64_t key, bool bottom, bool mayBuild);
  // Drawn frames an item must stay unchanged before it goes into a layer.
  static int settledFrames(bool restless);
  // The pixels an item may touch (a box on the target, within its clip).
  Bounds reachOf(const Item& item);
  // The same as boxes around the cells of a large picture that are not empty.
  void reachBoxes(const Item& item, std::vector<Bounds>& out);
  // An unturned picture's texture when it knows what it covers; `texels` gets the map
  // from its texels to pixels.
  const Tex* largePicture(const Item& item, Transform& texels);
  // What a layer of `run` covers, from what its objects are known to cover (no
  // reading back of the target).
  CoverageMap layerCoverage(const std::vector<Item>& run, bool bottom, int w, int h);
  void dropLayers(bool all);

  // Textures (Textures.cpp). The texture of an image file, in the variant for `tier`
  // (see imageTier).
  Tex* imageTexture(const std::string& file, int tier);
  Tex* textTexture(const Text& text, int pixelSize);
  Tex& placeholder();
  Tex& dot();  // particles without a texture
  void trimTextCache();

  // Loading ahead (Preload.cpp).
  void prefetchTree(const DisplayObject& obj, std::vector<std::pair<std::string, bool>>& files) const;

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
  std::map<std::string, Tex> images_;                            // by resolved path
  std::map<std::pair<std::string, int>, std::string> variants_;  // (game file, tier) -> path
  std::set<std::string> missing_;
  std::map<TextKey, TextEntry> texts_;
  Tex placeholder_;
  Tex dot_;
  std::uint64_t frame_ = 0;
  bool culling_ = false;
  std::vector<Item> items_;
  OcclusionGrid grid_;
  std::map<std::uint64_t, Seen> seen_;  // by object id
  std::vector<std::unique_ptr<Layer>> layers_;
  std::vector<const DisplayObject*> layered_;  // the objects of the layers shown
  std::vector<std::uint8_t> layerMask_;        // the opaque pixels of the layer being built
  FrameStats stats_;
  // Decoded ahead (see take): by resolved path, and by text key.
  std::map<std::string, std::pair<SDL_Surface*, CoverageMap>> decoded_;
  std::map<TextKey, SDL_Surface*> decodedTexts_;
};

}  // namespace mv
