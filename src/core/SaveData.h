#pragma once

// The game state's side of the save store: the eight core counters saved together,
// and every saved field read back (the fields and their keys: SavedFields.h).

#include "core/GameState.h"
#include "core/SavedFields.h"
#include "core/Settings.h"

namespace mv {

// Saves, in this order, "player_cash", "net_worth", "overall_rating",
// "player_rank", "num_days", "rent_days", "rent_price" and "dc_ctr"; the file
// gets them at the end of the event (Settings::commit).
void saveData(const GameState& state, Settings& settings);

// Reads every field that loadData reads (all but "sfx", "music" and
// "lastchallengedate", which the launch reads) from the store, in the save file's
// key order, each as loadField reads it (SavedFields.h): an absent key gives the
// field its default, a real where a whole number belongs its nearest whole number.
// Writes nothing.
void loadData(GameState& state, const Settings& settings, const Settings::Logger& log);

}  // namespace mv
