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
// key order; an absent key gives the field its default. A value of the wrong kind
// (a text where a number belongs, a real with a fraction where an integer belongs,
// null) also gives the default, and `log` receives "Ignored settings key <key>:
// wrong type". Writes nothing.
void loadData(GameState& state, const Settings& settings, const Settings::Logger& log);

}  // namespace mv
