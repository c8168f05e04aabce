/*
 * Draws the daily challenge, tests it when the day closes and words the reminder. The drawn kind
 * and target stay in the game state until closing, where a met challenge stores the date key that
 * challengeDoneToday later compares.
 */
#include "core/DailyChallenge.h"

#include "core/SavedFields.h"

namespace mv {

// Targets run from 40 to 43 orders, 96 to 100 rating or 4000 to 6000 earnings.
void drawDailyChallenge(GameState& state, GameRandom& random, int month, int day) {
  const int kind = random.U(1, 3);
  int target = 0;
  if (kind == kChallengeOrders)
    target = random.U(1, 4) + 39;
  else if (kind == kChallengeRating)
    target = random.U(1, 5) + 95;
  else
    target = random.U(4000, 6000);
  state.dailychallenge_id = kind;
  state.dailychallenge_number = target;
  // The two holidays replace the kind after the draws, so the date never changes how many numbers
  // are taken. The drawn target stays but is ignored for them.
  if (month == 12 && day == 25) state.dailychallenge_id = kChallengeChristmas;
  if (month == 12 && day == 31) state.dailychallenge_id = kChallengeNewYearsEve;
  state.dailychallenge_done = false;
}

// Month first, without padding: month 3, day 5, year 2000 give "352000".
std::string challengeDateKey(int year, int month, int day) {
  return std::to_string(month) + std::to_string(day) + std::to_string(year);
}

bool challengeMet(int kind, int target, int items_served, double rating, int earnings, int month, int day) {
  switch (kind) {
    case kChallengeOrders:
      return items_served >= target;
    // The day's rating carries two decimals; the margin keeps 96.00 stored as
    // 95.99999... from missing a target of 96.
    case kChallengeRating:
      return rating + 1e-9 >= target;
    case kChallengeEarnings:
      return earnings >= target;
    case kChallengeChristmas:
      return month == 12 && day == 25;
    case kChallengeNewYearsEve:
      return month == 12 && day == 31;
    default:
      return false;
  }
}

bool challengeDoneToday(const GameState& state, const std::string& todayKey) {
  return state.lastchallengedate.has_value() && *state.lastchallengedate == todayKey;
}

bool testChallengeAtClosing(GameState& state, int items_served, double rating, int earnings, int year, int month,
                            int day) {
  // Once met, a challenge can't count again until a new draw clears the flag.
  if (state.dailychallenge_done || state.sel_goldencat != 1) return false;
  if (!challengeMet(state.dailychallenge_id, state.dailychallenge_number, items_served, rating, earnings, month, day))
    return false;
  state.lastchallengedate = challengeDateKey(year, month, day);
  state.dailychallenge_done = true;
  // Widened before adding, so the sum can't overflow ahead of the range check.
  state.dailychallenge_ctr =
      wholeInRange(&GameState::dailychallenge_ctr, static_cast<long long>(state.dailychallenge_ctr) + 1);
  return true;
}

std::string reminderText(const GameState& state, GameRandom& random) {
  static constexpr const char* kFoods[] = {"corndogs", "french fries", "fishballs"};
  const char* food = kFoods[random.U(1, 3) - 1];
  if (state.sel_goldencat == 1)
    return "A new Daily Challenge is available! Unlock a new item by completing this challenge!";
  return std::string("Your customers are craving for some ") + food + "! Ready to start your day?";
}

}  // namespace mv
