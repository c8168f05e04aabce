#pragma once

// The day's records: the working record of one business day, the day's prices, the
// customer at the counter, the order wanted and the order being built. None of it is
// saved; the closing folds the day into GameState. (The stall's pictures, `Stall`, are
// the stall view's.)

namespace mv {

// Order codes shared by WantedOrder and BuiltOrder.
inline constexpr int kSticks = 1, kCartons = 2;                                 // prep
inline constexpr int kFishballs = 1, kCorndogs = 2, kFries = 3, kKwekKwek = 4;  // type
inline constexpr int kGravy = 1, kHotSauce = 2, kNoSauce = 3;                   // sauce

inline constexpr int kMale = 1, kFemale = 2;  // Customer::gender

inline constexpr int kOpeningClock = 540;  // 9:00 AM, minutes since midnight

struct DayState {
  int cash = 0;
  int earnings = 0;
  int net_change = 0;
  int items_served = 0;
  int goods_wasted = 0;
  int tips_total = 0;
  double rating = 0;  // percent, two decimals
  int dirt = 0;
  int smudges = 0;  // 0..6 on show
  int order_value = 0;
  int visit_trashes = 0;
  bool order_open = false;
  bool dropped = false;
  bool last_served_ok = false;
  bool active = false;
  int clock = kOpeningClock;
  bool raining = false;
  bool restocking = false;
  int restock_item = 0;  // 1..8, 0 none
  bool cash_alert = false;
  bool ranked_up = false, show_news = false, challenge_done = false;
  bool continue_enabled = false, tweeted = false, paused = false;
  int male_pool = 0, female_pool = 0;
  int repeat_count = 0;
  int tutorial_page = 0;  // 1..8, 0 none
};

// Whole coins, rolled when the screen is built: what each food adds to an order's
// value, and the price of one restock of each supply.
struct DayPrices {
  int corndogs = 0, fries = 0, kk = 0, fishballs = 0;
  int pack_corndogs = 0, pack_fries = 0, pack_kk = 0, pack_fishballs = 0;
  int pack_gravy = 0, pack_hotsauce = 0, pack_sticks = 0, pack_cartons = 0;
};

// Where a customer is in the visit: walking in, at the counter before and after stating
// an order, between an outcome and the leave step, walking off. Away before the first
// customer is sent.
enum class CustomerPhase { kAway, kWalkingIn, kWaiting, kOrdered, kOutcome, kWalkingOff };

// The face the customer's picture shows.
enum class Face { kDef, kTalk, kIdle, kSmile, kArgh, kBack };
// As the picture names spell it: "def", "talk", "idle", "smile", "argh", "back".
const char* faceName(Face face);

struct Customer {
  int gender = kMale;
  int type = 1;      // regular 1..pool, special 15 + slot
  int waittime = 0;  // patience in 300 ms ticks
  int state = 0;     // tick counter of the order cycle
  int sound = 1;     // voice number: men 1..5, women 6..10
  CustomerPhase phase = CustomerPhase::kAway;
  Face face = Face::kDef;
};

struct WantedOrder {
  int prep = 0, type = 0, sauce = 0;
};

struct BuiltOrder {
  int level = 0;  // 0 nothing, 1 container, 2 food, 3 sauce
  int prep = 0, type = 0, sauce = 0;
};

}  // namespace mv
