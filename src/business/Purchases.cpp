/*
 * Carries out the purchase of a catalogue row. buyRow() applies the row's effects to the game
 * state and ends with payForRow(), which takes the price and saves cash and net worth. Effects
 * name their fields by save key, and purchaseField() finds the field through kFields. Neither
 * function compares the price with the cash, so the caller must do that first.
 */
#include "business/Purchases.h"

#include "app/App.h"
#include "business/SpecialCharacters.h"
#include "core/GameNetworkOps.h"
#include "core/SaveData.h"
#include "platform/services/Services.h"

namespace mv {

namespace {

// One of field and stat is set and the other is null; purchaseField() goes to stat when field is
// null.
struct FieldRef {
  const char* key;
  int GameState::*field;
  int Stats::*stat;
};

// The key serves both for the lookup and as the name in the save. setAndSave() silently skips a
// key that is not listed here.
constexpr FieldRef kFields[] = {
    {"foodcart_level", &GameState::foodcart_level, nullptr},
    {"foodtray_level", &GameState::foodtray_level, nullptr},
    {"permit", &GameState::permit, nullptr},
    {"corndogs_level", &GameState::corndogs_level, nullptr},
    {"fries_level", &GameState::fries_level, nullptr},
    {"kk_level", &GameState::kk_level, nullptr},
    {"fishballs_level", &GameState::fishballs_level, nullptr},
    {"gravy_level", &GameState::gravy_level, nullptr},
    {"hotsauce_level", &GameState::hotsauce_level, nullptr},
    {"supply_sticks", &GameState::supply_sticks, nullptr},
    {"supply_cartons", &GameState::supply_cartons, nullptr},
    {"supply_corndogs", &GameState::supply_corndogs, nullptr},
    {"supply_fries", &GameState::supply_fries, nullptr},
    {"supply_gravy", &GameState::supply_gravy, nullptr},
    {"supply_hotsauce", &GameState::supply_hotsauce, nullptr},
    {"supply_fishballs", &GameState::supply_fishballs, nullptr},
    {"supply_kk", &GameState::supply_kk, nullptr},
    {"rent_days", &GameState::rent_days, nullptr},
    {"rent_price", &GameState::rent_price, nullptr},
    {"location_level", &GameState::location_level, nullptr},
    {"selected_location", &GameState::selected_location, nullptr},
    {"timeLimit", &GameState::timeLimit, nullptr},
    {"speakers_level", &GameState::speakers_level, nullptr},
    {"storagebox_level", &GameState::storagebox_level, nullptr},
    {"menu_level", &GameState::menu_level, nullptr},
    {"charm_level", &GameState::charm_level, nullptr},
    {"tipjar_level", &GameState::tipjar_level, nullptr},
    {"music_level", &GameState::music_level, nullptr},
    {"staff_level", &GameState::staff_level, nullptr},
    {"sel_speakers", &GameState::sel_speakers, nullptr},
    {"sel_sbox", &GameState::sel_sbox, nullptr},
    {"sel_menu", &GameState::sel_menu, nullptr},
    {"sel_teddy", &GameState::sel_teddy, nullptr},
    {"sel_tipjar", &GameState::sel_tipjar, nullptr},
    {"sel_music", &GameState::sel_music, nullptr},
    {"sel_assistant", &GameState::sel_assistant, nullptr},
    {"sel_goldencat", &GameState::sel_goldencat, nullptr},
    {"initial_debt", &GameState::initial_debt, nullptr},
    {"donated", &GameState::donated, nullptr},
    {"stats_suburbs", nullptr, &Stats::suburbs},
    {"stats_downtown", nullptr, &Stats::downtown},
    {"stats_paiddebt", nullptr, &Stats::paiddebt},
};

void setAndSave(App& app, const char* key, int value) {
  int* field = purchaseField(app.gs, key);
  if (!field) return;
  *field = value;
  app.settings.set(key, value);
}

void unlockCharacter(App& app, int gender, int slot) {
  GameState& s = app.gs;
  const bool male = gender == kSpecialMale;
  // Slots count from 1. The range check has to come before the references below, which index the
  // lists with slot.
  if (slot < 1 || slot > specialSlotCount(gender)) return;
  int& counter = male ? s.unlockedMaleCharCtr : s.unlockedFemaleCharCtr;
  int& flag = male ? s.unlockedMaleChar[slot] : s.unlockedFemaleChar[slot];
  counter += 1;
  flag = 1;
  app.settings.set(male ? "unlockedMaleCharCtr" : "unlockedFemaleCharCtr", counter);
  app.settings.set(listKey(male ? "unlockedMaleChar" : "unlockedFemaleChar", slot), flag);
}

}  // namespace

// The pointer leads into s itself, so writing through it changes the game state, and it must not
// outlive s.
int* purchaseField(GameState& s, std::string_view key) {
  for (const FieldRef& f : kFields) {
    if (key != f.key) continue;
    return f.field ? &(s.*f.field) : &(s.stats.*f.stat);
  }
  return nullptr;
}

void buyRow(App& app, Scope& screen, const CatalogueRow& row) {
  const CatalogueEntry* entry = findCatalogueEntry(row.id);
  // Unknown ids and category rows stop here, before the sound and the payment, so they cost
  // nothing.
  if (!entry || entry->itemtype == kCategoryRow) return;
  GameState& s = app.gs;
  const RowEffect& effect = entry->effect;

  app.playSound("sfx_money");
  // kTodayValue stands for the current day: on day 12 such a field is set to 12. These sets come
  // before activationAllows() below, which therefore sees the state they leave.
  for (const FieldSet& f : effect.sets) setAndSave(app, f.key, f.value == kTodayValue ? s.num_days : f.value);
  if (effect.ruleSwitch) {
    int* on = purchaseField(s, effect.ruleSwitch);
    // The switch is only ever turned on here. If the rule refuses, the field keeps its earlier
    // value, and that value is saved.
    if (on && activationAllows(s)) *on = 1;
    if (on) app.settings.set(effect.ruleSwitch, *on);
  }
  if (entry->gender != 0) unlockCharacter(app, entry->gender, entry->slot);
  // With kPrice, a row costing 200 adds 200 to net worth, while payForRow() takes 200 from the
  // cash.
  if (effect.netWorth == NetWorthGain::kPrice) s.net_worth += row.price;
  if (effect.netWorth == NetWorthGain::kFixed) s.net_worth += effect.netWorthFixed;
  if (effect.event) app.logEvent(effect.event);
  if (effect.achievement && s.loggedIntoGC) unlockAchievement(s, *app.gameNetwork, effect.achievement, 100);
  if (effect.message) app.services->alerts().show(screen, {"Munchvale", effect.message, {"OK"}}, nullptr);
  // Comes after the net worth gains because payForRow() is what saves net_worth; a gain added
  // later would miss that save.
  payForRow(app, row);
}

void payForRow(App& app, const CatalogueRow& row) {
  GameState& s = app.gs;
  s.player_cash -= row.price;
  app.settings.set("player_cash", s.player_cash);
  app.settings.set("net_worth", s.net_worth);
}

}  // namespace mv
