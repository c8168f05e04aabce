#pragma once

// The game state's side of the save store.

#include <functional>
#include <optional>
#include <string>

#include "core/GameState.h"
#include "core/Settings.h"

namespace mv {

// Saves, in this order, "player_cash", "net_worth", "overall_rating",
// "player_rank", "num_days", "rent_days", "rent_price" and "dc_ctr"; the file
// gets them at the end of the event (Settings::commit).
void saveData(const GameState& state, Settings& settings);

// Reads every saved field (all but "sfx", "music" and "lastchallengedate",
// which the launch reads) from the store, in the save file's key order; an
// absent key gives the field its default. A value of the wrong kind (a text
// where a number belongs, a real with a fraction where an integer belongs, null)
// also gives the default, and `log` receives "Ignored settings key <key>: wrong
// type". Writes nothing.
void loadData(GameState& state, const Settings& settings, const std::function<void(const std::string&)>& log);

// A saved integer: a whole number within an int's range, written as an integer or
// as a real ("250.0", as other tools write numbers); nothing for any other value.
std::optional<int> savedInteger(const nlohmann::json& value);

// The indexed save key of a list entry: listKey("graph_items", 3) is "graph_items[3]".
std::string listKey(const char* name, int index);

}  // namespace mv
