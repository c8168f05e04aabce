// What the day draws stays on the screen and readable at both content heights: the
// pages, banners and effects added over the day leave what they are about in sight.
#include <gtest/gtest.h>

#include "day/DaySupport.h"

namespace mv::test {
namespace {

struct Box {
  double x0, y0, x1, y1;
};
Box boxOf(const json& object) {
  const json& b = object["bounds"];
  return {b[0].get<double>(), b[1].get<double>(), b[2].get<double>(), b[3].get<double>()};
}
bool overlap(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

HarnessOptions screenHeight(int pixels) { return {{"--screen-height", std::to_string(pixels)}}; }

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

}  // namespace
}  // namespace mv::test
