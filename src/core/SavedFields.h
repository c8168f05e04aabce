#pragma once

// The saved fields of GameState, one entry each: the save key, the member, the
// default on load, the range of values play reaches, and when the field is read back. Loading (loadData and the
// launch's reads), saveData, the day's closing, the purchases and the automation's
// `state` and `set_state` all go through this table, so a key is written here only.
//
// Code names a saved field by its member (`&GameState::player_cash`,
// `&Stats::itemssold`, `&GameState::graph_items`); the name is looked up in the
// table when the code is compiled, so a misspelt member, or one that is not saved,
// does not compile. Adding a saved field is one line of kSavedFields.

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include <nlohmann/json.hpp>

#include "core/GameState.h"
#include "core/Settings.h"

namespace mv {

// Where a saved field lives: a member of GameState or of its statistics, or a list
// whose entries are saved one by one under "key[1]" ... "key[N]".
using SavedMember =
    std::variant<int GameState::*, double GameState::*, std::optional<std::string> GameState::*, int Stats::*,
                 double Stats::*, List1<int, 7> GameState::*, List1<double, 7> GameState::*,
                 List1<int, 14> GameState::*, List1<int, 8> GameState::*>;

// When a field is read back from the store: by loadData (each time the title screen
// is built), once at launch, or both.
enum class ReadAt { kLoadData, kLaunch, kLaunchAndLoadData };

// The values play can reach: `low` to `high`, both included; with a step, only
// `from`, `from` + `step` ... up to `high` (the closing times the purchases give).
struct SavedRange {
  double low, high;
  double from = 0, step = 0;
};
inline constexpr SavedRange kFlag{0, 1};
inline constexpr SavedRange kCoins{-2'000'000'000, 2'000'000'000};  // a day's takings stay far from overflow
inline constexpr SavedRange kCount{0, 999'999'999};                 // lifetime counts: orders, portions, minutes
inline constexpr SavedRange kDays{1, 999'999};                      // the day to play; days since the rent was paid
inline constexpr SavedRange kDayOrNone{0, 999'999};                 // a day's number (0: none yet); challenges met
inline constexpr SavedRange kPercent{0, 100};                       // ratings
inline constexpr SavedRange kUnits{0, 999'999};                     // supplies at the cart (a tray holds at most 140)
inline constexpr SavedRange kClosingTime{540, 1200, 1020, 60};      // any minute of the day; saved: 1020 ... 1200

struct SavedField {
  // A whole number or a real (a list's entries each): the default on load, and the
  // values play reaches.
  template <class M>
  constexpr SavedField(const char* savedKey, M field, double byDefault, SavedRange values,
                       ReadAt when = ReadAt::kLoadData, const char* stateName = nullptr)
      : key(savedKey), member(field), fallback(byDefault), range(values), readAt(when), name(stateName) {}
  // A text: the default on load.
  constexpr SavedField(const char* savedKey, std::optional<std::string> GameState::*field, const char* byDefault,
                       ReadAt when = ReadAt::kLoadData)
      : key(savedKey), member(field), textFallback(byDefault), readAt(when) {}

  const char* key;
  SavedMember member;
  double fallback = 0;
  SavedRange range{0, 0};
  const char* textFallback = "";
  ReadAt readAt = ReadAt::kLoadData;
  const char* name = nullptr;  // the field's name in the automation's state, when it is not the key
};

// In the order loadData reads them (the save file's key order), then those only the
// launch reads.
inline constexpr SavedField kSavedFields[] = {
    {"player_cash", &GameState::player_cash, 0, kCoins},
    {"net_worth", &GameState::net_worth, 0, kCoins},
    {"overall_rating", &GameState::overall_rating, 0, kPercent},
    {"player_rank", &GameState::player_rank, 0, {0, 5}},
    {"num_days", &GameState::num_days, 1, kDays},
    {"rent_days", &GameState::rent_days, 1, kDays},
    {"rent_price", &GameState::rent_price, 0, {0, 500}},
    {"initial_debt", &GameState::initial_debt, 0, {0, 650}},
    {"cash_source", &GameState::cash_source, 0, {0, 4}},
    {"data_to_graph", &GameState::data_to_graph, 1, {1, 3}},
    {"graph_revenues", &GameState::graph_revenues, 0, kCoins},
    {"graph_items", &GameState::graph_items, 0, kCount},
    {"graph_ratings", &GameState::graph_ratings, 0, kPercent},
    {"viewed_ad", &GameState::viewed_ad, 0, kFlag},
    {"like_fbpage", &GameState::like_fbpage, 0, kFlag},
    {"ratedapp", &GameState::ratedapp, 0, kFlag},
    {"donated", &GameState::donated, 0, kFlag},
    {"permit", &GameState::permit, 0, kFlag},
    {"timeLimit", &GameState::timeLimit, 1020, kClosingTime},
    {"foodcart_level", &GameState::foodcart_level, 0, {0, 6}},
    {"foodtray_level", &GameState::foodtray_level, 0, {0, 3}},
    {"corndogs_level", &GameState::corndogs_level, 0, {0, 3}},
    {"fries_level", &GameState::fries_level, 0, {0, 3}},
    {"kk_level", &GameState::kk_level, 0, {0, 3}},
    {"staff_level", &GameState::staff_level, 0, {0, 1}},
    {"fishballs_level", &GameState::fishballs_level, 0, {0, 3}},
    {"gravy_level", &GameState::gravy_level, 1, {1, 3}},
    {"hotsauce_level", &GameState::hotsauce_level, 1, {1, 3}},
    {"speakers_level", &GameState::speakers_level, 0, {0, 2}},
    {"menu_level", &GameState::menu_level, 0, {0, 1}},
    {"tipjar_level", &GameState::tipjar_level, 0, {0, 2}},
    {"storagebox_level", &GameState::storagebox_level, 0, {0, 1}},
    {"charm_level", &GameState::charm_level, 0, {0, 2}},
    {"location_level", &GameState::location_level, 1, {1, 7}},
    {"music_level", &GameState::music_level, 0, {0, 1}},
    {"followed_twitter", &GameState::followed_twitter, 0, kFlag},
    {"selected_location", &GameState::selected_location, 1, {1, 7}},
    {"sel_speakers", &GameState::sel_speakers, 0, kFlag},
    {"sel_teddy", &GameState::sel_teddy, 0, kFlag},
    {"sel_menu", &GameState::sel_menu, 0, kFlag},
    {"sel_tipjar", &GameState::sel_tipjar, 0, kFlag},
    {"sel_sbox", &GameState::sel_sbox, 0, kFlag},
    {"sel_assistant", &GameState::sel_assistant, 0, kFlag},
    {"sel_music", &GameState::sel_music, 0, kFlag, ReadAt::kLaunchAndLoadData},
    {"sel_goldencat", &GameState::sel_goldencat, 0, kFlag},
    {"supply_sticks", &GameState::supply_sticks, 0, kUnits},
    {"supply_cartons", &GameState::supply_cartons, 0, kUnits},
    {"supply_corndogs", &GameState::supply_corndogs, 0, kUnits},
    {"supply_fishballs", &GameState::supply_fishballs, 0, kUnits},
    {"supply_fries", &GameState::supply_fries, 0, kUnits},
    {"supply_kk", &GameState::supply_kk, 0, kUnits},
    {"supply_gravy", &GameState::supply_gravy, 0, kUnits},
    {"supply_hotsauce", &GameState::supply_hotsauce, 0, kUnits},
    {"stats_timeplayed", &Stats::timeplayed, 0, kCount},
    {"stats_itemssold", &Stats::itemssold, 0, kCount},
    {"stats_goodswasted", &Stats::goodswasted, 0, kCount},
    {"stats_corndogs", &Stats::corndogs, 0, kCount},
    {"stats_fries", &Stats::fries, 0, kCount},
    {"stats_fishballs", &Stats::fishballs, 0, kCount},
    {"stats_kk", &Stats::kk, 0, kCount},
    {"stats_cartons", &Stats::cartons, 0, kCount},
    {"stats_sticks", &Stats::sticks, 0, kCount},
    {"stats_best_items_day", &Stats::best_items_day, 0, kDayOrNone},
    {"stats_best_items", &Stats::best_items, 0, kCount},
    {"stats_best_revenue_day", &Stats::best_revenue_day, 0, kDayOrNone},
    {"stats_best_revenue", &Stats::best_revenue, 0, {0, kCoins.high}},
    {"stats_best_rating_day", &Stats::best_rating_day, 0, kDayOrNone},
    {"stats_best_rating", &Stats::best_rating, 0, kPercent},
    {"stats_worst_rating_day", &Stats::worst_rating_day, 0, kDayOrNone},
    {"stats_worst_rating", &Stats::worst_rating, 0, kPercent},
    {"stats_suburbs", &Stats::suburbs, 0, kDayOrNone},
    {"stats_downtown", &Stats::downtown, 0, kDayOrNone},
    {"stats_paiddebt", &Stats::paiddebt, 0, kDayOrNone},
    {"stats_tycoon", &Stats::tycoon, 0, kDayOrNone},
    {"unlockedMaleCharCtr", &GameState::unlockedMaleCharCtr, 0, {0, 14}},
    {"unlockedMaleChar", &GameState::unlockedMaleChar, 0, kFlag},
    {"unlockedFemaleCharCtr", &GameState::unlockedFemaleCharCtr, 0, {0, 8}},
    {"unlockedFemaleChar", &GameState::unlockedFemaleChar, 0, kFlag},
    {"dc_ctr", &GameState::dailychallenge_ctr, 0, kDayOrNone, ReadAt::kLoadData, "dailychallenge_ctr"},
    {"oldnews", &GameState::oldnews, ""},
    {"sfx", &GameState::sfx, 0, kFlag, ReadAt::kLaunch},
    {"music", &GameState::music, 0, kFlag, ReadAt::kLaunch},
    {"lastchallengedate", &GameState::lastchallengedate, kNoChallengeDate, ReadAt::kLaunch},
};

// A saved field named by its member. Made only from a member of kSavedFields: any
// other does not compile.
class SavedRef {
 public:
  template <class M>
  consteval SavedRef(M member) : index_(indexOf(SavedMember(member))) {}

  const SavedField& field() const { return kSavedFields[index_]; }
  bool operator==(const SavedRef&) const = default;

 private:
  static consteval std::size_t indexOf(const SavedMember& member) {
    for (std::size_t i = 0; i < std::size(kSavedFields); ++i)
      if (kSavedFields[i].member == member) return i;
    throw "not a saved field: give it a line in kSavedFields";
  }

  std::size_t index_;
};

// A saved whole-number field (of GameState or of its statistics), for the tables
// that set fields: the catalogue's effects, the offers' flags, the cart's switches.
class SavedInt {
 public:
  consteval SavedInt(int GameState::*member) : ref_(member), member_(member) {}
  consteval SavedInt(int Stats::*member) : ref_(member), stat_(member) {}

  int& of(GameState& s) const { return member_ ? s.*member_ : s.stats.*stat_; }
  const int& of(const GameState& s) const { return member_ ? s.*member_ : s.stats.*stat_; }
  operator SavedRef() const { return ref_; }
  bool operator==(const SavedInt& other) const { return ref_ == other.ref_; }

 private:
  SavedRef ref_;
  int GameState::*member_ = nullptr;
  int Stats::*stat_ = nullptr;
};

// A list of the record, whose entries are saved one by one.
template <class T>
inline constexpr bool kIsSavedList = false;
template <class T, int N>
inline constexpr bool kIsSavedList<List1<T, N>> = true;

// Whether the field is one of the record's statistics (in `stats`).
constexpr bool isStatistic(const SavedField& field) {
  return std::holds_alternative<int Stats::*>(field.member) || std::holds_alternative<double Stats::*>(field.member);
}

// Calls `fn` with the field's value in `state` (a GameState, const or not): an int, a
// double, an optional text or a whole list; returns what `fn` returns.
template <class S, class Fn>
decltype(auto) withValue(const SavedField& field, S& state, Fn&& fn) {
  return std::visit(
      [&](auto member) -> decltype(auto) {
        if constexpr (std::is_same_v<decltype(member), int Stats::*> ||
                      std::is_same_v<decltype(member), double Stats::*>) {
          return fn(state.stats.*member);
        } else {
          return fn(state.*member);
        }
      },
      field.member);
}

// A range as the console and the automation write it: "1..999999", or with a step
// "1020, 1080 ... 1200".
std::string rangeText(const SavedRange& range);
// The value play reaches nearest to `value`: the nearer end of the range, then, with
// a step, the nearest value on it.
double nearestInRange(double value, const SavedRange& range);
// Arithmetic on a saved counter, kept within its range (the step aside), so that no
// sum overflows and what is saved is what a load keeps: a whole number ...
int wholeInRange(SavedRef field, long long value);
// ... or a real.
double realInRange(SavedRef field, double value);

// Puts each field's value under its key (every entry of a list); the file gets them
// at the end of the event. An unset text is not saved.
void saveFields(Settings& settings, const GameState& state, std::initializer_list<SavedRef> fields);
void saveField(Settings& settings, const GameState& state, const SavedField& field);
// Puts entry `index` (1-based) of a saved list under its key ("unlockedMaleChar[4]").
void saveEntry(Settings& settings, const GameState& state, SavedRef list, int index);

// How a field was read from the store.
enum class Loaded {
  kAbsent,   // no such key: the default
  kRead,     // the stored value, brought into the field's range
  kDefault,  // a value of the wrong kind: the default, and the console said so
};
// Reads one field (every entry of a list) from the store into `state`. A real where
// a whole number belongs is taken as its nearest whole number (halves away from
// zero). A value of the wrong kind (a text where a number belongs, null) gives the
// default, and `log` receives "Ignored settings key <key>: wrong type"; so does a
// number that is not finite or beyond an int, with "...: out of range". A number
// outside the field's range takes the nearest value play reaches (nearestInRange),
// and `log` receives "Bounded settings key <key>: <value> is outside <range>, took
// <value>". A list gives the worst of its entries.
Loaded loadField(GameState& state, const Settings& settings, const SavedField& field, const Settings::Logger& log);
inline Loaded loadField(GameState& state, const Settings& settings, SavedRef field, const Settings::Logger& log) {
  return loadField(state, settings, field.field(), log);
}

// The indexed save key of a list entry: listKey("graph_items", 3) is "graph_items[3]".
std::string listKey(const char* name, int index);

// The name of a field in the automation's state: the key, less "stats_" for a
// statistic (inside the state's "stats" object), or the name the entry gives.
const char* stateName(const SavedField& field);

// ---- numbers, as the save and the automation read them ----

enum class Rounding {
  kExact,    // only a whole value ("250", "250.0")
  kNearest,  // any finite value, to the nearest whole number, halves away from zero
};
// A JSON number as an int: within an int's range and as `rounding` allows; nothing
// for any other value.
std::optional<int> wholeNumber(const nlohmann::json& value, Rounding rounding);
// A JSON number as a finite real; nothing for any other value.
std::optional<double> realNumber(const nlohmann::json& value);

}  // namespace mv
