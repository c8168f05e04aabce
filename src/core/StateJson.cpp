/*
 * Converts a GameState to a JSON object and applies a JSON object of changes to one. Both
 * directions run the same walk, visitState, which hands each field's name and reference to a
 * visitor: Writer copies the field out, Applier checks the input and copies it in. A field added
 * to the walk is therefore both reported and settable under one name. Applier keeps its first
 * error and goes on walking to learn the known names, which finish needs to find unknown ones.
 * Changes go to a copy that replaces the state only when the whole input is accepted.
 */
#include "core/StateJson.h"

#include <set>
#include <type_traits>

#include "core/SavedFields.h"

namespace mv {
namespace {

using nlohmann::json;

// How many entries a list accepts from set_state.
enum class ListSize { kExact, kUpTo };

// S is deduced as const when writing and non-const when applying, so one list of names serves both
// directions.
template <class S, class V>
void visitTutorial(S& t, V& v) {
  v("enabled", t.enabled);
  v("todo1", t.todo1);
  v("todo2", t.todo2);
  v("stats", t.stats);
  v("fc", t.fc);
  v("game", t.game, ListSize::kExact);
  v("todo1_done", t.todo1_done);
  v("todo2_done", t.todo2_done);
  v("stats_done", t.stats_done);
  v("fc_done", t.fc_done);
  v("game_done", t.game_done, ListSize::kExact);
}

template <class S, class V>
void visitPrice(S& p, V& v) {
  for (const PriceRange& r : kPriceRanges) v(r.name, p.*r.field);
}

// The field's value at launch, of the type the caller knows it has.
template <class V>
const V& launchValue(const SavedField& f, const GameState& launch) {
  // Stays null if V isn't exactly the field's type, so the caller must take V from the field
  // itself, as visitSaved does. The result refers into `launch`, which must outlive it.
  const V* out = nullptr;
  withValue(f, launch, [&](const auto& value) {
    // The lambda is compiled for each type a saved field can have, and the address converts to
    // `const V*` only for the matching one.
    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, V>) out = &value;
  });
  return *out;
}

// The saved fields, from their table: those of the record itself, or (`statistics`)
// those of its `stats`. A list that is full at launch takes exactly its entries, one
// that starts empty up to them. A number keeps to the field's range (the steps of a
// saved closing time aside: a script may close a day at any minute), or is the
// field's launch value.
template <class S, class V>
void visitSaved(S& s, V& v, bool statistics) {
  // Built once and kept, so the references launchValue returns stay valid.
  static const GameState kLaunch;
  for (const SavedField& f : kSavedFields) {
    if (isStatistic(f) != statistics) continue;
    withValue(f, s, [&](auto& value) {
      using T = std::decay_t<decltype(value)>;
      // T comes from the same field's value in `s`, which meets launchValue's condition on the
      // type.
      const T& launch = launchValue<T>(f, kLaunch);
      if constexpr (kIsSavedList<T>) {
        v(stateName(f), value, launch.size() == launch.kCapacity ? ListSize::kExact : ListSize::kUpTo, &f.range);
      } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        v(stateName(f), value);
      } else {
        v.ranged(stateName(f), value, f.range, launch);
      }
    });
  }
}

template <class S, class V>
void visitState(S& s, V& v) {
  visitSaved(s, v, false);
  // The whole record is passed, not `s.stats`, because withValue steps into the statistics by
  // itself.
  v.nested("stats", [&](auto& sub) { visitSaved(s, sub, true); });
  // The fields that live only while the game runs.
  v("required_items", s.required_items);
  v("dailychallenge_id", s.dailychallenge_id);
  v("dailychallenge_number", s.dailychallenge_number);
  v("dailychallenge_done", s.dailychallenge_done);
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
  v.ranged("sceneCtr", s.sceneCtr, kDayOrNone, 0);  // day screens since the last advert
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
// An unset text is written as null, so its key is still present and fromJson can turn it back into
// an unset one.
json toJson(const std::optional<std::string>& x) { return x ? json(*x) : json(nullptr); }
json toJson(const std::vector<Achievement>& list) {
  json a = json::array();
  for (const Achievement& e : list) a.push_back({{"id", e.id}, {"percentComplete", e.percentComplete}});
  return a;
}
template <class T, int N>
json toJson(const List1<T, N>& list) {
  json a = json::array();
  for (const T& e : list) a.push_back(toJson(e));
  return a;
}

// Lists arrive with a ListSize and so reach their own overload. The rules on size and range bind
// input only; values are written as they stand.
struct Writer {
  json& out;
  template <class T>
  void operator()(const char* name, const T& field) {
    out[name] = toJson(field);
  }
  template <class T>
  void ranged(const char* name, const T& field, const SavedRange&, const T&) {
    out[name] = toJson(field);
  }
  template <class T, int N>
  void operator()(const char* name, const List1<T, N>& field, ListSize, const SavedRange* = nullptr) {
    out[name] = toJson(field);
  }
  template <class F>
  void nested(const char* name, F&& visit) {
    // A reference to the new object inside `out`, so the nested visitor writes straight into its
    // place.
    json& sub = out[name] = json::object();
    Writer w{sub};
    visit(w);
  }
};

// ---- reading ----

// Scripts may send 12.0 for 12, never 12.5.
bool fromJson(const json& j, int& out) {
  // On failure the fromJson overloads leave `out` as it was.
  const auto whole = wholeNumber(j, Rounding::kExact);
  if (whole) out = *whole;
  return whole.has_value();
}
bool fromJson(const json& j, double& out) {
  const auto real = realNumber(j);
  if (real) out = *real;
  return real.has_value();
}
bool fromJson(const json& j, bool& out) {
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
  // Null clears the text, whereas a key left out of the input leaves it unchanged.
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
    // Exactly two members, together with the two lookups below, means that an entry with an extra
    // key is refused.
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

// The argument only selects the overload by its type. The words should match what fromJson accepts
// for that type, since they go into the error text.
const char* kindName(int) { return "an integer"; }
const char* kindName(double) { return "a number"; }
const char* kindName(bool) { return "true or false"; }
const char* kindName(const std::string&) { return "a text"; }
const char* kindName(const std::optional<std::string>&) { return "a text or null"; }
const char* kindName(const std::vector<Achievement>&) { return "an array of {id, percentComplete}"; }

// Checks and stores one level of the input; nested objects get an Applier of their own. It holds
// the input by reference, so the JSON must outlive it.
class Applier {
 public:
  Applier(const json& in, std::string prefix) : in_(in), prefix_(std::move(prefix)) {}

  template <class T>
  void operator()(const char* name, T& field) {
    const json* j = take(name);
    if (j && !fromJson(*j, field)) fail(name, kindName(field));
  }

  // A number within `range`, or the field's launch value.
  template <class T>
  void ranged(const char* name, T& field, const SavedRange& range, const T& launch) {
    const json* j = take(name);
    if (!j) return;
    T value{};
    if (!fromJson(*j, value)) return fail(name, kindName(field));
    // The launch value is accepted even when it lies outside the range, so a field can be put back
    // to its start.
    if (value != launch && !within(value, range)) return failRange(name, range);
    field = value;
  }

  template <class T, int N>
  void operator()(const char* name, List1<T, N>& field, ListSize sizeRule, const SavedRange* range = nullptr) {
    const json* j = take(name);
    if (!j) return;
    // For a full list of 7 whole numbers this reads "an array of 7 of an integer".
    const std::string expected = (sizeRule == ListSize::kExact ? "an array of " : "an array of at most ") +
                                 std::to_string(N) + " of " + kindName(T{});
    if (!j->is_array() || static_cast<int>(j->size()) > N ||
        (sizeRule == ListSize::kExact && static_cast<int>(j->size()) != N)) {
      fail(name, expected.c_str());
      return;
    }
    // Entries gather in a new list that replaces the field only once all have passed. The old
    // entries aren't merged in, so an empty array empties a list that takes "at most" N.
    List1<T, N> list;
    for (const json& e : *j) {
      T value{};
      if (!fromJson(e, value)) {
        fail(name, expected.c_str());
        return;
      }
      // Entries have no exception for launch values, unlike single numbers in `ranged`.
      if (range && !within(value, *range)) return failRange(name, *range);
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
    // The prefix grows with each level, so an error names the full path, such as
    // "stats.itemssold".
    Applier sub(*j, prefix_ + name + ".");
    visit(sub);
    if (error_.empty()) error_ = sub.finish();
  }

  // The error of this level: an unknown key first, else the first bad value.
  std::string finish() const {
    // Call this only after the walk, when `known_` holds each name of this level. An unknown key
    // in a nested object reaches this level as an ordinary error.
    for (auto it = in_.begin(); it != in_.end(); ++it)
      if (!known_.count(it.key())) return "unknown field: " + prefix_ + it.key();
    return error_;
  }

 private:
  const json* take(const char* name) {
    // Recorded even after an error; otherwise finish would report the valid names that follow as
    // unknown.
    known_.insert(name);
    if (!error_.empty()) return nullptr;
    const auto it = in_.find(name);
    // An absent key gives null and the field keeps its value, so a script may send just the fields
    // it changes.
    return it == in_.end() ? nullptr : &*it;
  }
  void fail(const char* name, const char* expected) {
    if (error_.empty()) error_ = "wrong type for " + prefix_ + name + ": expected " + expected;
  }
  void failRange(const char* name, const SavedRange& range) {
    // Only the two ends are passed on, so the text shows no step: the closing time reads
    // "540..1200", which is what `within` checks.
    if (error_.empty())
      error_ = "out of range for " + prefix_ + name + ": expected " + rangeText(SavedRange{range.low, range.high});
  }
  static bool within(double value, const SavedRange& range) { return value >= range.low && value <= range.high; }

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
  GameState next = state;
  Applier a(fields, "");
  visitState(next, a);
  std::string error = a.finish();
  if (error.empty()) state = std::move(next);
  return error;
}

}  // namespace mv
