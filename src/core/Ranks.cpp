/*
 * Looks up a rank's name and achievement in a constant table whose row number is the rank.
 */
#include "core/Ranks.h"

#include <algorithm>
#include <array>

#include "core/Achievements.h"

namespace mv {

namespace {

constexpr std::array<Rank, kTopRank + 1> kRanks{{
    {"NEWBIE", nullptr},
    {"APPRENTICE", nullptr},
    {"ENTREPRENEUR", achievement::kTwoStars},
    {"BUSINESSMAN", achievement::kThreeStars},
    {"BIG TIMER", achievement::kFourStars},
    {"TYCOON", achievement::kTycoon},
}};

}  // namespace

// Rank -1 reads row 0 and rank 9 reads row 5.
const Rank& rank(int player_rank) { return kRanks[static_cast<std::size_t>(std::clamp(player_rank, 0, kTopRank))]; }

}  // namespace mv
