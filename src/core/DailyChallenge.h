#pragma once

// The daily challenge's pure rules: the draw at launch, the date key, the
// end-of-day test, and the reminder notification's text.

#include <string>

#include "core/GameRandom.h"
#include "core/GameState.h"

namespace mv {

// Challenge kinds (`dailychallenge_id`).
inline constexpr int kChallengeOrders = 1;       // serve a number of orders in a day
inline constexpr int kChallengeRating = 2;       // reach a daily rating
inline constexpr int kChallengeEarnings = 3;     // earn a number of coins in a day
inline constexpr int kChallengeChristmas = 4;    // operate on 25 December
inline constexpr int kChallengeNewYearsEve = 5;  // operate on 31 December

// Draws today's kind (1..3) and its target (40..43 orders, 96..100 percent or
// 4000..6000 coins) from an already seeded generator; on 25 December the kind
// becomes 4 and on 31 December 5, the target drawn for the first kind staying.
// Clears `dailychallenge_done`.
void drawDailyChallenge(GameState& state, GameRandom& random, int month, int day);

// The date key: month, day and year without leading zeros, joined
// (25 December 2026 gives "12252026", 5 January 2027 gives "152027").
std::string challengeDateKey(int year, int month, int day);

// Whether a finished day meets the challenge of `kind` with `target`, given the
// day's figures and the local date at closing. An unknown kind is never met.
bool challengeMet(int kind, int target, int items_served, double rating, int earnings, int month, int day);

// Whether today's challenge is already met: the last success was on today's date key.
bool challengeDoneToday(const GameState& state, const std::string& todayKey);

// The end-of-day test, once per finished day, with the day's figures and the local
// date at closing. Skipped while today's challenge is met or the bust is not owned.
// On success `lastchallengedate` becomes today's key, `dailychallenge_done` is set and
// `dailychallenge_ctr` raised by 1; true. Nothing is saved here: the day's save
// writes the date with the counter (saveDayResults), so a game ended before it
// neither uses the challenge up nor loses the count.
bool testChallengeAtClosing(GameState& state, int items_served, double rating, int earnings, int year, int month,
                            int day);
// The text of the reminder notification. Draws the food word from an already
// seeded generator even when the daily-challenge text is chosen.
std::string reminderText(const GameState& state, GameRandom& random);

}  // namespace mv
