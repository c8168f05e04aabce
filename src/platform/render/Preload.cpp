// Pictures ready before they are needed: the first frame's, decoded on another thread
// while a window's renderer starts (FramePreload), and the rest of what a tree names,
// loaded in spare time between frames (prefetch).

#include "platform/render/FramePreload.h"

#include <SDL.h>
#include <SDL_image.h>

#include <set>
#include <tuple>

#include "platform/display/Png.h"
#include "platform/render/RenderSupport.h"
#include "platform/render/Renderer.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/PackedPoses.h"
#endif

namespace mv {

using namespace render_detail;

namespace {

// Repeats the transform, alpha and clip steps of a frame without drawing, so only what the first
// frame may show is decoded. The sets keep one entry for a picture or text that many objects name.
struct PreloadWalk {
  const Resources& resources;
  int tier;  // the pictures' variant, as the window's frames choose it (imageTier)
  std::set<std::string> paths;
  std::set<std::tuple<std::string, std::string, int, int>> texts;

  void visit(const DisplayObject& obj, const Transform& parentM, double parentAlpha, const Bounds& clip) {
    if (!obj.isVisible) return;
    const Transform m = parentM * obj.localTransform();
    const double alpha = parentAlpha * obj.alpha;
    // Written as a negated comparison so that a NaN alpha is dropped along with zero and negative
    // ones.
    if (!(alpha > 0)) return;
    if (auto* group = dynamic_cast<const Group*>(&obj)) {
      Bounds inner = clip;
      if (const auto local = obj.localClip()) inner = inner.intersect(m.applyBox(*local));
      // An empty clip ends the whole branch, because nothing below it could show. A group without
      // a clip of its own passes on the one it was given.
      if (inner.width() <= 0 || inner.height() <= 0) return;
      for (const auto& child : group->children())
        if (child) visit(*child, m, alpha, inner);
      return;
    }
    // An alpha that rounds to 0 of 255 paints nothing: 0.001 gives 0.255, which rounds to 0.
    if (channel(alpha) == 0) return;
    const Bounds box = m.applyBox(obj.localBox()).intersect(clip);
    const bool shows = box.width() > 0 && box.height() > 0;
    if (auto* img = dynamic_cast<const Image*>(&obj)) {
      if (shows && !img->file().empty()) paths.insert(resources.imagePath(img->file(), tier));
    } else if (auto* sprite = dynamic_cast<const Sprite*>(&obj)) {
      // Sheets are asked for in tier 1, as drawSprite does; another tier could give a path the
      // frame never looks up.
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
  // The clip is the content's area in pixels: an offsetX of 10, a width of 320 and a scale of 2
  // give 10 to 650.
  walk.visit(root, view.transform(), 1.0,
             {view.offsetX, view.offsetY, view.offsetX + view.contentWidth * view.scale,
              view.offsetY + view.contentHeight * view.scale});
  // A file that fails to decode leaves no entry, so the stored surfaces are non-null. They belong
  // to this object until take or release.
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

// The surfaces are raw pointers, so the source must end up empty or its destructor would free them
// a second time.
FramePreload::FramePreload(FramePreload&& o) noexcept : pictures_(std::move(o.pictures_)), texts_(std::move(o.texts_)) {
  o.pictures_.clear();
  o.texts_.clear();
}

FramePreload& FramePreload::operator=(FramePreload&& o) noexcept {
  // On self-assignment, release would free the very surfaces about to be kept.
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

// Ownership of each surface passes to the renderer, or the surface is freed here when its picture
// or text is already known. Whatever is still waiting at the end is freed by the renderer's
// destructor.
void StageRenderer::take(FramePreload&& preload) {
  for (auto& p : preload.pictures_) {
    if (images_.count(p.path) || decoded_.count(p.path)) {
      SDL_FreeSurface(p.surface);
      continue;
    }
    decoded_.emplace(p.path, std::make_pair(p.surface, std::move(p.coverage)));
  }
  for (auto& l : preload.texts_) {
    // The test stops early for a text that already has a texture. Otherwise emplace fails if the
    // key is already waiting, and the surplus surface is freed.
    if (texts_.count(l.key) || !decodedTexts_.emplace(l.key, l.surface).second) SDL_FreeSurface(l.surface);
  }
  // Without this the preload's destructor would free surfaces that the renderer now holds.
  preload.pictures_.clear();
  preload.texts_.clear();
}

// ---- prefetching ----

void StageRenderer::prefetchTree(const DisplayObject& obj, std::vector<std::pair<std::string, bool>>& files) const {
  // The flag beside each file says whether it follows the frame's image tier (pictures and
  // particle textures) or stays at tier 1 (sprite sheets), matching what the drawing methods ask
  // for.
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

// Walks the tree afresh on each call, and the limit bounds how many loads one call makes. The tier
// comes from the view of the last draw, so a changed scale can make the same files due again in
// another variant.
std::size_t StageRenderer::prefetch(const Group& root, std::size_t limit) {
  std::vector<std::pair<std::string, bool>> files;
  prefetchTree(root, files);
  std::size_t loaded = 0;
  for (const auto& [file, allowDouble] : files) {
    if (loaded >= limit) break;
    if (file.empty()) continue;
    const int tier = allowDouble ? imagesTier() : 1;
    const auto v = variants_.find({file, tier});
    // Two steps, because textures are kept by resolved path: first the path known for this file
    // and tier, then whether that path has a texture.
    if (v != variants_.end() && images_.count(v->second)) continue;
    imageTexture(file, tier);
    ++loaded;
  }
  return loaded;
}

// The chunk check comes first, so a file that fails it is never decoded. The decoded surface is
// only proof and is freed at once.
bool pictureDecodes(const std::string& path) {
  if (!pngChunksWhole(path)) return false;
#ifdef __EMSCRIPTEN__
  SDL_Surface* s = web::loadPictureFile(path);
#else
  SDL_Surface* s = IMG_Load(path.c_str());
#endif
  if (!s) return false;
  SDL_FreeSurface(s);
  return true;
}

}  // namespace mv
