// Restocking: the price tested at the start and charged at the end, the timed bar with
// and without the storage box and the assistant, the cash flash, and one restock at a
// time.
#include <gtest/gtest.h>

#include "day/DaySupport.h"
#include "support/CaseNames.h"

namespace mv::test {
namespace {

// The restock button on the corndogs tray (the only empty supply in these days).
void tapCorndogsRestock(Harness& h) {
  const double dy = h.app().contentHeight() - 568;
  h.tap(235, 437 + dy);
}

struct RestockCase {
  std::string name;
  int sbox, assistant, trays;
  double doneMs;  // after the touch
  int full;
};
void PrintTo(const RestockCase& c, std::ostream* os) { *os << c.name; }

class DayRestock : public ::testing::TestWithParam<RestockCase> {};

TEST_P(DayRestock, RunsItsStepsThenFillsAndCharges) {
  // Proves: a restock's bar grows in 100 ms steps (faster with the box, at once with the assistant), then it fills and
  // charges.
  const RestockCase& c = GetParam();
  Harness h;
  enterDay(
      h,
      playerWith(
          {{"supply_corndogs", 0}, {"sel_sbox", c.sbox}, {"sel_assistant", c.assistant}, {"foodtray_level", c.trays}}));
  const int price = day(h)["prices"]["pack_corndogs"];
  h.log();
  tapCorndogsRestock(h);
  json log = h.log();
  EXPECT_EQ(log["sounds"], json({"sfx_trash"}));
  json d = day(h);
  EXPECT_EQ(d["restocking"], true);
  EXPECT_EQ(d["restock_item"], 2);
  EXPECT_FALSE(h.visible("art/button_restock.png"));
  ASSERT_TRUE(h.visible("art/pbar.png"));
  EXPECT_EQ(h.find("art/pbar.png")[0]["bounds"][2].get<double>() - h.find("art/pbar.png")[0]["bounds"][0].get<double>(),
            2);
  EXPECT_TRUE(h.visible("art/pbar_border.png"));
  h.advance(c.doneMs - 100);
  d = day(h);
  if (c.doneMs > 100) {
    EXPECT_EQ(d["restocking"], true);
    EXPECT_EQ(h.state()["supply_corndogs"], 0);
  }
  h.advance(100);
  d = day(h);
  EXPECT_EQ(d["restocking"], false);
  EXPECT_EQ(h.state()["supply_corndogs"], c.full);
  EXPECT_EQ(d["cash"], 200 - price);
  EXPECT_EQ(d["earnings"], -price);
  EXPECT_EQ(d["net_change"], -price);
  log = h.log();
  EXPECT_EQ(log["analytics"], json({"Restock_Corndogs"}));
  EXPECT_NE(std::find(log["sounds"].begin(), log["sounds"].end(), "sfx_restock"), log["sounds"].end());
  EXPECT_FALSE(h.visible("art/pbar.png"));
  EXPECT_FALSE(h.visible("art/button_restock.png"));
  EXPECT_TRUE(h.visible("art/corndogs.png"));
  EXPECT_FALSE(h.findText("-" + std::to_string(price)).empty());
  EXPECT_FALSE(h.findText(std::to_string(200 - price)).empty());
}

// The bar is 60 units wide and starts at 2: 29 steps of 2, 15 of 4, one with the assistant.
INSTANTIATE_TEST_SUITE_P(Day, DayRestock,
                         ::testing::Values(RestockCase{"plain", 0, 0, 1, 2900, 30},
                                           RestockCase{"storage box", 1, 0, 1, 1500, 30},
                                           RestockCase{"assistant", 0, 1, 1, 100, 30},
                                           RestockCase{"assistant and box", 1, 1, 1, 100, 30},
                                           RestockCase{"gold trays", 0, 1, 3, 100, 36}),
                         NameOfCase{});

TEST(DaySupplies, TwelveCoinsAreRefusedAndFlashThirteenPay) {
  // Proves: with 12 coins a restock of 13 is refused and the cash flashes; with 13 it runs and no flash starts.
  for (int cash : {12, 13}) {
    Harness h;
    enterDay(h, playerWith({{"supply_corndogs", 0}, {"player_cash", cash}}));
    ASSERT_EQ(day(h)["prices"]["pack_corndogs"], 13);
    h.log();
    tapCorndogsRestock(h);
    json d = day(h);
    EXPECT_EQ(sounds(h), json({cash == 12 ? "sfx_notallowed" : "sfx_trash"})) << cash;
    EXPECT_EQ(d["restocking"], cash == 13) << cash;
    EXPECT_EQ(d["cash_alert"], cash == 12) << cash;
    h.advance(3000);
    d = day(h);
    EXPECT_EQ(d["cash_alert"], cash == 12) << "the flash goes on while the cash is 12 or less";
    EXPECT_EQ(d["cash"], cash == 12 ? 12 : 0);
    EXPECT_EQ(h.state()["supply_corndogs"], cash == 12 ? 0 : 30);
    if (cash == 12) {
      EXPECT_TRUE(h.visible("art/button_restock.png")) << "the button stays for a later touch";
    }
  }
}

TEST(DaySupplies, FlashStopsOnTheFirstTickAboveTwelveCoins) {
  // Proves: once a serve brings the cash above 12, the next clock tick ends the flash.
  Harness h;
  const json fields = playerWith({{"supply_corndogs", 0}, {"player_cash", 8}});
  enterDayWhere(h, fields, [](Harness& hh) {
    untilOrder(hh);
    return day(hh)["wanted"]["type"] == 3;
  });
  tapCorndogsRestock(h);
  ASSERT_EQ(day(h)["cash_alert"], true);
  h.advance(400);
  EXPECT_EQ(day(h)["cash_alert"], true);
  buildOrder(h, day(h)["wanted"]);
  handOver(h);
  ASSERT_GT(day(h)["cash"], 12);
  EXPECT_EQ(day(h)["cash_alert"], true);
  h.advance(200);
  EXPECT_EQ(day(h)["cash_alert"], false);
}

TEST(DaySupplies, OneRestockAtATime) {
  // Proves: with two supplies empty the second restock is refused until the first has finished.
  Harness h;
  enterDay(h, playerWith({{"supply_corndogs", 0}, {"supply_gravy", 0}}));
  const double dy = h.app().contentHeight() - 568;
  tapCorndogsRestock(h);
  h.log();
  h.tap(40, 492 + dy);
  EXPECT_EQ(sounds(h), json({"sfx_notallowed"}));
  EXPECT_EQ(day(h)["restock_item"], 2);
  EXPECT_EQ(h.find("art/button_restock.png").size(), 1u);
  h.advance(2900);
  EXPECT_EQ(day(h)["restocking"], false);
  h.log();
  h.tap(40, 492 + dy);
  EXPECT_EQ(sounds(h), json({"sfx_trash"}));
  EXPECT_EQ(day(h)["restock_item"], 5);
  h.advance(2900);
  EXPECT_EQ(h.state()["supply_gravy"], 21);
  EXPECT_EQ(day(h)["cash"], 200 - 13 - 6);
}

TEST(DaySupplies, RestockRunningAtTheClosingCompletesFromTheCash) {
  // Proves: a restock still running when the day closes fills the supply and costs its price in cash, not in earnings.
  Harness h;
  enterDay(h, playerWith({{"supply_gravy", 0}}));
  h.advance(200.0 * (1019 - 540));
  ASSERT_EQ(day(h)["clock"], 1019);
  h.tap(40, 492);
  ASSERT_EQ(day(h)["restocking"], true);
  h.log();
  h.advance(400);
  const json d = day(h);
  EXPECT_EQ(d["active"], false);
  EXPECT_EQ(d["restocking"], false);
  EXPECT_EQ(h.state()["supply_gravy"], 21);
  EXPECT_EQ(d["cash"], 200 - 6);
  EXPECT_EQ(d["net_change"], -6);
  EXPECT_EQ(d["earnings"], 0);
  EXPECT_EQ(h.log()["analytics"], json({"Restock_Gravy"}));
}

TEST(DaySupplies, ARestockTouchedWhileTheDayFadesInRuns) {
  // Proves: the day takes touches during its 400 ms cross-fade from Start Day (its clock already runs).
  Harness h;
  h.ok({{"op", "set_state"}, {"fields", playerWith({{"supply_corndogs", 0}, {"permit", 1}})}});
  ASSERT_TRUE(h.app().scenes().gotoScene("todo", false));
  h.app().scenes().applyPending();
  h.advance(700);
  h.tapImage("art/button_startday.png");
  h.advance(100);
  ASSERT_EQ(h.scene(), "sim");
  ASSERT_TRUE(h.app().scenes().isFading());
  h.log();
  tapCorndogsRestock(h);
  EXPECT_EQ(day(h)["restocking"], true);
  EXPECT_EQ(sounds(h), json({"sfx_trash"}));
}

}  // namespace
}  // namespace mv::test
