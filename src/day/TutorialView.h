#pragma once

// The in-day tutorial's page across the top of the screen, above everything of the
// day; a touch that begins on it closes it. A hand and a ring beside the page point at
// the tray, button, order or balloon the page is about.

#include <functional>
#include <memory>

#include "day/DayView.h"
#include "kit/Effects.h"

namespace mv {

class TutorialView : public DayView {
 public:
  // What page n is about (null for nothing to point at), as the other views draw it.
  using TargetOf = std::function<Ref<DisplayObject>(int page)>;

  // `root` is the screen's view: the rest of the touch that closes a page goes to it.
  TutorialView(const DayViewContext& context, Group& root, TargetOf targetOf);

  void on(const DayEvent& event) override;

 private:
  void show(int page);
  void pointAt(const DisplayObject& target);
  void remove();

  DayViewContext c_;
  Group& root_;
  TargetOf targetOf_;
  Ref<Image> page_;
  std::unique_ptr<fx::Pointer> pointer_;
};

}  // namespace mv
