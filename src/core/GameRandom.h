#pragma once

#include <cstdint>
#include <random>

namespace mv {

// The game's random generator: a 32-bit Mersenne Twister with hand-written
// distributions, so a seed gives the same numbers with every standard library
// (the library's own distributions differ between implementations).
class GameRandom {
 public:
  explicit GameRandom(std::uint32_t seedSeconds = 0) { seed(seedSeconds); }

  // Restarts the sequence; the game seeds with the clock in whole seconds.
  void seed(std::uint32_t seconds) { engine_.seed(seconds); }

  // A uniform whole number from a to b, both included (the ends may come in
  // either order).
  int U(int a, int b);

  // A uniform real in [0, 1), with 53 random bits.
  double r();

  // The next raw 32-bit output.
  std::uint32_t next() { return static_cast<std::uint32_t>(engine_()); }

 private:
  std::mt19937 engine_;
};

}  // namespace mv
