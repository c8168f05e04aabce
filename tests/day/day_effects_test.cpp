// What no rule reads draws from a generator of its own: the rain's drops and the
// speakers' notes take no number from the game's generator, so a seeded day's
// customers, orders and prices do not depend on them.
#include <gtest/gtest.h>

#include "day/DayRules.h"
#include "day/DaySupport.h"

namespace mv::test {
namespace {

TEST(DayEffects, TheRainsDropsDrawNoNumberOfTheRules) {
  // Proves: after a rainy day's set-up the game's generator stands where the rules' own draws (the rain, the first
  // customer, the prices) leave it, with the fifty drops falling.
  Harness h;
  std::uint32_t seed = 0;
  // The welcome page holds the day, so nothing is drawn after the set-up.
  enterDayWhere(h, playerWith({{"tutorial", {{"enabled", true}}}}), [&seed](Harness& hh) {
    ++seed;
    return day(hh)["raining"] == true;
  });
  ASSERT_EQ(day(h)["tutorial_page"], 1);
  int drops = 0;
  std::function<void(const json&)> walk = [&](const json& n) {
    if (n["name"] == "rainDrop") ++drops;
    for (const json& c : n.value("children", json::array())) walk(c);
  };
  const json tree = h.ok({{"op", "scene"}})["tree"];
  for (const json& n : tree) walk(n);
  EXPECT_EQ(drops, 50);

  GameState gs = h.app().gs();
  GameRandom rules(seed);
  EXPECT_EQ(rules.U(1, 4), 2) << "the rain's draw";
  int repeat = 0;
  const int pool = regularPool(gs.selected_location);
  const Customer first = chooseCustomer(gs, pool, pool, repeat, rules);
  const DayPrices prices = rollDayPrices(gs, rules);
  const json d = day(h);
  EXPECT_EQ(d["customer"]["type"], first.type);
  EXPECT_EQ(d["customer"]["waittime"], first.waittime);
  EXPECT_EQ(d["prices"]["pack_cartons"], prices.pack_cartons);
  EXPECT_EQ(h.app().random().next(), rules.next()) << "the drops drew nothing from the game's generator";
}

TEST(DayEffects, TheSpeakersNotesLeaveTheCustomersAndTheirOrdersAsTheyWere) {
  // Proves: two days of one seed, with and without the speakers whose notes fly every 2.2 s, bring the same customers
  // with the same orders for 12 s, through customers who give up and leave.
  auto record = [](int speakers) {
    Harness h;
    h.app().random().seed(7);
    enterDay(h, playerWith({{"sel_speakers", speakers}, {"speakers_level", 1}}));
    json seen = json::array();
    bool notes = false;
    int comers = 0, state = 0;
    for (int i = 0; i < 120; ++i) {
      h.advance(100);
      const json d = day(h);
      seen.push_back({d["customer"]["gender"], d["customer"]["type"], d["customer"]["sound"], d["wanted"]});
      for (const char* note : {"art/note1.png", "art/note2.png", "art/note3.png"}) notes |= !h.find(note).empty();
      if (state > 0 && d["customer"]["state"] == 0) ++comers;  // the next customer walks in
      state = d["customer"]["state"];
    }
    EXPECT_EQ(notes, speakers == 1) << "the notes flew";
    EXPECT_GE(comers, 1) << "a customer was chosen after the first notes";
    return seen;
  };
  EXPECT_EQ(record(1), record(0));
}

}  // namespace
}  // namespace mv::test
