/*
 * Reads a picture's pixel size from the first 24 bytes of a file, and accepts the two numbers only
 * after the signature and the IHDR chunk name match.
 */
#include "platform/display/Png.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace mv {

std::optional<PngSize> pngSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::array<unsigned char, 24> h{};
  if (!in.read(reinterpret_cast<char*>(h.data()), h.size())) return std::nullopt;
  static constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  for (std::size_t i = 0; i < kSignature.size(); ++i)
    if (h[i] != kSignature[i]) return std::nullopt;
  if (h[12] != 'I' || h[13] != 'H' || h[14] != 'D' || h[15] != 'R') return std::nullopt;
  // PNG stores integers with the high byte first: 00 00 08 00 gives 2048.
  auto be32 = [&](std::size_t at) {
    return (std::uint32_t{h[at]} << 24) | (std::uint32_t{h[at + 1]} << 16) | (std::uint32_t{h[at + 2]} << 8) |
           std::uint32_t{h[at + 3]};
  };
  const std::uint32_t w = be32(16), hh = be32(20);
  // PngSize holds ints, so a value above 0x7FFFFFFF would not survive the casts below.
  if (w == 0 || hh == 0 || w > 0x7FFFFFFF || hh > 0x7FFFFFFF) return std::nullopt;
  return PngSize{static_cast<int>(w), static_cast<int>(hh)};
}

}  // namespace mv
