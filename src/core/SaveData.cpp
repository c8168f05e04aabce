/*
 * Moves the game state between memory and the settings store, and decides which stored values
 * count as usable. Loading sends each key through one Reader, which first puts the fallback into
 * the field and then replaces it when the store holds a value of a fitting kind, so a missing or
 * damaged key can't leave an old value behind. Saving only changes the store in memory; the file
 * follows at the next Settings::commit.
 */
#include "core/SaveData.h"

#include <cmath>
#include <limits>

namespace mv {
namespace {

using nlohmann::json;

class Reader {
 public:
  Reader(const Settings& settings, const std::function<void(const std::string&)>& log)
      : settings_(settings), log_(log) {}

  // The fallback goes in first, so each way out leaves a defined value. An absent key is silent,
  // while a value savedInteger refuses is logged: 12.0 is stored as 12, but 12.5 leaves the
  // fallback and logs a line.
  void integer(const std::string& key, int& field, int fallback) {
    field = fallback;
    const auto v = settings_.get(key);
    if (!v) return;
    if (const auto whole = savedInteger(*v)) {
      field = *whole;
      return;
    }
    ignored(key);
  }

  void real(const std::string& key, double& field, double fallback) {
    field = fallback;
    const auto v = settings_.get(key);
    if (!v) return;
    // is_number holds for integers as well as reals, so a rating stored as 80 is read as 80.0.
    if (v->is_number()) {
      field = v->get<double>();
      return;
    }
    ignored(key);
  }

  // The field is optional, yet after this call it holds a text: the saved one or the fallback. A
  // stored null counts as a wrong type here and is logged.
  void text(const std::string& key, std::optional<std::string>& field, const std::string& fallback) {
    field = fallback;
    const auto v = settings_.get(key);
    if (!v) return;
    if (v->is_string()) {
      field = v->get<std::string>();
      return;
    }
    ignored(key);
  }

  template <int N>
  void integers(const char* name, List1<int, N>& list) {
    // Gives the list its N entries before list[i] hands out references to them. Entries count from
    // 1, so the keys run from name[1] to name[N].
    list.assign(N, 0);
    for (int i = 1; i <= N; ++i) integer(listKey(name, i), list[i], 0);
  }
  template <int N>
  void reals(const char* name, List1<double, N>& list) {
    list.assign(N, 0.0);
    for (int i = 1; i <= N; ++i) real(listKey(name, i), list[i], 0.0);
  }

 private:
  // An empty std::function throws when called, so a caller that passes no log function is served
  // by this test.
  void ignored(const std::string& key) {
    if (log_) log_("Ignored settings key " + key + ": wrong type");
  }

  // Both members are references, so a Reader must not outlive the store and the log function it
  // was built with; loadData keeps it as a local.
  const Settings& settings_;
  const std::function<void(const std::string&)>& log_;
};

}  // namespace

std::optional<int> savedInteger(const json& v) {
  constexpr auto kMin = std::numeric_limits<int>::min();
  constexpr auto kMax = std::numeric_limits<int>::max();
  // Unsigned numbers also pass is_number_integer, so they are tested first: read as int64_t,
  // 18446744073709551615 would turn into -1 and pass the range test.
  if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    if (u <= static_cast<std::uint64_t>(kMax)) return static_cast<int>(u);
  } else if (v.is_number_integer()) {
    const auto i = v.get<std::int64_t>();
    if (i >= kMin && i <= kMax) return static_cast<int>(i);
  } else if (v.is_number_float()) {
    const double d = v.get<double>();
    // The range test comes before the cast, because casting a real outside int's range is
    // undefined; NaN fails the comparisons too. 250.0 equals its truncated value and gives 250,
    // while 250.5 does not and is refused.
    if (d >= kMin && d <= kMax && d == std::trunc(d)) return static_cast<int>(d);
  }
  return std::nullopt;
}

// loadData and saveDayResults both build their list keys here. A changed format would make the
// entries of existing saves look absent, and they would load as 0.
std::string listKey(const char* name, int index) { return std::string(name) + "[" + std::to_string(index) + "]"; }

// Covers only these eight keys; supplies, stats and graphs are set separately by saveDayResults,
// which calls this at its end.
void saveData(const GameState& s, Settings& settings) {
  settings.set("player_cash", s.player_cash);
  settings.set("net_worth", s.net_worth);
  settings.set("overall_rating", s.overall_rating);
  settings.set("player_rank", s.player_rank);
  settings.set("num_days", s.num_days);
  settings.set("rent_days", s.rent_days);
  settings.set("rent_price", s.rent_price);
  // The key is shorter than the field's name; loadData reads the same "dc_ctr".
  settings.set("dc_ctr", s.dailychallenge_ctr);
}

// Needs Settings::load to have filled the store first, since it reads only the copy in memory.
// Each field named below is overwritten, so loading from an empty store resets them to their
// defaults.
void loadData(GameState& s, const Settings& settings, const std::function<void(const std::string&)>& log) {
  Reader r(settings, log);
  r.integer("player_cash", s.player_cash, 0);
  r.integer("net_worth", s.net_worth, 0);
  r.real("overall_rating", s.overall_rating, 0);
  r.integer("player_rank", s.player_rank, 0);
  // Days count from 1, and recordInGraph uses num_days as an index into lists that also start at
  // 1.
  r.integer("num_days", s.num_days, 1);
  r.integer("rent_days", s.rent_days, 1);
  r.integer("rent_price", s.rent_price, 0);
  r.integer("initial_debt", s.initial_debt, 0);
  r.integer("cash_source", s.cash_source, 0);
  r.integer("data_to_graph", s.data_to_graph, 1);
  r.integers("graph_revenues", s.graph_revenues);
  r.integers("graph_items", s.graph_items);
  r.reals("graph_ratings", s.graph_ratings);
  r.integer("viewed_ad", s.viewed_ad, 0);
  r.integer("like_fbpage", s.like_fbpage, 0);
  r.integer("ratedapp", s.ratedapp, 0);
  r.integer("donated", s.donated, 0);
  r.integer("permit", s.permit, 0);
  r.integer("timeLimit", s.timeLimit, 1020);
  r.integer("foodcart_level", s.foodcart_level, 0);
  r.integer("foodtray_level", s.foodtray_level, 0);
  r.integer("corndogs_level", s.corndogs_level, 0);
  r.integer("fries_level", s.fries_level, 0);
  r.integer("kk_level", s.kk_level, 0);
  r.integer("staff_level", s.staff_level, 0);
  r.integer("fishballs_level", s.fishballs_level, 0);
  // Gravy, hotsauce and, further down, location start at level 1; the other levels start at 0.
  r.integer("gravy_level", s.gravy_level, 1);
  r.integer("hotsauce_level", s.hotsauce_level, 1);
  r.integer("speakers_level", s.speakers_level, 0);
  r.integer("menu_level", s.menu_level, 0);
  r.integer("tipjar_level", s.tipjar_level, 0);
  r.integer("storagebox_level", s.storagebox_level, 0);
  r.integer("charm_level", s.charm_level, 0);
  r.integer("location_level", s.location_level, 1);
  r.integer("music_level", s.music_level, 0);
  r.integer("followed_twitter", s.followed_twitter, 0);
  r.integer("selected_location", s.selected_location, 1);
  r.integer("sel_speakers", s.sel_speakers, 0);
  r.integer("sel_teddy", s.sel_teddy, 0);
  r.integer("sel_menu", s.sel_menu, 0);
  r.integer("sel_tipjar", s.sel_tipjar, 0);
  r.integer("sel_sbox", s.sel_sbox, 0);
  r.integer("sel_assistant", s.sel_assistant, 0);
  r.integer("sel_music", s.sel_music, 0);
  r.integer("sel_goldencat", s.sel_goldencat, 0);
  r.integer("supply_sticks", s.supply_sticks, 0);
  r.integer("supply_cartons", s.supply_cartons, 0);
  r.integer("supply_corndogs", s.supply_corndogs, 0);
  r.integer("supply_fishballs", s.supply_fishballs, 0);
  r.integer("supply_fries", s.supply_fries, 0);
  r.integer("supply_kk", s.supply_kk, 0);
  r.integer("supply_gravy", s.supply_gravy, 0);
  r.integer("supply_hotsauce", s.supply_hotsauce, 0);
  r.real("stats_timeplayed", s.stats.timeplayed, 0);
  r.integer("stats_itemssold", s.stats.itemssold, 0);
  r.integer("stats_goodswasted", s.stats.goodswasted, 0);
  r.integer("stats_corndogs", s.stats.corndogs, 0);
  r.integer("stats_fries", s.stats.fries, 0);
  r.integer("stats_fishballs", s.stats.fishballs, 0);
  r.integer("stats_kk", s.stats.kk, 0);
  r.integer("stats_cartons", s.stats.cartons, 0);
  r.integer("stats_sticks", s.stats.sticks, 0);
  r.integer("stats_best_items_day", s.stats.best_items_day, 0);
  r.integer("stats_best_items", s.stats.best_items, 0);
  r.integer("stats_best_revenue_day", s.stats.best_revenue_day, 0);
  r.integer("stats_best_revenue", s.stats.best_revenue, 0);
  r.integer("stats_best_rating_day", s.stats.best_rating_day, 0);
  r.real("stats_best_rating", s.stats.best_rating, 0);
  r.integer("stats_worst_rating_day", s.stats.worst_rating_day, 0);
  // The default has to stay 0, which settleBooks takes to mean that no worst rating exists yet.
  r.real("stats_worst_rating", s.stats.worst_rating, 0);
  r.integer("stats_suburbs", s.stats.suburbs, 0);
  r.integer("stats_downtown", s.stats.downtown, 0);
  r.integer("stats_paiddebt", s.stats.paiddebt, 0);
  r.integer("stats_tycoon", s.stats.tycoon, 0);
  r.integer("unlockedMaleCharCtr", s.unlockedMaleCharCtr, 0);
  r.integers("unlockedMaleChar", s.unlockedMaleChar);
  r.integer("unlockedFemaleCharCtr", s.unlockedFemaleCharCtr, 0);
  r.integers("unlockedFemaleChar", s.unlockedFemaleChar);
  r.integer("dc_ctr", s.dailychallenge_ctr, 0);
  r.text("oldnews", s.oldnews, "");
}

}  // namespace mv
