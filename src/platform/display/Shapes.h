#pragma once

#include <vector>

#include "platform/display/Group.h"

namespace mv {

// A filled rectangle with an optional stroke (drawn inside the box edge's centre line).
class Rect : public DisplayObject {
 public:
  Rect(double w, double h);

  Color fillColor{1, 1, 1, 1};
  Color strokeColor{0, 0, 0, 0};
  double strokeWidth = 0;

  double width() const override { return w_; }
  double height() const override { return h_; }
  void setSize(double w, double h);
  Bounds localBox() const override { return anchoredBox(w_, h_); }

 private:
  double w_, h_;
};

// Makes a w x h rectangle with its centre at (x, y).
Ref<Rect> newRect(Group& parent, double x, double y, double w, double h);

// A polyline. Its position (x, y) is the first point; points() are relative to it.
// Lines ignore the anchor.
class Line : public DisplayObject {
 public:
  Line(double dx, double dy);

  Color strokeColor{1, 1, 1, 1};
  double strokeWidth = 1;

  // Adds a point given in the parent's coordinates of the first point's placement
  // (the same space as the constructor's arguments).
  void append(double px, double py);
  const std::vector<Point>& points() const { return points_; }

  double width() const override;
  double height() const override;
  Bounds localBox() const override;

 private:
  std::vector<Point> points_;  // relative to the first point; points_[0] is (0, 0)
  Point origin_;               // where the first point was placed, for append()
  friend Ref<Line> newLine(Group&, double, double, double, double);
};

Ref<Line> newLine(Group& parent, double x1, double y1, double x2, double y2);

}  // namespace mv
