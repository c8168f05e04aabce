// Customers at the stall: walking in with their steps, the tick of the first order
// with and without the menu board, patience running out, walking off and the next
// customer, Glam Gigi's five orders and a special on a cart without her food's tray.
#include <gtest/gtest.h>

#include <map>

#include "day/DaySupport.h"
#include "support/CaseNames.h"

namespace mv::test {
namespace {

std::string facePicture(const json& customer, const std::string& face) {
  return std::string("art/char_") + (customer["gender"] == 1 ? "m" : "f") +
         std::to_string(customer["type"].get<int>()) + "_" + face + ".png";
}

json customerPicture(Harness& h, const std::string& face) {
  const json found = h.find(facePicture(day(h)["customer"], face));
  return found.empty() ? json(nullptr) : found[0];
}

TEST(DayCustomers, WalkInTakesSixStepsOfColourAndScale) {
  // Proves: a customer starts 150 right of centre and small, grows at 110, and stands at the counter after 600 ms.
  Harness h;
  enterDay(h, newPlayer());
  h.log();
  struct Step {
    double ms, x, scale;
  };
  const Step steps[] = {{0, 310, 0.7}, {100, 290, 0.7}, {200, 270, 0.85}, {500, 210, 0.85}, {600, 210, 1}};
  double at = 0;
  for (const Step& s : steps) {
    h.advance(s.ms - at);
    at = s.ms;
    const json pic = customerPicture(h, "def");
    ASSERT_FALSE(pic.is_null()) << s.ms;
    EXPECT_DOUBLE_EQ(pic["x"].get<double>(), s.x) << s.ms;
    EXPECT_DOUBLE_EQ(pic["xScale"].get<double>(), s.scale) << s.ms;
    EXPECT_DOUBLE_EQ(pic["bounds"][3].get<double>(), 400) << "the waist stays on the counter at " << s.ms;
    EXPECT_EQ(day(h)["customer"]["state"], s.ms < 600 ? 0 : 1) << s.ms;
  }
}

struct FirstOrderCase {
  std::string name;
  int menu;
  double orderAtMs;  // after set-up
};
void PrintTo(const FirstOrderCase& c, std::ostream* os) { *os << c.name; }

class DayFirstOrder : public ::testing::TestWithParam<FirstOrderCase> {};

TEST_P(DayFirstOrder, StatedOnTheFirstOrThirdPatienceTick) {
  // Proves: with the menu board the order comes 300 ms after arriving, without it 900 ms, with the talking face and a
  // voice.
  const FirstOrderCase& c = GetParam();
  Harness h;
  enterDay(h, playerWith({{"sel_menu", c.menu}}));
  h.advance(c.orderAtMs - 1);
  EXPECT_EQ(day(h)["order_open"], false);
  EXPECT_FALSE(h.visible("art/balloon.png"));
  h.log();
  h.advance(1);
  const json d = day(h);
  EXPECT_EQ(d["order_open"], true);
  EXPECT_EQ(d["customer"]["face"], "talk");
  EXPECT_TRUE(h.visible("art/balloon.png"));
  const json w = d["wanted"];
  const std::string food = w["type"] == 2 ? "corndogs" : "fries";
  const std::string sauce = w["sauce"] == 1 ? "_gravy" : w["sauce"] == 2 ? "_hotsauce" : "";
  EXPECT_TRUE(h.visible(std::string("art/") + (w["prep"] == 1 ? "sticks_" : "cartons_") + food + sauce + ".png"));
  const json heard = sounds(h);
  ASSERT_EQ(heard.size(), 1u) << heard.dump();
  const int voice = d["customer"]["sound"];
  EXPECT_EQ(heard[0], "sfx_talk" + std::to_string(voice) + ".mp3");
  EXPECT_EQ(d["customer"]["state"], c.menu ? 2 : 4);
}

INSTANTIATE_TEST_SUITE_P(Day, DayFirstOrder,
                         ::testing::Values(FirstOrderCase{"with the menu board", 1, 900},
                                           FirstOrderCase{"without it", 0, 1500}),
                         NameOfCase{});

TEST(DayCustomers, StatedOrdersKeepTheSupplyAndFoodRules) {
  // Proves: on the screen, corndogs at a supply of 5 come on sticks, fries always in cartons, kwek kwek never with hot
  // sauce.
  Harness h;
  std::map<int, int> seen;
  for (int seed = 1; seed <= 40; ++seed) {
    h.app().random().seed(static_cast<std::uint32_t>(seed));
    enterDay(h, playerWith({{"foodcart_level", 3},
                            {"sel_menu", 1},
                            {"supply_corndogs", 5},
                            {"supply_fishballs", 30},
                            {"supply_kk", 30}}));
    untilOrder(h);
    const json w = day(h)["wanted"];
    const int type = w["type"];
    seen[type] += 1;
    if (type == 2) {
      EXPECT_EQ(w["prep"], 1) << seed;
    }
    if (type == 3) {
      EXPECT_EQ(w["prep"], 2) << seed;
    }
    if (type == 4) {
      EXPECT_NE(w["sauce"], 2) << seed;
    }
  }
  for (int type = 1; type <= 4; ++type) EXPECT_GE(seen[type], 4) << "too few orders of food " << type;
}

TEST(DayCustomers, PatienceRunsOutThenTheCustomerWalksOffAndTheNextComes) {
  // Proves: at waittime ticks the customer is cross, leaves 500 ms later in steps; the next comes once it is gone.
  Harness h;
  enterDay(h, playerWith({{"sel_menu", 1}}));
  h.advance(600);
  const json first = day(h)["customer"];
  const int waittime = first["waittime"];
  ASSERT_GE(waittime, 20);
  ASSERT_LE(waittime, 30);
  h.advance(300.0 * (waittime - 1));
  EXPECT_EQ(day(h)["order_open"], true);
  h.log();
  h.advance(300);
  json d = day(h);
  EXPECT_EQ(d["order_open"], false);
  EXPECT_EQ(d["last_served_ok"], false);
  EXPECT_EQ(d["customer"]["face"], "argh");
  EXPECT_EQ(d["goods_wasted"], 0) << "nothing was being built";
  EXPECT_TRUE(h.visible("art/X.png"));
  EXPECT_EQ(sounds(h), json({"sfx_error"}));
  h.advance(300);
  EXPECT_EQ(day(h)["customer"]["face"], "argh") << "no more ticks";
  h.advance(200);
  d = day(h);
  EXPECT_EQ(d["customer"]["face"], "back");
  EXPECT_FALSE(h.visible("art/X.png"));
  EXPECT_FALSE(h.visible("art/balloon.png"));
  EXPECT_EQ(sounds(h), json({"sfx_footsteps01"}));
  // Walking off: 30 units every 100 ms, stepping at 40, 100 and 130 units left of centre.
  struct Step {
    double x, scale, bottom;
  };
  const Step steps[] = {{180, 1, 400},  {150, 1, 400},    {120, 0.9, 400.5}, {90, 0.9, 400.5},
                        {60, 0.8, 398}, {30, 0.7, 396.5}, {0, 0.7, 396.5},   {-30, 0.7, 396.5}};
  for (const Step& s : steps) {
    h.advance(100);
    const json pic = customerPicture(h, "back");
    ASSERT_FALSE(pic.is_null()) << s.x;
    EXPECT_DOUBLE_EQ(pic["x"].get<double>(), s.x);
    EXPECT_DOUBLE_EQ(pic["xScale"].get<double>(), s.scale) << s.x;
    EXPECT_NEAR(pic["bounds"][3].get<double>(), s.bottom, 1e-9) << s.x;
  }
  h.log();
  h.advance(100);  // at -60 it is gone; the next customer starts walking in
  d = day(h);
  EXPECT_EQ(d["customer"]["state"], 0);
  EXPECT_EQ(d["customer"]["face"], "def");
  EXPECT_EQ(customerPicture(h, "def")["x"], 310);
  EXPECT_EQ(sounds(h), json({"sfx_footsteps01"}));
  EXPECT_EQ(d["rating"], 0) << "a timeout scores 0 and the first cycles leave no trace";
}

TEST(DayCustomers, GlamGigiOrdersFiveTimesThenLeaves) {
  // Proves: Glam Gigi, served right each time, orders corndogs five times in a row and then says goodbye.
  Harness h;
  const json fields = playerWith({{"foodcart_level", 5},
                                  {"sel_music", 1},
                                  {"selected_location", 4},
                                  {"supply_corndogs", 200},
                                  {"supply_sticks", 100},
                                  {"supply_cartons", 100},
                                  {"unlockedFemaleChar", {1, 0, 0, 0, 0, 0, 0, 0}},
                                  {"unlockedFemaleCharCtr", 1}});
  enterDayWhere(h, fields, [](Harness& hh) {
    const json c = day(hh)["customer"];
    return c["gender"] == 2 && c["type"] == 16;
  });
  for (int order = 1; order <= 5; ++order) {
    untilOrder(h);
    const json d = day(h);
    EXPECT_EQ(d["wanted"]["type"], 2) << "order " << order;
    buildOrder(h, d["wanted"]);
    h.log();
    handOver(h);
    EXPECT_EQ(day(h)["last_served_ok"], true) << order;
    h.advance(500);
    const json after = day(h);
    EXPECT_EQ(after["repeat_count"], std::min(order, 4)) << order;
    EXPECT_EQ(after["customer"]["face"], order < 5 ? "smile" : "back") << order;
    const json heard = sounds(h);
    const bool goodbye = std::any_of(heard.begin(), heard.end(), [](const json& s) {
      return s.is_string() && s.get<std::string>().rfind("sfx_walkaway", 0) == 0;
    });
    EXPECT_EQ(goodbye, order == 5) << order << " " << heard.dump();
  }
  EXPECT_EQ(day(h)["items_served"], 5);
}

TEST(DayCustomers, SpecialWithoutHerTrayOrdersByTheCart) {
  // Proves: Chime, whose fishballs have no tray on a small cart, orders corndogs or fries there, and the order can be
  // served.
  Harness h;
  const json fields = playerWith({{"foodcart_level", 1},
                                  {"sel_music", 1},
                                  {"unlockedFemaleChar", {0, 0, 1, 0, 0, 0, 0, 0}},
                                  {"unlockedFemaleCharCtr", 1}});
  enterDayWhere(
      h, fields,
      [](Harness& hh) {
        const json c = day(hh)["customer"];
        return c["gender"] == 2 && c["type"] == 18;
      },
      800);
  untilOrder(h);
  const json w = day(h)["wanted"];
  EXPECT_TRUE(w["type"] == 2 || w["type"] == 3) << w.dump();
  buildOrder(h, w);
  handOver(h);
  EXPECT_EQ(day(h)["items_served"], 1);
  h.advance(500);
  EXPECT_EQ(day(h)["customer"]["face"], "back") << "Chime always leaves";
}

}  // namespace
}  // namespace mv::test
