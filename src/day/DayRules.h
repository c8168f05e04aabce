#pragma once

// The pure rules of the business day: prices, the clock text, who comes to the stall
// and what they order, the supplies and their pictures, the payment of an order, tips,
// dirt and the satisfaction score. The day screen calls them and draws.

#include <array>
#include <string>
#include <vector>

#include "core/Characters.h"
#include "core/GameRandom.h"
#include "core/GameState.h"
#include "day/DayRecords.h"
#include "day/DayTimers.h"

namespace mv {

// A percent or a figure kept to two decimals, as the day records and the stats keep them.
double hundredths(double v);

// ---- prices and clock ----

// The day's sale and restock prices for the cart and location of `gs`. Each food draws
// its own sauce extras.
DayPrices rollDayPrices(const GameState& gs, GameRandom& random);

// The clock text shown at set-up, and on every later tick (no space before the suffix).
inline constexpr const char* kOpeningClockText = "9:00 AM";
std::string clockText(int clock);

// ---- customers ----

// Regular character pictures of each gender at a location (1..7; outside, the nearest).
int regularPool(int location);

// Faces of the special die: 6, one fewer with the jingle, two fewer on a cart of level
// 5 or 6, one fewer on level 4.
int specialDieFaces(int sel_music, int foodcart_level);

// Patience in 300 ms ticks, drawn on arrival.
int drawWaittime(int location, GameRandom& random);

// The next customer: gender, picture, voice and patience. A special character comes
// when the die shows 2 and the drawn slot of that gender is unlocked; a 2 also resets
// `repeat_count`.
Customer chooseCustomer(const GameState& gs, int male_pool, int female_pool, int& repeat_count, GameRandom& random);

// The voice a customer speaks with now: men keep theirs; women choose anew each time.
int voiceFor(Customer& customer, GameRandom& random);

// The customer's picture with a face: "art/char_m16_smile.png", "art/char_f3_def.png".
std::string customerPicture(const Customer& customer, Face face);

// The rules of the special whose picture number is `type` for that gender, or null for
// a regular customer.
const SpecialRules* specialRules(int gender, int type);

// Whether the customer orders again on the spot after a correct order: the location's
// die (1 in 5 at location 1 up to 1 in 2 at locations 4 to 7) unless the special's
// rule decides. Glam Gigi counts her repeats in `repeat_count`.
int reorderDieFaces(int location);
bool ordersAgain(const Customer& customer, int location, int& repeat_count, GameRandom& random);

// ---- orders ----

// What the order rules need to know.
struct OrderContext {
  int foodcart_level = 1;
  const SpecialRules* special = nullptr;  // the customer's, or null
  int supply_fishballs = 0, supply_corndogs = 0, supply_kk = 0;
  bool tutorialOrder = false;  // the tutorial's first order: cartons of corndogs with gravy
};

// The random draws of one order, in the order they are made.
struct OrderDraws {
  int prep = 1;           // U(1, 2)
  int type = 2;           // U(2, 3) on carts of level 1 and 2, else U(1, 4)
  int characterFood = 0;  // Count Ketchula's U(1, 3); 0 for everyone else
  int sauce = 3;          // U(1, 3)
};
OrderDraws drawOrder(const OrderContext& context, GameRandom& random);

// The order the customer states, from the draws and the rules: the character's food
// (when the cart has its tray), cartons to sticks on a short supply, fries always in
// cartons, no hot sauce on kwek kwek, the Count's hot sauce and the tutorial order.
WantedOrder orderFrom(const OrderDraws& draws, const OrderContext& context);

bool ordersMatch(const WantedOrder& wanted, const BuiltOrder& built);

// The picture of an order: "art/sticks_empty.png" for a container alone,
// "art/cartons_fries_gravy.png" with food and sauce (a sauce of 0 or 3 draws none).
std::string orderPicture(int prep, int type, int sauce);

// A hand-over before the fifth patience tick after the order earns the quick-serve
// bonus: `state` below 7 with the menu board, below 9 without.
inline constexpr int kQuickServeBonus = 2;
bool isQuickServe(int state, int sel_menu);

// ---- supplies ----

inline constexpr int kSupplyCount = 8;
inline constexpr int kFishballsSupply = 1, kCorndogsSupply = 2, kFriesSupply = 3, kKwekKwekSupply = 4, kGravySupply = 5,
                     kSticksSupply = 6, kCartonsSupply = 7, kHotSauceSupply = 8;

// One lower fill picture: shown from `lowest` up to the next picture's limit.
struct FillStep {
  int lowest;
  const char* picture;
};

struct SupplyInfo {
  int GameState::*field;
  int full;       // a full restock
  int fullTray3;  // a full restock with the trays of level 3
  int DayPrices::*price;
  const char* event;              // analytics event of a finished restock
  std::array<FillStep, 5> fills;  // highest first; unused steps have lowest 0
  bool rowThree;                  // on carts of level 3 and up only
};

// The supply of index 1..8 (fishballs, corndogs, fries, kwek kwek, gravy, sticks,
// cartons, hot sauce); any other index gives the sticks.
const SupplyInfo& supplyInfo(int index);
int fullAmount(int index, int foodtray_level);
// The fill picture for an amount, or "" at 0 and below (the tray is bare).
std::string fillPicture(int index, int amount);
// Whether the cart has the supply's tray.
bool cartHasSupply(int index, int foodcart_level);

// ---- tips, dirt and satisfaction ----

struct Tip {
  int coins = 0;
  bool big = false;  // a big or special tip: its own sound, and the jar wobbles
};
// The tip of a correct order when the cart carries a tip jar.
Tip tipFor(const Customer& customer, GameRandom& random);
// The tip jar's picture for the day's tips so far.
std::string tipJarPicture(int tipjar_level, int tips_total);

// One correct order's dirt: `dirt` goes up by one, and at 3, 6, 9, 12, 15 and 18 more
// smudges show. Returns the smudges (1..6) to show now; `shown` is updated. While the
// cleaning tutorial is armed the first two are smudges 1 and 2.
struct DirtStep {
  std::vector<int> show;
  bool alarm = false;  // dirt reached 9: the badge and the alarm
};
DirtStep advanceDirt(DayState& day, std::array<bool, 6>& shown, bool cleaningTutorial, GameRandom& random);

// The best score of an order cycle with the cart's satisfaction items.
int bestVisitScore(int foodtray_level, int sel_speakers, int sel_music);
// The cycle's percent, to the nearest hundredth.
double visitPercent(bool served_ok, int visit_trashes, int smudges, int foodtray_level, int sel_speakers,
                    int sel_music);
// Folds one cycle into the day's rating: the first cycle's percent while the rating is
// 0, else the average of the two, to the nearest hundredth.
void rateVisit(DayState& day, const GameState& gs);

// ---- the in-day tutorial ----

inline constexpr int kTutorialPages = 8;

// With the tutorial on, arms every page flag (1..7) not yet read in this run.
void armDayTutorial(Tutorial& tutorial);
// The flag a page marks read when it closes: pages 1..6 their own, page 7 flag 6 and
// page 8 flag 7.
int tutorialFlagOf(int page);
// A flag read is no longer armed, and stays read until the app quits.
void markTutorialRead(Tutorial& tutorial, int flag);
// The timers a page holds while it is open, given the order as it stands when it opens.
// The first order's pages (2 to 5) keep holding after they close, until page 5 closes.
TimerSet tutorialPageHolds(int page, const BuiltOrder& built);
// The held timers that run on when the page closes.
TimerSet tutorialPageReleases(int page);

}  // namespace mv
