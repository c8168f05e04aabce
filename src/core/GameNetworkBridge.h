#pragma once

#include "core/GameNetworkPort.h"
#include "platform/services/GameNetwork.h"

namespace mv {

// The game's six game-network calls carried out by the platform's game network.
class GameNetworkBridge final : public GameNetworkPort {
 public:
  explicit GameNetworkBridge(GameNetwork& network) : network_(network) {}

  void start(const std::string& service, std::function<void(bool)> reply) override {
    network_.start(service, std::move(reply));
  }
  void loadAchievements(std::function<void(std::vector<Achievement>)> reply) override {
    network_.loadAchievements([reply = std::move(reply)](const std::vector<AchievementInfo>& list) {
      std::vector<Achievement> out;
      out.reserve(list.size());
      for (const AchievementInfo& a : list) out.push_back({a.id, a.percentComplete});
      reply(std::move(out));
    });
  }
  // The local network shows its completion banner itself when an entry reaches 100.
  void reportAchievement(const std::string& id, double percent, bool) override {
    network_.reportAchievement(id, percent);
  }
  void reportScore(const std::string& leaderboard, long long value) override {
    network_.reportScore(leaderboard, static_cast<double>(value));
  }
  void showLeaderboards(const std::string&, const std::string&) override { network_.showLeaderboards(); }
  void showAchievements() override { network_.showAchievements(); }

 private:
  GameNetwork& network_;
};

}  // namespace mv
