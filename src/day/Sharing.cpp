/*
 * Composes a post about the closed day, escapes it into an address and works out the bonus for it,
 * in functions that keep no state.
 */
#include "day/Sharing.h"

namespace mv {

namespace {

std::string replaceAll(std::string s, char from, const char* to) {
  std::string out;
  for (char c : s) {
    if (c == from) {
      out += to;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string tweetText(const DayState& day, int player_rank, int closedDay, const std::string& link) {
  if (day.ranked_up && player_rank == 5)
    return "I just became a #Munchvale today! Day " + std::to_string(closedDay) + "! " + link;
  const std::string served = "Yay! I served " + std::to_string(day.items_served) + " streetfood";
  const std::string earned = std::to_string(day.earnings) + " coins";
  if (day.ranked_up) return served + ", earned " + earned + " & gained a star in #Munchvale today! " + link;
  return served + " & earned " + earned + " in #Munchvale today! " + link;
}

std::string escapeTweet(const std::string& text) {
  // The replacements add only percent signs and digits, so no later pass changes what an earlier
  // one wrote.
  return replaceAll(replaceAll(replaceAll(text, ' ', "%20"), '#', "%23"), '&', "%26");
}

std::string tweetAddress(const std::string& intentBase, const std::string& text) {
  std::string base = intentBase;
  if (!base.empty() && base.back() != '/') base += '/';
  return base + "intent/tweet?text=" + escapeTweet(text);
}

int tweetBonus(int earnings) {
  // earnings * 0.05 + 0.5, rounded down, in whole numbers: floor((earnings + 10) / 20).
  const int n = earnings + 10;
  // Division truncates towards zero, so a negative n is negated and rounded up first: earnings of
  // -30 give n = -20, then 39 / 20 = 1, hence -1.
  return n >= 0 ? n / 20 : -((-n + 19) / 20);
}

}  // namespace mv
