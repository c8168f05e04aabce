/*
 * Turns picture names and row titles into decisions by plain lookups, with no state kept between
 * calls. An order picture is split into container, food and sauce, and two such looks, the wanted
 * and the built, are compared to give the next step. Trays are found from a food, container or
 * sauce, and back from their picture through one table. Titles of purchases, special items and
 * challenges are matched by their text, and an unknown title gets a fallback value instead of an
 * error.
 */
#include "automation/Playbook.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace mv::autoplay {

namespace {

struct TrayInfo {
  Tray tray;
  const char* picture;
  const char* name;
};
// The pictures are prefixes: a level and ".png" follow, so trayOfPicture compares just the start.
// A new Tray needs a row here, or infoOf falls back to the sticks.
constexpr TrayInfo kTrayInfo[] = {
    {Tray::kGravy, "art/table_tray01a_", "cheese"},      {Tray::kSticks, "art/table_tray01b_", "sticks"},
    {Tray::kCartons, "art/table_tray01c_", "cartons"},   {Tray::kHotSauce, "art/table_tray01d_", "ketchup"},
    {Tray::kFries, "art/table_tray03_", "fries"},        {Tray::kCorndogs, "art/table_tray02_", "corndogs"},
    {Tray::kKwekKwek, "art/table_tray05_", "kwek kwek"}, {Tray::kFishballs, "art/table_tray04_", "fishballs"},
};

const TrayInfo& infoOf(Tray tray) {
  for (const TrayInfo& t : kTrayInfo)
    if (t.tray == tray) return t;
  return kTrayInfo[1];
}

// Splits "a_b_c" at its underscores.
std::vector<std::string> parts(const std::string& s) {
  // One empty piece to start with keeps out.back() valid from the first letter; "sticks_empty"
  // gives two pieces, and an empty text gives one.
  std::vector<std::string> out(1);
  for (char c : s) {
    if (c == '_') {
      out.emplace_back();
    } else {
      out.back() += c;
    }
  }
  return out;
}

}  // namespace

std::optional<OrderLook> readOrderPicture(const std::string& file) {
  const std::string head = "art/", tail = ".png";
  // The length test comes first so that the subtraction for the tail cannot wrap below zero; a
  // name of just head and tail is refused too.
  if (file.size() <= head.size() + tail.size() || file.compare(0, head.size(), head) != 0 ||
      file.compare(file.size() - tail.size(), tail.size(), tail) != 0)
    return std::nullopt;
  // Most pictures on screen are no order: those are turned away before any splitting.
  if (file.compare(head.size(), 6, "sticks") != 0 && file.compare(head.size(), 7, "cartons") != 0) return std::nullopt;
  const auto p = parts(file.substr(head.size(), file.size() - head.size() - tail.size()));
  OrderLook o;
  // The prefix test above also lets through a word such as "sticksy", hence the whole-word
  // comparison.
  if (p[0] == "sticks") {
    o.container = Container::kSticks;
  } else if (p[0] == "cartons") {
    o.container = Container::kCartons;
  } else {
    return std::nullopt;
  }
  if (p.size() == 2 && p[1] == "empty") return o;
  if (p.size() < 2 || p.size() > 3) return std::nullopt;
  static const std::pair<const char*, Food> kFoods[] = {
      {"fballs", Food::kFishballs}, {"corndogs", Food::kCorndogs}, {"fries", Food::kFries}, {"kk", Food::kKwekKwek}};
  for (const auto& [name, food] : kFoods)
    if (p[1] == name) o.food = food;
  // "cartons_empty_gravy" stops here, since "empty" is accepted just as the second of two pieces.
  if (o.food == Food::kNone) return std::nullopt;
  if (p.size() == 3) {
    if (p[2] == "gravy") {
      o.sauce = Sauce::kGravy;
    } else if (p[2] == "hotsauce") {
      o.sauce = Sauce::kHotSauce;
    } else {
      return std::nullopt;
    }
  }
  return o;
}

const char* trayPicture(Tray tray) { return infoOf(tray).picture; }
const char* trayName(Tray tray) { return infoOf(tray).name; }

std::optional<Tray> trayOfPicture(const std::string& file) {
  for (const TrayInfo& t : kTrayInfo) {
    const std::size_t n = std::strlen(t.picture);
    // A name that ends right after the prefix has no level and is no match.
    if (file.compare(0, n, t.picture) == 0 && file.size() > n) return t.tray;
  }
  return std::nullopt;
}

Tray trayFor(Container c) { return c == Container::kCartons ? Tray::kCartons : Tray::kSticks; }

Tray trayFor(Food f) {
  switch (f) {
    case Food::kFishballs:
      return Tray::kFishballs;
    case Food::kFries:
      return Tray::kFries;
    case Food::kKwekKwek:
      return Tray::kKwekKwek;
    default:
      return Tray::kCorndogs;
  }
}

// kNone would give the gravy tray, so ask only when a sauce is wanted.
Tray trayFor(Sauce s) { return s == Sauce::kHotSauce ? Tray::kHotSauce : Tray::kGravy; }

// Compares in building order: container, food, sauce. For sticks with fishballs and gravy the
// steps are sticks tray, fishballs tray, gravy tray, serve. A wrong part at any stage gives trash,
// because no step takes a part off again.
OrderStep nextOrderStep(const OrderLook& wanted, const std::optional<OrderLook>& built) {
  auto touch = [](Tray t) { return OrderStep{OrderStep::kTouchTray, t}; };
  const OrderStep trash{OrderStep::kTrash, Tray::kSticks}, serve{OrderStep::kServe, Tray::kSticks};
  if (!built) return touch(trayFor(wanted.container));
  if (built->container != wanted.container) return trash;
  if (built->food == Food::kNone) return touch(trayFor(wanted.food));
  if (built->food != wanted.food) return trash;
  if (built->sauce == wanted.sauce) return serve;
  // A sauce cannot come off again; one missing can still go on.
  if (built->sauce != Sauce::kNone) return trash;
  // The built sauce is none and differs from the wanted one, so a sauce is certain to be wanted
  // here.
  return touch(trayFor(wanted.sauce));
}

// Fries with gravy give hot sauce alone, fries without sauce give both, and kwek kwek with gravy
// gives an empty list, which the caller must allow for.
std::vector<Sauce> wrongSauces(const OrderLook& wanted) {
  std::vector<Sauce> out;
  for (Sauce s : {Sauce::kGravy, Sauce::kHotSauce}) {
    if (s == wanted.sauce) continue;
    if (s == Sauce::kHotSauce && wanted.food == Food::kKwekKwek) continue;  // the tray refuses it
    out.push_back(s);
  }
  return out;
}

Wish wishFor(const std::string& title) {
  struct Entry {
    const char* title;
    Wish wish;
  };
  // What makes more money comes first; the truck and the bust are saved for.
  static const Entry kWishes[] = {
      {"Get a Foodtruck!", {1, true}},
      {"Tavlio Tycoon Bust", {1, true}},
      {"Unlock Alienz", {2, false}},
      {"Watch video ad", {2, false}},
      {"Upgrade Mini Corndogs", {5, false}},
      {"Upgrade French Fries", {5, false}},
      {"Move to the suburbs", {6, false}},
      {"Move Downtown", {6, false}},
      {"Join Mercato Centrale", {6, false}},
      {"Move to Star City", {6, false}},
      {"Move to Boracay Island", {6, false}},
      {"Overhaul Foodcart", {7, false}},
      {"Upgrade to bigger Foodcart", {7, false}},
      {"Upgrade to Stainless Cart", {8, false}},
      {"Upgrade Kwek Kwek", {9, false}},
      {"Upgrade Fishballs", {9, false}},
      {"Upgrade Foodtrays", {10, false}},
      {"Pay your folks", {10, false}},
      {"Bail your toy collection", {10, false}},
      {"Pay cooperative loan", {10, false}},
      {"Install Menu board", {11, false}},
      {"Purchase Tip Jar", {11, false}},
      {"Extend Operating Hours", {12, false}},
      {"Special Operating Hours", {12, false}},
      {"Import Mini Corndogs", {13, false}},
      {"Import French Fries", {13, false}},
      {"Import Kwek Kwek", {13, false}},
      {"Import Fishballs", {13, false}},
      {"Upgrade Cheese", {14, false}},
      {"Upgrade Ketchup", {14, false}},
      {"Import Cheese", {14, false}},
      {"Import Ketchup", {14, false}},
      {"Purchase storage box", {16, false}},
      {"Get Lucky Teddy!", {17, false}},
      {"Install music speakers", {18, false}},
      {"Recruit Assistant", {18, false}},
      {"Get a Custom Jingle", {19, false}},
      {"Join Food Expo", {20, false}},
      {"Maximum Operating Hours", {20, false}},
      {"Purchase Tiki Tip Jar", {21, false}},
      {"Get Super Lucky Teddy!", {22, false}},
      {"Upgrade Speakers", {23, false}},
      {"Donate to Charity", {24, false}},
      {"Upgrade to Jolly Jeep!", {25, false}},
  };
  // Exact titles go before the prefix below, so "Unlock Alienz" keeps rank 2 where another "Unlock
  // " title gets 30.
  for (const Entry& e : kWishes)
    if (title == e.title) return e.wish;
  // The special characters bring big tips; the rest of the list last.
  if (title.rfind("Unlock ", 0) == 0) return {30, false};
  return {50, false};
}

// Day 3 keeps 15 back, day 4 keeps 60, and from day 32 on the cap holds, since 40 + 5 * 32 = 200.
long long coinsKeptBack(int day) {
  if (day <= 3) return 15;
  return std::min<long long>(40 + 5LL * day, 200);
}

int carryPreference(const std::string& title) {
  static const char* kBestFirst[] = {"Tiki Tip Jar", "Tip Jar",     "Customer Menu",           "Super Lucky Teddy",
                                     "Lucky Teddy",  "Storage Box", "Surround Sound Speakers", "Foodcart Speakers"};
  // The index is the preference, so moving a title in the list changes what is carried.
  for (std::size_t i = 0; i < std::size(kBestFirst); ++i)
    if (title == kBestFirst[i]) return static_cast<int>(i);
  return -1;
}

Challenge readChallenge(const std::string& title) {
  // atoi stops at the first character that is no digit: "Serve 40 orders in a day" gives 40. The
  // head must already have matched, or the pointer could pass the end of the title.
  auto numberAfter = [&](const char* head) { return std::atoi(title.c_str() + std::strlen(head)); };
  auto endsWith = [&](const char* tail) {
    const std::size_t n = std::strlen(tail);
    return title.size() > n && title.compare(title.size() - n, n, tail) == 0;
  };
  if (title == "Operate on Christmas Day") return {Challenge::kChristmas, 0};
  if (title == "Operate on New Year's Eve") return {Challenge::kNewYearsEve, 0};
  if (title.rfind("Serve ", 0) == 0 && endsWith(" orders in a day")) return {Challenge::kOrders, numberAfter("Serve ")};
  if (title.rfind("Get a ", 0) == 0 && endsWith("% daily rating")) return {Challenge::kRating, numberAfter("Get a ")};
  if (title.rfind("Earn ", 0) == 0 && endsWith(" coins in a day")) return {Challenge::kEarnings, numberAfter("Earn ")};
  return {};
}

}  // namespace mv::autoplay
