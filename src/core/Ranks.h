#pragma once

// The player's ranks, 0 to 5, one row each: the name the stats screen and the reports
// show and the achievement that reaching it completes.

namespace mv {

inline constexpr int kTopRank = 5;

struct Rank {
  const char* name;         // "NEWBIE" (0) to "TYCOON" (5)
  const char* achievement;  // completed on reaching it; null: none
};

// The row of a rank; a rank outside 0..5 reads as the nearest of them.
const Rank& rank(int player_rank);

// The rank's name; a rank outside 0..5 reads as the nearest of them.
inline const char* rankName(int player_rank) { return rank(player_rank).name; }

}  // namespace mv
