#pragma once

// The day's sounds: the effect, voice or music operation each event calls for, and the
// rain's loop on rainy days (silent while paused and after the closing).

#include "day/DayView.h"

namespace mv {

class DaySounds : public DayView {
 public:
  // Starts the rain's loop when it rains.
  DaySounds(const ScreenContext& ctx, const DayModel& model);
  ~DaySounds() override;
  DaySounds(const DaySounds&) = delete;
  DaySounds& operator=(const DaySounds&) = delete;

  void on(const DayEvent& event) override;

 private:
  void startRain();
  void stopRain();

  const ScreenContext& ctx_;
  const DayModel& model_;
  int rainChannel_ = -1;  // the rain's channel, -1 when silent
};

}  // namespace mv
