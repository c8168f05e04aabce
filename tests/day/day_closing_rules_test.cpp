// The closing's and the sharing's pure rules as tables: the rank tests, the achievements'
// progress, the time played, the rent, where Continue leads, the tweet text, its escaping
// and bonus, and the in-day tutorial's flags and holds.
#include <gtest/gtest.h>

#include <set>

#include "day/Closing.h"
#include "day/DayRules.h"
#include "day/Sharing.h"
#include "support/CaseNames.h"

namespace mv {
namespace {

using test::NameOfCase;

// A player as the books find them at a closing.
GameState player(int rank, int day) {
  // Every test here that calls settleBooks starts from this player, so a changed default reaches
  // the rank, achievement and rent expectations alike.
  GameState gs;
  gs.player_rank = rank;
  gs.num_days = day;
  gs.foodcart_level = 1;
  gs.selected_location = 1;
  gs.graph_revenues.assign(7, 0);
  gs.graph_items.assign(7, 0);
  gs.graph_ratings.assign(7, 0.0);
  return gs;
}

// One closing: the state before it, what the day brought, and what must hold afterwards. In the
// rows below, whichNews is 0 wherever no paper is shown.
struct RankCase {
  std::string name;
  int rank, day;  // before the closing; `day` is the closed day's number
  int netWorthBefore, itemsBefore, cart, debt;
  int servedToday, netChangeToday;
  int rankAfter;
  bool rankedUp, news;
  int whichNews;
};
// GoogleTest finds this by argument lookup and prints the case's name on a failure; without it the
// struct would be shown as raw bytes.
void PrintTo(const RankCase& c, std::ostream* os) { *os << c.name; }

class ClosingRank : public ::testing::TestWithParam<RankCase> {};

TEST_P(ClosingRank, TestedFromTheTopDownOneStarAtMost) {
  const RankCase& c = GetParam();
  GameState gs = player(c.rank, c.day);
  // These are totals before the day, and the rank tests see them with today's figures added: 490 +
  // 10 items reach the 500 for rank 3, and 24000 + 1000 reaches the 25000 for rank 4, while 24000
  // + 999 does not.
  gs.net_worth = c.netWorthBefore;
  gs.stats.itemssold = c.itemsBefore;
  gs.foodcart_level = c.cart;
  gs.initial_debt = c.debt;
  DayState day;
  day.items_served = c.servedToday;
  day.net_change = c.netChangeToday;
  // A fixed seed makes whatever the closing draws the same on each run.
  GameRandom random(5);
  const ClosingReport report = settleBooks(gs, day, random);
  EXPECT_EQ(gs.player_rank, c.rankAfter);
  EXPECT_EQ(day.ranked_up, c.rankedUp);
  EXPECT_EQ(day.show_news, c.news);
  EXPECT_EQ(gs.whichNews, c.whichNews);
  // The closing itself moves the day on, so the tycoon checks below compare with c.day, the closed
  // day, and not with gs.num_days.
  EXPECT_EQ(gs.num_days, c.day + 1);
  // Only the step from rank 4 to 5 records the day and sends the event. The jolly jeep row closes
  // day 60, so it expects stats.tycoon 60 and Became_Tycoon_on_Day_60; the other rows expect 0 and
  // no event.
  const bool tycoon = c.rankAfter == 5 && c.rank == 4;
  EXPECT_EQ(gs.stats.tycoon, tycoon ? c.day : 0);
  EXPECT_EQ(report.events, tycoon ? std::vector<std::string>{"Became_Tycoon_on_Day_" + std::to_string(c.day)}
                                  : std::vector<std::string>{});
}

// Columns: rank and closed day; net worth and items sold before the day, cart, debt;
// today's items and net change; then the rank after, a star, a paper and which.
INSTANTIATE_TEST_SUITE_P(
    Day, ClosingRank,
    ::testing::Values(
        RankCase{"first day earns apprentice", 0, 1, 0, 0, 1, 0, 0, 0, 1, true, false, 0},
        RankCase{"second day brings the first paper", 1, 2, 0, 0, 1, 0, 0, 0, 1, false, true, 1},
        RankCase{"day 13 is too early for entrepreneur", 1, 13, 0, 0, 1, 0, 0, 0, 1, false, false, 0},
        RankCase{"day 14 earns entrepreneur", 1, 14, 0, 0, 1, 0, 0, 0, 2, true, false, 0},
        RankCase{"499 items are not enough", 2, 30, 0, 489, 1, 0, 10, 0, 2, false, false, 0},
        RankCase{"the 500th item earns businessman", 2, 30, 0, 490, 1, 0, 10, 0, 3, true, true, 2},
        RankCase{"rich on day 24 waits", 3, 24, 24000, 900, 1, 0, 0, 1000, 3, false, false, 0},
        RankCase{"rich on day 25 is a big timer", 3, 25, 24000, 900, 1, 0, 0, 1000, 4, true, false, 0},
        RankCase{"24999 is not rich", 3, 40, 24000, 900, 1, 0, 0, 999, 3, false, false, 0},
        RankCase{"the jolly jeep without debt makes a tycoon", 4, 60, 90000, 3000, 5, 0, 0, 0, 5, true, true, 3},
        RankCase{"no tycoon in debt", 4, 60, 90000, 3000, 5, 500, 0, 0, 4, false, false, 0},
        RankCase{"no tycoon on another cart", 4, 60, 90000, 3000, 6, 0, 0, 0, 4, false, false, 0},
        RankCase{"every rule met still gives one star", 1, 40, 90000, 3000, 5, 0, 0, 0, 2, true, false, 0}),
    NameOfCase{});

TEST(ClosingBooks, AchievementsReportTheirProgressInTheirOrder) {
  GameState gs = player(1, 33);
  gs.loggedIntoGC = true;
  gs.net_worth = 10000;
  // With today's share added, the items come to 220 + 30 = 250 and the time played to 27.57 + 2.43
  // = 30 hours, 2.43 being what a closing at 1020 counts for.
  gs.stats.itemssold = 220;
  gs.stats.timeplayed = 27.57;
  DayState day;
  day.clock = 1020;
  day.items_served = 30;
  day.rating = 99;
  day.earnings = 600;
  day.net_change = 600;
  GameRandom random(3);
  const ClosingReport r = settleBooks(gs, day, random);
  // The lifetime figures include today; the net worth is the one before today's change.
  // Day 33 at rank 1 also passes entrepreneur's test, which reports its 100 last.
  const std::vector<AchievementReport> expected = {{"0302201009", 100}, {"0302201010", 100},
                                                   {"0302201027", 100}, {"0302201011", 25},
                                                   {"0302201012", 50},  {"0302201028", 100.0 * 33 / 99},
                                                   {"0302201029", 20},  {"0302201013", 100},
                                                   {"0302201014", 100}, {"0302201007", 100.0 * 10600 / 25000},
                                                   {"0302201006", 50},  {"0302201005", 100}};
  // Must stop the test on a mismatch, since the loop indexes both lists by the expected size. The
  // loop also pins the order of the reports.
  ASSERT_EQ(r.achievements.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(r.achievements[i].id, expected[i].id) << i;
    EXPECT_NEAR(r.achievements[i].percent, expected[i].percent, 1e-9) << expected[i].id;
  }

  // Below every threshold the counted ones still report, and none reads below 0.
  GameState poor = player(0, 1);
  // A negative net worth tests the lower bound: taken plainly as a share of 25000, -400 would read
  // -1.6 percent.
  poor.net_worth = -400;
  DayState quiet;
  GameRandom random2(3);
  // A set leaves order and repeats out of the comparison, so this half checks only which ids are
  // reported.
  std::set<std::string> ids;
  for (const auto& a : settleBooks(poor, quiet, random2).achievements) {
    ids.insert(a.id);
    EXPECT_GE(a.percent, 0) << a.id;
  }
  // 0302201001 is not in the longer list above. It is reported here for a player who closes day 1
  // at rank 0, as in the first row of the rank table.
  EXPECT_EQ(ids, (std::set<std::string>{"0302201011", "0302201012", "0302201028", "0302201029", "0302201007",
                                        "0302201006", "0302201005", "0302201001"}));
}

TEST(ClosingBooks, TimePlayedByClosingTimeAndTheRentOnItsFifteenthDay) {
  // The first entry has to name std::pair, because the element type of the whole list is deduced
  // from it.
  for (auto [clock, hours] : {std::pair{1020, 2.43}, {1080, 2.57}, {1140, 2.71}, {1200, 2.86}})
    EXPECT_DOUBLE_EQ(timePlayedFor(clock), hours) << clock;

  struct Rent {
    int location, low, high;
  };
  // Both ends of a range are allowed. Each location gets a single draw on its rent day, so this
  // shows that the price stays within the range, not that the ends are reached.
  for (const Rent& r : {Rent{1, 20, 25}, Rent{2, 50, 55}, Rent{3, 80, 85}, Rent{4, 120, 150}, Rent{5, 200, 300},
                        Rent{6, 300, 400}, Rent{7, 400, 500}}) {
    // The count before the closing decides: 15 sets a price and becomes 16, while 14 and 16 on
    // either side only count on and leave the price at 0.
    for (int rentDays : {14, 15, 16}) {
      GameState gs = player(1, 20);
      gs.selected_location = r.location;
      gs.rent_days = rentDays;
      DayState day;
      GameRandom random(static_cast<std::uint32_t>(r.location * 31 + rentDays));
      settleBooks(gs, day, random);
      EXPECT_EQ(gs.rent_days, rentDays + 1);
      if (rentDays == 15) {
        EXPECT_GE(gs.rent_price, r.low) << r.location;
        EXPECT_LE(gs.rent_price, r.high) << r.location;
      } else {
        EXPECT_EQ(gs.rent_price, 0) << r.location << " after " << rentDays;
      }
    }
  }
}

TEST(ClosingBooks, ContinueLeadsToTheNewsThenTheStarsThenTheList) {
  struct Case {
    bool news, rankedUp;
    int sceneCtr;
    const char* screen;
    bool advert;
    int sceneCtrAfter;
  };
  // The news wins over the stars when both are due, and neither touches the counter, even at 5.
  // Only the way to the list looks at it: 1 stays as it is without an advert, while 2 or more
  // shows one and starts again from 0.
  for (const Case& c : {Case{true, true, 2, "np", false, 2}, Case{false, true, 5, "stats", false, 5},
                        Case{false, false, 1, "todo", false, 1}, Case{false, false, 2, "todo", true, 0},
                        Case{false, false, 3, "todo", true, 0}}) {
    DayState day;
    day.show_news = c.news;
    day.ranked_up = c.rankedUp;
    GameState gs;
    gs.sceneCtr = c.sceneCtr;
    // This call also sets showAd and the counter in `gs`, so it has to come before the two checks
    // below.
    EXPECT_EQ(screenAfterDay(day, gs), c.screen);
    EXPECT_EQ(gs.showAd, c.advert) << c.screen << " " << c.sceneCtr;
    EXPECT_EQ(gs.sceneCtr, c.sceneCtrAfter);
  }
}

TEST(ClosingSummary, HeadlinesLinesAndRatings) {
  // After a rank gained, the headline is fixed and the drawn number does not matter.
  EXPECT_EQ(summaryHeadline(true, 3), "Level Up!");
  std::set<std::string> drawn;
  for (int d = 1; d <= 8; ++d) drawn.insert(summaryHeadline(false, d));
  // Eight different texts from eight draws means that no two numbers share a headline.
  EXPECT_EQ(drawn.size(), 8u);
  EXPECT_EQ(rankLine(5), "You're now a TYCOON!");
  EXPECT_EQ(rankLine(1), "You've earned a STAR!");
  EXPECT_EQ(ratingText(85), "85.00%");
  EXPECT_EQ(ratingText(93.33), "93.33%");
  EXPECT_EQ(ratingText(0), "0.00%");
}

TEST(Sharing, TextsInTheirThreeForms) {
  const std::string link = "http://store.example/ios";
  DayState day;
  day.items_served = 12;
  day.earnings = 85;
  EXPECT_EQ(tweetText(day, 2, 9, link), "Yay! I served 12 streetfood & earned 85 coins in #Munchvale today! " + link);
  day.ranked_up = true;
  EXPECT_EQ(tweetText(day, 2, 9, link),
            "Yay! I served 12 streetfood, earned 85 coins & gained a star in #Munchvale today! " + link);
  // ranked_up is still set from above; with rank 5 the text takes its third form, which gives the
  // day and leaves out the items and coins.
  EXPECT_EQ(tweetText(day, 5, 61, link), "I just became a #Munchvale today! Day 61! " + link);
}

TEST(Sharing, EscapingChangesOnlySpacesHashesAndAmpersands) {
  struct Case {
    const char* text;
    const char* escaped;
  };
  for (const Case& c : {Case{"a b", "a%20b"}, Case{"#x&y", "%23x%26y"}, Case{"100%! ?=/:", "100%!%20?=/:"},
                        Case{"", ""}, Case{"  ", "%20%20"}})
    EXPECT_EQ(escapeTweet(c.text), c.escaped) << c.text;
  // The address may end in a slash or not; both forms give a single slash before "intent".
  EXPECT_EQ(tweetAddress("https://t.example/", "a #b"), "https://t.example/intent/tweet?text=a%20%23b");
  EXPECT_EQ(tweetAddress("https://t.example", "a"), "https://t.example/intent/tweet?text=a");
}

TEST(Sharing, BonusIsFivePercentWithHalvesTakenUpwards) {
  struct Case {
    int earnings, bonus;
  };
  // A half goes towards the larger number, also below zero: 130 gives 6.5 and so 7, -30 gives -1.5
  // and so -1, and -10 gives -0.5 and so 0. Rounding halves away from zero would break the
  // negative rows.
  for (const Case& c : {Case{130, 7}, Case{-30, -1}, Case{0, 0}, Case{9, 0}, Case{10, 1}, Case{29, 1}, Case{30, 2},
                        Case{-10, 0}, Case{-11, -1}, Case{-31, -2}, Case{5999, 300}})
    EXPECT_EQ(tweetBonus(c.earnings), c.bonus) << c.earnings;
}

TEST(DayTutorialRules, FlagsArmedMarkedAndHeld) {
  Tutorial t;
  armDayTutorial(t);
  for (int n = 1; n <= 7; ++n) EXPECT_FALSE(t.game[n]) << "the tutorial is off";
  t.enabled = true;
  // A page flag already marked as done is skipped when arming, so only flag 3 stays off. The flags
  // are counted from 1.
  t.game_done[3] = 1;
  armDayTutorial(t);
  for (int n = 1; n <= 7; ++n) EXPECT_EQ(t.game[n], n != 3) << n;
  // Marking as read does two things: it drops the flag now and records it as done, which is what
  // keeps a later arming from raising it again.
  markTutorialRead(t, 6);
  EXPECT_FALSE(t.game[6]);
  EXPECT_EQ(t.game_done[6], 1);

  // Pages and flags are numbered differently: pages 6 and 7 share flag 6, so page 8 has flag 7.
  EXPECT_EQ(tutorialFlagOf(1), 1);
  EXPECT_EQ(tutorialFlagOf(6), 6);
  EXPECT_EQ(tutorialFlagOf(7), 6);
  EXPECT_EQ(tutorialFlagOf(8), 7);

  const TimerSet order{DayTimer::kClock, DayTimer::kPatience};
  const TimerSet handOver{DayTimer::kClock, DayTimer::kLeave};
  struct Case {
    int page;
    BuiltOrder built;
    TimerSet holds;
  };
  // Pages 3, 4 and 5 hold the clock and the patience until their own step is right: sticks, then
  // corndogs, then gravy. Each looks only at its own part, so page 4 lets go for corndogs even in
  // a carton.
  for (const Case& c :
       {Case{1, {}, {}}, Case{2, {}, order}, Case{3, {1, kCartons, 0, 0}, order}, Case{3, {1, kSticks, 0, 0}, {}},
        Case{4, {2, kCartons, kFries, kNoSauce}, order}, Case{4, {2, kCartons, kCorndogs, kNoSauce}, {}},
        Case{5, {3, kCartons, kCorndogs, kHotSauce}, order}, Case{5, {3, kCartons, kCorndogs, kGravy}, {}},
        Case{6, {}, handOver}, Case{7, {}, handOver}, Case{8, {}, handOver}})
    EXPECT_EQ(tutorialPageHolds(c.page, c.built), c.holds) << "page " << c.page;
  // The timers held during the order pages are given back at page 5 and not before; pages 6 to 8
  // release the same pair they hold.
  for (int page : {1, 2, 3, 4}) EXPECT_TRUE(tutorialPageReleases(page).empty()) << page;
  EXPECT_EQ(tutorialPageReleases(5), order);
  for (int page : {6, 7, 8}) EXPECT_EQ(tutorialPageReleases(page), handOver);
}

}  // namespace
}  // namespace mv
