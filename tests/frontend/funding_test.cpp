// The funding screens: select-then-confirm taps, the amounts, the debt and net worth
// by source, and the achievements of the piggy bank and the loan.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "frontend/Funding.h"
#include "support/Harness.h"

namespace mv::test {
namespace {

// The play picture is on the title only while the save holds no coins, so this helper needs such a
// save. The ASSERT ends just this function when it fails; the calling test still runs on.
void toCash(Harness& h) {
  h.advance(1500);
  h.tapImage("art/title_button_play.png");
  h.advance(500);
  ASSERT_EQ(h.scene(), "cash");
}

TEST(Funding, OneTapSelectsASecondCommitsAnotherOnlyMoves) {
  Harness h;
  toCash(h);
  h.tapText("Borrow from folks");
  EXPECT_EQ(h.scene(), "cash");
  // Selecting a source swaps the general prompt for that source's own description, so the missing
  // prompt shows that something is selected.
  EXPECT_FALSE(h.findText("Depends on what your folks").empty());
  EXPECT_TRUE(h.findText("Where would you like to").empty());
  h.tapText("Pawn toy collection");
  h.advance(500);
  EXPECT_EQ(h.scene(), "cash") << "a tap on another source only moves the selection";
  EXPECT_FALSE(h.findText("You don't have a lot of toys").empty());
  // The chosen plank is drawn highlighted, and only that one.
  auto chosen = h.find("art/button_panel_large_sel.png");
  ASSERT_EQ(chosen.size(), 1u);
  // The third plank sits at 568 / 2 + 100 = 384, and the third source is the toy collection.
  EXPECT_NEAR(chosen[0]["y"].get<double>(), 568 / 2.0 + 100, 1e-6);
  // A tap on the background clears the selection: the next tap only selects again.
  h.tap(160, 20);
  EXPECT_FALSE(h.findText("Where would you like to").empty());
  EXPECT_TRUE(h.find("art/button_panel_large_sel.png").empty());
  h.tapText("Pawn toy collection");
  h.advance(500);
  EXPECT_EQ(h.scene(), "cash");
  // The tap before this one only selected again, because the background tap had cleared the
  // choice. This is the second tap on the same source, so it commits.
  h.tapText("Pawn toy collection");
  h.advance(500);
  EXPECT_EQ(h.scene(), "result");
  EXPECT_EQ(h.state()["cash_source"], 3);
}

TEST(Funding, TheFourPlanksShowThePlankPictureInEveryState) {
  // Proves: a script finds the four planks by their picture whether none, one or another is chosen, and taps the right
  // one.
  Harness h;
  toCash(h);
  auto planksAt = [&] {
    std::vector<double> ys;
    // Sorted below, so that the comparison does not depend on the order in which find lists the
    // planks.
    for (const json& o : h.find("art/button_panel_large.png")) ys.push_back(o["y"].get<double>());
    std::sort(ys.begin(), ys.end());
    return ys;
  };
  const std::vector<double> rows = {284, 334, 384, 434};
  EXPECT_EQ(planksAt(), rows) << "none chosen";
  h.tapText("Borrow from folks");
  EXPECT_EQ(planksAt(), rows) << "one chosen";
  h.tapText("Pawn toy collection");
  EXPECT_EQ(planksAt(), rows) << "another chosen";
  json planks = h.find("art/button_panel_large.png");
  // The index in this list is what tapImage takes to pick one of several equal pictures, so
  // nothing may change the screen between the find and the tap. The plank at 384 is already
  // selected, which makes this tap the confirming one.
  for (std::size_t i = 0; i < planks.size(); ++i) {
    if (planks[i]["y"] == 384) {
      h.tapImage("art/button_panel_large.png", static_cast<int>(i));
      break;
    }
  }
  h.advance(500);
  EXPECT_EQ(h.scene(), "result") << "the chosen plank, found by its picture, commits";
  EXPECT_EQ(h.state()["cash_source"], 3);
}

TEST(Funding, DebtAndNetWorthBySource) {
  for (int source = 1; source <= 4; ++source) {
    Harness h;
    toCash(h);
    // Sources count from 1 and the table from 0: source 4 is entry 3.
    const FundingSource& s = kFundingSources[source - 1];
    h.tapText(s.label);
    h.tapText(s.label);
    h.advance(500);
    ASSERT_EQ(h.scene(), "result");
    json st = h.state();
    const int cash = st["player_cash"];
    EXPECT_GE(cash, s.low);
    EXPECT_LE(cash, s.high);
    // Source 1 is the player's own money: no debt, and the coins count as net worth. Sources 2 to
    // 4 are borrowed, so the debt equals the coins and net worth starts at 0. The amount varies
    // between low and high, hence the range checks above.
    EXPECT_EQ(st["initial_debt"], source == 1 ? 0 : cash) << source;
    EXPECT_EQ(st["net_worth"], source == 1 ? cash : 0) << source;
    EXPECT_EQ(st["graph_revenues"], json::array({0, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(h.findText(std::to_string(cash)).empty());
    EXPECT_FALSE(h.findText(s.resultLines[0]).empty());
    json file = h.saveFile();
    EXPECT_EQ(file["cash_source"], source);
    EXPECT_EQ(file["initial_debt"], source == 1 ? 0 : cash);
    EXPECT_FALSE(file.contains("player_cash")) << "the coins reach the file with the first purchase";
  }
}

TEST(Funding, AchievementsOfPiggyBankAndLoanOnlyWhenSignedIn) {
  struct Case {
    int source;
    bool signedIn;
    const char* expected;  // null: none
  };
  for (const Case& c : {Case{1, true, "0302201003"}, Case{4, true, "0302201004"}, Case{2, true, nullptr},
                        Case{3, true, nullptr}, Case{1, false, nullptr}, Case{4, false, nullptr}}) {
    Harness h({.args = {"--game-network", c.signedIn ? "signed-in" : "signed-out"}});
    toCash(h);
    // Reading the log also empties it, so the read after the taps holds only what they caused.
    h.log();
    const char* label = kFundingSources[c.source - 1].label;
    h.tapText(label);
    h.tapText(label);
    // Read with no advance in between: the achievement has to be reported by the confirming tap
    // itself, not by the next screen.
    json achievements = h.log()["achievements"];
    if (c.expected) {
      EXPECT_EQ(achievements, json::array({json::array({c.expected, 100})})) << c.source;
    } else {
      EXPECT_EQ(achievements, json::array()) << c.source << " " << c.signedIn;
    }
  }
}

TEST(Funding, TutorialQuestionDecidesTheTutorial) {
  for (const char* answer : {"Yes", "No"}) {
    Harness h;
    toCash(h);
    h.tapText("Break piggy bank");
    h.tapText("Break piggy bank");
    h.advance(500);
    h.log();
    h.tapText("Let's go!");
    EXPECT_EQ(h.log()["sounds"], json({"sfx_money"}));
    h.pressAlert(answer);
    h.advance(500);
    EXPECT_EQ(h.scene(), "todo");
    // The std::string makes this a comparison of characters; two const char pointers would be
    // compared by address.
    EXPECT_EQ(h.state()["tutorial"]["enabled"], std::string(answer) == "Yes");
  }
}

TEST(Funding, PlayOnAnOldSaveKeepsItsLocation) {
  TempDir dir;
  {
    // The inner scope ends this game before the next one opens the same folder. No coins are
    // stored, so the title still offers play instead of continue, which toCash needs.
    Harness h({.args = {}, .dataDir = dir.str()});
    h.app().settings().set("location_level", 3);
    h.app().settings().set("selected_location", 2);
    h.app().settings().set("num_days", 9);
  }
  Harness h({.args = {}, .dataDir = dir.str()});
  toCash(h);
  h.tapText("Loan from cooperative");
  h.tapText("Loan from cooperative");
  h.advance(500);
  json file = h.saveFile();
  EXPECT_EQ(file["location_level"], 3);
  EXPECT_EQ(file["selected_location"], 2);
  EXPECT_EQ(file["num_days"], 9) << "the rest of the old game stays";
  EXPECT_EQ(file["cash_source"], 4);
}

}  // namespace
}  // namespace mv::test
