#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/display/Group.h"
#include "platform/display/Shapes.h"
#include "platform/runtime/Runtime.h"

namespace mv {

class TableView;

// One row: draw its content into view(), whose origin is the row's top left
// (contentWidth() x contentHeight()).
class TableRow {
 public:
  int index() const { return index_; }  // 1-based
  Group& view() const { return *content_; }
  double contentWidth() const { return width_; }
  double contentHeight() const { return height_; }
  bool isCategory() const { return isCategory_; }
  const nlohmann::json& params() const { return params_; }
  TableView& table() const { return *table_; }
  double top() const { return top_; }  // in the list's scrolling content

 private:
  friend class TableView;
  TableView* table_ = nullptr;
  int index_ = 0;
  double top_ = 0, width_ = 0, height_ = 0;
  bool isCategory_ = false;
  nlohmann::json params_;
  Ref<Group> group_;    // background, separator, content
  Ref<Group> content_;  // what the render callback fills
};

struct RowOptions {
  double height = 40;
  bool isCategory = false;
  Color rowColor{1, 1, 1, 1};
  Color lineColor{0.86, 0.86, 0.86, 1};
  nlohmann::json params;  // anything the caller wants back in onRowRender / onRowTouch
};

struct RowTouchEvent {
  // Press when a touch begins on a row; Release when it ends there without scrolling;
  // Cancelled when a pressed touch turns into a scroll or is cancelled.
  enum class Phase { Press, Release, Cancelled };
  Phase phase;
  TableRow* row = nullptr;
  double x = 0, y = 0;
};

struct TableViewOptions {
  double left = 0, top = 0, width = 320, height = 480;
  bool noLines = false;         // no separator line under each row
  bool hideBackground = false;  // no background behind the rows
  Color backgroundColor{1, 1, 1, 1};
  bool isBounceEnabled = true;  // drag past the ends, then spring back
  bool isLocked = false;        // no scrolling
  std::function<void(TableRow&)> onRowRender;
  std::function<void(const RowTouchEvent&)> onRowTouch;
};

// A vertically scrolling list, clipped to its rectangle (ObjectKind::Widget; the clip
// box is localClip()). Its origin is its top left corner (left, top). Rows are stacked
// from the top in insertion order. Dragging scrolls once the touch has moved more
// than kTapSlop units vertically; a released drag keeps its speed and slows down,
// and content pulled past an end springs back.
class TableView : public Group {
 public:
  static constexpr double kTapSlop = 10;

  TableView(Scope& scope, const TableViewOptions& options);
  ~TableView() override;

  // Adds a row at the bottom and renders it.
  TableRow& insertRow(const RowOptions& options);
  void deleteAllRows();
  // Empties every row's view and renders it again.
  void reloadData();

  std::size_t numRows() const { return rows_.size(); }
  TableRow* row(int index) const;  // 1-based; null when out of range
  // The row under a point in content units, or null.
  TableRow* rowAt(double cx, double cy) const;

  // Scroll position: the content's offset from the top (0 at the top, negative when
  // scrolled down).
  double scrollY() const;
  void scrollToY(double scroll);
  double contentHeight() const { return totalHeight_; }
  double viewWidth() const { return opt_.width; }
  double viewHeight() const { return opt_.height; }
  bool isMoving() const { return static_cast<bool>(motion_); }

  Bounds localBox() const override { return Bounds{0, 0, opt_.width, opt_.height}; }
  std::optional<Bounds> localClip() const override { return Bounds{0, 0, opt_.width, opt_.height}; }
  Bounds contentBounds() const override;

 private:
  bool onTouch(const TouchEvent& e);
  double minScroll() const;
  void startMotion();
  void stopMotion();
  void stepMotion();
  void renderRow(TableRow& row);
  void fire(RowTouchEvent::Phase phase, TableRow* row, double px, double py);

  Scope& scope_;  // not used after the screen is gone: the destructor leaves it alone
  Runtime* runtime_;
  TableViewOptions opt_;
  Ref<Rect> background_;
  Ref<Group> content_;
  std::vector<std::unique_ptr<TableRow>> rows_;
  std::vector<std::unique_ptr<TableRow>> retired_;  // deleted rows, kept until the next touch
  double totalHeight_ = 0;

  // Touch in progress.
  bool tracking_ = false;
  bool scrolling_ = false;
  int touchId_ = 0;
  double startY_ = 0, startScroll_ = 0;
  double lastY_ = 0, lastTime_ = 0;
  double velocity_ = 0;  // units per ms
  int pressed_ = 0;      // index of the pressed row, 0 = none

  FrameHandle motion_;
};

Ref<TableView> newTableView(Group& parent, Scope& scope, const TableViewOptions& options);

}  // namespace mv
