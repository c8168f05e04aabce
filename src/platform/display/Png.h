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
// file is missing or not a PNG. In the browser, whose pictures may be lossless WebP
// under their PNG names (cmake/WebPackAssets.sh), a WebP file's header serves too.
std::optional<PngSize> pngSize(const std::string& path);

// Width and height from a WebP file's header (lossless, lossy or extended; nothing is
// decoded); nullopt when the file is missing or not a WebP.
std::optional<PngSize> webpSize(const std::string& path);

}  // namespace mv
