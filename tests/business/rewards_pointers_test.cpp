// The business screens' additions: a purchase bursts coins from the bought row, and
// each tutorial page points at what it is about and, at 480 units, leaves it in sight.
#include <gtest/gtest.h>

#include "business/BusinessScreens.h"
#include "support/Boxes.h"

namespace mv::test {
namespace {

bool inside(double x, double y, const Box& b) { return x >= b.x0 && x <= b.x1 && y >= b.y0 && y <= b.y1; }

TEST(BusinessRewards, APurchaseBurstsCoinsFromTheBoughtRowAndChoosingARowDoesNot) {
  // Proves: BUY on a row the coins cover bursts coins from that row, which go within a second; a row only chosen
  // bursts nothing.
  Harness h;
  openScreen(h, "todo", {{"num_days", 1}, {"player_cash", 300}, {"required_items", 0}});
  const json selected = h.find("art/bg_listsel.png");
  ASSERT_EQ(selected.size(), 1u);
  const Box row = boxOf(selected[0]);
  const int cash = h.state()["player_cash"].get<int>();
  h.tapImage("art/button_buy.png");
  ASSERT_LT(h.state()["player_cash"].get<int>(), cash) << "bought";
  const json coins = h.find("art/fx_coin.png");
  ASSERT_FALSE(coins.empty());
  for (const json& coin : coins) {
    const Box c = boxOf(coin);
    EXPECT_TRUE(inside((c.x0 + c.x1) / 2, (c.y0 + c.y1) / 2, row)) << "from the bought row";
  }
  h.advance(1000);
  EXPECT_TRUE(h.find("art/fx_coin.png").empty());

  // Choosing a row is no purchase: no coins.
  openScreen(h, "todo",
             {{"num_days", 2},
              {"player_cash", 3000},
              {"foodcart_level", 1},
              {"foodtray_level", 1},
              {"permit", 1},
              {"corndogs_level", 1},
              {"fries_level", 1},
              {"kk_level", 1},
              {"fishballs_level", 1}});
  h.tapText("Upgrade French Fries");
  EXPECT_EQ(h.state()["player_cash"], 3000);
  EXPECT_TRUE(h.find("art/fx_coin.png").empty()) << "a row chosen, nothing bought, no coins";
}

struct PageCase {
  const char* screen;
  const char* page;
  const char* target;  // the picture the page is about
  json fields;
};

TEST(BusinessRewards, EachTutorialPagePointsAtWhatItIsAboutAndLeavesItInSight) {
  // Proves: at 480 units (and on 480-pixel screens, where the pages are drawn at 1.15) the to-do, stats and foodcart
  // pages point a hand and a ring at their button, picture or star, and the page does not cover it.
  const PageCase cases[] = {
      {"todo",
       "art/tut_todo1.png",
       "art/button_buy.png",
       {{"num_days", 1}, {"player_cash", 300}, {"tutorial", {{"enabled", true}}}}},
      {"todo",
       "art/tut_todo2.png",
       "art/button_buy.png",
       {{"num_days", 1}, {"player_cash", 300}, {"tutorial", {{"enabled", true}, {"todo1_done", 1}, {"todo2", true}}}}},
      {"stats", "art/tut_stats.png", "art/stats_starmark.png", {{"player_rank", 1}, {"tutorial", {{"enabled", true}}}}},
      {"fc",
       "art/tut_fc.png",
       "art/fc_check.png",
       {{"menu_level", 1}, {"sel_menu", 1}, {"tutorial", {{"enabled", true}}}}},
  };
  for (int pixels : {960, 480, 1136}) {
    for (const PageCase& c : cases) {
      SCOPED_TRACE(std::string(c.page) + " at " + std::to_string(pixels));
      Harness h(HarnessOptions{{"--screen-height", std::to_string(pixels)}});
      openScreen(h, c.screen, c.fields);
      const json page = h.find(c.page), ring = h.find("art/fx_ring.png"), hand = h.find("art/fx_hand.png");
      ASSERT_EQ(page.size(), 1u);
      ASSERT_EQ(ring.size(), 1u);
      ASSERT_EQ(hand.size(), 1u);
      const json targets = h.find(c.target);
      ASSERT_FALSE(targets.empty());
      const Box r = boxOf(ring[0]);
      bool aimed = false;
      for (const json& t : targets) aimed = aimed || inside((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2, boxOf(t));
      EXPECT_TRUE(aimed) << "the ring is round " << c.target;
      for (const json& t : targets) {
        if (inside((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2, boxOf(t))) {
          EXPECT_FALSE(overlap(boxOf(page[0]), boxOf(t))) << "the page hides " << c.target;
        }
      }
      h.tap(160, 80);  // the page's own part, below the tabs
      EXPECT_TRUE(h.find(c.page).empty());
      EXPECT_TRUE(h.find("art/fx_hand.png").empty()) << "the pointer goes with its page";
    }
  }
}

}  // namespace
}  // namespace mv::test
