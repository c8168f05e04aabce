// Building and serving orders: the payment and the quick-serve bonus, wrong orders,
// every tray refusal and its sound, the drag (released low, cancelled, refused), the
// trash button, and a customer whose patience ends during a drag.
#include <gtest/gtest.h>

#include "day/DayRules.h"
#include "day/DaySupport.h"
#include "support/CaseNames.h"

namespace mv::test {
namespace {

double dyOf(Harness& h) { return h.app().contentHeight() - 568; }

bool heard(const json& sounds, const std::string& key) {
  return std::find(sounds.begin(), sounds.end(), key) != sounds.end();
}

// The price a food adds, from the day record.
int foodPrice(const json& d, int type) {
  static const char* kKeys[] = {"fishballs", "corndogs", "fries", "kk"};
  return d["prices"][kKeys[type - 1]];
}

struct PaymentCase {
  std::string name;
  int menu;
  double waitMs;  // after the order is stated, before the hand-over
  bool quick;
};
void PrintTo(const PaymentCase& c, std::ostream* os) { *os << c.name; }

class DayPayment : public ::testing::TestWithParam<PaymentCase> {};

TEST_P(DayPayment, CorrectOrderPaysItsValueAndTheQuickServeBonus) {
  // Proves: a correct order pays container + food (+2 before the fifth tick after the order) into cash, earnings and
  // net change.
  const PaymentCase& c = GetParam();
  Harness h;
  enterDay(h, playerWith({{"sel_menu", c.menu}}));
  untilOrder(h);
  h.advance(c.waitMs);
  json d = day(h);
  const json w = d["wanted"];
  buildOrder(h, w);
  const int value = (w["prep"] == 1 ? 1 : 2) + foodPrice(d, w["type"]);
  EXPECT_EQ(day(h)["order_value"], value);
  h.log();
  handOver(h);
  d = day(h);
  const int paid = value + (c.quick ? 2 : 0);
  EXPECT_EQ(d["cash"], 200 + paid);
  EXPECT_EQ(d["earnings"], paid);
  EXPECT_EQ(d["net_change"], paid);
  EXPECT_EQ(d["items_served"], 1);
  EXPECT_EQ(d["order_value"], 0);
  EXPECT_EQ(d["order_open"], false);
  EXPECT_EQ(d["dropped"], true);
  EXPECT_EQ(d["customer"]["face"], "smile");
  EXPECT_EQ(d["customer"]["state"], 0);
  EXPECT_EQ(d["built"]["level"], 0);
  EXPECT_EQ(d["dirt"], 1);
  EXPECT_TRUE(h.visible("art/check.png"));
  EXPECT_FALSE(h.findText(std::to_string(200 + paid)).empty());
  EXPECT_TRUE(heard(sounds(h), "sfx_money"));
  const json banner = h.find("art/bonus_quickserve_2x.png");
  EXPECT_EQ(banner.size(), c.quick ? 1u : 0u);
  if (c.quick) {
    EXPECT_DOUBLE_EQ(banner[0]["bounds"][1].get<double>(), 400) << "just below the customer";
    h.advance(600);
    EXPECT_FALSE(h.visible("art/bonus_quickserve_2x.png")) << "played once, then hidden";
  }
  h.advance(500);
  d = day(h);
  EXPECT_EQ(d["dropped"], false);
  EXPECT_EQ(d["rating"], 100);
}

// Without the menu board the order comes on tick 3 (state 4); quick until state 9.
// With it on tick 1 (state 2); quick until state 7.
INSTANTIATE_TEST_SUITE_P(Day, DayPayment,
                         ::testing::Values(PaymentCase{"at once", 0, 0, true},
                                           PaymentCase{"on the last quick tick", 0, 1200, true},
                                           PaymentCase{"one tick late", 0, 1500, false},
                                           PaymentCase{"menu board in time", 1, 1200, true},
                                           PaymentCase{"menu board one tick late", 1, 1500, false}),
                         NameOfCase{});

TEST(DayServing, WrongOrderIsWastedAndTheCustomerLeaves) {
  // Proves: an order that differs in its sauce is wrong: nothing is paid, it is wasted, and the customer always leaves.
  Harness h;
  enterDay(h, newPlayer());
  untilOrder(h);
  json w = day(h)["wanted"];
  w["sauce"] = w["sauce"] == 1 ? 3 : 1;
  buildOrder(h, w);
  h.log();
  handOver(h);
  json d = day(h);
  EXPECT_EQ(d["last_served_ok"], false);
  EXPECT_EQ(d["cash"], 200);
  EXPECT_EQ(d["goods_wasted"], 1);
  EXPECT_EQ(d["items_served"], 0);
  EXPECT_EQ(d["customer"]["face"], "argh");
  EXPECT_TRUE(h.visible("art/X.png"));
  EXPECT_EQ(sounds(h), json({"sfx_error"}));
  h.advance(500);
  EXPECT_EQ(day(h)["customer"]["face"], "back");
  EXPECT_EQ(day(h)["rating"], 0);
}

// A tap sequence on the trays and what the last tap does.
struct TrayCase {
  std::string name;
  json fields;
  bool waitForOrder;
  std::vector<TrayItem> taps;
  const char* lastSound;
  int level;                            // the built order's level after the taps
  std::map<std::string, int> supplies;  // after the taps
};
void PrintTo(const TrayCase& c, std::ostream* os) { *os << c.name; }

class DayTrayTouch : public ::testing::TestWithParam<TrayCase> {};

TEST_P(DayTrayTouch, RefusalsAndSteps) {
  // Proves: each tray refusal plays the not-allowed sound and takes nothing; a tray out of turn only pops.
  const TrayCase& c = GetParam();
  Harness h;
  enterDay(h, playerWith(c.fields));
  if (c.waitForOrder) untilOrder(h);
  const int trays = playerWith(c.fields)["foodtray_level"];
  for (std::size_t i = 0; i < c.taps.size(); ++i) {
    h.log();
    tapTray(h, c.taps[i], trays);
  }
  EXPECT_EQ(sounds(h), json({c.lastSound}));
  EXPECT_EQ(day(h)["built"]["level"], c.level);
  const json st = h.state();
  for (const auto& [key, amount] : c.supplies) EXPECT_EQ(st[key], amount) << key;
}

using T = TrayItem;
INSTANTIATE_TEST_SUITE_P(
    Day, DayTrayTouch,
    ::testing::Values(
        TrayCase{"no order yet", json::object(), false, {T::kSticks}, "sfx_notallowed", 0, {{"supply_sticks", 30}}},
        TrayCase{"fries before a container",
                 json::object(),
                 true,
                 {T::kFries},
                 "sfx_notallowed",
                 0,
                 {{"supply_fries", 120}}},
        TrayCase{"fries on sticks",
                 json::object(),
                 true,
                 {T::kSticks, T::kFries},
                 "sfx_notallowed",
                 1,
                 {{"supply_fries", 120}, {"supply_sticks", 29}}},
        TrayCase{"an empty supply",
                 {{"supply_gravy", 0}},
                 true,
                 {T::kCartons, T::kCorndogs, T::kGravy},
                 "sfx_notallowed",
                 2,
                 {{"supply_gravy", 0}, {"supply_corndogs", 24}}},
        TrayCase{"hot sauce on kwek kwek",
                 {{"foodcart_level", 3}, {"supply_kk", 24}},
                 true,
                 {T::kSticks, T::kKwekKwek, T::kHotSauce},
                 "sfx_notallowed",
                 2,
                 {{"supply_hotsauce", 21}, {"supply_kk", 21}}},
        TrayCase{
            "food before a container", json::object(), true, {T::kCorndogs}, "sfx_pop", 0, {{"supply_corndogs", 30}}},
        TrayCase{"a second container",
                 json::object(),
                 true,
                 {T::kSticks, T::kCartons},
                 "sfx_pop",
                 1,
                 {{"supply_sticks", 29}, {"supply_cartons", 15}}},
        TrayCase{"a second food",
                 json::object(),
                 true,
                 {T::kCartons, T::kFries, T::kCorndogs},
                 "sfx_pop",
                 2,
                 {{"supply_fries", 100}, {"supply_corndogs", 30}}},
        TrayCase{"a second sauce",
                 json::object(),
                 true,
                 {T::kCartons, T::kFries, T::kGravy, T::kHotSauce},
                 "sfx_pop",
                 3,
                 {{"supply_gravy", 20}, {"supply_hotsauce", 21}}},
        TrayCase{
            "sauce before food", json::object(), true, {T::kSticks, T::kGravy}, "sfx_pop", 1, {{"supply_gravy", 21}}}),
    NameOfCase{});

TEST(DayServing, StepsTakeFromTheSuppliesAndRedrawThem) {
  // Proves: each step takes its amount and redraws the fill picture; a food acts on its last unit and may fall below 0.
  Harness h;
  enterDay(h, playerWith({{"foodcart_level", 3}, {"supply_fishballs", 2}, {"supply_kk", 24}, {"supply_sticks", 25}}));
  untilOrder(h);
  EXPECT_TRUE(h.visible("art/sticks.png"));
  EXPECT_TRUE(h.visible("art/fishballs25.png"));
  tapTray(h, TrayItem::kCartons);
  EXPECT_EQ(h.state()["supply_cartons"], 14);
  tapTray(h, TrayItem::kSticks);  // out of turn: nothing taken
  EXPECT_EQ(h.state()["supply_sticks"], 25);
  tapTray(h, TrayItem::kFishballs);
  EXPECT_EQ(h.state()["supply_fishballs"], -4);
  EXPECT_FALSE(h.visible("art/fishballs25.png"));
  const json buttons = h.find("art/button_restock.png");
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_DOUBLE_EQ(buttons[0]["x"].get<double>(), 235);
  EXPECT_TRUE(h.visible("art/cartons_fballs.png"));
  EXPECT_EQ(day(h)["built"], json({{"level", 2}, {"prep", 2}, {"type", 1}, {"sauce", 3}}));
  EXPECT_EQ(h.state()["stats"]["fishballs"], 1);
  EXPECT_EQ(h.state()["stats"]["cartons"], 1);
}

TEST(DayServing, ReleasedLowOrCancelledTheOrderReturnsToTheMat) {
  // Proves: a drag released low wipes back to the mat, a cancelled one returns silently, a bare container stays.
  Harness h;
  enterDay(h, newPlayer());
  untilOrder(h);
  const double dy = dyOf(h);
  tapTray(h, TrayItem::kCartons);
  h.log();
  h.ok({{"op", "drag"}, {"from", {160, 530 + dy}}, {"to", {160, 300 + dy}}});
  EXPECT_EQ(sounds(h), json::array()) << "a container alone is not dragged";
  EXPECT_EQ(h.find("art/cartons_empty.png")[0]["y"], 530 + dy);
  tapTray(h, TrayItem::kFries);
  h.log();
  h.ok({{"op", "drag"}, {"from", {160, 530 + dy}}, {"to", {250, 420 + dy}}});
  EXPECT_EQ(sounds(h), json({"sfx_wipe"}));
  json pic = h.find("art/cartons_fries.png");
  ASSERT_EQ(pic.size(), 1u);
  EXPECT_EQ(pic[0]["x"], 160);
  EXPECT_EQ(pic[0]["y"], 530 + dy);
  h.ok({{"op", "touch"}, {"phase", "began"}, {"x", 160}, {"y", 530 + dy}});
  h.ok({{"op", "touch"}, {"phase", "moved"}, {"x", 200}, {"y", 300 + dy}});
  EXPECT_EQ(h.find("art/cartons_fries.png")[0]["y"], 300 + dy);
  h.ok({{"op", "touch"}, {"phase", "cancelled"}, {"x", 200}, {"y", 300 + dy}});
  pic = h.find("art/cartons_fries.png");
  EXPECT_EQ(pic[0]["y"], 530 + dy);
  EXPECT_EQ(sounds(h), json::array());
  const json d = day(h);
  EXPECT_EQ(d["built"]["level"], 2);
  EXPECT_EQ(d["items_served"], 0);
  EXPECT_EQ(d["goods_wasted"], 0);
}

TEST(DayServing, TrashThrowsTheOrderAwayButNotInTheHalfSecondAfterAHandOver) {
  // Proves: trash wastes the order being built, the rebuilt one pays only itself; after a hand-over trash is refused.
  Harness h({.args = {"--game-network", "signed-in"}});
  enterDay(h, newPlayer());
  untilOrder(h);
  h.log();
  h.tapImage("art/button_trash.png");
  EXPECT_EQ(sounds(h), json({"sfx_notallowed"})) << "nothing to throw away";
  const json w = day(h)["wanted"];
  buildOrder(h, w);
  h.log();
  h.tapImage("art/button_trash.png");
  json log = h.log();
  EXPECT_EQ(log["sounds"], json({"sfx_trash"}));
  EXPECT_EQ(log["analytics"], json({"Trash_Food"}));
  EXPECT_EQ(log["achievements"], json::array({json::array({"0302201002", 100})}));
  json d = day(h);
  EXPECT_EQ(d["goods_wasted"], 1);
  EXPECT_EQ(d["visit_trashes"], 1);
  EXPECT_EQ(d["order_value"], 0);
  EXPECT_EQ(d["order_open"], true);
  EXPECT_EQ(d["built"]["level"], 0);
  buildOrder(h, w);
  const int value = day(h)["order_value"];
  handOver(h);
  d = day(h);
  EXPECT_EQ(d["cash"], 200 + value + 2);
  h.log();
  h.advance(400);
  h.tapImage("art/button_trash.png");
  // The first trash's achievement banner comes to rest meanwhile, with its own sound.
  EXPECT_EQ(sounds(h), json({"sfx_achievement.mp3", "sfx_notallowed"}));
  d = day(h);
  EXPECT_EQ(d["goods_wasted"], 1);
  EXPECT_EQ(d["visit_trashes"], 1);
  h.advance(100);
  EXPECT_DOUBLE_EQ(day(h)["rating"].get<double>(), 95) << "one trash press: 19 of 20";
}

TEST(DayServing, PatienceEndingDuringADragWastesTheOrder) {
  // Proves: when the patience runs out mid-drag the order is discarded and counted as wasted; the release then hands
  // over nothing.
  Harness h;
  enterDay(h, playerWith({{"sel_menu", 1}}));
  untilOrder(h);
  const double dy = dyOf(h);
  buildOrder(h, day(h)["wanted"]);
  const json b = day(h)["built"];
  const std::string picture = orderPicture(b["prep"], b["type"], b["sauce"]);
  ASSERT_EQ(h.find(picture).size(), 2u) << "on the mat and in the balloon";
  h.ok({{"op", "touch"}, {"phase", "began"}, {"x", 160}, {"y", 530 + dy}});
  h.ok({{"op", "touch"}, {"phase", "moved"}, {"x", 160}, {"y", 420 + dy}});
  const json c = day(h)["customer"];
  h.advance(300.0 * (c["waittime"].get<int>() - c["state"].get<int>() + 1));
  json d = day(h);
  EXPECT_EQ(d["customer"]["face"], "argh");
  EXPECT_EQ(d["goods_wasted"], 1);
  EXPECT_EQ(d["built"]["level"], 0);
  EXPECT_EQ(d["order_value"], 0);
  EXPECT_EQ(h.find(picture).size(), 1u) << "only the balloon's is left";
  h.ok({{"op", "touch"}, {"phase", "moved"}, {"x", 210}, {"y", 250 + dy}});
  h.ok({{"op", "touch"}, {"phase", "ended"}, {"x", 210}, {"y", 250 + dy}});
  d = day(h);
  EXPECT_EQ(d["items_served"], 0);
  EXPECT_EQ(d["cash"], 200);
  h.advance(500);
  EXPECT_EQ(day(h)["customer"]["face"], "back");
}

TEST(DayServing, DragRefusedOnceThePatienceHasReachedItsEnd) {
  // Proves: from the tick that brings the patience count to waittime, the order can no longer be picked up.
  Harness h;
  enterDay(h, playerWith({{"sel_menu", 1}}));
  untilOrder(h);
  buildOrder(h, day(h)["wanted"]);
  const json c = day(h)["customer"];
  h.advance(300.0 * (c["waittime"].get<int>() - c["state"].get<int>()));
  ASSERT_EQ(day(h)["customer"]["state"], c["waittime"]);
  h.log();
  handOver(h);
  EXPECT_EQ(sounds(h), json({"sfx_notallowed"}));
  EXPECT_EQ(day(h)["items_served"], 0);
}

struct DensityCase {
  std::string name;
  std::string scale;  // --content-scale
  bool dense;         // the "_2x" sheets at half scale
};
void PrintTo(const DensityCase& c, std::ostream* os) { *os << c.name; }

class DaySheets : public ::testing::TestWithParam<DensityCase> {};

TEST_P(DaySheets, AreTheDoubleOnesAtHalfScaleOnEveryScreenDenserThanOnePixelAUnit) {
  // Proves: the quick-serve banner and the summary's star come from the "_2x" sheets at half scale whenever a content
  // unit has more than one pixel, from the plain ones otherwise.
  const DensityCase& c = GetParam();
  Harness h(HarnessOptions{{"--content-scale", c.scale}});
  enterDay(h, playerWith(json::object()));
  untilOrder(h);
  buildOrder(h, day(h)["wanted"]);
  handOver(h);
  const std::string suffix = c.dense ? "_2x.png" : ".png";
  const double scale = c.dense ? 0.5 : 1;
  const json banner = h.find("art/bonus_quickserve" + suffix);
  ASSERT_EQ(banner.size(), 1u);
  EXPECT_DOUBLE_EQ(banner[0]["xScale"].get<double>(), scale);
  closeTheDay(h);
  const json star = h.find("art/star" + suffix);
  ASSERT_EQ(star.size(), 1u);
  EXPECT_DOUBLE_EQ(star[0]["xScale"].get<double>(), scale);
}

INSTANTIATE_TEST_SUITE_P(Day, DaySheets,
                         ::testing::Values(DensityCase{"OnePixelAUnit", "1", false},
                                           DensityCase{"OneAndAHalf", "1.5", true},
                                           DensityCase{"TwoPixelsAUnit", "2", true}),
                         NameOfCase{});

}  // namespace
}  // namespace mv::test
