#pragma once

// The closing of a business day as plain rules: the books folded into GameState, the
// rank tests, the summary's texts, the results saved and where Continue leads. The day
// screen runs them in the closing's order and does the drawing and the reporting.

#include <array>
#include <string>
#include <vector>

#include "core/GameRandom.h"
#include "core/GameState.h"
#include "core/Settings.h"
#include "day/DayRecords.h"

namespace mv {

// The time played by a day that closed at `clock`: clock / 420, to the nearest hundredth
// (2.43 for a 5:00 PM close).
double timePlayedFor(int clock);

// A progress report for the game network: the achievement and its percent.
struct AchievementReport {
  std::string id;
  double percent = 0;
  bool operator==(const AchievementReport&) const = default;
};

// What the books report to the outside, in the order it falls due.
struct ClosingReport {
  std::vector<AchievementReport> achievements;
  std::vector<std::string> events;  // analytics
};

// The books of the closed day, from the graphs to the assistant's day: the seven-day
// graphs, the time played, the lifetime statistics and the records, the achievements'
// progress, the rent, the cash, days and net worth, the overall rating, the rank (tested
// from the top down, so at most one star a day) and the assistant's fee for tomorrow;
// last the first day's achievement. `num_days` is the closed day's number until the
// cash and days are folded in. Sets `ranked_up` and `show_news` in `day`.
ClosingReport settleBooks(GameState& gs, DayState& day, GameRandom& random);

// ---- the summary ----

inline constexpr std::array<const char*, 8> kSummaryHeadlines = {"What a day!",  "Nice work!",       "Fantastic!",
                                                                 "Great job!",   "Congratulations!", "Keep it up!",
                                                                 "Outstanding!", "Brilliant!"};
inline constexpr const char* kLevelUpHeadline = "Level Up!";
inline constexpr const char* kChallengeLine = "Daily Challenge complete!";

// The panel's headline: "Level Up!" after a new star, else the drawn one of eight (1..8).
std::string summaryHeadline(bool ranked_up, int draw);
// The line beside the star after a new star.
std::string rankLine(int player_rank);
// A rating as the summary shows it: two decimals and "%".
std::string ratingText(double rating);

// ---- after the summary ----

// Saves the closed day's results key by key in their fixed order (the assistant, the
// lifetime statistics, the supplies, the three graphs), then saveData's eight keys,
// then the date of a challenge met today (when it differs from the one saved), in the
// same save as the counter.
void saveDayResults(const GameState& gs, Settings& settings);

// Where Continue leads: "np" when a newspaper page is due, else "stats" after a new
// star, else "todo". On the way to the to-do list the advert cadence is kept
// (dayHeadsForTodo).
std::string screenAfterDay(const DayState& day, GameState& gs);

}  // namespace mv
