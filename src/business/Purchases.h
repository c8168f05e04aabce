#pragma once

// Buying a row of the to-do list: the coin sound, the fields set and saved, the
// analytics event, the achievement, the message, the price taken from the coins and
// the net worth. What each row does is its entry in the catalogue.

#include "business/Catalogue.h"

namespace mv {

struct ScreenContext;
class Scope;

// Applies the row's effect (not the free offers, whose question comes first), then
// takes its price as shown from `player_cash` and saves "player_cash" and
// "net_worth". A message is shown as an alert of `screen`. The caller refreshes the
// coin read-out and the list.
void buyRow(const ScreenContext& ctx, Scope& screen, const CatalogueRow& row);

// The end of every purchase, the offers' question included: the price leaves the
// coins, and "player_cash" and "net_worth" are saved.
void payForRow(const ScreenContext& ctx, const CatalogueRow& row);

}  // namespace mv
