#pragma once

// Sharing the day's figures after the closing: the composed text, its escaping for the
// tweet composer's address, and the bonus paid when the tweet window closes.

#include <string>

#include "day/DayRecords.h"

namespace mv {

// The text for the day just closed. `closedDay` is the closed day's number and `link`
// the store page of the platform.
std::string tweetText(const DayState& day, int player_rank, int closedDay, const std::string& link);

// Spaces become "%20", then "#" "%23", then "&" "%26"; nothing else changes.
std::string escapeTweet(const std::string& text);

// The composer's address: the intent base, the path "intent/tweet" and the escaped text
// as the value of "text".
std::string tweetAddress(const std::string& intentBase, const std::string& text);

// The bonus for sharing: 5 percent of the day's earnings, halves taken upwards (130
// gives 7, -30 gives -1).
int tweetBonus(int earnings);

}  // namespace mv
