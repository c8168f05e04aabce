/*
 * Places an object in the display tree and answers questions that depend on its ancestors.
 * Transforms, visibility, alpha and tint are computed afresh by walking parent_ upwards, so
 * nothing cached has to be updated when an ancestor changes. Stacking order is the object's
 * position in the parent's children_, which toFront() and toBack() change in place.
 */
#include "platform/display/DisplayObject.h"

#include <algorithm>

#include "platform/display/Group.h"
#include "platform/display/Stage.h"

namespace mv {

DisplayObject::DisplayObject(ObjectKind kind) : kind_(kind) {}

DisplayObject::~DisplayObject() = default;

Bounds DisplayObject::localBox() const { return anchoredBox(width(), height()); }

Bounds DisplayObject::anchoredBox(double w, double h) const {
  // With the anchor at 0.5, 0.5 a 100 x 50 box runs from (-50, -25) to (50, 25).
  const double left = -anchorX * w, top = -anchorY * h;
  return {left, top, left + w, top + h};
}

Stage* DisplayObject::stage() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  // The cast gives null when the topmost object is not a Stage, which is how a detached tree is
  // told apart.
  return const_cast<Stage*>(dynamic_cast<const Stage*>(o));
}

void DisplayObject::removeSelf() {
  if (!parent_) return;
  // The parent may hold the last reference; keep this object alive until we return.
  auto keep = weak_from_this().lock();
  parent_->remove(this);
}

void DisplayObject::toFront() {
  if (!parent_) return;
  auto& kids = parent_->children_;
  auto it = std::find_if(kids.begin(), kids.end(), [this](const auto& c) { return c.get() == this; });
  if (it == kids.end()) return;
  // Moves this one to the end and keeps the others in order: for B, A B C D becomes A C D B.
  std::rotate(it, it + 1, kids.end());
}

void DisplayObject::toBack() {
  if (!parent_) return;
  auto& kids = parent_->children_;
  auto it = std::find_if(kids.begin(), kids.end(), [this](const auto& c) { return c.get() == this; });
  if (it == kids.end()) return;
  // The mirror case: for C, A B C D becomes C A B D.
  std::rotate(kids.begin(), it, it + 1);
}

Transform DisplayObject::localTransform() const {
  Transform t = Transform::translate(x, y);
  if (rotation != 0) t = t * Transform::rotate(rotation);
  if (xScale != 1 || yScale != 1) t = t * Transform::scale(xScale, yScale);
  return t;
}

Transform DisplayObject::contentTransform() const {
  Transform t = localTransform();
  // Each ancestor is multiplied on the left, so a point passes through the nearest parent first
  // and the root last.
  for (const DisplayObject* p = parent_; p; p = p->parent_) t = p->localTransform() * t;
  return t;
}

Point DisplayObject::localToContent(double lx, double ly) const { return contentTransform().apply(lx, ly); }

Point DisplayObject::contentToLocal(double cx, double cy) const { return contentTransform().inverse().apply(cx, cy); }

Bounds DisplayObject::contentBounds() const { return contentTransform().applyBox(localBox()); }

bool DisplayObject::isEffectivelyVisible() const {
  for (const DisplayObject* o = this; o; o = o->parent_)
    if (!o->isVisible) return false;
  return true;
}

double DisplayObject::effectiveAlpha() const {
  double a = 1;
  for (const DisplayObject* o = this; o; o = o->parent_) a *= o->alpha;
  return a;
}

Color DisplayObject::effectiveTint() const {
  Color c;
  for (const DisplayObject* o = this; o; o = o->parent_) {
    c.r *= o->tint.r;
    c.g *= o->tint.g;
    c.b *= o->tint.b;
    c.a *= o->tint.a;
  }
  return c;
}

ListenerId DisplayObject::addTouchListener(TouchListener fn) {
  const ListenerId id = nextListenerId_++;
  // An empty function is not stored but still uses up an id; removing that id later does nothing.
  if (fn) touchListeners_.emplace_back(id, std::make_shared<TouchListener>(std::move(fn)));
  return id;
}

void DisplayObject::removeTouchListener(ListenerId id) {
  std::erase_if(touchListeners_, [id](const auto& l) { return l.first == id; });
}

std::vector<std::shared_ptr<TouchListener>> DisplayObject::touchListeners() const {
  std::vector<std::shared_ptr<TouchListener>> out;
  out.reserve(touchListeners_.size());
  // Sharing the pointers keeps a listener alive for the holder of the snapshot even if it is
  // removed meanwhile.
  for (const auto& l : touchListeners_) out.push_back(l.second);
  return out;
}

}  // namespace mv
