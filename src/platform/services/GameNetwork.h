#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/runtime/Keys.h"
#include "platform/services/Console.h"
#include "platform/services/EventLog.h"
#include "platform/services/Files.h"
#include "platform/services/Overlay.h"

namespace mv {

struct AchievementInfo {
  std::string id;
  double percentComplete = 0;
  friend bool operator==(const AchievementInfo&, const AchievementInfo&) = default;
};

// How the local game network names an achievement: our own texts and a badge picture.
struct AchievementText {
  std::string id, name, description, badge;
};
// What the game tells the local game network about its achievements and leaderboards
// (the game's content, handed over at launch): every achievement it reports, in the
// order of their ids, and each leaderboard's heading by id.
struct GameNetworkContent {
  std::vector<AchievementText> achievements;
  std::map<std::string, std::string> leaderboardTitles;

  // The entry of an id, or null for an id the game does not report.
  const AchievementText* findAchievement(const std::string& id) const;
  // The heading of a leaderboard on its page: its title, else "Scores".
  std::string leaderboardTitle(const std::string& leaderboard) const;
};
// The badge of an achievement without an entry.
inline constexpr const char* kGenericBadge = "art/badge_generic.png";

// The platform's game network: achievements and leaderboards. Nothing reaches a
// network that has no player signed in, and no callback is called then.
class GameNetwork {
 public:
  virtual ~GameNetwork() = default;
  virtual void start(const std::string& serviceName, std::function<void(bool signedIn)> callback) = 0;
  virtual bool signedIn() const = 0;
  virtual void loadAchievements(std::function<void(const std::vector<AchievementInfo>&)> callback) = 0;
  virtual void reportAchievement(const std::string& id, double percent) = 0;
  virtual void reportScore(const std::string& leaderboard, double value) = 0;
  virtual void showLeaderboards() = 0;
  virtual void showAchievements() = 0;
  // `shown` runs each time a completion banner has come in (the game plays its sound).
  virtual void setBannerListener(std::function<void()> shown) { (void)shown; }
};

// A game network of our own on the desktop, kept in "gamenetwork.json" in the documents
// folder: each reported achievement with its best percent, and each leaderboard's best
// scores. Replies come at once (within the call). Reaching 100 percent slides a
// completion banner with the badge and the name in from the top and out again; the
// achievements and leaderboard pages (GameNetworkViews.h) close with their button, a
// tap beside the panel, Enter or Escape. Every score on it is the signed-in player's:
// the leaderboard names them by the "player" of the file when it has one, else by the
// device's account (the full name of the desktop's user, else the login), else "You".
// The name of the device's user account ("" when there is none to ask, as in a browser).
std::string deviceAccountName();

class LocalGameNetwork : public GameNetwork {
 public:
  static constexpr const char* kFileName = "gamenetwork.json";
  static constexpr std::size_t kScoresKept = 10;
  static constexpr double kBannerInMs = 400, kBannerHoldMs = 2500;
  static constexpr const char* kDefaultPlayer = "You";
  static constexpr std::size_t kPlayerNameMax = 24;  // characters of a name from the file

  LocalGameNetwork(Files& files, EventLog& log, Console& console, OverlayHost& host, bool playerSignedIn);
  ~LocalGameNetwork() override;

  void start(const std::string& serviceName, std::function<void(bool)> callback) override;
  bool signedIn() const override { return signedIn_; }
  void loadAchievements(std::function<void(const std::vector<AchievementInfo>&)> callback) override;
  void reportAchievement(const std::string& id, double percent) override;
  void reportScore(const std::string& leaderboard, double value) override;
  void showLeaderboards() override;
  void showAchievements() override;
  void setBannerListener(std::function<void()> shown) override { bannerShown_ = std::move(shown); }

  // The game's achievements and leaderboards, as the banner and the pages name them.
  void setContent(GameNetworkContent content) { content_ = std::move(content); }

  // The stored state (for tests and the views).
  const std::map<std::string, double>& achievements() const { return achievements_; }
  const std::map<std::string, std::vector<double>>& scores() const { return scores_; }
  bool viewShowing() const { return view_ != nullptr; }
  const std::string& playerName() const { return player_; }
  // Enter or Escape closes a page on show; true when one took the key.
  bool pressKey(Key key);

 private:
  void load();
  void save();
  void showBanner(const std::string& id);
  void closeView();

  Files& files_;
  EventLog& log_;
  Console& console_;
  OverlayHost& host_;
  bool signedIn_;
  bool signedIn0_;  // whether a player is signed in on this device
  GameNetworkContent content_;
  std::map<std::string, double> achievements_;
  std::map<std::string, std::vector<double>> scores_;  // best first
  std::string player_;
  bool playerFromFile_ = false;
  Ref<Group> view_;
  std::vector<Ref<Group>> banners_;
  std::function<void()> bannerShown_;
  std::uint64_t listener_ = 0;
};

}  // namespace mv
