/*
 * Applies a bought row in one pass: its field sets, a character unlock if it has one, the net
 * worth gain, the notices, and last the payment. The effect comes from the catalogue entry found
 * by row id, while the price comes from the row passed in. Fields are saved as they are set, but
 * the new net worth stays in memory until payForRow writes it, so that call has to stay last.
 */
#include "business/Purchases.h"

#include "app/ScreenContext.h"
#include "business/SpecialCharacters.h"
#include "core/GameNetworkOps.h"
#include "core/SavedFields.h"
#include "platform/services/Services.h"

namespace mv {

namespace {

void unlockCharacter(const ScreenContext& ctx, int gender, int slot) {
  GameState& s = ctx.gs;
  const bool male = gender == kSpecialMale;
  // An unknown gender has 0 slots, so this also turns it away before the arrays are indexed.
  if (slot < 1 || slot > specialSlotCount(gender)) return;
  int& counter = male ? s.unlockedMaleCharCtr : s.unlockedFemaleCharCtr;
  int& flag = male ? s.unlockedMaleChar[slot] : s.unlockedFemaleChar[slot];
  counter = wholeInRange(male ? SavedRef(&GameState::unlockedMaleCharCtr) : SavedRef(&GameState::unlockedFemaleCharCtr),
                         static_cast<long long>(counter) + 1);
  flag = 1;
  if (male) {
    saveFields(ctx.settings, s, {&GameState::unlockedMaleCharCtr});
    saveEntry(ctx.settings, s, &GameState::unlockedMaleChar, slot);
  } else {
    saveFields(ctx.settings, s, {&GameState::unlockedFemaleCharCtr});
    saveEntry(ctx.settings, s, &GameState::unlockedFemaleChar, slot);
  }
}

}  // namespace

void buyRow(const ScreenContext& ctx, Scope& screen, const CatalogueRow& row) {
  const CatalogueEntry* entry = findCatalogueEntry(row.id);
  if (!entry || entry->itemtype == kCategoryRow) return;
  GameState& s = ctx.gs;
  const RowEffect& effect = entry->effect;

  ctx.sounds.play("sfx_money");
  for (const FieldSet& f : effect.sets) {
    int& field = f.field.of(s);
    // A rule-bound field that is not allowed keeps its value; it is still saved below.
    if (f.value == kByRule) {
      if (activationAllows(s)) field = 1;
    } else {
      field = f.value == kTodayValue ? s.num_days : f.value;
    }
    saveFields(ctx.settings, s, {f.field});
  }
  if (entry->gender != 0) unlockCharacter(ctx, entry->gender, entry->slot);
  // Without a net worth rule the gain is 0, and the line after leaves the sum as it was.
  const long long gain = effect.netWorth == NetWorthGain::kPrice   ? row.price
                         : effect.netWorth == NetWorthGain::kFixed ? effect.netWorthFixed
                                                                   : 0;
  s.net_worth = wholeInRange(&GameState::net_worth, s.net_worth + gain);
  if (effect.event) ctx.services.analytics().logEvent(effect.event);
  if (effect.achievement && s.loggedIntoGC) unlockAchievement(s, ctx.gameNetwork, effect.achievement, 100);
  if (effect.message) ctx.services.alerts().show(screen, {"Munchvale", effect.message, {"OK"}}, nullptr);
  payForRow(ctx, row);
}

void payForRow(const ScreenContext& ctx, const CatalogueRow& row) {
  GameState& s = ctx.gs;
  s.player_cash = wholeInRange(&GameState::player_cash, static_cast<long long>(s.player_cash) - row.price);
  saveFields(ctx.settings, s, {&GameState::player_cash, &GameState::net_worth});
}

}  // namespace mv
