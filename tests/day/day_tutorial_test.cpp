// The in-day tutorial on the screen: the pages shown step by step on the first day, what
// each holds while it is open and after, what closing it does, and the pages armed again
// on a later day of the same run.
#include <gtest/gtest.h>

#include "day/DaySupport.h"

namespace mv::test {
namespace {

void closePage(Harness& h) { h.tap(160, 40); }  // on the page at every height

// Advances 100 ms at a time until tutorial page `page` shows (at most 5 s).
void untilPage(Harness& h, int page) {
  for (int i = 0; i < 50; ++i) {
    if (day(h)["tutorial_page"] == page) return;
    h.advance(100);
  }
  FAIL() << "no tutorial page " << page << " within 5 s";
}

// The clock and the customer's patience count on over `ms`, or stand still.
struct Running {
  bool clock, patience;
};
Running runningOver(Harness& h, double ms) {
  const json before = day(h);
  h.advance(ms);
  const json after = day(h);
  return {after["clock"] != before["clock"], after["customer"]["state"] != before["customer"]["state"]};
}

TEST(DayTutorial, FirstDayPagesHoldTheFirstOrderAndASecondDayArmsOnlyThoseUnread) {
  // Proves: pages 1 to 5 and 7 come at their steps with their holds (page 1 the whole day, 2 to 5 the clock and
  // patience until 5 closes, 7 the clock and leave step); the next day arms only page 8's flag.
  Harness h;
  enterDay(h, playerWith({{"tutorial", {{"enabled", true}}}}));
  EXPECT_EQ(h.state()["tutorial"]["game"], json({true, true, true, true, true, true, true}));
  EXPECT_EQ(day(h)["tutorial_page"], 1);
  EXPECT_TRUE(h.visible("art/tut_game1.png"));
  h.advance(3000);
  EXPECT_EQ(day(h)["clock"], 540) << "no clock before page 1 is read";
  EXPECT_EQ(day(h)["active"], false);
  EXPECT_TRUE(h.find("art/balloon.png").empty());
  EXPECT_EQ(customerPicture(h), nullptr) << "no customer before page 1 is read";

  closePage(h);
  EXPECT_EQ(day(h)["active"], true);
  EXPECT_EQ(h.state()["tutorial"]["game_done"][0], 1);
  h.advance(200);
  EXPECT_NE(customerPicture(h), nullptr);
  untilPage(h, 2);
  json d = day(h);
  EXPECT_EQ(d["wanted"], json({{"prep", 2}, {"type", 2}, {"sauce", 1}})) << "cartons of corndogs with gravy";
  EXPECT_EQ(d["order_open"], true);
  EXPECT_EQ(d["active"], false);
  Running r = runningOver(h, 2000);
  EXPECT_FALSE(r.clock);
  EXPECT_FALSE(r.patience);
  closePage(h);
  r = runningOver(h, 2000);
  EXPECT_FALSE(r.clock) << "held on after page 2 closes";
  EXPECT_FALSE(r.patience);

  tapTray(h, TrayItem::kCartons);
  EXPECT_EQ(day(h)["tutorial_page"], 3);
  closePage(h);
  tapTray(h, TrayItem::kCorndogs);
  EXPECT_EQ(day(h)["tutorial_page"], 4);
  closePage(h);
  tapTray(h, TrayItem::kGravy);
  EXPECT_EQ(day(h)["tutorial_page"], 5);
  r = runningOver(h, 1000);
  EXPECT_FALSE(r.clock);
  EXPECT_FALSE(r.patience);
  closePage(h);
  EXPECT_EQ(day(h)["customer"]["state"], 5);
  r = runningOver(h, 600);
  EXPECT_TRUE(r.clock) << "page 5 lets the clock and the patience run on";
  EXPECT_TRUE(r.patience);

  handOver(h);
  EXPECT_EQ(day(h)["last_served_ok"], true);
  EXPECT_EQ(day(h)["tutorial_page"], 7);
  const int clock = day(h)["clock"];
  h.advance(2000);
  EXPECT_EQ(day(h)["clock"], clock);
  EXPECT_EQ(day(h)["dropped"], true) << "the leave step waits for the page";
  closePage(h);
  h.advance(500);
  EXPECT_EQ(day(h)["dropped"], false);
  EXPECT_GT(day(h)["clock"], clock);
  EXPECT_EQ(h.state()["tutorial"]["game"], json({false, false, false, false, false, false, true}));
  EXPECT_EQ(h.state()["tutorial"]["game_done"], json({1, 1, 1, 1, 1, 1, 0}));

  // The day ends before six correct orders; the next one arms the cleaning page only.
  h.ok({{"op", "set_state"}, {"fields", {{"timeLimit", day(h)["clock"]}}}});
  closeTheDay(h);
  enterDay(h, playerWith({{"num_days", 2}, {"player_rank", 1}}));
  EXPECT_EQ(day(h)["tutorial_page"], nullptr);
  EXPECT_EQ(day(h)["active"], true);
  EXPECT_EQ(h.state()["tutorial"]["game"], json({false, false, false, false, false, false, true}));
  for (int serve = 1; serve <= 6; ++serve) {
    serveOrder(h);
    if (serve < 6) {
      EXPECT_EQ(day(h)["tutorial_page"], nullptr) << serve;
      h.advance(600);
    }
  }
  EXPECT_EQ(day(h)["dirt"], 6);
  EXPECT_EQ(day(h)["tutorial_page"], 8);
  EXPECT_TRUE(h.visible("art/tut_game8.png"));
  EXPECT_TRUE(h.visible("art/smudge1.png")) << "while the cleaning page is armed the first smudges are 1 and 2";
  EXPECT_TRUE(h.visible("art/smudge2.png"));
  closePage(h);
  EXPECT_EQ(h.state()["tutorial"]["game_done"][6], 1);
}

TEST(DayTutorial, AWrongOrderOpensPageSixWhichAlsoMarksTheSaucePage) {
  // Proves: with the hand-over page armed, a wrong order opens page 6, holding the clock and the leave step; closing it
  // marks flags 5 and 6 read.
  Harness h;
  enterDay(h, playerWith({{"tutorial", {{"enabled", true}, {"game_done", {1, 1, 1, 1, 0, 0, 1}}}}}));
  untilOrder(h);
  const json wanted = day(h)["wanted"];
  // Without a sauce, so that the sauce page does not come first.
  const bool cartonsOfCorndogs = wanted == json({{"prep", 2}, {"type", 2}, {"sauce", 3}});
  buildOrder(h, {{"prep", cartonsOfCorndogs ? 1 : 2}, {"type", 2}, {"sauce", 3}});
  handOver(h);
  EXPECT_EQ(day(h)["last_served_ok"], false);
  EXPECT_EQ(day(h)["tutorial_page"], 6);
  const int clock = day(h)["clock"];
  h.advance(1500);
  EXPECT_EQ(day(h)["clock"], clock);
  EXPECT_EQ(day(h)["dropped"], true);
  closePage(h);
  const json t = h.state()["tutorial"];
  EXPECT_EQ(t["game_done"], json({1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(t["game"][4], false);
  h.advance(500);
  EXPECT_EQ(day(h)["dropped"], false);
  EXPECT_GT(day(h)["clock"], clock);
}

}  // namespace
}  // namespace mv::test
