// Two taps in one frame on the screens that show alerts: an alert belongs to the screen
// that showed it and goes when the screen goes, so no stale button runs on a screen
// that is gone (the sanitizer build catches any that does).
#include <gtest/gtest.h>

#include "support/CaseNames.h"
#include "support/Harness.h"

namespace mv::test {
namespace {

constexpr const char* kContinue = "art/title_button_continue.png";
constexpr const char* kNewGame = "art/title_button_newgame.png";
constexpr const char* kRate = "art/title_button_rate.png";
constexpr const char* kMascot = "art/mascot_def.png";

// One input of a double tap: tap an image, tap a text, or press an alert's button.
struct Step {
  enum Kind { kImage, kText, kPress } kind;
  const char* what;
};

struct DoubleTapCase {
  const char* name;
  bool savedGame;           // a game in progress (coins, net worth, not rated)
  bool toResult;            // play on to the funding result screen first
  std::vector<Step> steps;  // all within one frame
  const char* sceneAfter;
  bool keepsSave;  // the game in progress must still be on disk
};

void PrintTo(const DoubleTapCase& c, std::ostream* os) { *os << c.name; }

class DoubleTap : public testing::TestWithParam<DoubleTapCase> {};

TEST_P(DoubleTap, LeavesNoAlertOfTheScreenThatWent) {
  const DoubleTapCase& c = GetParam();
  TempDir dir;
  if (c.savedGame) {
    Harness save({.args = {}, .dataDir = dir.str()});
    save.app().settings().set("player_cash", 500);
    save.app().settings().set("net_worth", 900);
  }
  Harness h({.args = {}, .dataDir = dir.str()});
  h.advance(1500);
  if (c.toResult) {
    breakThePiggyBank(h);
    ASSERT_EQ(h.scene(), "result");
  }
  for (const Step& s : c.steps) {
    switch (s.kind) {
      case Step::kImage:
        h.tapImage(s.what);
        break;
      case Step::kText:
        h.tapText(s.what);
        break;
      case Step::kPress:
        h.pressAlert(s.what);
        break;
    }
  }
  h.advance(500);  // the switch and its cross-fade: the screen that asked for it is gone
  EXPECT_EQ(h.scene(), c.sceneAfter);
  EXPECT_TRUE(h.alert().is_null()) << "stale alert: " << h.alert().dump();
  // Were one still up, its "Yes" would run on the destroyed screen.
  EXPECT_FALSE(h.cmd({{"op", "alert_press"}, {"button", "Yes"}})["ok"]);
  h.advance(500);
  EXPECT_EQ(h.scene(), c.sceneAfter);
  if (c.keepsSave) {
    EXPECT_EQ(h.saveFile()["player_cash"], 500) << "the game in progress is kept";
    EXPECT_FALSE(h.saveFile().contains("ratedapp"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    AlertScreens, DoubleTap,
    testing::Values(
        DoubleTapCase{
            "continue then new game", true, false, {{Step::kImage, kContinue}, {Step::kImage, kNewGame}}, "todo", true},
        DoubleTapCase{
            "continue then rate", true, false, {{Step::kImage, kContinue}, {Step::kImage, kRate}}, "todo", true},
        DoubleTapCase{
            "mascot then new game", true, false, {{Step::kImage, kMascot}, {Step::kImage, kNewGame}}, "cast", true},
        DoubleTapCase{"new game yes then new game again",
                      true,
                      false,
                      {{Step::kImage, kNewGame}, {Step::kPress, "Yes"}, {Step::kImage, kNewGame}},
                      "cash",
                      false},
        DoubleTapCase{"tutorial yes then lets go again",
                      false,
                      true,
                      {{Step::kText, "Let's go!"}, {Step::kPress, "Yes"}, {Step::kText, "Let's go!"}},
                      "todo",
                      false}),
    NameOfCase{});

}  // namespace
}  // namespace mv::test
