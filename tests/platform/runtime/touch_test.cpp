/*
 * Sends touches into a Stage through dispatchTouch and checks which listeners hear them and in
 * what order. A touch goes to the topmost object under its point and falls through to those below
 * until a listener returns true, unless the touch id has a focused object, which then gets its
 * events directly. Most tests compare the fixture's "name:phase" log. Rectangles are placed by
 * their centre, and later ones lie above earlier ones unless sent to the back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/display/Display.h"

namespace mv {
namespace {

using Phase = TouchEvent::Phase;

class TouchTest : public testing::Test {
 protected:
  Stage stage_{320, 480};
  std::vector<std::string> log_;

  // A listener that logs "name:phase" and answers `handled`.
  ListenerId listen(DisplayObject& obj, const std::string& name, bool handled = true) {
    return obj.addTouchListener([this, name, handled](const TouchEvent& e) {
      // Indexed by the phase's numeric value, so the names must stay in the order of the
      // enumerators.
      static constexpr const char* kPhases[] = {"began", "moved", "ended", "cancelled"};
      log_.push_back(name + ":" + kPhases[static_cast<int>(e.phase)]);
      return handled;
    });
  }
  // Both events carry id 1 and the same point, so the touch begins and ends without moving.
  void tap(double x, double y) {
    stage_.dispatchTouch(Phase::Began, 1, x, y);
    stage_.dispatchTouch(Phase::Ended, 1, x, y);
  }
};

// The lower rectangle spans x 50 to 150 and the higher one 70 to 170. A tap at 110 is inside both
// and goes to the higher; 60 is inside the lower alone.
TEST_F(TouchTest, GoesToTheTopmostObjectUnderThePoint) {
  auto low = newRect(stage_, 100, 100, 100, 100);
  auto high = newRect(stage_, 120, 100, 100, 100);
  auto elsewhere = newRect(stage_, 300, 400, 10, 10);
  listen(*low, "low");
  listen(*high, "high");
  listen(*elsewhere, "elsewhere");
  tap(110, 100);
  EXPECT_EQ(log_, (std::vector<std::string>{"high:began", "high:ended"}));
  log_.clear();
  tap(60, 100);  // only the lower one is there
  EXPECT_EQ(log_, (std::vector<std::string>{"low:began", "low:ended"}));
}

// Both listeners of the top object run and decline before the one below is asked. That one
// accepts, so the group isn't reached until it is hidden.
TEST_F(TouchTest, FallsThroughWhenNoListenerHandlesIt) {
  auto group = newGroup(stage_);
  auto low = newRect(*group, 100, 100, 100, 100);
  auto high = newRect(*group, 100, 100, 100, 100);
  listen(*group, "group");
  listen(*low, "low");
  listen(*high, "high-a", false);
  listen(*high, "high-b", false);
  stage_.dispatchTouch(Phase::Began, 1, 100, 100);
  EXPECT_EQ(log_, (std::vector<std::string>{"high-a:began", "high-b:began", "low:began"}));
  log_.clear();
  low->isVisible = false;
  stage_.dispatchTouch(Phase::Began, 1, 100, 100);
  // The group sits below its children and is under the point through `high`.
  EXPECT_EQ(log_, (std::vector<std::string>{"high-a:began", "high-b:began", "group:began"}));
}

// One true among an object's listeners marks the touch as handled, but doesn't stop the object's
// remaining listeners from hearing it.
TEST_F(TouchTest, AllListenersOfTheHandlingObjectRun) {
  auto r = newRect(stage_, 100, 100, 100, 100);
  listen(*r, "first", true);
  listen(*r, "second", false);
  stage_.dispatchTouch(Phase::Began, 1, 100, 100);
  EXPECT_EQ(log_, (std::vector<std::string>{"first:began", "second:began"}));
}

// Hiding a group also hides its children from touches, even a child that is itself visible.
// isHitTestable brings the hidden rectangle back into play while it stays invisible, and it then
// takes the touch ahead of the one below.
TEST_F(TouchTest, InvisibleObjectsNeverGetTouchesUnlessHitTestable) {
  auto below = newRect(stage_, 100, 100, 100, 100);
  auto hidden = newRect(stage_, 100, 100, 100, 100);
  auto hiddenGroup = newGroup(stage_);
  auto inHidden = newRect(*hiddenGroup, 100, 100, 100, 100);
  listen(*below, "below");
  listen(*hidden, "hidden");
  listen(*inHidden, "inHidden");
  hidden->isVisible = false;
  hiddenGroup->isVisible = false;
  tap(100, 100);
  EXPECT_EQ(log_, (std::vector<std::string>{"below:began", "below:ended"}));

  log_.clear();
  hidden->isHitTestable = true;
  tap(100, 100);
  EXPECT_EQ(log_, (std::vector<std::string>{"hidden:began", "hidden:ended"}));
}

// The button takes the focus on Began, so the events at 200 reach it although they lie over the
// other rectangle. xStart stays at 50, where the touch began. Ended releases the focus, so a new
// tap with the same id is placed by its position again.
TEST_F(TouchTest, FocusSendsEveryLaterEventToTheFocusedObject) {
  auto button = newRect(stage_, 50, 50, 40, 40);
  auto other = newRect(stage_, 200, 200, 40, 40);
  listen(*other, "other");
  button->addTouchListener([&](const TouchEvent& e) {
    log_.push_back("button@" + std::to_string(static_cast<int>(e.x)) + " from " +
                   std::to_string(static_cast<int>(e.xStart)));
    if (e.phase == Phase::Began) stage_.setFocus(button.get(), e.id);
    return false;  // even unhandled, focused events go nowhere else
  });
  stage_.dispatchTouch(Phase::Began, 1, 50, 50);
  stage_.dispatchTouch(Phase::Moved, 1, 200, 200);
  stage_.dispatchTouch(Phase::Ended, 1, 200, 200);
  EXPECT_EQ(log_, (std::vector<std::string>{"button@50 from 50", "button@200 from 50", "button@200 from 50"}));

  // The focus ended with that touch.
  log_.clear();
  tap(200, 200);
  EXPECT_EQ(log_, (std::vector<std::string>{"other:began", "other:ended"}));
}

// Focus is set for id 2 without any Began. Both touches move at the same point: the focused one
// goes to "a", far from that point, and the other to "b" beneath it.
TEST_F(TouchTest, FocusIsPerTouch) {
  auto a = newRect(stage_, 50, 50, 40, 40);
  auto b = newRect(stage_, 200, 200, 40, 40);
  listen(*a, "a");
  listen(*b, "b");
  stage_.setFocus(a.get(), 2);
  stage_.dispatchTouch(Phase::Moved, 2, 200, 200);
  stage_.dispatchTouch(Phase::Moved, 1, 200, 200);
  EXPECT_EQ(log_, (std::vector<std::string>{"a:moved", "b:moved"}));
}

TEST_F(TouchTest, ARemovedObjectLosesItsFocus) {
  auto popup = newRect(stage_, 100, 100, 100, 100);
  auto under = newRect(stage_, 100, 100, 300, 300);
  // Made later, it would otherwise cover the popup and take the first touch.
  under->toBack();
  listen(*under, "under");
  popup->addTouchListener([&](const TouchEvent& e) {
    log_.push_back("popup");
    stage_.setFocus(popup.get(), e.id);
    // The test's own handle keeps the object alive while its listener is still running. Once it is
    // off the stage, Ended is placed by position and reaches the rectangle underneath.
    popup->removeSelf();
    return true;
  });
  stage_.dispatchTouch(Phase::Began, 1, 100, 100);
  stage_.dispatchTouch(Phase::Ended, 1, 100, 100);
  EXPECT_EQ(log_, (std::vector<std::string>{"popup", "under:ended"}));
  EXPECT_EQ(stage_.touch().focus(1), nullptr);
}

// The listeners for an event are settled before the first of them runs. The top one returns false
// so that the event goes on to the object below, whose listener was removed a moment earlier and
// still hears it. By Ended both changes have taken effect.
TEST_F(TouchTest, ListenerChangesDuringADispatchApplyAfterIt) {
  auto top = newRect(stage_, 100, 100, 100, 100);
  auto below = newRect(stage_, 100, 100, 100, 100);
  below->toBack();
  ListenerId belowId = listen(*below, "below");
  top->addTouchListener([&](const TouchEvent& e) {
    if (e.phase == Phase::Began) {
      listen(*top, "added");                // not heard by this event
      below->removeTouchListener(belowId);  // still hears this event
    }
    return false;
  });
  stage_.dispatchTouch(Phase::Began, 1, 100, 100);
  EXPECT_EQ(log_, (std::vector<std::string>{"below:began"}));
  log_.clear();
  stage_.dispatchTouch(Phase::Ended, 1, 100, 100);
  EXPECT_EQ(log_, (std::vector<std::string>{"added:ended"}));
}

// The first tap hits the bar only if its rotation is applied. The second lies on the edge of where
// the bar would be unturned, at x 200 to 300, and must miss it and fall to the stage's own
// listener.
TEST_F(TouchTest, HitsFollowTransformsAndTheRootHearsWhatNobodyElseTook) {
  auto g = newGroup(stage_);
  g->x = 200;
  g->rotation = 90;
  auto bar = newRect(*g, 50, 0, 100, 10);  // after the turn: x 195..205, y 0..100
  listen(*bar, "bar");
  listen(stage_, "stage");
  tap(200, 80);
  tap(240, 5);
  EXPECT_EQ(log_, (std::vector<std::string>{"bar:began", "bar:ended", "stage:began", "stage:ended"}));
}

// Each coordinate is limited separately: 1e100 across becomes 640 while the 5 beside it is kept.
// Infinities go to the nearest limit, NaN becomes 0, and -319.5 is just inside the range and
// passes unchanged.
TEST_F(TouchTest, PositionsFarOffTheContentAreTakenOneContentSizeBeyondIt) {
  // The stage is 320 x 480: touches reach from -320 to 640 across and -480 to 960 down.
  std::vector<Point> heard;
  stage_.addTouchListener([&](const TouchEvent& e) {
    heard.push_back({e.x, e.y});
    return true;
  });
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double x, y, wantX, wantY;
  };
  for (const Case& c : {Case{-319.5, 959.5, -319.5, 959.5}, Case{1e100, 5, 640, 5}, Case{-1e100, -1e100, -320, -480},
                        Case{inf, -inf, 640, -480}, Case{nan, 7, 0, 7}, Case{12, nan, 12, 0}}) {
    // The listener also heard the Ended of the previous case, which would spoil the count of two.
    heard.clear();
    stage_.dispatchTouch(Phase::Began, 1, c.x, c.y);
    stage_.dispatchTouch(Phase::Moved, 1, c.x, c.y);
    ASSERT_EQ(heard.size(), 2u);
    for (const Point& p : heard) {
      EXPECT_EQ(p.x, c.wantX) << c.x << ", " << c.y;
      EXPECT_EQ(p.y, c.wantY) << c.x << ", " << c.y;
    }
    // Ends the touch so that the next case can begin a new one with the same id.
    stage_.dispatchTouch(Phase::Ended, 1, c.x, c.y);
  }
}

}  // namespace
}  // namespace mv
