#include "business/Purchases.h"

#include "app/App.h"
#include "business/SpecialCharacters.h"
#include "core/GameNetworkOps.h"
#include "core/SavedFields.h"
#include "platform/services/Services.h"

namespace mv {

namespace {

void unlockCharacter(App& app, int gender, int slot) {
  GameState& s = app.gs;
  const bool male = gender == kSpecialMale;
  if (slot < 1 || slot > specialSlotCount(gender)) return;
  int& counter = male ? s.unlockedMaleCharCtr : s.unlockedFemaleCharCtr;
  int& flag = male ? s.unlockedMaleChar[slot] : s.unlockedFemaleChar[slot];
  counter = wholeInRange(male ? SavedRef(&GameState::unlockedMaleCharCtr) : SavedRef(&GameState::unlockedFemaleCharCtr),
                         static_cast<long long>(counter) + 1);
  flag = 1;
  if (male) {
    saveFields(app.settings, s, {&GameState::unlockedMaleCharCtr});
    saveEntry(app.settings, s, &GameState::unlockedMaleChar, slot);
  } else {
    saveFields(app.settings, s, {&GameState::unlockedFemaleCharCtr});
    saveEntry(app.settings, s, &GameState::unlockedFemaleChar, slot);
  }
}

}  // namespace

void buyRow(App& app, Scope& screen, const CatalogueRow& row) {
  const CatalogueEntry* entry = findCatalogueEntry(row.id);
  if (!entry || entry->itemtype == kCategoryRow) return;
  GameState& s = app.gs;
  const RowEffect& effect = entry->effect;

  app.playSound("sfx_money");
  for (const FieldSet& f : effect.sets) {
    int& field = f.field.of(s);
    if (f.value == kByRule) {
      if (activationAllows(s)) field = 1;
    } else {
      field = f.value == kTodayValue ? s.num_days : f.value;
    }
    saveFields(app.settings, s, {f.field});
  }
  if (entry->gender != 0) unlockCharacter(app, entry->gender, entry->slot);
  const long long gain = effect.netWorth == NetWorthGain::kPrice   ? row.price
                         : effect.netWorth == NetWorthGain::kFixed ? effect.netWorthFixed
                                                                   : 0;
  s.net_worth = wholeInRange(&GameState::net_worth, s.net_worth + gain);
  if (effect.event) app.logEvent(effect.event);
  if (effect.achievement && s.loggedIntoGC) unlockAchievement(s, *app.gameNetwork, effect.achievement, 100);
  if (effect.message) app.services->alerts().show(screen, {"Munchvale", effect.message, {"OK"}}, nullptr);
  payForRow(app, row);
}

void payForRow(App& app, const CatalogueRow& row) {
  GameState& s = app.gs;
  s.player_cash = wholeInRange(&GameState::player_cash, static_cast<long long>(s.player_cash) - row.price);
  saveFields(app.settings, s, {&GameState::player_cash, &GameState::net_worth});
}

}  // namespace mv
