/*
 * Holds the coin offers in a table and pays them out. findCoinOffer() turns a row id into an
 * offer, and acceptCoinOffer() credits it and marks its flag through offerFlag().
 */
#include "business/Offers.h"

#include <array>

#include "BuildSettings.h"
#include "app/App.h"
#include "core/Settings.h"
#include "business/Catalogue.h"

namespace mv {

namespace {

const std::array<CoinOffer, 3> kOffers = {{
    {kVideoAdRow, "Would you like to view this video ad in exchange for 50 coins?", "View_ad", 50, "viewed_ad",
     nullptr},
    {kFacebookRow, "Quit the game & switch to Facebook?", "FB_Like", 100, "like_fbpage", build::kFacebookPageUrl},
    {kTwitterRow, "Quit the game & switch to Twitter?", "Twitter_Follow", 100, "followed_twitter",
     build::kTwitterProfileUrl},
}};

}  // namespace

const CoinOffer* findCoinOffer(int rowId) {
  for (const CoinOffer& o : kOffers)
    if (o.id == rowId) return &o;
  return nullptr;
}

// Any id other than the two page rows falls through to viewed_ad, so a new offer needs its own
// line here.
int& offerFlag(GameState& s, const CoinOffer& offer) {
  if (offer.id == kFacebookRow) return s.like_fbpage;
  if (offer.id == kTwitterRow) return s.followed_twitter;
  return s.viewed_ad;
}

// Pays on each call without reading the flag, so the caller must first settle whether the offer is
// still open.
void acceptCoinOffer(App& app, const CoinOffer& offer) {
  GameState& s = app.gs;
  app.logEvent(offer.event);
  app.playSound("sfx_money");
  s.player_cash += offer.coins;
  int& flag = offerFlag(s, offer);
  flag = 1;
  app.settings.set(offer.flag, flag);
  app.settings.set("player_cash", s.player_cash);
}

}  // namespace mv
