// The day's model driven without a screen: its steps and its timers on a bare runtime,
// their effect on the day's record and the events they return. Serving right pays the
// order's value, the quick-serve bonus and the tip; serving wrong wastes the goods;
// restocks take their steps and their price; every third right order leaves a smudge;
// the closing settles the books, finishing a running restock.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "day/DayModel.h"
#include "day/DayRules.h"
#include "platform/runtime/Runtime.h"
#include "support/CaseNames.h"

namespace mv {
namespace {

using test::NameOfCase;

constexpr double kBarWidth = 100;  // the restock bar's picture, as these days measure it

// A day at location 1 with the second-hand cart, plain trays, full supplies and 200
// coins, its model on a runtime of its own.
struct ModelDay {
  explicit ModelDay(std::uint32_t seed, void (*change)(GameState&) = nullptr) : random(seed), scope(runtime) {
    gs.player_cash = 200;
    gs.foodcart_level = gs.foodtray_level = 1;
    gs.corndogs_level = gs.fries_level = gs.kk_level = gs.fishballs_level = 1;
    gs.gravy_level = gs.hotsauce_level = 1;
    gs.location_level = gs.selected_location = 1;
    gs.supply_sticks = 30;
    gs.supply_cartons = 15;
    gs.supply_corndogs = 30;
    gs.supply_fries = 120;
    gs.supply_gravy = gs.supply_hotsauce = 21;
    gs.graph_revenues.assign(7, 0);
    gs.graph_items.assign(7, 0);
    gs.graph_ratings.assign(7, 0.0);
    if (change) change(gs);
    DaySetup setup;
    setup.pictureWidth = [](const std::string& file) { return file == "art/pbar.png" ? kBarWidth : 140.0; };
    model = std::make_unique<DayModel>(gs, random, runtime, scope, setup);
    model->setListener([this](const DayEvents& events) { timed.insert(timed.end(), events.begin(), events.end()); });
    opened = model->open();
  }

  void advance(double ms) { runtime.advanceBy(ms); }
  void untilOrder() {
    for (int i = 0; i < 100 && !model->day().order_open; ++i) advance(100);
    ASSERT_TRUE(model->day().order_open) << "no order within 10 s";
  }
  // Touches the trays of the order wanted, with another sauce when not `right`.
  void build(bool right = true) {
    WantedOrder w = model->wanted();
    if (!right) w.sauce = w.sauce == kNoSauce ? kGravy : kNoSauce;
    static constexpr int kFoods[] = {0, kFishballsSupply, kCorndogsSupply, kFriesSupply, kKwekKwekSupply};
    model->touchTray(w.prep == kSticks ? kSticksSupply : kCartonsSupply);
    model->touchTray(kFoods[w.type]);
    if (w.sauce == kGravy) model->touchTray(kGravySupply);
    if (w.sauce == kHotSauce) model->touchTray(kHotSauceSupply);
  }
  // Waits for the next order and serves it right.
  void serve() {
    untilOrder();
    build();
    model->dropOrder(true);
  }

  GameState gs;
  GameRandom random;
  Runtime runtime;
  Scope scope;
  std::unique_ptr<DayModel> model;
  DayEvents opened, timed;
};

int count(const DayEvents& events, DayEventKind kind) {
  return static_cast<int>(
      std::count_if(events.begin(), events.end(), [kind](const DayEvent& e) { return e.kind == kind; }));
}

const DayEvent* find(const DayEvents& events, DayEventKind kind) {
  auto it = std::find_if(events.begin(), events.end(), [kind](const DayEvent& e) { return e.kind == kind; });
  return it == events.end() ? nullptr : &*it;
}

struct ServeCase {
  std::string name;
  void (*change)(GameState&);
  double waitMs;  // after the order, before the hand-over
  bool right, quick;
};
void PrintTo(const ServeCase& c, std::ostream* os) { *os << c.name; }

class DayModelServe : public ::testing::TestWithParam<ServeCase> {};

TEST_P(DayModelServe, ARightOrderPaysValueQuickBonusAndTipAWrongOneWastes) {
  // Proves: a right order pays its value, 2 more before the fifth tick after the order and the tip (doubled by the
  // bust, counted once in the tips) into cash, earnings and net change; a wrong one pays nothing and is wasted.
  const ServeCase& c = GetParam();
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    ModelDay d(seed, c.change);
    d.untilOrder();
    d.advance(c.waitMs);
    d.build(c.right);
    const int value = d.model->day().order_value;
    const DayEvents events = d.model->dropOrder(true);
    const DayState& day = d.model->day();
    EXPECT_EQ(day.order_value, 0);
    EXPECT_EQ(d.model->built().level, 0) << "the order leaves the mat";
    EXPECT_EQ(count(events, DayEventKind::kBuiltChanged), 1);
    EXPECT_EQ(d.model->customer().phase, CustomerPhase::kOutcome);
    const DayEvent* served = find(events, DayEventKind::kServed);
    ASSERT_NE(served, nullptr);
    EXPECT_EQ(served->on, c.right);
    if (!c.right) {
      EXPECT_EQ(day.cash, 200) << seed;
      EXPECT_EQ(day.earnings, 0);
      EXPECT_EQ(day.goods_wasted, 1);
      EXPECT_EQ(day.items_served, 0);
      EXPECT_EQ(d.model->customer().face, Face::kArgh);
      EXPECT_EQ(find(events, DayEventKind::kTipped), nullptr);
      continue;
    }
    const DayEvent* tipped = find(events, DayEventKind::kTipped);
    ASSERT_NE(tipped, nullptr);
    const int tip = tipped->value;
    if (d.gs.sel_tipjar == 1) {
      EXPECT_GE(tip, 1);
      EXPECT_LE(tip, 10);
      EXPECT_EQ(tipped->on, tip >= 6) << "a big tip is 6 to 10 coins";
    } else {
      EXPECT_EQ(tip, 0) << "no tip without a jar";
    }
    const bool doubled = find(events, DayEventKind::kTipDoubled) != nullptr;
    if (d.gs.sel_goldencat == 0 || tip == 0) {
      EXPECT_FALSE(doubled);
    }
    EXPECT_EQ(find(events, DayEventKind::kQuickServe) != nullptr, c.quick);
    const int paid = value + (c.quick ? kQuickServeBonus : 0) + tip * (doubled ? 2 : 1);
    EXPECT_EQ(day.cash, 200 + paid) << seed;
    EXPECT_EQ(day.earnings, paid);
    EXPECT_EQ(day.net_change, paid);
    EXPECT_EQ(day.tips_total, tip) << "the tips count a doubled tip once";
    EXPECT_EQ(day.items_served, 1);
    EXPECT_EQ(day.goods_wasted, 0);
    EXPECT_EQ(d.model->customer().face, Face::kSmile);
    // The value: the container and the food's price, with 1 to 4 more with the teddy.
    const WantedOrder& w = d.model->wanted();
    const DayPrices& p = d.model->prices();
    const int food = w.type == kCorndogs ? p.corndogs : p.fries;
    const int extra = value - (w.prep == kSticks ? 1 : 2) - food;
    if (d.gs.sel_teddy == 1) {
      EXPECT_GE(extra, 1);
      EXPECT_LE(extra, 4);
    } else {
      EXPECT_EQ(extra, 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Day, DayModelServe,
                         ::testing::Values(ServeCase{"right at once with the menu board",
                                                     [](GameState& g) { g.sel_menu = 1; }, 0, true, true},
                                           ServeCase{"right but five ticks after the order",
                                                     [](GameState& g) { g.sel_menu = 1; }, 1500, true, false},
                                           ServeCase{"right at once without the menu board", nullptr, 0, true, true},
                                           ServeCase{"right with the tip jar",
                                                     [](GameState& g) {
                                                       g.sel_tipjar = 1;
                                                       g.tipjar_level = 1;
                                                     },
                                                     0, true, true},
                                           ServeCase{"right with the tip jar and the bust",
                                                     [](GameState& g) {
                                                       g.sel_tipjar = g.tipjar_level = 1;
                                                       g.sel_goldencat = 1;
                                                     },
                                                     0, true, true},
                                           ServeCase{"right with the bust but no tip jar",
                                                     [](GameState& g) { g.sel_goldencat = 1; }, 0, true, true},
                                           ServeCase{"right with the teddy",
                                                     [](GameState& g) {
                                                       g.sel_teddy = 1;
                                                       g.charm_level = 1;
                                                     },
                                                     0, true, true},
                                           ServeCase{"wrong sauce", nullptr, 0, false, false}),
                         NameOfCase());

struct RestockCase {
  std::string name;
  void (*change)(GameState&);
  int steps;  // of 100 ms until the supply is full
};
void PrintTo(const RestockCase& c, std::ostream* os) { *os << c.name; }

class DayModelRestock : public ::testing::TestWithParam<RestockCase> {};

TEST_P(DayModelRestock, AnEmptySupplyIsFullAfterTheBarsStepsAndChargesItsPrice) {
  // Proves: a restock grows the bar 2 units a step (4 with the storage box, full at once with the assistant), then
  // fills the supply and charges the pack price to cash, earnings and net change; a second restock while one runs,
  // and one the cash cannot pay, are refused.
  const RestockCase& c = GetParam();
  ModelDay d(3, c.change);
  d.gs.supply_sticks = 0;
  d.gs.supply_cartons = 0;
  const int price = d.model->prices().pack_sticks;
  const DayEvents started = d.model->restock(kSticksSupply);
  ASSERT_EQ(count(started, DayEventKind::kRestockStarted), 1);
  EXPECT_EQ(started[0].supply, kSticksSupply);
  EXPECT_TRUE(d.model->day().restocking);
  EXPECT_EQ(d.model->restockBarFull(), kBarWidth);
  const DayEvents second = d.model->restock(kCartonsSupply);
  EXPECT_EQ(count(second, DayEventKind::kRefused), 1) << "one restock at a time";
  d.timed.clear();
  int steps = 0;
  while (d.model->day().restocking && steps < 100) {
    d.advance(100);
    steps = count(d.timed, DayEventKind::kRestockProgress);
  }
  EXPECT_EQ(steps, c.steps);
  const DayEvent* done = find(d.timed, DayEventKind::kRestocked);
  ASSERT_NE(done, nullptr);
  EXPECT_EQ(done->supply, kSticksSupply);
  EXPECT_EQ(done->value, price);
  EXPECT_FALSE(done->on) << "not at the closing";
  EXPECT_EQ(d.gs.supply_sticks, 30);
  EXPECT_EQ(d.model->day().cash, 200 - price);
  EXPECT_EQ(d.model->day().earnings, -price);
  EXPECT_EQ(d.model->day().net_change, -price);
  EXPECT_EQ(d.model->day().restock_item, kSticksSupply);

  ModelDay broke(3, [](GameState& g) { g.player_cash = 5; });
  broke.gs.supply_sticks = 0;
  const DayEvents refused = broke.model->restock(kSticksSupply);
  EXPECT_EQ(count(refused, DayEventKind::kRefused), 1) << "5 coins do not pay for sticks";
  EXPECT_TRUE(broke.model->day().cash_alert);
  EXPECT_FALSE(broke.model->day().restocking);
}

INSTANTIATE_TEST_SUITE_P(
    Day, DayModelRestock,
    ::testing::Values(RestockCase{"plain", nullptr, 49},
                      RestockCase{"with the storage box", [](GameState& g) { g.sel_sbox = 1; }, 25},
                      RestockCase{"with the assistant", [](GameState& g) { g.sel_assistant = 1; }, 1}),
    NameOfCase());

TEST(DayModel, EveryThirdRightOrderLeavesASmudgeThatTheCleanButtonWipes) {
  // Proves: right orders 3, 6 and 9 each show one more smudge, the ninth with the alarm; a wipe takes one smudge and
  // 3 of the dirt, and the badge goes below 9; with the dirt at 2 or less nothing is wiped.
  ModelDay d(5, [](GameState& g) { g.sel_menu = 1; });
  DayEvents all;
  for (int serve = 1; serve <= 9; ++serve) {
    d.untilOrder();
    d.build();
    const DayEvents events = d.model->dropOrder(true);
    all.insert(all.end(), events.begin(), events.end());
    EXPECT_EQ(d.model->day().dirt, serve);
    EXPECT_EQ(d.model->day().smudges, serve / 3) << serve;
    EXPECT_EQ(count(events, DayEventKind::kSmudgeShown), serve % 3 == 0 ? 1 : 0) << serve;
    EXPECT_EQ(count(events, DayEventKind::kDirtAlarm), serve == 9 ? 1 : 0) << serve;
  }
  for (const DayEvent& e : all)
    if (e.kind == DayEventKind::kSmudgeShown) {
      EXPECT_TRUE(d.model->smudgeShown(e.value));
    }

  const DayEvents wiped = d.model->clean();
  const DayEvent* cleaned = find(wiped, DayEventKind::kCleaned);
  ASSERT_NE(cleaned, nullptr);
  EXPECT_FALSE(d.model->smudgeShown(cleaned->value));
  EXPECT_TRUE(cleaned->on) << "the dirt is 6, below 9: the badge goes";
  EXPECT_EQ(d.model->day().dirt, 6);
  EXPECT_EQ(d.model->day().smudges, 2);
  d.model->clean();
  EXPECT_EQ(d.model->day().dirt, 3);
  d.model->clean();
  EXPECT_EQ(d.model->day().dirt, 0);
  EXPECT_EQ(d.model->day().smudges, 0);
  EXPECT_EQ(count(d.model->clean(), DayEventKind::kRefused), 1) << "a clean counter";
}

TEST(DayModel, TheClosingStopsTheDaySettlesTheBooksAndFinishesARunningRestock) {
  // Proves: at the closing time the day stops and the books are closed, a running restock is finished and paid from
  // cash and net change but not earnings; the results are due 500 ms later, Continue acts from 1500 ms and leads on;
  // nothing the player touches acts after the closing.
  ModelDay d(7, [](GameState& g) { g.timeLimit = 545; });
  d.gs.supply_cartons = 0;
  const int price = d.model->prices().pack_cartons;
  d.model->restock(kCartonsSupply);
  d.timed.clear();
  for (int i = 0; i < 20 && !d.model->closed(); ++i) d.advance(100);
  ASSERT_TRUE(d.model->closed());
  EXPECT_EQ(d.model->day().clock, 545);
  EXPECT_FALSE(d.model->day().active);
  EXPECT_FALSE(d.model->day().restocking);
  const DayEvent* done = find(d.timed, DayEventKind::kRestocked);
  ASSERT_NE(done, nullptr);
  EXPECT_TRUE(done->on) << "finished by the closing";
  EXPECT_EQ(d.gs.supply_cartons, 15);
  EXPECT_EQ(d.model->day().earnings, 0) << "the day's earnings were settled without it";
  EXPECT_EQ(d.model->day().cash, 200 - price);
  EXPECT_EQ(d.gs.player_cash, 200 - price) << "the books took the cash";
  EXPECT_EQ(d.gs.num_days, 2);
  EXPECT_EQ(d.gs.player_rank, 1) << "the first day closed";
  EXPECT_TRUE(d.model->day().ranked_up);
  EXPECT_EQ(d.model->headline(), "Level Up!");
  const auto closing =
      std::find_if(d.timed.begin(), d.timed.end(), [](const DayEvent& e) { return e.kind == DayEventKind::kClosing; });
  const auto closed =
      std::find_if(d.timed.begin(), d.timed.end(), [](const DayEvent& e) { return e.kind == DayEventKind::kClosed; });
  ASSERT_NE(closing, d.timed.end());
  EXPECT_LT(closing, closed) << "the day stops, then the summary is due";

  EXPECT_TRUE(d.model->touchTray(kSticksSupply).empty());
  EXPECT_TRUE(d.model->togglePause().empty());
  EXPECT_TRUE(d.model->leave().empty()) << "Continue waits";
  d.timed.clear();
  d.advance(500);
  EXPECT_EQ(count(d.timed, DayEventKind::kResultsDue), 1);
  d.advance(500);
  EXPECT_FALSE(d.model->day().continue_enabled);
  d.advance(500);
  EXPECT_TRUE(d.model->day().continue_enabled);
  const DayEvents left = d.model->leave();
  const DayEvent* next = find(left, DayEventKind::kLeft);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->text, "stats") << "a new star shows the stats";
  EXPECT_TRUE(d.model->leave().empty()) << "once";
}

}  // namespace
}  // namespace mv
