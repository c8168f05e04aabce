#pragma once

#include <optional>
#include <string>

namespace mv {

struct PngSize {
  int width = 0, height = 0;
};

// Width and height from a PNG file's header (nothing is decoded); nullopt when the
// file is missing or not a PNG.
std::optional<PngSize> pngSize(const std::string& path);

}  // namespace mv
