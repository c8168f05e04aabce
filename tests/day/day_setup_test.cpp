// The day's set-up and its clock: prices on the screen, the stall for each cart, the
// carried items, the clock from 9:00 AM to the closing, holding on suspend, the
// speaker pulse and the tilt parallax.
#include <gtest/gtest.h>

#include <set>

#include "day/DaySupport.h"
#include "support/CaseNames.h"

namespace mv::test {
namespace {

json findAll(Harness& h, const std::vector<std::string>& files) {
  json all = json::array();
  for (const auto& f : files)
    for (const auto& o : h.find(f)) all.push_back(o);
  return all;
}

TEST(DaySetup, NewPlayersPricesAndANewRollOnEveryVisit) {
  // Proves: a new player's sale and pack prices are in their ranges, and each visit to the day rolls them anew.
  Harness h;
  std::set<int> corndogs, sticks;
  for (int visit = 0; visit < 12; ++visit) {
    enterDay(h, newPlayer());
    const json p = day(h)["prices"];
    EXPECT_GE(p["corndogs"], 4);
    EXPECT_LE(p["corndogs"], 5);
    EXPECT_GE(p["fries"], 3);
    EXPECT_LE(p["fries"], 4);
    EXPECT_GE(p["kk"], 4);
    EXPECT_LE(p["kk"], 5);
    EXPECT_GE(p["fishballs"], 3);
    EXPECT_LE(p["fishballs"], 4);
    EXPECT_EQ(p["pack_corndogs"], 13);
    EXPECT_EQ(p["pack_fries"], 11);
    EXPECT_EQ(p["pack_kk"], 11);
    EXPECT_EQ(p["pack_fishballs"], 12);
    EXPECT_EQ(p["pack_gravy"], 6);
    EXPECT_EQ(p["pack_hotsauce"], 6);
    EXPECT_GE(p["pack_sticks"], 7);
    EXPECT_LE(p["pack_sticks"], 8);
    EXPECT_GE(p["pack_cartons"], 9);
    EXPECT_LE(p["pack_cartons"], 10);
    corndogs.insert(p["corndogs"].get<int>());
    sticks.insert(p["pack_sticks"].get<int>());
  }
  EXPECT_EQ(corndogs.size(), 2u);
  EXPECT_EQ(sticks.size(), 2u);
}

TEST(DaySetup, FreshDayRecordAndSceneCounter) {
  // Proves: the day starts from the player's cash with everything else at its start value, and counts the visit.
  Harness h;
  h.ok({{"op", "set_state"}, {"fields", {{"sceneCtr", 1}}}});
  enterDay(h, playerWith({{"player_cash", 321}, {"selected_location", 6}}));
  const json d = day(h);
  EXPECT_EQ(d["cash"], 321);
  EXPECT_EQ(d["clock"], 540);
  EXPECT_EQ(d["active"], true);
  EXPECT_EQ(d["order_open"], false);
  EXPECT_EQ(d["male_pool"], 11);
  EXPECT_EQ(d["female_pool"], 11);
  EXPECT_EQ(d["rating"], 0);
  EXPECT_EQ(d["restock_item"], nullptr);
  EXPECT_EQ(d["built"], json({{"level", 0}, {"prep", 0}, {"type", 0}, {"sauce", 0}}));
  EXPECT_EQ(h.state()["sceneCtr"], 2);
  EXPECT_FALSE(h.find("art/bg_sim6.png").empty());
  EXPECT_FALSE(h.findText("321").empty());
  EXPECT_FALSE(h.findText("9:00 AM").empty());
}

struct StallCase {
  std::string name;
  int cart, trays;
  bool rowThree;
  int customerBottom;  // on 568-unit content
};
void PrintTo(const StallCase& c, std::ostream* os) { *os << c.name; }

class DayStall : public ::testing::TestWithParam<StallCase> {};

TEST_P(DayStall, PicturesForTheCartAndTrays) {
  // Proves: the stall's pictures follow the cart and tray levels; small carts have no row 3 and never touch its
  // supplies.
  const StallCase& c = GetParam();
  for (int height : {1136, 960}) {
    Harness h({.args = {"--screen-height", std::to_string(height)}});
    const double dy = h.app().contentHeight() - 568;
    enterDay(h,
             playerWith(
                 {{"foodcart_level", c.cart}, {"foodtray_level", c.trays}, {"supply_fishballs", 0}, {"supply_kk", 0}}));
    const std::string n = std::to_string(c.cart);
    for (const std::string part : {"art/bg_simtable0", "art/bg_simroof0", "art/bg_simposts0"})
      EXPECT_FALSE(h.find(part + n + ".png").empty()) << part << n;
    EXPECT_FALSE(h.find("art/table_mat.png").empty());
    for (const char* tray : {"art/table_tray01a_", "art/table_tray01b_", "art/table_tray01c_", "art/table_tray01d_",
                             "art/table_tray02_", "art/table_tray03_"})
      EXPECT_EQ(h.find(tray + std::to_string(c.trays) + ".png").size(), 1u) << tray;
    for (const char* tray : {"art/table_tray04_", "art/table_tray05_"})
      EXPECT_EQ(h.find(tray + std::to_string(c.trays) + ".png").size(), c.rowThree ? 1u : 0u) << tray;
    // Empty row 3 supplies show their restock buttons only where the trays are.
    EXPECT_EQ(h.find("art/button_restock.png").size(), c.rowThree ? 2u : 0u);
    EXPECT_TRUE(h.find("art/fishballs.png").empty());
    h.advance(700);
    const json d = day(h);
    const std::string face = std::string("art/char_") + (d["customer"]["gender"] == 1 ? "m" : "f") +
                             std::to_string(d["customer"]["type"].get<int>()) + "_def.png";
    const json pic = h.find(face);
    ASSERT_EQ(pic.size(), 1u) << face;
    EXPECT_DOUBLE_EQ(pic[0]["bounds"][3].get<double>(), c.customerBottom + dy);
    EXPECT_DOUBLE_EQ(pic[0]["x"].get<double>(), 210);
    h.advance(20'000);
    EXPECT_EQ(h.state()["supply_fishballs"], 0);
    EXPECT_EQ(h.state()["supply_kk"], 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Day, DayStall,
                         ::testing::Values(StallCase{"second hand cart", 1, 1, false, 400},
                                           StallCase{"cart two", 2, 2, false, 400},
                                           StallCase{"cart three", 3, 1, true, 348},
                                           StallCase{"truck with gold trays", 6, 3, true, 348}),
                         NameOfCase{});

TEST(DaySetup, CarriedItemsByTheirFlagsAndLevels) {
  // Proves: each carried item is drawn by its flag, with the picture of its level; none without the flags.
  struct Case {
    int level;
    std::vector<std::string> pictures;
  };
  for (const Case& c : {Case{1,
                             {"art/item_menu.png", "art/item_speakers.png", "art/item_cat.png",
                              "art/item_storagebox.png", "art/item_charm.png", "art/item_tipjar1.png"}},
                        Case{2,
                             {"art/item_menu.png", "art/item_sspeakers.png", "art/item_cat.png",
                              "art/item_storagebox.png", "art/item_supercharm.png", "art/item_tikitipjar1.png"}}}) {
    Harness h;
    enterDay(h, playerWith({{"sel_menu", 1},
                            {"sel_speakers", 1},
                            {"speakers_level", c.level},
                            {"sel_goldencat", 1},
                            {"sel_sbox", 1},
                            {"sel_teddy", 1},
                            {"charm_level", c.level},
                            {"sel_tipjar", 1},
                            {"tipjar_level", c.level},
                            {"sel_assistant", 1},
                            {"sel_music", 1}}));
    for (const auto& p : c.pictures) EXPECT_EQ(h.find(p).size(), 1u) << p;
  }
  Harness h;
  enterDay(h, newPlayer());
  EXPECT_TRUE(findAll(h, {"art/item_menu.png", "art/item_speakers.png", "art/item_cat.png", "art/item_storagebox.png",
                          "art/item_charm.png", "art/item_tipjar1.png"})
                  .empty());
}

struct ClosingCase {
  std::string name;
  int timeLimit;
  const char* lastText;
};
void PrintTo(const ClosingCase& c, std::ostream* os) { *os << c.name; }

class DayClosing : public ::testing::TestWithParam<ClosingCase> {};

TEST_P(DayClosing, ClockRunsToTheLimitAndTheDayClosesOnTheNextTick) {
  // Proves: a game minute per 200 ms from 9:00 AM to the closing time; the tick after it closes and stops the day.
  const ClosingCase& c = GetParam();
  Harness h;
  // A later day with no star due, so that Continue leads to the to-do list.
  enterDay(h, playerWith({{"timeLimit", c.timeLimit}, {"music", 1}, {"num_days", 5}, {"player_rank", 1}}));
  h.advance(199);
  EXPECT_FALSE(h.findText("9:00 AM").empty());
  h.advance(1);
  EXPECT_FALSE(h.findText("9:01AM").empty());
  const double ticks = c.timeLimit - 540;
  h.advance(200 * ticks - 200);  // customers come and go all day long
  EXPECT_EQ(day(h)["clock"], c.timeLimit);
  EXPECT_FALSE(h.findText(c.lastText).empty());
  EXPECT_EQ(day(h)["active"], true);
  h.log();
  h.advance(200);
  const json d = day(h);
  EXPECT_EQ(d["active"], false);
  EXPECT_EQ(d["clock"], c.timeLimit);
  const json heard = sounds(h);
  EXPECT_NE(std::find(heard.begin(), heard.end(), "sfx_endday"), heard.end()) << heard.dump();
  ASSERT_FALSE(h.find("art/button_continue.png").empty());
  // Nothing moves after the closing.
  h.log();
  h.advance(5000);
  EXPECT_EQ(day(h)["customer"], d["customer"]);
  EXPECT_FALSE(h.findText(c.lastText).empty());
  EXPECT_EQ(sounds(h), json::array());
  h.tapImage("art/button_continue.png");
  h.advance(500);
  EXPECT_EQ(h.scene(), "todo");
}

INSTANTIATE_TEST_SUITE_P(Day, DayClosing,
                         ::testing::Values(ClosingCase{"five o clock", 1020, "5:00PM"},
                                           ClosingCase{"eight o clock", 1200, "8:00PM"}),
                         NameOfCase{});

TEST(DaySetup, SuspendHoldsTheDayAndResumeRunsItOn) {
  // Proves: while the app is suspended the clock, the patience, the walking, the leave step and the restock stand
  // still.
  Harness h;
  enterDay(h, playerWith({{"supply_gravy", 0}}));
  untilOrder(h);
  h.tapImage("art/button_restock.png");
  ASSERT_EQ(day(h)["restocking"], true);
  const json before = day(h);
  h.ok({{"op", "lifecycle"}, {"event", "suspend"}});
  h.advance(10'000);
  const json held = day(h);
  EXPECT_EQ(held["clock"], before["clock"]);
  EXPECT_EQ(held["customer"], before["customer"]);
  EXPECT_EQ(held["restocking"], true);
  EXPECT_EQ(h.state()["supply_gravy"], 0);
  h.ok({{"op", "lifecycle"}, {"event", "resume"}});
  h.advance(200);
  EXPECT_EQ(day(h)["clock"], before["clock"].get<int>() + 1);
  h.advance(3000);
  EXPECT_EQ(day(h)["restocking"], false);
  EXPECT_EQ(h.state()["supply_gravy"], 21);
}

TEST(DaySetup, SpeakersPulseEveryEleventhTickWithFourNotes) {
  // Proves: the speakers swell on every 11th clock tick and four new notes replace the last four.
  Harness h;
  enterDay(h, playerWith({{"sel_speakers", 1}, {"speakers_level", 1}}));
  auto notes = [&h] { return findAll(h, {"art/note1.png", "art/note2.png", "art/note3.png"}); };
  h.advance(2000);
  EXPECT_TRUE(notes().empty());
  EXPECT_EQ(h.find("art/item_speakers.png")[0]["xScale"], 1);
  h.advance(200);
  EXPECT_EQ(notes().size(), 4u);
  EXPECT_DOUBLE_EQ(h.find("art/item_speakers.png")[0]["xScale"].get<double>(), 1.01);
  for (const auto& n : notes()) {
    const double x = n["x"];
    EXPECT_TRUE(x >= 60 && x <= 260) << x;
  }
  h.advance(200);
  EXPECT_EQ(h.find("art/item_speakers.png")[0]["xScale"], 1);
  h.advance(2000);
  EXPECT_EQ(notes().size(), 4u);
}

TEST(DaySetup, TiltMovesOnlyTheBackgroundAndAtMostTenUnits) {
  // Proves: gyroscope readings move the background one unit per reading within 10 units of rest; without one it never
  // moves.
  for (bool gyro : {true, false}) {
    std::vector<std::string> args;
    if (gyro) args.push_back("--gyroscope");
    Harness h({.args = args});
    enterDay(h, newPlayer());
    auto bgX = [&h] { return h.find("art/bg_sim1.png")[0]["x"].get<double>(); };
    const double tableX = h.find("art/bg_simtable01.png")[0]["x"];
    // 1 rad/s over 0.1 s is 5.7 degrees; 0.01 s is 0.57, below the threshold.
    h.ok({{"op", "gyro"}, {"rate", 1}, {"dt", 0.01}});
    EXPECT_EQ(bgX(), 160);
    for (int i = 0; i < 15; ++i) h.ok({{"op", "gyro"}, {"rate", 1}, {"dt", 0.1}});
    EXPECT_EQ(bgX(), gyro ? 150 : 160);
    for (int i = 0; i < 30; ++i) h.ok({{"op", "gyro"}, {"rate", -1}, {"dt", 0.1}});
    EXPECT_EQ(bgX(), gyro ? 170 : 160);
    EXPECT_EQ(h.find("art/bg_simtable01.png")[0]["x"], tableX);
  }
}

}  // namespace
}  // namespace mv::test
