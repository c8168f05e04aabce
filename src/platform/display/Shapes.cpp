/*
 * Builds rectangles with sizes raised to at least 0, and polylines whose points are stored
 * relative to the first one, so that moving a line changes only its position.
 */
#include "platform/display/Shapes.h"

#include <algorithm>

namespace mv {

Rect::Rect(double w, double h) : DisplayObject(ObjectKind::Rect), w_(std::max(0.0, w)), h_(std::max(0.0, h)) {}

void Rect::setSize(double w, double h) {
  w_ = std::max(0.0, w);
  h_ = std::max(0.0, h);
}

Ref<Rect> newRect(Group& parent, double x, double y, double w, double h) {
  auto r = std::make_shared<Rect>(w, h);
  r->x = x;
  r->y = y;
  parent.insert(r);
  return r;
}

Line::Line(double dx, double dy) : DisplayObject(ObjectKind::Line), points_{{0, 0}, {dx, dy}} {}

// origin_ stays where newLine() put it, even if the line moves later: with a start of (10, 20),
// append(15, 20) stores (5, 0).
void Line::append(double px, double py) { points_.push_back({px - origin_.x, py - origin_.y}); }

Bounds Line::localBox() const {
  Bounds b{points_[0].x, points_[0].y, points_[0].x, points_[0].y};
  for (const Point& p : points_) b = b.unite({p.x, p.y, p.x, p.y});
  return b;
}

double Line::width() const { return localBox().width(); }
double Line::height() const { return localBox().height(); }

Ref<Line> newLine(Group& parent, double x1, double y1, double x2, double y2) {
  auto l = std::make_shared<Line>(x2 - x1, y2 - y1);
  l->x = x1;
  l->y = y1;
  l->origin_ = {x1, y1};
  parent.insert(l);
  return l;
}

}  // namespace mv
