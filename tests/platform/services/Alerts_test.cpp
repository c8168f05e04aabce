#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <vector>

#include "OverlayTestSupport.h"
#include "platform/services/Alerts.h"

namespace mv {
namespace {

using test::findText;
using test::OverlayStage;

class AlertsTest : public ::testing::Test {
 protected:
  OverlayStage s_;
  OverlayAlerts alerts_{s_.host};
  std::vector<std::string> answers_;

  AlertCallback record(const std::string& tag) {
    return [this, tag](int i) { answers_.push_back(tag + std::to_string(i)); };
  }
};

TEST_F(AlertsTest, AlertsQueueAndPressByLabelAnswersTheOneOnShow) {
  alerts_.show({"Munchvale", "New game?\nYour progress will be lost.", {"Yes", "No"}}, record("a"));
  alerts_.show({"Munchvale", "Second", {"OK"}}, record("b"));
  ASSERT_TRUE(alerts_.current());
  EXPECT_EQ(alertJson(alerts_.current()).dump(),
            R"({"buttons":["Yes","No"],"message":"New game?\nYour progress will be lost.","title":"Munchvale"})");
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
  EXPECT_EQ(alertJson(alerts_.current()), nullptr);
  EXPECT_EQ(answers_, (std::vector<std::string>{"a2", "b1"}));
  EXPECT_EQ(s_.layer->numChildren(), 0u);
}

TEST_F(AlertsTest, TappingAButtonAnswersAndTouchesBelowAreBlocked) {
  int below = 0;
  auto under = newRect(*s_.scene, 160, 240, 320, 480);
  under->addTouchListener([&](const TouchEvent&) { return ++below, true; });
  alerts_.show({"Munchvale", "Tap me", {"Yes", "No"}}, record("a"));
  s_.tap(5, 5);  // on the dimmer, far from the panel
  EXPECT_EQ(below, 0);
  EXPECT_TRUE(alerts_.current());
  test::tapText(s_, "Yes");
  EXPECT_EQ(answers_, std::vector<std::string>{"a1"});
  s_.tap(5, 5);
  EXPECT_EQ(below, 2);  // began and ended reach the screen again
}

TEST_F(AlertsTest, AnswerMayShowAnotherAlertBehindTheWaitingOnes) {
  alerts_.show({"Munchvale", "one", {"OK"}}, [this](int) {
    alerts_.show({"Munchvale", "three", {"OK"}}, record("c"));
  });
  alerts_.show({"Munchvale", "two", {"OK"}}, record("b"));
  alerts_.press("OK");
  EXPECT_EQ(alerts_.current()->message, "two");
  alerts_.press("OK");
  EXPECT_EQ(alerts_.current()->message, "three");
  EXPECT_TRUE(findText(s_.stage, "three"));
}

TEST(AlertsDetachedTest, AlertsBeforeTheOverlayShowOnceAttached) {
  OverlayStage s;
  s.host.detach();
  OverlayAlerts alerts(s.host);
  alerts.show({"Munchvale", "From a notification", {}}, nullptr);
  EXPECT_EQ(alerts.current()->buttons, std::vector<std::string>{"OK"});
  EXPECT_FALSE(findText(s.stage, "From a notification"));
  s.host.attach(*s.layer, s.runtime);
  EXPECT_TRUE(findText(s.stage, "From a notification"));
}

TEST(WrapTextTest, BreaksAtNewlinesAndBetweenWordsOnly) {
  EstimatingTextMeasurer m;  // 0.55 * size per character: size 10 gives 5.5 per character
  struct Case {
    const char* text;
    double width;
    std::vector<std::string> lines;
  };
  for (const Case& c : {Case{"", 100, {}}, Case{"a b", 100, {"a b"}}, Case{"one\ntwo", 100, {"one", "two"}},
                        Case{"aaaa bbbb cccc", 50, {"aaaa bbbb", "cccc"}},
                        Case{"unbreakableword x", 20, {"unbreakableword", "x"}}, Case{"a\n\nb", 100, {"a", "", "b"}}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(wrapText(c.text, "system", 10, c.width, m), c.lines);
  }
}

}  // namespace
}  // namespace mv
