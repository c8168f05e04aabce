#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Types.h"
#include "platform/runtime/Touch.h"

namespace mv {

class Group;
class Stage;

// Base of everything in the display tree.
//
// Geometry: (x, y) is the position of the anchor point in the parent's coordinates;
// the anchor (anchorX, anchorY, 0..1, default the centre) is the point of the object's
// natural width() x height() box that sits there. The object's local coordinates have
// the anchor point at (0, 0), so its box is localBox(). Groups ignore the anchor: their
// origin sits at (x, y). Local to parent = translate(x, y) * rotate(rotation) *
// scale(xScale, yScale).
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  explicit DisplayObject(ObjectKind kind);
  virtual ~DisplayObject();
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  double x = 0, y = 0;
  double anchorX = 0.5, anchorY = 0.5;
  double xScale = 1, yScale = 1;
  double rotation = 0;  // degrees, clockwise on screen
  double alpha = 1;
  bool isVisible = true;
  Color tint;  // multiplies the object's colours
  std::string name;
  // An invisible object never receives touches unless this is set.
  bool isHitTestable = false;

  ObjectKind kind() const { return kind_; }
  // Unique among the objects created in one tree (in practice: in the run's stage).
  std::uint64_t id() const { return id_; }

  // Natural size before scale, in content units.
  virtual double width() const { return 0; }
  virtual double height() const { return 0; }
  // The natural box in local coordinates.
  virtual Bounds localBox() const;
  // A clip box in local coordinates (widgets that clip their children), or none.
  virtual std::optional<Bounds> localClip() const { return std::nullopt; }

  Group* parent() const { return parent_; }
  // The stage at the root of this object's tree, or null when detached.
  Stage* stage() const;
  // Detaches from the parent. The object lives on while someone holds a Ref.
  void removeSelf();
  void toFront();
  void toBack();

  // Local to parent, and local to content (all ancestors applied).
  Transform localTransform() const;
  Transform contentTransform() const;
  Point localToContent(double lx, double ly) const;
  Point contentToLocal(double cx, double cy) const;
  // Axis-aligned box of the transformed object in content units. A group gives the
  // union of its visible children (a zero box at its origin when it has none).
  virtual Bounds contentBounds() const;

  // Visible itself and every ancestor visible.
  bool isEffectivelyVisible() const;
  // Product of alpha along the ancestor chain, and the component-wise product of tints.
  double effectiveAlpha() const;
  Color effectiveTint() const;

  ListenerId addTouchListener(TouchListener fn);
  void removeTouchListener(ListenerId id);
  bool hasTouchListeners() const { return !touchListeners_.empty(); }
  // Snapshot of the listeners in the order they were added.
  std::vector<std::shared_ptr<TouchListener>> touchListeners() const;

 protected:
  // Box for objects of a fixed width x height placed by their anchor.
  Bounds anchoredBox(double w, double h) const;

 private:
  friend class Group;
  ObjectKind kind_;
  std::uint64_t id_ = 0;
  Group* parent_ = nullptr;
  ListenerId nextListenerId_ = 1;
  std::vector<std::pair<ListenerId, std::shared_ptr<TouchListener>>> touchListeners_;
};

}  // namespace mv
