#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/services/GameNetwork.h"
#include "platform/services/Overlay.h"

namespace mv {

// The local game network's views, drawn in the host's theme into its layer. The
// caller owns the returned group and removes it to close the view.

// Where the completion banner rests, and where it waits above the screen. On short
// (480-unit) content it is drawn smaller and rests in the top 40 units, above the day
// summary's panel and its headline.
inline constexpr double kBannerRestY = 46, kBannerHiddenY = -40;
inline constexpr double kShortContent = 500, kBannerShortScale = 0.58, kBannerShortRestY = 20;
// Where the banner rests and its scale on content `height` units tall.
inline double bannerRestY(double height) { return height < kShortContent ? kBannerShortRestY : kBannerRestY; }
inline double bannerScale(double height) { return height < kShortContent ? kBannerShortScale : 1.0; }

// The completion banner of an achievement (its badge, "Achievement unlocked!" and its
// name), placed above the top edge at its scale: the caller slides it in and out. With
// the theme's sparkle picture, sparkles twinkle on its board while it shows.
Ref<Group> drawAchievementBanner(OverlayHost& host, const AchievementText& achievement);

// The achievements page: every achievement of the game with its badge, name and
// description, done or its percent (from the stored best percents). `close` runs on
// its button or a tap beside the panel.
Ref<Group> drawAchievementsPage(OverlayHost& host, const std::map<std::string, double>& achievements,
                                const GameNetworkContent& content, std::function<void()> close);

// The leaderboard page: each leaderboard's best scores, best first, each row with the
// name of the player who made it.
Ref<Group> drawLeaderboardPage(OverlayHost& host, const std::map<std::string, std::vector<double>>& scores,
                               const GameNetworkContent& content, const std::string& player,
                               std::function<void()> close);

// The percent as shown on the page: whole percents, rounded down (never "100%" before
// it is done).
std::string percentText(double percent);

}  // namespace mv
