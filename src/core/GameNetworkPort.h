#pragma once

// The six calls the game makes on the platform's game network (achievements
// and the leaderboard). Replies arrive later, on the event thread, through the
// callbacks; a call that fails or is refused never replies.

#include <functional>
#include <string>
#include <vector>

#include "core/GameState.h"

namespace mv {

class GameNetworkPort {
 public:
  virtual ~GameNetworkPort() = default;

  // Signs in with the named service ("gamecenter" or "google"); `reply` tells
  // whether a player is signed in.
  virtual void start(const std::string& service, std::function<void(bool signedIn)> reply) = 0;
  // Asks for the player's achievements: per entry an id and a percent complete.
  virtual void loadAchievements(std::function<void(std::vector<Achievement>)> reply) = 0;
  // Reports progress on an achievement, optionally with the completion banner.
  virtual void reportAchievement(const std::string& id, double percent, bool showsCompletionBanner) = 0;
  // Reports a score to a leaderboard.
  virtual void reportScore(const std::string& leaderboard, long long value) = 0;
  // Shows a leaderboard over a time scope ("week"), or every leaderboard when
  // `leaderboard` is empty.
  virtual void showLeaderboards(const std::string& leaderboard, const std::string& timeScope) = 0;
  // Shows the achievements view.
  virtual void showAchievements() = 0;
};

}  // namespace mv
