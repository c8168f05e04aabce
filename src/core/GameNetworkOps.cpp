/*
 * Turns the game's sign-in, achievement, score and view requests into calls on the port. The
 * sign-in reply sets `loggedIntoGC`, and while that is false the other operations return before
 * they reach the port. Replies fill the achievement cache in the state, which unlocking consults
 * so that a finished achievement is not reported again.
 */
#include "core/GameNetworkOps.h"

namespace mv {

void startGameNetwork(GameState& state, GameNetworkPort& network) {
  network.start(state.gameService, [&state, &network](bool signedIn) {
    // Set before the load below, which returns at once while the flag is false.
    state.loggedIntoGC = signedIn;
    // Android signs in by a separate user-initiated login, which this game
    // network does not need; it fills its cache only through unlocks.
    if (signedIn && !isAndroid(state.whichPlatform)) loadAchievements(state, network);
  });
}

void loadAchievements(GameState& state, GameNetworkPort& network) {
  if (!state.loggedIntoGC) return;
  network.loadAchievements([&state](std::vector<Achievement> reply) {
    // With three entries cached, a reply of two leaves the third as it was.
    for (std::size_t i = 0; i < reply.size(); ++i) {
      if (i < state.achievements.size())
        state.achievements[i] = std::move(reply[i]);
      else
        state.achievements.push_back(std::move(reply[i]));
    }
  });
}

bool unlockAchievement(GameState& state, GameNetworkPort& network, const std::string& id, double percent) {
  bool complete = false;
  for (const Achievement& a : state.achievements)
    if (a.id == id && a.percentComplete >= 100) complete = true;
  if (!state.loggedIntoGC) return complete;
  if (!complete) network.reportAchievement(id, percent, true);
  // The reply may arrive after the return, so the result reflects the cache as it stood before
  // this call.
  loadAchievements(state, network);
  return complete;
}

void reportScore(const GameState& state, GameNetworkPort& network, const std::string& androidLeaderboard) {
  if (!state.loggedIntoGC) return;
  network.reportScore(isAndroid(state.whichPlatform) ? androidLeaderboard : kLeaderboardIos, state.net_worth);
}

void showLeaderboards(const GameState& state, GameNetworkPort& network) {
  if (!state.loggedIntoGC) return;
  if (isAndroid(state.whichPlatform))
    network.showLeaderboards("", "");
  else
    network.showLeaderboards(kLeaderboardIos, "week");
}

void showAchievements(const GameState& state, GameNetworkPort& network) {
  if (!state.loggedIntoGC || isAndroid(state.whichPlatform)) return;
  network.showAchievements();
}

}  // namespace mv
