#pragma once

// The top bar: the strip that pauses and resumes the day, the cash icon and figure
// (flashing while the cash is short), the clock icon and text; and the pause picture.

#include <vector>

#include "day/DayView.h"

namespace mv {

class HudView : public DayView {
 public:
  explicit HudView(const DayViewContext& context);

  void on(const DayEvent& event) override;
  void detach() override;

 private:
  void showPause(bool paused);

  DayViewContext c_;
  Ref<Rect> strip_;
  Ref<Image> cashIcon_, clockIcon_;
  Ref<Text> cashText_, clockText_;
  Ref<Image> pausePic_;
  ListenerId stripListener_{};
  bool cashRed_ = false;
};

}  // namespace mv
