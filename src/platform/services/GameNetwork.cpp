/*
 * Keeps a signed-in player's achievements and scores in memory and in a JSON file, and shows them
 * as banners and pages on the overlay host. The constructor loads the file, but reports and pages
 * are ignored until start() has signed the player in. A report is logged first, then merged into
 * the maps and saved; an achievement that newly reaches 100 percent also starts a banner. At most
 * one page is open at a time, while several banners may be on their way at once.
 */
#include "platform/services/GameNetwork.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#ifndef __EMSCRIPTEN__
#include <pwd.h>
#include <unistd.h>
#endif

#include "platform/display/Utf8.h"
#include "platform/services/GameNetworkViews.h"

namespace mv {

std::string deviceAccountName() {
#ifdef __EMSCRIPTEN__
  return "";
#else
  struct passwd pw {};
  struct passwd* found = nullptr;
  std::vector<char> buf(16384);
  // getpwuid_r returns 0 with a null result when the user has no entry, so both are checked. The
  // strings in pw point into buf and have to be copied before it goes.
  if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) != 0 || !found) return "";
  // The full name is the first field of the comment; a login stands in for a missing one.
  std::string full = pw.pw_gecos ? pw.pw_gecos : "";
  // "Ann Lee,Room 4" gives "Ann Lee"; without a comma, find returns npos and the whole text stays.
  // A name of spaces alone falls through to the login.
  full = full.substr(0, full.find(','));
  std::string name = full.find_first_not_of(' ') != std::string::npos ? full : (pw.pw_name ? pw.pw_name : "");
  return std::string(firstCodePoints(name, LocalGameNetwork::kPlayerNameMax));
#endif
}

LocalGameNetwork::LocalGameNetwork(Files& files, EventLog& log, Console& console, OverlayHost& host,
                                   bool playerSignedIn)
    : files_(files), log_(log), console_(console), host_(host), signedIn_(false), signedIn0_(playerSignedIn) {
  player_ = deviceAccountName();
  if (player_.empty()) player_ = kDefaultPlayer;
  // Comes after the account name and the default, so that a usable "player" in the file replaces
  // them.
  load();
  listener_ = host_.listen(nullptr, [this] {
    closeView();
    for (auto& b : banners_) b->removeSelf();
    banners_.clear();
  });
}

LocalGameNetwork::~LocalGameNetwork() {
  // The host's callback captures this, so it has to be withdrawn before the members it uses go
  // away.
  host_.unlisten(listener_);
  if (view_) view_->removeSelf();
  for (auto& b : banners_) b->removeSelf();
}

void LocalGameNetwork::load() {
  const auto text = files_.read(Folder::kDocuments, kFileName);
  if (!text) return;
  // With exceptions turned off, bad JSON gives a discarded value, which isn't an object and so
  // ends in the message below.
  const auto doc = nlohmann::json::parse(*text, nullptr, false);
  if (!doc.is_object()) {
    console_.print(std::string("Couldn't read ") + kFileName + ": not a JSON object");
    return;
  }
  // A name the player gave in the file stands for the device's account name.
  if (const auto p = doc.find("player"); p != doc.end() && p->is_string()) {
    std::string name(firstCodePoints(p->get<std::string>(), kPlayerNameMax));
    if (name.find_first_not_of(" \t") != std::string::npos && name.find('\n') == std::string::npos) {
      player_ = name;
      playerFromFile_ = true;
    }
  }
  if (const auto a = doc.find("achievements"); a != doc.end() && a->is_object()) {
    for (const auto& [id, pct] : a->items()) {
      if (pct.is_number() && std::isfinite(pct.get<double>()))
        achievements_[id] = std::clamp(pct.get<double>(), 0.0, 100.0);
    }
  }
  if (const auto s = doc.find("scores"); s != doc.end() && s->is_object()) {
    for (const auto& [board, list] : s->items()) {
      if (!list.is_array()) continue;
      // A board whose array holds no usable number still gets an empty list here; the leaderboard
      // page skips such boards.
      auto& kept = scores_[board];
      for (const auto& v : list) {
        if (v.is_number() && std::isfinite(v.get<double>())) kept.push_back(v.get<double>());
      }
      std::sort(kept.begin(), kept.end(), std::greater<>());
      if (kept.size() > kScoresKept) kept.resize(kScoresKept);
    }
  }
}

void LocalGameNetwork::save() {
  nlohmann::json a = nlohmann::json::object(), s = nlohmann::json::object();
  for (const auto& [id, pct] : achievements_) a[id] = numberJson(pct);
  for (const auto& [board, list] : scores_) {
    auto& out = s[board] = nlohmann::json::array();
    for (double v : list) out.push_back(numberJson(v));
  }
  nlohmann::json doc = {{"achievements", a}, {"scores", s}};
  // Only a name that came from the file goes back into it. Writing the device's name would pin it,
  // and a later change of the account name would no longer show.
  if (playerFromFile_) doc["player"] = player_;
  // The replace handler swaps invalid UTF-8 in an id or a name for a replacement character; the
  // default handler would throw.
  if (!files_.write(Folder::kDocuments, kFileName,
                    doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n")) {
    console_.print(std::string("Couldn't save ") + kFileName);
  }
}

void LocalGameNetwork::start(const std::string& /*serviceName*/, std::function<void(bool)> callback) {
  signedIn_ = signedIn0_;
  if (callback) callback(signedIn_);
}

void LocalGameNetwork::loadAchievements(std::function<void(const std::vector<AchievementInfo>&)> callback) {
  if (!signedIn_ || !callback) return;
  std::vector<AchievementInfo> list;
  for (const auto& [id, pct] : achievements_) list.push_back({id, pct});
  callback(list);
}

void LocalGameNetwork::reportAchievement(const std::string& id, double percent) {
  if (!signedIn_ || id.empty() || !std::isfinite(percent)) return;
  // The log gets the percent as reported, before clamping and even when it is no improvement: 150
  // is logged as 150 and stored as 100.
  log_.add(LogList::kAchievements, nlohmann::json::array({id, numberJson(percent)}));
  percent = std::clamp(percent, 0.0, 100.0);
  const auto it = achievements_.find(id);
  // -1 lies below the clamped range, so a first report of 0 is still stored.
  const double before = it == achievements_.end() ? -1 : it->second;
  // Progress never goes down, and a repeated 100 stops here, so an achievement's banner isn't
  // shown again.
  if (percent <= before) return;
  achievements_[id] = percent;
  save();
  if (percent >= 100) showBanner(id);
}

void LocalGameNetwork::reportScore(const std::string& leaderboard, double value) {
  if (!signedIn_ || leaderboard.empty() || !std::isfinite(value)) return;
  log_.add(LogList::kScores, nlohmann::json::array({leaderboard, numberJson(value)}));
  auto& kept = scores_[leaderboard];
  // Keeps the list in descending order, with a new score after its equals: 30 put into 50, 30, 10
  // gives 50, 30, 30, 10. In a full list, a score below the rest lands last and is cut off again
  // by the resize.
  kept.insert(std::upper_bound(kept.begin(), kept.end(), value, std::greater<>()), value);
  if (kept.size() > kScoresKept) kept.resize(kScoresKept);
  save();
}

void LocalGameNetwork::showBanner(const std::string& id) {
  if (!host_.attached()) return;
  const AchievementText* known = content_.findAchievement(id);
  const AchievementText generic{id, "New achievement!", "", kGenericBadge};
  auto banner = drawAchievementBanner(host_, known ? *known : generic);
  banners_.push_back(banner);

  Runtime& rt = *host_.runtime();
  Scope& scope = *host_.scope();
  TweenParams in;
  in.y = bannerRestY(host_.height());
  in.time = kBannerInMs;
  in.easing = easing::outQuad;
  // Its listener hears the banner as it comes to rest.
  in.onComplete = [this] {
    if (bannerShown_) bannerShown_();
  };
  rt.transitionTo(scope, banner, in);
  TweenParams out;
  out.y = kBannerHiddenY;
  out.time = kBannerInMs;
  // Both slides are queued now, so this delay counts from the start: in from 0 to 400 ms, at rest
  // until 2900, gone at 3300.
  out.delay = kBannerInMs + kBannerHoldMs;
  out.easing = easing::inQuad;
  // The address only serves to find the banner in banners_. If the list was emptied in the
  // meantime, nothing matches and nothing is removed.
  DisplayObject* raw = banner.get();
  out.onComplete = [this, raw] {
    std::erase_if(banners_, [raw](const Ref<Group>& b) {
      if (b.get() != raw) return false;
      b->removeSelf();
      return true;
    });
  };
  rt.transitionTo(scope, banner, out);
  // The banner's sparkles twinkle one after the other while it rests.
  double delay = kBannerInMs;
  for (const auto& part : banner->children()) {
    if (part->name != "achievement_sparkle") continue;
    // Each beat takes 600 ms and the next starts 900 ms after it: the first sparkle grows at 400,
    // 1300 and 2200 ms, the others each 220 ms later. The angles are end values, so each beat
    // turns a further quarter.
    for (int beat = 0; beat < 3; ++beat) {
      TweenParams grow;
      grow.xScale = grow.yScale = 1.1;
      grow.rotation = 90.0 * (beat + 1);
      grow.delay = delay + 900.0 * beat;
      grow.time = 300;
      grow.easing = easing::outQuad;
      rt.transitionTo(scope, part, grow);
      TweenParams shrink;
      shrink.xScale = shrink.yScale = 0.2;
      shrink.delay = grow.delay + grow.time;
      shrink.time = 300;
      shrink.easing = easing::inQuad;
      rt.transitionTo(scope, part, shrink);
    }
    delay += 220;
  }
}

void LocalGameNetwork::closeView() {
  if (view_) view_->removeSelf();
  view_.reset();
}

// The key itself isn't looked at: whatever key the caller passes closes an open page.
bool LocalGameNetwork::pressKey(Key) {
  if (!view_) return false;
  closeView();
  return true;
}

void LocalGameNetwork::showLeaderboards() {
  if (!signedIn_) return;
  // An open page goes first, as assigning view_ alone wouldn't take the old one off the overlay.
  closeView();
  if (host_.attached()) view_ = drawLeaderboardPage(host_, scores_, content_, player_, [this] { closeView(); });
}

void LocalGameNetwork::showAchievements() {
  if (!signedIn_) return;
  closeView();
  if (host_.attached()) view_ = drawAchievementsPage(host_, achievements_, content_, [this] { closeView(); });
}

}  // namespace mv
