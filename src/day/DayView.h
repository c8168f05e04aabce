#pragma once

// A view of the day: pictures in the screen's layers that draw the model and react to
// the events of its steps; the player's touches on them become the model's steps,
// whose events `act` hands to every view.

#include <functional>

#include "core/GameRandom.h"
#include "day/DayEvents.h"
#include "day/DayLayers.h"
#include "day/DayModel.h"
#include "platform/runtime/Runtime.h"

namespace mv {

struct ScreenContext;

struct DayViewContext {
  const ScreenContext& ctx;
  Scope& scope;  // the screen's: tweens and timers end with it
  DayModel& model;
  DayLayers& layers;
  const DayLayout& layout;
  std::function<void(const DayEvents&)> act;
};

class DayView {
 public:
  virtual ~DayView() = default;
  // One event of a step, in the step's order; the model holds the step's outcome.
  virtual void on(const DayEvent& event) = 0;
  // Continue was pressed: the view's touches end before the switch.
  virtual void detach() {}
};

}  // namespace mv
