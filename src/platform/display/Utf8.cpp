#include "platform/display/Utf8.h"

namespace mv {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The length of the well-formed sequence starting at text[i], or 0 when the byte there
// does not start one (the ranges of Unicode's table of well-formed byte sequences).
std::size_t sequenceAt(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char b = byte(i);
  if (b < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (b >= 0xC2 && b <= 0xDF) {
    length = 2;
  } else if (b >= 0xE0 && b <= 0xEF) {
    length = 3;
    if (b == 0xE0) low = 0xA0;   // no overlong forms
    if (b == 0xED) high = 0x9F;  // no surrogates
  } else if (b >= 0xF0 && b <= 0xF4) {
    length = 4;
    if (b == 0xF0) low = 0x90;   // no overlong forms
    if (b == 0xF4) high = 0x8F;  // nothing past U+10FFFF
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k)
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  return length;
}

}  // namespace

std::string validUtf8(std::string_view text) {
  std::string out;
  std::size_t i = 0, clean = 0;  // text[clean, i) is valid and not yet copied
  while (i < text.size()) {
    const std::size_t n = sequenceAt(text, i);
    if (n > 0) {
      i += n;
      continue;
    }
    if (out.empty()) out.reserve(text.size() + 8);
    out.append(text.substr(clean, i - clean));
    out.append(kReplacement);
    clean = ++i;
  }
  if (clean == 0) return std::string(text);
  out.append(text.substr(clean));
  return out;
}

std::string_view firstCodePoints(std::string_view text, std::size_t maxCodePoints) {
  std::size_t i = 0, count = 0;
  while (i < text.size() && count < maxCodePoints) {
    const std::size_t n = sequenceAt(text, i);
    i += n > 0 ? n : 1;
    ++count;
  }
  return text.substr(0, i);
}

}  // namespace mv
