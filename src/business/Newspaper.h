#pragma once

#include "platform/display/Display.h"
#include "platform/scene/SceneChanger.h"

namespace mv {

struct ScreenContext;

// Where a newspaper page comes to rest and where its hint stands.
struct NewspaperLanding {
  double rotation;   // degrees at the end of the spin
  double dx, dy;     // the page's centre from the screen's centre
  bool hintOnRight;  // the hint's right edge 5 units from the right, else its left edge from the left
};

// The landing of page `whichNews` (1..3; anything else lands like page 1).
NewspaperLanding newspaperLanding(int whichNews);

// The paper within its page picture, in the picture's own units from its centre: the
// pictures carry a clear margin that offsets the paper by the inverse of the landing,
// so that the landed paper lies centred on the screen (tools/art/scenery/Papers.cpp).
Bounds paperWithinPage(const NewspaperLanding& landing);

// The screen "np": a milestone page spins in over the darkened screen, stars burst
// from the middle, and a touch on the landed page leads on to the to-do list.
class NewspaperScreen : public Scene {
 public:
  static constexpr double kSpinMs = 800;
  static constexpr double kBurstDelayMs = 200;
  static constexpr double kStartScale = 0.1;

  NewspaperScreen(const SceneSetup& setup, const ScreenContext& ctx);

 private:
  void land();

  const ScreenContext& ctx_;
  Ref<Image> page_;
  Bounds paper_;  // in the page's local units
  bool leaving_ = false;
};

}  // namespace mv
