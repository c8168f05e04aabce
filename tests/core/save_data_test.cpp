/*
 * Checks that saved values survive the way from GameState through Settings into a file and back,
 * and how loadData treats values of a wrong type, out of range or stored as the other kind of
 * number. A list of keys written out by hand stands beside the table kSavedFields, so each can
 * expose an error in the other, while the ranges for test values come from the table. The tests
 * load a Settings in a private folder before setting keys, and commit before a second Settings
 * reads the file. Loading starts from fresh launchValues, and the console lines are compared as
 * well as the fields.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <type_traits>

#include "core/SaveData.h"
#include "core/CoreTestSupport.h"

namespace mv {
namespace {

using nlohmann::json;

// One saved key: where its value lives in GameState.
struct SavedKey {
  std::string key;
  // Returning json lets whole numbers and reals share one list and be compared with the stored
  // value directly.
  std::function<json(const GameState&)> read;
  // True makes nthInRange choose a value with a fraction; in a whole-number field that fraction
  // would be rounded away and the comparison would fail.
  bool real = false;
};

// The expression is pasted after "s.", so it can name a nested member such as stats.fries.
#define MV_INT(key, expr)                                       \
  SavedKey {                                                    \
    key, [](const GameState& s) { return json(s.expr); }, false \
  }
// As MV_INT, but marks the key as real so that it is tested with a fraction.
#define MV_REAL(key, expr)                                     \
  SavedKey {                                                   \
    key, [](const GameState& s) { return json(s.expr); }, true \
  }

// Every key loadData reads, with its field, written out independently of the
// loader so a misspelt key or a crossed field shows up.
std::vector<SavedKey> allSavedKeys() {
  // Most keys are spelt like their field. The exceptions are stats_ keys, which live in the stats
  // member, and dc_ctr, which is dailychallenge_ctr.
  std::vector<SavedKey> keys = {
      MV_INT("player_cash", player_cash),
      MV_INT("net_worth", net_worth),
      MV_REAL("overall_rating", overall_rating),
      MV_INT("player_rank", player_rank),
      MV_INT("num_days", num_days),
      MV_INT("rent_days", rent_days),
      MV_INT("rent_price", rent_price),
      MV_INT("initial_debt", initial_debt),
      MV_INT("cash_source", cash_source),
      MV_INT("data_to_graph", data_to_graph),
      MV_INT("viewed_ad", viewed_ad),
      MV_INT("like_fbpage", like_fbpage),
      MV_INT("ratedapp", ratedapp),
      MV_INT("donated", donated),
      MV_INT("permit", permit),
      MV_INT("timeLimit", timeLimit),
      MV_INT("foodcart_level", foodcart_level),
      MV_INT("foodtray_level", foodtray_level),
      MV_INT("corndogs_level", corndogs_level),
      MV_INT("fries_level", fries_level),
      MV_INT("kk_level", kk_level),
      MV_INT("staff_level", staff_level),
      MV_INT("fishballs_level", fishballs_level),
      MV_INT("gravy_level", gravy_level),
      MV_INT("hotsauce_level", hotsauce_level),
      MV_INT("speakers_level", speakers_level),
      MV_INT("menu_level", menu_level),
      MV_INT("tipjar_level", tipjar_level),
      MV_INT("storagebox_level", storagebox_level),
      MV_INT("charm_level", charm_level),
      MV_INT("location_level", location_level),
      MV_INT("music_level", music_level),
      MV_INT("followed_twitter", followed_twitter),
      MV_INT("selected_location", selected_location),
      MV_INT("sel_speakers", sel_speakers),
      MV_INT("sel_teddy", sel_teddy),
      MV_INT("sel_menu", sel_menu),
      MV_INT("sel_tipjar", sel_tipjar),
      MV_INT("sel_sbox", sel_sbox),
      MV_INT("sel_assistant", sel_assistant),
      MV_INT("sel_music", sel_music),
      MV_INT("sel_goldencat", sel_goldencat),
      MV_INT("supply_sticks", supply_sticks),
      MV_INT("supply_cartons", supply_cartons),
      MV_INT("supply_corndogs", supply_corndogs),
      MV_INT("supply_fishballs", supply_fishballs),
      MV_INT("supply_fries", supply_fries),
      MV_INT("supply_kk", supply_kk),
      MV_INT("supply_gravy", supply_gravy),
      MV_INT("supply_hotsauce", supply_hotsauce),
      MV_REAL("stats_timeplayed", stats.timeplayed),
      MV_INT("stats_itemssold", stats.itemssold),
      MV_INT("stats_goodswasted", stats.goodswasted),
      MV_INT("stats_corndogs", stats.corndogs),
      MV_INT("stats_fries", stats.fries),
      MV_INT("stats_fishballs", stats.fishballs),
      MV_INT("stats_kk", stats.kk),
      MV_INT("stats_cartons", stats.cartons),
      MV_INT("stats_sticks", stats.sticks),
      MV_INT("stats_best_items_day", stats.best_items_day),
      MV_INT("stats_best_items", stats.best_items),
      MV_INT("stats_best_revenue_day", stats.best_revenue_day),
      MV_INT("stats_best_revenue", stats.best_revenue),
      MV_INT("stats_best_rating_day", stats.best_rating_day),
      MV_REAL("stats_best_rating", stats.best_rating),
      MV_INT("stats_worst_rating_day", stats.worst_rating_day),
      MV_REAL("stats_worst_rating", stats.worst_rating),
      MV_INT("stats_suburbs", stats.suburbs),
      MV_INT("stats_downtown", stats.downtown),
      MV_INT("stats_paiddebt", stats.paiddebt),
      MV_INT("stats_tycoon", stats.tycoon),
      MV_INT("unlockedMaleCharCtr", unlockedMaleCharCtr),
      MV_INT("unlockedFemaleCharCtr", unlockedFemaleCharCtr),
      MV_INT("dc_ctr", dailychallenge_ctr),
  };
  // A list is saved as one key per slot, such as graph_items[3], counted from 1. The lambdas
  // capture i by value because they run long after this loop has ended.
  for (int i = 1; i <= 7; ++i) {
    keys.push_back({listKey("graph_revenues", i), [i](const GameState& s) { return json(s.graph_revenues[i]); }});
    keys.push_back({listKey("graph_items", i), [i](const GameState& s) { return json(s.graph_items[i]); }});
    keys.push_back({listKey("graph_ratings", i), [i](const GameState& s) { return json(s.graph_ratings[i]); }, true});
  }
  // The loop bounds are the list sizes, 14 male and 8 female, and feed into the total of 117
  // checked below.
  for (int i = 1; i <= 14; ++i)
    keys.push_back({listKey("unlockedMaleChar", i), [i](const GameState& s) { return json(s.unlockedMaleChar[i]); }});
  for (int i = 1; i <= 8; ++i)
    keys.push_back(
        {listKey("unlockedFemaleChar", i), [i](const GameState& s) { return json(s.unlockedFemaleChar[i]); }});
  return keys;
}

// A value play reaches, the n-th of its range (cycling through it), a real with a
// fraction: distinct values for neighbouring keys wherever the range allows.
json nthInRange(const SavedRange& r, int n, bool real) {
  // A stepped range allows only certain values. For 1020, 1080 ... 1200 there are (1200 - 1020) /
  // 60 + 1 = 4 of them, so n = 5 takes index 1, which is 1080.
  if (r.step > 0) return r.from + r.step * (n % (static_cast<int>((r.high - r.from) / r.step) + 1));
  const double span = r.high - r.low;
  // In 0..100, n = 4 gives 4.25 and n = 103 gives 3.25. A quarter is exact in binary, so the value
  // can be compared for equality after the trip through the file.
  if (real) return r.low + std::fmod(n + 0.25, span);
  // The + 1 brings in the upper end: in 1..7, n = 6 gives 7 and n = 9 gives 3. Working in long
  // long keeps the + 1 from overflowing when the range is as wide as an int.
  return static_cast<long long>(r.low) + n % (static_cast<long long>(span) + 1);
}

// The range of a save key, from the table: the entry of that key, or of the list whose entry it is.
SavedRange rangeOfKey(const std::string& key) {
  // rfind at position 0 asks whether the key starts with the list's name. The bracket is part of
  // that test, since otherwise stats_best_items would also claim stats_best_items_day.
  for (const SavedField& f : kSavedFields)
    if (key == f.key || key.rfind(std::string(f.key) + "[", 0) == 0) return f.range;
  // ADD_FAILURE records the failure but does not leave the function, so a range still has to be
  // returned.
  ADD_FAILURE() << "no entry for " << key;
  return {0, 0};
}

// Sets each key by its handwritten name, then loads and reads each field through its handwritten
// accessor. A misspelt key leaves its field at the launch value, and two crossed fields show each
// other's number.
TEST(SaveData, EverySavedKeyRoundTripsThroughTheFile) {
  const std::vector<SavedKey> keys = allSavedKeys();
  // 74 single keys, 21 graph slots, 14 male and 8 female slots make 117. The fixed number keeps a
  // key from dropping out of the list, and so out of the test, unnoticed.
  ASSERT_EQ(keys.size(), 117u);
  test::TempFolder folder;
  {
    // The block ends this object's life before the file is read again.
    Settings s(folder.path(), nullptr);
    s.load();
    // The loop that checks starts from 2 again and walks the same list, so it works out the same
    // value for each key without storing any.
    int n = 2;
    // Values are taken from each key's own range, because loadData would move anything outside it
    // and the comparison would fail.
    for (const SavedKey& k : keys) s.set(k.key, nthInRange(rangeOfKey(k.key), n++, k.real));
    s.set("oldnews", "Cart of the year");
    s.commit();
  }
  // A second object, so the values can only come from the file.
  Settings again(folder.path(), nullptr);
  again.load();
  test::Console console;
  GameState state = launchValues("iPhone OS");
  loadData(state, again, console.logger());
  // A line here would mean that a key was ignored or bounded.
  EXPECT_TRUE(console.lines.empty());
  int n = 2;
  for (const SavedKey& k : keys) EXPECT_EQ(k.read(state), nthInRange(rangeOfKey(k.key), n++, k.real)) << k.key;
  EXPECT_EQ(state.oldnews, "Cart of the year");
}

TEST(SavedFields, EveryFieldOfTheTableRoundTripsThroughTheFile) {
  // Every field of the table, each slot given a value of its range, saved by its entry and read back by loadData and
  // the launch's reads: the same record, and one key in the file per slot.
  GameState filled = launchValues("iPhone OS");
  // n moves on with every slot, so neighbouring slots differ where their range allows; slots
  // counts the keys expected in the file.
  int n = 2;
  std::size_t slots = 0;
  for (const SavedField& f : kSavedFields) {
    // withValue hands over the field itself with its own type, so the assignments below change
    // filled. The branches are if constexpr because each one uses operations that the other types
    // do not have.
    withValue(f, filled, [&](auto& value) {
      using V = std::decay_t<decltype(value)>;
      if constexpr (kIsSavedList<V>) {
        using T = std::decay_t<decltype(value[1])>;
        // Brought to full length first, so that every slot from 1 to kCapacity exists before it is
        // written.
        value.assign(value.kCapacity, {});
        for (int i = 1; i <= value.kCapacity; ++i, ++slots)
          value[i] = nthInRange(f.range, n++, std::is_same_v<T, double>).template get<T>();
      } else if constexpr (std::is_same_v<V, std::optional<std::string>>) {
        // Text has no numeric range; the running number keeps two texts from being equal.
        value = "text " + std::to_string(n++);
        ++slots;
      } else {
        value = nthInRange(f.range, n++, std::is_same_v<V, double>).template get<V>();
        ++slots;
      }
    });
  }
  test::TempFolder folder;
  {
    Settings settings(folder.path(), nullptr);
    settings.load();
    // Here the table's own entries do the saving, whereas the test above sets the keys by name.
    for (const SavedField& f : kSavedFields) saveField(settings, filled, f);
    settings.commit();
  }
  Settings again(folder.path(), nullptr);
  again.load();
  // Two entries sharing a key would overwrite each other and leave fewer keys than slots; a stray
  // key would leave more.
  EXPECT_EQ(again.data().size(), slots);
  test::Console console;
  GameState back = launchValues("iPhone OS");
  loadData(back, again, console.logger());
  for (const SavedField& f : kSavedFields) {
    // Fields marked kLaunch are not left to loadData: they are read one by one here, as at launch,
    // and each must report that its key was found and used.
    if (f.readAt == ReadAt::kLaunch) {
      EXPECT_EQ(loadField(back, again, f, console.logger()), Loaded::kRead) << f.key;
    }
  }
  EXPECT_TRUE(console.lines.empty());
  // Compares the whole records, so a field that loading disturbs by mistake shows up as well.
  EXPECT_TRUE(back == filled);
  // Checked again singly because a failed comparison of records prints only false, while this
  // prints both values.
  EXPECT_EQ(back.overall_rating, filled.overall_rating) << "a real keeps its fraction";
  EXPECT_EQ(back.graph_items[7], filled.graph_items[7]);
}

TEST(SaveData, SavesTheEightCoreCountersAndNothingElse) {
  GameState s = launchValues("iPhone OS");
  s.player_cash = 321;
  s.net_worth = 999;
  s.overall_rating = 100.0;
  s.player_rank = 2;
  s.num_days = 9;
  s.rent_days = 14;
  s.rent_price = 250;
  s.dailychallenge_ctr = 3;
  // Given a value of its own so that a ninth key would appear in the file.
  s.supply_kk = 12;  // not one of the eight
  test::TempFolder folder;
  Settings settings(folder.path(), nullptr);
  settings.load();
  saveData(s, settings);
  settings.commit();
  // Sets are gathered in memory and reach the file at commit, so eight of them cost one write.
  EXPECT_EQ(settings.writes(), 1u) << "the eight sets of one event are one write";
  const std::string text = test::readText(settings.path());
  // Comparing parsed objects makes the order of keys irrelevant, while a missing or an extra key
  // still fails.
  EXPECT_EQ(json::parse(text), (json{{"player_cash", 321},
                                     {"net_worth", 999},
                                     {"overall_rating", 100.0},
                                     {"player_rank", 2},
                                     {"num_days", 9},
                                     {"rent_days", 14},
                                     {"rent_price", 250},
                                     {"dc_ctr", 3}}));
  // Comparing json takes 100 and 100.0 as equal, so only the text can show that the number was
  // written as a real.
  EXPECT_NE(text.find("\"overall_rating\":100.0"), std::string::npos) << "a whole rating is still a real";

  GameState back = launchValues("iPhone OS");
  // Runs without a logger, so loadData has to accept nullptr in its place.
  loadData(back, settings, nullptr);
  EXPECT_EQ(back.player_cash, 321);
  EXPECT_EQ(back.dailychallenge_ctr, 3);
  EXPECT_EQ(back.overall_rating, 100.0);
}

// One bad value, the field it belongs to, what that field must hold afterwards, and the reason
// that ends the console line.
struct WrongType {
  const char* key;
  json value;
  std::function<json(const GameState&)> read;
  json fallback;
  const char* why = "wrong type";
};

TEST(LoadData, WrongTypedKeysTakeTheirDefaultAndSaySo) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  // The wrong types are text, null, a boolean, an array, an object, and a number where text
  // belongs. Numbers that no int can hold are ignored too, not moved to the nearer end:
  // 2147483647.6 would round to 2147483648, one past the largest int, so player_cash becomes 0.
  // For gravy_level, true taken as 1 would look just like the default 1, and only the console line
  // tells them apart.
  const WrongType cases[] = {
      {"player_cash", "100", [](const GameState& s) { return json(s.player_cash); }, 0},
      {"num_days", kInfinity, [](const GameState& s) { return json(s.num_days); }, 1, "out of range"},
      {"rent_days", 1e10, [](const GameState& s) { return json(s.rent_days); }, 1, "out of range"},
      {"location_level", nullptr, [](const GameState& s) { return json(s.location_level); }, 1},
      {"gravy_level", true, [](const GameState& s) { return json(s.gravy_level); }, 1},
      {"net_worth", 5000000000LL, [](const GameState& s) { return json(s.net_worth); }, 0, "out of range"},
      {"player_cash", 2147483647.6, [](const GameState& s) { return json(s.player_cash); }, 0, "out of range"},
      {"overall_rating", "high", [](const GameState& s) { return json(s.overall_rating); }, 0.0},
      {"overall_rating", -kInfinity, [](const GameState& s) { return json(s.overall_rating); }, 0.0, "out of range"},
      {"graph_ratings[2]", json::array(), [](const GameState& s) { return json(s.graph_ratings[2]); }, 0.0},
      {"unlockedMaleChar[14]", json::object(), [](const GameState& s) { return json(s.unlockedMaleChar[14]); }, 0},
      {"oldnews", 7, [](const GameState& s) { return json(*s.oldnews); }, ""},
  };
  // Each case has its own folder, settings and console, so nothing carries over from one bad key
  // to the next.
  for (const WrongType& c : cases) {
    test::TempFolder folder;
    Settings settings(folder.path(), nullptr);
    settings.load();
    settings.set(c.key, c.value);
    settings.set("player_rank", 3);  // a good key beside it still loads
    test::Console console;
    GameState s = launchValues("iPhone OS");
    loadData(s, settings, console.logger());
    EXPECT_EQ(c.read(s), c.fallback) << c.key;
    EXPECT_EQ(s.player_rank, 3) << c.key;
    // Compares the whole list: exactly one line, naming the bad key, and none about player_rank.
    EXPECT_EQ(console.lines, std::vector<std::string>{std::string("Ignored settings key ") + c.key + ": " + c.why});
  }
}

TEST(LoadData, ARealWhereAWholeNumberBelongsIsKeptAsItsNearestWholeNumber) {
  // Proves: a real in a whole-number key loads rounded to the nearest whole number, halves away from zero; nothing is
  // said about it.
  struct Case {
    const char* key;
    double stored;
    std::function<int(const GameState&)> read;
    int loaded;
  };
  // The halves settle the rule: 2.5 gives 3, where rounding to even would give 2, and -12.5 gives
  // -13, where adding a half and rounding down would give -12. The 0.9 that loads as 1 rules out
  // cutting the fraction off.
  const Case cases[] = {
      {"graph_revenues[1]", 12.4, [](const GameState& s) { return s.graph_revenues[1]; }, 12},
      {"graph_revenues[2]", 12.6, [](const GameState& s) { return s.graph_revenues[2]; }, 13},
      {"num_days", 3.5, [](const GameState& s) { return s.num_days; }, 4},
      {"player_cash", -12.5, [](const GameState& s) { return s.player_cash; }, -13},
      {"net_worth", -0.4, [](const GameState& s) { return s.net_worth; }, 0},
      {"stats_itemssold", 2.5, [](const GameState& s) { return s.stats.itemssold; }, 3},
      {"unlockedFemaleChar[8]", 0.9, [](const GameState& s) { return s.unlockedFemaleChar[8]; }, 1},
  };
  for (const Case& c : cases) {
    test::TempFolder folder;
    Settings settings(folder.path(), nullptr);
    settings.load();
    settings.set(c.key, c.stored);
    test::Console console;
    GameState s = launchValues("iPhone OS");
    loadData(s, settings, console.logger());
    EXPECT_EQ(c.read(s), c.loaded) << c.key << " " << c.stored;
    // Rounding is silent, unlike ignoring or bounding a value.
    EXPECT_TRUE(console.lines.empty()) << c.key << " " << c.stored;
  }
}

TEST(LoadData, AValueBeyondWhatPlayReachesTakesTheNearestAndTheConsoleNamesTheKey) {
  // Proves: a number outside its field's range loads as the nearer end, a closing time as the nearest one the
  // purchases give, and the console says which key, what it held and what was taken.
  struct Case {
    // stored is what the settings hold, loaded is what the field must hold after loadData.
    const char* key;
    json stored;
    std::function<json(const GameState&)> read;
    json loaded;
    const char* line;  // "" for none
  };
  // 2147483647 still fits an int, so num_days is bounded to 999999 and not reset to its default.
  // Rounding comes before bounding: 2.6 in sel_teddy becomes 3, which is the number the console
  // names, and then 1. A closing time of 1100 lies 20 from 1080 and 40 from 1140, so it takes
  // 1080. The last two rows are in range and must pass without a line.
  const Case cases[] = {
      {"num_days", 2147483647, [](const GameState& s) { return json(s.num_days); }, 999999,
       "Bounded settings key num_days: 2147483647 is outside 1..999999, took 999999"},
      {"num_days", 0, [](const GameState& s) { return json(s.num_days); }, 1,
       "Bounded settings key num_days: 0 is outside 1..999999, took 1"},
      {"selected_location", -3, [](const GameState& s) { return json(s.selected_location); }, 1,
       "Bounded settings key selected_location: -3 is outside 1..7, took 1"},
      {"overall_rating", 150.5, [](const GameState& s) { return json(s.overall_rating); }, 100.0,
       "Bounded settings key overall_rating: 150.5 is outside 0..100, took 100"},
      {"graph_items[3]", -2, [](const GameState& s) { return json(s.graph_items[3]); }, 0,
       "Bounded settings key graph_items[3]: -2 is outside 0..999999999, took 0"},
      {"sel_teddy", 2.6, [](const GameState& s) { return json(s.sel_teddy); }, 1,
       "Bounded settings key sel_teddy: 3 is outside 0..1, took 1"},
      {"timeLimit", 100000, [](const GameState& s) { return json(s.timeLimit); }, 1200,
       "Bounded settings key timeLimit: 100000 is outside 1020, 1080 ... 1200, took 1200"},
      {"timeLimit", 600, [](const GameState& s) { return json(s.timeLimit); }, 1020,
       "Bounded settings key timeLimit: 600 is outside 1020, 1080 ... 1200, took 1020"},
      {"timeLimit", 1100, [](const GameState& s) { return json(s.timeLimit); }, 1080,
       "Bounded settings key timeLimit: 1100 is outside 1020, 1080 ... 1200, took 1080"},
      {"timeLimit", 1140, [](const GameState& s) { return json(s.timeLimit); }, 1140, ""},
      {"rent_price", 500, [](const GameState& s) { return json(s.rent_price); }, 500, ""},
  };
  for (const Case& c : cases) {
    test::TempFolder folder;
    Settings settings(folder.path(), nullptr);
    settings.load();
    settings.set(c.key, c.stored);
    test::Console console;
    GameState s = launchValues("iPhone OS");
    loadData(s, settings, console.logger());
    EXPECT_EQ(c.read(s), c.loaded) << c.key << " " << c.stored;
    // The first character of an empty text is the terminating zero, so "" expects an empty
    // console.
    EXPECT_EQ(console.lines, *c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{}) << c.key;
    // Loading changes only the GameState; the value in the settings is left as it was stored.
    EXPECT_EQ(settings.get(c.key), c.stored) << "the save keeps its own value until the game writes the key";
  }
}

TEST(LoadData, AWholeRealWhereAnIntegerBelongsIsTakenAsThatInteger) {
  // Proves: a save whose integers were written as reals ("250.0", as other tools write them) loads whole.
  test::TempFolder folder;
  Settings settings(folder.path(), nullptr);
  settings.load();
  // The literals are doubles, so the settings hold reals and not integers.
  settings.set("player_cash", 250.0);
  settings.set("num_days", 3.0);
  settings.set("net_worth", -1200.0);
  test::Console console;
  GameState s = launchValues("iPhone OS");
  loadData(s, settings, console.logger());
  EXPECT_EQ(s.player_cash, 250);
  EXPECT_EQ(s.num_days, 3);
  EXPECT_EQ(s.net_worth, -1200);
  EXPECT_TRUE(console.lines.empty());
}

// The reverse of the test above: a whole number in a real field is a valid value, so it loads
// without a console line.
TEST(LoadData, AnIntegerWhereARealBelongsIsTakenAsIs) {
  test::TempFolder folder;
  Settings settings(folder.path(), nullptr);
  settings.load();
  // An int literal, so the stored value is an integer where the field is a double.
  settings.set("overall_rating", 87);
  test::Console console;
  GameState s = launchValues("iPhone OS");
  loadData(s, settings, console.logger());
  EXPECT_EQ(s.overall_rating, 87.0);
  EXPECT_TRUE(console.lines.empty());
}

}  // namespace
}  // namespace mv
