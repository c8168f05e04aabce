/*
 * Keeps the coin offers as table data, so crediting one takes no branch on which offer it is. A
 * caller finds the entry by row id and hands that same entry back once the player agrees.
 */
#include "business/Offers.h"

#include <array>

#include "BuildSettings.h"
#include "app/ScreenContext.h"
#include "business/Catalogue.h"

namespace mv {

namespace {

const std::array<CoinOffer, 3> kOffers = {{
    {kVideoAdRow, "Would you like to view this video ad in exchange for 50 coins?", "View_ad", 50,
     &GameState::viewed_ad, nullptr},
    {kFacebookRow, "Quit the game & switch to Facebook?", "FB_Like", 100, &GameState::like_fbpage,
     build::kFacebookPageUrl},
    {kTwitterRow, "Quit the game & switch to Twitter?", "Twitter_Follow", 100, &GameState::followed_twitter,
     build::kTwitterProfileUrl},
}};

}  // namespace

const CoinOffer* findCoinOffer(int rowId) {
  for (const CoinOffer& o : kOffers)
    if (o.id == rowId) return &o;
  return nullptr;
}

void acceptCoinOffer(const ScreenContext& ctx, const CoinOffer& offer) {
  GameState& s = ctx.gs;
  ctx.services.analytics().logEvent(offer.event);
  ctx.sounds.play("sfx_money");
  // The sum is widened to long long first, so the addition itself cannot overflow before
  // wholeInRange sees the result.
  s.player_cash = wholeInRange(&GameState::player_cash, static_cast<long long>(s.player_cash) + offer.coins);
  offer.flag.of(s) = 1;
  saveFields(ctx.settings, s, {offer.flag, &GameState::player_cash});
}

}  // namespace mv
