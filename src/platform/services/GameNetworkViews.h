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

// Where the completion banner rests, and where it waits above the screen.
inline constexpr double kBannerRestY = 46, kBannerHiddenY = -40;

// The completion banner of an achievement (its badge, "Achievement unlocked!" and its
// name), placed above the top edge: the caller slides it in and out.
Ref<Group> drawAchievementBanner(OverlayHost& host, const AchievementText& achievement);

// The achievements page: every achievement of the game with its badge, name and
// description, done or its percent (from the stored best percents). `close` runs on
// its button or a tap beside the panel.
Ref<Group> drawAchievementsPage(OverlayHost& host, const std::map<std::string, double>& achievements,
                                std::function<void()> close);

// The leaderboard page: each leaderboard's best scores, best first, each row with the
// name of the player who made it.
Ref<Group> drawLeaderboardPage(OverlayHost& host, const std::map<std::string, std::vector<double>>& scores,
                               const std::string& player, std::function<void()> close);

// The percent as shown on the page: whole percents, rounded down (never "100%" before
// it is done).
std::string percentText(double percent);

}  // namespace mv
