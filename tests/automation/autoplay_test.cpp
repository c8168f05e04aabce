// The autoplayer: what it reads from the pictures and the list's titles, its report,
// and short careers of the real game played through the script driver.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/Screens.h"
#include "automation/Autoplay.h"
#include "automation/Playbook.h"
#include "automation/Sight.h"
#include "support/CaseNames.h"
#include "support/Harness.h"

namespace mv::test {
namespace {

using namespace mv::autoplay;

TEST(Playbook, OrderPicturesReadAsTheirOrder) {
  struct Case {
    const char* file;
    std::optional<OrderLook> look;
  };
  const Case cases[] = {
      {"art/sticks_fballs_gravy.png", OrderLook{Container::kSticks, Food::kFishballs, Sauce::kGravy}},
      {"art/cartons_fries.png", OrderLook{Container::kCartons, Food::kFries, Sauce::kNone}},
      {"art/cartons_kk_gravy.png", OrderLook{Container::kCartons, Food::kKwekKwek, Sauce::kGravy}},
      {"art/sticks_corndogs_hotsauce.png", OrderLook{Container::kSticks, Food::kCorndogs, Sauce::kHotSauce}},
      {"art/sticks_empty.png", OrderLook{Container::kSticks, Food::kNone, Sauce::kNone}},
      {"art/cartons_empty.png", OrderLook{Container::kCartons, Food::kNone, Sauce::kNone}},
      {"art/balloon.png", std::nullopt},
      {"art/sticks.png", std::nullopt},  // the sticks' supply, not an order
      {"art/cartons_fries_mustard.png", std::nullopt},
      {"art/cartons_tofu.png", std::nullopt},
      {"sticks_fballs.png", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(readOrderPicture(c.file), c.look) << c.file;
}

TEST(Playbook, TheNextStepBuildsTheOrderOrThrowsAWrongOneAway) {
  const OrderLook wanted{Container::kCartons, Food::kCorndogs, Sauce::kGravy};
  const OrderLook plain{Container::kSticks, Food::kFishballs, Sauce::kNone};
  struct Case {
    const char* name;
    OrderLook wanted;
    std::optional<OrderLook> built;
    OrderStep::Kind kind;
    Tray tray;
  };
  const Case cases[] = {
      {"empty mat: the container", wanted, std::nullopt, OrderStep::kTouchTray, Tray::kCartons},
      {"container: the food", wanted, OrderLook{Container::kCartons}, OrderStep::kTouchTray, Tray::kCorndogs},
      {"food: the sauce", wanted, OrderLook{Container::kCartons, Food::kCorndogs}, OrderStep::kTouchTray, Tray::kGravy},
      {"complete: serve", wanted, wanted, OrderStep::kServe, Tray::kSticks},
      {"no sauce wanted: serve after the food", plain, OrderLook{Container::kSticks, Food::kFishballs},
       OrderStep::kServe, Tray::kSticks},
      {"wrong container", wanted, OrderLook{Container::kSticks}, OrderStep::kTrash, Tray::kSticks},
      {"wrong food", wanted, OrderLook{Container::kCartons, Food::kFries}, OrderStep::kTrash, Tray::kSticks},
      {"wrong sauce", wanted, OrderLook{Container::kCartons, Food::kCorndogs, Sauce::kHotSauce}, OrderStep::kTrash,
       Tray::kSticks},
      {"a sauce on a plain order", plain, OrderLook{Container::kSticks, Food::kFishballs, Sauce::kGravy},
       OrderStep::kTrash, Tray::kSticks},
  };
  for (const Case& c : cases) {
    const OrderStep step = nextOrderStep(c.wanted, c.built);
    EXPECT_EQ(step.kind, c.kind) << c.name;
    if (c.kind == OrderStep::kTouchTray) EXPECT_EQ(step.tray, c.tray) << c.name;
  }
  // A slip never reaches for the tray that refuses kwek kwek.
  EXPECT_EQ(wrongSauces({Container::kSticks, Food::kKwekKwek, Sauce::kNone}), std::vector<Sauce>{Sauce::kGravy});
  EXPECT_EQ(wrongSauces({Container::kSticks, Food::kCorndogs, Sauce::kGravy}), std::vector<Sauce>{Sauce::kHotSauce});
}

TEST(Playbook, ChallengeTitlesAndTrays) {
  struct Case {
    const char* title;
    Challenge::Kind kind;
    int target;
  };
  for (const Case& c : {Case{"Serve 41 orders in a day", Challenge::kOrders, 41},
                        Case{"Get a 97% daily rating", Challenge::kRating, 97},
                        Case{"Earn 5123 coins in a day", Challenge::kEarnings, 5123},
                        Case{"Operate on Christmas Day", Challenge::kChristmas, 0},
                        Case{"Operate on New Year's Eve", Challenge::kNewYearsEve, 0},
                        Case{"Upgrade Foodtrays", Challenge::kNone, 0}}) {
    const Challenge got = readChallenge(c.title);
    EXPECT_EQ(got.kind, c.kind) << c.title;
    EXPECT_EQ(got.target, c.target) << c.title;
  }
  for (Tray t : kAllTrays) EXPECT_EQ(trayOfPicture(std::string(trayPicture(t)) + "2.png"), t) << trayName(t);
  EXPECT_EQ(trayOfPicture("art/table_mat.png"), std::nullopt);
  // The truck is saved for; while saving, the money-makers below the line still sell.
  EXPECT_TRUE(wishFor("Get a Foodtruck!").goal);
  EXPECT_LT(wishFor("Upgrade Mini Corndogs").rank, kRankKeptWhileSaving);
  EXPECT_GE(wishFor("Unlock Glam Gigi").rank, kRankKeptWhileSaving);
}

TEST(Sight, ListRowsOutsideTheWindowAreNotSeen) {
  // A list whose second row has scrolled below its window.
  const json scene = json::parse(R"({"scene":"todo","tree":[
    {"kind":"widget","visible":true,"alpha":1,"bounds":[0,64,320,124],"image":null,"text":null,"children":[
      {"kind":"group","visible":true,"alpha":1,"bounds":[0,64,320,164],"image":null,"text":null,"children":[
        {"kind":"group","visible":true,"alpha":1,"bounds":[0,84,320,124],"image":null,"text":null,"children":[
          {"kind":"text","visible":true,"alpha":1,"bounds":[48,87,229,103],"image":null,"text":"First row"}]},
        {"kind":"group","visible":true,"alpha":1,"bounds":[0,124,320,164],"image":null,"text":null,"children":[
          {"kind":"text","visible":true,"alpha":1,"bounds":[48,127,229,143],"image":null,"text":"Second row"}]}]}]},
    {"kind":"text","visible":true,"alpha":0,"bounds":[0,0,10,10],"image":null,"text":"faded"},
    {"kind":"text","visible":true,"alpha":1,"bounds":[10,300,30,320],"image":null,"text":"-42"}]})");
  const Sight s = Sight::fromScene(scene);
  EXPECT_EQ(s.screen(), "todo");
  EXPECT_NE(s.text("First row"), nullptr);
  EXPECT_EQ(s.text("Second row"), nullptr);
  EXPECT_EQ(s.text("faded"), nullptr);
  ASSERT_EQ(s.lists().size(), 1u);
  ASSERT_EQ(s.lists()[0].rows.size(), 2u);
  EXPECT_TRUE(s.lists()[0].rows[0].shown);
  EXPECT_FALSE(s.lists()[0].rows[1].shown);
  EXPECT_EQ(s.lists()[0].rows[1].title(), "Second row");
  EXPECT_EQ(shownNumber(s.textWithin({0, 290, 50, 330})->text), -42);
  EXPECT_EQ(shownNumber("12a"), std::nullopt);
  EXPECT_EQ(shownNumber("-"), std::nullopt);
}

TEST(CareerReport, CsvKeepsEveryFieldAndACareerContinuedAfterARestart) {
  TempDir dir;
  const std::string path = dir.str() + "/autoplay.csv";
  CareerReport report;
  for (int day = 1; day <= 3; ++day) {
    DayRecord r;
    r.day = day;
    r.date = "2026-12-2" + std::to_string(day + 2);
    r.coins = -5 + day;
    r.net_worth = 100 * day;
    r.rating = 87.5;
    r.overall_rating = 93.75;
    r.items_served = 20 + day;
    r.rank = day == 3 ? 1 : 0;
    r.challenge_done = day == 2;
    r.resident_kb = 30000;
    r.purchases = {"Papers & initial rent", "Pay \"folks\", at last"};
    report.add(r);
  }
  std::string error;
  ASSERT_TRUE(report.writeCsv(path, error)) << error;
  // A run killed while writing leaves a row cut short; it is left out.
  std::ofstream(path, std::ios::app) << "4,2026-12-26,17";

  CareerReport again;
  again.load(path);
  ASSERT_EQ(again.days().size(), 3u);
  EXPECT_EQ(again.csv(), report.csv());
  EXPECT_EQ(again.days()[2].purchases, report.days()[2].purchases);
  EXPECT_EQ(again.tycoonDay(), std::nullopt);
  // Day 3 played again after a restart replaces the lost one.
  DayRecord replay;
  replay.day = 3;
  replay.rank = 5;
  again.add(replay);
  ASSERT_EQ(again.days().size(), 3u);
  EXPECT_EQ(again.tycoonDay(), 3);
}

// A launcher for the autoplayer that starts the App as the harness does, on one folder.
Launcher launcherOn(const std::string& dataDir) {
  return [dataDir](const Launch& l) {
    std::string error;
    char now[32];
    std::snprintf(now, sizeof now, "%04d-%02d-%02dT%02d:%02d:%02d", l.localTime.year, l.localTime.month,
                  l.localTime.day, l.localTime.hour, l.localTime.minute, l.localTime.second);
    auto launch = parseOptions(
        {"--headless", "--offline", "--data-dir", dataDir, "--seed", std::to_string(l.seed), "--now", now}, error);
    AppOptions o;
    o.launch = *launch;
    o.registerScreens = registerScreens;
    o.localTimeAtLaunch = l.localTime;
    o.wallSecondsAtLaunch = toCalendarSeconds(l.localTime);
    auto app = std::make_unique<App>(o);
    app->launch();
    return app;
  };
}

TEST(Autoplay, ANewGameWithTheTutorialPlaysItsDaysAndAContinuedOneKeepsThem) {
  // Proves: from a new game the player funds it, reads the tutorial's pages, buys the
  // required items, plays and closes its days with the save on disk following; a second
  // run on the same folder continues the saved career and its report.
  TempDir dir;
  AutoplayConfig config;
  config.days = 3;
  config.seed = 3;  // odd seeds answer "Yes" to the tutorial
  config.start = {2026, 6, 15, 19, 0, 0};
  config.reportDir = dir.str();
  std::vector<std::string> said;
  auto say = [&](const std::string& line) { said.push_back(line); };
  AutoplayResult first = runAutoplay(config, launcherOn(dir.str()), say);
  ASSERT_FALSE(first.error) << *first.error;
  EXPECT_EQ(first.daysPlayed, 3);
  EXPECT_GE(first.tutorialPagesRead, 6);  // the to-do list's first page and the day's pages 1 to 5
  ASSERT_EQ(first.report.days().size(), 3u);
  const DayRecord& day1 = first.report.days()[0];
  EXPECT_EQ(day1.day, 1);
  EXPECT_EQ(day1.rank, 1);
  EXPECT_GT(day1.items_served, 10);
  EXPECT_EQ(day1.purchases,
            (std::vector<std::string>{"Buy 2nd hand foodcart", "Papers & initial rent", "Buy starter ingredients"}));

  const json save = json::parse(readText(dir.str() + "/settings.json"));
  EXPECT_EQ(save["num_days"], 4);
  EXPECT_EQ(save["player_cash"], first.report.days().back().coins);
  EXPECT_TRUE(std::filesystem::exists(dir.str() + "/autoplay.png"));

  config.days = 2;
  config.seed = 4;
  AutoplayResult second = runAutoplay(config, launcherOn(dir.str()), say);
  ASSERT_FALSE(second.error) << *second.error;
  ASSERT_EQ(second.report.days().size(), 5u);
  EXPECT_EQ(second.report.days()[3].day, 4);
  EXPECT_EQ(second.report.days()[4].day, 5);
  EXPECT_EQ(json::parse(readText(dir.str() + "/settings.json"))["num_days"], 6);
}

}  // namespace
}  // namespace mv::test
