// The day's pure rules as tables: the clock text, the prices, the special die, the
// order rules and pictures, the fill pictures, the repeat orders, tips, dirt and the
// satisfaction score.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/Characters.h"
#include "day/DayRules.h"
#include "support/CaseNames.h"

namespace mv {
namespace {

// Clock values are minutes after midnight, so 541 is 9 × 60 + 1 and reads 9:01AM. The pairs
// 719/720 and 779/780 hold the two turns of the twelve-hour text: AM gives way to PM at 720 while
// the hour stays 12, and the hour wraps to 1 at 780.
TEST(DayClock, TextAroundNoonAndClosing) {
  const std::pair<int, const char*> cases[] = {{541, "9:01AM"},  {599, "9:59AM"},  {600, "10:00AM"}, {719, "11:59AM"},
                                               {720, "12:00PM"}, {721, "12:01PM"}, {779, "12:59PM"}, {780, "1:00PM"},
                                               {1020, "5:00PM"}, {1200, "8:00PM"}};
  for (const auto& [clock, text] : cases) EXPECT_EQ(clockText(clock), text) << clock;
  // The opening text is a fixed string with a space before AM, unlike the texts clockText makes.
  // STREQ compares the characters; a plain EXPECT_EQ on C strings would compare pointers.
  EXPECT_STREQ(kOpeningClockText, "9:00 AM");
}

// Sale and pack prices over many rolls: each stays in its range and reaches both ends.
struct PriceCase {
  // One player set-up and the price ranges it must give. The one food level is set for all four
  // foods, while the two sauces have levels of their own.
  std::string name;
  int food, gravy, hotsauce, location;
  // Keyed by the field names priceOf knows; each pair is the lowest and highest price, both
  // included. A price left out of the map is not checked for that case.
  std::map<std::string, std::pair<int, int>> ranges;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages
// instead of a dump of the struct's bytes.
void PrintTo(const PriceCase& c, std::ostream* os) { *os << c.name; }

class DayPriceRanges : public ::testing::TestWithParam<PriceCase> {};

// Turns a key from PriceCase::ranges into a field through a pointer to member, so the cases can
// name prices as plain strings. A key missing from this table makes at() throw std::out_of_range,
// which fails the test rather than passing unnoticed.
int priceOf(const DayPrices& p, const std::string& key) {
  const std::map<std::string, int DayPrices::*> fields = {{"corndogs", &DayPrices::corndogs},
                                                          {"fries", &DayPrices::fries},
                                                          {"kk", &DayPrices::kk},
                                                          {"fishballs", &DayPrices::fishballs},
                                                          {"pack_corndogs", &DayPrices::pack_corndogs},
                                                          {"pack_fries", &DayPrices::pack_fries},
                                                          {"pack_kk", &DayPrices::pack_kk},
                                                          {"pack_fishballs", &DayPrices::pack_fishballs},
                                                          {"pack_gravy", &DayPrices::pack_gravy},
                                                          {"pack_hotsauce", &DayPrices::pack_hotsauce},
                                                          {"pack_sticks", &DayPrices::pack_sticks},
                                                          {"pack_cartons", &DayPrices::pack_cartons}};
  return p.*fields.at(key);
}

// Collects the distinct values of each listed price over 2000 rolls. The sets are sorted, so the
// first and last elements are the lowest and highest price seen. Equality with the range ends
// proves both that no roll falls outside and that both ends occur; gaps between the ends would not
// be noticed.
TEST_P(DayPriceRanges, StayInRangeAndReachBothEnds) {
  const PriceCase& c = GetParam();
  GameState gs;
  gs.corndogs_level = gs.fries_level = gs.kk_level = gs.fishballs_level = c.food;
  gs.gravy_level = c.gravy;
  gs.hotsauce_level = c.hotsauce;
  gs.selected_location = c.location;
  // The fixed seed gives the same rolls on every run, so a failure can be repeated.
  GameRandom random(7);
  std::map<std::string, std::set<int>> seen;
  for (int i = 0; i < 2000; ++i) {
    const DayPrices p = rollDayPrices(gs, random);
    for (const auto& [key, range] : c.ranges) seen[key].insert(priceOf(p, key));
  }
  for (const auto& [key, range] : c.ranges) {
    EXPECT_EQ(*seen[key].begin(), range.first) << key;
    EXPECT_EQ(*seen[key].rbegin(), range.second) << key;
  }
}

// A range with equal ends, such as {13, 13}, demands the same price in all 2000 rolls. When a new
// random part is added to a price, both ends move: adding U(1, 2) to a fixed 6 would need {7, 8}.
INSTANTIATE_TEST_SUITE_P(
    Day, DayPriceRanges,
    ::testing::Values(PriceCase{"new player",
                                1,
                                1,
                                1,
                                1,
                                {{"corndogs", {4, 5}},
                                 {"fries", {3, 4}},
                                 {"kk", {4, 5}},
                                 {"fishballs", {3, 4}},
                                 {"pack_corndogs", {13, 13}},
                                 {"pack_fries", {11, 11}},
                                 {"pack_kk", {11, 11}},
                                 {"pack_fishballs", {12, 12}},
                                 {"pack_gravy", {6, 6}},
                                 {"pack_hotsauce", {6, 6}},
                                 {"pack_sticks", {7, 8}},
                                 {"pack_cartons", {9, 10}}}},
                      // One sauce at level 2 adds U(1, 2); the other at 3 adds U(1, 3) + 1 too.
                      PriceCase{"sauces at levels two and three downtown",
                                2,
                                2,
                                3,
                                3,
                                {{"corndogs", {10, 14}},
                                 {"fries", {9, 13}},
                                 {"pack_corndogs", {16, 17}},
                                 {"pack_gravy", {8, 9}},
                                 {"pack_hotsauce", {8, 10}},
                                 {"pack_sticks", {9, 10}}}},
                      PriceCase{"imported food at the beach",
                                3,
                                3,
                                3,
                                7,
                                {{"kk", {14, 17}}, {"pack_kk", {19, 21}}, {"pack_fishballs", {20, 22}}}}),
    test::NameOfCase{});

// The pool sizes are listed from location 1, hence the index location - 1. The die starts at six
// faces; a jingle of 1 takes one away, cart level 4 takes one and levels 5 and 6 take two. With
// both, Case{1, 5, 3} is 6 - 1 - 2 = 3, and fewer faces mean more specials.
TEST(DayCustomers, PoolsAndSpecialDieFaces) {
  const int pools[] = {8, 9, 10, 10, 10, 11, 12};
  for (int location = 1; location <= 7; ++location) EXPECT_EQ(regularPool(location), pools[location - 1]);
  struct Case {
    int jingle, cart, faces;
  };
  for (const Case& c : {Case{0, 1, 6}, Case{0, 3, 6}, Case{0, 4, 5}, Case{0, 5, 4}, Case{0, 6, 4}, Case{1, 1, 5},
                        Case{1, 4, 4}, Case{1, 5, 3}, Case{1, 6, 3}})
    EXPECT_EQ(specialDieFaces(c.jingle, c.cart), c.faces) << c.jingle << " " << c.cart;
}

// Over many customers: the share of specials is 1/faces of the unlocked share; a locked
// slot or no unlocked special gives the regular customer; voices and patience ranges.
TEST(DayCustomers, ChoiceBySpecialDieAndUnlockedSlots) {
  struct Case {
    const char* name;
    int jingle, cart, location;
    int unlockedMen;      // slots 1..n unlocked
    // The chance of the special die times the part of the 14 slots that is unlocked. For half the
    // men at three faces that is 1/3 × 7/14 = 1/6, because a roll that lands on a locked slot
    // falls back to a regular customer.
    double specialShare;  // expected share of men who are specials
  };
  for (const Case& c :
       {Case{"none unlocked", 0, 1, 1, 0, 0.0}, Case{"all men, six faces", 0, 1, 1, 14, 1.0 / 6},
        Case{"all men, three faces", 1, 5, 4, 14, 1.0 / 3}, Case{"half the men", 1, 5, 4, 7, 1.0 / 6}}) {
    GameState gs;
    gs.sel_music = c.jingle;
    gs.foodcart_level = c.cart;
    gs.selected_location = c.location;
    // Slots count from 1, so index 0 of the array stays untouched. The counter below must agree
    // with the number of slots set here, since the game state holds both.
    for (int s = 1; s <= c.unlockedMen; ++s) gs.unlockedMaleChar[s] = 1;
    gs.unlockedMaleCharCtr = c.unlockedMen;
    GameRandom random(11);
    int men = 0, specials = 0;
    for (int i = 0; i < 12000; ++i) {
      // Starts at 3 again for every customer, so that the 0 expected after a special can come only
      // from chooseCustomer and not from an earlier round.
      int repeat = 3;
      const Customer cu = chooseCustomer(gs, regularPool(c.location), regularPool(c.location), repeat, random);
      // Regular types end at the pool size, at most 12, and special types are 15 plus the slot, so
      // anything above 15 is a special.
      const bool special = cu.type > 15;
      if (cu.gender == kMale) {
        ++men;
        specials += special;
        EXPECT_GE(cu.sound, 1);
        EXPECT_LE(cu.sound, 5);
        if (special) {
          EXPECT_LE(cu.type, 15 + c.unlockedMen) << c.name;
        }
      } else {
        EXPECT_LE(cu.type, regularPool(c.location)) << c.name << ": no woman is unlocked";
        EXPECT_GE(cu.sound, 6);
        EXPECT_LE(cu.sound, 10);
      }
      if (special) {
        EXPECT_EQ(repeat, 0) << "a special comes on a 2, which resets the repeats";
      }
      // Patience runs from 20 to 30 at locations 1 and 2, and from 15 to 25 from location 3 on.
      const int lo = c.location > 2 ? 15 : 20;
      EXPECT_GE(cu.waittime, lo);
      EXPECT_LE(cu.waittime, lo + 10);
    }
    // The share is taken among the men, as no woman is unlocked and counting women would lower it.
    // With about 6000 men the random spread of the share is near 0.006, so 0.02 leaves room for
    // chance yet still tells 1/6 from 1/3.
    EXPECT_NEAR(static_cast<double>(specials) / men, c.specialShare, 0.02) << c.name;
  }
}

// The customers are made with voice 6, and voiceFor must overwrite it. Types 1, 4, 12, 16 and 23
// may speak only with 8 to 10, so a 6 left over from the start would show up in their sets. With
// 200 draws a type, missing one of two or three voices by chance is practically impossible.
TEST(DayCustomers, WomenChooseTheirVoiceEachTime) {
  GameRandom random(3);
  std::map<int, std::set<int>> voices;
  for (int type : {2, 3, 5, 1, 4, 12, 16, 23}) {
    for (int i = 0; i < 200; ++i) {
      Customer c{kFemale, type, 20, 1, 6};
      const int voice = voiceFor(c, random);
      EXPECT_EQ(c.sound, voice) << "the new voice is kept for the goodbye";
      voices[type].insert(voice);
    }
  }
  for (int type : {2, 3, 5}) EXPECT_EQ(voices[type], (std::set<int>{6, 7})) << type;
  for (int type : {1, 4, 12, 16, 23}) EXPECT_EQ(voices[type], (std::set<int>{8, 9, 10})) << type;
  Customer man{kMale, 4, 20, 1, 3};
  EXPECT_EQ(voiceFor(man, random), 3) << "men keep the voice drawn on arrival";
}

TEST(DayCustomers, SpecialRulesFollowTheCharacters) {
  struct Case {
    int gender, slot;
    SpecialFood food;
    AfterServe after;
    // The lowest and highest tip, both included. The rule stores them as a base and a span, with
    // the tip being the base plus 1 up to the span: 26 to 75 is a base of 25 and a span of 50.
    int tipLow, tipHigh;
  };
  const Case cases[] = {
      {kMale, 1, SpecialFood::kAny, AfterServe::kAlwaysLeaves, 26, 75},
      {kMale, 3, SpecialFood::kAny, AfterServe::kByLocation, 151, 260},
      {kMale, 4, SpecialFood::kKetchula, AfterServe::kByLocation, 201, 500},
      {kMale, 5, SpecialFood::kOnlyCorndogs, AfterServe::kByLocation, 101, 400},
      {kMale, 7, SpecialFood::kOnlyFries, AfterServe::kAlwaysLeaves, 101, 300},
      {kMale, 8, SpecialFood::kAny, AfterServe::kByLocation, 401, 600},
      {kMale, 9, SpecialFood::kAny, AfterServe::kAlwaysLeaves, 101, 200},
      {kMale, 14, SpecialFood::kAny, AfterServe::kByLocation, 101, 200},
      {kFemale, 1, SpecialFood::kOnlyCorndogs, AfterServe::kFiveOrders, 6, 15},
      {kFemale, 2, SpecialFood::kOnlyFries, AfterServe::kByLocation, 101, 200},
      {kFemale, 3, SpecialFood::kOnlyFishballs, AfterServe::kAlwaysLeaves, 101, 300},
      {kFemale, 5, SpecialFood::kAny, AfterServe::kByLocation, 201, 500},
  };
  for (const Case& c : cases) {
    const SpecialRules* r = specialRules(c.gender, kSpecialTypeOffset + c.slot);
    // An ASSERT, because the checks that follow read through the pointer and a null would crash
    // the whole run instead of failing this test.
    ASSERT_NE(r, nullptr) << c.gender << "/" << c.slot;
    EXPECT_EQ(r->food, c.food) << c.gender << "/" << c.slot;
    EXPECT_EQ(r->after, c.after) << c.gender << "/" << c.slot;
    EXPECT_EQ(r->tipBase + 1, c.tipLow) << c.gender << "/" << c.slot;
    EXPECT_EQ(r->tipBase + r->tipSpan, c.tipHigh) << c.gender << "/" << c.slot;
  }
  // A null result means the customer has no special rules. Type 12 is a regular, 24 would be a
  // woman's slot 9, and gender 3 matches neither table even though type 16 is a valid special.
  EXPECT_EQ(specialRules(kMale, 12), nullptr);
  EXPECT_EQ(specialRules(kFemale, 24), nullptr) << "women have eight slots";
  EXPECT_EQ(specialRules(3, 16), nullptr);
}

// Regulars order again with a chance of 1 in 5, 4 and 3 at locations 1 to 3, and 1 in 2 from
// location 4 on. The repeat count begins at 0 for each try, so the measured share is that of a
// first repeat.
TEST(DayCustomers, OrdersAgainByLocationAndCharacter) {
  GameRandom random(5);
  for (int location = 1; location <= 7; ++location) {
    const double expected = 1.0 / (location == 1 ? 5 : location == 2 ? 4 : location == 3 ? 3 : 2);
    int again = 0;
    for (int i = 0; i < 6000; ++i) {
      int repeat = 0;
      again += ordersAgain(Customer{kMale, 3, 20, 0, 1}, location, repeat, random);
    }
    EXPECT_NEAR(again / 6000.0, expected, 0.02) << location;
  }
  // These are slots with kAlwaysLeaves. They are tried at location 7, where a regular would stay
  // half the time, so fifty refusals in a row cannot be luck.
  for (int slot : {1, 7, 9}) {
    int repeat = 0;
    for (int i = 0; i < 50; ++i)
      EXPECT_FALSE(ordersAgain(Customer{kMale, 15 + slot, 20, 0, 1}, 7, repeat, random)) << slot;
  }
  // Shared by the two women below. The first one's fifty refusals must leave it at 0, or the count
  // expected after the second one's first repeat would not be 1.
  int repeat = 0;
  Customer chime{kFemale, 18, 20, 0, 8};
  for (int i = 0; i < 50; ++i) EXPECT_FALSE(ordersAgain(chime, 7, repeat, random));
  Customer gigi{kFemale, 16, 20, 0, 8};
  // Runs at location 1, where a regular stays one time in five, so four repeats in a row show that
  // the character's rule overrides the location. ordersAgain raises the count itself; the first
  // order plus four repeats makes five, and the next call refuses.
  for (int i = 1; i <= 4; ++i) {
    EXPECT_TRUE(ordersAgain(gigi, 1, repeat, random)) << "repeat " << i;
    EXPECT_EQ(repeat, i);
  }
  EXPECT_FALSE(ordersAgain(gigi, 7, repeat, random)) << "the fifth order is her last";
}

// The order stated from given draws.
struct OrderCase {
  std::string name;
  // Holds the container, the food, a second food draw that matters only for the man in slot 4, and
  // the sauce. Cases where it plays no part leave that second food at 0.
  OrderDraws draws;
  int cart = 3;
  // A gender of 0 means a regular customer. The supplies default to 30, well above the limit of 5
  // at which cartons turn into sticks.
  int specialGender = 0, specialSlot = 0;
  int fishballs = 30, corndogs = 30, kk = 30;
  bool tutorial = false;
  WantedOrder expected;
};
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class DayOrderRules : public ::testing::TestWithParam<OrderCase> {};

// Passes fixed draws to orderFrom instead of rolling them, so each rule can be tested exactly and
// without a random source.
TEST_P(DayOrderRules, StateTheOrder) {
  const OrderCase& c = GetParam();
  OrderContext ctx;
  ctx.foodcart_level = c.cart;
  ctx.special = c.specialGender ? specialRules(c.specialGender, kSpecialTypeOffset + c.specialSlot) : nullptr;
  ctx.supply_fishballs = c.fishballs;
  ctx.supply_corndogs = c.corndogs;
  ctx.supply_kk = c.kk;
  ctx.tutorialOrder = c.tutorial;
  const WantedOrder w = orderFrom(c.draws, ctx);
  EXPECT_EQ(w.prep, c.expected.prep);
  EXPECT_EQ(w.type, c.expected.type);
  EXPECT_EQ(w.sauce, c.expected.sauce);
}

// The cases fix the order in which the rules apply. The character's food replaces the drawn one
// first, and supply is judged on the result: cartons of fries become corndogs, and with 4 corndogs
// left they go to sticks. A food the cart lacks falls back to the cart's own draw, yet the hot
// sauce of slot 4 remains. Fries force cartons whatever was drawn, and the tutorial order
// overrides even a supply of 2.
INSTANTIATE_TEST_SUITE_P(
    Day, DayOrderRules,
    ::testing::Values(
        OrderCase{
            "as drawn", {kCartons, kCorndogs, 0, kGravy}, 3, 0, 0, 30, 30, 30, false, {kCartons, kCorndogs, kGravy}},
        OrderCase{"cartons of corndogs at a supply of 5 become sticks",
                  {kCartons, kCorndogs, 0, kNoSauce},
                  1,
                  0,
                  0,
                  0,
                  5,
                  0,
                  false,
                  {kSticks, kCorndogs, kNoSauce}},
        OrderCase{"cartons of corndogs at a supply of 6 stay",
                  {kCartons, kCorndogs, 0, kNoSauce},
                  1,
                  0,
                  0,
                  0,
                  6,
                  0,
                  false,
                  {kCartons, kCorndogs, kNoSauce}},
        OrderCase{"short fishballs",
                  {kCartons, kFishballs, 0, kHotSauce},
                  3,
                  0,
                  0,
                  2,
                  30,
                  30,
                  false,
                  {kSticks, kFishballs, kHotSauce}},
        OrderCase{"short kwek kwek",
                  {kCartons, kKwekKwek, 0, kGravy},
                  3,
                  0,
                  0,
                  30,
                  30,
                  0,
                  false,
                  {kSticks, kKwekKwek, kGravy}},
        OrderCase{"fries are always in cartons",
                  {kSticks, kFries, 0, kHotSauce},
                  1,
                  0,
                  0,
                  0,
                  0,
                  0,
                  false,
                  {kCartons, kFries, kHotSauce}},
        OrderCase{"kwek kwek never takes hot sauce",
                  {kSticks, kKwekKwek, 0, kHotSauce},
                  3,
                  0,
                  0,
                  30,
                  30,
                  30,
                  false,
                  {kSticks, kKwekKwek, kNoSauce}},
        OrderCase{"Count Ketchula's food and hot sauce",
                  {kSticks, kKwekKwek, kFishballs, kGravy},
                  3,
                  kMale,
                  4,
                  30,
                  30,
                  30,
                  false,
                  {kSticks, kFishballs, kHotSauce}},
        OrderCase{"Hoopster Hank eats corndogs",
                  {kCartons, kFries, 0, kGravy},
                  3,
                  kMale,
                  5,
                  30,
                  30,
                  30,
                  false,
                  {kCartons, kCorndogs, kGravy}},
        OrderCase{"Uncle Sam's fries in cartons",
                  {kSticks, kFishballs, 0, kNoSauce},
                  3,
                  kMale,
                  7,
                  30,
                  30,
                  30,
                  false,
                  {kCartons, kFries, kNoSauce}},
        OrderCase{"Glam Gigi's corndogs go to sticks when short",
                  {kCartons, kFries, 0, kGravy},
                  1,
                  kFemale,
                  1,
                  0,
                  4,
                  0,
                  false,
                  {kSticks, kCorndogs, kGravy}},
        OrderCase{"Talkshow Tess eats fries",
                  {kSticks, kCorndogs, 0, kGravy},
                  1,
                  kFemale,
                  2,
                  0,
                  30,
                  0,
                  false,
                  {kCartons, kFries, kGravy}},
        OrderCase{"Chime's fishballs",
                  {kSticks, kCorndogs, 0, kGravy},
                  3,
                  kFemale,
                  3,
                  30,
                  30,
                  30,
                  false,
                  {kSticks, kFishballs, kGravy}},
        // A small cart has no fishball tray: the cart's own draw stands.
        OrderCase{"Chime on a small cart orders by the cart",
                  {kSticks, kCorndogs, 0, kGravy},
                  2,
                  kFemale,
                  3,
                  0,
                  30,
                  0,
                  false,
                  {kSticks, kCorndogs, kGravy}},
        OrderCase{"the Count's fishballs on a small cart",
                  {kCartons, kFries, kFishballs, kGravy},
                  1,
                  kMale,
                  4,
                  0,
                  30,
                  0,
                  false,
                  {kCartons, kFries, kHotSauce}},
        OrderCase{"the Count's corndogs on a small cart",
                  {kCartons, kFries, kCorndogs, kNoSauce},
                  1,
                  kMale,
                  4,
                  0,
                  30,
                  0,
                  false,
                  {kCartons, kCorndogs, kHotSauce}},
        OrderCase{"the tutorial order",
                  {kSticks, kFries, 0, kHotSauce},
                  1,
                  0,
                  0,
                  0,
                  2,
                  0,
                  true,
                  {kCartons, kCorndogs, kGravy}}),
    test::NameOfCase{});

// Cart level 3 is where the two further foods come in; level 2 must never draw them. Comparing
// whole sets checks both sides: no food the cart lacks, and none of its foods missing over 400
// draws.
TEST(DayOrders, DrawsOnlyFoodsTheCartHas) {
  GameRandom random(9);
  std::set<int> small, big;
  OrderContext smallCart, truck;
  smallCart.foodcart_level = 2;
  truck.foodcart_level = 3;
  for (int i = 0; i < 400; ++i) {
    small.insert(drawOrder(smallCart, random).type);
    big.insert(drawOrder(truck, random).type);
  }
  EXPECT_EQ(small, (std::set<int>{kCorndogs, kFries}));
  EXPECT_EQ(big, (std::set<int>{1, 2, 3, 4}));
}

// A food of 0 gives the empty container, and kNoSauce adds no ending to the file name. In
// ordersMatch the built order starts with its build level, 3 with a sauce on and 2 without;
// container, food and sauce must all agree with the wanted order.
TEST(DayOrders, PicturesAndMatching) {
  EXPECT_EQ(orderPicture(kSticks, 0, 0), "art/sticks_empty.png");
  EXPECT_EQ(orderPicture(kCartons, 0, 0), "art/cartons_empty.png");
  EXPECT_EQ(orderPicture(kSticks, kFishballs, kGravy), "art/sticks_fballs_gravy.png");
  EXPECT_EQ(orderPicture(kCartons, kFries, kNoSauce), "art/cartons_fries.png");
  EXPECT_EQ(orderPicture(kCartons, kKwekKwek, kGravy), "art/cartons_kk_gravy.png");
  EXPECT_EQ(orderPicture(kSticks, kCorndogs, kHotSauce), "art/sticks_corndogs_hotsauce.png");
  const WantedOrder w{kCartons, kCorndogs, kGravy};
  EXPECT_TRUE(ordersMatch(w, {3, kCartons, kCorndogs, kGravy}));
  EXPECT_FALSE(ordersMatch(w, {2, kCartons, kCorndogs, kNoSauce})) << "a missing sauce is wrong";
  EXPECT_FALSE(ordersMatch({kCartons, kCorndogs, kNoSauce}, {3, kCartons, kCorndogs, kGravy})) << "an extra sauce too";
  EXPECT_FALSE(ordersMatch(w, {3, kSticks, kCorndogs, kGravy}));
  EXPECT_FALSE(ordersMatch(w, {3, kCartons, kFries, kGravy}));
}

// Most amounts sit right at a limit: fishballs are full at 24 and drop to the 75 picture at 23.
// Foods step by quarters, sauces by thirds, sticks and cartons by fifths. Zero and negative
// amounts both give an empty name, so an overdrawn supply shows no picture. The limits do not
// depend on the tray level.
TEST(DaySupplies, FillPicturesByAmount) {
  struct Case {
    int index, amount;
    const char* picture;
  };
  const Case cases[] = {
      {kFishballsSupply, 36, "art/fishballs.png"},
      {kFishballsSupply, 24, "art/fishballs.png"},
      {kFishballsSupply, 23, "art/fishballs75.png"},
      {kFishballsSupply, 16, "art/fishballs50.png"},
      {kFishballsSupply, 9, "art/fishballs25.png"},
      {kFishballsSupply, 1, "art/fishballs25.png"},
      {kFishballsSupply, 0, ""},
      {kFishballsSupply, -4, ""},
      {kCorndogsSupply, 17, "art/corndogs75.png"},
      {kCorndogsSupply, 9, "art/corndogs50.png"},
      {kCorndogsSupply, 8, "art/corndogs25.png"},
      {kFriesSupply, 91, "art/fries.png"},
      {kFriesSupply, 90, "art/fries75.png"},
      {kFriesSupply, 31, "art/fries50.png"},
      {kFriesSupply, 30, "art/fries25.png"},
      {kFriesSupply, -19, ""},
      {kKwekKwekSupply, 19, "art/kwekkwek.png"},
      {kKwekKwekSupply, 18, "art/kwekkwek75.png"},
      {kKwekKwekSupply, 7, "art/kwekkwek50.png"},
      {kKwekKwekSupply, 6, "art/kwekkwek25.png"},
      {kGravySupply, 15, "art/gravy.png"},
      {kGravySupply, 14, "art/gravy66.png"},
      {kGravySupply, 7, "art/gravy33.png"},
      {kHotSauceSupply, 8, "art/hotsauce66.png"},
      {kSticksSupply, 25, "art/sticks.png"},
      {kSticksSupply, 24, "art/sticks80.png"},
      {kSticksSupply, 13, "art/sticks60.png"},
      {kSticksSupply, 12, "art/sticks40.png"},
      {kSticksSupply, 6, "art/sticks20.png"},
      {kCartonsSupply, 13, "art/cartons.png"},
      {kCartonsSupply, 10, "art/cartons80.png"},
      {kCartonsSupply, 9, "art/cartons60.png"},
      {kCartonsSupply, 4, "art/cartons40.png"},
      {kCartonsSupply, 3, "art/cartons20.png"},
  };
  for (const Case& c : cases) EXPECT_EQ(fillPicture(c.index, c.amount), c.picture) << c.index << " at " << c.amount;
  const int full[] = {30, 30, 120, 24, 21, 30, 15, 21};
  // Tray level 3 raises the first four supplies and leaves the last four as they were. Supply
  // numbers start at 1, so the arrays are read at i - 1.
  const int fullTray3[] = {36, 36, 140, 30, 21, 30, 15, 21};
  for (int i = 1; i <= kSupplyCount; ++i) {
    EXPECT_EQ(fullAmount(i, 2), full[i - 1]) << i;
    EXPECT_EQ(fullAmount(i, 3), fullTray3[i - 1]) << i;
  }
  EXPECT_FALSE(cartHasSupply(kFishballsSupply, 2));
  EXPECT_FALSE(cartHasSupply(kKwekKwekSupply, 1));
  EXPECT_TRUE(cartHasSupply(kKwekKwekSupply, 3));
  EXPECT_TRUE(cartHasSupply(kFriesSupply, 1));
}

// The second argument moves the limit by two: with 1 the last quick value is 6, with 0 it is 8.
// Each pair tests the last value that counts and the first that does not.
TEST(DayServing, QuickServeBeforeTheFifthTickAfterTheOrder) {
  EXPECT_TRUE(isQuickServe(6, 1));
  EXPECT_FALSE(isQuickServe(7, 1));
  EXPECT_TRUE(isQuickServe(8, 0));
  EXPECT_FALSE(isQuickServe(9, 0));
}

// A regular's tip is either 1 to 3 coins or, when big, 6 to 10; 4 and 5 never occur. Type 23 is 15
// + 8, so its tip must match the 401 to 600 of the man in slot 8, and it always counts as big. The
// jar picture changes at 12 and again at 25 coins, and the first argument picks the jar.
TEST(DayTips, RegularAndSpecialTipsAndTheJar) {
  GameRandom random(13);
  std::set<int> big, small;
  for (int i = 0; i < 3000; ++i) {
    const Tip t = tipFor(Customer{kMale, 4, 20, 3, 1}, random);
    (t.big ? big : small).insert(t.coins);
  }
  EXPECT_EQ(big, (std::set<int>{6, 7, 8, 9, 10}));
  EXPECT_EQ(small, (std::set<int>{1, 2, 3}));
  for (int i = 0; i < 300; ++i) {
    const Tip santa = tipFor(Customer{kMale, 23, 20, 3, 1}, random);
    EXPECT_TRUE(santa.big);
    EXPECT_GE(santa.coins, 401);
    EXPECT_LE(santa.coins, 600);
  }
  EXPECT_EQ(tipJarPicture(1, 11), "art/item_tipjar1.png");
  EXPECT_EQ(tipJarPicture(1, 12), "art/item_tipjar2.png");
  EXPECT_EQ(tipJarPicture(1, 24), "art/item_tipjar2.png");
  EXPECT_EQ(tipJarPicture(2, 25), "art/item_tikitipjar3.png");
}

TEST(DayDirt, SmudgesAtEveryThirdCorrectOrder) {
  for (bool tutorial : {false, true}) {
    DayState day;
    // Kept across the serves of one run, so advanceDirt can tell which spots are already dirty.
    // The test never sets it itself.
    std::array<bool, 6> shown{};
    GameRandom random(17);
    std::vector<int> order;
    for (int serve = 1; serve <= 21; ++serve) {
      const DirtStep step = advanceDirt(day, shown, tutorial, random);
      EXPECT_EQ(step.alarm, serve == 9) << serve;
      // One smudge comes at serves 3, 6, 9, 12, 15 and 18. Serve 21 is also a multiple of three,
      // but all six spots are taken by then, so nothing is added, while the dirt count goes on to
      // 21. The alarm sounds once, together with the third smudge.
      EXPECT_EQ(step.show.size(), serve % 3 == 0 && serve <= 18 ? 1u : 0u) << serve;
      order.insert(order.end(), step.show.begin(), step.show.end());
      EXPECT_EQ(day.smudges, static_cast<int>(order.size()));
    }
    EXPECT_EQ(day.dirt, 21);
    // Six smudges were shown in all, so a set holding all six numbers proves that no spot came up
    // twice.
    EXPECT_EQ(std::set<int>(order.begin(), order.end()), (std::set<int>{1, 2, 3, 4, 5, 6}));
    if (tutorial) {
      // In the tutorial the first two spots are fixed instead of drawn.
      EXPECT_EQ((std::vector<int>{order[0], order[1]}), (std::vector<int>{1, 2}));
    }
  }
}

// The percent is what is left of the best score. With a best of 20, one trash and two smudges cost
// 3 points: 17/20 is 85. Fourteen trashes leave 6/20, or 30, and heavier losses stop at 0 instead
// of going negative. 93.33 is 42/45 cut to two decimals, so the function must round for this
// comparison to hold. A failed serve scores 0 whatever else is true.
TEST(DayRating, CycleScoresFoldIntoTheRating) {
  EXPECT_EQ(bestVisitScore(1, 0, 0), 20);
  EXPECT_EQ(bestVisitScore(2, 1, 1), 45);
  EXPECT_DOUBLE_EQ(visitPercent(true, 0, 0, 1, 0, 0), 100);
  EXPECT_DOUBLE_EQ(visitPercent(true, 1, 2, 1, 0, 0), 85);
  EXPECT_DOUBLE_EQ(visitPercent(true, 1, 2, 3, 1, 1), 93.33);
  EXPECT_DOUBLE_EQ(visitPercent(true, 14, 0, 1, 0, 0), 30) << "fourteen trashes leave the cleanliness part";
  EXPECT_DOUBLE_EQ(visitPercent(true, 20, 6, 1, 0, 0), 0);
  EXPECT_DOUBLE_EQ(visitPercent(false, 0, 0, 3, 1, 1), 0);

  GameState gs;
  gs.foodtray_level = 1;
  DayState day;
  day.last_served_ok = false;
  rateVisit(day, gs);
  EXPECT_EQ(day.rating, 0) << "failures before the first success leave no trace";
  // The first success sets the rating to its full score of 85. Averaging it with the 0 from the
  // earlier failure would give 42.5, so the rating must know whether a success has come before.
  day.last_served_ok = true;
  day.visit_trashes = 1;
  day.smudges = 2;
  rateVisit(day, gs);
  EXPECT_DOUBLE_EQ(day.rating, 85);
  // From now on a failure counts as a score of 0 and is averaged in: (85 + 0) / 2 = 42.5. The same
  // failure before the first success changed nothing, so the order of these three steps matters.
  day.last_served_ok = false;
  rateVisit(day, gs);
  EXPECT_DOUBLE_EQ(day.rating, 42.5) << "one wrong order halves it";
}

}  // namespace
}  // namespace mv
