/*
 * Checks the translation between GameState and JSON in both directions. stateToJson() turns a
 * state into one object, with nested objects for stats, price and tutorial. applyStateJson()
 * changes the fields named in an object and returns an empty text on success or a message that
 * names the field at fault. The tests start from launchValues(), change some members and compare
 * the JSON or the resulting state; refused input has to leave the state as it was.
 */
#include <gtest/gtest.h>

#include "support/CaseNames.h"
#include "core/StateJson.h"

namespace mv {
namespace {

using nlohmann::json;

TEST(StateJson, LaunchStateHasTheDocumentedShape) {
  const json j = stateToJson(launchValues("iPhone OS"));
  ASSERT_TRUE(j.is_object());
  EXPECT_EQ(j["graph_revenues"], json::array());
  EXPECT_EQ(j["graph_ratings"], json::array());
  // The character list has its 14 places from launch, while the graph lists above start empty.
  EXPECT_EQ(j["unlockedMaleChar"], json(std::vector<int>(14, 0)));
  EXPECT_TRUE(j["oldnews"].is_null());
  EXPECT_TRUE(j["lastchallengedate"].is_null());
  EXPECT_EQ(j["achievements"], json::array());
  EXPECT_EQ(j["sfx"], 0);
  // The kind needs its own check, because the library compares the integer 0 and the real 0.0 as
  // equal.
  EXPECT_TRUE(j["sfx"].is_number_integer());
  EXPECT_TRUE(j["online"].is_boolean());
  EXPECT_TRUE(j["overall_rating"].is_number_float());
  EXPECT_EQ(j["vernum"], "1.5.2");
  EXPECT_EQ(j["availableChannel"], -1);

  ASSERT_TRUE(j["stats"].is_object());
  EXPECT_EQ(j["stats"].size(), 21u);
  EXPECT_TRUE(j["stats"]["timeplayed"].is_number_float());
  ASSERT_TRUE(j["price"].is_object());
  // Ties the object to the price table: a price added to only one of them changes one count and
  // fails here.
  EXPECT_EQ(j["price"].size(), std::size(kPriceRanges));
  EXPECT_EQ(j["price"]["permit"], 0);
  ASSERT_TRUE(j["tutorial"].is_object());
  EXPECT_EQ(j["tutorial"]["game"], json(std::vector<bool>(7, false)));
  EXPECT_EQ(j["tutorial"]["game_done"], json(std::vector<int>(7, 0)));
  EXPECT_EQ(j["tutorial"]["enabled"], false);
}

// These lists count from 1 in GameState and from 0 in JSON. Entry 1 (11) comes out first and entry
// 7 (77) last, with no filler for an entry 0, and unlockedFemaleChar[8] lands at position 7.
TEST(StateJson, ListsStartWithEntryOne) {
  GameState s = launchValues("iPhone OS");
  s.graph_items.assign(7, 0);
  s.graph_items[1] = 11;
  s.graph_items[7] = 77;
  s.unlockedFemaleChar[8] = 1;
  s.achievements = {{"0302201001", 100.0}, {"0302201002", 37.5}};
  const json j = stateToJson(s);
  EXPECT_EQ(j["graph_items"], json({11, 0, 0, 0, 0, 0, 77}));
  EXPECT_EQ(j["unlockedFemaleChar"][7], 1);
  EXPECT_EQ(j["achievements"][1]["id"], "0302201002");
  EXPECT_EQ(j["achievements"][1]["percentComplete"], 37.5);
}

// Many kinds of value are changed first: a negative integer, reals, list entries, flags, optional
// texts and a nested price. copy starts from a launch under another system name, so it can become
// equal to s only through the JSON.
TEST(StateJson, EveryFieldSurvivesARoundTrip) {
  GameState s = launchValues("Android");
  s.player_cash = -40;
  s.overall_rating = 91.25;
  s.graph_ratings.assign(7, 0.0);
  s.graph_ratings[4] = 66.5;
  s.stats.timeplayed = 12.43;
  s.tutorial.game[2] = true;
  s.tutorial.fc_done = 1;
  s.oldnews = "Fresh news";
  s.lastchallengedate = "152027";
  s.achievements = {{"0302201030", 50}};
  s.price.foodcart_level5 = 11000;
  s.fullyLoaded = true;
  s.availableChannel = 3;

  GameState copy = launchValues("iPhone OS");
  ASSERT_EQ(applyStateJson(copy, stateToJson(s)), "");
  EXPECT_EQ(copy, s);
}

TEST(StateJson, PartialNestedObjectsChangeOnlyTheirNamedMembers) {
  GameState s = launchValues("iPhone OS");
  s.stats.itemssold = 9;
  const std::string error = applyStateJson(s, json{{"stats", {{"best_rating", 99.5}}},
                                                   {"price", {{"permit", 55}}},
                                                   {"oldnews", nullptr},
                                                   {"player_cash", 12.0}});
  ASSERT_EQ(error, "");
  EXPECT_EQ(s.stats.best_rating, 99.5);
  EXPECT_EQ(s.stats.itemssold, 9);
  EXPECT_EQ(s.price.permit, 55);
  EXPECT_EQ(s.price.staff_level1, 0);
  EXPECT_FALSE(s.oldnews.has_value());
  EXPECT_EQ(s.player_cash, 12);
}

// A graph list is replaced as a whole. The seventh JSON value is read at index 7, since the list
// counts from 1, and an empty array clears the seven entries set before.
TEST(StateJson, GraphListsMayBeEmptiedOrFilled) {
  GameState s = launchValues("iPhone OS");
  ASSERT_EQ(applyStateJson(s, json{{"graph_revenues", {1, 2, 3, 4, 5, 6, 7}}}), "");
  EXPECT_EQ(s.graph_revenues.size(), 7);
  EXPECT_EQ(s.graph_revenues[7], 7);
  ASSERT_EQ(applyStateJson(s, json{{"graph_revenues", json::array()}}), "");
  EXPECT_TRUE(s.graph_revenues.empty());
}

// fields is JSON text that the test parses; error is the complete message, compared word for word.
struct BadFields {
  const char* name;
  const char* fields;
  const char* error;
};

void PrintTo(const BadFields& c, std::ostream* os) { *os << c.name; }

class StateJsonRejects : public testing::TestWithParam<BadFields> {};

// player_cash is set to 5 so that the cases with a valid player_cash of 1 beside the bad field
// would reveal a partial change. One bad field must hold back the good ones in the same call.
TEST_P(StateJsonRejects, BadInputWithAClearErrorAndNoChange) {
  GameState s = launchValues("iPhone OS");
  s.player_cash = 5;
  const GameState before = s;
  EXPECT_EQ(applyStateJson(s, json::parse(GetParam().fields)), GetParam().error);
  EXPECT_EQ(s, before);
}

// A value of the wrong kind or a list of the wrong length gives "wrong type"; a right kind outside
// its limits gives "out of range". So 2.5 and 1e12 are refused as integers for player_cash, while
// 2147483647 is an integer and fails num_days on 1..999999. Nested members carry their parent's
// name, as in price.permit. Graph lists take up to 7 entries, the character list exactly 14.
INSTANTIATE_TEST_SUITE_P(
    BadStateFields, StateJsonRejects,
    testing::Values(
        BadFields{"UnknownField", R"({"player_cash": 1, "no_such_field": 3})", "unknown field: no_such_field"},
        BadFields{"UnknownStatsField", R"({"stats": {"itemsold": 3}})", "unknown field: stats.itemsold"},
        BadFields{"TextForANumber", R"({"player_cash": 1, "num_days": "3"})",
                  "wrong type for num_days: expected an integer"},
        BadFields{"RealForAnInteger", R"({"player_cash": 2.5})", "wrong type for player_cash: expected an integer"},
        BadFields{"IntegerOutOfRange", R"({"player_cash": 1e12})", "wrong type for player_cash: expected an integer"},
        BadFields{"NumberForABoolean", R"({"online": 1})", "wrong type for online: expected true or false"},
        BadFields{"NullForARating", R"({"overall_rating": null})", "wrong type for overall_rating: expected a number"},
        BadFields{"NullForAText", R"({"fontName": null})", "wrong type for fontName: expected a text"},
        BadFields{"NumberForAnOptionalText", R"({"oldnews": 4})", "wrong type for oldnews: expected a text or null"},
        BadFields{"NumberForTheStatsObject", R"({"stats": 4})", "wrong type for stats: expected an object"},
        BadFields{"TextForAPrice", R"({"price": {"permit": "cheap"}})",
                  "wrong type for price.permit: expected an integer"},
        BadFields{"GraphTooLong", R"({"graph_items": [1,2,3,4,5,6,7,8]})",
                  "wrong type for graph_items: expected an array of at most 7 of an integer"},
        BadFields{"CharacterListTooShort", R"({"unlockedMaleChar": [1]})",
                  "wrong type for unlockedMaleChar: expected an array of 14 of an integer"},
        BadFields{"FlagsForBooleans", R"({"tutorial": {"game": [1,0,0,0,0,0,0]}})",
                  "wrong type for tutorial.game: expected an array of 7 of true or false"},
        BadFields{"AchievementWithoutPercent", R"({"achievements": [{"id": "1"}]})",
                  "wrong type for achievements: expected an array of {id, percentComplete}"},
        BadFields{"DayNear2To31", R"({"num_days": 2147483647})", "out of range for num_days: expected 1..999999"},
        BadFields{"LevelAboveItsTable", R"({"foodcart_level": 7})", "out of range for foodcart_level: expected 0..6"},
        BadFields{"ClosingTimeAfterTheDay", R"({"timeLimit": 100000})",
                  "out of range for timeLimit: expected 540..1200"},
        BadFields{"RatingAboveAHundred", R"({"overall_rating": 100.5})",
                  "out of range for overall_rating: expected 0..100"},
        BadFields{"NegativeStatistic", R"({"stats": {"itemssold": -1}})",
                  "out of range for stats.itemssold: expected 0..999999999"},
        BadFields{"GraphEntryBelowZeroItems", R"({"graph_items": [1, -1]})",
                  "out of range for graph_items: expected 0..999999999"},
        BadFields{"SceneCounterNear2To31", R"({"sceneCtr": 2147483647})",
                  "out of range for sceneCtr: expected 0..999999"}),
    test::NameOfCase{});

TEST(StateJson, AScriptMaySetAnyValueTheGameCanPlay) {
  // Proves: set_state keeps to the ranges the game plays but not to what a save holds: a day may close at any minute
  // (545), the launch's 0 of a level loaded as 1 is taken, and so are a cart stocked far beyond its trays and the ends
  // of a range.
  GameState s = launchValues("iPhone OS");
  // All seven fields go in by one call, so a single refusal would show up as a message here. 545
  // lies within the 540..1200 of timeLimit, and 999999999 is the last value itemssold takes.
  ASSERT_EQ(applyStateJson(s, json{{"timeLimit", 545},
                                   {"gravy_level", 0},
                                   {"selected_location", 7},
                                   {"supply_fries", 9000},
                                   {"player_cash", -2000000000},
                                   {"graph_ratings", {100.0, 0.0}},
                                   {"stats", {{"itemssold", 999999999}}}}),
            "");
  EXPECT_EQ(s.timeLimit, 545);
  EXPECT_EQ(s.gravy_level, 0);
  EXPECT_EQ(s.supply_fries, 9000);
  EXPECT_EQ(s.player_cash, -2000000000);
  EXPECT_EQ(s.stats.itemssold, 999999999);
}

// An empty array names no bad field, so it must be refused for its kind and not pass as nothing to
// change.
TEST(StateJson, FieldsMustBeAnObject) {
  GameState s = launchValues("iPhone OS");
  EXPECT_EQ(applyStateJson(s, json::array()), "fields must be an object");
}

}  // namespace
}  // namespace mv
