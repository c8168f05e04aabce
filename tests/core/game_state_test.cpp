/*
 * Checks the life of a GameState up to play: launchValues builds the unloaded form for a platform,
 * loadData fills in defaults or saved values, and initPrices and rollStaffPrice draw the prices.
 * The load tests compare whole states or chosen fields before and after loadData, which needs a
 * Settings store that has already been loaded. The price tests rely on a seeded GameRandom, so
 * that equal seeds must give equal tables.
 */
#include <gtest/gtest.h>

#include <set>

#include "support/CaseNames.h"
#include "core/GameRandom.h"
#include "core/GameState.h"
#include "core/SaveData.h"
#include "core/Settings.h"
#include "core/CoreTestSupport.h"

namespace mv {
namespace {

struct PlatformCase {
  const char* name;
  const char* platform;
  const char* fontName;
  const char* gameService;
};

// googletest finds this by argument lookup and prints the case's name in failure messages instead
// of its raw bytes.
void PrintTo(const PlatformCase& c, std::ostream* os) { *os << c.name; }

class LaunchPlatform : public testing::TestWithParam<PlatformCase> {};

TEST_P(LaunchPlatform, PicksFontAndServiceByPlatform) {
  const PlatformCase& c = GetParam();
  const GameState s = launchValues(c.platform);
  EXPECT_EQ(s.whichPlatform, c.platform);
  EXPECT_EQ(s.fontName, c.fontName);
  EXPECT_EQ(s.gameService, c.gameService);
  EXPECT_EQ(s.vernum, "1.5.2");
  EXPECT_FALSE(s.amazonBuild);
}

// A desktop name gets the iOS form of every choice that tests for Android.
INSTANTIATE_TEST_SUITE_P(LaunchPlatforms, LaunchPlatform,
                         testing::Values(PlatformCase{"iOS", "iPhone OS", "Marker Felt", "gamecenter"},
                                         PlatformCase{"Android", "Android", "MarkerFelt", "google"},
                                         PlatformCase{"Desktop", "Linux", "Marker Felt", "gamecenter"},
                                         PlatformCase{"NoName", "", "Marker Felt", "gamecenter"},
                                         PlatformCase{"LowerCaseAndroid", "android", "Marker Felt", "gamecenter"}),
                         test::NameOfCase{});

TEST(LaunchValues, HoldTheUnloadedFormUntilLoadDataRuns) {
  GameState s = launchValues("iPhone OS");
  EXPECT_EQ(s.location_level, 0);
  EXPECT_EQ(s.selected_location, 0);
  EXPECT_EQ(s.gravy_level, 0);
  EXPECT_EQ(s.hotsauce_level, 0);
  EXPECT_TRUE(s.graph_revenues.empty());
  EXPECT_TRUE(s.graph_items.empty());
  EXPECT_TRUE(s.graph_ratings.empty());
  EXPECT_FALSE(s.oldnews.has_value());
  EXPECT_FALSE(s.lastchallengedate.has_value());
  // The unlock lists have their full length from launch, unlike the graph lists above, which stay
  // empty until loadData fills them.
  EXPECT_EQ(s.unlockedMaleChar.size(), 14);
  EXPECT_EQ(s.unlockedFemaleChar.size(), 8);
  EXPECT_EQ(s.tutorial.game.size(), 7);
  EXPECT_EQ(s.availableChannel, -1);
  EXPECT_EQ(s.price, PriceTable{});

  test::TempFolder folder;
  Settings settings(folder.path(), nullptr);
  settings.load();
  // Nothing is stored in the fresh folder, so what follows are loadData's defaults: the levels
  // move from 0 to 1 and each graph from empty to seven zeros.
  loadData(s, settings, nullptr);
  EXPECT_EQ(s.location_level, 1);
  EXPECT_EQ(s.selected_location, 1);
  EXPECT_EQ(s.gravy_level, 1);
  EXPECT_EQ(s.hotsauce_level, 1);
  EXPECT_EQ(s.graph_revenues, (List1<int, 7>(7, 0)));
  EXPECT_EQ(s.graph_items, (List1<int, 7>(7, 0)));
  EXPECT_EQ(s.graph_ratings, (List1<double, 7>(7, 0.0)));
}

TEST(LoadData, EmptyStoreGivesEveryDefaultAndLeavesRunOnlyFields) {
  GameState s = launchValues("Android");
  // Run-only values a second title screen must not reset.
  s.tutorial.enabled = true;
  s.dailychallenge_id = 3;
  s.dailychallenge_number = 4500;
  s.sceneCtr = 2;
  s.price.permit = 55;
  s.sfx = 1;
  s.lastchallengedate = "12252026";
  // Saved values a new game must bring back to their defaults.
  s.player_cash = 900;
  s.stats.best_rating = 88.5;
  s.unlockedMaleChar[3] = 1;
  s.graph_items.assign(7, 4);

  // Copying the altered state first makes the run-only values part of the expectation. Only fields
  // that loadData must rewrite are changed below, so the full comparison also catches a field
  // reset by mistake.
  GameState expected = s;
  expected.player_cash = 0;
  expected.stats = Stats{};
  expected.unlockedMaleChar[3] = 0;
  expected.graph_revenues.assign(7, 0);
  expected.graph_items.assign(7, 0);
  expected.graph_ratings.assign(7, 0.0);
  expected.num_days = 1;
  expected.rent_days = 1;
  expected.timeLimit = 1020;
  expected.data_to_graph = 1;
  expected.location_level = 1;
  expected.selected_location = 1;
  expected.gravy_level = 1;
  expected.hotsauce_level = 1;
  expected.oldnews = "";

  test::TempFolder folder;
  test::Console console;
  Settings settings(folder.path(), console.logger());
  settings.load();
  // Loading from an empty folder logs a line of its own; clearing it leaves only what loadData
  // says.
  console.lines.clear();
  loadData(s, settings, console.logger());
  EXPECT_EQ(s, expected);
  EXPECT_TRUE(console.lines.empty());
  EXPECT_FALSE(std::filesystem::exists(settings.path())) << "loadData writes nothing";
}

TEST(InitPrices, DrawsEveryPriceInItsRangeAndRepeatsForASeed) {
  std::set<int> permits;
  for (unsigned seed = 0; seed < 40; ++seed) {
    GameState s = launchValues("iPhone OS");
    GameRandom random;
    initPrices(s, random, 1766500000u + seed);
    // Each row carries a pointer to a PriceTable member with its bounds, so this loop reaches a
    // price without naming it.
    for (const PriceRange& p : kPriceRanges) {
      EXPECT_GE(s.price.*p.field, p.low) << p.name;
      EXPECT_LE(s.price.*p.field, p.high) << p.name;
    }
    permits.insert(s.price.permit);

    GameState again = launchValues("iPhone OS");
    // Differently seeded and already advanced by one draw, so the tables can match only if
    // initPrices reseeds the generator.
    GameRandom other(999);  // the seed given to initPrices wins over the generator's past
    other.U(1, 10);
    initPrices(again, other, 1766500000u + seed);
    EXPECT_EQ(again.price, s.price);
  }
  // The set keeps distinct permits from 40 seeds; a seed that had no effect on the draw would
  // leave just one.
  EXPECT_GT(permits.size(), 5u) << "different seeds give different tables";
}

// An int member added without a range row makes the struct larger than the rows account for, and
// the size check fails.
TEST(InitPrices, CoversEveryPriceOfTheTable) {
  // Every member of PriceTable is an int listed exactly once in kPriceRanges.
  EXPECT_EQ(sizeof(PriceTable), sizeof(int) * std::size(kPriceRanges));
  // Size alone would let a row listed twice make up for a missing one; the repeated name shrinks
  // this set and gives it away.
  std::set<std::string> names;
  for (const PriceRange& p : kPriceRanges) names.insert(p.name);
  EXPECT_EQ(names.size(), std::size(kPriceRanges));
}

TEST(RollStaffPrice, ChangesOnlyTheAssistantFee) {
  GameState s = launchValues("iPhone OS");
  GameRandom random;
  initPrices(s, random, 7);
  std::set<int> fees;
  for (int i = 0; i < 60; ++i) {
    PriceTable before = s.price;
    rollStaffPrice(s, random);
    fees.insert(s.price.staff_level1);
    EXPECT_GE(s.price.staff_level1, 10);
    EXPECT_LE(s.price.staff_level1, 30);
    // Copying the new fee into the snapshot cancels the one permitted difference, so the
    // comparison fails if any other price moved.
    before.staff_level1 = s.price.staff_level1;
    EXPECT_EQ(s.price, before);
  }
  // The range 10 to 30 allows 21 fees; more than five distinct ones in 60 rolls shows that the fee
  // really is redrawn.
  EXPECT_GT(fees.size(), 5u);
}

}  // namespace
}  // namespace mv
