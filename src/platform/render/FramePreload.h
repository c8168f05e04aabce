#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "platform/display/Display.h"
#include "platform/render/Coverage.h"
#include "platform/render/Fonts.h"
#include "platform/render/RenderView.h"
#include "platform/render/Resources.h"

struct SDL_Surface;

namespace mv {

class StageRenderer;

// A rendered text as the renderer keeps it: text, font, pixel size and alignment.
using TextKey = std::tuple<std::string, std::string, int, int>;

// What the first frame of a tree needs, decoded on another thread while a window's
// renderer starts: the pictures of the visible objects on the target, in the files
// that target's scale draws, and the texts at the pixel sizes it draws them. Nothing
// else may touch the tree, the fonts or SDL_image while it decodes.
class FramePreload {
 public:
  FramePreload(const Group& root, const RenderView& view, const Resources& resources, Fonts& fonts);
  ~FramePreload();
  FramePreload(FramePreload&&) noexcept;
  FramePreload& operator=(FramePreload&&) noexcept;
  FramePreload(const FramePreload&) = delete;
  FramePreload& operator=(const FramePreload&) = delete;

  std::size_t pictures() const { return pictures_.size(); }
  std::size_t texts() const { return texts_.size(); }
  // The picture files decoded, in the order decoded.
  std::vector<std::string> pictureFiles() const;

 private:
  friend class StageRenderer;
  struct Picture {
    std::string path;
    SDL_Surface* surface;
    CoverageMap coverage;
  };
  struct Line {
    TextKey key;
    SDL_Surface* surface;
  };
  void release();
  std::vector<Picture> pictures_;
  std::vector<Line> texts_;
};

// Whether a picture file decodes whole, as the renderer would load it. A picture from
// outside the game is checked before it is shown: one that does not decode would be
// drawn as the placeholder; a PNG cut short or with a damaged chunk does not decode
// (it is refused before the decoder, which would never return from some).
bool pictureDecodes(const std::string& path);

}  // namespace mv
