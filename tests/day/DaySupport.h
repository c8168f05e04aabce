#pragma once

// Driving the day screen in scenario tests: a player's state, entering the day, its
// record, the trays, building and handing over orders.

#include <functional>
#include <string>

#include "support/Harness.h"

namespace mv::test {

// A player on day 1 after the required purchases: the second-hand cart, plain trays,
// the starter ingredients (full supplies), location 1, 200 coins, closing at 5:00 PM.
json newPlayer();
// The same with `changes` merged in (a JSON merge patch).
json playerWith(const json& changes);

// Sets the state and switches to the day screen at once.
void enterDay(Harness& h, const json& fields);
// Enters the day with the game's generator seeded 1, 2, 3 ... until `accept` holds
// (it may advance the clock); fails the test after `maxSeeds` tries. For draws a test
// needs but cannot set, such as who comes first.
void enterDayWhere(Harness& h, const json& fields, const std::function<bool(Harness&)>& accept, int maxSeeds = 400);

// The day record ({"op":"day"}).
json day(Harness& h);

// Advances 100 ms at a time until the customer has stated an order (at most 5 s).
void untilOrder(Harness& h);

// What a tray takes.
enum class TrayItem { kGravy, kSticks, kCartons, kHotSauce, kFries, kCorndogs, kKwekKwek, kFishballs };
// The tray's picture name at a tray level.
std::string trayPicture(TrayItem item, int foodtray_level = 1);
// A point on the tray that no restock button covers.
Point trayPoint(Harness& h, TrayItem item, int foodtray_level = 1);
void tapTray(Harness& h, TrayItem item, int foodtray_level = 1);
// Taps the container, food and sauce trays of an order (codes as in the records).
void buildOrder(Harness& h, const json& order, int foodtray_level = 1);
// Drags the order on the mat onto the customer.
void handOver(Harness& h);
// Waits for the customer's order and serves it: as wanted, or with the sauce wrong.
void serveOrder(Harness& h, bool right = true, int foodtray_level = 1);

// Advances until the day has closed and its Continue responds (1.5 s after closing).
void closeTheDay(Harness& h);
// Milliseconds to the day's next clock tick: the clock ticks every 200 ms from `start`,
// the game time at which the clock started.
double toNextTick(Harness& h, double start);

// The customer's picture as the automation finds it, or null when none is on show.
json customerPicture(Harness& h);

// The sounds logged since the last log.
json sounds(Harness& h);

}  // namespace mv::test
