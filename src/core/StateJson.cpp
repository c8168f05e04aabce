/*
 * Turns a GameState into JSON and applies JSON back to it through one shared description of the
 * fields. The visit functions pair each name with its field and hand both to a visitor: Writer
 * copies the field into a JSON object, while Applier looks the name up in the incoming object and
 * checks the value before storing it. Because both directions run the same functions, their names
 * and shapes can't drift apart. Applying works on a copy of the state, which replaces the caller's
 * only when the whole input was accepted.
 */
#include "core/StateJson.h"

#include <cmath>
#include <limits>
#include <set>

namespace mv {
namespace {

using nlohmann::json;

// How many entries a list accepts from set_state.
enum class ListSize { kExact, kUpTo };

// S is const when writing and mutable when applying, so one body serves both; V is Writer or
// Applier. The quoted name is the JSON key, and changing it changes what scripts have to send.
template <class S, class V>
void visitStats(S& s, V& v) {
  v("timeplayed", s.timeplayed);
  v("itemssold", s.itemssold);
  v("goodswasted", s.goodswasted);
  v("corndogs", s.corndogs);
  v("fries", s.fries);
  v("fishballs", s.fishballs);
  v("kk", s.kk);
  v("cartons", s.cartons);
  v("sticks", s.sticks);
  v("best_items", s.best_items);
  v("best_items_day", s.best_items_day);
  v("best_revenue", s.best_revenue);
  v("best_revenue_day", s.best_revenue_day);
  v("best_rating", s.best_rating);
  v("best_rating_day", s.best_rating_day);
  v("worst_rating", s.worst_rating);
  v("worst_rating_day", s.worst_rating_day);
  v("suburbs", s.suburbs);
  v("downtown", s.downtown);
  v("paiddebt", s.paiddebt);
  v("tycoon", s.tycoon);
}

template <class S, class V>
void visitTutorial(S& t, V& v) {
  v("enabled", t.enabled);
  v("todo1", t.todo1);
  v("todo2", t.todo2);
  v("stats", t.stats);
  v("fc", t.fc);
  // The extra argument picks the visitor's list overload. It is needed because fromJson has no
  // overload for a List1.
  v("game", t.game, ListSize::kExact);
  v("todo1_done", t.todo1_done);
  v("todo2_done", t.todo2_done);
  v("stats_done", t.stats_done);
  v("fc_done", t.fc_done);
  v("game_done", t.game_done, ListSize::kExact);
}

template <class S, class V>
void visitPrice(S& p, V& v) {
  // r.field is a pointer to a member, so p.*r.field is the price belonging to that row. A row
  // added to kPriceRanges appears in both directions without a change here.
  for (const PriceRange& r : kPriceRanges) v(r.name, p.*r.field);
}

// A field left out here is absent from stateToJson and refused by applyStateJson as unknown. The
// order also matters: of several wrongly typed values, the first one visited is reported.
template <class S, class V>
void visitState(S& s, V& v) {
  v("sfx", s.sfx);
  v("music", s.music);
  v("player_cash", s.player_cash);
  v("net_worth", s.net_worth);
  v("overall_rating", s.overall_rating);
  v("player_rank", s.player_rank);
  v("num_days", s.num_days);
  v("required_items", s.required_items);
  v("rent_days", s.rent_days);
  v("rent_price", s.rent_price);
  v("initial_debt", s.initial_debt);
  v("cash_source", s.cash_source);
  v("permit", s.permit);
  v("timeLimit", s.timeLimit);
  v("data_to_graph", s.data_to_graph);
  // The graphs may arrive with fewer entries than they can hold, even none; recordInGraph fills
  // them up with 0 when a day closes.
  v("graph_revenues", s.graph_revenues, ListSize::kUpTo);
  v("graph_items", s.graph_items, ListSize::kUpTo);
  v("graph_ratings", s.graph_ratings, ListSize::kUpTo);
  v("foodcart_level", s.foodcart_level);
  v("foodtray_level", s.foodtray_level);
  v("corndogs_level", s.corndogs_level);
  v("fries_level", s.fries_level);
  v("kk_level", s.kk_level);
  v("fishballs_level", s.fishballs_level);
  v("gravy_level", s.gravy_level);
  v("hotsauce_level", s.hotsauce_level);
  v("speakers_level", s.speakers_level);
  v("storagebox_level", s.storagebox_level);
  v("menu_level", s.menu_level);
  v("charm_level", s.charm_level);
  v("tipjar_level", s.tipjar_level);
  v("music_level", s.music_level);
  v("staff_level", s.staff_level);
  v("location_level", s.location_level);
  v("selected_location", s.selected_location);
  v("sel_speakers", s.sel_speakers);
  v("sel_sbox", s.sel_sbox);
  v("sel_menu", s.sel_menu);
  v("sel_teddy", s.sel_teddy);
  v("sel_tipjar", s.sel_tipjar);
  v("sel_assistant", s.sel_assistant);
  v("sel_music", s.sel_music);
  v("sel_goldencat", s.sel_goldencat);
  v("supply_sticks", s.supply_sticks);
  v("supply_cartons", s.supply_cartons);
  v("supply_corndogs", s.supply_corndogs);
  v("supply_fishballs", s.supply_fishballs);
  v("supply_fries", s.supply_fries);
  v("supply_kk", s.supply_kk);
  v("supply_gravy", s.supply_gravy);
  v("supply_hotsauce", s.supply_hotsauce);
  v("viewed_ad", s.viewed_ad);
  v("like_fbpage", s.like_fbpage);
  v("followed_twitter", s.followed_twitter);
  v("ratedapp", s.ratedapp);
  v("donated", s.donated);
  v("oldnews", s.oldnews);
  // The lambda takes auto& because sub is a Writer or an Applier, depending on the visitor
  // running.
  v.nested("stats", [&](auto& sub) { visitStats(s.stats, sub); });
  v("unlockedMaleChar", s.unlockedMaleChar, ListSize::kExact);
  v("unlockedFemaleChar", s.unlockedFemaleChar, ListSize::kExact);
  v("unlockedMaleCharCtr", s.unlockedMaleCharCtr);
  v("unlockedFemaleCharCtr", s.unlockedFemaleCharCtr);
  v("dailychallenge_id", s.dailychallenge_id);
  v("dailychallenge_number", s.dailychallenge_number);
  v("dailychallenge_done", s.dailychallenge_done);
  v("dailychallenge_ctr", s.dailychallenge_ctr);
  v("lastchallengedate", s.lastchallengedate);
  v.nested("tutorial", [&](auto& sub) { visitTutorial(s.tutorial, sub); });
  v("whichPlatform", s.whichPlatform);
  v("amazonBuild", s.amazonBuild);
  v("fontName", s.fontName);
  v("gameService", s.gameService);
  v("vernum", s.vernum);
  v("online", s.online);
  v("loggedIntoGC", s.loggedIntoGC);
  v("achievements", s.achievements);
  v("availableChannel", s.availableChannel);
  v("notification", s.notification);
  v("admediator", s.admediator);
  v("showAd", s.showAd);
  v("sceneCtr", s.sceneCtr);
  v("title_anim", s.title_anim);
  v("whichNews", s.whichNews);
  v("fullyLoaded", s.fullyLoaded);
  v.nested("price", [&](auto& sub) { visitPrice(s.price, sub); });
}

// ---- writing ----

json toJson(int x) { return x; }
json toJson(double x) { return x; }
json toJson(bool x) { return x; }
json toJson(const std::string& x) { return x; }
// Both arms are json, so an unset text becomes null and nullptr is never converted to a
// std::string.
json toJson(const std::optional<std::string>& x) { return x ? json(*x) : json(nullptr); }
json toJson(const std::vector<Achievement>& list) {
  json a = json::array();
  // A braced list of pairs that begin with a text becomes a JSON object, so each entry has exactly
  // the two keys that fromJson demands.
  for (const Achievement& e : list) a.push_back({{"id", e.id}, {"percentComplete", e.percentComplete}});
  return a;
}
template <class T, int N>
json toJson(const List1<T, N>& list) {
  // Starting from an array makes an empty list come out as [] and not as null.
  json a = json::array();
  for (const T& e : list) a.push_back(toJson(e));
  return a;
}

// Fills the object it refers to, which must outlive it.
struct Writer {
  json& out;
  template <class T>
  void operator()(const char* name, const T& field) {
    out[name] = toJson(field);
  }
  template <class T, int N>
  void operator()(const char* name, const List1<T, N>& field, ListSize) {
    out[name] = toJson(field);
  }
  template <class F>
  void nested(const char* name, F&& visit) {
    // sub refers to the new member inside out, so the nested Writer fills it in place and nothing
    // has to be copied back.
    json& sub = out[name] = json::object();
    Writer w{sub};
    visit(w);
  }
};

// ---- reading ----

bool fromJson(const json& j, int& out) {
  // Signed and unsigned numbers both pass this test. The unsigned ones get their own branch, since
  // a value above int64_t's range would turn negative and could slip through the range test.
  if (j.is_number_integer()) {
    if (j.is_number_unsigned()) {
      const auto u = j.get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
      out = static_cast<int>(u);
      return true;
    }
    const auto i = j.get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(i);
    return true;
  }
  if (j.is_number_float()) {  // scripts may send 12.0 for 12
    const double d = j.get<double>();
    // The range is tested before the cast, which would be undefined for a value no int can hold.
    // 12.5 is refused because its floor is 12.
    if (!std::isfinite(d) || d != std::floor(d) || d < std::numeric_limits<int>::min() ||
        d > std::numeric_limits<int>::max())
      return false;
    out = static_cast<int>(d);
    return true;
  }
  return false;
}
bool fromJson(const json& j, double& out) {
  if (!j.is_number()) return false;
  out = j.get<double>();
  return true;
}
bool fromJson(const json& j, bool& out) {
  // Strict on purpose of kind: 0 and 1 are refused for a bool, just as true is refused for an
  // integer field.
  if (!j.is_boolean()) return false;
  out = j.get<bool>();
  return true;
}
bool fromJson(const json& j, std::string& out) {
  if (!j.is_string()) return false;
  out = j.get<std::string>();
  return true;
}
bool fromJson(const json& j, std::optional<std::string>& out) {
  // null unsets the text, mirroring toJson. Leaving the key out is different: the field then keeps
  // its value.
  if (j.is_null()) {
    out.reset();
    return true;
  }
  if (!j.is_string()) return false;
  out = j.get<std::string>();
  return true;
}
bool fromJson(const json& j, std::vector<Achievement>& out) {
  if (!j.is_array()) return false;
  std::vector<Achievement> list;
  for (const json& e : j) {
    // Two members in all, together with both lookups below, rule out extra keys. Entries gather in
    // a local list, so out stays untouched when a later one is bad.
    if (!e.is_object() || e.size() != 2) return false;
    Achievement a;
    const auto id = e.find("id");
    const auto pc = e.find("percentComplete");
    if (id == e.end() || pc == e.end() || !fromJson(*id, a.id) || !fromJson(*pc, a.percentComplete)) return false;
    list.push_back(std::move(a));
  }
  out = std::move(list);
  return true;
}

// The overload is chosen by the field's type and the value is ignored. A new field type needs a
// toJson, a fromJson and a kindName.
const char* kindName(int) { return "an integer"; }
const char* kindName(double) { return "a number"; }
const char* kindName(bool) { return "true or false"; }
const char* kindName(const std::string&) { return "a text"; }
const char* kindName(const std::optional<std::string>&) { return "a text or null"; }
const char* kindName(const std::vector<Achievement>&) { return "an array of {id, percentComplete}"; }

// Applies one level of the JSON object. After the first error, take() hands out no more values, so
// the remaining visit stores nothing but still records the names that finish() needs.
class Applier {
 public:
  Applier(const json& in, std::string prefix) : in_(in), prefix_(std::move(prefix)) {}

  template <class T>
  void operator()(const char* name, T& field) {
    const json* j = take(name);
    // A key that is absent leaves the field as it was, which is what lets a script send only the
    // fields it wants to change.
    if (j && !fromJson(*j, field)) fail(name, kindName(field));
  }

  template <class T, int N>
  void operator()(const char* name, List1<T, N>& field, ListSize sizeRule) {
    const json* j = take(name);
    if (!j) return;
    // For graph_ratings this gives "an array of at most 7 of a number".
    const std::string expected = (sizeRule == ListSize::kExact ? "an array of " : "an array of at most ") +
                                 std::to_string(N) + " of " + kindName(T{});
    if (!j->is_array() || static_cast<int>(j->size()) > N ||
        (sizeRule == ListSize::kExact && static_cast<int>(j->size()) != N)) {
      fail(name, expected.c_str());
      return;
    }
    // The entries are checked in a separate list, so one bad entry doesn't leave the field half
    // replaced. The new list replaces the old one whole: sending two entries leaves two, with no
    // old values after them.
    List1<T, N> list;
    for (const json& e : *j) {
      T value{};
      if (!fromJson(e, value)) {
        fail(name, expected.c_str());
        return;
      }
      list.push(value);
    }
    field = list;
  }

  template <class F>
  void nested(const char* name, F&& visit) {
    const json* j = take(name);
    if (!j) return;
    if (!j->is_object()) {
      fail(name, "an object");
      return;
    }
    // The prefix makes nested errors name the full path, such as "stats.kk".
    Applier sub(*j, prefix_ + name + ".");
    visit(sub);
    // finish() also finds unknown keys inside the nested object. Its text becomes this level's
    // error, which stops later fields from being stored.
    if (error_.empty()) error_ = sub.finish();
  }

  // The error of this level: an unknown key first, else the first bad value.
  std::string finish() const {
    // Call this only after the visit, when known_ holds each name of this level. With {"foo": 1,
    // "num_days": "x"} the answer is "unknown field: foo", although the bad num_days was met
    // first.
    for (auto it = in_.begin(); it != in_.end(); ++it)
      if (!known_.count(it.key())) return "unknown field: " + prefix_ + it.key();
    return error_;
  }

 private:
  const json* take(const char* name) {
    // Recorded before the early return; otherwise, after one bad value, later valid keys would be
    // reported as unknown.
    known_.insert(name);
    if (!error_.empty()) return nullptr;
    const auto it = in_.find(name);
    return it == in_.end() ? nullptr : &*it;
  }
  void fail(const char* name, const char* expected) {
    if (error_.empty()) error_ = "wrong type for " + prefix_ + name + ": expected " + expected;
  }

  const json& in_;
  std::string prefix_;
  std::set<std::string> known_;
  std::string error_;
};

}  // namespace

nlohmann::json stateToJson(const GameState& state) {
  json out = json::object();
  Writer w{out};
  visitState(state, w);
  return out;
}

std::string applyStateJson(GameState& state, const nlohmann::json& fields) {
  if (!fields.is_object()) return "fields must be an object";
  // Good fields are stored as they are visited, possibly before a bad one turns up, so they go
  // into a copy.
  GameState next = state;
  Applier a(fields, "");
  visitState(next, a);
  std::string error = a.finish();
  if (error.empty()) state = std::move(next);
  return error;
}

}  // namespace mv
