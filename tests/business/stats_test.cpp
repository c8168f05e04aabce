// The stats screen: its rules as tables (rank names, bar heights with losses, labels,
// the lifetime list) and the screen driven headless (stars, toggles with their saves,
// the drawn graph, the star pages and the tutorial page).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "business/BusinessScreens.h"
#include "business/Stats.h"
#include "core/GameState.h"
#include "support/CaseNames.h"

namespace mv::test {
namespace {

// ---- rules ----

TEST(StatsRules, RankNamesAndGleamingStars) {
  struct Case {
    int rank;
    const char* name;
    int stars;
  };
  // Ranks outside 0 to 5 fall to the nearest end: -2 reads as NEWBIE without stars, 9 as TYCOON
  // with five.
  for (const Case& c :
       {Case{0, "NEWBIE", 0}, Case{1, "APPRENTICE", 1}, Case{2, "ENTREPRENEUR", 2}, Case{3, "BUSINESSMAN", 3},
        Case{4, "BIG TIMER", 4}, Case{5, "TYCOON", 5}, Case{-2, "NEWBIE", 0}, Case{9, "TYCOON", 5}}) {
    // Compares the characters; a plain equality check would compare two pointers.
    EXPECT_STREQ(rankName(c.rank), c.name) << c.rank;
    EXPECT_EQ(gleamingStars(c.rank), c.stars) << c.rank;
  }
}

struct ShapeCase {
  const char* name;
  std::vector<double> values;
  // Signed shares of the graph's full height, negative for a bar that hangs. For 100, -100, 0 and
  // 50 the scale runs from -100 to 100, a span of 200, which gives 0.5, -0.5 and 0.25, while the
  // zero gets the floor of 0.01 instead of vanishing.
  std::vector<double> factors;
  // The share of the height that lies under the base line: 100 / 200 = 0.5 in the example above,
  // and 1 when nothing is above zero.
  double below;
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class BarShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(BarShape, HeightsAndBaseLine) {
  const ShapeCase& c = GetParam();
  const BarGraphShape s = barGraphShape(c.values);
  // The sizes must agree before the loop indexes both lists. An empty input must give an empty
  // result.
  ASSERT_EQ(s.factors.size(), c.factors.size());
  for (std::size_t i = 0; i < c.factors.size(); ++i) {
    // With seven zeros the largest value is 0, and dividing by it would give NaN; this check names
    // that failure plainly.
    EXPECT_TRUE(std::isfinite(s.factors[i])) << i;
    EXPECT_NEAR(s.factors[i], c.factors[i], 1e-12) << "bar " << i + 1;
  }
  EXPECT_NEAR(s.below, c.below, 1e-12);
}

// A loss too small to see is raised to 0.05 of the height, and the gains share what is left:
// beside a day of 1000000, a loss of 1 gets -0.05, the record day 0.95 and the day of 500000 half
// of that, 0.475.
INSTANTIATE_TEST_SUITE_P(
    StatsRules, BarShape,
    ::testing::Values(
        ShapeCase{"ten twenty and five zeros", {10, 20, 0, 0, 0, 0, 0}, {0.5, 1, 0.01, 0.01, 0.01, 0.01, 0.01}, 0},
        ShapeCase{"seven zeros", {0, 0, 0, 0, 0, 0, 0}, std::vector<double>(7, 0.01), 0},
        ShapeCase{"the largest is the newest", {1, 2, 3, 4, 5, 6, 8}, {0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 1}, 0},
        ShapeCase{"a loss hangs on the same scale",
                  {100, -100, 0, 50, 0, 0, 0},
                  {0.5, -0.5, 0.01, 0.25, 0.01, 0.01, 0.01},
                  0.5},
        ShapeCase{
            "only losses hang from the top", {-10, -5, 0, 0, 0, 0, 0}, {-1, -0.5, 0.01, 0.01, 0.01, 0.01, 0.01}, 1},
        ShapeCase{"largest zero beside a loss", {0, -20, 0, 0, 0, 0, 0}, {0.01, -1, 0.01, 0.01, 0.01, 0.01, 0.01}, 1},
        ShapeCase{"a small loss beside a record day",
                  {1000000, -1, 500000, 0, 0, 0, 0},
                  {0.95, -0.05, 0.475, 0.01, 0.01, 0.01, 0.01},
                  0.05},
        ShapeCase{"no values", {}, {}, 0}),
    NameOfCase{});

TEST(StatsRules, BarLabels) {
  struct Case {
    int series;
    double value;
    const char* label;
  };
  // Series 1 rounds to a whole number, series 2 keeps its decimals, and series 3 rounds and adds a
  // percent sign, so 99.6 reads 100%. An unknown series such as 7 is labelled like series 1.
  for (const Case& c : {Case{1, 12.4, "12"}, Case{1, 12.6, "13"}, Case{1, 0, "0"}, Case{1, -35, "-35"},
                        Case{1, 1234567, "1234567"}, Case{2, 12, "12"}, Case{2, 12.5, "12.5"}, Case{3, 87.4, "87%"},
                        Case{3, 99.6, "100%"}, Case{3, 0, "0%"}, Case{7, 12.6, "13"}}) {
    EXPECT_EQ(barLabel(c.series, c.value), c.label) << c.series << " " << c.value;
  }
}

TEST(StatsRules, LifetimeListEmptyOnDayOneThenByItsConditions) {
  GameState gs;
  gs.num_days = 1;
  // A statistic is set on purpose: the list must be empty because it is day one, not because there
  // is nothing to report.
  gs.stats.timeplayed = 5;
  EXPECT_TRUE(lifetimeRows(gs).empty());

  gs.num_days = 2;
  std::vector<std::string> titles;
  for (const LifetimeRow& r : lifetimeRows(gs)) titles.push_back(r.title);
  // These seven rows need no condition beyond the day; they appear even when their figures are
  // zero.
  EXPECT_EQ(titles, (std::vector<std::string>{
                        "Total Time played:", "Customers served to date:", "Total Goods wasted:",
                        "Total Corndogs served:", "Total Fries served:", "Total Cartons used:", "Total Sticks used:"}));

  // Every condition holding: all seventeen rows in order, with their results and icons.
  Stats& s = gs.stats;
  // A reference into gs, so clearing and filling it changes the state that lifetimeRows reads.
  s = Stats{};
  s.tycoon = 40, s.timeplayed = 2.43, s.itemssold = 900, s.goodswasted = 12, s.corndogs = 300, s.fries = 200;
  s.fishballs = 150, s.kk = 50, s.cartons = 260, s.sticks = 640, s.best_items = 87, s.best_items_day = 12;
  s.best_revenue = 410, s.best_revenue_day = 30, s.best_rating = 96.5, s.best_rating_day = 31;
  s.worst_rating = 40.25, s.worst_rating_day = 3, s.paiddebt = 9, s.suburbs = 14, s.downtown = 22;
  // The fishball and kwek kwek rows need both the cart's level and the item itself, so all three
  // are set.
  gs.foodcart_level = 3, gs.fishballs_level = 1, gs.kk_level = 2;
  const std::vector<LifetimeRow> rows = lifetimeRows(gs);
  // Results that name a day join two fields: best_items_day 12 and best_items 87 give "Day 12
  // (87)". Reals keep their own decimals, as in 2.43, 96.5 and 40.25.
  const std::vector<LifetimeRow> expected = {
      {"Became a Tycoon on:", "Day 40", "art/icon_list_special.png"},
      {"Total Time played:", "2.43 (mins)", "art/icon_list_special.png"},
      {"Customers served to date:", "900", "art/icon_list_special.png"},
      {"Total Goods wasted:", "12", "art/icon_list_def.png"},
      {"Total Corndogs served:", "300", "art/icon_list_def.png"},
      {"Total Fries served:", "200", "art/icon_list_def.png"},
      {"Total Fishballs served:", "150", "art/icon_list_def.png"},
      {"Total Kwek Kwek served:", "50", "art/icon_list_def.png"},
      {"Total Cartons used:", "260", "art/icon_list_def.png"},
      {"Total Sticks used:", "640", "art/icon_list_def.png"},
      {"Best day based on items sold:", "Day 12 (87)", "art/icon_list_best.png"},
      {"Best day based on revenue:", "Day 30 (410)", "art/icon_list_best.png"},
      {"Best day based on rating:", "Day 31 (96.5)", "art/icon_list_best.png"},
      {"Worst day based on rating:", "Day 3 (40.25)", "art/icon_list_worst.png"},
      {"Paid debt on:", "Day 9", "art/icon_list_special.png"},
      {"Moved to the suburbs on:", "Day 14", "art/icon_list_special.png"},
      {"Moved downtown on:", "Day 22", "art/icon_list_special.png"},
  };
  // Stops before the loop indexes expected by the length of rows.
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].title, expected[i].title);
    EXPECT_EQ(rows[i].result, expected[i].result) << rows[i].title;
    EXPECT_EQ(rows[i].icon, expected[i].icon) << rows[i].title;
  }

  // The fishball and kwek kwek rows wait for a cart above level 2, even when owned.
  gs.foodcart_level = 2;
  // The counts of 150 and 50 served are still in the statistics, so the cart's level alone must
  // hide both rows.
  for (const LifetimeRow& r : lifetimeRows(gs)) {
    EXPECT_NE(r.title, "Total Fishballs served:");
    EXPECT_NE(r.title, "Total Kwek Kwek served:");
  }
  // With the cart back at level 3 and just the fishballs taken away, one row must go and the other
  // stay, which shows that each has its own condition.
  gs.foodcart_level = 3, gs.fishballs_level = 0;
  int fishballs = 0, kk = 0;
  for (const LifetimeRow& r : lifetimeRows(gs)) {
    // The comparison adds 0 or 1, so a row listed twice would show up as 2.
    fishballs += r.title == "Total Fishballs served:";
    kk += r.title == "Total Kwek Kwek served:";
  }
  EXPECT_EQ(fishballs, 0);
  EXPECT_EQ(kk, 1);
}

// ---- the screen ----

StatsScreen& statsScreen(Harness& h) {
  // The reference belongs to whichever scene is current at the time of the call, so fetch it again
  // after opening a screen.
  auto* s = dynamic_cast<StatsScreen*>(h.app().scenes().current());
  // GoogleTest's ASSERT macros work only in functions that return void, so a wrong scene is
  // reported by an exception.
  if (!s) throw std::runtime_error("not on the stats screen");
  return *s;
}

// Gives the labels in the order of the bars, so index 0 belongs to the first day graphed.
std::vector<std::string> labelTexts(StatsScreen& s) {
  std::vector<std::string> out;
  for (const auto& l : s.barLabels()) out.push_back(l->text);
  return out;
}

TEST(StatsScreen, RealsSavedInTheRevenueGraphAreLabelledAsTheirNearestWholeCoins) {
  // Proves: a save holding reals where the revenue graph's whole numbers belong keeps them: continued from the title,
  // the stats screen labels 12.4 and 12.6 as 12 and 13 (no longer 0), and the console has nothing to say about them.
  TempDir dir;
  // The stream is a temporary that closes at the end of this statement, so the save is complete on
  // disk before the harness starts.
  std::ofstream(dir.str() + "/settings.json")
      << R"({"sfx": 1, "music": 0, "player_cash": 300, "num_days": 3, "data_to_graph": 1,)"
      << R"( "graph_revenues[1]": 12.4, "graph_revenues[2]": 12.6, "graph_items[1]": 4, "graph_items[2]": 5})";
  // The directory is declared before the harness and is therefore destroyed after it, so the game
  // keeps its files to the end.
  Harness h({.args = {}, .dataDir = dir.str()});
  h.advance(1500);
  h.tapImage("art/title_button_continue.png");
  h.advance(1500);  // the cross-fade, then the tabs' 600 ms
  ASSERT_EQ(h.scene(), "todo");
  h.tapImage("art/button_stats.png");
  h.advance(34);
  ASSERT_EQ(h.scene(), "stats");
  // The save holds just the first two revenues; the other five read as 0.
  EXPECT_EQ(labelTexts(statsScreen(h)), (std::vector<std::string>{"12", "13", "0", "0", "0", "0", "0"}));
  // The rounding is already in the game's state and is not done by the label alone.
  EXPECT_EQ(h.state()["graph_revenues"], json({12, 13, 0, 0, 0, 0, 0}));
  const json console = h.log()["console"];
  // Searching backwards from position 0 can match only at the start of the line, so this asks
  // whether the line begins with that text.
  for (const json& line : console)
    EXPECT_EQ(line.get<std::string>().rfind("Ignored settings key", 0), std::string::npos) << line;
}

TEST(StatsScreen, OnDayOneTheListIsEmptyAndEveryBarStandsAtTheFloor) {
  Harness h;
  openScreen(h, "stats",
             {{"num_days", 1},
              {"data_to_graph", 1},
              {"graph_revenues", {0, 0, 0, 0, 0, 0, 0}},
              {"graph_ratings", {0, 0, 0, 0, 0, 0, 0}},
              {"graph_items", {0, 0, 0, 0, 0, 0, 0}}});
  StatsScreen& s = statsScreen(h);
  ASSERT_EQ(s.bars().size(), 7u);
  // A day of zero still gets a hundredth of the height, so that the bar stays visible.
  for (const auto& b : s.bars()) EXPECT_DOUBLE_EQ(b->yScale, 0.01);
  EXPECT_EQ(labelTexts(s), std::vector<std::string>(7, "0"));
  EXPECT_TRUE(h.findText("Total Time played:").empty());
  // The zeros look alike in every series; the percent sign is what proves that the ratings were
  // drawn.
  h.tapImage("art/toggle_ratings.png");
  EXPECT_EQ(labelTexts(statsScreen(h)), std::vector<std::string>(7, "0%"));
}

TEST(StatsScreen, BarsStandOnOneBaseLineInDayOrderLabelledAtTheirFoot) {
  Harness h;
  openScreen(h, "stats", {{"num_days", 3}, {"data_to_graph", 2}, {"graph_items", {10, 20, 0, 0, 0, 0, 0}}});
  StatsScreen& s = statsScreen(h);
  const std::vector<double> heights = {0.5, 1, 0.01, 0.01, 0.01, 0.01, 0.01};
  // Asked of the screen rather than written as a number, so the graph can be moved without
  // changing this test.
  const double base = s.baseLineY();
  for (std::size_t i = 0; i < 7; ++i) {
    const auto& b = s.bars()[i];
    EXPECT_DOUBLE_EQ(b->yScale, heights[i]) << i;
    // Bar i has its x at 34 + 36 * i, from 34 for the first to 250 for the seventh.
    EXPECT_DOUBLE_EQ(b->x, 34 + 36.0 * static_cast<double>(i)) << "30-unit bars 6 apart";
    // Here y grows downwards, so yMax is the lower edge. Comparing it for each bar catches scaling
    // about the centre, which would lift the short bars off the line.
    EXPECT_DOUBLE_EQ(b->contentBounds().yMax, base) << "standing on the base line";
    EXPECT_DOUBLE_EQ(s.barLabels()[i]->contentBounds().yMax, base - 1);
    EXPECT_DOUBLE_EQ(s.barLabels()[i]->x, b->x);
  }
  // 20 is the largest value, so its factor is 1 and its bar fills the whole graph height.
  EXPECT_DOUBLE_EQ(s.bars()[1]->contentBounds().height(), StatsScreen::kGraphHeight) << "the largest at full height";
  EXPECT_EQ(labelTexts(s), (std::vector<std::string>{"10", "20", "0", "0", "0", "0", "0"}));
}

TEST(StatsScreen, ALossHangsBelowTheBaseLineAndAHugeDayKeepsItsLabelInItsSlot) {
  // The short screen, 480 units high, leaves the least room between the graph and the list.
  Harness h({.args = {"--screen-height", "960"}});
  openScreen(h, "stats",
             {{"num_days", 9}, {"data_to_graph", 1}, {"graph_revenues", {120, -60, 0, 250, 1234567890, 80, 310}}});
  StatsScreen& s = statsScreen(h);
  const auto& loss = s.bars()[1];
  // For a loss the upper edge touches the base line, where a gain has its lower edge.
  EXPECT_DOUBLE_EQ(loss->contentBounds().yMin, s.baseLineY()) << "hangs from the base line";
  // Next to a day of 1234567890 the loss of 60 would be far too thin to see at true scale; this
  // asks for the raised minimum.
  EXPECT_GT(loss->contentBounds().height(), 4);
  EXPECT_EQ(s.barLabels()[1]->text, "-60");
  EXPECT_LT(s.barLabels()[1]->color.g, 0.5) << "a loss reads in red";
  // A bar is 30 units wide; the tiny allowance is for rounding. The ten-digit label has to shrink
  // to fit.
  EXPECT_LE(s.barLabels()[4]->contentBounds().width(), 30.0 + 1e-9) << "the long label fits its bar";
  // Checks each bar, because the one that hangs is the likeliest to reach into the list.
  for (const auto& b : s.bars()) EXPECT_LE(b->contentBounds().yMax, StatsScreen::kListTop) << "above the list";
}

TEST(StatsScreen, RankNameAndGleamingStarsAtBothEnds) {
  for (int rank : {0, 5}) {
    Harness h;
    openScreen(h, "stats", {{"player_rank", rank}});
    EXPECT_FALSE(h.findText(rank == 0 ? "NEWBIE" : "TYCOON").empty());
    // The five plain marks show at any rank; the gleaming stars are sprites counted apart from
    // them.
    EXPECT_EQ(h.find("art/stats_starmark.png").size(), 5u);
    const int sprites = countKind(h.ok({{"op", "scene"}})["tree"], "sprite");
    EXPECT_EQ(sprites, rank) << "one gleaming star per rank";
    // Half of the 500 ms cycle, so a star that is playing must have left its first frame.
    h.advance(250);
    for (int i = 0; i < static_cast<int>(h.app().scenes().current()->view().numChildren()); ++i) {
      auto* star = dynamic_cast<Sprite*>(h.app().scenes().current()->view().child(static_cast<std::size_t>(i)));
      // The view also holds pictures and texts, which the cast turns into null. At rank 0 no
      // sprite is left and the loop checks nothing, which is why the count is tested first.
      if (!star) continue;
      EXPECT_EQ(star->sequence(), "star_gleam");
      EXPECT_TRUE(star->isPlaying());
      EXPECT_GT(star->frame(), 1) << "500 ms for six frames";
      EXPECT_DOUBLE_EQ(star->xScale, 0.5) << "the dense sheet at half scale";
    }
  }
}

TEST(StatsScreen, TogglesSaveLogAndRedrawEvenWhenAlreadyChosen) {
  Harness h;
  openScreen(h, "stats",
             {{"num_days", 4},
              {"data_to_graph", 1},
              {"sfx", 1},
              {"graph_revenues", {5, 6, 7, 0, 0, 0, 0}},
              {"graph_items", {1, 2, 3, 0, 0, 0, 0}}});
  EXPECT_TRUE(h.visible("art/toggle_revenues_down.png"));
  EXPECT_EQ(h.find("art/toggle_revenues_down.png").size(), 1u) << "only the chosen series looks held";
  EXPECT_FALSE(h.visible("art/toggle_items_down.png"));
  // Kept for comparison: a redraw must put a different object in its place.
  auto firstBar = statsScreen(h).bars()[0];
  // This series is chosen already, and the tap must still save, log and redraw.
  h.tapImage("art/toggle_revenues.png");
  // Stored once, since reading the log empties it and both the analytics and the sounds are
  // needed.
  json log = h.log();
  EXPECT_EQ(log["analytics"], json({"Graph_Revenues"}));
  EXPECT_EQ(log["sounds"], json({"sfx_tap"}));
  // Read from the save file, not from the running state, so the toggle must have saved at once.
  EXPECT_EQ(h.saveFile()["data_to_graph"], 1);
  EXPECT_NE(statsScreen(h).bars()[0], firstBar) << "the graph was drawn again";

  h.tapImage("art/toggle_items.png");
  EXPECT_EQ(h.log()["analytics"], json({"Graph_ItemsSold"}));
  EXPECT_EQ(h.saveFile()["data_to_graph"], 2);
  EXPECT_EQ(h.state()["data_to_graph"], 2);
  EXPECT_TRUE(h.visible("art/toggle_items_down.png"));
  EXPECT_FALSE(h.visible("art/toggle_revenues_down.png"));
  EXPECT_EQ(labelTexts(statsScreen(h)), (std::vector<std::string>{"1", "2", "3", "0", "0", "0", "0"}));
  h.tapImage("art/toggle_ratings.png");
  EXPECT_EQ(h.log()["analytics"], json({"Graph_Ratings"}));
  EXPECT_EQ(h.saveFile()["data_to_graph"], 3);
}

TEST(StatsScreen, TheFramesTutorialRuleAgainstTheTogglesOwn) {
  Harness h;
  const json tutorial = {{"enabled", true}, {"stats_done", 0}, {"stats", false}};
  // The page needs a rank above 0, which is why player_rank is 1 here.
  openScreen(h, "stats", {{"player_rank", 1}, {"tutorial", tutorial}, {"required_items", 0}, {"data_to_graph", 1}});
  ASSERT_TRUE(h.visible("art/tut_stats.png")) << "a ranked tutorial game sees the page";
  h.advance(600);
  // The first press while the page is up only closes it; a day must not start.
  h.tapImage("art/button_startday.png");
  h.advance(500);
  EXPECT_EQ(h.scene(), "stats") << "Start Day only closed the page";
  EXPECT_FALSE(h.visible("art/tut_stats.png"));
  EXPECT_EQ(h.state()["tutorial"]["stats_done"], 1);

  // The fields go on top of the game as it stands, so tutorial mode and stats_done 1 remain from
  // above. A stats flag of true brings the page up even so.
  openScreen(h, "stats", {{"tutorial", {{"stats", true}}}});
  ASSERT_TRUE(h.visible("art/tut_stats.png"));
  h.tapImage("art/toggle_items.png");
  EXPECT_EQ(h.saveFile()["data_to_graph"], 2) << "the toggle acts through the page";
  EXPECT_FALSE(h.visible("art/tut_stats.png")) << "and closes it";
  EXPECT_EQ(h.state()["tutorial"]["stats"], false);

  // Done once, a later visit shows no page; a rank-0 game never gets one.
  openScreen(h, "stats", {{"tutorial", {{"stats", false}}}});
  EXPECT_FALSE(h.visible("art/tut_stats.png"));
  // stats_done is put back to 0, so the rank alone must be what keeps the page away.
  openScreen(h, "stats", {{"player_rank", 0}, {"tutorial", {{"stats_done", 0}}}});
  EXPECT_FALSE(h.visible("art/tut_stats.png"));
}

TEST(StatsScreen, HoldingAStarShowsItsPageUntilTheFingerMovesOrLifts) {
  Harness h;
  openScreen(h, "stats", {{"player_rank", 2}});
  json marks = h.find("art/stats_starmark.png");
  std::vector<double> xs;
  for (const json& m : marks) xs.push_back(m["x"]);
  // Sorted from left to right, so xs[n - 1] is the star for rank n.
  std::sort(xs.begin(), xs.end());
  const double y = marks[0]["y"];
  // Sends one phase of a touch at the height of the marks. The id tells fingers apart, and the
  // second finger below needs its own.
  auto touch = [&](const char* phase, double x, int id = 1) {
    h.ok({{"op", "touch"}, {"phase", phase}, {"x", x}, {"y", y}, {"id", id}});
  };
  touch("began", xs[2]);
  EXPECT_TRUE(h.visible("art/tut_3stars.png"));
  touch("began", xs[4], 2);
  EXPECT_FALSE(h.visible("art/tut_5stars.png")) << "one page at a time";
  // Lifting the second finger must not close the page that the first one is holding open.
  touch("ended", xs[4], 2);
  EXPECT_TRUE(h.visible("art/tut_3stars.png"));
  // A single unit of movement is enough to close the page, and the finger is still down.
  touch("moved", xs[2] + 1);
  EXPECT_FALSE(h.visible("art/tut_3stars.png"));
  touch("ended", xs[2] + 1);
  touch("began", xs[0]);
  EXPECT_TRUE(h.visible("art/tut_1stars.png"));
  EXPECT_DOUBLE_EQ(h.find("art/tut_1stars.png")[0]["bounds"][1].get<double>(), 0) << "at the top of the screen";
  touch("ended", xs[0]);
  EXPECT_FALSE(h.visible("art/tut_1stars.png"));
}

TEST(StatsScreen, HeaderShowsNetWorthAndRatingTwiceAndTheLifetimeList) {
  Harness h;
  openScreen(h, "stats",
             {{"num_days", 5},
              {"net_worth", -250},
              {"overall_rating", 87.5},
              {"stats", {{"timeplayed", 61.25}, {"best_rating", 91}, {"best_rating_day", 4}}}});
  json worth = h.findText("-250");
  // The rating is written with two decimals, so 87.5 reads 87.50%.
  json rating = h.findText("87.50%");
  // Each text is drawn twice, and both copies must exist before they are indexed below.
  ASSERT_EQ(worth.size(), 2u);
  ASSERT_EQ(rating.size(), 2u);
  // Topmost first: the black copy over the white one 1 unit lower.
  EXPECT_DOUBLE_EQ(worth[1]["y"].get<double>() - worth[0]["y"].get<double>(), 1);
  EXPECT_DOUBLE_EQ(rating[1]["y"].get<double>() - rating[0]["y"].get<double>(), 1);
  EXPECT_FALSE(h.findText("61.25 (mins)").empty());
  // Joined from best_rating_day 4 and best_rating 91.
  EXPECT_FALSE(h.findText("Day 4 (91)").empty());
  EXPECT_FALSE(h.findText("Best day based on rating:").empty());
}

}  // namespace
}  // namespace mv::test
