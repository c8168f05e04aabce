/*
 * Carries flags between screens in the run's record: counted days or a continued game raise
 * `showAd`, and the to-do list lowers it when it takes the advert.
 */
#include "core/Handovers.h"

namespace mv {

void dayPlayed(GameState& gs) { gs.sceneCtr += 1; }

void dayHeadsForTodo(GameState& gs) {
  if (gs.sceneCtr < 2) return;
  gs.sceneCtr = 0;
  gs.showAd = true;
}

void interstitialDue(GameState& gs) { gs.showAd = true; }

bool takeInterstitial(GameState& gs) {
  if (!gs.online || !gs.showAd) return false;
  gs.showAd = false;
  return true;
}

void dayLeft(GameState& gs) {
  Tutorial& t = gs.tutorial;
  if (gs.num_days == 2 && t.enabled && t.todo2_done == 0) t.todo2 = true;
}

}  // namespace mv
