/*
 * Steps a scenario test through the day scene by sending op messages to the harness, tapping and
 * dragging at screen points, and reading back the day record. enterDay comes first, since the
 * trays, order and customer the other helpers look for belong to a running day. The waiting
 * helpers poll the record while advancing the clock in 100 ms steps. A failed wait or assertion
 * ends only the helper it is in, so the calling test runs on.
 */
#include "day/DaySupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mv::test {

json newPlayer() {
  return {{"player_cash", 200},     {"num_days", 1},
          {"timeLimit", 1020},      {"foodcart_level", 1},
          {"foodtray_level", 1},    {"corndogs_level", 1},
          {"fries_level", 1},       {"kk_level", 1},
          {"fishballs_level", 1},   {"gravy_level", 1},
          {"hotsauce_level", 1},    {"location_level", 1},
          {"selected_location", 1}, {"supply_sticks", 30},
          {"supply_cartons", 15},   {"supply_corndogs", 30},
          {"supply_fries", 120},    {"supply_gravy", 21},
          {"supply_hotsauce", 21},  {"supply_fishballs", 0},
          {"supply_kk", 0},         {"sfx", 1}};
}

// A merge patch removes a key whose value in `changes` is null; the other keys given are replaced
// or added.
json playerWith(const json& changes) {
  json s = newPlayer();
  s.merge_patch(changes);
  return s;
}

void enterDay(Harness& h, const json& fields) {
  h.ok({{"op", "set_state"}, {"fields", fields}});
  ASSERT_TRUE(h.app().scenes().gotoScene("sim", false));
  h.app().scenes().applyPending();
  ASSERT_EQ(h.scene(), "sim");
}

void enterDayWhere(Harness& h, const json& fields, const std::function<bool(Harness&)>& accept, int maxSeeds) {
  for (int seed = 1; seed <= maxSeeds; ++seed) {
    // Seeded before entering, so that draws made on entry depend on it too. Each round sets the
    // fields anew, because `accept` may have moved the day on.
    h.app().random().seed(static_cast<std::uint32_t>(seed));
    enterDay(h, fields);
    if (accept(h)) return;
  }
  FAIL() << "no seed up to " << maxSeeds << " gives the day the test needs";
}

json day(Harness& h) { return h.ok({{"op", "day"}})["day"]; }

void untilOrder(Harness& h) {
  for (int i = 0; i < 50; ++i) {
    if (day(h)["order_open"] == true) return;
    h.advance(100);
  }
  FAIL() << "no order within 5 s";
}

std::string trayPicture(TrayItem item, int foodtray_level) {
  // Indexed by the TrayItem value, so the names must keep the enum's order, not that of the file
  // numbers: kCorndogs is 5 and gives table_tray02_.
  static const char* kFiles[] = {"art/table_tray01a_", "art/table_tray01b_", "art/table_tray01c_", "art/table_tray01d_",
                                 "art/table_tray03_",  "art/table_tray02_",  "art/table_tray05_",  "art/table_tray04_"};
  return kFiles[static_cast<int>(item)] + std::to_string(foodtray_level) + ".png";
}

Point trayPoint(Harness& h, TrayItem item, int foodtray_level) {
  json found = h.find(trayPicture(item, foodtray_level));
  if (found.empty()) {
    ADD_FAILURE() << "no tray " << trayPicture(item, foodtray_level);
    return {0, 0};
  }
  const json& b = found[0]["bounds"];
  // Left of the restock button, which covers the tray's middle.
  return {b[0].get<double>() + 6, (b[1].get<double>() + b[3].get<double>()) / 2};
}

void tapTray(Harness& h, TrayItem item, int foodtray_level) {
  const Point p = trayPoint(h, item, foodtray_level);
  h.tap(p.x, p.y);
}

void buildOrder(Harness& h, const json& order, int foodtray_level) {
  tapTray(h, order["prep"] == 1 ? TrayItem::kSticks : TrayItem::kCartons, foodtray_level);
  // `type` counts from 1, hence the minus one below: type 3 taps the fries tray.
  static const TrayItem kFoods[] = {TrayItem::kFishballs, TrayItem::kCorndogs, TrayItem::kFries, TrayItem::kKwekKwek};
  tapTray(h, kFoods[order["type"].get<int>() - 1], foodtray_level);
  if (order["sauce"] == 1) tapTray(h, TrayItem::kGravy, foodtray_level);
  if (order["sauce"] == 2) tapTray(h, TrayItem::kHotSauce, foodtray_level);
}

void handOver(Harness& h) {
  // Both ends move down with content taller than 568: at 640, dy is 72 and the drag runs from y
  // 602 to 322.
  const double dy = h.app().contentHeight() - 568;
  h.ok({{"op", "drag"}, {"from", {160, 530 + dy}}, {"to", {210, 250 + dy}}});
}

void serveOrder(Harness& h, bool right, int foodtray_level) {
  untilOrder(h);
  json order = day(h)["wanted"];
  // Differs from the wanted sauce in every case: 1 and 2 become 3, for which buildOrder taps no
  // sauce, and 3 becomes 1, gravy.
  if (!right) order["sauce"] = order["sauce"] == 3 ? 1 : 3;
  buildOrder(h, order, foodtray_level);
  handOver(h);
}

void closeTheDay(Harness& h) {
  for (int i = 0; i < 2000; ++i) {
    if (day(h)["continue_enabled"] == true) return;
    h.advance(100);
  }
  FAIL() << "the day did not close within 200 s";
}

double toNextTick(Harness& h, double start) {
  const double now = h.app().runtime().now() - start;
  // Strictly the next tick: 450 ms after `start` gives 150, and exactly 400 gives 200, not 0.
  const double next = (std::floor(now / 200) + 1) * 200;
  return next - now;
}

json customerPicture(Harness& h) {
  const json c = day(h)["customer"];
  const std::string face = std::string("art/char_") + (c["gender"] == 1 ? "m" : "f") +
                           std::to_string(c["type"].get<int>()) + "_" + c["face"].get<std::string>() + ".png";
  const json found = h.find(face);
  return found.empty() ? json() : found[0];
}

json sounds(Harness& h) { return h.log()["sounds"]; }

}  // namespace mv::test
