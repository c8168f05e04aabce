#pragma once

// The JSON view of GameState used by the automation `state` and `set_state`
// commands: every field under its own name, `stats`, `tutorial` and `price` as
// objects, lists as arrays whose first element is entry 1 (an empty list is []),
// an unset text as null, flags as 0/1 and booleans as true/false.

#include <nlohmann/json.hpp>
#include <string>

#include "core/GameState.h"

namespace mv {

nlohmann::json stateToJson(const GameState& state);

// Sets the fields named in `fields` (same shape as stateToJson; `stats`,
// `tutorial` and `price` may name only some of their members). Returns "" on
// success; otherwise an error text naming the first unknown field or wrongly
// typed value, and `state` is left unchanged.
std::string applyStateJson(GameState& state, const nlohmann::json& fields);

}  // namespace mv
