// The foodcart screen: the rows by item level, the item limit by cart level, the
// assistant's fee and refund, the jingle, the saves on every tap, the tutorial page
// and the location chooser, driven headless.
#include <gtest/gtest.h>

#include "business/BusinessScreens.h"
#include "business/Foodcart.h"
#include "core/GameState.h"
#include "support/CaseNames.h"

namespace mv::test {
namespace {

// Runs the foodcart in two ways. The rule tests call itemLimit, foodcartRows and
// checkedCountedItems straight on numbers or a GameState, with no screen. The screen tests build a
// Harness, open "fc" with a json of state fields, tap by visible text or drag, and then compare
// the live state, the save file and the log. Reading the log also empties it, so a bare h.log()
// drops what came before the step under test. State changes made through set_state follow the
// opening, so they reach a screen that is already built.
constexpr const char* kLimitMessage = "Upgrade your Foodcart or uncheck other items in order to use this item.";
// These are the titles at item level 1, because the taps find a row by its text. At level 2 the
// speakers are called "Surround Sound Speakers", so everyItem has to keep the item levels at 1 for
// these taps to land.
constexpr const char* kCountedTitles[] = {"Foodcart Speakers", "Storage Box", "Customer Menu", "Lucky Teddy",
                                          "Tip Jar"};
// Runs parallel to kCountedTitles, index by index: entry 2 pairs "Customer Menu" with sel_menu. A
// reordering of one array needs the same in the other, as ItemLimit taps by title and reads by key
// with one index.
constexpr const char* kCountedKeys[] = {"sel_speakers", "sel_sbox", "sel_menu", "sel_teddy", "sel_tipjar"};

// A cart of `cartLevel` owning every special item at level 1, none of them checked.
json everyItem(int cartLevel) {
  // The fee is 20 against 500 coins, so hiring the assistant cannot fail for lack of money unless
  // a test lowers the cash. Effects are on because the tests compare logged sounds; music is off
  // so that the jingle can be tried without it first.
  return {{"foodcart_level", cartLevel},
          {"speakers_level", 1},
          {"storagebox_level", 1},
          {"menu_level", 1},
          {"charm_level", 1},
          {"tipjar_level", 1},
          {"staff_level", 1},
          {"music_level", 1},
          {"sel_speakers", 0},
          {"sel_sbox", 0},
          {"sel_menu", 0},
          {"sel_teddy", 0},
          {"sel_tipjar", 0},
          {"sel_assistant", 0},
          {"sel_music", 0},
          {"price", {{"staff_level1", 20}}},
          {"player_cash", 500},
          {"sfx", 1},
          {"music", 0},
          {"location_level", 1},
          {"selected_location", 1}};
}

// Takes the base by value, so the caller's json keeps its fields. A key present in both takes the
// value from `more`: everyItem(3) with location_level 4 gives 4, not 1.
json with(json base, const json& more) {
  // The update is shallow: a nested object in `more`, such as "tutorial" or "price", replaces the
  // one in the base whole instead of being merged into it.
  base.update(more);
  return base;
}

// Looks up the current scene afresh at each call, so callers hold no reference across a scene
// change, after which it could dangle.
FoodcartScreen& fcScreen(Harness& h) {
  auto* s = dynamic_cast<FoodcartScreen*>(h.app().scenes().current());
  // A fatal gtest assertion returns without a value and so cannot be used in a function that
  // returns a reference. The throw ends the test instead, and gtest reports it as a failure.
  if (!s) throw std::runtime_error("not on the foodcart screen");
  return *s;
}

// ---- rules ----

TEST(FoodcartRules, ItemLimitByCartLevel) {
  // Indexed by cart level: levels 3, 4, 5 and 6 allow 2, 3, 4 and 5 items. Level 7 lies past the
  // top and falls back to 2, the same answer as for the levels below 3.
  const int expected[] = {2, 2, 2, 2, 3, 4, 5, 2};
  for (int level = 0; level <= 7; ++level) EXPECT_EQ(itemLimit(level), expected[level]) << level;
  // Checked apart from the loop, since -1 cannot index the table of expected limits.
  EXPECT_EQ(itemLimit(-1), 2);
}

// The ids expected below are 1, 4, 5 and 6: an item that is not owned leaves a gap, so an id names
// the item and not its place in the list.
TEST(FoodcartRules, RowsFollowTheLevelsInTheirFixedOrder) {
  GameState gs;
  EXPECT_TRUE(foodcartRows(gs).empty()) << "an owner of nothing";
  // Levels 1 and 2 are mixed so that titles and images of both are covered. The storage box, the
  // menu and the jingle keep their defaults, which the check above has shown to give no rows.
  gs.speakers_level = 2, gs.charm_level = 1, gs.tipjar_level = 2, gs.staff_level = 1;
  // Differs from the 20 used on the screen tests, so "Cost: $17" below can only come from this
  // field.
  gs.price.staff_level1 = 17;
  gs.sel_teddy = 1, gs.sel_assistant = 1;
  const std::vector<FoodcartItem> rows = foodcartRows(gs);
  // Must be fatal: the loop runs to rows.size() and indexes the four expected rows with the same
  // i, so a fifth row would read past the array.
  ASSERT_EQ(rows.size(), 4u);
  const FoodcartItem expected[] = {
      {1, "Surround Sound Speakers", "Keep those customers entertained!", "art/fc_t_sspeakers.png",
       "art/fc_uncheck.png"},
      {4, "Lucky Teddy", "Get good business Karma!", "art/fc_t_teddy.png", "art/fc_check.png"},
      {5, "Tiki Tip Jar", "Hypnotize customers to give tips!", "art/fc_t_tjar.png", "art/fc_uncheck.png"},
      {6, "Foodcart Assistant", "Restock instantly! Cost: $17", "art/fc_t_assistant.png", "art/fc_check.png"},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].id, expected[i].id);
    EXPECT_EQ(rows[i].title, expected[i].title);
    EXPECT_EQ(rows[i].subtitle, expected[i].subtitle);
    EXPECT_EQ(rows[i].image, expected[i].image);
    EXPECT_EQ(rows[i].stat_image, expected[i].stat_image) << rows[i].title;
  }
  // Two flags are set, the teddy and the assistant, and the count is 1.
  EXPECT_EQ(checkedCountedItems(gs, rows), 1) << "the assistant is not counted";
  gs.sel_menu = 1;  // checked but not owned: no row, not counted
  EXPECT_EQ(checkedCountedItems(gs, foodcartRows(gs)), 1);
}

// ---- the screen ----

struct LimitCase {
  const char* name;
  int cartLevel;
  int limit;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of LimitCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class ItemLimit : public ::testing::TestWithParam<LimitCase> {};

// Fills the cart to its limit, tries one item more, swaps it in, and then checks the assistant and
// the jingle while the cart is still full.
TEST_P(ItemLimit, CountedItemsStopAtTheLimitTheAssistantAndJingleDoNot) {
  const LimitCase& c = GetParam();
  Harness h;
  openScreen(h, "fc", everyItem(c.cartLevel));
  EXPECT_EQ(fcScreen(h).limit(), c.limit);
  // At cart level 3 this taps the speakers and the storage box; at level 6 it taps the five
  // titles.
  for (int i = 0; i < c.limit; ++i) h.tapText(kCountedTitles[i]);
  EXPECT_EQ(h.find("art/fc_check.png").size(), static_cast<std::size_t>(c.limit)) << "the list shows the state";
  EXPECT_EQ(h.alert(), nullptr);
  // Drops the sounds of the accepted taps, so that the next reading holds the refusal alone.
  h.log();
  // With a limit of 5 there is no sixth counted item to refuse, and index 5 would lie past both
  // arrays.
  if (c.limit < 5) {
    const int next = c.limit;
    h.tapText(kCountedTitles[next]);
    EXPECT_EQ(h.log()["sounds"], json({"sfx_notallowed"}));
    ASSERT_NE(h.alert(), nullptr);
    EXPECT_EQ(h.alert()["title"], "Munchvale");
    EXPECT_EQ(h.alert()["message"], kLimitMessage);
    EXPECT_EQ(h.alert()["buttons"], json({"OK"}));
    h.pressAlert("OK");
    EXPECT_EQ(h.state()[kCountedKeys[next]], 0);
    // Tells a key that was never written from one written with the wrong value, which the next
    // line alone would not.
    ASSERT_TRUE(h.saveFile().contains(kCountedKeys[next])) << "the refused check is saved too";
    EXPECT_EQ(h.saveFile()[kCountedKeys[next]], 0);
    // Unchecking one of them lets the refused one in.
    h.tapText(kCountedTitles[0]);
    // With a limit of 2 the count goes from 2 to 1 by the uncheck and back to 2 here, so the same
    // item that was refused now fits.
    h.tapText(kCountedTitles[next]);
    EXPECT_EQ(h.state()[kCountedKeys[next]], 1);
    EXPECT_EQ(h.saveFile()[kCountedKeys[0]], 0);
    EXPECT_EQ(h.saveFile()[kCountedKeys[next]], 1);
  }
  h.tapText("Foodcart Assistant");
  h.tapText("Use Custom Jingle");
  EXPECT_EQ(h.alert(), nullptr);
  json st = h.state();
  EXPECT_EQ(st["sel_assistant"], 1);
  EXPECT_EQ(st["sel_music"], 1);
  // The swap left the count where it was, and the two taps after it add nothing: 2 at cart level
  // 3, 5 at level 6.
  EXPECT_EQ(fcScreen(h).checkedCounter(), c.limit);
}

// Level 3 runs the refusal branch, level 6 skips it because 5 is not below 5.
INSTANTIATE_TEST_SUITE_P(Foodcart, ItemLimit,
                         ::testing::Values(LimitCase{"cart level 3 takes two", 3, 2},
                                           LimitCase{"cart level 6 takes all five", 6, 5}),
                         NameOfCase{});

TEST(Foodcart, TheAssistantCostsItsFeeAndCheckingItBackReturnsIt) {
  struct Case {
    int cash;
    bool hired;
  };
  // The two balances sit on either side of the fee of 20: 19 is one coin short, 20 is exactly
  // enough and leaves 0.
  for (const Case& c : {Case{19, false}, Case{20, true}}) {
    Harness h;
    openScreen(h, "fc", everyItem(3));
    // Replaces the 500 coins after the screen is open, so the tap has to judge the balance of that
    // moment and not one read when the screen was built.
    h.ok({{"op", "set_state"}, {"fields", {{"player_cash", c.cash}}}});
    h.tapText("Foodcart Assistant");
    json st = h.state();
    json file = h.saveFile();
    if (!c.hired) {
      EXPECT_EQ(h.alert()["message"], "Eep! Not enough coins.");
      EXPECT_EQ(h.log()["sounds"], json({"sfx_notallowed"}));
      EXPECT_EQ(st["player_cash"], 19);
      EXPECT_EQ(st["sel_assistant"], 0);
      EXPECT_EQ(file["sel_assistant"], 0);
      // Neither opening the screen nor set_state has put the cash into the save, so the missing
      // key shows that the refused tap wrote the flag without the balance.
      EXPECT_FALSE(file.contains("player_cash")) << "no coins moved";
      continue;
    }
    EXPECT_EQ(h.alert(), nullptr);
    EXPECT_EQ(h.log()["sounds"], json({"sfx_money"}));
    EXPECT_EQ(st["player_cash"], 0);
    EXPECT_FALSE(h.findText("0").empty()) << "the read-out shows 0";
    EXPECT_EQ(file["sel_assistant"], 1);
    EXPECT_EQ(file["player_cash"], 0) << "the fee is saved with the flag";
    // The second tap unchecks the assistant and pays the fee back: 0 + 20 = 20.
    h.tapText("Foodcart Assistant");
    EXPECT_EQ(h.log()["sounds"], json({"sfx_money"}));
    EXPECT_EQ(h.state()["player_cash"], 20);
    EXPECT_FALSE(h.findText("20").empty());
    EXPECT_EQ(h.saveFile()["sel_assistant"], 0);
    EXPECT_EQ(h.saveFile()["player_cash"], 20) << "and so is the refund";
  }
}

TEST(Foodcart, TheJingleSwitchesTheMusicOnlyWhileMusicIsOn) {
  Harness h;
  openScreen(h, "fc", everyItem(3));
  h.tapText("Use Custom Jingle");
  EXPECT_EQ(h.log()["sounds"], json({"sfx_tap"})) << "with the music off only the flag changes";
  EXPECT_EQ(h.state()["sel_music"], 1);
  EXPECT_EQ(h.saveFile()["sel_music"], 1);

  // The flag alone does not start playback here, so startMusic is called by hand. sel_music is
  // already 1 from the tap above.
  h.ok({{"op", "set_state"}, {"fields", {{"music", 1}}}});
  h.app().sounds().startMusic();
  // Read before the tap, because the "stop:" entry names the channel that was playing, while the
  // new tune is logged with the channel read afterwards.
  const int was = h.state()["availableChannel"];
  h.log();
  // Takes sel_music from 1 back to 0, so the ordinary tune replaces the jingle. The order expected
  // is tap, stop, start.
  h.tapText("Use Custom Jingle");
  json sounds = h.log()["sounds"];
  const int now = h.state()["availableChannel"];
  EXPECT_EQ(sounds, json({"sfx_tap", "stop:" + std::to_string(was), {{"music", "mus_startday"}, {"channel", now}}}));
  h.tapText("Use Custom Jingle");
  // Compares just the last entry, since the tune that starts is what matters on the way back to
  // the jingle.
  EXPECT_EQ(h.log()["sounds"].back(), json({{"music", "mus_jingle"}, {"channel", h.state()["availableChannel"]}}));
}

// The teddy is flagged as checked while its level is 0, and the tutorial is enabled and not done.
// A count that went by the flag alone would give 1 and could bring up the page.
TEST(Foodcart, AnOwnerOfNothingSeesNoRowsAndNoTutorialButTheChooserWorks) {
  Harness h;
  openScreen(h, "fc",
             {{"foodcart_level", 2},
              {"speakers_level", 0},
              {"storagebox_level", 0},
              {"menu_level", 0},
              {"charm_level", 0},
              {"tipjar_level", 0},
              {"staff_level", 0},
              {"music_level", 0},
              {"sel_teddy", 1},
              {"location_level", 2},
              {"selected_location", 1},
              {"sfx", 1},
              {"tutorial", {{"enabled", true}, {"fc_done", 0}}}});
  EXPECT_TRUE(h.find("art/fc_listbg.png").empty());
  EXPECT_FALSE(h.visible("art/tut_fc.png"));
  EXPECT_EQ(fcScreen(h).checkedCounter(), 0) << "an unowned item does not count";
  h.ok({{"op", "drag"}, {"from", {220, 139}}, {"to", {120, 139}}});
  // The drag of 100 units to the left moves from location 1 to 2, and the save is read without the
  // 400 ms that the Chooser test waits for the slide.
  EXPECT_EQ(h.saveFile()["selected_location"], 2);
}

struct ChooserCase {
  const char* name;
  int level, selected;
  // The horizontal drag from x 160: a negative value pulls the strip to the left and asks for the
  // next location, a positive one for the previous.
  double dx;
  int after;
  // False where the drag meets an end of the strip; then the choice, the save and the log must
  // stay as they were.
  bool moves;
};

void PrintTo(const ChooserCase& c, std::ostream* os) { *os << c.name; }

class Chooser : public ::testing::TestWithParam<ChooserCase> {};

TEST_P(Chooser, PagesThroughTheOwnedLocationsAndSavesTheChoice) {
  const ChooserCase& c = GetParam();
  Harness h;
  openScreen(h, "fc", with(everyItem(3), {{"location_level", c.level}, {"selected_location", c.selected}}));
  // Runs through the seven thumbnails and not just the owned ones, so that one shown above the
  // location level fails as well. At level 4, numbers 5 to 7 must be absent.
  for (int n = 1; n <= 7; ++n) {
    const std::string thumb = "art/loc" + std::to_string(n) + "_thumb_2x.png";
    EXPECT_EQ(h.find(thumb).size(), n <= c.level ? 1u : 0u) << thumb;
  }
  json shown = h.find("art/loc" + std::to_string(c.selected) + "_thumb_2x.png");
  EXPECT_DOUBLE_EQ(shown[0]["x"].get<double>(), 160) << "opens on the selected location";
  // The key may be missing from the save at this point. A null default lets "missing before" equal
  // "missing after" in the cases that do not move.
  const json before = h.saveFile().value("selected_location", json());
  h.ok({{"op", "drag"}, {"from", {160, 139}}, {"to", {160 + c.dx, 139}}});
  // Gives the slide or the spring back time to end before the thumbnail's x is read below.
  h.advance(400);
  EXPECT_EQ(h.state()["selected_location"], c.after);
  const json sounds = h.log()["sounds"];
  if (c.moves) {
    EXPECT_EQ(h.saveFile()["selected_location"], c.after);
    EXPECT_EQ(sounds, json({"sfx_wipe"}));
  } else {
    EXPECT_EQ(h.saveFile().value("selected_location", json()), before) << "the save is untouched";
    EXPECT_EQ(sounds, json::array());
  }
  json now = h.find("art/loc" + std::to_string(c.after) + "_thumb_2x.png");
  EXPECT_DOUBLE_EQ(now[0]["x"].get<double>(), 160);
}

// Covers both ends, a single location and steps both ways. The last case drags only 60 units, from
// 160 to 100, and still turns the page.
INSTANTIATE_TEST_SUITE_P(Foodcart, Chooser,
                         ::testing::Values(ChooserCase{"one location springs back", 1, 1, -100, 1, false},
                                           ChooserCase{"forward from 2 of 4 saves 3", 4, 2, -100, 3, true},
                                           ChooserCase{"back from 3 of 4 saves 2", 4, 3, 100, 2, true},
                                           ChooserCase{"the first refuses to page back", 4, 1, 100, 1, false},
                                           ChooserCase{"the last refuses to page forward", 4, 4, -100, 4, false},
                                           ChooserCase{"seven locations page to the seventh", 7, 6, -60, 7, true}),
                         NameOfCase{});

TEST(Foodcart, ThumbnailsFitThePanelAtBothHeights) {
  for (auto [height, free] : {std::pair{1136, 86.0}, std::pair{960, 75.0}}) {
    // The height is a start argument, so each height needs a harness of its own.
    Harness h({.args = {"--screen-height", std::to_string(height)}});
    openScreen(h, "fc", with(everyItem(3), {{"location_level", 3}, {"selected_location", 2}}));
    json b = h.find("art/loc2_thumb_2x.png")[0]["bounds"];
    // Entries 1 and 3 of the bounds are the top and bottom edges. A height of 86 around y 139 runs
    // from 96 to 182, one of 75 from 101.5 to 176.5.
    EXPECT_NEAR(b[3].get<double>() - b[1].get<double>(), free, 1e-9) << height;
    EXPECT_NEAR((b[1].get<double>() + b[3].get<double>()) / 2, 139, 1e-9);
  }
}

TEST(Foodcart, TheTutorialPageShowsWithACheckedItemAndARowTapOnlyClosesIt) {
  Harness h;
  // The page is enabled and not yet done, but its own flag is off: the foodcart screen has to
  // raise it itself once an item is checked.
  const json tutorial = {{"enabled", true}, {"fc_done", 0}, {"fc", false}};
  openScreen(h, "fc", with(everyItem(3), {{"tutorial", tutorial}}));
  EXPECT_FALSE(h.visible("art/tut_fc.png")) << "nothing checked, no page";

  // Opens the screen again with one changed field; the levels and the tutorial values from the
  // first opening carry over, so the menu is owned and now checked.
  openScreen(h, "fc", {{"sel_menu", 1}});
  ASSERT_TRUE(h.visible("art/tut_fc.png"));
  h.log();
  h.tapText("Use Custom Jingle");  // a row below the page
  EXPECT_FALSE(h.visible("art/tut_fc.png"));
  json st = h.state();
  EXPECT_EQ(st["sel_music"], 0) << "the tap only closed the page";
  EXPECT_EQ(st["tutorial"]["fc"], false);
  EXPECT_EQ(st["tutorial"]["fc_done"], 1);
  EXPECT_EQ(h.log()["sounds"], json::array());
  // The same tap as before now reaches the row, which shows that the page had swallowed the first
  // one.
  h.tapText("Use Custom Jingle");
  EXPECT_EQ(h.state()["sel_music"], 1);

  // The menu is still checked, so fc_done, set to 1 when the page closed, is what keeps the page
  // away.
  openScreen(h, "fc");
  EXPECT_FALSE(h.visible("art/tut_fc.png")) << "shown once";
}

TEST(Foodcart, EveryTapRebuildsTheListUnderTheFrameAndCorners) {
  Harness h;
  openScreen(h, "fc", everyItem(3));
  EXPECT_EQ(h.find("art/fc_check.png").size(), 0u);
  h.tapText("Lucky Teddy");
  EXPECT_EQ(h.find("art/fc_check.png").size(), 1u);
  // Seven rows, five counted items plus the assistant and the jingle, less the one checked.
  EXPECT_EQ(h.find("art/fc_uncheck.png").size(), 6u);
  h.tapText("Lucky Teddy");
  EXPECT_EQ(h.find("art/fc_check.png").size(), 0u);

  Group& view = h.app().scenes().current()->view();
  int corner = -1, startDay = -1, list = -1, chooser = -1;
  // Children are drawn in index order, so a higher index lies on top. Where several children
  // match, the last index is kept.
  for (std::size_t i = 0; i < view.numChildren(); ++i) {
    DisplayObject* o = view.child(i);
    if (auto* img = dynamic_cast<Image*>(o); img && img->file() == "art/sponsor_corner02.png")
      corner = static_cast<int>(i);
    if (auto* b = dynamic_cast<ui::Button*>(o); b && b->defaultImage->file() == "art/button_startday.png")
      startDay = static_cast<int>(i);
    if (dynamic_cast<TableView*>(o)) list = static_cast<int>(i);
    // Found by identity, as the chooser has no image file or type of its own to test for here.
    if (o == fcScreen(h).chooser().get()) chooser = static_cast<int>(i);
  }
  EXPECT_LT(list, startDay) << "the list scrolls beneath the frame";
  EXPECT_LT(list, chooser);
  EXPECT_LT(startDay, corner) << "the corners stay on top";
}

TEST(Foodcart, TheTabsLeadToAndFromTheStatsScreenOnceEachHasLoaded) {
  Harness h;
  openScreen(h, "stats", with(everyItem(3), {{"fullyLoaded", false}, {"num_days", 4}}));
  h.tapImage("art/button_fc.png");
  // The tap came right after opening with fullyLoaded false and must be lost. These 100 ms and the
  // 500 below make up the 600 of the load time.
  h.advance(100);
  EXPECT_EQ(h.scene(), "stats");
  h.advance(500);
  h.tapImage("art/button_fc.png");
  h.advance(34);
  ASSERT_EQ(h.scene(), "fc");
  EXPECT_FALSE(h.findText("Lucky Teddy").empty());
  h.tapImage("art/button_stats.png");
  h.advance(34);
  EXPECT_EQ(h.scene(), "fc") << "the foodcart screen loads for 600 ms too";
  h.advance(600);
  h.tapImage("art/button_stats.png");
  h.advance(34);
  EXPECT_EQ(h.scene(), "stats");
  // Exactly two entries for four taps: the two that came too early are not recorded as views
  // either.
  EXPECT_EQ(h.log()["analytics"], json({"Viewed_Foodcart", "Viewed_Stats"}));
}

}  // namespace
}  // namespace mv::test
