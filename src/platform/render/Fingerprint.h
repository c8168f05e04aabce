#pragma once

#include <cstdint>
#include <string>

#include "platform/display/Display.h"

namespace mv {

// FNV-1a over the values that decide how something looks.
class Hasher {
 public:
  void bytes(const void* p, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) h_ = (h_ ^ b[i]) * 1099511628211ull;
  }
  void num(double v) { bytes(&v, sizeof v); }
  void num(std::uint64_t v) { bytes(&v, sizeof v); }
  void color(const Color& c) { num(c.r), num(c.g), num(c.b), num(c.a); }
  void text(const std::string& s) {
    num(static_cast<std::uint64_t>(s.size()));
    bytes(s.data(), s.size());
  }
  std::uint64_t value() const { return h_; }

 private:
  std::uint64_t h_ = 1469598103934665603ull;
};

// What an object shows in its own box, apart from where it is and its alpha and tint:
// picture file and size, sprite frame, colours, line points, text, particles.
void hashLooks(const DisplayObject& o, Hasher& h);

}  // namespace mv
