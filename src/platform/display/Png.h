#pragma once

#include <optional>
#include <string>

namespace mv {

struct PngSize {
  int width = 0, height = 0;
};

// The largest picture from outside the game that is decoded: 2048 x 2048 pixels
// (16 MB decoded). A file declaring more is refused from its header alone.
inline constexpr int kMaxPictureSide = 2048;
inline bool withinPictureLimits(const PngSize& s) { return s.width <= kMaxPictureSide && s.height <= kMaxPictureSide; }

// Width and height from a PNG file's header (nothing is decoded); nullopt when the
// file is missing or not a PNG.
std::optional<PngSize> pngSize(const std::string& path);

}  // namespace mv
