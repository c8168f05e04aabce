#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Display.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneChanger.h"

namespace mv {
namespace {

// A screen that logs its life and ticks a repeating timer of its own.
class LoggingScene : public Scene {
 public:
  LoggingScene(const SceneSetup& s, std::vector<std::string>& log) : Scene(s), log_(log) {
    log_.push_back("build " + name());
    newRect(view(), 160, 240, 320, 480);
    runtime().performWithDelay(
        scope(), 100, [this](TimerEvent&) { ++ticks; }, 0);
  }
  ~LoggingScene() override { log_.push_back("destroy " + name()); }
  int ticks = 0;

 private:
  std::vector<std::string>& log_;
};

class SceneTest : public testing::Test {
 protected:
  SceneTest() {
    // The factories just capture `this`; no screen is built until a request is applied.
    for (const char* n : {"title", "todo", "sim"})
      changer_.registerScene(n, [this](const SceneSetup& s) { return std::make_unique<LoggingScene>(s, log_); });
  }
  std::vector<std::string> log_;  // outlives the screens, which log their destruction
  // The order matters: the runtime points to the stage and the changer uses both, so each is
  // destroyed before what it depends on.
  Stage stage_{320, 480};
  Runtime runtime_{&stage_};
  SceneChanger changer_{runtime_, stage_};
};

TEST_F(SceneTest, ARequestIsAppliedBetweenTicksAndDestroysThePreviousScreen) {
  EXPECT_TRUE(changer_.gotoScene("title"));
  EXPECT_EQ(changer_.currentName(), "");  // only requested so far
  runtime_.advanceTo(50);
  EXPECT_EQ(changer_.currentName(), "title");

  // The cast holds because the registered factories all build LoggingScene.
  auto* title = static_cast<LoggingScene*>(changer_.current());
  // A weak reference, so the test can see the view die without keeping it alive.
  std::weak_ptr<Group> titleView = title->viewRef();
  runtime_.advanceTo(350);
  // Built somewhere in 0..50, the screen has ticks due at 100, 200, 300 at the earliest and 150,
  // 250, 350 at the latest: three either way.
  EXPECT_EQ(title->ticks, 3);

  changer_.gotoScene("todo");
  changer_.applyPending();
  // The new screen is built before the old one is destroyed.
  EXPECT_EQ(log_, (std::vector<std::string>{"build title", "build todo", "destroy title"}));
  EXPECT_TRUE(titleView.expired());
  EXPECT_EQ(changer_.host().numChildren(), 1u);
  EXPECT_EQ(runtime_.numTimers(), 1u);  // the title's timer died with it
}

TEST_F(SceneTest, UnknownNamesAreRefused) {
  EXPECT_FALSE(changer_.gotoScene("nowhere"));
  EXPECT_FALSE(changer_.hasPending());
}

TEST_F(SceneTest, ACrossFadeShowsTheNewScreenAboveTheOldOneUntilItIsOpaque) {
  changer_.gotoScene("title");
  changer_.applyPending();
  auto* title = static_cast<LoggingScene*>(changer_.current());
  runtime_.advanceTo(100);
  changer_.gotoScene("todo", true);
  runtime_.advanceTo(150);
  ASSERT_EQ(changer_.currentName(), "todo");
  const int titleTicks = title->ticks;
  EXPECT_TRUE(changer_.isFading());
  Group& host = changer_.host();
  EXPECT_EQ(host.child(host.numChildren() - 1), &changer_.current()->view());  // above the old screen
  EXPECT_EQ(host.child(0), &title->view());
  EXPECT_LT(changer_.current()->view().alpha, 1);

  // While the fade runs the new screen takes touches, and what it leaves never reaches the old one.
  bool touched = false, oldTouched = false;
  title->view().child(0)->addTouchListener([&](const TouchEvent&) { return oldTouched = true; });
  changer_.current()->view().child(0)->addTouchListener([&](const TouchEvent& e) {
    touched = true;
    return e.x < 50;  // takes only the touches left of x = 50
  });
  stage_.dispatchTouch(TouchEvent::Phase::Began, 1, 100, 100);
  stage_.dispatchTouch(TouchEvent::Phase::Ended, 1, 100, 100);
  EXPECT_TRUE(touched);
  EXPECT_FALSE(oldTouched);
  touched = false;
  runtime_.advanceTo(400);
  EXPECT_EQ(title->ticks, titleTicks) << "the screen left runs nothing while it fades out";

  runtime_.advanceTo(100 + 34 + SceneChanger::kCrossFadeMs + 34);
  EXPECT_FALSE(changer_.isFading());
  EXPECT_EQ(changer_.current()->view().alpha, 1);
  EXPECT_EQ(log_.back(), "destroy title");
  EXPECT_EQ(host.numChildren(), 1u);
  stage_.dispatchTouch(TouchEvent::Phase::Began, 1, 100, 100);
  EXPECT_TRUE(touched);
}

TEST_F(SceneTest, ANewRequestDuringAFadeEndsItFirst) {
  changer_.gotoScene("title");
  changer_.applyPending();
  changer_.gotoScene("todo", true);
  changer_.applyPending();
  changer_.gotoScene("sim");
  changer_.applyPending();
  EXPECT_EQ(log_,
            (std::vector<std::string>{"build title", "build todo", "destroy title", "build sim", "destroy todo"}));
  EXPECT_EQ(changer_.host().numChildren(), 1u);
}

TEST_F(SceneTest, AScreenMayAskForTheNextWhileItIsBuilt) {
  changer_.registerScene("bounce", [this](const SceneSetup& s) {
    // Asked for before "bounce" even exists. That screen is still built, and the same applyPending
    // call then moves on to "sim".
    changer_.gotoScene("sim");
    return std::make_unique<LoggingScene>(s, log_);
  });
  changer_.gotoScene("bounce");
  changer_.applyPending();
  EXPECT_EQ(changer_.currentName(), "sim");
  EXPECT_EQ(log_, (std::vector<std::string>{"build bounce", "build sim", "destroy bounce"}));
}

TEST_F(SceneTest, OverlaysStayAboveTheScreens) {
  auto overlay = newGroup(stage_);
  changer_.gotoScene("title");
  changer_.applyPending();
  // Index 0 is the bottom. Screens are added inside the host, so a switch does not lift them over
  // the overlay.
  EXPECT_EQ(stage_.indexOf(&changer_.host()), 0);
  EXPECT_EQ(stage_.indexOf(overlay.get()), 1);
}

}  // namespace
}  // namespace mv
