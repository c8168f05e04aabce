#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Display.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/TableView.h"

namespace mv {
namespace {

using Phase = TouchEvent::Phase;

// A 200-unit-high list at y 100 with 20 rows of 40 units (800 units of content).
class TableViewTest : public testing::Test {
 protected:
  TableViewTest() {
    TableViewOptions o;
    o.top = 100;
    o.width = 320;
    o.height = 200;
    o.onRowRender = [this](TableRow& row) {
      ++renders_;
      newText(row.view(), {.text = "row " + std::to_string(row.index()), .x = 160, .y = row.contentHeight() / 2});
    };
    o.onRowTouch = [this](const RowTouchEvent& e) {
      // Indexed by the numeric value of e.phase, so the names must stay in the order of its
      // enumerators.
      static constexpr const char* kPhases[] = {"press", "release", "cancelled"};
      log_.push_back(std::string(kPhases[static_cast<int>(e.phase)]) + ":" + std::to_string(e.row->index()));
    };
    table_ = newTableView(stage_, scope_, o);
    for (int i = 0; i < 20; ++i) table_->insertRow({.height = 40, .isCategory = i == 0});
  }

  void touch(Phase p, double x, double y) { stage_.dispatchTouch(p, 1, x, y); }
  // A drag in `steps` moves, one runtime frame apart.
  void drag(double y0, double y1, int steps) {
    touch(Phase::Began, 160, y0);
    for (int i = 1; i <= steps; ++i) {
      // Time must pass between moves for the drag to have a speed. drag(280, 180, 5) moves to 260,
      // 240, 220, 200 and 180.
      runtime_.advanceBy(Runtime::kFrameMs);
      touch(Phase::Moved, 160, y0 + (y1 - y0) * i / steps);
    }
    touch(Phase::Ended, 160, y1);
  }

  // Declaration order matters: the runtime points at the stage and the scope refers to the
  // runtime, so table_ comes later and is released before them.
  Stage stage_{320, 480};
  Runtime runtime_{&stage_};
  Scope scope_{runtime_};
  Ref<TableView> table_;
  std::vector<std::string> log_;
  int renders_ = 0;
};

TEST_F(TableViewTest, RowsStackInTheirHeightsAndRenderOnce) {
  EXPECT_EQ(renders_, 20);
  EXPECT_EQ(table_->contentHeight(), 800);
  EXPECT_EQ(table_->kind(), ObjectKind::Widget);
  EXPECT_EQ(table_->rowAt(10, 100)->index(), 1);
  // Points are in stage units: y 179 is 79 into the content, the last unit of row 2 (40 to 80).
  EXPECT_EQ(table_->rowAt(10, 179)->index(), 2);
  EXPECT_EQ(table_->rowAt(10, 320), nullptr);  // below the clip: row 6 exists there, but is hidden
  EXPECT_TRUE(table_->row(1)->isCategory());
  table_->reloadData();
  EXPECT_EQ(renders_, 40);
  EXPECT_EQ(table_->row(3)->view().numChildren(), 1u);  // emptied before drawing again
}

TEST_F(TableViewTest, ATapPressesAndReleasesItsRow) {
  touch(Phase::Began, 160, 150);
  touch(Phase::Moved, 160, 157);  // within the slop
  touch(Phase::Ended, 160, 157);
  EXPECT_EQ(log_, (std::vector<std::string>{"press:2", "release:2"}));
  EXPECT_EQ(table_->scrollY(), 0);
}

TEST_F(TableViewTest, ADragScrollsAndIsNoTap) {
  drag(280, 180, 5);
  EXPECT_EQ(log_, (std::vector<std::string>{"press:5", "cancelled:5"}));
  // The first move, to 260, is spent on crossing the slop, so the scroll is 180 - 260 = -80.
  EXPECT_DOUBLE_EQ(table_->scrollY(), -80);  // followed the finger from where it crossed the slop
  // It keeps going after the release, then settles inside the content.
  const double released = table_->scrollY();
  runtime_.advanceBy(3000);
  EXPECT_LT(table_->scrollY(), released);
  EXPECT_GE(table_->scrollY(), -600);
  EXPECT_FALSE(table_->isMoving());
  // Rows follow the content: the row under a point changed.
  EXPECT_NE(table_->rowAt(160, 150)->index(), 2);
}

TEST_F(TableViewTest, PulledPastTheTopItSpringsBack) {
  drag(150, 300, 5);
  EXPECT_GT(table_->scrollY(), 0);
  runtime_.advanceBy(2000);
  EXPECT_EQ(table_->scrollY(), 0);
}

TEST_F(TableViewTest, PulledFarPastAnEndItMovesNoFurtherThanItsHeight) {
  // Held a long way past either end (the finger far off the screen), the content stays
  // within one view height (200) of the end, then springs back.
  touch(Phase::Began, 160, 150);
  touch(Phase::Moved, 160, 170);
  touch(Phase::Moved, 160, 1e100);
  EXPECT_EQ(table_->scrollY(), 200);
  touch(Phase::Ended, 160, 1e100);
  runtime_.advanceBy(2000);
  EXPECT_EQ(table_->scrollY(), 0);
  table_->scrollToY(-600);
  touch(Phase::Began, 160, 290);
  touch(Phase::Moved, 160, 270);
  touch(Phase::Moved, 160, -1e100);
  EXPECT_EQ(table_->scrollY(), -800) << "the last row's end 200 above the bottom";
  touch(Phase::Ended, 160, -1e100);
  runtime_.advanceBy(2000);
  EXPECT_EQ(table_->scrollY(), -600);
}

TEST_F(TableViewTest, AFlingStopsAtTheBottom) {
  // Three drags move the finger 540 units, less than the 600 to the bottom, so the flings must
  // cover the rest.
  drag(290, 110, 2);
  runtime_.advanceBy(200);
  drag(290, 110, 2);
  runtime_.advanceBy(200);
  drag(290, 110, 2);
  runtime_.advanceBy(5000);
  EXPECT_EQ(table_->scrollY(), -600);
}

TEST_F(TableViewTest, TouchesOutsideItsRectangleMissIt) {
  bool under = false;
  // Centred at y 400, it spans 320 to 480 and so lies under the touch at 350.
  auto below = newRect(stage_, 160, 400, 320, 160);
  below->toBack();
  below->addTouchListener([&](const TouchEvent&) { return under = true; });
  touch(Phase::Began, 160, 350);  // rows reach there, the clip does not
  EXPECT_TRUE(under);
  EXPECT_TRUE(log_.empty());
}

TEST_F(TableViewTest, DeleteAllRowsEmptiesTheList) {
  // Scrolled first, so that deleting the rows has an offset to reset.
  drag(280, 180, 5);
  table_->deleteAllRows();
  EXPECT_EQ(table_->numRows(), 0u);
  EXPECT_EQ(table_->scrollY(), 0);
  EXPECT_EQ(table_->row(1), nullptr);
  auto& r = table_->insertRow({.height = 20});
  EXPECT_EQ(r.index(), 1);
  EXPECT_EQ(r.top(), 0);
}

TEST_F(TableViewTest, ARowCallbackMayRebuildTheList) {
  TableViewOptions o;
  o.height = 200;
  Ref<TableView> t;
  // Captures t by reference because the table is assigned only after its options are filled in.
  // The callback deletes the very row whose touch is being delivered.
  o.onRowTouch = [&](const RowTouchEvent& e) {
    if (e.phase != RowTouchEvent::Phase::Release) return;
    t->deleteAllRows();
    t->insertRow({});
  };
  t = newTableView(stage_, scope_, o);
  t->insertRow({});
  touch(Phase::Began, 100, 10);
  touch(Phase::Ended, 100, 10);
  EXPECT_EQ(t->numRows(), 1u);
}

}  // namespace
}  // namespace mv
