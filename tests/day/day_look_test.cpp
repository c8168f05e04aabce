// What the day draws stays on the screen and readable at both content heights: the
// pages, banners and effects added over the day leave what they are about in sight.
#include <gtest/gtest.h>

#include "day/DaySupport.h"
#include "kit/Effects.h"
#include "support/Boxes.h"

namespace mv::test {
namespace {

HarnessOptions screenHeight(int pixels) { return {{"--screen-height", std::to_string(pixels)}}; }

// Every object of the display tree (the screen's and the overlays') named `name`.
void collectNamed(const json& nodes, const std::string& name, json& out) {
  for (const json& o : nodes) {
    if (o.value("name", json()).is_string() && o["name"] == name) out.push_back(o);
    if (o.contains("children")) collectNamed(o["children"], name, out);
  }
}
json named(Harness& h, const std::string& name) {
  json out = json::array();
  collectNamed(h.ok({{"op", "scene"}})["tree"], name, out);
  return out;
}
Point centre(const json& object) {
  const Box b = boxOf(object);
  return {(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2};
}
bool inside(Point p, const Box& b) { return p.x >= b.x0 && p.x <= b.x1 && p.y >= b.y0 && p.y <= b.y1; }
int count(const json& list, const std::string& item) {
  int n = 0;
  for (const json& e : list)
    if (e == item) ++n;
  return n;
}

// Advances 100 ms at a time until tutorial page `page` shows (at most 5 s).
void untilPage(Harness& h, int page) {
  for (int i = 0; i < 50; ++i) {
    if (day(h)["tutorial_page"] == page) return;
    h.advance(100);
  }
  FAIL() << "no tutorial page " << page << " within 5 s";
}

TEST(DayLook, TutorialPageTwoLeavesTheBalloonItIsAboutInSight) {
  // Proves: at both heights (and 480-pixel screens, where the page is drawn at 1.15), page 2 ends above the balloon.
  for (int pixels : {960, 480, 1136}) {
    SCOPED_TRACE(pixels);
    Harness h(screenHeight(pixels));
    enterDay(h, playerWith({{"tutorial", {{"enabled", true}}}}));
    h.tap(160, 40);
    untilPage(h, 2);
    const json page = h.find("art/tut_game2.png");
    const json balloon = h.find("art/balloon.png");
    ASSERT_EQ(page.size(), 1u);
    ASSERT_EQ(balloon.size(), 1u);
    EXPECT_FALSE(overlap(boxOf(page[0]), boxOf(balloon[0])))
        << "page ends at " << boxOf(page[0]).y1 << ", the balloon starts at " << boxOf(balloon[0]).y0;
  }
}

TEST(DayLook, TheAchievementBannerLeavesTheSummarysHeadlineInSight) {
  // Proves: on 480-unit screens the banner of the first day's achievement rests clear of "Level Up!"; on 568 too.
  for (int pixels : {960, 1136}) {
    SCOPED_TRACE(pixels);
    Harness h(screenHeight(pixels));
    enterDay(h, playerWith({{"num_days", 1}, {"player_rank", 0}}));
    closeTheDay(h);
    ASSERT_EQ(h.log()["achievements"].dump().find("0302201001") != std::string::npos, true);
    const json headline = h.findText("Level Up!");
    ASSERT_EQ(headline.size(), 1u);
    const json banners = h.find("art/popup_banner.png");
    ASSERT_FALSE(banners.empty()) << "the banner rests while Continue comes alive";
    for (const json& banner : banners) {
      EXPECT_FALSE(overlap(boxOf(banner), boxOf(headline[0])))
          << "banner to " << boxOf(banner).y1 << ", headline from " << boxOf(headline[0]).y0;
      EXPECT_GE(boxOf(banner).y0, 0) << "on the screen";
    }
  }
}

TEST(DayLook, APaidServeShowsItsCoinsRisingAndFlyingToTheCashAndARefusedOneNothing) {
  // Proves: a right order shows "+N" (N the cash it brought) over the customer, coins fly to the cash figure, which
  // bumps, and all of it goes; a wrong order, paying nothing, shows none of it.
  Harness h;
  enterDay(h, newPlayer());
  const int before = day(h)["cash"].get<int>();
  serveOrder(h);
  const int paid = day(h)["cash"].get<int>() - before;
  ASSERT_GT(paid, 0);
  const json amount = h.findText("+" + std::to_string(paid));
  ASSERT_EQ(amount.size(), 1u) << "one \"+" << paid << "\"";
  EXPECT_EQ(amount[0]["name"], "reward_amount");
  const json customer = customerPicture(h);
  ASSERT_FALSE(customer.is_null());
  EXPECT_TRUE(inside(centre(amount[0]), boxOf(customer))) << "it rises from the customer";
  EXPECT_FALSE(h.find("art/fx_coin.png").empty()) << "coins on their way";
  double widest = 0;
  for (int i = 0; i < 30; ++i) {
    h.advance(33);
    const json cash = h.findText(std::to_string(before + paid));
    if (!cash.empty()) widest = std::max(widest, cash[0]["xScale"].get<double>());
  }
  EXPECT_GT(widest, 1.05) << "the cash figure bumps as the coins land";
  EXPECT_TRUE(h.findText("+" + std::to_string(paid)).empty());
  EXPECT_TRUE(h.find("art/fx_coin.png").empty());
  EXPECT_EQ(h.findText(std::to_string(before + paid))[0]["xScale"], 1);

  h.advance(2000);
  serveOrder(h, false);
  EXPECT_EQ(day(h)["last_served_ok"], false);
  EXPECT_TRUE(named(h, "reward_amount").empty()) << "a wrong order pays nothing and shows nothing";
  EXPECT_TRUE(h.find("art/fx_coin.png").empty());
}

TEST(DayLook, ATipShowsItsAmountByTheTipJar) {
  // Proves: with a tip jar the tip of a right order rises by the jar, beside the serve's own amount.
  Harness h;
  enterDay(h, playerWith({{"sel_tipjar", 1}, {"tipjar_level", 1}}));
  serveOrder(h);
  const int tip = day(h)["tips_total"].get<int>();
  ASSERT_GT(tip, 0);
  const json jar = h.find("art/item_tipjar1.png");
  ASSERT_EQ(jar.size(), 1u);
  bool byTheJar = false;
  for (const json& a : named(h, "reward_amount"))
    if (a["text"] == "+" + std::to_string(tip) && std::abs(centre(a).x - centre(jar[0]).x) < 30 &&
        centre(a).y < boxOf(jar[0]).y0 + 10)
      byTheJar = true;
  EXPECT_TRUE(byTheJar) << "+" << tip << " over the jar";
}

TEST(DayLook, ARankRiseIsCelebratedWithASoundOfItsOwnAndAPlainDayIsNot) {
  // Proves: the first day's closing (a star earned) bursts stars and confetti over the summary with "sfx_rankup.mp3"
  // once, silent with sound effects off; a day that earns no rank has neither.
  struct Case {
    json player;
    bool celebrated;
    int sfx;
  };
  for (const Case& c : {Case{playerWith({{"num_days", 1}, {"player_rank", 0}}), true, 1},
                        Case{playerWith({{"num_days", 1}, {"player_rank", 0}, {"sfx", 0}}), true, 0},
                        Case{playerWith({{"num_days", 5}, {"player_rank", 1}}), false, 1}}) {
    SCOPED_TRACE(c.player.dump());
    Harness h;
    enterDay(h, c.player);
    h.log();
    closeTheDay(h);
    h.advance(300);
    EXPECT_EQ(!named(h, "celebration").empty(), c.celebrated);
    EXPECT_EQ(count(sounds(h), "sfx_rankup.mp3"), c.celebrated && c.sfx == 1 ? 1 : 0);
    h.advance(3000);
    EXPECT_TRUE(named(h, "celebration").empty()) << "and it goes";
  }
}

TEST(DayLook, TheQuickServeBannerStaysOnTheScreenAfterADropAtEitherEdge) {
  // Proves: at 480 units (and 568), an order dropped on the customer near the left or the right edge plays the bonus
  // banner wholly inside the content area.
  for (int pixels : {960, 1136}) {
    for (double x : {3.0, 317.0}) {
      SCOPED_TRACE(std::to_string(pixels) + " at x " + std::to_string(x));
      Harness h(screenHeight(pixels));
      enterDay(h, playerWith({{"sel_menu", 1}}));
      untilOrder(h);
      buildOrder(h, day(h)["wanted"]);
      const double dy = h.app().contentHeight() - 568;
      h.ok({{"op", "drag"}, {"from", {160, 530 + dy}}, {"to", {x, 250 + dy}}});
      ASSERT_EQ(day(h)["last_served_ok"], true);
      h.advance(100);
      const json banner = h.find("art/bonus_quickserve_2x.png");
      ASSERT_EQ(banner.size(), 1u) << "a quick serve";
      const Box b = boxOf(banner[0]);
      EXPECT_GE(b.x0, 0);
      EXPECT_LE(b.x1, 320);
    }
  }
}

// The tutorial pages of the first day, and what each points at.
struct PageAim {
  int page;
  std::string target;  // the picture the page is about
};
const PageAim kPageAims[] = {{1, "art/table_mat.png"},
                             {2, "art/table_tray01c_1.png"},
                             {3, "art/table_tray02_1.png"},
                             {4, "art/table_tray01a_1.png"},
                             {5, "art/cartons_corndogs_gravy.png"},
                             {6, "art/balloon.png"},
                             {7, "art/balloon.png"},
                             {8, "art/button_clean.png"}};

// The page on show points at its target with the hand and the ring, and leaves it in sight.
void expectAimed(Harness& h, int page) {
  SCOPED_TRACE("page " + std::to_string(page));
  const PageAim& aim = kPageAims[page - 1];
  const json pageImage = h.find("art/tut_game" + std::to_string(page) + ".png");
  ASSERT_EQ(pageImage.size(), 1u);
  const json targets = h.find(aim.target);
  ASSERT_FALSE(targets.empty());
  // The built order rather than the balloon's picture of it: the one lowest on the screen.
  json target = targets[0];
  for (const json& t : targets)
    if (centre(t).y > centre(target).y) target = t;
  const json ring = h.find("art/fx_ring.png"), hand = h.find("art/fx_hand.png");
  ASSERT_EQ(ring.size(), 1u);
  ASSERT_EQ(hand.size(), 1u);
  EXPECT_TRUE(inside(centre(ring[0]), boxOf(target))) << "the ring is round " << aim.target;
  EXPECT_FALSE(overlap(boxOf(pageImage[0]), boxOf(target))) << "the page hides " << aim.target;
  EXPECT_FALSE(overlap(boxOf(pageImage[0]), boxOf(hand[0]))) << "the hand shows below the page";
}

void closePage(Harness& h) {
  h.tap(160, 40);
  EXPECT_TRUE(h.find("art/fx_hand.png").empty()) << "the pointer goes with its page";
}

TEST(DayLook, EveryTutorialPagePointsAtWhatItIsAboutAndNeverHidesIt) {
  // Proves: at 480 units (and on 480-pixel screens, where the pages are drawn at 1.15) each of the eight pages points
  // a hand and a ring at its tray, button, order or balloon, and the page leaves that in sight.
  for (int pixels : {960, 480}) {
    for (bool right : {true, false}) {
      SCOPED_TRACE(std::to_string(pixels) + (right ? " right" : " wrong"));
      Harness h(screenHeight(pixels));
      enterDay(h, playerWith({{"tutorial", {{"enabled", true}}}}));
      expectAimed(h, 1);
      closePage(h);
      untilPage(h, 2);
      expectAimed(h, 2);
      closePage(h);
      tapTray(h, TrayItem::kCartons);
      expectAimed(h, 3);
      closePage(h);
      tapTray(h, TrayItem::kCorndogs);
      expectAimed(h, 4);
      closePage(h);
      tapTray(h, TrayItem::kGravy);
      expectAimed(h, 5);
      closePage(h);
      if (!right) {
        h.tapImage("art/button_trash.png");
        buildOrder(h, {{"prep", 2}, {"type", 2}, {"sauce", 3}});
        handOver(h);
        ASSERT_EQ(day(h)["tutorial_page"], 6);
        expectAimed(h, 6);
        continue;
      }
      handOver(h);
      ASSERT_EQ(day(h)["tutorial_page"], 7);
      expectAimed(h, 7);
      closePage(h);
      for (int i = 0; i < 12 && day(h)["tutorial_page"] != 8; ++i) {
        h.advance(700);
        if (day(h)["tutorial_page"] != 8) serveOrder(h);
      }
      ASSERT_EQ(day(h)["tutorial_page"], 8);
      expectAimed(h, 8);
    }
  }
}

TEST(DayLook, NothingAddedTakesATouch) {
  // Proves: the top strip under the coins landing on the cash figure still pauses the day, and Continue under the rank
  // celebration's confetti still leads on: the additions let every touch through to the game's own pictures.
  Harness h;
  enterDay(h, newPlayer());
  serveOrder(h);
  h.advance(fx::kCoinFlightMs - 30);
  bool coinOnTheStrip = false;
  for (const json& coin : h.find("art/fx_coin.png")) coinOnTheStrip = coinOnTheStrip || centre(coin).y < 60;
  ASSERT_TRUE(coinOnTheStrip) << "coins arriving at the cash figure";
  const Point cash = centre(h.findText(std::to_string(day(h)["cash"].get<int>()))[0]);
  h.tap(cash.x, cash.y);
  EXPECT_EQ(day(h)["paused"], true) << "the strip under the coins pauses";

  Harness s;
  enterDay(s, playerWith({{"num_days", 1}, {"player_rank", 0}}));
  closeTheDay(s);
  ASSERT_FALSE(named(s, "celebration").empty()) << "the celebration is on show";
  s.tapImage("art/button_continue.png");
  s.advance(600);
  EXPECT_EQ(s.scene(), "stats") << "Continue took the tap through the confetti";
}

TEST(DayLook, TheNamedPicturesTextsAndSoundsStayTheGamesOwn) {
  // Proves: with every addition on show, each named picture of the top bar, counter, pause and summary is found once,
  // the top strip lies on an opaque bar on every location, and a right serve plays only its own sounds.
  for (int location = 1; location <= 7; ++location) {
    Harness h;
    enterDay(h, playerWith({{"selected_location", location}, {"location_level", 7}}));
    const json bar = named(h, "hud_bar");
    ASSERT_EQ(bar.size(), 1u) << "location " << location;
    EXPECT_EQ(bar[0]["alpha"], 1);
    EXPECT_EQ(boxOf(bar[0]).x0, 0);
    EXPECT_EQ(boxOf(bar[0]).x1, 320);
    EXPECT_EQ(boxOf(bar[0]).y1, 20);
  }
  Harness h;
  enterDay(h, newPlayer());
  h.log();
  serveOrder(h);
  const json heard = sounds(h);
  EXPECT_EQ(count(heard, "sfx_money"), 1) << heard.dump();
  for (const json& sound : heard) {
    const std::string key = sound.is_string() ? sound.get<std::string>() : "";
    EXPECT_TRUE(key == "sfx_pop" || key == "sfx_money" || key == "sfx_footsteps01" || key.rfind("sfx_talk", 0) == 0)
        << "a serve plays only its own sounds: " << sound.dump();
  }
  for (const char* file : {"art/icon_cash.png", "art/icon_clock.png", "art/button_trash.png", "art/button_clean.png",
                           "art/balloon.png", "art/check.png"})
    EXPECT_EQ(h.find(file).size(), 1u) << file;
  h.advance(1000);
  h.tap(150, 10);
  EXPECT_EQ(h.find("art/bg_pausegame.png").size(), 1u);
  EXPECT_EQ(named(h, "pause_dim").size(), 1u) << "the scene is dimmed behind the pause picture";
  h.tap(150, 10);
  EXPECT_TRUE(named(h, "pause_dim").empty());
  closeTheDay(h);
  for (const char* file :
       {"art/box_summary.png", "art/button_continue.png", "art/button_share.png", "art/button_twitter.png"})
    EXPECT_EQ(h.find(file).size(), 1u) << file;
}

}  // namespace
}  // namespace mv::test
