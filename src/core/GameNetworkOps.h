#pragma once

// The game's use of the game network. Every operation sends nothing while no
// player is signed in (`loggedIntoGC` false), except start, which signs in.
// Android takes its own form where the platforms differ; every other platform,
// the desktop included, takes the iOS form.
//
// The replies captured here refer to `state` and `network`, which the app owns
// for the whole run.

#include <string>

#include "core/GameNetworkPort.h"
#include "core/GameState.h"

namespace mv {

// The leaderboard of the iOS form.
inline constexpr const char* kLeaderboardIos = "MNV03022010";

// Starts the game network with `gameService` (at app start and each resume).
// The reply sets `loggedIntoGC`; once signed in, the iOS form loads the
// achievements into the cache.
void startGameNetwork(GameState& state, GameNetworkPort& network);

// Loads the achievements; entry i of the reply overwrites entry i of
// `achievements` (the list is not emptied first; longer replies extend it).
void loadAchievements(GameState& state, GameNetworkPort& network);

// Reports `percent` for `id` with the completion banner, unless the cache holds
// that id at 100 already; either way the achievements are loaded again. True
// when the achievement was already complete.
bool unlockAchievement(GameState& state, GameNetworkPort& network, const std::string& id, double percent);

// Reports `net_worth` to the leaderboard of the platform (Android: the
// leaderboard id of the build settings).
void reportScore(const GameState& state, GameNetworkPort& network, const std::string& androidLeaderboard);

// Shows the leaderboard "MNV03022010" over the week, or on Android all
// leaderboards.
void showLeaderboards(const GameState& state, GameNetworkPort& network);

// Shows the achievements (not on Android).
void showAchievements(const GameState& state, GameNetworkPort& network);

}  // namespace mv
