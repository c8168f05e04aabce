// The day's closing on the screen: the books folded into the game state, the rank and
// where Continue leads, the summary, the save of the day's results key by key and in
// order, the daily challenge's test and the advert cadence.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "day/DaySupport.h"
#include "support/CaseNames.h"

namespace mv::test {
namespace {

bool has(const json& list, const json& item) { return std::find(list.begin(), list.end(), item) != list.end(); }

// Continue, then the next screen once the cross-fade has run.
std::string continueFromSummary(Harness& h) {
  h.tapImage("art/button_continue.png");
  h.advance(600);
  return h.scene();
}

TEST(DayClosingScreen, FirstDayEarnsAStarAndLeadsToTheStats) {
  // Proves: closing day 1 gives rank 1 with "Level Up!", the star line and its animation, achievement 0302201001 and
  // the score; Continue leads to "stats".
  Harness h;
  ASSERT_EQ(h.state()["loggedIntoGC"], true);
  // The tutorial is on with the day's pages read, so that the to-do list's second page falls due.
  enterDay(h, playerWith({{"timeLimit", 545},
                          {"viewed_ad", 1},
                          {"music", 1},
                          {"tutorial", {{"enabled", true}, {"game_done", {1, 1, 1, 1, 1, 1, 1}}}}}));
  h.log();
  closeTheDay(h);
  const json s = h.state();
  EXPECT_EQ(s["player_rank"], 1);
  EXPECT_EQ(s["num_days"], 2);
  EXPECT_EQ(day(h)["ranked_up"], true);
  EXPECT_FALSE(h.findText("Level Up!").empty());
  EXPECT_FALSE(h.findText("You've earned a STAR!").empty());
  const json star = h.find("art/star_2x.png");
  ASSERT_EQ(star.size(), 1u);
  EXPECT_EQ(star[0]["sequence"], "star_gleam");
  const json log = h.log();
  EXPECT_TRUE(has(log["achievements"], json::array({"0302201001", 100})));
  EXPECT_EQ(log["scores"], json::array({json::array({"MNV03022010", s["net_worth"]})}));
  EXPECT_TRUE(has(log["sounds"], "sfx_endday"));
  const int channel = s["availableChannel"];
  EXPECT_TRUE(has(log["sounds"], "pause:" + std::to_string(channel)));

  EXPECT_EQ(continueFromSummary(h), "stats");
  const json after = h.log();
  EXPECT_TRUE(has(after["sounds"], "sfx_tap"));
  EXPECT_TRUE(has(after["sounds"], "resume:" + std::to_string(channel)));
  EXPECT_TRUE(has(after["analytics"], "Food_Served_0"));
  EXPECT_EQ(h.state()["viewed_ad"], 0);
  EXPECT_EQ(h.saveFile()["viewed_ad"], 0);
  EXPECT_EQ(h.state()["tutorial"]["todo2"], true);
}

TEST(DayClosingScreen, SecondDayLeadsToTheFirstNewspaperPage) {
  // Proves: closing day 2 gives no star, sets the first newspaper page and Continue shows it; signed out, nothing goes
  // to the game network.
  Harness h({.args = {"--game-network", "signed-out"}});
  enterDay(h, playerWith({{"timeLimit", 545},
                          {"num_days", 2},
                          {"player_rank", 1},
                          {"tutorial", {{"enabled", true}, {"game_done", {1, 1, 1, 1, 1, 1, 1}}}}}));
  h.log();
  closeTheDay(h);
  const json log = h.log();
  EXPECT_EQ(log["achievements"], json::array());
  EXPECT_EQ(log["scores"], json::array());
  EXPECT_EQ(h.state()["player_rank"], 1);
  EXPECT_EQ(h.state()["whichNews"], 1);
  EXPECT_EQ(day(h)["show_news"], true);
  EXPECT_TRUE(h.findText("Level Up!").empty());
  EXPECT_TRUE(h.findText("You've earned a STAR!").empty());
  EXPECT_EQ(continueFromSummary(h), "np");
  h.advance(3000);
  EXPECT_TRUE(h.visible("art/np1.png"));
  EXPECT_EQ(h.state()["tutorial"]["todo2"], false) << "the to-do list's second page follows only the first day";
}

struct GraphCase {
  std::string name;
  int day;
};
void PrintTo(const GraphCase& c, std::ostream* os) { *os << c.name; }

class DayGraphs : public ::testing::TestWithParam<GraphCase> {};

TEST_P(DayGraphs, DaysOneToSevenFillTheirEntriesThenTheGraphsShift) {
  // Proves: days 1 to 7 write their own graph entries; day 8 moves entries 2..7 down and writes entry 7; all three
  // graphs alike, also on disk.
  const GraphCase& c = GetParam();
  Harness h;
  enterDay(h, playerWith({{"timeLimit", 560},
                          {"num_days", c.day},
                          {"player_rank", 1},
                          {"graph_revenues", {10, 20, 30, 40, 50, 60, 70}},
                          {"graph_items", {1, 2, 3, 4, 5, 6, 7}},
                          {"graph_ratings", {11.5, 22.5, 33.5, 44.5, 55.5, 66.5, 77.5}}}));
  serveOrder(h);
  closeTheDay(h);
  const json d = day(h);
  // Expected: the old entries, moved down from day 8 on, and today's figures in their entry.
  std::vector<int> revenues = {10, 20, 30, 40, 50, 60, 70}, items = {1, 2, 3, 4, 5, 6, 7};
  std::vector<double> ratings = {11.5, 22.5, 33.5, 44.5, 55.5, 66.5, 77.5};
  std::size_t at = static_cast<std::size_t>(c.day - 1);
  if (c.day >= 8) {
    std::rotate(revenues.begin(), revenues.begin() + 1, revenues.end());
    std::rotate(items.begin(), items.begin() + 1, items.end());
    std::rotate(ratings.begin(), ratings.begin() + 1, ratings.end());
    at = 6;
  }
  revenues[at] = d["earnings"];
  items[at] = 1;
  ratings[at] = d["rating"];
  const json s = h.state();
  EXPECT_EQ(s["graph_revenues"], json(revenues));
  EXPECT_EQ(s["graph_items"], json(items));
  EXPECT_EQ(s["graph_ratings"], json(ratings));
  const json file = h.saveFile();
  for (int i = 1; i <= 7; ++i) {
    const std::string n = "[" + std::to_string(i) + "]";
    EXPECT_EQ(file["graph_revenues" + n], revenues[static_cast<std::size_t>(i - 1)]) << i;
    EXPECT_EQ(file["graph_items" + n], items[static_cast<std::size_t>(i - 1)]) << i;
    EXPECT_DOUBLE_EQ(file["graph_ratings" + n].get<double>(), ratings[static_cast<std::size_t>(i - 1)]) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Day, DayGraphs,
                         ::testing::Values(GraphCase{"day three", 3}, GraphCase{"day seven", 7},
                                           GraphCase{"day eight", 8}, GraphCase{"day forty", 40}),
                         NameOfCase{});

TEST(DayClosingScreen, NegativeEarningsAreRecordedButNeverTheBestRevenue) {
  // Proves: a day whose restock cost more than it took in shows and records negative earnings; the best revenue stays.
  Harness h;
  enterDay(h, playerWith({{"timeLimit", 560},
                          {"num_days", 4},
                          {"player_rank", 1},
                          {"net_worth", 500},
                          {"supply_gravy", 0},
                          {"sel_assistant", 1},
                          {"graph_revenues", {5, 6, 7, 8, 0, 0, 0}},
                          {"stats", {{"best_revenue", 0}, {"best_revenue_day", 0}}}}));
  h.tapImage("art/button_restock.png");
  h.advance(200);
  ASSERT_EQ(day(h)["restocking"], false);
  closeTheDay(h);
  const json s = h.state();
  EXPECT_EQ(day(h)["earnings"], -6);
  EXPECT_FALSE(h.findText("-6").empty());
  EXPECT_EQ(s["graph_revenues"], json({5, 6, 7, -6, 0, 0, 0}));
  EXPECT_EQ(s["stats"]["best_revenue"], 0);
  EXPECT_EQ(s["stats"]["best_revenue_day"], 0);
  EXPECT_EQ(s["player_cash"], 194);
  EXPECT_EQ(s["net_worth"], 494);
  EXPECT_EQ(s["sel_assistant"], 0) << "the assistant was hired for one day";
  EXPECT_GE(s["price"]["staff_level1"], 10);
  EXPECT_LE(s["price"]["staff_level1"], 30);
}

TEST(DayClosingScreen, RecordsOnlyWhenBeatenAndAWorstRatingOfZeroIsReplaced) {
  // Proves: the best figures move only when strictly beaten; a worst rating of 0 means none yet and takes today's, a
  // real one only a lower rating.
  struct Case {
    double worstBefore;
    int worstDayBefore;
    bool replaced;
  };
  for (const Case& c : {Case{0, 0, true}, Case{50, 2, false}}) {
    Harness h;
    enterDay(h, playerWith({{"timeLimit", 560},
                            {"num_days", 6},
                            {"player_rank", 1},
                            {"stats",
                             {{"worst_rating", c.worstBefore},
                              {"worst_rating_day", c.worstDayBefore},
                              {"best_items", 1},
                              {"best_items_day", 3},
                              {"best_rating", 40},
                              {"best_rating_day", 3}}}}));
    serveOrder(h);
    closeTheDay(h);
    const json st = h.state()["stats"];
    EXPECT_DOUBLE_EQ(day(h)["rating"].get<double>(), 100);
    EXPECT_DOUBLE_EQ(st["worst_rating"].get<double>(), c.replaced ? 100 : c.worstBefore);
    EXPECT_EQ(st["worst_rating_day"], c.replaced ? 6 : c.worstDayBefore);
    EXPECT_EQ(st["best_items"], 1) << "one item does not beat one";
    EXPECT_EQ(st["best_items_day"], 3);
    EXPECT_DOUBLE_EQ(st["best_rating"].get<double>(), 100);
    EXPECT_EQ(st["best_rating_day"], 6);
    EXPECT_EQ(st["itemssold"], 1);
  }
}

TEST(DayClosingScreen, TycoonAtTheNextClosingWithTheJeepAndNoDebt) {
  // Proves: a rank-4 player with the level-5 cart and no debt becomes TYCOON at the closing, with its event,
  // achievement and line, and Continue shows page 3.
  Harness h;
  enterDay(h, playerWith({{"timeLimit", 545},
                          {"num_days", 60},
                          {"player_rank", 4},
                          {"foodcart_level", 5},
                          {"initial_debt", 0},
                          {"net_worth", 90000},
                          {"stats", {{"itemssold", 4000}}}}));
  h.log();
  closeTheDay(h);
  const json s = h.state();
  EXPECT_EQ(s["player_rank"], 5);
  EXPECT_EQ(s["whichNews"], 3);
  EXPECT_EQ(s["stats"]["tycoon"], 60);
  const json log = h.log();
  EXPECT_TRUE(has(log["analytics"], "Became_Tycoon_on_Day_60"));
  EXPECT_TRUE(has(log["achievements"], json::array({"0302201008", 100})));
  EXPECT_FALSE(h.findText("Level Up!").empty());
  EXPECT_FALSE(h.findText("You're now a TYCOON!").empty());
  EXPECT_EQ(h.saveFile()["stats_tycoon"], 60);
  EXPECT_EQ(continueFromSummary(h), "np");
  h.advance(3000);
  EXPECT_TRUE(h.visible("art/np3.png"));
}

struct BigTimerCase {
  std::string name;
  int day, rankAfter;
  const char* next;
};
void PrintTo(const BigTimerCase& c, std::ostream* os) { *os << c.name; }

class DayBigTimer : public ::testing::TestWithParam<BigTimerCase> {};

TEST_P(DayBigTimer, RichBusinessmanWaitsForDayTwentyFive) {
  // Proves: a rank-3 player worth more than 24999 keeps rank 3 until the closing of day 25, which gives rank 4 and
  // leads to "stats".
  const BigTimerCase& c = GetParam();
  Harness h;
  enterDay(h, playerWith({{"timeLimit", 545},
                          {"num_days", c.day},
                          {"player_rank", 3},
                          {"net_worth", 30000},
                          {"stats", {{"itemssold", 900}}}}));
  h.log();
  closeTheDay(h);
  EXPECT_EQ(h.state()["player_rank"], c.rankAfter);
  EXPECT_EQ(has(h.log()["achievements"], json::array({"0302201007", 100})), c.rankAfter == 4);
  EXPECT_EQ(continueFromSummary(h), c.next);
}

INSTANTIATE_TEST_SUITE_P(Day, DayBigTimer,
                         ::testing::Values(BigTimerCase{"day twenty", 20, 3, "todo"},
                                           BigTimerCase{"day twenty four", 24, 3, "todo"},
                                           BigTimerCase{"day twenty five", 25, 4, "stats"}),
                         NameOfCase{});

TEST(DayClosingScreen, TheAdvertFallsDueOnTheWayToTheListOnceTheCounterReachesTwo) {
  // Proves: with the scene counter at 2 and no star or paper, Continue resets it and sets the interstitial advert;
  // below 2 nothing changes.
  struct Case {
    int ctrBefore;  // before the day screen counts itself
    bool advert;
    int ctrAfter;
  };
  for (const Case& c : {Case{1, true, 0}, Case{0, false, 1}}) {
    Harness h;
    h.ok({{"op", "set_state"}, {"fields", {{"sceneCtr", c.ctrBefore}, {"showAd", false}}}});
    enterDay(h, playerWith({{"timeLimit", 545}, {"num_days", 5}, {"player_rank", 1}}));
    closeTheDay(h);
    h.tapImage("art/button_continue.png");
    EXPECT_EQ(h.state()["showAd"], c.advert);
    EXPECT_EQ(h.state()["sceneCtr"], c.ctrAfter);
    h.advance(600);
    EXPECT_EQ(h.scene(), "todo");
  }
}

TEST(DayClosingScreen, ContinueActsFromOneAndAHalfSecondsAfterTheClosingAndOnlyOnce) {
  // Proves: Continue does nothing during the closing sequence; afterwards one touch leaves the day once.
  Harness h;
  enterDay(h, playerWith({{"timeLimit", 545}, {"num_days", 5}, {"player_rank", 1}}));
  h.advance(1200);  // five ticks to 9:05, the sixth closes
  ASSERT_EQ(day(h)["active"], false);
  ASSERT_FALSE(h.find("art/button_continue.png").empty());
  h.advance(1000);
  h.log();
  h.tapImage("art/button_continue.png");
  h.advance(100);
  EXPECT_EQ(h.scene(), "sim");
  EXPECT_FALSE(has(h.log()["sounds"], "sfx_tap"));
  h.advance(400);
  EXPECT_EQ(day(h)["continue_enabled"], true);
  h.tapImage("art/button_continue.png");
  h.tapImage("art/button_continue.png");
  const json log = h.log();
  EXPECT_EQ(std::count(log["analytics"].begin(), log["analytics"].end(), "Food_Served_0"), 1);
  h.advance(600);
  EXPECT_EQ(h.scene(), "todo");
}

TEST(DayClosingScreen, SavesTheResultsKeyByKeyInOrderOnTheFirstFiring) {
  // Proves: nothing of the day is saved before the closing; 500 ms after it every result key is set once, in its order,
  // with the closed books' values.
  Harness h;
  std::vector<std::string> keys;
  h.app().settings().watchSets([&keys](const std::string& key) { keys.push_back(key); });
  enterDay(h, playerWith({{"timeLimit", 560},
                          {"num_days", 3},
                          {"player_rank", 1},
                          {"sel_assistant", 1},
                          {"graph_revenues", {1, 2, 0, 0, 0, 0, 0}},
                          {"graph_items", {1, 1, 0, 0, 0, 0, 0}},
                          {"graph_ratings", {50, 60, 0, 0, 0, 0, 0}}}));
  const double start = h.app().runtime().now();
  serveOrder(h);
  // Twenty ticks to 9:20, the next closes.
  const double closing = start + 200 * 21;
  h.advance(closing - h.app().runtime().now());
  ASSERT_EQ(day(h)["active"], false);
  h.advance(499);
  EXPECT_EQ(keys, std::vector<std::string>{}) << "nothing is saved during the day or before the first firing";
  h.advance(1);
  std::vector<std::string> expected = {"sel_assistant",
                                       "stats_timeplayed",
                                       "stats_itemssold",
                                       "stats_goodswasted",
                                       "stats_corndogs",
                                       "stats_fries",
                                       "stats_fishballs",
                                       "stats_kk",
                                       "stats_cartons",
                                       "stats_sticks",
                                       "stats_best_items_day",
                                       "stats_best_items",
                                       "stats_best_revenue_day",
                                       "stats_best_revenue",
                                       "stats_best_rating_day",
                                       "stats_best_rating",
                                       "stats_worst_rating_day",
                                       "stats_worst_rating",
                                       "stats_tycoon",
                                       "supply_sticks",
                                       "supply_cartons",
                                       "supply_corndogs",
                                       "supply_fishballs",
                                       "supply_fries",
                                       "supply_kk",
                                       "supply_gravy",
                                       "supply_hotsauce"};
  for (const char* graph : {"graph_revenues", "graph_items", "graph_ratings"})
    for (int i = 1; i <= 7; ++i) expected.push_back(std::string(graph) + "[" + std::to_string(i) + "]");
  for (const char* key :
       {"player_cash", "net_worth", "overall_rating", "player_rank", "num_days", "rent_days", "rent_price", "dc_ctr"})
    expected.push_back(key);
  EXPECT_EQ(keys, expected);
  h.advance(2000);
  EXPECT_EQ(keys.size(), expected.size()) << "saved once";

  // Read back from disk: the closed books' values.
  const json file = h.saveFile();
  const json s = h.state();
  EXPECT_EQ(file["sel_assistant"], 0);
  EXPECT_EQ(file["stats_itemssold"], s["stats"]["itemssold"]);
  EXPECT_EQ(file["stats_itemssold"], 1);
  EXPECT_DOUBLE_EQ(file["stats_timeplayed"].get<double>(), 1.33);  // 560 / 420
  EXPECT_EQ(file["stats_cartons"].get<int>() + file["stats_sticks"].get<int>(), 1);
  EXPECT_EQ(file["supply_sticks"], s["supply_sticks"]);
  EXPECT_EQ(file["supply_cartons"], s["supply_cartons"]);
  EXPECT_EQ(file["supply_corndogs"], s["supply_corndogs"]);
  EXPECT_EQ(file["supply_fries"], s["supply_fries"]);
  EXPECT_EQ(file["graph_items[3]"], 1);
  EXPECT_EQ(file["graph_revenues[3]"], day(h)["earnings"]);
  EXPECT_EQ(file["player_cash"], s["player_cash"]);
  EXPECT_EQ(file["player_cash"], 200 + day(h)["earnings"].get<int>());
  EXPECT_EQ(file["num_days"], 4);
  EXPECT_EQ(file["rent_days"], s["rent_days"]);
  EXPECT_DOUBLE_EQ(file["overall_rating"].get<double>(), s["overall_rating"].get<double>());
}

TEST(DayClosingScreen, TheDailyChallengeIsTestedAtTheClosingWithTheBust) {
  // Proves: with the bust and today's challenge open, a day that meets it says so on the summary, saves today's date
  // and counts it; a star and the challenge share the line in turns.
  Harness h;
  // Kind 1 with a target of 0 orders: any day meets it.
  enterDay(h, playerWith({{"timeLimit", 545},
                          {"sel_goldencat", 1},
                          {"dailychallenge_id", 1},
                          {"dailychallenge_number", 0},
                          {"dailychallenge_done", false},
                          {"dailychallenge_ctr", 2}}));
  closeTheDay(h);
  const json s = h.state();
  EXPECT_EQ(day(h)["challenge_done"], true);
  EXPECT_EQ(s["dailychallenge_done"], true);
  EXPECT_EQ(s["dailychallenge_ctr"], 3);
  EXPECT_EQ(h.saveFile()["lastchallengedate"], "6152026");
  EXPECT_EQ(h.saveFile()["dc_ctr"], 3);
  // Day 1 also earned a star: the two lines take turns.
  EXPECT_FALSE(h.findText("You've earned a STAR!").empty());
  EXPECT_TRUE(h.findText("Daily Challenge complete!").empty());
  h.advance(2000);
  EXPECT_FALSE(h.findText("Daily Challenge complete!").empty());
  EXPECT_TRUE(h.findText("You've earned a STAR!").empty());
  EXPECT_TRUE(h.find("art/star_2x.png").empty());

  // Met already today: no test on the next day.
  enterDay(
      h,
      playerWith(
          {{"timeLimit", 545}, {"num_days", 2}, {"player_rank", 1}, {"sel_goldencat", 1}, {"dailychallenge_ctr", 3}}));
  closeTheDay(h);
  EXPECT_EQ(day(h)["challenge_done"], false);
  EXPECT_EQ(h.state()["dailychallenge_ctr"], 3);
  EXPECT_TRUE(h.findText("Daily Challenge complete!").empty());
}

// Whether the to-do list on show offers the daily challenge.
bool challengeOffered(Harness& h) {
  const json rows = h.ok({{"op", "catalogue"}})["rows"];
  for (const json& row : rows)
    if (row["id"] == 73) return true;
  return false;
}

TEST(DayClosingScreen, AGameEndedBetweenTheClosingAndItsSaveKeepsTheChallengeOfThatDateOpen) {
  // Proves: the date of a met challenge reaches the file in the same save as the raised counter: a game ended after
  // the closing but before the save 500 ms later finds the challenge still open on the next launch, and a day that
  // reaches its save writes the date and the counter together.
  TempDir dir;
  std::ofstream(dir.str() + "/settings.json") << json{
      {"sfx", 0},
      {"music", 0},
      {"lastchallengedate", "00000000"},
      {"dc_ctr", 2},
      {"sel_goldencat", 1},
      {"player_rank", 5},
      {"player_cash", 500},
      {"num_days", 40},
      {"rent_days", 3},
      {"permit", 1},
      {"foodcart_level", 5},
      {"foodtray_level", 1},
      {"corndogs_level", 1},
      {"fries_level", 1},
      {"supply_sticks", 30},
      {"supply_cartons", 15},
      {"supply_corndogs", 30},
      {"supply_fries", 120},
      {"supply_gravy", 21},
      {"supply_hotsauce", 21}}.dump();
  const HarnessOptions christmas{.args = {"--now", "2026-12-25T10:00:00"}, .dataDir = dir.str()};
  auto startTheDay = [](Harness& h) {
    h.advance(1500);
    h.tapImage("art/title_button_continue.png");
    h.advance(1500);
    ASSERT_EQ(h.scene(), "todo");
    EXPECT_TRUE(challengeOffered(h)) << "Operate on Christmas Day is open";
    h.tapImage("art/button_startday.png");
    h.advance(500);
    ASSERT_EQ(h.scene(), "sim");
  };
  {
    Harness h(christmas);
    startTheDay(h);
    while (day(h)["active"] == true || day(h)["clock"] < 1020) h.advance(100);
    ASSERT_EQ(day(h)["challenge_done"], true) << "the closing met the challenge";
    // The game ends here, less than 100 ms after the closing.
  }
  EXPECT_EQ(json::parse(readText(dir.str() + "/settings.json"))["lastchallengedate"], "00000000");
  {
    Harness h(christmas);
    const json st = h.state();
    EXPECT_EQ(st["lastchallengedate"], "00000000");
    EXPECT_EQ(st["dailychallenge_ctr"], 2);
    startTheDay(h);
    closeTheDay(h);
    EXPECT_EQ(h.saveFile()["lastchallengedate"], "12252026");
    EXPECT_EQ(h.saveFile()["dc_ctr"], 3);
  }
}

}  // namespace
}  // namespace mv::test
