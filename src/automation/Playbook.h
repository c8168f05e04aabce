#pragma once

// The autoplayer's knowledge, as a player learns it by looking: what the order
// pictures mean, which tray gives what, what to buy first, which special items to
// carry, and what the daily challenge asks. Plain functions of what is on screen.

#include <optional>
#include <string>
#include <vector>

namespace mv::autoplay {

enum class Container { kNone, kSticks, kCartons };
enum class Food { kNone, kFishballs, kCorndogs, kFries, kKwekKwek };
enum class Sauce { kNone, kGravy, kHotSauce };

// An order as its picture shows it: "art/cartons_fries_gravy.png", or the container
// alone, "art/sticks_empty.png".
struct OrderLook {
  Container container = Container::kNone;
  Food food = Food::kNone;
  Sauce sauce = Sauce::kNone;
  friend bool operator==(const OrderLook&, const OrderLook&) = default;
};
// Nothing when the picture is no order.
std::optional<OrderLook> readOrderPicture(const std::string& file);

// The stall's trays and what each gives.
enum class Tray { kGravy, kSticks, kCartons, kHotSauce, kFries, kCorndogs, kKwekKwek, kFishballs };
inline constexpr Tray kAllTrays[] = {Tray::kGravy, Tray::kSticks,   Tray::kCartons,  Tray::kHotSauce,
                                     Tray::kFries, Tray::kCorndogs, Tray::kKwekKwek, Tray::kFishballs};
// The tray's picture before its level and ".png" ("art/table_tray01a_").
const char* trayPicture(Tray tray);
// The tray whose picture this is, or nothing.
std::optional<Tray> trayOfPicture(const std::string& file);
const char* trayName(Tray tray);

Tray trayFor(Container c);
Tray trayFor(Food f);
Tray trayFor(Sauce s);

// What to do next with the order being built (`built`, nothing while the mat is empty)
// for the one wanted.
struct OrderStep {
  enum Kind { kTouchTray, kServe, kTrash } kind = kTouchTray;
  Tray tray = Tray::kSticks;  // for kTouchTray
};
OrderStep nextOrderStep(const OrderLook& wanted, const std::optional<OrderLook>& built);

// The other sauces a slip of the finger may give instead of the one wanted.
std::vector<Sauce> wrongSauces(const OrderLook& wanted);

// How much a row of the to-do list is wanted: lower ranks are bought first. A goal is
// saved for: while one is listed and not affordable, only ranks below
// kRankKeptWhileSaving are bought.
struct Wish {
  int rank = 0;
  bool goal = false;
};
inline constexpr int kRankKeptWhileSaving = 15;
Wish wishFor(const std::string& title);

// Coins kept back for the day's restocks, by the day about to start.
long long coinsKeptBack(int day);

// The order in which the special items are carried (their foodcart titles, best
// first); -1 for a row that is no counted item (the assistant, the jingle).
int carryPreference(const std::string& title);

// The daily challenge as its row's title says.
struct Challenge {
  enum Kind { kNone, kOrders, kRating, kEarnings, kChristmas, kNewYearsEve } kind = kNone;
  int target = 0;
};
Challenge readChallenge(const std::string& title);

}  // namespace mv::autoplay
