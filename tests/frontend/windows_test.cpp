// The desktop's in-game windows driven headless: alerts answered by the keyboard, the
// achievement banner, and the title's trophy and scores buttons.
#include <gtest/gtest.h>

#include "platform/services/Services.h"
#include "support/Harness.h"

namespace mv::test {
namespace {

constexpr const char* kTrophy = "art/title_button_options.png";

void pastOpening(Harness& h) { h.advance(1500); }

bool contains(const json& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

TEST(Windows, KeyboardAnswersAlerts) {
  // Proves: Escape and Enter press the alert's cancel and default buttons through the App.
  Harness h({.args = {"--notification", "Your customers are waiting!"}});
  ASSERT_EQ(h.alert()["message"], "Your customers are waiting!");
  h.app().keyPress(Key::kEscape);  // a lone "OK" is the cancel button too
  EXPECT_TRUE(h.alert().is_null());

  pastOpening(h);
  breakThePiggyBank(h);
  ASSERT_EQ(h.scene(), "result");
  h.tapText("Let's go!");
  ASSERT_EQ(h.alert()["buttons"], json::array({"Yes", "No"}));
  h.app().keyPress(Key::kEnter);  // the default is the last button, "No"
  EXPECT_TRUE(h.alert().is_null());
  h.advance(500);
  EXPECT_EQ(h.scene(), "todo");
  EXPECT_EQ(h.state()["tutorial"]["enabled"], false);
}

TEST(Windows, UnlockedAchievementShowsItsNameAndBadgeNeverItsId) {
  // Proves: the piggy bank's achievement slides in as a named banner with its badge and goes.
  Harness h;
  pastOpening(h);
  h.tapImage("art/title_button_play.png");
  h.advance(500);
  h.tapText("Break piggy bank");
  h.tapText("Break piggy bank");
  h.advance(600);
  auto name = h.findText("Piggy Bank Start");
  ASSERT_EQ(name.size(), 1u);
  EXPECT_GE(name[0]["bounds"][1].get<double>(), 0) << "slid in onto the screen";
  EXPECT_EQ(h.find("art/badge_03.png").size(), 1u);
  EXPECT_TRUE(h.findText("0302201003").empty());
  h.advance(4000);
  EXPECT_TRUE(h.findText("Piggy Bank Start").empty()) << "and out again";
}

TEST(Windows, TrophyButtonShowsTheAchievementsPageWhereThePlatformHasOne) {
  // Proves: the desktop and iOS open the page and log the view; Android only taps.
  struct Case {
    const char* platform;  // null: the desktop's own
    bool page;
  };
  for (const Case& c : {Case{nullptr, true}, Case{"iPhone OS", true}, Case{"Android", false}}) {
    SCOPED_TRACE(c.platform ? c.platform : "desktop");
    HarnessOptions o;
    if (c.platform) o.args = {"--platform", c.platform};
    Harness h(o);
    pastOpening(h);
    h.log();
    h.tapImage(kTrophy);
    const json log = h.log();
    EXPECT_TRUE(contains(log["sounds"], "sfx_tap"));
    EXPECT_EQ(contains(log["analytics"], "Viewed_Achievements"), c.page);
    EXPECT_EQ(!h.findText("Achievements").empty(), c.page);
    if (!c.page) continue;
    EXPECT_FALSE(h.find("art/badge_01.png").empty());
    EXPECT_FALSE(h.findText("First Star!").empty());
    h.app().keyPress(Key::kEscape);
    EXPECT_TRUE(h.findText("Achievements").empty());
    // Closed, the title screen answers again.
    h.tapImage(kTrophy);
    EXPECT_FALSE(h.findText("Achievements").empty());
    h.tapText("OK");
    EXPECT_TRUE(h.findText("Achievements").empty());
  }
}

TEST(Windows, ScoresButtonShowsTheLocalLeaderboardWhenSignedIn) {
  // Proves: the scores page lists the stored best scores, and a signed-out player gets none.
  for (bool signedIn : {true, false}) {
    Harness h({.args = {"--game-network", signedIn ? "signed-in" : "signed-out"}});
    h.app().services().gameNetwork().reportScore("MNV03022010", 1234);
    pastOpening(h);
    h.tapImage("art/title_button_scores.png");
    EXPECT_EQ(!h.findText("Leaderboard").empty(), signedIn);
    EXPECT_EQ(!h.findText("1234").empty(), signedIn);
  }
}

}  // namespace
}  // namespace mv::test
