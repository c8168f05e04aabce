// The autoplayer: what it reads from the pictures and the list's titles, its report,
// and short careers of the real game played through the script driver.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "app/Screens.h"
#include "automation/Autoplay.h"
#include "automation/Driver.h"
#include "automation/Playbook.h"
#include "automation/Player.h"
#include "automation/Sight.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/TableView.h"
#include "support/CaseNames.h"
#include "support/Harness.h"

namespace mv::test {
namespace {

using namespace mv::autoplay;

// An order is told by the parts of the picture's path: a container, a food and an optional sauce.
// "art/sticks_fballs_gravy.png" is sticks, fishballs and gravy, and a name that stops after the
// food has Sauce::kNone. One unknown part spoils the whole reading:
// "art/cartons_fries_mustard.png" gives nullopt although its container and food are known, and so
// does a path without the "art/" folder.
TEST(Playbook, OrderPicturesReadAsTheirOrder) {
  struct Case {
    const char* file;
    // nullopt means the picture is no order at all. An empty container is still an order look,
    // with Food::kNone.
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
    if (c.kind == OrderStep::kTouchTray) {
      EXPECT_EQ(step.tray, c.tray) << c.name;
    }
  }
  // A slip never reaches for the tray that refuses kwek kwek.
  EXPECT_EQ(wrongSauces({Container::kSticks, Food::kKwekKwek, Sauce::kNone}), std::vector<Sauce>{Sauce::kGravy});
  EXPECT_EQ(wrongSauces({Container::kSticks, Food::kCorndogs, Sauce::kGravy}), std::vector<Sauce>{Sauce::kHotSauce});
}

TEST(Playbook, ChallengeTitlesAndTrays) {
  struct Case {
    const char* title;
    Challenge::Kind kind;
    // The number inside the title, 97 for "Get a 97% daily rating". It is 0 for the kinds whose
    // title holds no number, including titles that are no challenge.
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
  // A round trip through both lookups: the path stem from trayPicture plus "2.png" must lead back
  // to the same tray. A tray in kAllTrays whose picture trayOfPicture does not know fails here.
  for (Tray t : kAllTrays) EXPECT_EQ(trayOfPicture(std::string(trayPicture(t)) + "2.png"), t) << trayName(t);
  EXPECT_EQ(trayOfPicture("art/table_mat.png"), std::nullopt);
  // The truck is saved for; while saving, the money-makers below the line still sell.
  EXPECT_TRUE(wishFor("Get a Foodtruck!").goal);
  // The line is strict on one side: a rank equal to kRankKeptWhileSaving falls with Glam Gigi's,
  // not with the corndogs'.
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
  // The widget is the window, from y 64 to 124, and the group inside it reaches down to 164. The
  // first row (84 to 124) fits; the second (124 to 164) only touches the lower edge, and a shared
  // edge does not count as seen.
  const Sight s = Sight::fromScene(scene);
  EXPECT_EQ(s.screen(), "todo");
  EXPECT_NE(s.text("First row"), nullptr);
  EXPECT_EQ(s.text("Second row"), nullptr);
  // This text has visible set to true, but an alpha of 0 hides it all the same.
  EXPECT_EQ(s.text("faded"), nullptr);
  ASSERT_EQ(s.lists().size(), 1u);
  // Rows out of sight stay in the list with their titles and have shown set to false. The same row
  // is therefore missing from text() and present in lists().
  ASSERT_EQ(s.lists()[0].rows.size(), 2u);
  EXPECT_TRUE(s.lists()[0].rows[0].shown);
  EXPECT_FALSE(s.lists()[0].rows[1].shown);
  EXPECT_EQ(s.lists()[0].rows[1].title(), "Second row");
  // The rectangle encloses the text's bounds of 10,300 to 30,320. shownNumber accepts a leading
  // minus but needs the whole text to be a number, so a trailing letter or a minus alone gives
  // nullopt.
  EXPECT_EQ(shownNumber(s.textWithin({0, 290, 50, 330})->text), -42);
  EXPECT_EQ(shownNumber("12a"), std::nullopt);
  EXPECT_EQ(shownNumber("-"), std::nullopt);
}

// The automation's "scene" tree of a stage, as the driver gives it.
json sceneOf(const std::string& screen, const Group& stage) {
  std::function<json(const DisplayObject&)> record = [&](const DisplayObject& o) {
    json r = Driver::objectRecord(o);
    if (o.kind() == ObjectKind::Group || o.kind() == ObjectKind::Widget) {
      r["children"] = json::array();
      for (const auto& c : static_cast<const Group&>(o).children()) r["children"].push_back(record(*c));
    }
    return r;
  };
  json tree = json::array();
  for (const auto& c : stage.children()) tree.push_back(record(*c));
  return {{"ok", true}, {"scene", screen}, {"tree", tree}};
}

std::string describe(const Seen& s) {
  std::ostringstream out;
  static const char* kKinds[] = {"group", "image", "sprite", "text", "rect", "line", "emitter", "widget"};
  out << kKinds[static_cast<int>(s.kind)] << " \"" << s.image << "\" \"" << s.text << "\" [" << s.box.xMin << ", "
      << s.box.yMin << ", " << s.box.xMax << ", " << s.box.yMax << "]";
  return out.str();
}

// Where two sights part, or "" when they are the same.
std::string difference(const Sight& a, const Sight& b) {
  if (a.screen() != b.screen()) return "screen " + a.screen() + " / " + b.screen();
  const std::size_t n = std::min(a.objects().size(), b.objects().size());
  for (std::size_t i = 0; i < n; ++i)
    if (!(a.objects()[i] == b.objects()[i]))
      return a.screen() + ": object " + std::to_string(i) + " " + describe(a.objects()[i]) + " / " +
             describe(b.objects()[i]);
  if (a.objects().size() != b.objects().size())
    return a.screen() + ": " + std::to_string(a.objects().size()) + " / " + std::to_string(b.objects().size()) +
           " objects";
  if (!(a.lists() == b.lists())) return a.screen() + ": the lists differ";
  return "";
}

TEST(Sight, TheDisplayTreeReadsAsTheSceneReplyShowsIt) {
  // A list of three 40-unit rows in an 80-unit window (the third below it), a faint
  // group and a hidden one.
  Stage stage(320, 568);
  Runtime runtime(&stage);
  Scope scope(runtime);
  TableViewOptions o;
  o.top = 100;
  o.height = 80;
  o.onRowRender = [](TableRow& row) {
    static const char* kTitles[] = {"Row one", "Row two", "Row three"};
    newText(row.view(), {.text = kTitles[row.index() - 1], .x = 100, .y = 12});
    newText(row.view(), {.text = "250", .x = 280, .y = 12});
    if (row.index() == 1) {
      auto check = newImage(row.view(), "art/fc_check.png", 20, 20);
      check->x = check->y = 20;
    }
  };
  Ref<TableView> list = newTableView(stage, scope, o);
  for (int i = 0; i < 3; ++i) list->insertRow({.height = 40});
  Ref<Group> faint = newGroup(stage);
  faint->alpha = 0.2;
  newText(*faint, {.text = "too faint", .x = 50, .y = 300})->alpha = 0.2;  // 0.04 in all
  newText(*faint, {.text = "faint", .x = 50, .y = 330})->alpha = 0.5;
  Ref<Group> hidden = newGroup(stage);
  hidden->isVisible = false;
  newImage(*hidden, "art/hidden.png", 10, 10);

  const Sight s = Sight::fromDisplay("todo", stage);
  EXPECT_EQ(difference(s, Sight::fromScene(sceneOf("todo", stage))), "");
  EXPECT_EQ(s.text("too faint"), nullptr);
  EXPECT_NE(s.text("faint"), nullptr);
  EXPECT_EQ(s.image("art/hidden.png"), nullptr);
  EXPECT_NE(s.text("Row two"), nullptr);
  EXPECT_EQ(s.text("Row three"), nullptr);  // its centre is outside the list's window
  ASSERT_EQ(s.lists().size(), 1u);
  const auto& rows = s.lists()[0].rows;
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_TRUE(rows[0].shown && rows[1].shown && !rows[2].shown);
  EXPECT_EQ(rows[2].title(), "Row three");
  EXPECT_TRUE(rows[0].hasImage("art/fc_check.png"));
  ASSERT_EQ(rows[0].texts.size(), 2u);
  EXPECT_EQ(rows[0].texts[1].text, "250");

  // The group of rows hidden: the rows are there, and nothing in them is seen.
  list->child(1)->isVisible = false;
  const Sight h = Sight::fromDisplay("todo", stage);
  EXPECT_EQ(difference(h, Sight::fromScene(sceneOf("todo", stage))), "");
  ASSERT_EQ(h.lists().size(), 1u);
  ASSERT_EQ(h.lists()[0].rows.size(), 3u);
  EXPECT_TRUE(h.lists()[0].rows[0].texts.empty());
  EXPECT_EQ(h.text("Row one"), nullptr);
}

TEST(Sight, AMalformedSceneReplyShowsWhatItCanAndNeverThrows) {
  struct Case {
    const char* reply;
    std::size_t seen;
  };
  const Case cases[] = {
      {"null", 0},
      {"[]", 0},
      {R"({"scene":5,"tree":{}})", 0},
      {R"({"tree":[7,"text",null]})", 0},
      {R"({"tree":[{"kind":"text","text":"no visible field","bounds":[0,0,1,1]}]})", 0},
      {R"({"tree":[{"kind":"text","visible":"yes","text":"a text for visible","bounds":[0,0,1,1]}]})", 0},
      {R"({"tree":[{"kind":"text","visible":true,"text":"no bounds"}]})", 1},
      {R"({"tree":[{"kind":"text","visible":true,"alpha":"x","text":"bad","bounds":[0,"a",1]}]})", 1},
      {R"({"tree":[{"kind":"group","visible":true,"children":{"kind":"text"}}]})", 0},
      {R"({"tree":[{"kind":"widget","visible":true,"children":[{"kind":"group","children":[5]}]}]})", 0},
  };
  for (const Case& c : cases) {
    const Sight s = Sight::fromScene(json::parse(c.reply));
    EXPECT_EQ(s.objects().size(), c.seen) << c.reply;
  }
}

// The report is written, damaged at its end, loaded into a second CareerReport and then extended,
// which is the path a career takes when a run stops and another goes on.
TEST(CareerReport, CsvKeepsEveryFieldAndACareerContinuedAfterARestart) {
  TempDir dir;
  const std::string path = dir.str() + "/autoplay.csv";
  CareerReport report;
  for (int day = 1; day <= 3; ++day) {
    DayRecord r;
    r.day = day;
    // Gives 2026-12-23, 24 and 25 for days 1 to 3. The sum has to stay a single digit for the date
    // to be valid.
    r.date = "2026-12-2" + std::to_string(day + 2);
    // Runs from -4 to -2, so the sign has to survive the trip through the file.
    r.coins = -5 + day;
    r.net_worth = 100 * day;
    r.rating = 87.5;
    // Both ratings are exact in binary and need at most two decimals, so they can come back from
    // text unchanged.
    r.overall_rating = 93.75;
    r.items_served = 20 + day;
    r.rank = day == 3 ? 1 : 0;
    r.challenge_done = day == 2;
    r.resident_kb = 30000;
    // A comma and double quotes inside the values would split the row or end a field early if the
    // writer did not escape them.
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
  // Comparing the rewritten text checks every written column at once. The unfinished row for day 4
  // must have left no trace in it.
  EXPECT_EQ(again.csv(), report.csv());
  EXPECT_EQ(again.days()[2].purchases, report.days()[2].purchases);
  // The best rank so far is 1, on day 3, and that is not enough for a tycoon day.
  EXPECT_EQ(again.tycoonDay(), std::nullopt);
  // Day 3 played again after a restart replaces the lost one.
  DayRecord replay;
  replay.day = 3;
  replay.rank = 5;
  // add() goes by the day number: a known day is replaced, not appended, so the count stays at
  // three. The new rank of 5 then makes day 3 the tycoon day.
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

TEST(Autoplay, ThePlayerSeesOnEveryLookWhatTheSceneReplyShows) {
  // Proves: on every look of a new game's first days (the title, the funding, the
  // tutorial, the to-do list, the foodcart screen, the days and their summaries) the
  // player's sight read from the display tree is the one the automation's "scene"
  // reply gives, so it decides as a player reading the scene would.
  TempDir dir;
  auto app = launcherOn(dir.str())(Launch{{2026, 6, 15, 19, 0, 0}, 3});
  Driver driver(*app);
  std::mt19937_64 rng(3);
  Habits habits;
  habits.source = 4;
  habits.tutorial = true;
  Memory memory;
  PlayerEvents events;
  int looks = 0, withLists = 0;
  std::set<std::string> screens;
  std::string parted;
  events.looked = [&](const Sight& s) {
    ++looks;
    screens.insert(s.screen());
    if (!s.lists().empty()) ++withLists;
    if (parted.empty()) parted = difference(s, Sight::fromScene(driver.handle({{"op", "scene"}})));
  };
  Player player(driver, *app, rng, habits, memory, events);
  const auto error = player.playSession(2);
  ASSERT_FALSE(error) << *error;
  EXPECT_EQ(parted, "");
  EXPECT_GT(looks, 500);
  EXPECT_GT(withLists, 20);
  for (const char* screen : {"title", "cash", "result", "todo", "fc", "sim"})
    EXPECT_TRUE(screens.count(screen)) << screen;
}

TEST(Autoplay, ItsActsSentAgainOnTheSameLaunchesPlayTheSameCareer) {
  // Proves: the commands the autoplayer reports as its acts are all it does to the
  // game: sent again to the same launches on another folder, with nothing looked at,
  // they end with the same save (the autoplay benchmark's floor is such a replay).
  TempDir played, replayed;
  AutoplayConfig config;
  config.days = 4;
  config.daysALaunch = 2;
  config.seed = 2;
  config.start = {2026, 12, 24, 19, 0, 0};
  config.reportDir = played.str();
  std::vector<Launch> launches;
  std::vector<std::vector<json>> acts;
  config.acted = [&](const json& c) { acts.back().push_back(c); };
  const Launcher launch = launcherOn(played.str());
  const Launcher recording = [&](const Launch& l) {
    launches.push_back(l);
    acts.emplace_back();
    return launch(l);
  };
  const AutoplayResult result = runAutoplay(config, recording, [](const std::string&) {});
  ASSERT_FALSE(result.error) << *result.error;
  ASSERT_EQ(launches.size(), 2u);

  for (std::size_t i = 0; i < launches.size(); ++i) {
    auto app = launcherOn(replayed.str())(launches[i]);
    Driver driver(*app);
    for (const json& c : acts[i]) ASSERT_TRUE(driver.handle(c)["ok"].get<bool>()) << c.dump();
  }
  const json save = json::parse(readText(played.str() + "/settings.json"));
  EXPECT_EQ(save["num_days"], 5);
  EXPECT_EQ(json::parse(readText(replayed.str() + "/settings.json")), save);
}

TEST(Autoplay, ANewGameWithTheTutorialPlaysItsDaysAndAContinuedOneKeepsThem) {
  // Proves: from a new game the player funds it, reads the tutorial's pages, buys the
  // required items, plays and closes its days with the save on disk following; a second
  // run on the same folder continues the saved career and its report.
  TempDir dir;
  AutoplayConfig config;
  // Days to play in this run, not the day to reach: the second run below asks for 2 and ends after
  // day 5.
  config.days = 3;
  config.seed = 3;  // odd seeds answer "Yes" to the tutorial
  config.start = {2026, 6, 15, 19, 0, 0};
  // The same folder as the save, so the second run finds both the career and its report.
  config.reportDir = dir.str();
  std::vector<std::string> said;
  auto say = [&](const std::string& line) { said.push_back(line); };
  AutoplayResult first = runAutoplay(config, launcherOn(dir.str()), say);
  ASSERT_FALSE(first.error) << *first.error;
  EXPECT_EQ(first.daysPlayed, 3);
  EXPECT_GE(first.tutorialPagesRead, 6);  // the to-do list's first page and the day's pages 1 to 5
  // An ASSERT, since the lines below index into the days.
  ASSERT_EQ(first.report.days().size(), 3u);
  const DayRecord& day1 = first.report.days()[0];
  EXPECT_EQ(day1.day, 1);
  EXPECT_EQ(day1.rank, 1);
  EXPECT_GT(day1.items_served, 10);
  // Comparing vectors also checks the order in which the items were bought.
  EXPECT_EQ(day1.purchases,
            (std::vector<std::string>{"Buy 2nd hand foodcart", "Papers & initial rent", "Buy starter ingredients"}));

  const json save = json::parse(readText(dir.str() + "/settings.json"));
  // The save holds the day to be played next: 4 after three days, and 6 after the two days of the
  // second run.
  EXPECT_EQ(save["num_days"], 4);
  EXPECT_EQ(save["player_cash"], first.report.days().back().coins);
  EXPECT_TRUE(std::filesystem::exists(dir.str() + "/autoplay.png"));

  config.days = 2;
  config.seed = 4;
  AutoplayResult second = runAutoplay(config, launcherOn(dir.str()), say);
  ASSERT_FALSE(second.error) << *second.error;
  // Three days loaded from the first run's report plus two new ones, numbered on from 4.
  ASSERT_EQ(second.report.days().size(), 5u);
  EXPECT_EQ(second.report.days()[3].day, 4);
  EXPECT_EQ(second.report.days()[4].day, 5);
  EXPECT_EQ(json::parse(readText(dir.str() + "/settings.json"))["num_days"], 6);
}

}  // namespace
}  // namespace mv::test
