#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace mv {

class DisplayObject;
class Group;

using ListenerId = std::uint64_t;

struct TouchEvent {
  enum class Phase { Began, Moved, Ended, Cancelled };
  Phase phase = Phase::Began;
  int id = 1;                       // the mouse is touch 1
  double x = 0, y = 0;              // content units
  double xStart = 0, yStart = 0;    // where this touch began
  DisplayObject* target = nullptr;  // the object whose listener is running
};

// Returns true when it handled the touch; false lets it fall through to the object below.
using TouchListener = std::function<bool(const TouchEvent&)>;

// Routes touches through a display tree (the Stage owns one for its tree).
//
// A touch with a focus object goes to that object only. Otherwise the candidates are
// the objects with touch listeners that are effectively visible (or hit-testable) and
// under the point, topmost first: a child is above its group, later siblings above
// earlier ones, a group is under the point when one of its visible descendants is,
// and a clipping widget only where its clip box is. All listeners of a candidate run
// in the order they were added; the first candidate with a listener returning true
// ends the dispatch. Candidates and their listeners are fixed when the dispatch
// starts, so listener changes made during it take effect afterwards. Focus ends with
// the touch (after Ended or Cancelled) and is dropped when its object leaves the tree.
class TouchDispatcher {
 public:
  explicit TouchDispatcher(Group& root);

  void dispatch(TouchEvent::Phase phase, int id, double x, double y);
  // Capture (obj) or release (nullptr) touch `id`.
  void setFocus(DisplayObject* obj, int id = 1);
  // The live focus object of a touch, or null.
  DisplayObject* focus(int id = 1) const;
  bool isDispatching() const { return depth_ > 0; }

  // Objects that would be offered a touch at (x, y), topmost first (no focus applied).
  std::vector<std::shared_ptr<DisplayObject>> candidatesAt(double x, double y) const;

 private:
  struct TouchState {
    double xStart = 0, yStart = 0;
    std::weak_ptr<DisplayObject> focus;
    DisplayObject* rootFocus = nullptr;  // the root itself (not owned by a shared pointer)
    bool hasFocus = false;
  };
  bool contains(const DisplayObject* obj) const;
  DisplayObject* liveFocus(const TouchState& st) const;

  Group& root_;
  std::map<int, TouchState> touches_;
  int depth_ = 0;
};

}  // namespace mv
