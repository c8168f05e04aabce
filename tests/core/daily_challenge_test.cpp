/*
 * Follows a daily challenge from the draw, through the test at closing time, to the reminder text.
 * The draw puts a kind and a target into GameState, challengeMet judges a day's figures against
 * them, and testChallengeAtClosing records a success as a counter, a date key and a done flag.
 * Generators are seeded, and pairs with the same seed show that different branches use up the same
 * random numbers.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "core/CoreTestSupport.h"
#include "core/DailyChallenge.h"

namespace mv {
namespace {

TEST(DailyChallenge, DrawGivesAKindAndATargetInItsRange) {
  std::set<int> kinds;
  for (unsigned seed = 0; seed < 200; ++seed) {
    GameState s = launchValues("iPhone OS");
    // Set beforehand, so that the check below proves the draw clears it.
    s.dailychallenge_done = true;
    GameRandom random(seed);
    drawDailyChallenge(s, random, 6, 15);
    kinds.insert(s.dailychallenge_id);
    EXPECT_FALSE(s.dailychallenge_done);
    switch (s.dailychallenge_id) {
      case 1:
        EXPECT_TRUE(s.dailychallenge_number >= 40 && s.dailychallenge_number <= 43);
        break;
      case 2:
        EXPECT_TRUE(s.dailychallenge_number >= 96 && s.dailychallenge_number <= 100);
        break;
      case 3:
        EXPECT_TRUE(s.dailychallenge_number >= 4000 && s.dailychallenge_number <= 6000);
        break;
      // Kinds 4 and 5 belong to holidays, so on 15 June they count as failures.
      default:
        ADD_FAILURE() << "kind " << s.dailychallenge_id;
    }
  }
  // Across the 200 seeds each ordinary kind has to come up at least once.
  EXPECT_EQ(kinds, (std::set<int>{1, 2, 3}));
}

TEST(DailyChallenge, HolidaysTakeTheirKindAndKeepTheDrawnTarget) {
  struct Date {
    int month, day, kind;
  };
  // 25 December gives kind 4 and 31 December kind 5, whatever the seed.
  for (const Date d : {Date{12, 25, 4}, Date{12, 31, 5}}) {
    for (unsigned seed = 0; seed < 30; ++seed) {
      GameState ordinary = launchValues("iPhone OS");
      GameRandom a(seed);
      // The same seed on an ordinary date gives the target the holiday must keep.
      drawDailyChallenge(ordinary, a, 12, 24);

      GameState holiday = launchValues("iPhone OS");
      GameRandom b(seed);
      drawDailyChallenge(holiday, b, d.month, d.day);
      EXPECT_EQ(holiday.dailychallenge_id, d.kind);
      EXPECT_EQ(holiday.dailychallenge_number, ordinary.dailychallenge_number);
      // The next number agrees when both draws used up equally many, so a holiday does not shift
      // the rest of a seeded run.
      EXPECT_EQ(a.next(), b.next()) << "the holiday draws the same numbers";
    }
  }
}

// Month, day and year are run together: 5 January 2027 is 1, 5 and 2027, giving 152027.
TEST(DailyChallenge, DateKeyHasNoLeadingZeros) {
  EXPECT_EQ(challengeDateKey(2026, 12, 25), "12252026");
  EXPECT_EQ(challengeDateKey(2027, 1, 5), "152027");
  EXPECT_EQ(challengeDateKey(2027, 10, 1), "1012027");
  EXPECT_EQ(challengeDateKey(2027, 1, 10), "1102027");
}

struct MetCase {
  int kind, target, items, earnings, month, day;
  double rating;
  bool met;
};

TEST(DailyChallenge, EndOfDayTest) {
  // Kind 1 looks at the items, kind 2 at the rating, kind 3 at the earnings, and kinds 4 and 5 at
  // the date alone. Failing rows often make the other figures generous, such as 9999 earned beside
  // 41 of 42 items, so judging by the wrong figure would show. The sum 95.995 + 0.005 need not be
  // exactly 96 in binary, yet it has to meet 96.
  const MetCase cases[] = {
      {1, 42, 42, 0, 6, 1, 0, true},                                              // exactly the orders
      {1, 42, 41, 9999, 6, 1, 100, false},   {2, 100, 0, 0, 6, 1, 100.00, true},  // 100 is met only by a full rating
      {2, 100, 0, 0, 6, 1, 99.99, false},    {2, 96, 0, 0, 6, 1, 95.995 + 0.005, true},
      {3, 4000, 0, 4000, 6, 1, 0, true},     {3, 4000, 50, 3999, 6, 1, 100, false},
      {3, 4000, 0, -20, 6, 1, 0, false},  // a day of losses
      {4, 0, 0, 0, 12, 25, 0, true},         {4, 0, 99, 99999, 12, 26, 100, false},
      {5, 0, 0, 0, 12, 31, 0, true},         {5, 0, 0, 0, 1, 31, 0, false},
      {0, 0, 99, 99999, 12, 25, 100, false},  // no challenge drawn
      {9, 0, 99, 99999, 12, 25, 100, false},
  };
  for (const MetCase& c : cases)
    EXPECT_EQ(challengeMet(c.kind, c.target, c.items, c.rating, c.earnings, c.month, c.day), c.met)
        << "kind " << c.kind << " target " << c.target;
}

TEST(DailyChallenge, ClosingTestRecordsASuccessOnlyWithTheBustAndOncePerDate) {
  struct Case {
    const char* name;
    int kind, target, goldencat;
    int month, day;
    double rating;
    bool met;
  };
  // The last row fails only for want of sel_goldencat: its date is the one that succeeds in the
  // first row.
  const Case cases[] = {
      {"Christmas Day", 4, 41, 1, 12, 25, 0, true},
      {"the day after Christmas", 4, 41, 1, 12, 26, 100, false},
      {"a rating of 100 for a target of 100", 2, 100, 1, 6, 15, 100.00, true},
      {"99.99 for a target of 100", 2, 100, 1, 6, 15, 99.99, false},
      {"no bust", 4, 41, 0, 12, 25, 100, false},
  };
  for (const Case& c : cases) {
    GameState s = launchValues("iPhone OS");
    s.dailychallenge_id = c.kind;
    s.dailychallenge_number = c.target;
    s.sel_goldencat = c.goldencat;
    // Differs from the key of every case, so it must not block a new success, and a failed day has
    // to leave it in place.
    s.lastchallengedate = "6142026";  // an old success
    s.dailychallenge_ctr = 2;
    // Items and earnings are 0, so only the date or the rating can meet the challenge.
    EXPECT_EQ(testChallengeAtClosing(s, 0, c.rating, 0, 2026, c.month, c.day), c.met) << c.name;
    const std::string key = challengeDateKey(2026, c.month, c.day);
    EXPECT_EQ(s.dailychallenge_ctr, c.met ? 3 : 2) << c.name;
    EXPECT_EQ(s.dailychallenge_done, c.met) << c.name;
    EXPECT_EQ(*s.lastchallengedate, c.met ? key : "6142026") << c.name;
    EXPECT_TRUE(challengeDoneToday(s, key) == c.met) << c.name;
    // A second day on the same date does not count again.
    EXPECT_FALSE(testChallengeAtClosing(s, 0, 100, 0, 2026, c.month, c.day) && c.met) << c.name;
  }
}

TEST(DailyChallenge, ReminderSpeaksOfFoodOrOfTheChallenge) {
  std::set<std::string> texts;
  // Sixty seeds are enough for each of the three food words to turn up.
  for (unsigned seed = 0; seed < 60; ++seed) {
    GameState s = launchValues("iPhone OS");
    GameRandom random(seed);
    texts.insert(reminderText(s, random));
  }
  EXPECT_EQ(texts, (std::set<std::string>{"Your customers are craving for some corndogs! Ready to start your day?",
                                          "Your customers are craving for some french fries! Ready to start your day?",
                                          "Your customers are craving for some fishballs! Ready to start your day?"}));

  GameState owner = launchValues("iPhone OS");
  owner.sel_goldencat = 1;
  GameRandom a(5), b(5);
  EXPECT_EQ(reminderText(owner, a),
            "A new Daily Challenge is available! Unlock a new item by completing this challenge!");
  // The text is dropped; the call is made only to move b on as far as a.
  reminderText(launchValues("iPhone OS"), b);
  EXPECT_EQ(a.next(), b.next()) << "the food word is drawn either way";
}

}  // namespace
}  // namespace mv
