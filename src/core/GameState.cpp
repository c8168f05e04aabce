/*
 * Fills in the launch record and rolls prices from kPriceRanges, whose member pointers let one
 * loop write every listed field.
 */
#include "core/GameState.h"

#include "core/GameRandom.h"

namespace mv {

bool isAndroid(const std::string& platformName) { return platformName == kPlatformAndroid; }
bool isIos(const std::string& platformName) { return platformName == kPlatformIos; }

GameState launchValues(const std::string& platformName) {
  GameState s;
  s.whichPlatform = platformName;
  s.amazonBuild = false;
  s.fontName = isAndroid(platformName) ? "MarkerFelt" : "Marker Felt";
  s.gameService = isAndroid(platformName) ? "google" : "gamecenter";
  s.vernum = kVernum;
  return s;
}

void initPrices(GameState& state, GameRandom& random, unsigned seedSeconds) {
  // Seeding first makes the prices repeatable: the same seed gives the same table while the rows
  // keep their order and ranges.
  random.seed(seedSeconds);
  for (const PriceRange& p : kPriceRanges) state.price.*p.field = random.U(p.low, p.high);
}

void rollStaffPrice(GameState& state, GameRandom& random) {
  // Continues the generator's current sequence without reseeding, and leaves the other prices
  // alone.
  for (const PriceRange& p : kPriceRanges)
    if (p.field == &PriceTable::staff_level1) state.price.staff_level1 = random.U(p.low, p.high);
}

}  // namespace mv
