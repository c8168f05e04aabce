#pragma once

// The one record of every value of the game. Screens read and write its fields
// directly; a field that must survive a restart is saved under its key at the
// moment it changes (see Settings.h and SaveData.h). Field names are the game's
// own names, so `stats.best_rating` is saved as "stats_best_rating" and
// `unlockedMaleChar[3]` as "unlockedMaleChar[3]".
//
// Units: coins are whole numbers (a balance may go below zero); the clock counts
// minutes since midnight; ratings are percentages; levels count from 0 (not
// owned); a flag is an int that is 0 or 1, a bool is a run-only true/false.

#include <optional>
#include <string>
#include <vector>

#include "core/List1.h"

namespace mv {

// Lifetime statistics, saved as "stats_" + the field name.
struct Stats {
  double timeplayed = 0;  // minutes, two decimals
  int itemssold = 0;
  int goodswasted = 0;
  int corndogs = 0;
  int fries = 0;
  int fishballs = 0;
  int kk = 0;
  int cartons = 0;
  int sticks = 0;
  int best_items = 0;
  int best_items_day = 0;
  int best_revenue = 0;
  int best_revenue_day = 0;
  double best_rating = 0;
  int best_rating_day = 0;
  double worst_rating = 0;  // 0: none yet
  int worst_rating_day = 0;
  int suburbs = 0;   // day of the move to the suburbs, 0 not yet
  int downtown = 0;  // day of the move downtown, 0 not yet
  int paiddebt = 0;  // day the initial debt was repaid, 0 not yet
  int tycoon = 0;    // day rank 5 was reached, 0 not yet

  bool operator==(const Stats&) const = default;
};

// Tutorial progress of this run (never saved).
struct Tutorial {
  bool enabled = false;
  bool todo1 = false;
  bool todo2 = false;
  bool stats = false;
  bool fc = false;
  List1<bool, 7> game{7, false};  // in-day step 1..7 pending or showing
  int todo1_done = 0;
  int todo2_done = 0;
  int stats_done = 0;
  int fc_done = 0;
  List1<int, 7> game_done{7, 0};  // in-day step 1..7 completed

  bool operator==(const Tutorial&) const = default;
};

// The to-do list's prices in coins, rolled by initPrices once per start of the
// app and never saved. Every price is 0 until then.
struct PriceTable {
  int secondhand_foodcart = 0;
  int permit = 0;
  int starter_ingredients = 0;
  int corndogs_level2 = 0;
  int fries_level2 = 0;
  int kk_level2 = 0;
  int fishballs_level2 = 0;
  int gravy_level2 = 0;
  int hotsauce_level2 = 0;
  int corndogs_level3 = 0;
  int fries_level3 = 0;
  int kk_level3 = 0;
  int fishballs_level3 = 0;
  int gravy_level3 = 0;
  int hotsauce_level3 = 0;
  int foodcart_level2 = 0;
  int foodcart_level3 = 0;
  int foodcart_level4 = 0;
  int foodcart_level5 = 0;
  int foodtray_level2 = 0;
  int foodtray_level3 = 0;
  int location_level2 = 0;
  int location_level3 = 0;
  int location_level4 = 0;
  int location_level5 = 0;
  int speakers_level1 = 0;
  int storagebox_level1 = 0;
  int menu_level1 = 0;
  int charm_level1 = 0;
  int tipjar_level1 = 0;
  int music_level1 = 0;
  int time_clearance = 0;
  int staff_level1 = 0;  // also the assistant's daily fee

  bool operator==(const PriceTable&) const = default;
};

// One price of the table with the range it is drawn from (both ends included).
struct PriceRange {
  const char* name;
  int PriceTable::*field;
  int low;
  int high;
};

// Every price of the table, in the order initPrices draws them.
inline constexpr PriceRange kPriceRanges[] = {
    {"secondhand_foodcart", &PriceTable::secondhand_foodcart, 80, 90},
    {"permit", &PriceTable::permit, 50, 60},
    {"starter_ingredients", &PriceTable::starter_ingredients, 20, 30},
    {"corndogs_level2", &PriceTable::corndogs_level2, 70, 120},
    {"fries_level2", &PriceTable::fries_level2, 100, 200},
    {"kk_level2", &PriceTable::kk_level2, 100, 150},
    {"fishballs_level2", &PriceTable::fishballs_level2, 100, 200},
    {"gravy_level2", &PriceTable::gravy_level2, 200, 250},
    {"hotsauce_level2", &PriceTable::hotsauce_level2, 200, 250},
    {"corndogs_level3", &PriceTable::corndogs_level3, 200, 300},
    {"fries_level3", &PriceTable::fries_level3, 200, 300},
    {"kk_level3", &PriceTable::kk_level3, 200, 300},
    {"fishballs_level3", &PriceTable::fishballs_level3, 200, 300},
    {"gravy_level3", &PriceTable::gravy_level3, 200, 250},
    {"hotsauce_level3", &PriceTable::hotsauce_level3, 200, 250},
    {"foodcart_level2", &PriceTable::foodcart_level2, 200, 300},
    {"foodcart_level3", &PriceTable::foodcart_level3, 600, 700},
    {"foodcart_level4", &PriceTable::foodcart_level4, 1100, 1500},
    {"foodcart_level5", &PriceTable::foodcart_level5, 10000, 12000},
    {"foodtray_level2", &PriceTable::foodtray_level2, 300, 350},
    {"foodtray_level3", &PriceTable::foodtray_level3, 500, 600},
    {"location_level2", &PriceTable::location_level2, 300, 400},
    {"location_level3", &PriceTable::location_level3, 600, 700},
    {"location_level4", &PriceTable::location_level4, 900, 1000},
    {"location_level5", &PriceTable::location_level5, 1200, 1300},
    {"speakers_level1", &PriceTable::speakers_level1, 150, 200},
    {"storagebox_level1", &PriceTable::storagebox_level1, 150, 200},
    {"menu_level1", &PriceTable::menu_level1, 500, 600},
    {"charm_level1", &PriceTable::charm_level1, 800, 1000},
    {"tipjar_level1", &PriceTable::tipjar_level1, 500, 700},
    {"music_level1", &PriceTable::music_level1, 1000, 1500},
    {"time_clearance", &PriceTable::time_clearance, 500, 600},
    {"staff_level1", &PriceTable::staff_level1, 10, 30},
};

// One entry of the game network's achievement cache.
struct Achievement {
  std::string id;
  double percentComplete = 0;

  bool operator==(const Achievement&) const = default;
};

inline constexpr const char* kVernum = "1.5.2";
inline constexpr const char* kPlatformIos = "iPhone OS";
inline constexpr const char* kPlatformAndroid = "Android";
inline constexpr const char* kNoChallengeDate = "00000000";

struct GameState {
  // Sound settings (read at launch only, not by loadData).
  int sfx = 0;
  int music = 0;

  // Money, progress and rank.
  int player_cash = 0;
  int net_worth = 0;
  double overall_rating = 0;
  int player_rank = 0;     // 0 NEWBIE .. 5 TYCOON
  int num_days = 1;        // the day to be played next
  int required_items = 0;  // run only
  int rent_days = 1;
  int rent_price = 0;
  int initial_debt = 0;
  int cash_source = 0;
  int permit = 0;
  int timeLimit = 1020;  // closing time, minutes after midnight

  // Seven-day graphs: empty at launch, seven entries once loaded.
  int data_to_graph = 1;  // 1 revenue, 2 items sold, 3 rating
  List1<int, 7> graph_revenues;
  List1<int, 7> graph_items;
  List1<double, 7> graph_ratings;

  // Cart, products and locations.
  int foodcart_level = 0;
  int foodtray_level = 0;
  int corndogs_level = 0;
  int fries_level = 0;
  int kk_level = 0;
  int fishballs_level = 0;
  int gravy_level = 0;     // 1 once loaded
  int hotsauce_level = 0;  // 1 once loaded
  int speakers_level = 0;
  int storagebox_level = 0;
  int menu_level = 0;
  int charm_level = 0;
  int tipjar_level = 0;
  int music_level = 0;
  int staff_level = 0;
  int location_level = 0;     // 1 once loaded
  int selected_location = 0;  // 1 once loaded

  // Special items carried on the cart.
  int sel_speakers = 0;
  int sel_sbox = 0;
  int sel_menu = 0;
  int sel_teddy = 0;
  int sel_tipjar = 0;
  int sel_assistant = 0;
  int sel_music = 0;
  int sel_goldencat = 0;

  // Supplies at the cart, in units.
  int supply_sticks = 0;
  int supply_cartons = 0;
  int supply_corndogs = 0;
  int supply_fishballs = 0;
  int supply_fries = 0;
  int supply_kk = 0;
  int supply_gravy = 0;
  int supply_hotsauce = 0;

  // Offers, rating prompt and charity.
  int viewed_ad = 0;
  int like_fbpage = 0;
  int followed_twitter = 0;
  int ratedapp = 0;
  int donated = 0;
  std::optional<std::string> oldnews;  // "" once loaded

  Stats stats;

  // Special characters.
  List1<int, 14> unlockedMaleChar{14, 0};
  List1<int, 8> unlockedFemaleChar{8, 0};
  int unlockedMaleCharCtr = 0;
  int unlockedFemaleCharCtr = 0;

  // Daily challenge.
  int dailychallenge_id = 0;      // 1..5 once drawn at launch; run only
  int dailychallenge_number = 0;  // target of kinds 1..3; run only
  bool dailychallenge_done = false;
  int dailychallenge_ctr = 0;                    // saved as "dc_ctr"
  std::optional<std::string> lastchallengedate;  // month, day, year; "00000000" none

  Tutorial tutorial;

  // Platform, screens and services (run only).
  std::string whichPlatform;
  bool amazonBuild = false;
  std::string fontName;
  std::string gameService;
  std::string vernum;
  bool online = false;
  bool loggedIntoGC = false;
  std::vector<Achievement> achievements;
  int availableChannel = -1;  // music channel, -1 none
  int notification = -1;      // last scheduled reminder, -1 none
  int admediator = -1;        // ad-mediation handle (Android), -1 none
  bool showAd = false;
  int sceneCtr = 0;
  int title_anim = 0;
  int whichNews = 0;
  bool fullyLoaded = false;

  PriceTable price;

  bool operator==(const GameState&) const = default;
};

// True for the platform name "Android"; every other name takes the iOS form of
// a choice that tests for Android.
bool isAndroid(const std::string& platformName);
// True for the platform name "iPhone OS"; every other name takes the Android
// form of a choice that tests for iOS.
bool isIos(const std::string& platformName);

// The record as it stands at launch on the named platform: every field at its
// launch value, the platform name, font, game-network service and version set.
GameState launchValues(const std::string& platformName);

class GameRandom;

// Seeds `random` with `seedSeconds` and draws every price of kPriceRanges in
// table order.
void initPrices(GameState& state, GameRandom& random, unsigned seedSeconds);

// Draws `price.staff_level1` again from its range (done at the end of a day).
void rollStaffPrice(GameState& state, GameRandom& random);

}  // namespace mv
