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

// Whether a PNG file holds every chunk whole, each with its right checksum, up to its
// end chunk. The decoder reads on past the end of a file cut after a whole ancillary
// chunk, and loops for ever on what it read last, so a picture from outside the game
// is checked before it is decoded. A file that is not a PNG is left to the decoder.
bool pngChunksWhole(const std::string& path);

// Width and height from a WebP file's header (lossless, lossy or extended; nothing is
// decoded); nullopt when the file is missing or not a WebP.
std::optional<PngSize> webpSize(const std::string& path);

}  // namespace mv
