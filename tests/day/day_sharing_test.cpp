// Sharing the day's figures from the summary: the alerts offline and on a second try,
// the window on the web view with its composed and escaped address, and the bonus paid
// when the window closes.
#include <gtest/gtest.h>

#include <algorithm>

#include "BuildSettings.h"
#include "day/DaySupport.h"
#include "platform/services/Services.h"
#include "support/CaseNames.h"

namespace mv::test {
namespace {

bool has(const json& list, const json& item) { return std::find(list.begin(), list.end(), item) != list.end(); }

void goOnline(Harness& h) { h.ok({{"op", "set_state"}, {"fields", {{"online", true}}}}); }

void tweet(Harness& h) { h.tapImage("art/button_twitter.png"); }
void closeTweetWindow(Harness& h) { h.tapImage("art/button_close.png"); }

TEST(DaySharing, OfflineTheTweetButtonSaysSoEvenBeforeContinueActs) {
  // Proves: offline, the tweet button plays the error sound and shows the connection alert at once after the closing;
  // nothing opens and nothing is paid.
  Harness h;
  enterDay(h, playerWith({{"timeLimit", 545}}));
  h.advance(1200);
  ASSERT_EQ(day(h)["continue_enabled"], false);
  h.log();
  tweet(h);
  EXPECT_EQ(
      h.alert(),
      json({{"title", "Munchvale"}, {"message", "Oops! Please check your internet connection."}, {"buttons", {"OK"}}}));
  const json log = h.log();
  EXPECT_TRUE(has(log["sounds"], "sfx_error"));
  EXPECT_EQ(log["urls"], json::array());
  h.pressAlert("OK");
  EXPECT_EQ(day(h)["tweeted"], false);
}

struct TextCase {
  std::string name;
  json fields;
  const char* escapedText;  // before the store link
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class DayTweetText : public ::testing::TestWithParam<TextCase> {};

TEST_P(DayTweetText, OpensTheComposerWithTheTextEscapedAsItStands) {
  // Proves: online and once Continue acts, the tweet window opens the composer on the web view with the day's text,
  // spaces, "#" and "&" escaped and nothing else.
  const TextCase& c = GetParam();
  Harness h;
  goOnline(h);
  enterDay(h, playerWith(c.fields));
  h.advance(1200);
  h.log();
  tweet(h);
  EXPECT_EQ(h.log()["urls"], json::array()) << "not before Continue acts";
  closeTheDay(h);
  tweet(h);
  const json log = h.log();
  EXPECT_TRUE(has(log["sounds"], "sfx_tap"));
  const std::string expected =
      std::string(build::kTweetIntentUrl) + "intent/tweet?text=" + c.escapedText + build::kStoreLinkIos;
  EXPECT_EQ(log["urls"], json::array({expected}));
  EXPECT_TRUE(h.app().services().webView().isOpen());
  EXPECT_TRUE(h.visible("art/twitter_top.png"));
  EXPECT_TRUE(h.visible("art/twitter_bottom.png"));
  EXPECT_TRUE(h.visible("art/button_close.png"));
}

INSTANTIATE_TEST_SUITE_P(
    Day, DayTweetText,
    ::testing::Values(
        TextCase{"a day without a star",
                 {{"timeLimit", 545}, {"num_days", 5}, {"player_rank", 1}},
                 "Yay!%20I%20served%200%20streetfood%20%26%20earned%200%20coins%20in%20%23Munchvale%20today!%20"},
        TextCase{"a day with a star",
                 {{"timeLimit", 545}},
                 "Yay!%20I%20served%200%20streetfood,%20earned%200%20coins%20%26%20gained%20a%20star%20in%20"
                 "%23Munchvale%20today!%20"},
        TextCase{"the tycoon's day",
                 {{"timeLimit", 545}, {"num_days", 60}, {"player_rank", 4}, {"foodcart_level", 5}, {"initial_debt", 0}},
                 "I%20just%20became%20a%20%23Munchvale%20today!%20Day%2060!%20"}),
    NameOfCase{});

TEST(DaySharing, OnAndroidTheTextLinksTheAndroidStorePage) {
  // Proves: the link in the text is the store page of the platform.
  Harness h({.args = {"--platform", "Android"}});
  goOnline(h);
  enterDay(h, playerWith({{"timeLimit", 545}, {"num_days", 5}, {"player_rank", 1}}));
  closeTheDay(h);
  h.log();
  tweet(h);
  const std::string url = h.log()["urls"][0];
  const std::string link = build::kStoreLinkAndroid;
  EXPECT_EQ(url.substr(url.size() - link.size()), link);
}

TEST(DaySharing, ClosingTheWindowPaysTheBonusOnceAndSavesTheCash) {
  // Proves: closing the window pays 5 % of the earnings, saves "player_cash" and "net_worth", reports its achievement,
  // shows the new figures; a second try only alerts.
  Harness h;
  goOnline(h);
  enterDay(h, playerWith({{"timeLimit", 560}, {"num_days", 5}, {"player_rank", 1}, {"net_worth", 1000}}));
  serveOrder(h);
  closeTheDay(h);
  const int earnings = day(h)["earnings"];
  ASSERT_GT(earnings, 0);
  const int bonus = (earnings + 10) / 20;
  tweet(h);
  h.log();
  closeTweetWindow(h);
  const json log = h.log();
  EXPECT_TRUE(has(log["sounds"], "sfx_tap"));
  EXPECT_TRUE(has(log["sounds"], "sfx_money"));
  EXPECT_TRUE(has(log["achievements"], json::array({"0302201030", 100})));
  EXPECT_FALSE(h.app().services().webView().isOpen());
  EXPECT_FALSE(h.visible("art/twitter_top.png"));
  const json d = day(h);
  EXPECT_EQ(d["tweeted"], true);
  EXPECT_EQ(d["earnings"], earnings + bonus);
  EXPECT_EQ(h.state()["player_cash"], d["cash"]);
  EXPECT_EQ(h.saveFile()["player_cash"], d["cash"]);
  EXPECT_EQ(h.saveFile()["net_worth"], 1000 + earnings + bonus);
  EXPECT_EQ(h.findText(std::to_string(earnings + bonus)).size(), 2u) << "both earnings figures";
  // The graphs and records keep the day as it closed.
  EXPECT_EQ(h.state()["graph_revenues"][4], earnings);

  tweet(h);
  EXPECT_EQ(h.alert()["message"], "Oops! You can tweet your daily stats only once!");
  EXPECT_TRUE(has(h.log()["sounds"], "sfx_error"));
  h.pressAlert("OK");
  EXPECT_EQ(day(h)["earnings"], earnings + bonus);
}

TEST(DaySharing, ContinueWaitsWhileTheWindowIsOpen) {
  // Proves: with the tweet window open, Continue under it does nothing; leaving the day closes the web view.
  Harness h;
  goOnline(h);
  enterDay(h, playerWith({{"timeLimit", 545}, {"num_days", 5}, {"player_rank", 1}}));
  closeTheDay(h);
  tweet(h);
  h.tapImage("art/button_continue.png");
  h.advance(600);
  EXPECT_EQ(h.scene(), "sim");
  closeTweetWindow(h);
  h.tapImage("art/button_continue.png");
  h.advance(600);
  EXPECT_EQ(h.scene(), "todo");
  EXPECT_FALSE(h.app().services().webView().isOpen());
}

// Earnings of exactly 130: on a day whose every order is the tutorial's first one
// (cartons of corndogs with gravy), served quickly or not to reach the sum.
void earnExactly130(Harness& h) {
  const int corndogs = day(h)["prices"]["corndogs"];
  const int quick = 2 + corndogs + 2, slow = 2 + corndogs;
  int quickOrders = 0;
  while ((130 - quick * quickOrders) % slow != 0) ++quickOrders;
  const int slowOrders = (130 - quick * quickOrders) / slow;
  for (int i = 0; i < quickOrders + slowOrders; ++i) {
    untilOrder(h);
    ASSERT_EQ(day(h)["wanted"], json({{"prep", 2}, {"type", 2}, {"sauce", 1}}));
    buildOrder(h, day(h)["wanted"]);
    if (i >= quickOrders) {
      while (day(h)["customer"]["state"].get<int>() < 7) h.advance(100);
    }
    handOver(h);
    h.advance(600);
  }
  ASSERT_EQ(day(h)["earnings"], 130);
}

// Earnings of exactly -30: three restocks by the assistant and nothing sold.
void spendExactly30(Harness& h) {
  for (int i = 0; i < 3; ++i) {
    h.tapImage("art/button_restock.png");
    h.advance(200);
  }
  ASSERT_EQ(day(h)["earnings"], -30);
}

struct BonusCase {
  std::string name;
  json fields;
  void (*earn)(Harness&);
  int earnings, bonus;
};
void PrintTo(const BonusCase& c, std::ostream* os) { *os << c.name; }

class DayTweetBonus : public ::testing::TestWithParam<BonusCase> {};

TEST_P(DayTweetBonus, HalvesAreTakenUpwards) {
  // Proves: the bonus is the earnings times 0.05 taken to the whole number with halves upwards: 130 gives 7, -30 gives
  // -1, which lowers the cash.
  const BonusCase& c = GetParam();
  Harness h;
  goOnline(h);
  json fields = playerWith({{"num_days", 5}, {"player_rank", 1}, {"net_worth", 1000}});
  fields.merge_patch(c.fields);
  enterDay(h, fields);
  c.earn(h);
  if (HasFatalFailure()) return;
  h.ok({{"op", "set_state"}, {"fields", {{"timeLimit", day(h)["clock"]}}}});
  closeTheDay(h);
  const int cashAtClosing = day(h)["cash"];
  tweet(h);
  closeTweetWindow(h);
  const json d = day(h);
  EXPECT_EQ(d["earnings"], c.earnings + c.bonus);
  EXPECT_EQ(d["cash"], cashAtClosing + c.bonus);
  EXPECT_EQ(d["net_change"], c.earnings + c.bonus);
  EXPECT_EQ(h.saveFile()["player_cash"], cashAtClosing + c.bonus);
  EXPECT_EQ(h.saveFile()["net_worth"], 1000 + c.earnings + c.bonus);
  EXPECT_FALSE(h.findText(std::to_string(cashAtClosing + c.bonus)).empty()) << "the HUD's cash";
}

INSTANTIATE_TEST_SUITE_P(Day, DayTweetBonus,
                         ::testing::Values(BonusCase{"earnings of 130",
                                                     {{"timeLimit", 1200},
                                                      {"sel_menu", 1},
                                                      {"supply_cartons", 900},
                                                      {"supply_corndogs", 900},
                                                      {"supply_gravy", 900},
                                                      {"tutorial",
                                                       {{"enabled", true}, {"game_done", {1, 0, 1, 1, 1, 1, 1}}}}},
                                                     earnExactly130,
                                                     130,
                                                     7},
                                           BonusCase{"earnings of minus 30",
                                                     {{"timeLimit", 560},
                                                      {"sel_assistant", 1},
                                                      {"supply_gravy", 0},
                                                      {"supply_corndogs", 0},
                                                      {"supply_fries", 0}},
                                                     spendExactly30,
                                                     -30,
                                                     -1}),
                         NameOfCase{});

}  // namespace
}  // namespace mv::test
