/*
 * Stacks rows in one content group and scrolls them by moving that group's y, which runs from
 * minScroll() at the bottom to 0 at the top. Touches drive it: a press remembers the row under it,
 * enough vertical movement turns the press into a drag, and the release either reports the row or
 * hands the drag's speed to a frame listener. That listener moves the group each frame until it
 * rests within the range, then cancels itself. The drag and the listener share velocity_, so a new
 * touch, scrollToY() and deleteAllRows() stop the motion before they change anything else about
 * the position.
 */
#include "platform/widgets/TableView.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Stage.h"

namespace mv {

namespace {
constexpr double kFriction = 0.92;    // share of the speed kept per frame
constexpr double kMaxSpeed = 3.0;     // units per ms
constexpr double kStopSpeed = 0.01;   // units per ms
constexpr double kStaleMoveMs = 100;  // a pause this long before release means no fling
constexpr double kSpringKeep = 0.6;   // share of the overshoot kept per frame
}  // namespace

TableView::TableView(Scope& scope, const TableViewOptions& options)
    : Group(ObjectKind::Widget), scope_(scope), runtime_(&scope.runtime()), opt_(options) {
  opt_.width = std::max(0.0, opt_.width);
  opt_.height = std::max(0.0, opt_.height);
  x = opt_.left;
  y = opt_.top;
  background_ = std::make_shared<Rect>(opt_.width, opt_.height);
  background_->anchorX = background_->anchorY = 0;
  background_->fillColor = opt_.backgroundColor;
  background_->isVisible = !opt_.hideBackground;
  insert(background_);
  content_ = std::make_shared<Group>();
  insert(content_);
  addTouchListener([this](const TouchEvent& e) { return onTouch(e); });
}

TableView::~TableView() = default;

TableRow& TableView::insertRow(const RowOptions& o) {
  auto row = std::make_unique<TableRow>();
  row->table_ = this;
  row->index_ = static_cast<int>(rows_.size()) + 1;
  row->top_ = totalHeight_;
  row->width_ = opt_.width;
  // A negative or non-finite height becomes 0, so totalHeight_ stays finite and the row tops never
  // decrease, which the binary search in rowAt() relies on.
  row->height_ = std::isfinite(o.height) ? std::max(0.0, o.height) : 0.0;
  row->isCategory_ = o.isCategory;
  row->params_ = o.params;
  row->group_ = newGroup(*content_);
  row->group_->y = row->top_;
  auto bg = newRect(*row->group_, 0, 0, row->width_, row->height_);
  bg->anchorX = bg->anchorY = 0;
  bg->fillColor = o.rowColor;
  if (!opt_.noLines) {
    auto line = newLine(*row->group_, 0, row->height_ - 0.5, row->width_, row->height_ - 0.5);
    line->strokeColor = o.lineColor;
    line->strokeWidth = 1;
  }
  row->content_ = newGroup(*row->group_);
  totalHeight_ += row->height_;
  // The row is stored before it is rendered, so the callback can already find it through row().
  // The reference stays valid if the callback inserts more rows, because the vector holds
  // pointers, and if it deletes them, because retired_ then owns the record.
  rows_.push_back(std::move(row));
  TableRow& r = *rows_.back();
  renderRow(r);
  return r;
}

void TableView::renderRow(TableRow& row) {
  if (opt_.onRowRender) {
    auto cb = opt_.onRowRender;
    cb(row);
  }
}

void TableView::deleteAllRows() {
  stopMotion();
  // Forgetting the touch makes the rest of it a no-op: its later moves and its end fail the
  // tracking_ test, so no event names a deleted row.
  tracking_ = scrolling_ = false;
  pressed_ = 0;
  content_->removeAll();
  content_->y = 0;
  // Keep the row records until the next touch: a row callback may be running now.
  for (auto& r : rows_) retired_.push_back(std::move(r));
  rows_.clear();
  totalHeight_ = 0;
}

void TableView::reloadData() {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    // The pointer is taken before the callback runs, since an insertion there may reallocate rows_
    // while the row itself stays where it is.
    TableRow* r = rows_[i].get();
    r->content_->removeAll();
    renderRow(*r);
    if (i >= rows_.size()) break;  // the callback deleted the rows
  }
}

TableRow* TableView::row(int index) const {
  if (index < 1 || index > static_cast<int>(rows_.size())) return nullptr;
  return rows_[static_cast<std::size_t>(index - 1)].get();
}

TableRow* TableView::rowAt(double cx, double cy) const {
  const Point inView = contentToLocal(cx, cy);
  if (!Bounds{0, 0, opt_.width, opt_.height}.contains(inView.x, inView.y)) return nullptr;
  const double ly = inView.y - content_->y;
  // Finds the first row that starts below the point; the one before it is the candidate. With tops
  // 0, 40 and 80, ly = 40 stops at 80 and gives the second row. Of rows sharing a top the last is
  // taken, which passes over zero-height rows above it.
  auto it = std::upper_bound(rows_.begin(), rows_.end(), ly, [](double v, const auto& r) { return v < r->top_; });
  if (it == rows_.begin()) return nullptr;
  TableRow* r = std::prev(it)->get();
  return ly < r->top_ + r->height_ ? r : nullptr;
}

double TableView::scrollY() const { return content_->y; }

// Rows totalling 800 in a view of 480 give -320. Rows totalling 300 give 0, so a short list has no
// range to scroll and the clamps keep a lower bound that is never above 0.
double TableView::minScroll() const { return std::min(0.0, opt_.height - totalHeight_); }

void TableView::scrollToY(double scroll) {
  stopMotion();
  content_->y = std::clamp(std::isfinite(scroll) ? scroll : 0.0, minScroll(), 0.0);
}

Bounds TableView::contentBounds() const { return contentTransform().applyBox(Bounds{0, 0, opt_.width, opt_.height}); }

void TableView::fire(RowTouchEvent::Phase phase, TableRow* row, double px, double py) {
  // A touch that began on no row has pressed_ 0, for which row() gives null, so its end is silent.
  if (!row || !opt_.onRowTouch) return;
  auto cb = opt_.onRowTouch;
  cb(RowTouchEvent{phase, row, px, py});
}

bool TableView::onTouch(const TouchEvent& e) {
  const double now = runtime_->now();
  switch (e.phase) {
    case TouchEvent::Phase::Began: {
      retired_.clear();
      stopMotion();
      if (Stage* s = stage()) s->setFocus(this, e.id);
      tracking_ = true;
      scrolling_ = false;
      touchId_ = e.id;
      startY_ = lastY_ = e.y;
      startScroll_ = scrollY();
      lastTime_ = now;
      velocity_ = 0;
      TableRow* r = rowAt(e.x, e.y);
      // Set before the Press callback, so a callback that deletes the rows leaves it at 0.
      pressed_ = r ? r->index() : 0;
      fire(RowTouchEvent::Phase::Press, r, e.x, e.y);
      return true;
    }
    case TouchEvent::Phase::Moved: {
      if (!tracking_ || e.id != touchId_) return true;
      if (!scrolling_ && !opt_.isLocked && std::abs(e.y - startY_) > kTapSlop) {
        scrolling_ = true;
        startY_ = lastY_ = e.y;  // the content follows the finger from here, without a jump
        startScroll_ = scrollY();
        lastTime_ = now;
        const int was = pressed_;
        pressed_ = 0;
        fire(RowTouchEvent::Phase::Cancelled, row(was), e.x, e.y);
      }
      // Tested again because the Cancelled callback above may have called deleteAllRows(), which
      // ends the drag.
      if (scrolling_) {
        double target = startScroll_ + (e.y - startY_);
        const double lo = minScroll();
        if (opt_.isBounceEnabled) {
          // Beyond an end the content moves half as far as the finger: with lo = -320, a target of
          // 60 becomes 30 and one of -400 becomes -360.
          if (target > 0) target *= 0.5;
          if (target < lo) target = lo + (target - lo) * 0.5;
          // Pulled past an end by at most the view's height, however far the finger goes.
          target = std::clamp(target, lo - opt_.height, opt_.height);
        } else {
          target = std::clamp(target, lo, 0.0);
        }
        content_->y = target;
        // A move with the same time as the last sample would divide by zero. It is left out of
        // lastY_ too, so the next sample covers the whole distance.
        if (now > lastTime_) {
          velocity_ = std::clamp((e.y - lastY_) / (now - lastTime_), -kMaxSpeed, kMaxSpeed);
          lastY_ = e.y;
          lastTime_ = now;
        }
      }
      return true;
    }
    case TouchEvent::Phase::Ended:
    case TouchEvent::Phase::Cancelled: {
      if (!tracking_ || e.id != touchId_) return true;
      tracking_ = false;
      if (Stage* s = stage()) s->setFocus(nullptr, e.id);
      if (!scrolling_) {
        const int was = pressed_;
        pressed_ = 0;
        fire(e.phase == TouchEvent::Phase::Ended ? RowTouchEvent::Phase::Release : RowTouchEvent::Phase::Cancelled,
             row(was), e.x, e.y);
      } else {
        scrolling_ = false;
        if (now - lastTime_ > kStaleMoveMs) velocity_ = 0;
        startMotion();
      }
      return true;
    }
  }
  return true;
}

void TableView::startMotion() {
  if (motion_) return;
  const double scroll = scrollY();
  // At rest within the range there is nothing to animate. Content left past an end still needs the
  // listener, even at zero speed, to spring back.
  if (velocity_ == 0 && scroll <= 0 && scroll >= minScroll()) return;
  // The weak pointer keeps the listener from prolonging the table's life, and turns it into a
  // no-op once the table is gone, as the destructor does not cancel it.
  std::weak_ptr<DisplayObject> weak = weak_from_this();
  motion_ = runtime_->addFrameListener(scope_, [weak](double) {
    if (auto self = weak.lock()) static_cast<TableView&>(*self).stepMotion();
  });
}

void TableView::stopMotion() {
  if (motion_) runtime_->cancel(motion_);
  motion_ = {};
  velocity_ = 0;
}

void TableView::stepMotion() {
  const double lo = minScroll();
  double scroll = scrollY() + velocity_ * Runtime::kFrameMs;
  const bool out = scroll > 0 || scroll < lo;
  if (out && !opt_.isBounceEnabled) {
    scroll = std::clamp(scroll, lo, 0.0);
    velocity_ = 0;
  } else if (out) {
    // Past an end the speed halves each frame, so 3.0 drops below 0.05 on the sixth. Only then
    // does the spring pull back: an overshoot of 10 goes 6, 3.6, 2.16, 1.3, 0.78, and the next
    // value, 0.47, snaps to the end so that the motion can stop.
    velocity_ *= 0.5;
    if (std::abs(velocity_) < 0.05) {
      velocity_ = 0;
      const double target = scroll > 0 ? 0 : lo;
      scroll = target + (scroll - target) * kSpringKeep;
      if (std::abs(scroll - target) < 0.5) scroll = target;
    }
  } else {
    velocity_ *= kFriction;
    if (std::abs(velocity_) < kStopSpeed) velocity_ = 0;
  }
  content_->y = scroll;
  if (velocity_ == 0 && scroll <= 0 && scroll >= lo) stopMotion();
}

Ref<TableView> newTableView(Group& parent, Scope& scope, const TableViewOptions& options) {
  auto t = std::make_shared<TableView>(scope, options);
  parent.insert(t);
  return t;
}

}  // namespace mv
