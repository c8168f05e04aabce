/*
 * Moves the game state to and from the settings store through the saved-field table.
 */
#include "core/SaveData.h"

namespace mv {

void saveData(const GameState& s, Settings& settings) {
  saveFields(settings, s,
             {&GameState::player_cash, &GameState::net_worth, &GameState::overall_rating, &GameState::player_rank,
              &GameState::num_days, &GameState::rent_days, &GameState::rent_price, &GameState::dailychallenge_ctr});
}

void loadData(GameState& s, const Settings& settings, const Settings::Logger& log) {
  for (const SavedField& f : kSavedFields) {
    // Fields read at launch are passed over, so their current values survive this load.
    if (f.readAt == ReadAt::kLaunch) continue;
    loadField(s, settings, f, log);
  }
}

}  // namespace mv
