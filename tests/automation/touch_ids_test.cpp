// The automation's fingers: a tap or a drag is a touch of its own, with an id that is
// not down, and a touch cannot begin twice; a tap on a tray while the built order is
// dragged is a second finger, and the drag still serves.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "day/DayRules.h"
#include "day/DaySupport.h"
#include "support/CaseNames.h"
#include "support/Harness.h"

namespace mv::test {
namespace {

// The ids of the touches that begin anywhere on the screen, seen from above every
// screen (the recorder lets each touch through to what lies below it).
struct BeganIds {
  explicit BeganIds(Harness& h) : cover(newRect(h.app().stage(), 160, 284, 320, 568)) {
    cover->fillColor = Color{0, 0, 0, 0};
    cover->addTouchListener([this](const TouchEvent& e) {
      if (e.phase == TouchEvent::Phase::Began) ids.push_back(e.id);
      return false;
    });
  }
  Ref<Rect> cover;
  std::vector<int> ids;
};

json touch(const char* phase, int id, double x = 5, double y = 5) {
  return {{"op", "touch"}, {"phase", phase}, {"x", x}, {"y", y}, {"id", id}};
}

struct FingerCase {
  std::string name;
  std::vector<int> down;    // touches begun first
  std::vector<int> lifted;  // of those, ended or cancelled again
  std::string op;           // "tap" or "drag"
  int id;                   // the id the op's touch takes
};
void PrintTo(const FingerCase& c, std::ostream* os) { *os << c.name; }

class AutomationFingers : public ::testing::TestWithParam<FingerCase> {};

TEST_P(AutomationFingers, ATapOrADragTakesTouchOneOrTheLowestIdNotDown) {
  // Proves: tap and drag send their touch with id 1, or while 1 is down the lowest id that is not, as a second finger.
  const FingerCase& c = GetParam();
  Harness h;
  BeganIds began(h);
  for (int id : c.down) h.ok(touch("began", id));
  for (int id : c.lifted) h.ok(touch(id % 2 ? "ended" : "cancelled", id));
  began.ids.clear();
  if (c.op == "tap") {
    h.tap(10, 10);
  } else {
    h.ok({{"op", "drag"}, {"from", {10, 10}}, {"to", {30, 40}}});
  }
  EXPECT_EQ(began.ids, std::vector<int>{c.id});
  // Its touch is over: the next tap takes the same id again.
  began.ids.clear();
  h.tap(10, 10);
  EXPECT_EQ(began.ids, std::vector<int>{c.id});
}

INSTANTIATE_TEST_SUITE_P(Ids, AutomationFingers,
                         ::testing::Values(FingerCase{"nothing down", {}, {}, "tap", 1},
                                           FingerCase{"touch 1 down", {1}, {}, "tap", 2},
                                           FingerCase{"touch 1 down, a drag", {1}, {}, "drag", 2},
                                           FingerCase{"touches 1 and 2 down", {1, 2}, {}, "drag", 3},
                                           FingerCase{"only touch 2 down", {2}, {}, "tap", 1},
                                           FingerCase{"touches 1 and 3 down", {1, 3}, {}, "tap", 2},
                                           FingerCase{"touch 0 down does not count", {0, 1}, {}, "tap", 2},
                                           FingerCase{"touch 1 ended again", {1}, {1}, "tap", 1},
                                           FingerCase{"touch 2 cancelled again", {1, 2}, {2}, "drag", 2}),
                         NameOfCase());

TEST(AutomationFingers, ATouchThatIsDownCannotBeginAgain) {
  // Proves: "began" for an id already down is an error reply that reaches nothing; once it ends, it may begin again.
  Harness h;
  BeganIds began(h);
  h.ok(touch("began", 1));
  json r = h.cmd(touch("began", 1, 40, 40));
  EXPECT_EQ(r["ok"], false);
  EXPECT_NE(r.value("error", "").find("touch 1 is already down"), std::string::npos) << r.dump();
  h.ok(touch("began", 2));
  EXPECT_EQ(h.cmd(touch("began", 2))["ok"], false);
  EXPECT_EQ(began.ids, (std::vector<int>{1, 2})) << "the refused beginnings were never sent";
  h.ok(touch("moved", 1, 20, 20));
  h.ok(touch("ended", 1, 20, 20));
  h.ok(touch("began", 1));
  h.ok(touch("cancelled", 2));
  h.ok(touch("began", 2));
  EXPECT_EQ(began.ids, (std::vector<int>{1, 2, 1, 2}));
}

TEST(AutomationFingers, ASauceTappedDuringTheDragGoesOnAndTheDropServes) {
  // Proves: a tap on a sauce tray while the built order is dragged is a second finger: the sauce goes on, the drag
  // goes on, and the drop onto the customer pays for the whole order.
  Harness h;
  enterDayWhere(h, newPlayer(), [](Harness& g) {
    untilOrder(g);
    return day(g)["wanted"]["sauce"] != 3;
  });
  const double dy = h.app().contentHeight() - 568;
  json wanted = day(h)["wanted"];
  json withoutSauce = wanted;
  withoutSauce["sauce"] = 3;
  buildOrder(h, withoutSauce);
  const int cash = day(h)["cash"];
  h.ok({{"op", "touch"}, {"phase", "began"}, {"x", 160}, {"y", 530 + dy}});
  h.ok({{"op", "touch"}, {"phase", "moved"}, {"x", 170}, {"y", 440 + dy}});
  tapTray(h, wanted["sauce"] == 1 ? TrayItem::kGravy : TrayItem::kHotSauce);
  json d = day(h);
  EXPECT_EQ(d["built"]["sauce"], wanted["sauce"]) << "the sauce went on";
  const json built = d["built"];
  const std::string picture = orderPicture(built["prep"], built["type"], built["sauce"]);
  const json shown = h.find(picture);
  EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [&](const json& o) { return o["y"] == 440 + dy; }), 1)
      << "the order stays under the dragging finger: " << shown.dump();
  const int value = d["order_value"];
  h.log();
  h.ok({{"op", "touch"}, {"phase", "moved"}, {"x", 210}, {"y", 250 + dy}});
  h.ok({{"op", "touch"}, {"phase", "ended"}, {"x", 210}, {"y", 250 + dy}});
  d = day(h);
  EXPECT_EQ(d["items_served"], 1);
  EXPECT_EQ(d["goods_wasted"], 0);
  EXPECT_GE(d["cash"].get<int>(), cash + value) << "paid, the quick-serve bonus perhaps on top";
  const json sounds = h.log()["sounds"];
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "sfx_money"), sounds.end());
}

}  // namespace
}  // namespace mv::test
