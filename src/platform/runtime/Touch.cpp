/*
 * Finds which display objects a touch reaches and calls their listeners. dispatch keeps one
 * TouchState per touch id, holding its start point and focus, and from it picks either the live
 * focus object or the candidates that collect gathers from the tree. It fixes that list before the
 * first listener runs, then walks it until one object handles the event. Ended and Cancelled
 * remove the state.
 */
#include "platform/runtime/Touch.h"

#include "platform/display/Group.h"

namespace mv {

namespace {

// Adds the touch candidates of o's subtree to out, topmost first; returns whether o
// (or a descendant that can be touched) is under the point.
bool collect(const Ref<DisplayObject>& o, double x, double y, std::vector<Ref<DisplayObject>>& out) {
  // Returning here prunes the whole subtree, so children of a hidden group are not tested.
  if (!o->isVisible && !o->isHitTestable) return false;
  bool under = false;
  // A point outside the clip box rules out the children as well; inside it the object counts as
  // hit even where no child is.
  if (auto clip = o->localClip()) {
    if (!o->contentTransform().applyBox(*clip).contains(x, y)) return false;
    under = true;
  }
  if (o->kind() == ObjectKind::Group || o->kind() == ObjectKind::Widget) {
    const auto& kids = static_cast<const Group&>(*o).children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
      if (collect(*it, x, y, out)) under = true;
  } else {
    under = o->contentBounds().contains(x, y);
  }
  // Added after the children, which puts a group behind its descendants in the topmost-first
  // order.
  if (under && o->hasTouchListeners()) out.push_back(o);
  return under;
}

}  // namespace

TouchDispatcher::TouchDispatcher(Group& root) : root_(root) {}

bool TouchDispatcher::contains(const DisplayObject* obj) const {
  for (const DisplayObject* p = obj; p; p = p->parent())
    if (p == &root_) return true;
  return false;
}

DisplayObject* TouchDispatcher::liveFocus(const TouchState& st) const {
  if (!st.hasFocus) return nullptr;
  // The root may have no shared owner, in which case a weak pointer to it would look expired;
  // hence the raw pointer.
  if (st.rootFocus) return st.rootFocus;
  auto f = st.focus.lock();
  return f && contains(f.get()) ? f.get() : nullptr;
}

std::vector<Ref<DisplayObject>> TouchDispatcher::candidatesAt(double x, double y) const {
  std::vector<Ref<DisplayObject>> out;
  const auto& kids = root_.children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) collect(*it, x, y, out);
  // The root covers the whole screen.
  if (root_.hasTouchListeners()) {
    auto self = root_.weak_from_this().lock();
    // If no shared pointer owns the root, this makes one that points to it without owning it.
    out.push_back(self ? self : Ref<DisplayObject>(Ref<DisplayObject>{}, &root_));
  }
  return out;
}

void TouchDispatcher::setFocus(DisplayObject* obj, int id) {
  TouchState& st = touches_[id];
  st.hasFocus = obj != nullptr;
  st.rootFocus = obj == &root_ ? obj : nullptr;
  st.focus = obj ? obj->weak_from_this() : std::weak_ptr<DisplayObject>{};
}

DisplayObject* TouchDispatcher::focus(int id) const {
  auto it = touches_.find(id);
  return it == touches_.end() ? nullptr : liveFocus(it->second);
}

void TouchDispatcher::dispatch(TouchEvent::Phase phase, int id, double x, double y) {
  struct Depth {
    int& d;
    explicit Depth(int& v) : d(v) { ++d; }
    ~Depth() { --d; }
  } depth(depth_);

  const bool began = phase == TouchEvent::Phase::Began;
  auto found = touches_.find(id);
  // Began replaces any state left under this id, including a focus. Another phase for an unknown
  // id starts a state at the current point.
  if (began || found == touches_.end()) {
    TouchState fresh;
    fresh.xStart = x;
    fresh.yStart = y;
    found = touches_.insert_or_assign(id, fresh).first;
  }
  TouchEvent e{phase, id, x, y, found->second.xStart, found->second.yStart, nullptr};

  // Fix who hears this event, and with which listeners, before anyone runs.
  struct Hearing {
    // Keeps the object alive through the dispatch, so raw stays usable for contains. It is null
    // for a root without a shared owner.
    Ref<DisplayObject> obj;
    DisplayObject* raw;
    std::vector<std::shared_ptr<TouchListener>> listeners;
  };
  std::vector<Hearing> hearing;
  if (DisplayObject* f = liveFocus(found->second)) {
    hearing.push_back({f->weak_from_this().lock(), f, f->touchListeners()});
  } else {
    // Clears a focus whose object died or left the tree, so it does not come back if the object is
    // inserted again.
    found->second.hasFocus = false;
    for (auto& c : candidatesAt(x, y)) {
      DisplayObject* raw = c.get();
      hearing.push_back({std::move(c), raw, raw->touchListeners()});
    }
  }

  const bool focused = hearing.size() == 1 && liveFocus(found->second) == hearing[0].raw;
  for (auto& h : hearing) {
    // An object that left the tree during this dispatch hears nothing more.
    if (!contains(h.raw)) continue;
    e.target = h.raw;
    // A true result does not stop the object's remaining listeners, only the objects after it.
    bool handled = false;
    for (auto& l : h.listeners)
      if ((*l)(e)) handled = true;
    if (handled || focused) break;
  }

  // Erased by key, since a listener may have ended the same touch in a nested dispatch and left
  // found invalid.
  if (phase == TouchEvent::Phase::Ended || phase == TouchEvent::Phase::Cancelled) touches_.erase(id);
}

}  // namespace mv
