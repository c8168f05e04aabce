#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <vector>

#include "OverlayTestSupport.h"
#include "platform/services/AlertView.h"
#include "platform/services/Alerts.h"

namespace mv {
namespace {

using test::findText;
using test::OverlayStage;

class AlertsTest : public ::testing::Test {
 protected:
  OverlayStage s_;
  // Scope and alerts both refer to parts of `s_`, which must therefore be declared first.
  Scope scope_{s_.runtime};
  OverlayAlerts alerts_{s_.host};
  std::vector<std::string> answers_;

  AlertCallback record(const std::string& tag) {
    // Button numbers reaching a callback start at 1, so "No" in {"Yes", "No"} is recorded as "a2".
    return [this, tag](int i) { answers_.push_back(tag + std::to_string(i)); };
  }
};

TEST_F(AlertsTest, AlertsQueueAndPressByLabelAnswersTheOneOnShow) {
  alerts_.show(scope_, {"Munchvale", "New game?\nYour progress will be lost.", {"Yes", "No"}}, record("a"));
  alerts_.show(scope_, {"Munchvale", "Second", {"OK"}}, record("b"));
  ASSERT_TRUE(alerts_.current());
  // The JSON library sorts object keys and dumps without spaces, hence buttons, message, title.
  EXPECT_EQ(alertJson(alerts_.current()).dump(),
            R"({"buttons":["Yes","No"],"message":"New game?\nYour progress will be lost.","title":"Munchvale"})");
  // The count includes the alert on show.
  EXPECT_EQ(alerts_.queued(), 2u);
  EXPECT_TRUE(findText(s_.stage, "Yes"));
  EXPECT_FALSE(findText(s_.stage, "Second"));

  std::string error;
  EXPECT_FALSE(alerts_.press("OK", &error));  // belongs to the queued alert, not this one
  EXPECT_NE(error, "");
  EXPECT_TRUE(alerts_.press("No"));
  EXPECT_EQ(alerts_.current()->message, "Second");
  EXPECT_TRUE(findText(s_.stage, "Second"));
  EXPECT_FALSE(findText(s_.stage, "Yes"));
  EXPECT_TRUE(alerts_.press("OK"));
  EXPECT_FALSE(alerts_.current());
  EXPECT_FALSE(alerts_.press("OK", &error));
  EXPECT_EQ(error, "no alert on show");
  // With no alert up, the result is a JSON null rather than an empty object.
  EXPECT_EQ(alertJson(alerts_.current()), nullptr);
  EXPECT_EQ(answers_, (std::vector<std::string>{"a2", "b1"}));
  EXPECT_EQ(s_.layer->numChildren(), 0u);
}

TEST_F(AlertsTest, TappingAButtonAnswersAndTouchesBelowAreBlocked) {
  int below = 0;
  auto under = newRect(*s_.scene, 160, 240, 320, 480);
  // The comma expression counts the touch and then returns true to handle it.
  under->addTouchListener([&](const TouchEvent&) { return ++below, true; });
  alerts_.show(scope_, {"Munchvale", "Tap me", {"Yes", "No"}}, record("a"));
  s_.tap(5, 5);  // on the dimmer, far from the panel
  EXPECT_EQ(below, 0);
  EXPECT_TRUE(alerts_.current());
  test::tapText(s_, "Yes");
  EXPECT_EQ(answers_, std::vector<std::string>{"a1"});
  // The same point as before, now that the alert is gone: two phases give a count of 2.
  s_.tap(5, 5);
  EXPECT_EQ(below, 2);  // began and ended reach the screen again
}

TEST_F(AlertsTest, AnswerMayShowAnotherAlertBehindTheWaitingOnes) {
  alerts_.show(scope_, {"Munchvale", "one", {"OK"}}, [this](int) {
    // Runs while "one" is being answered. "two" is already waiting, so "three" has to line up
    // behind it.
    alerts_.show(scope_, {"Munchvale", "three", {"OK"}}, record("c"));
  });
  alerts_.show(scope_, {"Munchvale", "two", {"OK"}}, record("b"));
  alerts_.press("OK");
  EXPECT_EQ(alerts_.current()->message, "two");
  alerts_.press("OK");
  EXPECT_EQ(alerts_.current()->message, "three");
  EXPECT_TRUE(findText(s_.stage, "three"));
}

TEST_F(AlertsTest, AnOwnersEndTakesDownItsAlertsAndTheirCallbacksNeverRun) {
  // Held by pointer so the test can end this scope while the alerts live on.
  auto screen = std::make_unique<Scope>(s_.runtime);
  alerts_.show(*screen, {"Munchvale", "Start again?", {"Yes", "No"}}, record("screen"));
  alerts_.show(scope_, {"Munchvale", "From the run", {"OK"}}, record("run"));
  alerts_.show(*screen, {"Munchvale", "Rate us?", {"Yes", "No"}}, record("screen"));
  ASSERT_TRUE(findText(s_.stage, "Start again?"));
  // Takes away the alert on show and the third one, leaving the one in the middle, which belongs
  // to another scope.
  screen.reset();  // the screen is left
  EXPECT_EQ(alerts_.queued(), 1u);
  EXPECT_EQ(alerts_.current()->message, "From the run");
  EXPECT_TRUE(findText(s_.stage, "From the run")) << "the next alert shows at once";
  EXPECT_FALSE(findText(s_.stage, "Start again?"));
  EXPECT_TRUE(alerts_.press("OK"));
  EXPECT_FALSE(alerts_.current());
  EXPECT_EQ(answers_, std::vector<std::string>{"run1"});
  EXPECT_EQ(s_.layer->numChildren(), 0u);
}

TEST(AlertsDetachedTest, AlertsBeforeTheOverlayShowOnceAttached) {
  OverlayStage s;
  // Without an attached layer an alert can be queued and be current, but nothing is drawn for it.
  s.host.detach();
  OverlayAlerts alerts(s.host);
  Scope run(s.runtime);
  alerts.show(run, {"Munchvale", "From a notification", {}}, nullptr);
  // An empty button list is replaced by a single "OK", so the alert can be answered.
  EXPECT_EQ(alerts.current()->buttons, std::vector<std::string>{"OK"});
  EXPECT_FALSE(findText(s.stage, "From a notification"));
  s.host.attach(*s.layer, s.runtime);
  EXPECT_TRUE(findText(s.stage, "From a notification"));
}

TEST(AlertKeysTest, EnterPressesTheLastButtonEscapeTheCancellingOne) {
  using B = std::vector<std::string>;
  struct Case {
    B buttons;
    Key key;
    std::optional<std::size_t> pressed;
  };
  const Case cases[] = {
      {{"OK"}, Key::kEnter, 0},
      {{"OK"}, Key::kEscape, 0},
      {{"Yes", "No"}, Key::kEnter, 1},
      {{"Yes", "No"}, Key::kEscape, 1},
      {{"Cancel", "Buy"}, Key::kEnter, 1},
      {{"Cancel", "Buy"}, Key::kEscape, 0},
      {{"Share", "Later"}, Key::kEscape, std::nullopt},  // nothing cancels: Escape does nothing
      {{}, Key::kEnter, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(alertButtonForKey(c.buttons, c.key), c.pressed)
        << c.buttons.size() << " buttons, " << (c.key == Key::kEnter ? "Enter" : "Escape");
  }
}

TEST_F(AlertsTest, KeysAnswerTheAlertOnShowAndAreTakenWhileOneIsUp) {
  alerts_.show(scope_, {"Munchvale", "Share?", {"Share", "Later"}}, record("a"));
  // The result tells whether the key was taken, not whether the alert was answered.
  EXPECT_TRUE(alerts_.pressKey(Key::kEscape));  // taken, though nothing cancels this one
  EXPECT_TRUE(alerts_.current());
  EXPECT_TRUE(alerts_.pressKey(Key::kEnter));
  EXPECT_FALSE(alerts_.current());
  // Enter pressed the last button, "Later", which is number 2.
  EXPECT_EQ(answers_, std::vector<std::string>{"a2"});
  EXPECT_FALSE(alerts_.pressKey(Key::kEnter)) << "no alert, no key taken";
}

TEST(WrapTextTest, BreaksAtNewlinesAndBetweenWordsOnly) {
  EstimatingTextMeasurer m;  // 0.55 * size per character: size 10 gives 5.5 per character
  struct Case {
    const char* text;
    double width;
    std::vector<std::string> lines;
  };
  // "aaaa bbbb" has 9 characters, 49.5 wide, and just fits 50; adding " cccc" would make 77. A
  // word wider than the limit stays whole: 15 characters take 82.5 against 20. Empty text gives no
  // lines, but an empty line between two newlines is kept.
  for (const Case& c : {Case{"", 100, {}}, Case{"a b", 100, {"a b"}}, Case{"one\ntwo", 100, {"one", "two"}},
                        Case{"aaaa bbbb cccc", 50, {"aaaa bbbb", "cccc"}},
                        Case{"unbreakableword x", 20, {"unbreakableword", "x"}}, Case{"a\n\nb", 100, {"a", "", "b"}}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(wrapText(c.text, "system", 10, c.width, m), c.lines);
  }
}

}  // namespace
}  // namespace mv
