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

  // The cash figure (the serve's coins fly to it).
  const Ref<Text>& cashFigure() const { return cashText_; }

 private:
  void showPause(bool paused);

  DayViewContext c_;
  Ref<Rect> bar_;  // opaque, under the strip, so the top bar reads on every location
  Ref<Rect> strip_;
  Ref<Image> cashIcon_, clockIcon_;
  Ref<Text> cashText_, clockText_;
  Ref<Image> pausePic_;
  Ref<Rect> pauseDim_;  // the scene dimmed behind the pause picture
  ListenerId stripListener_{};
  bool cashRed_ = false;
};

}  // namespace mv
