// The lookups of the game network's content: an achievement's texts by id and a
// leaderboard's heading.
#include "platform/services/GameNetwork.h"

namespace mv {

const AchievementText* GameNetworkContent::findAchievement(const std::string& id) const {
  for (const AchievementText& a : achievements) {
    if (a.id == id) return &a;
  }
  return nullptr;
}

std::string GameNetworkContent::leaderboardTitle(const std::string& leaderboard) const {
  const auto it = leaderboardTitles.find(leaderboard);
  return it == leaderboardTitles.end() ? "Scores" : it->second;
}

}  // namespace mv
