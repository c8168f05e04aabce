#pragma once

// The rewards a player sees during the day, drawn beside the day's own pictures: on
// every paid serve the coins of that serve rise as "+N" from the customer and a few
// coins fly to the cash figure, which bumps; a tip shows its amount by the tip jar.
// Nothing of it takes a touch or holds a timer of the day; its scatter comes from the
// effects' own generator.

#include <functional>
#include <optional>

#include "day/DayView.h"
#include "kit/Effects.h"

namespace mv {

class RewardView : public DayView {
 public:
  // Where the reward starts: the customer's picture (none while none shows), the tip jar
  // (none without one) and the cash figure it flies to.
  struct Places {
    std::function<std::optional<Bounds>()> customer, tipJar;
    std::function<Ref<Text>()> cashFigure;
  };
  RewardView(const DayViewContext& context, GameRandom& effects, Places places);

  void on(const DayEvent& event) override;

 private:
  fx::Context fx() const;
  void reward(int coins, int tip);

  DayViewContext c_;
  GameRandom& effects_;
  Places places_;
  int cash_ = 0;  // the cash figure as last shown
  int paid_ = 0;  // the step's change of the cash
  int tip_ = 0;   // the step's tip, doubled when the bust doubled it
};

}  // namespace mv
