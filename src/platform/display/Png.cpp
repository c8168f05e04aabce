#include "platform/display/Png.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace mv {

namespace {

std::optional<PngSize> checkedSize(std::uint32_t w, std::uint32_t h) {
  if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return std::nullopt;
  return PngSize{static_cast<int>(w), static_cast<int>(h)};
}

std::optional<PngSize> pngHeaderSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::array<unsigned char, 24> h{};
  if (!in.read(reinterpret_cast<char*>(h.data()), h.size())) return std::nullopt;
  static constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  for (std::size_t i = 0; i < kSignature.size(); ++i)
    if (h[i] != kSignature[i]) return std::nullopt;
  if (h[12] != 'I' || h[13] != 'H' || h[14] != 'D' || h[15] != 'R') return std::nullopt;
  auto be32 = [&](std::size_t at) {
    return (std::uint32_t{h[at]} << 24) | (std::uint32_t{h[at + 1]} << 16) | (std::uint32_t{h[at + 2]} << 8) |
           std::uint32_t{h[at + 3]};
  };
  return checkedSize(be32(16), be32(20));
}

}  // namespace

std::optional<PngSize> pngSize(const std::string& path) {
  auto png = pngHeaderSize(path);
#ifdef __EMSCRIPTEN__
  // The browser's pictures may be lossless WebP under their PNG names.
  if (!png) return webpSize(path);
#endif
  return png;
}

std::optional<PngSize> webpSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::array<unsigned char, 30> h{};
  in.read(reinterpret_cast<char*>(h.data()), h.size());
  const auto got = static_cast<std::size_t>(in.gcount());
  auto is = [&](std::size_t at, const char* four) {
    for (std::size_t i = 0; i < 4; ++i)
      if (h[at + i] != static_cast<unsigned char>(four[i])) return false;
    return true;
  };
  if (got < 16 || !is(0, "RIFF") || !is(8, "WEBP")) return std::nullopt;
  auto le = [&](std::size_t at, std::size_t bytes) {
    std::uint32_t v = 0;
    for (std::size_t i = bytes; i-- > 0;) v = (v << 8) | h[at + i];
    return v;
  };
  if (is(12, "VP8L")) {
    // Lossless: a signature byte, then 14 bits of width - 1 and 14 of height - 1.
    if (got < 25 || h[20] != 0x2F) return std::nullopt;
    const std::uint32_t bits = le(21, 4);
    return checkedSize((bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1);
  }
  if (is(12, "VP8X")) {
    // Extended: the canvas's width - 1 and height - 1 in 24 bits each.
    if (got < 30) return std::nullopt;
    return checkedSize(le(24, 3) + 1, le(27, 3) + 1);
  }
  if (is(12, "VP8 ")) {
    // Lossy: a key frame's start code, then 14 bits each of width and height.
    if (got < 30 || h[23] != 0x9D || h[24] != 0x01 || h[25] != 0x2A) return std::nullopt;
    return checkedSize(le(26, 2) & 0x3FFF, le(28, 2) & 0x3FFF);
  }
  return std::nullopt;
}

}  // namespace mv
