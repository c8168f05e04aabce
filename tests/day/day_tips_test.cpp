// Tips, cleanliness and satisfaction on the day screen: the tip by kind of customer with
// its sound, the jar's pictures and wobble, the bust's doubling and sparkle, the smudges
// and the clean button, and the day's rating from its order cycles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "day/DaySupport.h"
#include "support/CaseNames.h"

namespace mv::test {
namespace {

bool has(const json& list, const json& item) { return std::find(list.begin(), list.end(), item) != list.end(); }

// Plenty of every supply, so that a long run of orders never waits for a restock.
json stocked(const json& changes = json::object()) {
  json fields = playerWith({{"supply_sticks", 900},
                            {"supply_cartons", 900},
                            {"supply_corndogs", 900},
                            {"supply_fries", 9000},
                            {"supply_gravy", 900},
                            {"supply_hotsauce", 900}});
  fields.merge_patch(changes);
  return fields;
}

// One correct order served and what it paid: the order's value, the quick-serve
// bonus, the tip paid and the tip counted in the day's tips.
struct Served {
  int paid = 0, counted = 0;
  json sounds;
};
Served serveMeasured(Harness& h) {
  untilOrder(h);
  buildOrder(h, day(h)["wanted"]);
  const json before = day(h);
  const bool quick = before["customer"]["state"].get<int>() < 9;
  h.log();
  handOver(h);
  const json after = day(h);
  Served s;
  s.paid =
      after["earnings"].get<int>() - before["earnings"].get<int>() - before["order_value"].get<int>() - (quick ? 2 : 0);
  s.counted = after["tips_total"].get<int>() - before["tips_total"].get<int>();
  s.sounds = sounds(h);
  h.advance(600);
  return s;
}

json merged(json a, const json& b) {
  a.update(b);
  return a;
}

bool isSpecialMan(Harness& h, int type) {
  const json c = day(h)["customer"];
  return c["gender"] == 1 && c["type"] == type;
}

struct TipCase {
  std::string name;
  json fields;
  bool special;       // Baron Bigtip comes first
  int low, high;      // the tips paid
  const char* sound;  // of a tip in the upper range
};
void PrintTo(const TipCase& c, std::ostream* os) { *os << c.name; }

class DayTips : public ::testing::TestWithParam<TipCase> {};

TEST_P(DayTips, ByKindOfCustomerWithTheJarsSound) {
  // Proves: with a jar regulars tip 1..3 (money sound) or 6..10 (tip sound), Baron Bigtip 26..75; without a jar nobody
  // tips, not even with the bust.
  const TipCase& c = GetParam();
  Harness h;
  const json fields = stocked(c.fields);
  if (c.special) {
    enterDayWhere(h, fields, [](Harness& hh) { return isSpecialMan(hh, 16); });
  } else {
    enterDayWhere(h, fields, [](Harness& hh) { return day(hh)["customer"]["type"].get<int>() < 16; });
  }
  std::set<int> tips;
  for (int i = 0; i < (c.special ? 1 : 12); ++i) {
    const Served s = serveMeasured(h);
    EXPECT_EQ(s.counted, s.paid) << "no bust, no doubling";
    EXPECT_GE(s.paid, c.low);
    EXPECT_LE(s.paid, c.high);
    const bool big = s.paid > 3;
    EXPECT_TRUE(has(s.sounds, big ? c.sound : "sfx_money")) << s.sounds.dump();
    tips.insert(s.paid);
  }
  if (!c.special && c.high > 0) {
    EXPECT_TRUE(std::any_of(tips.begin(), tips.end(), [](int t) { return t <= 3; }));
    EXPECT_TRUE(std::any_of(tips.begin(), tips.end(), [](int t) { return t >= 6; }));
    EXPECT_TRUE(std::none_of(tips.begin(), tips.end(), [](int t) { return t == 4 || t == 5; }));
  }
}

const json kUnlockedBaron = {{"unlockedMaleChar", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                             {"unlockedMaleCharCtr", 1}};

INSTANTIATE_TEST_SUITE_P(
    Day, DayTips,
    ::testing::Values(
        TipCase{"regulars with the jar", {{"sel_tipjar", 1}, {"tipjar_level", 1}}, false, 1, 10, "sfx_tip"},
        TipCase{"baron bigtip with the jar", merged({{"sel_tipjar", 1}, {"tipjar_level", 2}}, kUnlockedBaron), true, 26,
                75, "sfx_tip"},
        TipCase{"baron bigtip without a jar", kUnlockedBaron, true, 0, 0, "sfx_money"},
        TipCase{"the bust without a jar", {{"sel_goldencat", 1}}, false, 0, 0, "sfx_money"}),
    NameOfCase{});

TEST(DayTips, TheJarFillsUpAndWobblesAfterABigTip) {
  // Proves: the jar's picture follows the day's tips; a big tip turns it +10, -20, +20, -10 on the next four clock
  // ticks.
  Harness h;
  enterDayWhere(h, stocked(merged({{"sel_tipjar", 1}, {"tipjar_level", 1}}, kUnlockedBaron)),
                [](Harness& hh) { return isSpecialMan(hh, 16); });
  const double start = h.app().runtime().now();
  EXPECT_TRUE(h.visible("art/item_tipjar1.png"));
  untilOrder(h);
  buildOrder(h, day(h)["wanted"]);
  handOver(h);
  const int tips = day(h)["tips_total"];
  ASSERT_GE(tips, 26);
  const json jar = h.find("art/item_tipjar3.png");
  ASSERT_EQ(jar.size(), 1u) << "more than 24 coins of tips";
  EXPECT_EQ(jar[0]["rotation"], 0);
  std::vector<double> turns;
  h.advance(toNextTick(h, start) + 1);
  for (int tick = 0; tick < 5; ++tick) {
    turns.push_back(h.find("art/item_tipjar3.png")[0]["rotation"]);
    h.advance(200);
  }
  EXPECT_EQ(turns, (std::vector<double>{10, -10, 10, 0, 0}));
}

TEST(DayTips, TheBustDoublesSomeTipsCountedOnceAndSparklesOnTheNextTick) {
  // Proves: with the jar and the bust a tip is paid either as it is or doubled, the day's tips counting it once; after
  // a doubling six gleams appear on the next tick.
  Harness h;
  enterDayWhere(h, stocked({{"sel_tipjar", 1}, {"tipjar_level", 1}, {"sel_goldencat", 1}}),
                [](Harness& hh) { return day(hh)["customer"]["type"].get<int>() < 16; });
  const double start = h.app().runtime().now();
  int doubled = 0, single = 0;
  for (int i = 0; i < 14 && (doubled == 0 || single == 0); ++i) {
    untilOrder(h);
    buildOrder(h, day(h)["wanted"]);
    const json before = day(h);
    const bool quick = before["customer"]["state"].get<int>() < 9;
    handOver(h);
    const json after = day(h);
    const int counted = after["tips_total"].get<int>() - before["tips_total"].get<int>();
    const int paid = after["earnings"].get<int>() - before["earnings"].get<int>() - before["order_value"].get<int>() -
                     (quick ? 2 : 0);
    ASSERT_GT(counted, 0);
    if (paid == 2 * counted) {
      ++doubled;
      EXPECT_TRUE(h.find("art/gleam.png").empty()) << "the sparkle waits for the clock";
      h.advance(toNextTick(h, start) + 1);
      const json gleams = h.find("art/gleam.png");
      ASSERT_EQ(gleams.size(), 6u);
      const json bust = h.find("art/item_cat.png")[0]["bounds"];
      for (const json& g : gleams) {
        EXPECT_GE(g["x"].get<double>(), bust[0].get<double>());
        EXPECT_LE(g["x"].get<double>(), bust[0].get<double>() + 25);
        EXPECT_GE(g["y"].get<double>(), bust[1].get<double>());
        EXPECT_LE(g["y"].get<double>(), bust[3].get<double>());
      }
    } else {
      EXPECT_EQ(paid, counted);
      ++single;
    }
    h.advance(600);
  }
  EXPECT_GT(doubled, 0);
  EXPECT_GT(single, 0);
}

std::vector<int> visibleSmudges(Harness& h) {
  std::vector<int> shown;
  for (int n = 1; n <= 6; ++n)
    if (h.visible("art/smudge" + std::to_string(n) + ".png")) shown.push_back(n);
  return shown;
}

TEST(DayCleanliness, SmudgesAtEveryThirdServeAndTheCleanButtonWipesThemInOrder) {
  // Proves: smudges show at dirt 3, 6, 9, 12, 15 and 18 (badge and alarm from 9); clean wipes the first one on show
  // with its gleam, 3 dirt at a time, the sixth wiped last clears the dirt.
  Harness h;
  enterDay(h, stocked());
  h.log();
  h.tapImage("art/button_clean.png");
  EXPECT_TRUE(has(sounds(h), "sfx_notallowed")) << "nothing to clean at dirt 0";
  int alarms = 0;
  for (int serve = 1; serve <= 21; ++serve) {
    serveOrder(h);
    const json d = day(h);
    EXPECT_EQ(d["dirt"], serve);
    const std::size_t expected = static_cast<std::size_t>(std::min(6, serve / 3));
    EXPECT_EQ(visibleSmudges(h).size(), expected) << "after serve " << serve;
    EXPECT_EQ(d["smudges"], expected);
    EXPECT_EQ(h.visible("art/alert.png"), serve >= 9) << serve;
    const json heard = sounds(h);
    alarms += static_cast<int>(std::count(heard.begin(), heard.end(), "sfx_alarm"));
    h.advance(600);
  }
  EXPECT_EQ(alarms, 1);

  const std::vector<int> dirtAfter = {18, 15, 12, 9, 6, 0};
  for (std::size_t wipe = 0; wipe < dirtAfter.size(); ++wipe) {
    const std::vector<int> before = visibleSmudges(h);
    const json first = h.find("art/smudge" + std::to_string(before.front()) + ".png")[0];
    h.log();
    h.tapImage("art/button_clean.png");
    const std::vector<int> after = visibleSmudges(h);
    ASSERT_EQ(after.size() + 1, before.size());
    EXPECT_TRUE(std::find(after.begin(), after.end(), before.front()) == after.end()) << "the first one goes";
    EXPECT_TRUE(has(sounds(h), "sfx_wipe"));
    EXPECT_EQ(day(h)["dirt"], dirtAfter[wipe]) << "wipe " << wipe + 1;
    EXPECT_EQ(h.visible("art/alert.png"), dirtAfter[wipe] >= 9);
    const json gleams = h.find("art/gleam_anim_2x.png");
    ASSERT_EQ(gleams.size(), 1u);
    EXPECT_EQ(gleams[0]["sequence"], "start_gleam");
    EXPECT_EQ(gleams[0]["x"], first["x"]) << "the gleam plays on the wiped spot";
    EXPECT_EQ(gleams[0]["y"], first["y"]);
    h.advance(600);
    EXPECT_TRUE(h.find("art/gleam_anim_2x.png").empty()) << "played once, then hidden";
  }
  EXPECT_EQ(day(h)["smudges"], 0);
  h.log();
  h.tapImage("art/button_clean.png");
  EXPECT_TRUE(has(sounds(h), "sfx_notallowed"));
}

// One order cycle of a rating case.
enum class Cycle { kServe, kWrong, kTimeout, kTrashOnceThenServe, kTrashFourteenThenServe };

struct RatingCase {
  std::string name;
  json fields;
  std::vector<Cycle> before;  // cycles before the one measured
  Cycle measured;
  double percent;  // the measured cycle's own score
};
void PrintTo(const RatingCase& c, std::ostream* os) { *os << c.name; }

void runCycle(Harness& h, Cycle c, int trays) {
  untilOrder(h);
  if (c == Cycle::kTimeout) {
    while (day(h)["order_open"] == true) h.advance(300);
    h.advance(600);
    return;
  }
  const int trashes = c == Cycle::kTrashOnceThenServe ? 1 : c == Cycle::kTrashFourteenThenServe ? 14 : 0;
  for (int i = 0; i < trashes; ++i) {
    tapTray(h, TrayItem::kCartons, trays);
    h.tapImage("art/button_trash.png");
  }
  json order = day(h)["wanted"];
  if (c == Cycle::kWrong) order["sauce"] = order["sauce"] == 3 ? 1 : 3;
  buildOrder(h, order, trays);
  handOver(h);
  h.advance(600);
}

class DayRating : public ::testing::TestWithParam<RatingCase> {};

TEST_P(DayRating, EachCycleFoldsItsScoreIntoTheDaysRating) {
  // Proves: each order cycle's score is folded into the rating at its end: taken whole while the rating is 0, else
  // averaged with it.
  const RatingCase& c = GetParam();
  Harness h;
  enterDay(h, stocked(c.fields));
  const int trays = c.fields.value("foodtray_level", 1);
  for (Cycle cycle : c.before) runCycle(h, cycle, trays);
  const double before = day(h)["rating"];
  runCycle(h, c.measured, trays);
  const double after = day(h)["rating"];
  const double expected = before == 0 ? c.percent : std::round((before + c.percent) / 2 * 100) / 100;
  EXPECT_NEAR(after, expected, 0.0051) << "from " << before;
}

const json kAllItems = {{"foodtray_level", 2}, {"sel_speakers", 1}, {"speakers_level", 1}, {"sel_music", 1}};
const std::vector<Cycle> kSixServes(6, Cycle::kServe);

INSTANTIATE_TEST_SUITE_P(
    Day, DayRating,
    ::testing::Values(
        RatingCase{"a clean first serve scores 100", json::object(), {}, Cycle::kServe, 100},
        RatingCase{"failures before the first success leave no trace",
                   json::object(),
                   {Cycle::kTimeout, Cycle::kWrong},
                   Cycle::kServe,
                   100},
        RatingCase{"one wrong order halves it", json::object(), {Cycle::kServe}, Cycle::kWrong, 0},
        RatingCase{"fourteen trash presses leave the cleanliness part",
                   json::object(),
                   {},
                   Cycle::kTrashFourteenThenServe,
                   30},
        RatingCase{"one trash and two smudges score 85", json::object(), kSixServes, Cycle::kTrashOnceThenServe, 85},
        RatingCase{"with all three items they score 93.33", kAllItems, kSixServes, Cycle::kTrashOnceThenServe, 93.33}),
    NameOfCase{});

}  // namespace
}  // namespace mv::test
