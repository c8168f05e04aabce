/*
 * Keeps an ordered list of children together with the parent pointers that mirror it. Both insert
 * overloads end in the indexed one, which detaches the object from its old group, links it here
 * and gives it an id on first insertion. The box methods read the same list to combine the bounds
 * of visible children.
 */
#include "platform/display/Group.h"

#include <algorithm>

namespace mv {

Group::Group() : DisplayObject(ObjectKind::Group) {}
Group::Group(ObjectKind kind) : DisplayObject(kind) {}

Group::~Group() {
  // A child may outlive its group when others hold a Ref, so its pointer back must not dangle.
  for (auto& c : children_) c->parent_ = nullptr;
}

int Group::indexOf(const DisplayObject* obj) const {
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == obj) return static_cast<int>(i);
  return -1;
}

std::uint64_t Group::nextId() {
  Group* root = this;
  while (root->parent_) root = root->parent_;
  // Counts up before returning, so ids start at 1 and 0 keeps meaning not yet assigned.
  return ++root->idCounter_;
}

void Group::insert(Ref<DisplayObject> obj) { insert(children_.size(), std::move(obj)); }

void Group::insert(std::size_t index, Ref<DisplayObject> obj) {
  if (!obj || obj.get() == this) return;
  // Refuse cycles: obj must not be an ancestor of this group.
  for (const DisplayObject* p = parent_; p; p = p->parent_)
    if (p == obj.get()) return;
  // Runs before the clamp, since leaving this same group shortens children_: moving the first of
  // three to index 3 lands at 2.
  if (obj->parent_) obj->parent_->remove(obj.get());
  index = std::min(index, children_.size());
  obj->parent_ = this;
  if (obj->id_ == 0) obj->id_ = nextId();
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(obj));
}

Ref<DisplayObject> Group::remove(DisplayObject* obj) {
  const int i = indexOf(obj);
  if (i < 0) return nullptr;
  Ref<DisplayObject> out = std::move(children_[static_cast<std::size_t>(i)]);
  children_.erase(children_.begin() + i);
  out->parent_ = nullptr;
  return out;
}

void Group::removeAll() {
  // Detach first, then release, so destructors see a consistent tree.
  std::vector<Ref<DisplayObject>> old;
  old.swap(children_);
  for (auto& c : old) c->parent_ = nullptr;
}

Bounds Group::localBox() const {
  bool any = false;
  Bounds box;
  for (const auto& c : children_) {
    if (!c->isVisible) continue;
    const Bounds b = c->localTransform().applyBox(c->localBox());
    // The first visible child replaces the default box, which would otherwise count as content.
    box = any ? box.unite(b) : b;
    any = true;
  }
  return box;
}

Bounds Group::contentBounds() const {
  bool any = false;
  Bounds box;
  for (const auto& c : children_) {
    if (!c->isVisible) continue;
    const Bounds b = c->contentBounds();
    box = any ? box.unite(b) : b;
    any = true;
  }
  // With nothing visible the result is a box of no size at the group's own origin.
  if (!any) {
    const Point o = localToContent(0, 0);
    return {o.x, o.y, o.x, o.y};
  }
  return box;
}

Ref<Group> newGroup(Group& parent) {
  auto g = std::make_shared<Group>();
  parent.insert(g);
  return g;
}

Ref<ClippedGroup> newClippedGroup(Group& parent) {
  auto g = std::make_shared<ClippedGroup>();
  parent.insert(g);
  return g;
}

}  // namespace mv
