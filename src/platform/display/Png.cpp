/*
 * Reads picture sizes from the first bytes of PNG and WebP files and checks a PNG's chunks,
 * without decoding pixels. pngSize uses the PNG header and, in Emscripten builds, falls back to
 * webpSize; both pass what they find through checkedSize. pngChunksWhole works apart from them: it
 * loads the whole file and walks it chunk by chunk, comparing checksums.
 */
#include "platform/display/Png.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace mv {

namespace {

std::optional<PngSize> checkedSize(std::uint32_t w, std::uint32_t h) {
  // Zero is no valid size, and the upper bound keeps the casts to int from overflowing.
  if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return std::nullopt;
  return PngSize{static_cast<int>(w), static_cast<int>(h)};
}

constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

template <class Bytes>
bool startsWithSignature(const Bytes& h) {
  if (h.size() < kSignature.size()) return false;
  for (std::size_t i = 0; i < kSignature.size(); ++i)
    if (h[i] != kSignature[i]) return false;
  return true;
}

std::uint32_t be32(const unsigned char* at) {
  return (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) | (std::uint32_t{at[2]} << 8) |
         std::uint32_t{at[3]};
}

// The CRC-32 of PNG chunks (ISO 3309, the polynomial 0xEDB88320 reflected).
std::uint32_t crc32(const unsigned char* data, std::size_t size) {
  // Built once, on the first call; entry n is what byte n becomes after eight shift steps, so the
  // loop below can take a byte at a time.
  static const std::array<std::uint32_t, 256> kTable = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320U ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFU;
  for (std::size_t i = 0; i < size; ++i) c = kTable[(c ^ data[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFU;
}

std::optional<PngSize> pngHeaderSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // Eight signature bytes, then IHDR's length at 8, its type at 12, width at 16 and height at 20:
  // 24 bytes in all.
  std::array<unsigned char, 24> h{};
  if (!in.read(reinterpret_cast<char*>(h.data()), h.size())) return std::nullopt;
  if (!startsWithSignature(h)) return std::nullopt;
  if (h[12] != 'I' || h[13] != 'H' || h[14] != 'D' || h[15] != 'R') return std::nullopt;
  return checkedSize(be32(&h[16]), be32(&h[20]));
}

}  // namespace

bool pngChunksWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!startsWithSignature(bytes)) return true;
  std::size_t at = kSignature.size();
  // Twelve bytes are the least a chunk takes: length, type and checksum. at never passes the end,
  // so the subtraction cannot wrap.
  while (bytes.size() - at >= 12) {
    const std::uint32_t length = be32(&bytes[at]);
    if (length > bytes.size() - at - 12) return false;  // cut inside the chunk
    const unsigned char* typeAndData = &bytes[at + 4];
    // The checksum covers type and data but not the length field.
    if (crc32(typeAndData, 4 + std::size_t{length}) != be32(typeAndData + 4 + length)) return false;
    if (typeAndData[0] == 'I' && typeAndData[1] == 'E' && typeAndData[2] == 'N' && typeAndData[3] == 'D') return true;
    // An IHDR chunk with 13 data bytes moves at from 8 to 33.
    at += 12 + std::size_t{length};
  }
  return false;  // no end chunk
}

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
  // A short read is accepted here, as a small file may hold fewer than 30 bytes; each format below
  // checks got for the bytes it needs.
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
    // A 100 x 50 picture is stored as 99 + (49 << 14) = 802915; the masks give back 99 and 49, and
    // one is added to each.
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
    // The masks drop the top two bits of each field, which hold a scaling hint and not size.
    return checkedSize(le(26, 2) & 0x3FFF, le(28, 2) & 0x3FFF);
  }
  return std::nullopt;
}

}  // namespace mv
