#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace mv {

// Owns its children and keeps them in drawing order (index 0 is drawn first, i.e.
// lowest). Indices are 0-based.
class Group : public DisplayObject {
 public:
  Group();

  std::size_t numChildren() const { return children_.size(); }
  DisplayObject* child(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  Ref<DisplayObject> childRef(std::size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
  const std::vector<Ref<DisplayObject>>& children() const { return children_; }
  // Index of a child, or -1.
  int indexOf(const DisplayObject* obj) const;

  // Moves obj to the top of this group, taking it out of its previous group if any.
  // Inserting a group into itself or its own descendant is ignored.
  void insert(Ref<DisplayObject> obj);
  // Same, at position index (clamped to 0..numChildren()).
  void insert(std::size_t index, Ref<DisplayObject> obj);
  // Detaches a child; returns it (null when it is not a child).
  Ref<DisplayObject> remove(DisplayObject* obj);
  void removeAll();

  Bounds localBox() const override;
  Bounds contentBounds() const override;

  ~Group() override;

 protected:
  explicit Group(ObjectKind kind);

 private:
  friend class DisplayObject;
  std::uint64_t nextId();
  std::vector<Ref<DisplayObject>> children_;
  std::uint64_t idCounter_ = 0;  // used when this group is the root of a tree
};

// Makes a group inside parent (on top).
Ref<Group> newGroup(Group& parent);

// A group that draws its children only within a box of its own coordinates, when one
// is set. Touches still reach its children only where they are drawn.
class ClippedGroup : public Group {
 public:
  std::optional<Bounds> clip;
  std::optional<Bounds> localClip() const override { return clip; }
};

Ref<ClippedGroup> newClippedGroup(Group& parent);

}  // namespace mv
