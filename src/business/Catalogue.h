#pragma once

// The to-do catalogue: one table of every row the to-do list can show, with its
// section, condition, title, tagline, icon, price, details texts and the effect of
// buying it. The list, the details panel and the purchases are all driven from it;
// a row is known by its fixed id (1..77), never by its position.

#include <string>
#include <vector>

#include "core/GameState.h"
#include "core/SavedFields.h"

namespace mv {

// Category rows, one per section.
inline constexpr int kRequiredSection = 1;
inline constexpr int kUpgradesSection = 6;
inline constexpr int kItemsSection = 35;
inline constexpr int kCharactersSection = 49;
inline constexpr int kChallengeSection = 72;
inline constexpr int kCoinsSection = 74;
// Rows the screen and the offers know by name.
inline constexpr int kRentRow = 5;
inline constexpr int kDebtRow = 38;
inline constexpr int kChallengeRow = 73;
inline constexpr int kVideoAdRow = 75;
inline constexpr int kFacebookRow = 76;
inline constexpr int kTwitterRow = 77;

inline constexpr int kItemRow = 1;      // itemtype
inline constexpr int kCategoryRow = 2;  // itemtype
inline constexpr int kCoinPrice = 1;    // rowtype: the price with the coin icon ("FREE" at 0)
inline constexpr int kNoPrice = 2;      // rowtype: "---"
inline constexpr int kFreeOffer = 3;    // rowtype: "FREE" without the coin icon

// One row of the list as built from the state.
struct CatalogueRow {
  std::string title;
  std::string subtitle;  // empty on category rows; a row is selectable when it is not
  int price = 0;
  std::string image;  // "art/icon_" + kind + ".png"; empty on category rows
  int rowtype = kCoinPrice;
  int itemtype = kItemRow;
  bool required = false;
  int id = 0;

  bool operator==(const CatalogueRow&) const = default;
};

// Where a row's price comes from: a price rolled at launch, a field of the state, or
// a fixed number of coins.
struct PriceSource {
  int PriceTable::*rolled = nullptr;
  int GameState::*field = nullptr;
  int fixed = 0;
  int of(const GameState& s) const;
};

// What buying a row adds to `net_worth`.
enum class NetWorthGain { kNone, kPrice, kFixed };

// One field a purchase sets and saves. kTodayValue stands for `num_days`; kByRule
// switches a special item on when the activation rule allows it and otherwise leaves
// the switch as it is (the switch is saved either way).
struct FieldSet {
  SavedInt field;
  int value;
};
inline constexpr int kTodayValue = -1;
inline constexpr int kByRule = -2;

// The effect of buying a row, apart from paying its price.
struct RowEffect {
  std::vector<FieldSet> sets;         // set, then saved, in this order
  const char* event = nullptr;        // analytics event
  const char* achievement = nullptr;  // requested at 100 per cent when signed in
  NetWorthGain netWorth = NetWorthGain::kNone;
  int netWorthFixed = 0;
  const char* message = nullptr;  // an alert with "OK"
};

using RowCondition = bool (*)(const GameState&);

struct CatalogueEntry {
  int id = 0;
  int itemtype = kItemRow;
  const char* title = nullptr;  // null: made from the state (debt, characters, challenge)
  const char* tagline = nullptr;
  const char* icon = nullptr;  // kind: required, food, upgrade, ...
  PriceSource price;
  RowCondition shown = nullptr;  // null: always, within its section
  const char* thumb = nullptr;   // kind of "art/thumb_" + kind + ".png"
  const char* line1 = nullptr;
  const char* line2 = nullptr;
  int rowtype = kCoinPrice;
  bool required = false;
  RowEffect effect;
  int gender = 0, slot = 0;  // a special character's slot (gender 0: none)
};

// Every row in list order, category rows included.
const std::vector<CatalogueEntry>& catalogueEntries();
// The entry of a row id, or null.
const CatalogueEntry* findCatalogueEntry(int id);

// Builds the rows shown for `s` in list order and recounts `required_items`. With
// the bust owned it first decides `dailychallenge_done`: true when
// `lastchallengedate` equals `todayKey` (the date key of today).
std::vector<CatalogueRow> buildCatalogue(GameState& s, const std::string& todayKey);

// The row an entry makes in the state `s`, whether or not its conditions hold.
CatalogueRow catalogueRow(const CatalogueEntry& e, const GameState& s);

// The details panel of a row: the thumbnail file, two description lines and the
// status line (before a refusal replaces it).
struct RowDetails {
  std::string thumbnail, line1, line2, status;
};
RowDetails rowDetails(int id);

// The title of the daily challenge row for the kind and target drawn at launch.
std::string challengeTitle(const GameState& s);

// How many of `sel_speakers`, `sel_teddy`, `sel_menu`, `sel_tipjar` and `sel_sbox`
// are on.
int countActiveItems(const GameState& s);
// The activation rule of a bought special item: a cart above level 3 carries three
// items, a smaller one two.
bool activationAllows(const GameState& s);

}  // namespace mv
