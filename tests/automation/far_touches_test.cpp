// Touches far off the screen: the automation refuses coordinates beyond a million
// units, or not finite, and what a touch moves (the to-do list's scroll, the location
// slides, the dragged order) stays near the screen however far the finger goes, so
// every frame can still be drawn.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "business/BusinessScreens.h"
#include "day/DayRules.h"
#include "day/DaySupport.h"
#include "support/Harness.h"

namespace mv::test {
namespace {

json touch(const char* phase, double x, double y) { return {{"op", "touch"}, {"phase", phase}, {"x", x}, {"y", y}}; }

// A screenshot of the frame on show, taken whole.
void shoot(Harness& h) {
  const json r = h.cmd({{"op", "screenshot"}, {"path", h.dataDir() + "/far.png"}});
  EXPECT_EQ(r["ok"], true) << r.dump();
}

TEST(FarTouches, CoordinatesBeyondAMillionUnitsOrNotFiniteAreRefused) {
  // Proves: touch, tap and drag refuse a coordinate outside -1e6..1e6 or not finite with an error reply that sends no
  // touch; the bounds themselves are taken.
  Harness h;
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    json command;
    const char* errorPart;
  };
  for (const Case& c : {
           Case{{{"op", "tap"}, {"x", 1e100}, {"y", 10}}, "\"x\" must be a number from -1000000 to 1000000"},
           Case{{{"op", "tap"}, {"x", 10}, {"y", -1000000.5}}, "\"y\" must be a number from -1000000 to 1000000"},
           Case{{{"op", "tap"}, {"x", inf}, {"y", 10}}, "\"x\" must be a number"},
           Case{touch("began", 10, 2e6), "\"y\" must be a number from -1000000 to 1000000"},
           Case{touch("moved", -inf, 10), "\"x\" must be a number"},
           Case{{{"op", "drag"}, {"from", {10, 10}}, {"to", {10, 1e100}}},
                "the coordinates of \"to\" must be from -1000000 to 1000000"},
           Case{{{"op", "drag"}, {"from", {-1e7, 10}}, {"to", {10, 10}}},
                "the coordinates of \"from\" must be from -1000000 to 1000000"},
           Case{{{"op", "drag"}, {"from", {10, 10}}, {"to", {inf, 10}}}, "coordinates must be finite"},
       }) {
    const json r = h.cmd(c.command);
    EXPECT_EQ(r["ok"], false) << c.command.dump();
    EXPECT_NE(r.value("error", "").find(c.errorPart), std::string::npos) << c.command.dump() << " -> " << r.dump();
  }
  h.ok(touch("began", 1e6, -1e6));  // the refused "began" left no touch down
  h.ok(touch("ended", -1e6, 1e6));
  h.tap(-1e6, 1e6);
  h.ok({{"op", "drag"}, {"from", {-1e6, -1e6}}, {"to", {1e6, 1e6}}});
  EXPECT_EQ(h.scene(), "title");
  shoot(h);
}

class FarTouchesAtHeight : public ::testing::TestWithParam<int> {};

TEST_P(FarTouchesAtHeight, TheToDoListPulledFarPastItsEndMovesNoFurtherThanItsHeightAndIsDrawn) {
  // Proves: a finger dragged a million units past the to-do list pulls it at most its own height, the frame is drawn
  // meanwhile, and the list springs back.
  Harness h({.args = {"--screen-height", std::to_string(GetParam())}});
  h.advance(1500);
  breakThePiggyBank(h);
  h.tapText("Let's go!");
  h.pressAlert("No");
  h.advance(1500);
  ASSERT_EQ(h.scene(), "todo");
  const json first = h.findText("Buy 2nd hand foodcart");
  ASSERT_EQ(first.size(), 1u);
  const double rowY = first[0]["y"];
  // The list's own height: the widget that holds the rows.
  double listHeight = 0;
  std::function<void(const json&)> walk = [&](const json& nodes) {
    for (const json& o : nodes) {
      if (o["kind"] == "widget" && o["bounds"][1].get<double>() < rowY && o["bounds"][3].get<double>() > rowY)
        listHeight = o["bounds"][3].get<double>() - o["bounds"][1].get<double>();
      if (o.contains("children")) walk(o["children"]);
    }
  };
  walk(h.ok({{"op", "scene"}})["tree"]);
  ASSERT_GT(listHeight, 100);

  EXPECT_EQ(h.cmd({{"op", "drag"}, {"from", {160, 300}}, {"to", {160, 1e100}}})["ok"], false);
  h.ok(touch("began", 160, 300));
  h.ok(touch("moved", 160, 330));
  h.ok(touch("moved", 160, 1e6));
  const double pulled = h.findText("Buy 2nd hand foodcart")[0]["y"].get<double>() - rowY;
  EXPECT_GT(pulled, 0) << "the list follows the finger";
  EXPECT_LE(pulled, listHeight);
  shoot(h);
  h.ok(touch("ended", 160, 1e6));
  shoot(h);
  h.advance(2000);
  EXPECT_EQ(h.findText("Buy 2nd hand foodcart")[0]["y"], rowY) << "sprung back";
  shoot(h);
}

INSTANTIATE_TEST_SUITE_P(Heights, FarTouchesAtHeight, ::testing::Values(1136, 960));

TEST(FarTouches, TheLocationSlidesFollowAFarFingerOnlyToOneScreenBeyondTheEdge) {
  // Proves: the food cart's location slides dragged a million units either way stop one screen width beyond the
  // screen's edge, the frame is drawn, and the release pages on as a swipe does.
  Harness h;
  openScreen(h, "fc", {{"location_level", 3}, {"selected_location", 2}, {"foodcart_level", 1}});
  const json slide = h.find("art/loc2_thumb_2x.png");
  ASSERT_EQ(slide.size(), 1u);
  const double w = h.app().contentWidth(), x0 = slide[0]["x"], y = slide[0]["y"];
  h.ok(touch("began", x0, y));
  h.ok(touch("moved", 1e6, y));
  EXPECT_EQ(h.find("art/loc2_thumb_2x.png")[0]["x"], 2 * w);
  shoot(h);
  h.ok(touch("moved", -1e6, y));
  EXPECT_EQ(h.find("art/loc2_thumb_2x.png")[0]["x"], -w);
  shoot(h);
  h.ok(touch("ended", -1e6, y));
  EXPECT_EQ(h.state()["selected_location"], 3);
  h.advance(1000);
  shoot(h);
}

TEST(FarTouches, TheDraggedOrderFollowsAFarFingerOnlyToOneScreenBeyondTheEdge) {
  // Proves: the built order dragged towards a point a million units away stops one screen beyond the edges, the frame
  // is drawn, and a cancelled drag puts it back on the mat.
  Harness h;
  enterDay(h, newPlayer());
  untilOrder(h);
  buildOrder(h, day(h)["wanted"]);
  const json b = day(h)["built"];
  const std::string picture = orderPicture(b["prep"], b["type"], b["sauce"]);
  auto onMat = [&] {
    const double dy = h.app().contentHeight() - 568;
    for (const json& o : h.find(picture))
      if (o["y"] == 530 + dy) return o;
    return json();
  };
  const json mat = onMat();
  ASSERT_FALSE(mat.is_null());
  const double w = h.app().contentWidth(), ht = h.app().contentHeight();
  h.ok(touch("began", mat["x"], mat["y"]));
  h.ok(touch("moved", 1e6, -1e6));
  int far = 0;
  for (const json& o : h.find(picture)) far += o["x"] == 2 * w && o["y"] == -ht;
  EXPECT_EQ(far, 1) << h.find(picture).dump();
  shoot(h);
  h.ok(touch("cancelled", 1e6, -1e6));
  EXPECT_FALSE(onMat().is_null()) << "back on the mat";
  EXPECT_EQ(day(h)["items_served"], 0);
  shoot(h);
}

}  // namespace
}  // namespace mv::test
