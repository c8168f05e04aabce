// The catalogue as a pure function of the game state: which rows show, in which
// order, with which titles and prices, and the count of required items.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "business/Catalogue.h"
#include "business/Purchases.h"
#include "support/CaseNames.h"

namespace mv::test {
namespace {

// A fixed day handed to buildCatalogue, so the rows do not depend on the real date. A
// lastchallengedate equal to this text means that today's challenge is already met.
const char* const kToday = "6152026";

// A game as loadData leaves it, before the first purchase.
GameState newGame() {
  // Starts from the launch values and sets only what the catalogue tests need. The cash source 1
  // is the one that brings no debt row, so the row lists below stay free of it.
  GameState s = launchValues("iPhone OS");
  s.location_level = s.selected_location = 1;
  s.gravy_level = s.hotsauce_level = 1;
  s.cash_source = 1;
  // The member pointer in each range names the price to fill. Taking the low end gives the same
  // prices on every run.
  for (const PriceRange& p : kPriceRanges) s.price.*p.field = p.low;
  return s;
}

// After the three required items of day 1.
GameState pastDayOne(int day) {
  // Builds on newGame and sets the levels and the permit that the required rows ask for: on day 1
  // the list shrinks from 1, 2, 3, 4 to 1 alone, and the required count from 3 to 0. The day is a
  // parameter because it decides which sections are open.
  GameState s = newGame();
  s.num_days = day;
  s.foodcart_level = s.foodtray_level = 1;
  s.permit = 1;
  s.corndogs_level = s.fries_level = s.kk_level = s.fishballs_level = 1;
  return s;
}

// Day 3 with the day-2 upgrades and the first two items bought: only the category
// rows of the three sections up to then remain.
GameState quietDayThree() {
  // Corndogs and fries at level 2 take away rows 7 and 8, and the speakers and the storage box at
  // level 1 clear the first items of day 3. Rows 1, 6 and 35 remain, a base on which a single
  // added row stands out.
  GameState s = pastDayOne(3);
  s.corndogs_level = s.fries_level = 2;
  s.speakers_level = s.storagebox_level = 1;
  return s;
}

// Keeps the order of the rows, so comparing the ids also checks how the catalogue is sorted.
std::vector<int> idsOf(const std::vector<CatalogueRow>& rows) {
  std::vector<int> ids;
  for (const CatalogueRow& r : rows) ids.push_back(r.id);
  return ids;
}

// For tests about a single row; the other rows in the list may change without affecting them.
bool has(const std::vector<CatalogueRow>& rows, int id) {
  for (const CatalogueRow& r : rows)
    if (r.id == id) return true;
  return false;
}

// The state is a function, so each test builds its own fresh game when it runs. The required
// number is what the catalogue must leave in required_items for that state.
struct ListCase {
  const char* name;
  std::function<GameState()> state;
  std::vector<int> ids;
  int required;
};

// GoogleTest finds this overload by the type of its argument and prints the case's name instead of
// its raw bytes.
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class CatalogueList : public ::testing::TestWithParam<ListCase> {};

TEST_P(CatalogueList, ShowsTheseRowsInOrder) {
  GameState s = GetParam().state();
  // Besides returning the rows, the call writes the number of required items into s. That is why s
  // is a copy that can be changed and why required_items is read only afterwards.
  auto rows = buildCatalogue(s, kToday);
  EXPECT_EQ(idsOf(rows), GetParam().ids);
  EXPECT_EQ(s.required_items, GetParam().required);
}

// Most cases change a few fields of a state used by another case, so the difference between two id
// lists shows what those fields do. A new catalogue row that fits one of these states has to be
// added to its list, in its place.
INSTANTIATE_TEST_SUITE_P(
    States, CatalogueList,
    ::testing::Values(ListCase{"day 1 of a new game", newGame, {1, 2, 3, 4}, 3},
                      ListCase{"day 1 with the three required items bought", [] { return pastDayOne(1); }, {1}, 0},
                      ListCase{"day 2 offline", [] { return pastDayOne(2); }, {1, 6, 7, 8}, 0},
                      ListCase{"day 2 online: the video offer",
                               [] {
                                 // The same day 2 as the case before, but online: rows 74 and 75
                                 // join the end of the list, and neither is required.
                                 GameState s = pastDayOne(2);
                                 s.online = true;
                                 return s;
                               },
                               {1, 6, 7, 8, 74, 75},
                               0},
                      ListCase{"an empty upgrades section still shows",
                               [] {
                                 // Both upgrades of day 2 are bought, so rows 7 and 8 go, yet
                                 // their heading, row 6, stays with nothing under it.
                                 GameState s = pastDayOne(2);
                                 s.corndogs_level = s.fries_level = 2;
                                 return s;
                               },
                               {1, 6},
                               0},
                      ListCase{"rent due on any day",
                               [] {
                                 // Without rent this state lists 1, 6 and 35. A rent other than
                                 // zero adds row 5 in its place by order, and since rent must be
                                 // paid the required count rises to 1.
                                 GameState s = quietDayThree();
                                 s.rent_price = 22;
                                 return s;
                               },
                               {1, 5, 6, 35},
                               1},
                      ListCase{"day 8: characters, the page offer, the suburbs, the bigger cart",
                               [] {
                                 // The raised levels remove the earlier upgrades. Beyond the
                                 // headings 1, 6 and 35 and the online rows 74 and 75, day 8 then
                                 // brings rows 12, 13, 49, 50 and 76.
                                 GameState s = pastDayOne(8);
                                 s.online = true;
                                 s.foodcart_level = 2;
                                 s.corndogs_level = s.fries_level = s.gravy_level = s.hotsauce_level = 2;
                                 s.speakers_level = s.storagebox_level = 1;
                                 return s;
                               },
                               {1, 6, 12, 13, 35, 49, 50, 74, 75, 76},
                               0},
                      ListCase{"a level-6 cart at location 4 never sees Star City",
                               [] {
                                 // Nearly everything is bought, so only the headings 1, 6, 35 and
                                 // 49 are left. Row 30 is missing although the location is 4,
                                 // because it asks for a cart at level 5 and this one is already
                                 // at 6.
                                 GameState s = pastDayOne(40);
                                 s.foodcart_level = 6;
                                 s.location_level = 4;
                                 s.corndogs_level = s.fries_level = s.kk_level = s.fishballs_level = 3;
                                 s.gravy_level = s.hotsauce_level = 3;
                                 s.foodtray_level = 3;
                                 s.timeLimit = 1140;
                                 s.speakers_level = 2;
                                 s.storagebox_level = s.menu_level = s.music_level = s.staff_level = 1;
                                 s.charm_level = s.tipjar_level = 2;
                                 // The slots count from 1, not 0. The 14 male and 8 female slots
                                 // make 22, as many as the character rows 50 to 71, so unlocking
                                 // them all empties that section.
                                 for (int i = 1; i <= 14; ++i) s.unlockedMaleChar[i] = 1;
                                 for (int i = 1; i <= 8; ++i) s.unlockedFemaleChar[i] = 1;
                                 return s;
                               },
                               {1, 6, 35, 49},
                               0},
                      ListCase{"the bust with today's challenge open",
                               [] {
                                 // The bust is active and the last challenge was met on another
                                 // day, so rows 72 and 73 appear.
                                 GameState s = quietDayThree();
                                 s.sel_goldencat = 1;
                                 s.lastchallengedate = "6142026";
                                 return s;
                               },
                               {1, 6, 35, 72, 73},
                               0},
                      ListCase{"the bust with today's challenge met",
                               [] {
                                 // Differs from the case before only in the date: it now equals
                                 // today, and both challenge rows are gone.
                                 GameState s = quietDayThree();
                                 s.sel_goldencat = 1;
                                 s.lastchallengedate = kToday;
                                 return s;
                               },
                               {1, 6, 35},
                               0}),
    NameOfCase{});

TEST(Catalogue, TheDebtRowFollowsTheSourceOfTheFunds) {
  struct Case {
    int source;
    const char* title;  // null: no debt row
  };
  for (const Case& c : {Case{1, nullptr}, Case{2, "Pay your folks"}, Case{3, "Bail your toy collection"},
                        Case{4, "Pay cooperative loan"}}) {
    // Each source gets the same debt of 417, so the source alone decides. Source 1 shows no row
    // even though the debt is not zero.
    GameState s = pastDayOne(4);
    s.cash_source = c.source;
    s.initial_debt = 417;
    auto rows = buildCatalogue(s, kToday);
    // Must be an assertion: if a debt row appeared for source 1, the title check below would
    // compare a string with a null pointer.
    ASSERT_EQ(has(rows, kDebtRow), c.title != nullptr) << c.source;
    for (const CatalogueRow& r : rows) {
      if (r.id != kDebtRow) continue;
      EXPECT_EQ(r.title, c.title);
      EXPECT_EQ(r.price, 417);
      EXPECT_EQ(r.subtitle, "Live a worry-free life!");
    }
  }
  // Source 4 showed the row with a debt of 417; with the debt at 0 it must go. The row therefore
  // needs both a source that lends and something left to pay.
  GameState paid = pastDayOne(4);
  paid.cash_source = 4;
  paid.initial_debt = 0;
  EXPECT_FALSE(has(buildCatalogue(paid, kToday), kDebtRow));
}

TEST(Catalogue, TheJingleOnlyWhileTheSpeakersAreAtLevelOne) {
  // Level 0 has no speakers to play the jingle on, level 1 offers it, and level 2 is past it. The
  // day stays at 30, so the level is the only thing that changes.
  for (int level : {0, 1, 2}) {
    GameState s = pastDayOne(30);
    s.speakers_level = level;
    EXPECT_EQ(has(buildCatalogue(s, kToday), 42), level == 1) << level;
  }
}

TEST(Catalogue, TheStarCityChainNeedsACartOfExactlyLevelFive) {
  // One level below, the exact level and one above: a test for "at least 5" in the catalogue would
  // pass 4 and 5 but fail at 6.
  for (int cart : {4, 5, 6}) {
    GameState s = pastDayOne(36);
    s.foodcart_level = cart;
    s.location_level = 4;
    EXPECT_EQ(has(buildCatalogue(s, kToday), 30), cart == 5) << cart;
  }
  GameState s = pastDayOne(36);
  // This state keeps the level 1 cart from pastDayOne, so row 31 depends on the location reached
  // and not on the level 5 cart that row 30 needs.
  s.location_level = 5;
  EXPECT_TRUE(has(buildCatalogue(s, kToday), 31)) << "the Food Expo follows Star City";
}

TEST(Catalogue, ChallengeSuccessesOpenTheRewardsOneAfterAnother) {
  // Row opened by each count, with what else it needs.
  const std::vector<int> opened = {66, 67, 32, 68, 34, 33, 69, 70, 71};
  // The row at index i opens once the count is greater than i, and it stays open. A count of 0
  // opens none, 3 opens rows 66, 67 and 32, and 9 opens all nine.
  for (int ctr = 0; ctr <= 9; ++ctr) {
    GameState s = pastDayOne(3);
    s.dailychallenge_ctr = ctr;
    // The location, the time limit and the cart meet the other conditions of these rows
    // beforehand, so that the count alone decides.
    s.location_level = 6;
    s.timeLimit = 1140;
    s.foodcart_level = 5;
    auto rows = buildCatalogue(s, kToday);
    for (std::size_t i = 0; i < opened.size(); ++i) {
      const bool open = ctr > static_cast<int>(i);
      // The characters' section opens on day 8: check the premium characters there.
      if (opened[i] >= 66) continue;
      EXPECT_EQ(has(rows, opened[i]), open) << "ctr " << ctr << " row " << opened[i];
    }
    // Only the day changes, and the list must be built again because rows still holds what day 3
    // gave. Now the rows from 66 up can be checked against the same count.
    s.num_days = 8;
    rows = buildCatalogue(s, kToday);
    for (std::size_t i = 0; i < opened.size(); ++i)
      if (opened[i] >= 66) {
        EXPECT_EQ(has(rows, opened[i]), ctr > static_cast<int>(i)) << ctr << " " << opened[i];
      }
  }
}

TEST(Catalogue, ChallengeRowTitleByKind) {
  // Kinds 1 to 3 put the target into the title. Kinds 4 and 5 name a day instead, and their target
  // of 41 must not show up in it.
  struct Case {
    int kind, target;
    const char* title;
  };
  for (const Case& c : {Case{1, 42, "Serve 42 orders in a day"}, Case{2, 100, "Get a 100% daily rating"},
                        Case{3, 4500, "Earn 4500 coins in a day"}, Case{4, 41, "Operate on Christmas Day"},
                        Case{5, 41, "Operate on New Year's Eve"}}) {
    GameState s = pastDayOne(3);
    // The challenge row depends on the bust being active, so it is switched on before the kind is
    // chosen.
    s.sel_goldencat = 1;
    s.dailychallenge_id = c.kind;
    s.dailychallenge_number = c.target;
    for (const CatalogueRow& r : buildCatalogue(s, kToday)) {
      if (r.id != kChallengeRow) continue;
      EXPECT_EQ(r.title, c.title);
      EXPECT_EQ(r.subtitle, "Unlock a random game item!");
      EXPECT_EQ(r.rowtype, kNoPrice);
      EXPECT_EQ(r.image, "art/icon_dc.png");
    }
  }
}

TEST(Catalogue, CharactersComeWithTheirOwnTextsAndLockedSlotsOnly) {
  GameState s = pastDayOne(70);
  // Day 70, rank 5 and nine challenge successes together satisfy what the character rows ask for,
  // so an already unlocked slot is the only reason left for a row to be missing.
  s.player_rank = 5;
  s.dailychallenge_ctr = 9;
  s.unlockedMaleChar[4] = 1;  // Count Ketchula
  auto rows = buildCatalogue(s, kToday);
  std::set<int> chars;
  for (const CatalogueRow& r : rows) {
    if (r.id < 50 || r.id > 71) continue;
    chars.insert(r.id);
    // rfind with position 0 looks only at the start of the text, so this is a test for the prefix.
    EXPECT_EQ(r.title.rfind("Unlock ", 0), 0u) << r.id;
    EXPECT_FALSE(r.subtitle.empty()) << r.id;
    // The details depend on the id alone; no game state is passed in.
    RowDetails d = rowDetails(r.id);
    EXPECT_EQ(d.thumbnail.rfind("art/thumb_char_", 0), 0u) << r.id;
    EXPECT_FALSE(d.line1.empty() || d.line2.empty()) << r.id;
    EXPECT_EQ(d.status, "This is optional.");
  }
  // The ids 50 to 71 make 22 slots, less the one unlocked above. Male slot 4 belongs to row 57,
  // since row 54 plus the offset is not used: the check below names the missing id.
  EXPECT_EQ(chars.size(), 21u);
  EXPECT_EQ(chars.count(57), 0u) << "an unlocked slot is not offered again";
  for (const CatalogueRow& r : rows)
    if (r.id == 54) {
      EXPECT_EQ(r.title, "Unlock Alienz");
      // A price of 0 is not the same as having no price: the row type stays the coin type, whereas
      // the challenge row uses kNoPrice.
      EXPECT_EQ(r.price, 0);
      EXPECT_EQ(r.rowtype, kCoinPrice) << "drawn FREE with the coin icon";
    }
}

TEST(Catalogue, EveryRowHasItsTexts) {
  // (The fields an effect sets are saved fields by construction: a set names its member, checked when compiled.)
  std::set<int> ids;
  // Walks the whole table rather than a built catalogue, so entries that no state in these tests
  // shows are checked as well.
  for (const CatalogueEntry& e : catalogueEntries()) {
    // The set refuses an id it already holds and reports it through second.
    EXPECT_TRUE(ids.insert(e.id).second) << "id twice: " << e.id;
    // Headings cannot be bought and open no details, so only their id is checked.
    if (e.itemtype == kCategoryRow) continue;
    const RowDetails d = rowDetails(e.id);
    EXPECT_FALSE(d.thumbnail.empty() || d.line1.empty() || d.line2.empty() || d.status.empty()) << e.id;
    for (const FieldSet& f : e.effect.sets)
      EXPECT_FALSE(f.field == SavedInt(&GameState::player_rank)) << e.id << ": purchases never set the rank";
  }
  // With no id twice, 77 ids between 1 and 77 leave no gap in the numbering.
  EXPECT_EQ(ids.size(), 77u);
  EXPECT_EQ(*ids.begin(), 1);
  EXPECT_EQ(*ids.rbegin(), 77);
}

TEST(Catalogue, ActiveItemsAndTheActivationRule) {
  struct Case {
    int cart;
    // Member pointers let each row name the switches to turn on; the loop below sets them to 1
    // through s.*f.
    std::vector<int GameState::*> on;
    int count;
    bool allows;
  };
  // A level 3 cart allows activation with one item active but not with two; a level 4 cart allows
  // it with two but not with three. The last row turns on four switches, yet only the storage box
  // counts, so the result is 1.
  const Case cases[] = {
      {3, {}, 0, true},
      {3, {&GameState::sel_speakers}, 1, true},
      {3, {&GameState::sel_speakers, &GameState::sel_teddy}, 2, false},
      {4, {&GameState::sel_speakers, &GameState::sel_teddy}, 2, true},
      {4, {&GameState::sel_menu, &GameState::sel_tipjar, &GameState::sel_sbox}, 3, false},
      // The jingle, the assistant and the bust are not counted.
      {3, {&GameState::sel_music, &GameState::sel_assistant, &GameState::sel_goldencat, &GameState::sel_sbox}, 1, true},
  };
  for (const Case& c : cases) {
    // A fresh game for each row, so switches do not carry over; the first row shows that a new
    // game starts with none counted.
    GameState s = newGame();
    s.foodcart_level = c.cart;
    for (auto f : c.on) s.*f = 1;
    EXPECT_EQ(countActiveItems(s), c.count);
    EXPECT_EQ(activationAllows(s), c.allows) << "cart " << c.cart << " with " << c.count;
  }
}

}  // namespace
}  // namespace mv::test
