/*
 * Turns one fixed table of rows into the to-do list, the details texts and the purchase effects.
 * The table is built once, on first use, and holds no game values: prices and conditions are
 * member pointers and functions that are read against the GameState passed in. buildCatalogue
 * walks the table in order, lets each category row decide whether the rows after it can appear,
 * and has catalogueRow turn the survivors into display rows. rowDetails and findCatalogueEntry
 * work from a row id alone. The activation rule at the end answers whether one more special item
 * may be switched on.
 */
#include "business/Catalogue.h"

#include <algorithm>

#include "core/Achievements.h"
#include "core/Characters.h"
#include "core/DailyChallenge.h"

namespace mv {

// Tries the three sources in a fixed order: the rolled price, then the state field, then the fixed
// number. A source is skipped when its member pointer is null, so a default PriceSource costs 0.
// The price is read afresh on each call and follows the state, which matters for rent and debt.
int PriceSource::of(const GameState& s) const {
  if (rolled) return s.price.*rolled;
  if (field) return s.*field;
  return fixed;
}

namespace {

using S = const GameState&;
using NW = NetWorthGain;

// These three helpers fill PriceSource by position (rolled, field, fixed) and set exactly one
// source, leaving the others null or 0. Reordering the members of PriceSource would break them.
PriceSource rolled(int PriceTable::*p) { return {p, nullptr, 0}; }
PriceSource fromState(int GameState::*f) { return {nullptr, f, 0}; }
PriceSource coins(int n) { return {nullptr, nullptr, n}; }

// Groups the thumbnail kind and the two description lines so that a table row can pass them as one
// braced list. The texts travel as bare pointers into the entry, which lives as long as the
// program, so they have to be string literals or other storage that lasts as long.
struct Details {
  const char* thumb;
  const char* line1;
  const char* line2;
};

// A category row carries no icon, tagline or price; catalogueRow handles it separately and does
// not look at them. The title must not be null, because it is copied into a std::string there. A
// null condition means the section is shown in any state.
CatalogueEntry category(int id, const char* title, RowCondition shown) {
  CatalogueEntry e;
  e.id = id;
  e.itemtype = kCategoryRow;
  e.title = title;
  e.shown = shown;
  return e;
}

// Leaves itemtype, rowtype and required at their defaults: an ordinary row, priced in coins,
// optional. The icon must not be null, since catalogueRow appends it to a file name. The same
// holds for the three details texts in rowDetails, except for special characters, whose texts come
// from their own table.
CatalogueEntry item(int id, const char* title, const char* tagline, const char* icon, PriceSource price,
                    RowCondition shown, Details d, RowEffect effect) {
  CatalogueEntry e;
  e.id = id;
  e.title = title;
  e.tagline = tagline;
  e.icon = icon;
  e.price = price;
  e.shown = shown;
  e.thumb = d.thumb;
  e.line1 = d.line1;
  e.line2 = d.line2;
  e.effect = std::move(effect);
  return e;
}

// The required flag does two jobs beyond the icon: buildCatalogue counts the row in required_items
// while it is visible, and rowDetails picks the matching status line from it.
CatalogueEntry required(int id, const char* title, const char* tagline, PriceSource price, RowCondition shown,
                        Details d, RowEffect effect) {
  CatalogueEntry e = item(id, title, tagline, "required", price, shown, d, std::move(effect));
  e.required = true;
  return e;
}

// A special character's row, from the terms in its row of the characters' table; its
// title, tagline and details come from the same row.
CatalogueEntry character(const SpecialCharacter& c) {
  // Title, tagline and details stay null here, so the row depends on gender and slot: catalogueRow
  // and rowDetails use them to find the character again and take the texts from it. The gender
  // must not be 0, as that value marks a row that is not a character. The effect names no net
  // worth gain, so it stays at kNone.
  const CharacterTerms& k = c.terms;
  CatalogueEntry e = item(k.row, nullptr, nullptr, k.icon, coins(k.price), k.shown, {nullptr, nullptr, nullptr},
                          {.sets = {}, .event = k.event, .achievement = k.achievement});
  e.gender = c.gender;
  e.slot = c.slot;
  return e;
}

// Gives a price of 0 and an empty effect. The kFreeOffer row type is what rowDetails tests to say
// that the item is free, so a price of 0 alone would not be enough.
CatalogueEntry offer(int id, const char* title, const char* tagline, const char* icon, RowCondition shown, Details d) {
  CatalogueEntry e = item(id, title, tagline, icon, coins(0), shown, d, {});
  e.rowtype = kFreeOffer;
  return e;
}

// Kept as a static string because RowEffect stores just the pointer.
const char* const kBustMessage =
    "Congratulations! You're now an ultimate Munchvale and YOU ROCK!\n\nDAILY CHALLENGES unlocked!\n\n"
    "\"Keep the grill hot and the smiles coming.\"";

// The order of the push_back calls is the order of the list, and a category row must come before
// its items, because buildCatalogue applies the last category's condition to the rows that follow.
// The conditions are lambdas without captures, since RowCondition is a plain function pointer;
// whatever they test must be in the state. Ids must stay unique, as findCatalogueEntry returns the
// first match.
std::vector<CatalogueEntry> makeEntries() {
  std::vector<CatalogueEntry> t;
  // ---- REQUIRED ITEMS ----
  t.push_back(category(kRequiredSection, "REQUIRED ITEMS", nullptr));
  // Buying the cart also sets foodtray_level to 1. No other row does that, and the first foodtray
  // upgrade (row 14) waits for exactly that level. The row vanishes at the next build, since
  // foodcart_level is then no longer 0.
  t.push_back(required(2, "Buy 2nd hand foodcart", "Great for budding entrepreneurs!",
                       rolled(&PriceTable::secondhand_foodcart),
                       [](S s) { return s.num_days == 1 && s.foodcart_level == 0; },
                       {"fc", "This may not be your top-of-the-line cart", "but its a good start."},
                       {.sets = {{&GameState::foodcart_level, 1}, {&GameState::foodtray_level, 1}}}));
  t.push_back(required(3, "Papers & initial rent", "Local permits & rental fees.", rolled(&PriceTable::permit),
                       [](S s) { return s.num_days == 1 && s.permit == 0; },
                       {"rent", "Make your business legal. Acquire local", "permits & pay necessary fees."},
                       {.sets = {{&GameState::permit, 1}}}));
  // The condition looks at corndogs_level alone, which stands for the whole bundle, so the fields
  // below have to be set together. Kwek kwek and fishballs get their level here but no supplies;
  // those arrive with the bigger cart in row 13.
  t.push_back(required(4, "Buy starter ingredients", "Basic ingredients to start with.",
                       rolled(&PriceTable::starter_ingredients),
                       [](S s) { return s.num_days == 1 && s.corndogs_level == 0; },
                       {"food", "Buy your initial stock. You have to spend", "money in order to earn money!"},
                       {.sets = {{&GameState::corndogs_level, 1},
                                 {&GameState::fries_level, 1},
                                 {&GameState::kk_level, 1},
                                 {&GameState::fishballs_level, 1},
                                 {&GameState::supply_sticks, 30},
                                 {&GameState::supply_cartons, 15},
                                 {&GameState::supply_corndogs, 30},
                                 {&GameState::supply_fries, 120},
                                 {&GameState::supply_gravy, 21},
                                 {&GameState::supply_hotsauce, 21}}}));
  // The amount and the condition both read rent_price, and the effect sets it to 0. The price
  // therefore has to be read before the effect is applied, or it would come out as 0. Once paid,
  // the row no longer meets its condition.
  t.push_back(required(kRentRow, "Pay mid-month rent", "Spend money to earn money!", fromState(&GameState::rent_price),
                       [](S s) { return s.rent_price > 0; },
                       {"rent", "Oh well, you've got to spend money in order", "to earn money!"},
                       {.sets = {{&GameState::rent_price, 0}, {&GameState::rent_days, 1}}, .event = "Paid_Rent"}));

  // ---- AVAILABLE UPGRADES ----
  t.push_back(category(kUpgradesSection, "AVAILABLE UPGRADES", [](S s) { return s.num_days > 1; }));
  // Shows the pattern for upgrades in steps: the condition asks for the exact current level and
  // the effect writes the next one, so buying a row hides it and makes the following step
  // possible. Corndogs go from 1 to 2 here, then from 2 to 3 in row 23, which appears when
  // num_days exceeds 21, that is from day 22. Food rows leave the net worth gain at kNone.
  t.push_back(item(7, "Upgrade Mini Corndogs", "Increase revenue by 20%!", "food", rolled(&PriceTable::corndogs_level2),
                   [](S s) { return s.corndogs_level == 1; },
                   {"food", "Upgrade corndogs supplier to increase", "quality and revenue by 20%."},
                   {.sets = {{&GameState::corndogs_level, 2}}}));
  t.push_back(item(8, "Upgrade French Fries", "Increase revenue by 20%!", "food", rolled(&PriceTable::fries_level2),
                   [](S s) { return s.fries_level == 1; },
                   {"food", "Upgrade fries supplier to increase quality", "and revenue by 20%."},
                   {.sets = {{&GameState::fries_level, 2}}}));
  // Cart upgrades count towards net worth, here by the price paid (kPrice), unlike the food rows
  // around them.
  t.push_back(
      item(9, "Overhaul Foodcart", "Cleaner & better looking cart!", "upgrade", rolled(&PriceTable::foodcart_level2),
           [](S s) { return s.num_days > 3 && s.foodcart_level == 1; },
           {"fc", "Customers prefer a cleaner and newly", "painted foodcart so upgrade now!"},
           {.sets = {{&GameState::foodcart_level, 2}}, .event = "Bought_Foodcart_Overhaul", .netWorth = NW::kPrice}));
  t.push_back(item(10, "Upgrade Cheese", "Increase revenue by 10%!", "food", rolled(&PriceTable::gravy_level2),
                   [](S s) { return s.num_days > 4 && s.gravy_level == 1; },
                   {"food", "Upgrade Cheese brand to increase quality", "and revenue by 10%."},
                   {.sets = {{&GameState::gravy_level, 2}}}));
  t.push_back(item(11, "Upgrade Ketchup", "Increase revenue by 10%!", "food", rolled(&PriceTable::hotsauce_level2),
                   [](S s) { return s.num_days > 4 && s.hotsauce_level == 1; },
                   {"food", "Upgrade Ketchup brand to increase quality", "and revenue by 10%."},
                   {.sets = {{&GameState::hotsauce_level, 2}}}));
  // A move writes the new place to both location_level, which gates the next move, and
  // selected_location. The first field belongs to Stats rather than GameState, and kTodayValue
  // makes it record the current num_days.
  t.push_back(item(
      12, "Move to the suburbs", "Permit, rent & other stuff", "optional", rolled(&PriceTable::location_level2),
      [](S s) { return s.num_days > 6 && s.location_level == 1; },
      {"loc", "Move to the suburbs and get more", "customers. Revenue increase by 20%!"},
      {.sets = {{&Stats::suburbs, kTodayValue}, {&GameState::location_level, 2}, {&GameState::selected_location, 2}},
       .event = "Moved_Suburbs"}));
  // Level 3 is what other rows test as foodcart_level > 2, among them the kwek kwek and fishballs
  // upgrades, the menu board and the assistant. The first supplies of the two new foods are set
  // here, as the starter bundle left them out.
  t.push_back(
      item(13, "Upgrade to bigger Foodcart", "Unlock more streetfood!", "upgrade", rolled(&PriceTable::foodcart_level3),
           [](S s) { return s.num_days > 7 && s.foodcart_level == 2; },
           {"fc", "Add more provisions to your Foodcart!", "Unlock Fishballs and Kwek-kwek."},
           {.sets = {{&GameState::foodcart_level, 3}, {&GameState::supply_fishballs, 30}, {&GameState::supply_kk, 24}},
            .event = "Bought_Foodcart_Big",
            .netWorth = NW::kPrice}));
  t.push_back(item(14, "Upgrade Foodtrays", "Keep your streetfood warm!", "upgrade",
                   rolled(&PriceTable::foodtray_level2), [](S s) { return s.num_days > 8 && s.foodtray_level == 1; },
                   {"fc", "Keep your ingredients always warm with", "these lightly heated foodtrays."},
                   {.sets = {{&GameState::foodtray_level, 2}}, .event = "Bought_Foodtrays", .netWorth = NW::kPrice}));
  t.push_back(item(15, "Upgrade Kwek Kwek", "Increase revenue by 20%!", "food", rolled(&PriceTable::kk_level2),
                   [](S s) { return s.num_days > 10 && s.foodcart_level > 2 && s.kk_level == 1; },
                   {"food", "Upgrade kwek kwek supplier to increase", "quality and revenue by 20%."},
                   {.sets = {{&GameState::kk_level, 2}}}));
  t.push_back(item(16, "Upgrade Fishballs", "Increase revenue by 20%!", "food", rolled(&PriceTable::fishballs_level2),
                   [](S s) { return s.num_days > 10 && s.foodcart_level > 2 && s.fishballs_level == 1; },
                   {"food", "Upgrade fishballs supplier to increase", "quality and revenue by 20%."},
                   {.sets = {{&GameState::fishballs_level, 2}}}));
  // Level 4 is the point where activationAllows raises the limit from two special items to three,
  // which is what the description promises. Changing the level written here means changing that
  // test too.
  t.push_back(item(17, "Upgrade to Stainless Cart", "Wow your customers!", "upgrade",
                   rolled(&PriceTable::foodcart_level4), [](S s) { return s.num_days > 14 && s.foodcart_level == 3; },
                   {"fc", "The mother of all Foodcarts! Enables you to", "use 3 special items at once."},
                   {.sets = {{&GameState::foodcart_level, 4}},
                    .event = "Bought_Foodcart_Stainless",
                    .achievement = achievement::kShinySteel,
                    .netWorth = NW::kPrice}));
  // Works like the move to the suburbs, with its own Stats field for the day. It needs
  // location_level 2, so the places cannot be skipped.
  t.push_back(item(
      18, "Move Downtown", "This is the big city!", "optional", rolled(&PriceTable::location_level3),
      [](S s) { return s.num_days > 15 && s.location_level == 2; },
      {"loc", "This is your chance to make it big! Your", "revenue can increase by 40%!"},
      {.sets = {{&Stats::downtown, kTodayValue}, {&GameState::location_level, 3}, {&GameState::selected_location, 3}},
       .event = "Moved_Downtown"}));
  // The second foodtray step also asks for a cart above level 2, so trays already at level 2 are
  // not enough with a smaller cart.
  t.push_back(item(19, "Upgrade Foodtrays", "Stock more ingredients!", "upgrade", rolled(&PriceTable::foodtray_level3),
                   [](S s) { return s.num_days > 19 && s.foodtray_level == 2 && s.foodcart_level > 2; },
                   {"fc", "Increase your foodtray capacity by 10%", "and restock less!"},
                   {.sets = {{&GameState::foodtray_level, 3}}, .event = "Bought_Foodtrays", .netWorth = NW::kPrice}));
  t.push_back(item(20, "Import Cheese", "Increase revenue by 20%!", "food", rolled(&PriceTable::gravy_level3),
                   [](S s) { return s.num_days > 20 && s.gravy_level == 2; },
                   {"food", "Import Cheese from a foreign supplier &", "increase your revenue by 20%!"},
                   {.sets = {{&GameState::gravy_level, 3}}}));
  t.push_back(item(21, "Import Ketchup", "Increase revenue by 20%!", "food", rolled(&PriceTable::hotsauce_level3),
                   [](S s) { return s.num_days > 20 && s.hotsauce_level == 2; },
                   {"food", "Import Ketchup from a foreign supplier &", "increase your revenue by 20%!"},
                   {.sets = {{&GameState::hotsauce_level, 3}}}));
  t.push_back(item(22, "Join Mercato Centrale", "Food Bazaar Membership", "optional",
                   rolled(&PriceTable::location_level4), [](S s) { return s.num_days > 20 && s.location_level == 3; },
                   {"loc", "Welcome to the big league! Food Bazaar", "membership at Mercato Centrale!"},
                   {.sets = {{&GameState::location_level, 4}, {&GameState::selected_location, 4}},
                    .event = "Joined_Bazaar",
                    .achievement = achievement::kBazaarRegular}));
  t.push_back(item(23, "Import Mini Corndogs", "Increase revenue by 20%!", "food", rolled(&PriceTable::corndogs_level3),
                   [](S s) { return s.num_days > 21 && s.corndogs_level == 2; },
                   {"food", "Import Mini Corndogs from a foreign", "supplier & increase revenue by 20%!"},
                   {.sets = {{&GameState::corndogs_level, 3}}}));
  t.push_back(item(24, "Import French Fries", "Increase revenue by 20%!", "food", rolled(&PriceTable::fries_level3),
                   [](S s) { return s.num_days > 21 && s.fries_level == 2; },
                   {"food", "Import French Fries from a foreign", "supplier & increase revenue by 20%!"},
                   {.sets = {{&GameState::fries_level, 3}}}));
  // timeLimit counts minutes from midnight: 1020 is 17 x 60, or 5pm, and 1080 is 6pm. The exact
  // comparison chains the clearances, so each one moves the limit on by an hour from the value
  // left by the one before.
  t.push_back(item(25, "Extend Operating Hours", "Get a clearance & sell upto 6pm!", "optional",
                   rolled(&PriceTable::time_clearance), [](S s) { return s.num_days > 21 && s.timeLimit == 1020; },
                   {"rent", "Get a clearance to extend your operating", "hours upto 6pm."},
                   {.sets = {{&GameState::timeLimit, 1080}}, .event = "Got_Time_Clearance"}));
  t.push_back(item(26, "Import Kwek Kwek", "Increase revenue by 20%!", "food", rolled(&PriceTable::kk_level3),
                   [](S s) { return s.num_days > 22 && s.foodcart_level > 2 && s.kk_level == 2; },
                   {"food", "Import Kwek Kwek from a foreign", "supplier & increase revenue by 20%!"},
                   {.sets = {{&GameState::kk_level, 3}}}));
  t.push_back(item(27, "Import Fishballs", "Increase revenue by 20%!", "food", rolled(&PriceTable::fishballs_level3),
                   [](S s) { return s.num_days > 22 && s.foodcart_level > 2 && s.fishballs_level == 2; },
                   {"food", "Import Fishballs from a foreign supplier", "& increase revenue by 20%!"},
                   {.sets = {{&GameState::fishballs_level, 3}}}));
  t.push_back(
      item(28, "Get a Foodtruck!", "The Ultimate Foodcart!", "upgrade", rolled(&PriceTable::foodcart_level5),
           [](S s) { return s.num_days > 25 && s.foodcart_level == 4; },
           {"fc", "Foodtrucks attract celebrities more. Truly", "a sign of success!"},
           {.sets = {{&GameState::foodcart_level, 5}}, .event = "Bought_Foodcart_Truck", .netWorth = NW::kPrice}));
  // Goes from 1080 to 1140, or 7pm. It reads the same rolled time_clearance price as row 25, so a
  // change to that price affects both rows.
  t.push_back(item(29, "Special Operating Hours", "Get a clearance & sell upto 7pm!", "optional",
                   rolled(&PriceTable::time_clearance), [](S s) { return s.num_days > 30 && s.timeLimit == 1080; },
                   {"rent", "Get a clearance to extend your operating", "hours upto 7pm."},
                   {.sets = {{&GameState::timeLimit, 1140}}, .event = "Got_Time_Clearance2"}));
  t.push_back(item(
      30, "Move to Star City", "Carnival Food Bazaar", "optional", rolled(&PriceTable::location_level5),
      [](S s) { return s.num_days > 30 && s.foodcart_level == 5 && s.location_level == 4; },
      {"loc", "Sell streetfood in the most extravagant", "theme park in the country!"},
      {.sets = {{&GameState::location_level, 5}, {&GameState::selected_location, 5}}, .event = "Joined_StarCity"}));
  // From here some rows have a fixed price in coins instead of one from the price table, so their
  // cost does not depend on what was rolled.
  t.push_back(item(
      31, "Join Food Expo", "Meet new customers!", "optional", coins(3000),
      [](S s) { return s.num_days > 35 && s.location_level == 5; },
      {"loc", "Join the Food Expo to expose your product", "to new customers!"},
      {.sets = {{&GameState::location_level, 6}, {&GameState::selected_location, 6}}, .event = "Joined_Food_Expo"}));
  // Has no day condition. It waits for dailychallenge_ctr to exceed 2, so it opens at 3, and for
  // the Food Expo's location level.
  t.push_back(item(32, "Move to Boracay Island", "The Summer Paradise!", "premium", coins(6000),
                   [](S s) { return s.dailychallenge_ctr > 2 && s.location_level == 6; },
                   {"loc", "Sell Streetfood in one of the best beaches", "in the world--Boracay Island!"},
                   {.sets = {{&GameState::location_level, 7}, {&GameState::selected_location, 7}},
                    .event = "Joined_Boracay",
                    .achievement = achievement::kIslandLife}));
  // Uses a fixed net worth gain because it differs from the price: the row costs 30000 but adds
  // 25000. With kPrice the gain would be the full 30000.
  t.push_back(item(33, "Upgrade to Jolly Jeep!", "And sell with style!", "premium", coins(30000),
                   [](S s) { return s.dailychallenge_ctr > 5 && s.foodcart_level == 5; },
                   {"fc", "Do business with style! Upgrade to a Jolly", "Jeep & attract more celebrities!"},
                   {.sets = {{&GameState::foodcart_level, 6}},
                    .event = "Bought_Foodcart_JJeep",
                    .achievement = achievement::kJollyJeep,
                    .netWorth = NW::kFixed,
                    .netWorthFixed = 25000}));
  // Last step of the clearances, to 1200 or 8pm. No row tests for 1200, so the chain ends here.
  t.push_back(item(34, "Maximum Operating Hours", "Get a clearance & sell upto 8pm!", "premium", coins(6000),
                   [](S s) { return s.dailychallenge_ctr > 4 && s.timeLimit == 1140; },
                   {"rent", "Get a special clearance to extend your", "operating hours upto 8pm."},
                   {.sets = {{&GameState::timeLimit, 1200}}, .event = "Got_Time_Clearance3"}));

  // ---- AVAILABLE ITEMS ----
  t.push_back(category(kItemsSection, "AVAILABLE ITEMS", [](S s) { return s.num_days > 2; }));
  // The level records that the item is owned, while sel_speakers records whether it is in use.
  // With kByRule the purchase goes through even when no place is free: on a level 2 cart with two
  // items on, the level still becomes 1 and the switch keeps its value.
  t.push_back(item(36, "Install music speakers", "Keep those customers coming!", "upgrade",
                   rolled(&PriceTable::speakers_level1), [](S s) { return s.speakers_level == 0; },
                   {"fc", "Keep the music playing and make your", "customers waiting happily in line!"},
                   {.sets = {{&GameState::speakers_level, 1}, {&GameState::sel_speakers, kByRule}},
                    .event = "Bought_Speakers",
                    .netWorth = NW::kPrice}));
  t.push_back(item(37, "Purchase storage box", "Restock faster with these!", "upgrade",
                   rolled(&PriceTable::storagebox_level1), [](S s) { return s.storagebox_level == 0; },
                   {"fc", "Restock faster with these storage boxes", "and keep your ingredients always fresh!"},
                   {.sets = {{&GameState::storagebox_level, 1}, {&GameState::sel_sbox, kByRule}},
                    .event = "Bought_Storagebox",
                    .netWorth = NW::kPrice}));
  // The title is null because it depends on cash_source; catalogueRow recognises the row by its id
  // and asks debtTitle. As with the rent, the price is the field that the effect clears, so it
  // must be read first.
  t.push_back(item(kDebtRow, nullptr, "Live a worry-free life!", "optional", fromState(&GameState::initial_debt),
                   [](S s) { return s.num_days > 3 && s.cash_source > 1 && s.initial_debt > 0; },
                   {"rent", "Pay all your initial debt and live a", "worry-free life!"},
                   {.sets = {{&Stats::paiddebt, kTodayValue}, {&GameState::initial_debt, 0}}, .event = "Paid_Debt"}));
  t.push_back(item(39, "Install Menu board", "Customers order faster.", "upgrade", rolled(&PriceTable::menu_level1),
                   [](S s) { return s.num_days > 10 && s.foodcart_level > 2 && s.menu_level == 0; },
                   {"fc", "Installing a Menu board will allow your", "customers to order faster."},
                   {.sets = {{&GameState::menu_level, 1}, {&GameState::sel_menu, kByRule}},
                    .event = "Bought_Menuboard",
                    .achievement = achievement::kOnTheMenu,
                    .netWorth = NW::kPrice}));
  t.push_back(item(40, "Get Lucky Teddy!", "Get good business Karma!", "optional", rolled(&PriceTable::charm_level1),
                   [](S s) { return s.num_days > 11 && s.foodcart_level > 2 && s.charm_level == 0; },
                   {"fc", "Put good Karma on your business! Higher", "chances of getting a tip!"},
                   {.sets = {{&GameState::charm_level, 1}, {&GameState::sel_teddy, kByRule}},
                    .event = "Bought_Teddy",
                    .achievement = achievement::kLuckyCharm,
                    .netWorth = NW::kPrice}));
  t.push_back(item(41, "Purchase Tip Jar", "More revenue from tips!", "upgrade", rolled(&PriceTable::tipjar_level1),
                   [](S s) { return s.num_days > 18 && s.foodcart_level > 2 && s.tipjar_level == 0; },
                   {"fc", "A Tip Jar will let you earn extra revenue.", "Revenue can increase by 30%!"},
                   {.sets = {{&GameState::tipjar_level, 1}, {&GameState::sel_tipjar, kByRule}},
                    .event = "Bought_Tipjar",
                    .achievement = achievement::kTipsWelcome,
                    .netWorth = NW::kPrice}));
  t.push_back(item(42, "Get a Custom Jingle", "Keep customers entertained!", "optional",
                   rolled(&PriceTable::music_level1),
                   [](S s) { return s.num_days > 24 && s.speakers_level == 1 && s.music_level == 0; },
                   {"fc", "Having a custom Jingle attracts special", "characters more!"},
                   {.sets = {{&GameState::music_level, 1}, {&GameState::sel_music, kByRule}},
                    .event = "Bought_Music",
                    .achievement = achievement::kCatchyTune}));
  // The assistant's switch is set straight to 1 instead of by the rule: sel_assistant is not among
  // the switches countActiveItems counts, so it takes no place from the special items.
  t.push_back(item(43, "Recruit Assistant", "Restock almost instantly!", "optional", rolled(&PriceTable::staff_level1),
                   [](S s) { return s.num_days > 24 && s.foodcart_level > 2 && s.staff_level == 0; },
                   {"rent", "Four hands are better than two! Hire", "an assistant on a daily basis."},
                   {.sets = {{&GameState::staff_level, 1}, {&GameState::sel_assistant, 1}},
                    .event = "Hired_Staff",
                    .achievement = achievement::kHelpingHand}));
  // The donated field serves as a flag that keeps the row from coming back after the purchase. The
  // row opens at player_rank 4.
  t.push_back(item(44, "Donate to Charity", "Share your blessings!", "optional", coins(1000),
                   [](S s) { return s.player_rank > 3 && s.donated == 0; },
                   {"rent", "You've attained success so its time to", "give back. Donations are welcome!"},
                   {.sets = {{&GameState::donated, 1}},
                    .event = "Donated_to_Charity",
                    .achievement = achievement::kBigHeart,
                    .message = "Thank you very much! Your donation will go a long way."}));
  // sel_goldencat doubles as the mark of ownership: it hides this row once set, opens the DAILY
  // CHALLENGE section, and makes buildCatalogue start checking whether today's challenge is done.
  t.push_back(item(45, "Tavlio Tycoon Bust", "A true sign of success!", "optional", coins(25000),
                   [](S s) { return s.player_rank == 5 && s.foodcart_level > 4 && s.sel_goldencat == 0; },
                   {"rent", "Up for a challenge? Get the Tavlio", "Tycoon Bust & show off your success!"},
                   {.sets = {{&GameState::sel_goldencat, 1}},
                    .event = "Bought_TavlioBust",
                    .achievement = achievement::kTycoonBust,
                    .netWorth = NW::kFixed,
                    .netWorthFixed = 25000,
                    .message = kBustMessage}));
  // The better teddy replaces the first one, so it raises charm_level to 2 but shares the
  // sel_teddy switch. It therefore never takes a second place, and if the teddy is already on it
  // stays on, whatever the rule answers. The tiki tip jar and the surround speakers work in the
  // same way.
  t.push_back(item(46, "Get Super Lucky Teddy!", "Twice the good Karma!", "optional", coins(5000),
                   [](S s) { return s.num_days > 31 && s.charm_level == 1; },
                   {"fc", "Put super good Karma in your business!", "Super Lucky Teddy attracts huge tippers!"},
                   {.sets = {{&GameState::charm_level, 2}, {&GameState::sel_teddy, kByRule}},
                    .event = "Bought_Super_Teddy",
                    .achievement = achievement::kSuperLucky,
                    .netWorth = NW::kPrice}));
  t.push_back(item(47, "Purchase Tiki Tip Jar", "Hypnotize your customers!", "optional", coins(4000),
                   [](S s) { return s.num_days > 32 && s.tipjar_level == 1; },
                   {"fc", "Hypnotize your customers into giving tips", "with the help of the Tiki Gods!"},
                   {.sets = {{&GameState::tipjar_level, 2}, {&GameState::sel_tipjar, kByRule}},
                    .event = "Bought_Tiki_Tipjar",
                    .achievement = achievement::kTikiTips,
                    .netWorth = NW::kPrice}));
  t.push_back(item(48, "Upgrade Speakers", "Keep customers entertained!", "optional", coins(3000),
                   [](S s) { return s.num_days > 33 && s.speakers_level == 1; },
                   {"fc", "Keep your customers entertained with", "these surround sound speakers!"},
                   {.sets = {{&GameState::speakers_level, 2}, {&GameState::sel_speakers, kByRule}},
                    .event = "Bought_Surround_Speakers",
                    .achievement = achievement::kSurroundSound,
                    .netWorth = NW::kPrice}));

  // ---- SPECIAL CHARACTERS ---- (each also needs its slot still locked)
  t.push_back(category(kCharactersSection, "SPECIAL CHARACTERS", [](S s) { return s.num_days > 7; }));
  // Sorts pointers, which leaves the characters' table untouched and avoids copying its rows. They
  // point into what specialCharacters() returns, so that table has to outlive this loop.
  std::vector<const SpecialCharacter*> characters;
  for (const SpecialCharacter& c : specialCharacters()) characters.push_back(&c);
  // Orders by row id, so the list does not depend on how the characters' table is arranged.
  std::sort(characters.begin(), characters.end(),
            [](const SpecialCharacter* x, const SpecialCharacter* y) { return x->terms.row < y->terms.row; });
  for (const SpecialCharacter* c : characters) t.push_back(character(*c));

  // ---- DAILY CHALLENGE ---- (no effect: the challenge needs no acceptance)
  t.push_back(category(kChallengeSection, "DAILY CHALLENGE",
                       [](S s) { return s.sel_goldencat == 1 && !s.dailychallenge_done; }));
  // Both the title and the condition are null: the title is made by challengeTitle, and the row
  // appears whenever its section does. The row type is changed afterwards to kNoPrice, because a
  // price of 0 with the default type would read as "FREE".
  CatalogueEntry dc = item(kChallengeRow, nullptr, "Unlock a random game item!", "dc", coins(0), nullptr,
                           {"dc", "Complete this Daily Challenge and get to", "unlock a random game item!"}, {});
  dc.rowtype = kNoPrice;
  t.push_back(dc);

  // ---- GET MORE COINS! ---- (their effect is the offer's question)
  t.push_back(category(kCoinsSection, "GET MORE COINS!", [](S s) { return s.online && s.num_days > 1; }));
  // Each offer hides once its own field in the state is no longer 0; the empty effect means that
  // buying through the table does not set it.
  t.push_back(offer(kVideoAdRow, "Watch video ad", "Receive 50 FREE coins!", "videoad",
                    [](S s) { return s.viewed_ad == 0; },
                    {"videoad", "Watch our latest video ad and receive", "50 FREE coins!"}));
  t.push_back(offer(kFacebookRow, "LIKE us on Facebook", "Receive 100 FREE coins!", "fb",
                    [](S s) { return s.num_days > 7 && s.like_fbpage == 0; },
                    {"fb", "LIKE us on Facebook and receive 100 FREE", "coins! Support Tavlio!"}));
  t.push_back(offer(kTwitterRow, "FOLLOW us on Twitter", "Receive 100 FREE coins!", "twitter",
                    [](S s) { return s.num_days > 14 && s.followed_twitter == 0; },
                    {"twitter", "FOLLOW us on Twitter and receive 100", "FREE coins! Support Tavlio!"}));
  return t;
}

// Words the debt row after the way the starting money was raised. The debt row is shown only for a
// cash_source above 1, but catalogueRow can be called for a hidden row too, so the default also
// has to give a usable title for 1.
std::string debtTitle(int cashSource) {
  switch (cashSource) {
    case 2:
      return "Pay your folks";
    case 3:
      return "Bail your toy collection";
    default:
      return "Pay cooperative loan";
  }
}

// Any gender other than kSpecialMale reads the female array, so callers must rule out gender 0
// first, as buildCatalogue does. The slot is used directly as an index and must lie within the
// array. A value of 0 means still locked.
bool slotLocked(const GameState& s, int gender, int slot) {
  return gender == kSpecialMale ? s.unlockedMaleChar[slot] == 0 : s.unlockedFemaleChar[slot] == 0;
}

}  // namespace

const std::vector<CatalogueEntry>& catalogueEntries() {
  // A function-local static is initialised once, on the first call, even with several threads. The
  // vector is const and never grows afterwards, so references and pointers to its entries stay
  // valid for callers.
  static const std::vector<CatalogueEntry> kEntries = makeEntries();
  return kEntries;
}

// Searches from the front, category rows included, so callers that want an item must check
// itemtype as rowDetails does. An unknown id gives null.
const CatalogueEntry* findCatalogueEntry(int id) {
  for (const CatalogueEntry& e : catalogueEntries())
    if (e.id == id) return &e;
  return nullptr;
}

// The target number goes into the text for ratings, earnings and orders, and is ignored for the
// two holidays. A rating challenge with the number 90 reads "Get a 90% daily rating". Any kind
// without a case of its own is worded as a number of orders.
std::string challengeTitle(const GameState& s) {
  const std::string n = std::to_string(s.dailychallenge_number);
  switch (s.dailychallenge_id) {
    case kChallengeRating:
      return "Get a " + n + "% daily rating";
    case kChallengeEarnings:
      return "Earn " + n + " coins in a day";
    case kChallengeChristmas:
      return "Operate on Christmas Day";
    case kChallengeNewYearsEve:
      return "Operate on New Year's Eve";
    default:
      return "Serve " + n + " orders in a day";
  }
}

CatalogueRow catalogueRow(const CatalogueEntry& e, const GameState& s) {
  // Fills the row by position, so the values must follow the member order of CatalogueRow. The
  // empty subtitle matters: it is what makes a heading not selectable.
  if (e.itemtype == kCategoryRow) return CatalogueRow{e.title, "", 0, "", kCoinPrice, kCategoryRow, false, e.id};
  CatalogueRow r;
  r.id = e.id;
  r.subtitle = e.tagline ? e.tagline : "";
  // A fixed title wins. Rows without one are told apart by id, and special characters get theirs
  // in the next step, where the lookup is skipped for gender 0.
  if (e.title) {
    r.title = e.title;
  } else if (e.id == kDebtRow) {
    r.title = debtTitle(s.cash_source);
  } else if (e.id == kChallengeRow) {
    r.title = challengeTitle(s);
  }
  // Replaces the subtitle as well, since a character's entry has no tagline. If the lookup finds
  // nothing, the title stays empty.
  if (const SpecialCharacter* c = e.gender ? findSpecialCharacter(e.gender, e.slot) : nullptr) {
    r.title = "Unlock " + std::string(c->name);
    r.subtitle = std::string(c->tagline);
  }
  r.price = e.price.of(s);
  // The icon kind becomes a file name, for example "food" gives "art/icon_food.png", so a new kind
  // needs an image with the matching name.
  r.image = std::string("art/icon_") + e.icon + ".png";
  r.rowtype = e.rowtype;
  r.required = e.required;
  return r;
}

// Rebuilds the list from scratch and also writes to the state, which is why `s` is not const. The
// count starts from 0 on each call, so repeated calls do not add up. On day 1 with nothing bought
// and no rent due, the three starter rows give required_items 3; after the cart is bought the next
// build gives 2.
std::vector<CatalogueRow> buildCatalogue(GameState& s, const std::string& todayKey) {
  std::vector<CatalogueRow> rows;
  s.required_items = 0;
  // Carries the last category's answer over to the rows after it. Starting with false hides an
  // item placed before the first category.
  bool sectionShown = false;
  for (const CatalogueEntry& e : catalogueEntries()) {
    if (e.itemtype == kCategoryRow) {
      // Has to run before the section's condition below, which reads the flag; the other way
      // round, the section would follow the previous build's answer. Without the bust the flag is
      // left alone.
      if (e.id == kChallengeSection && s.sel_goldencat == 1) s.dailychallenge_done = challengeDoneToday(s, todayKey);
      sectionShown = !e.shown || e.shown(s);
      if (sectionShown) rows.push_back(catalogueRow(e, s));
      continue;
    }
    // A hidden section hides its rows whatever their own conditions say. A null condition passes.
    if (!sectionShown || (e.shown && !e.shown(s))) continue;
    // This test stands apart from `shown` because a RowCondition receives only the state and
    // cannot know which character's slot to look at.
    if (e.gender != 0 && !slotLocked(s, e.gender, e.slot)) continue;
    CatalogueRow r = catalogueRow(e, s);
    // Counted after the tests above, so a required row that is already bought or not yet due does
    // not add to the number.
    if (e.required) ++s.required_items;
    rows.push_back(std::move(r));
  }
  return rows;
}

// Works from the id alone, without the state, so it also answers for rows that are currently
// hidden. An unknown id or a category row gives four empty strings.
RowDetails rowDetails(int id) {
  RowDetails d;
  const CatalogueEntry* e = findCatalogueEntry(id);
  if (!e || e->itemtype == kCategoryRow) return d;
  // Characters must take this branch: their entries hold null for the thumbnail and both lines,
  // and the branch below would build strings from them. Their thumbnail is used as it stands,
  // while other rows have the path and ".png" added around the kind.
  if (const SpecialCharacter* c = e->gender ? findSpecialCharacter(e->gender, e->slot) : nullptr) {
    d.thumbnail = std::string(c->thumbnail);
    d.line1 = std::string(c->line1);
    d.line2 = std::string(c->line2);
  } else {
    d.thumbnail = std::string("art/thumb_") + e->thumb + ".png";
    d.line1 = e->line1;
    d.line2 = e->line2;
  }
  // The order of the tests decides the text, and the first match wins. The challenge row is
  // recognised by its id; otherwise it would fall through to the last branch and be called
  // optional. Character rows end up there too.
  if (e->required) {
    d.status = "This is a required item.";
  } else if (e->id == kChallengeRow) {
    d.status = "Are you up for the challenge?";
  } else if (e->rowtype == kFreeOffer) {
    d.status = "This item is FREE!";
  } else {
    d.status = "This is optional.";
  }
  return d;
}

// Counts a switch only when it is exactly 1, so any other value is treated as off. A new special
// item that should take up a place must be added to this list.
int countActiveItems(const GameState& s) {
  int n = 0;
  for (int flag : {s.sel_speakers, s.sel_teddy, s.sel_menu, s.sel_tipjar, s.sel_sbox}) n += flag == 1 ? 1 : 0;
  return n;
}

// Asks whether there is room for one more item, so the limit is compared before the new one is
// counted. With two items on, a level 4 cart passes (2 < 3) and the new item becomes the third,
// while a level 3 cart refuses (2 < 2 is false). An item that is already on is included in the
// count.
bool activationAllows(const GameState& s) {
  const int n = countActiveItems(s);
  return s.foodcart_level > 3 ? n < 3 : n < 2;
}

}  // namespace mv
