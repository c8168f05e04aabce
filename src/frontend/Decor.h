#pragma once

#include <array>
#include <string>

#include "platform/display/Display.h"

namespace mv {

struct ScreenContext;
class GameRandom;

// Kindle devices: "Kindle Fire", "KFTT", "KFOT", "KFJWI", "KFJWA".
bool isKindleModel(const std::string& model);

// The panel background "art/bg_panel.png", centred; 115% on 480-pixel-high screens.
Ref<Image> addPanelBackground(const ScreenContext& ctx, Group& parent);

// The four corner ornaments, each flush with its corner (top left, top right, bottom
// left, bottom right).
std::array<Ref<Image>, 4> addSponsorCorners(const ScreenContext& ctx, Group& parent);

// The mascot's blink, one step per 100 ms tick: ten ticks with the blink layer hidden,
// then one on which it shows half the time.
class Blink {
 public:
  // Whether the blink layer shows on this tick.
  bool step(GameRandom& random);

 private:
  int counter_ = 0;
};

}  // namespace mv
