#pragma once

// What one screen leaves for another, as named steps on the run's record: the day
// counts itself, the way to the to-do list makes an interstitial advert due, the to-do
// list takes it. The fields they keep (`sceneCtr`, `showAd`, `tutorial`) stay in
// GameState, so the automation's state reads and sets them as before.

#include "core/GameState.h"

namespace mv {

// A day was played: the advert cadence counts it.
void dayPlayed(GameState& gs);

// The day ends on its way to the to-do list: once two days have been counted the
// cadence restarts and an interstitial is due.
void dayHeadsForTodo(GameState& gs);

// A saved game is continued from the title: an interstitial is due on the to-do list.
void interstitialDue(GameState& gs);

// The to-do list opens: true when an interstitial is due and the device is online, and
// then it is no longer due; offline it stays due.
bool takeInterstitial(GameState& gs);

// The day is left: after the second day of a tutorial the to-do list's second page is
// due (once, until it has been shown).
void dayLeft(GameState& gs);

}  // namespace mv
