#include "core/GameRandom.h"

namespace mv {

int GameRandom::U(int a, int b) {
  if (a > b) {
    const int t = a;
    a = b;
    b = t;
  }
  const std::uint64_t range = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a) + 1;
  constexpr std::uint64_t kSpan = std::uint64_t{1} << 32;
  // Reject the top partial block so every value is equally likely.
  const std::uint64_t limit = kSpan - kSpan % range;
  std::uint64_t x = next();
  while (x >= limit) x = next();
  return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(x % range));
}

double GameRandom::r() {
  const std::uint32_t hi = next() >> 5;  // 27 bits
  const std::uint32_t lo = next() >> 6;  // 26 bits
  return (static_cast<double>(hi) * 67108864.0 + static_cast<double>(lo)) * (1.0 / 9007199254740992.0);
}

}  // namespace mv
