#pragma once

// The free coin offers of the to-do list: 50 coins for watching a video advert
// (once per business day) and 100 coins each for liking the maker's page and for
// following the maker (once per game). Each asks first; "Yes" credits the coins
// before the advert plays or the page opens, and nothing checks either.

#include "core/GameState.h"
#include "core/SavedFields.h"

namespace mv {

struct ScreenContext;

struct CoinOffer {
  int id;                // catalogue row 75, 76 or 77
  const char* question;  // asked with "Yes" and "No"
  const char* event;     // analytics event on "Yes"
  int coins;
  SavedInt flag;        // set to 1 and saved on "Yes"
  const char* address;  // the page opened on "Yes"; null for the video advert
};

// The offer of a row, or null for any other row.
const CoinOffer* findCoinOffer(int rowId);

// "Yes", up to the refresh of the list: the event, the coin sound, the coins, the
// flag saved, then "player_cash" saved.
void acceptCoinOffer(const ScreenContext& ctx, const CoinOffer& offer);

}  // namespace mv
