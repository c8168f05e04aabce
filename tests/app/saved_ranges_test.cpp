// Saved values the game cannot play (near 2^31, negative, a closing time no purchase
// gives) are read into the range play reaches: each is played from the title through a
// whole day to the to-do list, in the sanitizer build, and the console names the key.
#include <gtest/gtest.h>

#include <fstream>

#include "core/SaveData.h"
#include "day/DaySupport.h"
#include "support/CaseNames.h"

namespace mv::test {
namespace {

// A game on day 5 with the cart, the trays, the starter ingredients and no rent due.
json playableSave() {
  return {{"sfx", 0},
          {"music", 0},
          {"lastchallengedate", "00000000"},
          {"player_cash", 500},
          {"net_worth", 500},
          {"player_rank", 2},
          {"num_days", 5},
          {"rent_days", 5},
          {"cash_source", 1},
          {"permit", 1},
          {"timeLimit", 1020},
          {"foodcart_level", 1},
          {"foodtray_level", 1},
          {"corndogs_level", 1},
          {"fries_level", 1},
          {"kk_level", 1},
          {"fishballs_level", 1},
          {"gravy_level", 1},
          {"hotsauce_level", 1},
          {"location_level", 1},
          {"selected_location", 1},
          {"supply_sticks", 30},
          {"supply_cartons", 15},
          {"supply_corndogs", 30},
          {"supply_fries", 120},
          {"supply_gravy", 21},
          {"supply_hotsauce", 21}};
}

struct Extreme {
  const char* name;
  const char* key;
  json stored;
  json loaded;  // what the game plays with
};

void PrintTo(const Extreme& c, std::ostream* os) { *os << c.name; }

class ExtremeSavedValue : public testing::TestWithParam<Extreme> {};

// The state's value of a save key: "stats_" names a member of "stats", "dc_ctr" the
// challenge counter, "name[i]" entry i of a list.
json stateValue(const json& state, const std::string& key) {
  if (key.rfind("stats_", 0) == 0) return state["stats"][key.substr(6)];
  if (key == "dc_ctr") return state["dailychallenge_ctr"];
  const auto open = key.find('[');
  if (open != std::string::npos) return state[key.substr(0, open)][std::stoi(key.substr(open + 1)) - 1];
  return state[key];
}

// From the summary's Continue to the to-do list, through the newspaper or the stats
// screen when the day leads there.
void continueToTodo(Harness& h) {
  h.tapImage("art/button_continue.png");
  h.advance(1000);
  if (h.scene() == "np") {
    for (const char* page : {"art/np1.png", "art/np2.png", "art/np3.png"})
      if (h.visible(page)) h.tapImage(page);
    h.advance(1000);
  } else if (h.scene() == "stats") {
    h.tapImage("art/button_todo.png");
    h.advance(100);
  }
}

TEST_P(ExtremeSavedValue, IsReadIntoItsRangeAndADayPlaysThrough) {
  // Proves: the extreme value loads as the nearest value play reaches, the console names the key, and a day with one
  // order served closes and leads back to the to-do list without a fault.
  const Extreme& c = GetParam();
  TempDir dir;
  json save = playableSave();
  save[c.key] = c.stored;
  std::ofstream(dir.str() + "/settings.json") << save.dump();
  Harness h({.args = {}, .dataDir = dir.str()});
  h.advance(1500);
  h.tapImage("art/title_button_continue.png");
  h.advance(1500);
  ASSERT_EQ(h.scene(), "todo");
  const json console = h.log()["console"];
  bool named = false;
  for (const json& line : console)
    named = named || line.get<std::string>().rfind(std::string("Bounded settings key ") + c.key + ":", 0) == 0;
  EXPECT_TRUE(named) << console.dump();
  EXPECT_EQ(stateValue(h.state(), c.key), c.loaded);

  h.tapImage("art/button_startday.png");
  h.advance(500);
  ASSERT_EQ(h.scene(), "sim");
  serveOrder(h, true, h.state()["foodtray_level"].get<int>());
  closeTheDay(h);
  continueToTodo(h);
  EXPECT_EQ(h.scene(), "todo");

  // What the day saved is what the next launch keeps: nothing it wrote is out of range. A key the day does not write
  // keeps the save's own value, read into range again.
  std::vector<std::string> lines;
  const auto keep = [&lines](const std::string& line) { lines.push_back(line); };
  Settings again(dir.str(), keep);
  again.load();
  GameState next = launchValues("iPhone OS");
  loadData(next, again, keep);
  for (const std::string& line : lines) {
    if (line == "Loaded settings") continue;
    EXPECT_EQ(line.rfind(std::string("Bounded settings key ") + c.key + ":", 0), 0u) << line;
    EXPECT_EQ(again.get(c.key), c.stored) << line;
  }
}

const json kMax = 2147483647;
const json kMin = -2147483647LL - 1;

INSTANTIATE_TEST_SUITE_P(Saves, ExtremeSavedValue,
                         testing::Values(Extreme{"day near 2^31", "num_days", kMax, 999999},
                                         Extreme{"negative day", "num_days", kMin, 1},
                                         Extreme{"rent days near 2^31", "rent_days", kMax, 999999},
                                         Extreme{"coins near 2^31", "player_cash", kMax, 2000000000},
                                         Extreme{"net worth near 2^31", "net_worth", kMax, 2000000000},
                                         Extreme{"negative net worth", "net_worth", kMin, -2000000000},
                                         Extreme{"rank near 2^31", "player_rank", kMax, 5},
                                         Extreme{"food level near 2^31", "corndogs_level", kMax, 3},
                                         Extreme{"negative food level", "fries_level", kMin, 0},
                                         Extreme{"sauce level near 2^31", "gravy_level", kMax, 3},
                                         Extreme{"cart level near 2^31", "foodcart_level", kMax, 6},
                                         Extreme{"tray level near 2^31", "foodtray_level", kMax, 3},
                                         Extreme{"location near 2^31", "selected_location", kMax, 7},
                                         Extreme{"negative location", "selected_location", kMin, 1},
                                         Extreme{"location level near 2^31", "location_level", kMax, 7},
                                         Extreme{"supply near 2^31", "supply_corndogs", kMax, 999999},
                                         Extreme{"negative supply", "supply_fries", kMin, 0},
                                         Extreme{"items sold near 2^31", "stats_itemssold", kMax, 999999999},
                                         Extreme{"corndogs served near 2^31", "stats_corndogs", kMax, 999999999},
                                         Extreme{"sticks used near 2^31", "stats_sticks", kMax, 999999999},
                                         Extreme{"time played beyond any day", "stats_timeplayed", 1e308, 999999999.0},
                                         Extreme{"negative rating", "overall_rating", -1e308, 0.0},
                                         Extreme{"challenges near 2^31", "dc_ctr", kMax, 999999},
                                         Extreme{"characters near 2^31", "unlockedMaleCharCtr", kMax, 14},
                                         Extreme{"a flag near 2^31", "sel_teddy", kMax, 1},
                                         Extreme{"graph entry near -2^31", "graph_revenues[7]", kMin, -2000000000},
                                         Extreme{"closing time 100000", "timeLimit", 100000, 1200},
                                         Extreme{"negative closing time", "timeLimit", -100, 1020},
                                         Extreme{"closing time between the purchases'", "timeLimit", 1100, 1080}),
                         NameOfCase{});

}  // namespace
}  // namespace mv::test
