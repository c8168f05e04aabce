#include <gtest/gtest.h>

#include "core/Handovers.h"

namespace mv {
namespace {

// The advert cadence through the named steps: every second day on the way to the to-do
// list makes one interstitial due, which the list takes only when online.
TEST(Handovers, TwoDaysMakeOneInterstitialDueWhichWaitsForTheNetwork) {
  GameState gs;
  dayPlayed(gs);
  dayHeadsForTodo(gs);
  EXPECT_FALSE(gs.showAd) << "one day is not enough";
  EXPECT_EQ(gs.sceneCtr, 1);
  dayPlayed(gs);
  dayHeadsForTodo(gs);
  EXPECT_TRUE(gs.showAd);
  EXPECT_EQ(gs.sceneCtr, 0) << "the cadence restarts";

  gs.online = false;
  EXPECT_FALSE(takeInterstitial(gs));
  EXPECT_TRUE(gs.showAd) << "offline it stays due";
  gs.online = true;
  EXPECT_TRUE(takeInterstitial(gs));
  EXPECT_FALSE(takeInterstitial(gs)) << "taken once";
  interstitialDue(gs);
  EXPECT_TRUE(takeInterstitial(gs));
}

// The to-do list's second tutorial page is due only when the second day of a tutorial
// that has not shown it is left.
TEST(Handovers, TheSecondTodoPageIsDueAfterTheSecondTutorialDayOnly) {
  struct Case {
    int day;
    bool enabled;
    int done;
    bool due;
  };
  for (const Case c : {Case{2, true, 0, true}, Case{1, true, 0, false}, Case{3, true, 0, false},
                       Case{2, false, 0, false}, Case{2, true, 1, false}}) {
    GameState gs;
    gs.num_days = c.day;
    gs.tutorial.enabled = c.enabled;
    gs.tutorial.todo2_done = c.done;
    dayLeft(gs);
    EXPECT_EQ(gs.tutorial.todo2, c.due) << "day " << c.day << " enabled " << c.enabled << " done " << c.done;
  }
}

}  // namespace
}  // namespace mv
