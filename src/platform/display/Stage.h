#pragma once

#include <memory>

#include "platform/display/Group.h"
#include "platform/display/Text.h"
#include "platform/runtime/Touch.h"

namespace mv {

// The root group of a run: knows the content size, routes touches and measures text.
// Not owned by a shared pointer; make it a plain member and keep it alive while its
// tree is in use.
class Stage : public Group {
 public:
  Stage(double contentWidth, double contentHeight, std::shared_ptr<TextMeasurer> measurer = nullptr);
  ~Stage() override;

  double contentWidth() const { return width_; }
  double contentHeight() const { return height_; }
  void setContentSize(double w, double h) { width_ = w, height_ = h; }

  const TextMeasurer& textMeasurer() const { return *measurer_; }
  void setTextMeasurer(std::shared_ptr<TextMeasurer> m);

  TouchDispatcher& touch() { return touch_; }
  // A touch's position is taken at most one content size beyond each edge of the
  // content area (a mouse held down outside the window goes further), so that what
  // follows a finger, a dragged object or a scroll, stays near the screen. A position
  // that is not a number counts as the content's origin.
  void dispatchTouch(TouchEvent::Phase phase, int id, double px, double py);
  void setFocus(DisplayObject* obj, int id = 1) { touch_.setFocus(obj, id); }

  // Advances every sprite and emitter in the tree to nowMs (the runtime calls it on
  // each frame).
  void stepAnimations(double nowMs);

 private:
  double width_, height_;
  std::shared_ptr<TextMeasurer> measurer_;
  TouchDispatcher touch_;
  std::vector<Ref<DisplayObject>> animScratch_;
};

}  // namespace mv
