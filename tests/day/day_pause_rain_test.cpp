// The pause strip and the rain on the day screen: what pausing holds and shows and what
// resuming lets run on; the rain's decision, drops, sound and their stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "day/DaySupport.h"
#include "day/Rain.h"

namespace mv::test {
namespace {

bool has(const json& list, const json& item) { return std::find(list.begin(), list.end(), item) != list.end(); }

void tapStrip(Harness& h) { h.tap(160, 10); }

// Enters a day whose rain decision came out as asked.
void enterDayWithRain(Harness& h, const json& fields, bool rain) {
  enterDayWhere(h, fields, [rain](Harness& hh) { return day(hh)["raining"] == rain; });
}

TEST(DayPause, HoldsTheClockThePatienceTheWalkTheLeaveStepAndTheRestock) {
  // Proves: the strip pauses and resumes; while paused the clock, the walk, the patience, the leave step and the
  // restock stand still and touches do nothing.
  Harness h;
  enterDayWithRain(h, playerWith({{"supply_gravy", 0}}), false);
  const int channel = h.state()["availableChannel"];
  h.advance(300);  // the customer is walking in
  h.log();
  tapStrip(h);
  json d = day(h);
  EXPECT_EQ(d["paused"], true);
  EXPECT_EQ(d["active"], false);
  EXPECT_TRUE(h.visible("art/bg_pausegame.png"));
  const json heard = sounds(h);
  EXPECT_TRUE(has(heard, "sfx_tap"));
  EXPECT_TRUE(has(heard, "pause:" + std::to_string(channel)));
  const double walkingX = customerPicture(h)["x"];
  h.advance(5000);
  EXPECT_EQ(day(h)["clock"], d["clock"]);
  EXPECT_EQ(customerPicture(h)["x"], walkingX);
  EXPECT_FALSE(h.find("art/icon_clock.png").empty());
  tapStrip(h);
  EXPECT_EQ(day(h)["paused"], false);
  EXPECT_FALSE(h.visible("art/bg_pausegame.png"));
  EXPECT_TRUE(has(sounds(h), "resume:" + std::to_string(channel)));
  untilOrder(h);

  // At the counter with a restock running: the patience and the bar stand still.
  h.tapImage("art/button_restock.png");
  ASSERT_EQ(day(h)["restocking"], true);
  tapStrip(h);
  d = day(h);
  const json bar = h.find("art/pbar.png")[0];
  h.advance(5000);
  EXPECT_EQ(day(h)["customer"]["state"], d["customer"]["state"]);
  EXPECT_EQ(h.find("art/pbar.png")[0]["bounds"], bar["bounds"]);
  EXPECT_EQ(day(h)["restocking"], true);
  // Touches on the stall do nothing while paused.
  h.log();
  tapTray(h, TrayItem::kCartons);
  h.tapImage("art/button_trash.png");
  EXPECT_EQ(sounds(h), json::array());
  EXPECT_EQ(day(h)["built"]["level"], 0);
  tapStrip(h);
  h.advance(4000);
  EXPECT_EQ(day(h)["restocking"], false);
  EXPECT_EQ(h.state()["supply_gravy"], 21);

  // A drag held by one finger while another pauses goes back to the mat.
  buildOrder(h, day(h)["wanted"]);
  auto touch = [&h](const char* phase, double x, double y, int id) {
    h.ok({{"op", "touch"}, {"phase", phase}, {"x", x}, {"y", y}, {"id", id}});
  };
  touch("began", 160, 530, 1);
  touch("moved", 200, 300, 1);
  touch("began", 160, 10, 2);
  touch("ended", 160, 10, 2);
  ASSERT_EQ(day(h)["paused"], true);
  touch("ended", 210, 250, 1);
  EXPECT_EQ(day(h)["dropped"], false);
  EXPECT_GE(day(h)["built"]["level"], 2);
  tapStrip(h);

  // After a hand-over the leave step waits for the resume.
  handOver(h);
  ASSERT_EQ(day(h)["dropped"], true);
  tapStrip(h);
  h.advance(3000);
  EXPECT_EQ(day(h)["dropped"], true);
  EXPECT_TRUE(h.visible("art/check.png"));
  tapStrip(h);
  h.advance(500);
  EXPECT_EQ(day(h)["dropped"], false);
  EXPECT_FALSE(h.visible("art/check.png"));
}

TEST(DayPause, TheStripDoesNothingBeforeTheClockStartsOrAfterTheClosing) {
  // Proves: while tutorial page 1 waits, and once the day has closed, touching the strip neither pauses nor plays a
  // sound.
  Harness h;
  enterDay(h, playerWith({{"timeLimit", 545}, {"tutorial", {{"enabled", true}}}}));
  ASSERT_EQ(day(h)["tutorial_page"], 1);
  h.log();
  // The page covers the strip: the touch closes the page, and what is left of it reaches nothing.
  tapStrip(h);
  EXPECT_EQ(day(h)["tutorial_page"], nullptr);
  EXPECT_EQ(day(h)["paused"], false);
  EXPECT_FALSE(has(sounds(h), "sfx_tap"));
  closeTheDay(h);
  h.log();
  tapStrip(h);
  EXPECT_EQ(day(h)["paused"], false);
  EXPECT_EQ(sounds(h), json::array());
}

TEST(DayRain, OneDayInFourAndNeverAtTheFoodExpo) {
  // Proves: the rain is decided at set-up about one day in four, and never at the Food Expo.
  Harness h;
  int rainy = 0, expo = 0;
  constexpr int kDays = 80;
  for (int seed = 1; seed <= kDays; ++seed) {
    h.app().random().seed(static_cast<std::uint32_t>(seed));
    enterDay(h, newPlayer());
    if (day(h)["raining"] == true) ++rainy;
    h.app().random().seed(static_cast<std::uint32_t>(seed));
    enterDay(h, playerWith({{"selected_location", 6}, {"location_level", 6}}));
    if (day(h)["raining"] == true) ++expo;
  }
  EXPECT_EQ(expo, 0);
  EXPECT_GE(rainy, kDays / 4 - 10);
  EXPECT_LE(rainy, kDays / 4 + 10);
}

TEST(DayRain, DropsFallSlantedThroughTheDayAndStopWithThePauseAndTheClosing) {
  // Proves: a rainy day tints the background, loops the rain sound and moves 50 drops 10 down and 0.87 left a frame;
  // pause and closing stop both.
  Harness h;
  enterDayWithRain(h, playerWith({{"timeLimit", 560}}), true);
  const json bg = h.find("art/bg_sim1.png")[0];
  EXPECT_NEAR(bg["alpha"].get<double>(), 224.0 / 255, 1e-9);
  auto collect = [&h] {
    json all = json::array();
    std::function<void(const json&)> walk = [&](const json& n) {
      if (n["name"] == kRainDropName) all.push_back(n);
      for (const json& c : n.value("children", json::array())) walk(c);
    };
    const json tree = h.ok({{"op", "scene"}})["tree"];
    for (const json& n : tree) walk(n);
    return all;
  };
  const json drops = collect();
  ASSERT_EQ(drops.size(), 50u);
  // Line i starts 10 i + W cos 85 from the left (the drops slant to the left).
  const double cos85 = std::cos(85 * 3.14159265358979323846 / 180);
  const double shift = 320 * cos85;
  EXPECT_NEAR(drops[0]["x"].get<double>(), 10 + shift, 1e-6);
  EXPECT_NEAR(drops[49]["x"].get<double>(), 500 + shift, 1e-6);
  for (const json& d : drops) {
    EXPECT_EQ(d["kind"], "line");
    EXPECT_DOUBLE_EQ(d["alpha"].get<double>(), 0.5);
  }
  const json before = collect();
  h.advance(1000.0 / 30);
  const json after = collect();
  int moved = 0;
  for (std::size_t i = 0; i < before.size(); ++i) {
    const double dy = after[i]["y"].get<double>() - before[i]["y"].get<double>();
    if (std::abs(dy - 10) < 1e-9) {
      ++moved;
      EXPECT_NEAR(after[i]["x"].get<double>() - before[i]["x"].get<double>(), -10 * cos85, 1e-9);
    }
  }
  EXPECT_GE(moved, 45);

  tapStrip(h);
  const json paused = collect();
  h.advance(1000);
  EXPECT_EQ(collect(), paused);
  tapStrip(h);
  h.advance(100);
  EXPECT_NE(collect(), paused);
  closeTheDay(h);
  const json closed = collect();
  h.advance(1000);
  EXPECT_EQ(collect(), closed);
}

TEST(DayRain, TheRainSoundLoopsOnlyWithSoundEffectsOnAndStopsWithThePause) {
  // Proves: the rain loops on its own channel, stops on pause and loops anew on resume, stops at the closing; with
  // effects off it never plays.
  for (int sfx : {1, 0}) {
    Harness h;
    h.log();
    enterDayWithRain(h, playerWith({{"timeLimit", 560}, {"sfx", sfx}}), true);
    json heard = sounds(h);
    EXPECT_EQ(has(heard, "sfx_rain"), sfx == 1);
    tapStrip(h);
    tapStrip(h);
    closeTheDay(h);
    heard = sounds(h);
    const auto rains = std::count(heard.begin(), heard.end(), "sfx_rain");
    const auto stops = std::count_if(heard.begin(), heard.end(), [](const json& s) {
      return s.is_string() && s.get<std::string>().rfind("stop:", 0) == 0;
    });
    EXPECT_EQ(rains, sfx == 1 ? 1 : 0) << "looped again on resume";
    EXPECT_EQ(stops, sfx == 1 ? 2 : 0) << "stopped on pause and at the closing";
  }
}

}  // namespace
}  // namespace mv::test
