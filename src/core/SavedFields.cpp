/*
 * Saves and loads game-state fields as the table `kSavedFields` describes them, one key per plain
 * field and one per entry of a list. Loading gives a field its default first, then parses the
 * stored JSON, bounds a number to the field's range and reports whether the value was read, absent
 * or refused. Saving writes the state's value as it stands, without bounding it. The number
 * helpers at the end serve the loader and also callers that must bring a value into a field's
 * range themselves.
 */
#include "core/SavedFields.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>

namespace mv {

namespace {

using nlohmann::json;

// The table's own rules, checked when it is compiled: every key and every member
// once, and a statistic's key is "stats_" + its name.
consteval bool wellFormed() {
  const std::size_t n = std::size(kSavedFields);
  for (std::size_t i = 0; i < n; ++i) {
    const SavedField& f = kSavedFields[i];
    if (isStatistic(f) != std::string_view(f.key).starts_with("stats_")) return false;
    const bool text = std::holds_alternative<std::optional<std::string> GameState::*>(f.member);
    // Text fields have no use for a numeric range, so only the others are tested for an ordered
    // range that holds the default.
    if (!text && (f.range.low > f.range.high || f.fallback < f.range.low || f.fallback > f.range.high)) return false;
    // Comparing with later rows only still meets each pair once.
    for (std::size_t j = i + 1; j < n; ++j) {
      if (std::string_view(f.key) == kSavedFields[j].key || f.member == kSavedFields[j].member) return false;
    }
  }
  return true;
}
static_assert(wellFormed(),
              "kSavedFields names a key or a member twice, a statistic without \"stats_\", or a default outside its "
              "range");

void put(Settings& settings, const std::string& key, int value) { settings.set(key, value); }
void put(Settings& settings, const std::string& key, double value) { settings.set(key, value); }
void put(Settings& settings, const std::string& key, const std::optional<std::string>& value) {
  // An empty optional writes nothing, so the key stays as the store has it.
  if (value) settings.set(key, *value);
}

// A number as the console writes it: a whole one without a fraction.
std::string numberText(double value) {
  // The limit keeps the cast within long long: 12.0 gives "12", while 12.5 and very large values
  // take the JSON form.
  if (value == std::trunc(value) && std::fabs(value) < 1e15) return std::to_string(static_cast<long long>(value));
  return json(value).dump();
}

std::string stepsText(const SavedRange& r) {
  // From 10 with step 5 and high 30 this reads "10, 15 ... 30".
  if (r.step > 0) return numberText(r.from) + ", " + numberText(r.from + r.step) + " ... " + numberText(r.high);
  return numberText(r.low) + ".." + numberText(r.high);
}

class Reader {
 public:
  Reader(const Settings& settings, const Settings::Logger& log) : settings_(settings), log_(log) {}

  Loaded read(const std::string& key, int& field, const SavedField& f) {
    return take(key, field, static_cast<int>(f.fallback), [&](const json& v) -> std::optional<int> {
      // Rounding comes before bounding, so a stored 12.6 is tested against the range as 13.
      const auto whole = wholeNumber(v, Rounding::kNearest);
      if (!whole) return std::nullopt;
      return static_cast<int>(bounded(key, *whole, f.range));
    });
  }
  Loaded read(const std::string& key, double& field, const SavedField& f) {
    return take(key, field, f.fallback, [&](const json& v) -> std::optional<double> {
      const auto real = realNumber(v);
      if (!real) return std::nullopt;
      return bounded(key, *real, f.range);
    });
  }
  Loaded read(const std::string& key, std::optional<std::string>& field, const SavedField& f) {
    return take(key, field, std::optional<std::string>(f.textFallback), [](const json& v) {
      return v.is_string() ? std::optional<std::string>(v.get<std::string>()) : std::nullopt;
    });
  }

 private:
  template <class T, class Parse>
  Loaded take(const std::string& key, T& field, const T& fallback, Parse parse) {
    // Assigned before the lookup, so both the absent and the refused outcome leave the default in
    // place.
    field = fallback;
    const auto stored = settings_.get(key);
    if (!stored) return Loaded::kAbsent;
    if (auto value = parse(*stored)) {
      field = *value;
      return Loaded::kRead;
    }
    // A number refused where a number belongs is not finite or beyond what the field holds.
    const bool outOfRange = !std::is_same_v<T, std::optional<std::string>> && stored->is_number();
    if (log_) log_("Ignored settings key " + key + (outOfRange ? ": out of range" : ": wrong type"));
    return Loaded::kDefault;
  }

  // The stored value taken into the range play reaches; the console says when it moved.
  double bounded(const std::string& key, double value, const SavedRange& range) {
    const double near = nearestInRange(value, range);
    // Also logged when a value inside the limits is moved onto a step.
    if (near != value && log_)
      log_("Bounded settings key " + key + ": " + numberText(value) + " is outside " + stepsText(range) + ", took " +
           numberText(near));
    return near;
  }

  const Settings& settings_;
  const Settings::Logger& log_;
};

}  // namespace

std::string listKey(const char* name, int index) { return std::string(name) + "[" + std::to_string(index) + "]"; }

const char* stateName(const SavedField& field) {
  if (field.name) return field.name;
  const std::string_view key = field.key;
  // Skips the six characters of "stats_", so "stats_best_rating" gives "best_rating"; the result
  // points into the key itself.
  return key.starts_with("stats_") ? field.key + 6 : field.key;
}

void saveField(Settings& settings, const GameState& state, const SavedField& f) {
  withValue(f, state, [&](const auto& value) {
    if constexpr (kIsSavedList<std::decay_t<decltype(value)>>) {
      // Runs to the capacity, not the size: entries a shorter list lacks are written as the type's
      // zero value, so each key of the list is set.
      for (int i = 1; i <= value.kCapacity; ++i) put(settings, listKey(f.key, i), value[i]);
    } else {
      put(settings, f.key, value);
    }
  });
}

void saveFields(Settings& settings, const GameState& state, std::initializer_list<SavedRef> fields) {
  for (const SavedRef ref : fields) saveField(settings, state, ref.field());
}

void saveEntry(Settings& settings, const GameState& state, SavedRef list, int index) {
  const SavedField& f = list.field();
  withValue(f, state, [&](const auto& value) {
    // A field that is not a list saves nothing here. The index must name an entry, since one
    // outside the list would store a zero value under its own key.
    if constexpr (kIsSavedList<std::decay_t<decltype(value)>>) put(settings, listKey(f.key, index), value[index]);
  });
}

Loaded loadField(GameState& state, const Settings& settings, const SavedField& f, const Settings::Logger& log) {
  Reader reader(settings, log);
  return withValue(f, state, [&](auto& value) {
    using V = std::decay_t<decltype(value)>;
    if constexpr (kIsSavedList<V>) {
      // The list gets its full length first, because writing to an index beyond its size lands in
      // the spare slot and the loaded value would be lost.
      value.assign(value.kCapacity, {});
      Loaded worst = Loaded::kAbsent;
      for (int i = 1; i <= value.kCapacity; ++i) {
        const Loaded entry = reader.read(listKey(f.key, i), value[i], f);
        // A refused entry outranks a read one, and a read one outranks an absent one: one read
        // among six absent gives kRead, and a single refusal makes the whole list kDefault.
        if (entry == Loaded::kDefault || (entry == Loaded::kRead && worst == Loaded::kAbsent)) worst = entry;
      }
      return worst;
    } else {
      return reader.read(f.key, value, f);
    }
  });
}

std::string rangeText(const SavedRange& range) { return stepsText(range); }

double nearestInRange(double value, const SavedRange& range) {
  const double v = std::clamp(value, range.low, range.high);
  // In a stepped range the steps start at `from`, so a value between `low` and `from` is raised to
  // `from`.
  if (range.step <= 0 || v <= range.from) return range.step > 0 ? range.from : v;
  // With from 10, step 5 and high 33, 17 becomes 15, while 33 rounds up to 35 and is cut back to
  // 33.
  return std::min(range.high, range.from + std::round((v - range.from) / range.step) * range.step);
}

int wholeInRange(SavedRef field, long long value) {
  const SavedRange& r = field.field().range;
  // Clamps to the limits only; unlike nearestInRange it does not move the value onto a step.
  return static_cast<int>(std::clamp(static_cast<double>(value), r.low, r.high));
}

double realInRange(SavedRef field, double value) {
  const SavedRange& r = field.field().range;
  return std::clamp(value, r.low, r.high);
}

std::optional<int> wholeNumber(const json& v, Rounding rounding) {
  constexpr auto kMin = std::numeric_limits<int>::min();
  constexpr auto kMax = std::numeric_limits<int>::max();
  // Tested first because the JSON library counts unsigned numbers as integers too, and one above
  // the signed 64-bit maximum would not survive the signed read.
  if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    if (u <= static_cast<std::uint64_t>(kMax)) return static_cast<int>(u);
  } else if (v.is_number_integer()) {
    const auto i = v.get<std::int64_t>();
    if (i >= kMin && i <= kMax) return static_cast<int>(i);
  } else if (v.is_number_float()) {
    double d = v.get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    // For 12.5, kExact refuses and kNearest goes on to give 13.
    if (rounding == Rounding::kExact && d != std::trunc(d)) return std::nullopt;
    d = std::round(d);
    // The limits are checked after rounding and before the cast, which is undefined for a double
    // outside int.
    if (d >= kMin && d <= kMax) return static_cast<int>(d);
  }
  return std::nullopt;
}

std::optional<double> realNumber(const json& v) {
  // Whole JSON numbers pass too, so a stored 4 is read as 4.0.
  if (!v.is_number()) return std::nullopt;
  const double d = v.get<double>();
  if (!std::isfinite(d)) return std::nullopt;
  return d;
}

}  // namespace mv
