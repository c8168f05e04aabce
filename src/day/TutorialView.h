#pragma once

// The in-day tutorial's page across the top of the screen, above everything of the
// day; a touch that begins on it closes it.

#include "day/DayView.h"

namespace mv {

class TutorialView : public DayView {
 public:
  // `root` is the screen's view: the rest of the touch that closes a page goes to it.
  TutorialView(const DayViewContext& context, Group& root);

  void on(const DayEvent& event) override;

 private:
  void show(int page);
  void remove();

  DayViewContext c_;
  Group& root_;
  Ref<Image> page_;
};

}  // namespace mv
