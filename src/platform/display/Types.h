#pragma once

#include <algorithm>
#include <cmath>
#include <memory>

namespace mv {

// Display objects are owned by their group through shared pointers; game code keeps
// a Ref for as long as it needs an object.
template <class T>
using Ref = std::shared_ptr<T>;

// Colour channels are 0..1.
struct Color {
  double r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

struct Point {
  double x = 0, y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// Axis-aligned box; edges included in contains().
struct Bounds {
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;

  bool contains(double x, double y) const { return x >= xMin && x <= xMax && y >= yMin && y <= yMax; }
  double width() const { return xMax - xMin; }
  double height() const { return yMax - yMin; }
  Bounds unite(const Bounds& o) const {
    return {std::min(xMin, o.xMin), std::min(yMin, o.yMin), std::max(xMax, o.xMax), std::max(yMax, o.yMax)};
  }
  // Overlap of two boxes; an empty overlap has zero width or height.
  Bounds intersect(const Bounds& o) const {
    Bounds r{std::max(xMin, o.xMin), std::max(yMin, o.yMin), std::min(xMax, o.xMax), std::min(yMax, o.yMax)};
    if (r.xMax < r.xMin) r.xMax = r.xMin;
    if (r.yMax < r.yMin) r.yMax = r.yMin;
    return r;
  }
  friend bool operator==(const Bounds&, const Bounds&) = default;
};

enum class ObjectKind { Group, Image, Sprite, Text, Rect, Line, Emitter, Widget };

// 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty. Content space has y downwards,
// so a positive rotation turns clockwise on screen.
struct Transform {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Transform translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Transform scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Transform rotate(double degrees) {
    const double r = degrees * 3.14159265358979323846 / 180.0;
    const double cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }

  Point apply(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
  Point apply(Point p) const { return apply(p.x, p.y); }

  // (this * o) applies o first, then this.
  Transform operator*(const Transform& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }

  double determinant() const { return a * d - b * c; }
  // Inverse map; a degenerate map (zero scale) inverts to one that sends every point
  // to the translation's origin instead of dividing by zero.
  Transform inverse() const {
    const double det = determinant();
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }

  // Axis-aligned box of a transformed box.
  Bounds applyBox(const Bounds& box) const {
    const Point p[4] = {apply(box.xMin, box.yMin), apply(box.xMax, box.yMin), apply(box.xMin, box.yMax),
                        apply(box.xMax, box.yMax)};
    Bounds r{p[0].x, p[0].y, p[0].x, p[0].y};
    for (const Point& q : p) r = r.unite({q.x, q.y, q.x, q.y});
    return r;
  }
};

}  // namespace mv
