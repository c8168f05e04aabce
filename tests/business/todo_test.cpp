// The to-do screen driven headless: the list, the selection and the details panel,
// the buy and go buttons with their refusals, every purchase's saves read back from
// the file, the coin offers, the tutorial pages, the advert and a first day's round.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "business/Todo.h"
#include "support/CaseNames.h"
#include "support/Harness.h"

namespace mv::test {
namespace {

// A game past day 1 (the three required items bought).
json pastDayOne(int day, int cash) {
  // The food and cart levels and the permit are the fields that rows 2, 3 and 4 save when bought,
  // so with them at 1 those rows are no longer on offer. The supplies that row 4 also saves are
  // left out. cash_source 1 differs from the 3 that the debt case needs for row 38.
  return {{"num_days", day},      {"player_cash", cash}, {"foodcart_level", 1}, {"foodtray_level", 1},
          {"permit", 1},          {"corndogs_level", 1}, {"fries_level", 1},    {"kk_level", 1},
          {"fishballs_level", 1}, {"cash_source", 1}};
}

// Lays b over a copy of a, so the caller's base stays unchanged and on a shared key b wins. The
// update works on top-level keys: a nested object in b replaces the one in a as a whole. An empty
// {} passed as b becomes a json null, on which update would throw, hence the is_object test; it
// then adds nothing.
json merged(json a, const json& b) {
  if (b.is_object()) a.update(b);
  return a;
}

class TodoHarness : public Harness {
 public:
  explicit TodoHarness(HarnessOptions o = {}) : Harness(std::move(o)) {}

  // Sets the fields over the state loaded by the title screen and opens the list.
  void open(const json& fields) {
    // A {} from the caller arrives as null and is turned into an empty object, so open({}) changes
    // no field and just builds the list again. Fields that are not named keep their values, which
    // lets a test call open several times on one harness to move the same game on.
    ok({{"op", "set_state"}, {"fields", fields.is_object() ? fields : json::object()}});
    app().scenes().gotoScene("todo", false);
    // The pending switch is applied here and now, so the new screen stands without running the
    // clock. Tests that count milliseconds from the opening of the list depend on no time having
    // passed.
    app().scenes().applyPending();
    // An ASSERT macro returns from the function it stands in, which is why open and tapRow return
    // void. A failure here ends open but not the test that called it.
    ASSERT_EQ(scene(), "todo");
  }
  // The cast gives a null pointer when another scene is current, so call this only while the to-do
  // screen is up.
  TodoScreen& screen() { return *dynamic_cast<TodoScreen*>(app().scenes().current()); }
  // A snapshot with the rows, the selected id, the details lines and the button. selected and
  // button are null when there is no selection or no button. It does not follow later changes, so
  // ask again after each tap.
  json catalogue() { return ok({{"op", "catalogue"}}); }
  std::vector<int> ids() {
    // The rows are copied into a local first. Looping directly over catalogue()["rows"] would walk
    // a reference into a temporary that is already gone when the loop body runs.
    const json rows = catalogue()["rows"];
    std::vector<int> out;
    for (const auto& r : rows) out.push_back(r["id"].get<int>());
    return out;
  }
  // Gives the row with this id, or a json null if it is not on the list. Tests therefore ask
  // is_object() or is_null() to see whether a row is offered, and do so before they read its price
  // or title.
  json row(int id) {
    const json rows = catalogue()["rows"];
    for (const auto& r : rows)
      if (r["id"] == id) return r;
    return nullptr;
  }
  // Scrolls the row into view and taps it, as a finger would.
  void tapRow(int id) {
    const auto& rows = screen().rows();
    // The table counts its rows from 1 while the vector counts from 0, so the row at i is table
    // row i + 1, and 0 is left over to mean "not found".
    int index = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (rows[i].id == id) index = static_cast<int>(i) + 1;
    ASSERT_NE(index, 0) << "row " << id << " is not on the list";
    TableView* list = screen().list();
    TableRow* r = list->row(index);
    // The list is asked to bring the row to its top edge, then the offset it really took is read
    // back for the tap. With the list at y 200, a row top of 400 and a height of 40, an offset of
    // -400 gives a tap at 220; if the list stopped at -300 instead, the same sum gives 320 and
    // still hits the row.
    list->scrollToY(-r->top());
    tap(160, list->y + r->top() + list->scrollY() + r->contentHeight() / 2);
  }
  // Acts on whichever row is selected, so call tapRow first unless the first selectable row is the
  // one wanted.
  void buy() { tapImage("art/button_buy.png"); }
  // log() hands over what was recorded since the last call to it. This method therefore also uses
  // up the sounds, adverts and other entries of that span; a test that needs several kinds takes
  // log() once and reads them from the one answer.
  std::vector<std::string> analytics() {
    const json events = log()["analytics"];
    std::vector<std::string> out;
    for (const auto& e : events) out.push_back(e.get<std::string>());
    return out;
  }
};

TEST(TodoScreen, ANewGameBuysTheThreeRequiredItemsStartsTheDayAndHomeSaves) {
  // From the title through the funding screens, as a player starts.
  TodoHarness h;
  h.advance(1500);
  breakThePiggyBank(h);
  h.tapText("Let's go!");
  h.pressAlert("No");
  h.advance(500);
  ASSERT_EQ(h.scene(), "todo");
  // Id 1 is a row that cannot be selected: it is still listed after 2, 3 and 4 are bought, and
  // then nothing is selected.
  EXPECT_EQ(h.ids(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(h.state()["required_items"], 3);

  // The expected coins are carried along here by subtracting each listed price, not read back from
  // the state, so the read-out and the save are both held against an independent sum.
  int cash = h.state()["player_cash"];
  EXPECT_FALSE(h.findText(std::to_string(cash)).empty());
  // No row is tapped in this loop. A bought row leaves the list and the selection falls on the
  // next open item, so 2, 3 and 4 come up in turn.
  for (int id : {2, 3, 4}) {
    json c = h.catalogue();
    EXPECT_EQ(c["selected"], id) << "the first selectable row is selected";
    EXPECT_EQ(c["button"], "buy");
    const int price = h.row(id)["price"];
    // Empties the log, so that the sounds read after the purchase are those of this purchase
    // alone.
    h.log();
    h.buy();
    cash -= price;
    EXPECT_EQ(h.log()["sounds"], json({"sfx_money"}));
    EXPECT_FALSE(h.findText(std::to_string(cash)).empty()) << "the coin read-out follows the purchase";
    EXPECT_EQ(h.saveFile()["player_cash"], cash);
  }
  // With the last item gone there is nothing to select, and the panel must be empty too: no
  // details lines, no button in the catalogue and no button image on the screen.
  json c = h.catalogue();
  EXPECT_EQ(h.ids(), std::vector<int>{1});
  EXPECT_EQ(c["selected"], nullptr);
  EXPECT_EQ(c["details"], json::array());
  EXPECT_EQ(c["button"], nullptr);
  EXPECT_FALSE(h.visible("art/button_buy.png"));
  json file = h.saveFile();
  EXPECT_EQ(file["foodcart_level"], 1);
  EXPECT_EQ(file["permit"], 1);
  EXPECT_EQ(file["supply_fries"], 120);

  // Home saves the core values and the title reads the whole save back.
  h.ok({{"op", "set_state"}, {"fields", {{"overall_rating", 0}, {"dailychallenge_ctr", 0}}}});
  h.tapImage("art/button_home.png");
  file = h.saveFile();
  // Only the presence of the keys is checked, because values such as the two just set to 0 must be
  // written as well. The challenge counter, dailychallenge_ctr in the state, is looked for under
  // its file key dc_ctr.
  for (const char* key :
       {"player_cash", "net_worth", "overall_rating", "player_rank", "num_days", "rent_days", "rent_price", "dc_ctr"})
    EXPECT_TRUE(file.contains(key)) << key;
  // Home has already written the file, so spoiling two fields in memory now proves the point: if
  // they are right again on the title, they can only have come from the save.
  h.ok({{"op", "set_state"}, {"fields", {{"player_cash", 0}, {"foodcart_level", 0}}}});
  h.advance(1500);
  ASSERT_EQ(h.scene(), "title");
  EXPECT_EQ(h.state()["player_cash"], cash);
  EXPECT_EQ(h.state()["foodcart_level"], 1);
  h.tapImage("art/title_button_continue.png");
  h.advance(500);
  ASSERT_EQ(h.scene(), "todo");
  // Discards what the walk through the title recorded, so that StartDay has to be the one event
  // left.
  h.log();
  h.tapImage("art/button_startday.png");
  EXPECT_EQ(h.analytics(), std::vector<std::string>{"StartDay"});
  h.advance(500);
  EXPECT_EQ(h.scene(), "sim");
}

TEST(TodoScreen, StartDayIsRefusedWhileARequiredItemIsOpen) {
  TodoHarness h;
  h.open({{"num_days", 1}, {"player_cash", 300}});
  // The one purchase takes row 2 and leaves rows 3 and 4 open. The log is emptied after it, so its
  // sfx_money does not mix with the sound of the refusal.
  h.buy();
  h.log();
  h.tapImage("art/button_startday.png");
  h.advance(500);
  EXPECT_EQ(h.scene(), "todo");
  EXPECT_EQ(h.log()["sounds"], json({"sfx_notallowed"}));
}

TEST(TodoScreen, RowsAreDrawnByTheirKind) {
  TodoHarness h;
  // Being online brings the coin offers and rank 5 brings Alienz, so the list holds item rows,
  // category rows and free rows together.
  h.open(merged(pastDayOne(8, 5000), {{"online", true}, {"player_rank", 5}}));
  // Category rows are half the height of item rows, in alternating greys.
  TableView* list = h.screen().list();
  const auto& rows = h.screen().rows();
  ASSERT_EQ(list->numRows(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(list->row(static_cast<int>(i) + 1)->contentHeight(), rows[i].itemtype == kCategoryRow ? 20 : 40);
  // Alienz: "FREE" with the coin icon; a video offer: "FREE" alone; every coin row its price.
  h.tapRow(54);
  json alienz = h.catalogue();
  EXPECT_EQ(alienz["selected"], 54);
  EXPECT_EQ(alienz["button"], "buy");
  EXPECT_EQ(h.findText("FREE").size(), 3u) << "Alienz and two offers";
  EXPECT_FALSE(h.findText(std::to_string(h.row(7)["price"].get<int>())).empty());
  // The challenge row shows "---" where other rows have a price. It is offered with sel_goldencat
  // set, the field that buying row 45 saves, and that field is not set here.
  EXPECT_TRUE(h.findText("---").empty()) << "no challenge without the bust";
  // The selected row carries the highlight, and only it.
  EXPECT_EQ(h.find("art/bg_listsel.png").size(), 1u);
}

TEST(TodoScreen, ATouchOnACategoryRowChangesNothing) {
  TodoHarness h;
  h.open(pastDayOne(8, 5000));
  // Row 8 is selected and not row 7, the first selectable one. That way a touch on the heading
  // that threw the selection back to the default would be noticed, not just one that moved it to
  // the heading.
  h.tapRow(8);
  json before = h.catalogue();
  ASSERT_EQ(before["selected"], 8);
  h.tapRow(kItemsSection);
  json after = h.catalogue();
  EXPECT_EQ(after["selected"], 8);
  EXPECT_EQ(after["details"], before["details"]);
}

TEST(TodoScreen, RefusalsAndWhatTheyHoldBack) {
  // button is json so that it can hold either a button name or null for no button. status is the
  // last of the three details lines, the one that tells the player why the row can or cannot be
  // bought.
  struct Case {
    const char* name;
    json fields;
    int row;
    json button;
    const char* status;
  };
  // One state serves all five rows: 10 coins do not cover the rent of 25, online brings the offers
  // and sel_goldencat brings the challenge row. Open rent thus holds back the optional row 7 but
  // not the rent row itself or the free offers.
  const json rentDue = merged(pastDayOne(8, 10), {{"rent_price", 25}, {"online", true}, {"sel_goldencat", 1}});
  const Case cases[] = {
      {"rent due: an optional row waits", rentDue, 7, nullptr, "Please settle all required items first."},
      {"rent due: the rent row keeps its button without the coins", rentDue, 5, "buy", "This is a required item."},
      {"rent due: the challenge row as ever", rentDue, kChallengeRow, nullptr, "Are you up for the challenge?"},
      {"rent due: the video offer as ever", rentDue, kVideoAdRow, "go", "This item is FREE!"},
      {"rent due: the page offer as ever", rentDue, kFacebookRow, "go", "This item is FREE!"},
  };
  for (const Case& c : cases) {
    // A new harness for each case, so that no selection or saved field carries over from the one
    // before.
    TodoHarness h;
    h.open(c.fields);
    h.tapRow(c.row);
    json cat = h.catalogue();
    EXPECT_EQ(cat["selected"], c.row) << c.name;
    EXPECT_EQ(cat["button"], c.button) << c.name;
    ASSERT_EQ(cat["details"].size(), 3u) << c.name;
    EXPECT_EQ(cat["details"][2], c.status) << c.name;
  }
}

TEST(TodoScreen, APriceEqualToTheCoinsCanBeBoughtOneCoinMoreCannot) {
  for (int extra : {0, -1}) {
    TodoHarness h;
    // Opened once without coins just to read the price, so the test does not depend on what row 7
    // costs. The second open then sets the coins to that price, or to one less.
    h.open(pastDayOne(2, 0));
    const int price = h.row(7)["price"];
    h.open(merged(pastDayOne(2, price + extra), {}));
    json c = h.catalogue();
    EXPECT_EQ(c["selected"], 7);
    // At a price of 50, for example, 50 coins give the button and leave 0 after the purchase,
    // while 49 give no button and the question about more coins.
    EXPECT_EQ(c["button"], extra == 0 ? json("buy") : json(nullptr));
    EXPECT_EQ(c["details"][2], extra == 0 ? "This is optional." : "Not enough coins. Get more?");
    if (extra == 0) {
      h.buy();
      EXPECT_EQ(h.saveFile()["player_cash"], 0);
    }
  }
}

TEST(TodoScreen, AfterAPurchaseTheSelectionGoesBackToTheFirstSelectableRow) {
  TodoHarness h;
  // corndogs_level 2 takes row 7 off the list, which makes row 8 the first selectable one. The
  // coins have to cover both purchases below, since row 8 itself is not bought and must keep its
  // place.
  h.open(merged(pastDayOne(9, 5000), {{"corndogs_level", 2}}));
  ASSERT_EQ(h.catalogue()["selected"], 8);
  h.tapRow(12);
  h.buy();
  EXPECT_EQ(h.catalogue()["selected"], 8) << "not the bought row's neighbour";
  h.tapRow(36);
  h.buy();
  EXPECT_EQ(h.catalogue()["selected"], 8);
}

TEST(TodoScreen, AReleaseOutsideTheBuyButtonStillBuys) {
  TodoHarness h;
  h.open(pastDayOne(2, 5000));
  json b = h.find("art/button_buy.png")[0];
  h.ok({{"op", "touch"}, {"phase", "began"}, {"x", b["x"]}, {"y", b["y"]}});
  // The press decides which control gets the release, not the place where the finger lifts. Row 7
  // is selected by default, so corndogs_level goes from 1 to 2.
  h.ok({{"op", "touch"}, {"phase", "ended"}, {"x", 100}, {"y", 200}});
  EXPECT_EQ(h.saveFile()["corndogs_level"], 2);
}

TEST(TodoScreen, OnlyTheFingerThatPressedBuyReleasesIt) {
  // Proves: a second finger on BUY neither buys nor lets the first finger's release buy a row the coins do not cover.
  TodoHarness h;
  h.open(pastDayOne(2, 0));
  // The price is read first and the coins are then set to exactly that, so there is enough for one
  // purchase and nothing for a second.
  const int price = h.row(7)["price"];
  h.open(pastDayOne(2, price));
  ASSERT_EQ(h.catalogue()["selected"], 7);
  json b = h.find("art/button_buy.png")[0];
  // Both fingers touch the same spot in the middle of the button and differ only in their id, so
  // the id alone decides whose release counts.
  auto touch = [&](const char* phase, int id) {
    h.ok({{"op", "touch"}, {"phase", phase}, {"x", b["x"]}, {"y", b["y"]}, {"id", id}});
  };
  touch("began", 1);
  touch("began", 2);
  // If this release bought row 7, the coins would be at 0 and the next row would be selected by
  // the time the first finger lifts. The coins are therefore checked after each of the two
  // releases.
  touch("ended", 2);
  EXPECT_EQ(h.state()["player_cash"], price) << "the second finger buys nothing";
  touch("ended", 1);
  EXPECT_EQ(h.state()["player_cash"], 0);
  EXPECT_EQ(h.saveFile()["player_cash"], 0);
  EXPECT_EQ(h.saveFile()["corndogs_level"], 2);
}

TEST(TodoScreen, APurchaseTakesTheCoinRuleAsItIsWhenTheTouchEnds) {
  // Proves: coins spent while BUY is held refuse an optional row, while a required row may still take them below zero.
  struct Case {
    const char* name;
    json fields;
    int row;
    bool bought;
  };
  for (const Case& c : {Case{"optional row", pastDayOne(2, 5000), 7, false},
                        Case{"rent", merged(pastDayOne(20, 5000), {{"rent_price", 300}}), 5, true}}) {
    TodoHarness h;
    h.open(c.fields);
    ASSERT_EQ(h.catalogue()["selected"], c.row) << c.name;
    const int price = h.row(c.row)["price"];
    json b = h.find("art/button_buy.png")[0];
    h.ok({{"op", "touch"}, {"phase", "began"}, {"x", b["x"]}, {"y", b["y"]}});
    // The button was drawn and pressed while the coins were enough. Taking them to one below the
    // price before the release makes the check at the press and the check at the release give
    // different answers.
    h.ok({{"op", "set_state"}, {"fields", {{"player_cash", price - 1}}}});
    h.ok({{"op", "touch"}, {"phase", "ended"}, {"x", b["x"]}, {"y", b["y"]}});
    // For the rent of 300 the coins stand at 299 when the finger lifts, and 299 - 300 leaves -1.
    // The optional row is refused and its coins stay at one below the price.
    EXPECT_EQ(h.state()["player_cash"], c.bought ? -1 : price - 1) << c.name;
  }
}

TEST(TodoScreen, TabsWithinAndAfter600ms) {
  TodoHarness h;
  h.open(merged(pastDayOne(2, 100), {{"fullyLoaded", false}}));
  h.tapImage("art/button_stats.png");
  h.advance(100);
  EXPECT_EQ(h.scene(), "todo");
  // This brings the time since opening to 600 ms, from where the tabs respond. The two taps that
  // follow have no time between them, so the second one arrives while the first switch is under
  // way.
  h.advance(500);
  h.tapImage("art/button_fc.png");
  h.tapImage("art/button_stats.png");
  h.advance(100);
  EXPECT_EQ(h.scene(), "fc") << "the first tap switched, the second was ignored";
}

// One bought row and all that must follow from it. setup holds what the row needs before it is
// offered, and on a shared key it wins over the common base. A null event or achievement means
// that none may be recorded, not that it goes unchecked.
struct PurchaseCase {
  const char* name;
  int id;
  json setup;  // over a game on day 70 with plenty of coins
  json saves;  // keys and values on disk afterwards
  const char* event;
  const char* achievement;
  int netWorth;  // added to net_worth; kPrice: the row's price
};
// A marker and not an amount: the expected additions in the table are 0 or more, so -1 cannot be
// mistaken for one. It spares the table from repeating prices that the catalogue already gives.
constexpr int kPrice = -1;
// GoogleTest finds this by its name and the namespace of the type, and prints the case name where
// it would otherwise dump the bytes of the struct.
void PrintTo(const PurchaseCase& c, std::ostream* os) { *os << c.name; }

// Carries the parameter and nothing else. The harness is built in the test body, so each case runs
// its own app and save.
class Purchase : public ::testing::TestWithParam<PurchaseCase> {};

TEST_P(Purchase, SetsAndSavesItsFieldsLogsAndPays) {
  const PurchaseCase& c = GetParam();
  TodoHarness h;
  // Rows 2 to 4 are offered to a new game, while pastDayOne already holds what they give, so they
  // need the bare base. Both bases must have the same 200000 coins, because the sum below counts
  // from that number.
  json base = c.id <= 4 ? json{{"num_days", 1}, {"player_cash", 200000}} : pastDayOne(70, 200000);
  // net_worth starts at 1000 so that a row that leaves it alone and a row that sets it afresh give
  // different results.
  h.open(merged(merged(base, {{"net_worth", 1000}}), c.setup));
  const json row = h.row(c.id);
  ASSERT_FALSE(row.is_null()) << "row " << c.id << " is not offered";
  // Price and row are read before the purchase, because afterwards the row is gone from the list.
  const int price = row["price"];
  h.tapRow(c.id);
  ASSERT_EQ(h.catalogue()["button"], "buy");
  h.log();
  h.buy();
  json log = h.log();
  // Only the first sound is compared, which leaves room for a row that plays more after it.
  EXPECT_EQ(log["sounds"][0], "sfx_money");
  json file = h.saveFile();
  for (auto& [key, value] : c.saves.items()) EXPECT_EQ(file[key], value) << key;
  EXPECT_EQ(file["player_cash"], 200000 - price);
  // Row 9 adds its price to the 1000, row 33 adds a fixed 25000 whatever it costs, and row 7
  // leaves 1000 as it is.
  EXPECT_EQ(file["net_worth"], 1000 + (c.netWorth == kPrice ? price : c.netWorth));
  EXPECT_EQ(log["analytics"], c.event ? json({c.event}) : json::array());
  // The nested json::array calls are needed: a plain braced pair that starts with a string would
  // be read as an object with one key, not as a list holding the id and 100.
  EXPECT_EQ(log["achievements"], c.achievement ? json::array({json::array({c.achievement, 100})}) : json::array());
  EXPECT_FALSE(h.row(c.id).is_object()) << "a bought row leaves the list";
}

// Each name starts with the row id. An empty setup means that day 70 and the coins are enough for
// the row to appear; other rows need earlier levels, a rank or a number of finished challenges.
// For the unlocked characters the counter goes up by one while the slot belongs to the row: row 54
// takes the counter from 2 to 3 and sets slot 3, and row 64 takes it from 0 to 1 and sets slot 13.
INSTANTIATE_TEST_SUITE_P(
    Rows, Purchase,
    ::testing::Values(
        PurchaseCase{"2 second hand cart", 2, {}, {{"foodcart_level", 1}, {"foodtray_level", 1}}, nullptr, nullptr, 0},
        PurchaseCase{"3 papers", 3, {}, {{"permit", 1}}, nullptr, nullptr, 0},
        PurchaseCase{"4 starter ingredients",
                     4,
                     {},
                     {{"corndogs_level", 1},
                      {"fries_level", 1},
                      {"kk_level", 1},
                      {"fishballs_level", 1},
                      {"supply_sticks", 30},
                      {"supply_cartons", 15},
                      {"supply_corndogs", 30},
                      {"supply_fries", 120},
                      {"supply_gravy", 21},
                      {"supply_hotsauce", 21}},
                     nullptr,
                     nullptr,
                     0},
        PurchaseCase{"5 rent",
                     5,
                     {{"rent_price", 35}, {"rent_days", 16}},
                     {{"rent_price", 0}, {"rent_days", 1}},
                     "Paid_Rent",
                     nullptr,
                     0},
        PurchaseCase{"7 corndogs", 7, {}, {{"corndogs_level", 2}}, nullptr, nullptr, 0},
        PurchaseCase{"8 fries", 8, {}, {{"fries_level", 2}}, nullptr, nullptr, 0},
        PurchaseCase{"9 overhaul", 9, {}, {{"foodcart_level", 2}}, "Bought_Foodcart_Overhaul", nullptr, kPrice},
        PurchaseCase{"10 cheese", 10, {}, {{"gravy_level", 2}}, nullptr, nullptr, 0},
        PurchaseCase{"11 ketchup", 11, {}, {{"hotsauce_level", 2}}, nullptr, nullptr, 0},
        PurchaseCase{"12 suburbs",
                     12,
                     {},
                     {{"stats_suburbs", 70}, {"location_level", 2}, {"selected_location", 2}},
                     "Moved_Suburbs",
                     nullptr,
                     0},
        PurchaseCase{"13 bigger cart",
                     13,
                     {{"foodcart_level", 2}},
                     {{"foodcart_level", 3}, {"supply_fishballs", 30}, {"supply_kk", 24}},
                     "Bought_Foodcart_Big",
                     nullptr,
                     kPrice},
        PurchaseCase{"14 trays", 14, {}, {{"foodtray_level", 2}}, "Bought_Foodtrays", nullptr, kPrice},
        PurchaseCase{"15 kwek kwek", 15, {{"foodcart_level", 3}}, {{"kk_level", 2}}, nullptr, nullptr, 0},
        PurchaseCase{"16 fishballs", 16, {{"foodcart_level", 3}}, {{"fishballs_level", 2}}, nullptr, nullptr, 0},
        PurchaseCase{"17 stainless",
                     17,
                     {{"foodcart_level", 3}},
                     {{"foodcart_level", 4}},
                     "Bought_Foodcart_Stainless",
                     "0302201021",
                     kPrice},
        PurchaseCase{"18 downtown",
                     18,
                     {{"location_level", 2}},
                     {{"stats_downtown", 70}, {"location_level", 3}, {"selected_location", 3}},
                     "Moved_Downtown",
                     nullptr,
                     0},
        PurchaseCase{"19 trays again",
                     19,
                     {{"foodtray_level", 2}, {"foodcart_level", 3}},
                     {{"foodtray_level", 3}},
                     "Bought_Foodtrays",
                     nullptr,
                     kPrice},
        PurchaseCase{"20 import cheese", 20, {{"gravy_level", 2}}, {{"gravy_level", 3}}, nullptr, nullptr, 0},
        PurchaseCase{"21 import ketchup", 21, {{"hotsauce_level", 2}}, {{"hotsauce_level", 3}}, nullptr, nullptr, 0},
        PurchaseCase{"22 mercato",
                     22,
                     {{"location_level", 3}},
                     {{"location_level", 4}, {"selected_location", 4}},
                     "Joined_Bazaar",
                     "0302201020",
                     0},
        PurchaseCase{"23 import corndogs", 23, {{"corndogs_level", 2}}, {{"corndogs_level", 3}}, nullptr, nullptr, 0},
        PurchaseCase{"24 import fries", 24, {{"fries_level", 2}}, {{"fries_level", 3}}, nullptr, nullptr, 0},
        PurchaseCase{"25 six pm", 25, {}, {{"timeLimit", 1080}}, "Got_Time_Clearance", nullptr, 0},
        PurchaseCase{"26 import kwek kwek",
                     26,
                     {{"foodcart_level", 3}, {"kk_level", 2}},
                     {{"kk_level", 3}},
                     nullptr,
                     nullptr,
                     0},
        PurchaseCase{"27 import fishballs",
                     27,
                     {{"foodcart_level", 3}, {"fishballs_level", 2}},
                     {{"fishballs_level", 3}},
                     nullptr,
                     nullptr,
                     0},
        PurchaseCase{"28 foodtruck",
                     28,
                     {{"foodcart_level", 4}},
                     {{"foodcart_level", 5}},
                     "Bought_Foodcart_Truck",
                     nullptr,
                     kPrice},
        PurchaseCase{
            "29 seven pm", 29, {{"timeLimit", 1080}}, {{"timeLimit", 1140}}, "Got_Time_Clearance2", nullptr, 0},
        PurchaseCase{"30 star city",
                     30,
                     {{"foodcart_level", 5}, {"location_level", 4}},
                     {{"location_level", 5}, {"selected_location", 5}},
                     "Joined_StarCity",
                     nullptr,
                     0},
        PurchaseCase{"31 food expo",
                     31,
                     {{"location_level", 5}},
                     {{"location_level", 6}, {"selected_location", 6}},
                     "Joined_Food_Expo",
                     nullptr,
                     0},
        PurchaseCase{"32 boracay",
                     32,
                     {{"location_level", 6}, {"dailychallenge_ctr", 3}},
                     {{"location_level", 7}, {"selected_location", 7}},
                     "Joined_Boracay",
                     "0302201047",
                     0},
        PurchaseCase{"33 jolly jeep",
                     33,
                     {{"foodcart_level", 5}, {"dailychallenge_ctr", 6}},
                     {{"foodcart_level", 6}},
                     "Bought_Foodcart_JJeep",
                     "0302201046",
                     25000},
        PurchaseCase{"34 eight pm",
                     34,
                     {{"timeLimit", 1140}, {"dailychallenge_ctr", 5}},
                     {{"timeLimit", 1200}},
                     "Got_Time_Clearance3",
                     nullptr,
                     0},
        PurchaseCase{
            "36 speakers", 36, {}, {{"speakers_level", 1}, {"sel_speakers", 1}}, "Bought_Speakers", nullptr, kPrice},
        PurchaseCase{
            "37 storage box", 37, {}, {{"storagebox_level", 1}, {"sel_sbox", 1}}, "Bought_Storagebox", nullptr, kPrice},
        PurchaseCase{"38 debt",
                     38,
                     {{"cash_source", 3}, {"initial_debt", 400}},
                     {{"stats_paiddebt", 70}, {"initial_debt", 0}},
                     "Paid_Debt",
                     nullptr,
                     0},
        PurchaseCase{"39 menu board",
                     39,
                     {{"foodcart_level", 3}},
                     {{"menu_level", 1}, {"sel_menu", 1}},
                     "Bought_Menuboard",
                     "0302201016",
                     kPrice},
        PurchaseCase{"40 teddy",
                     40,
                     {{"foodcart_level", 3}},
                     {{"charm_level", 1}, {"sel_teddy", 1}},
                     "Bought_Teddy",
                     "0302201015",
                     kPrice},
        PurchaseCase{"41 tip jar",
                     41,
                     {{"foodcart_level", 3}},
                     {{"tipjar_level", 1}, {"sel_tipjar", 1}},
                     "Bought_Tipjar",
                     "0302201017",
                     kPrice},
        PurchaseCase{"42 jingle",
                     42,
                     {{"speakers_level", 1}},
                     {{"music_level", 1}, {"sel_music", 1}},
                     "Bought_Music",
                     "0302201022",
                     0},
        PurchaseCase{"43 assistant",
                     43,
                     {{"foodcart_level", 3}},
                     {{"staff_level", 1}, {"sel_assistant", 1}},
                     "Hired_Staff",
                     "0302201018",
                     0},
        PurchaseCase{"44 charity", 44, {{"player_rank", 4}}, {{"donated", 1}}, "Donated_to_Charity", "0302201019", 0},
        PurchaseCase{"45 bust",
                     45,
                     {{"player_rank", 5}, {"foodcart_level", 5}},
                     {{"sel_goldencat", 1}},
                     "Bought_TavlioBust",
                     "0302201035",
                     25000},
        PurchaseCase{"46 super teddy",
                     46,
                     {{"charm_level", 1}},
                     {{"charm_level", 2}, {"sel_teddy", 1}},
                     "Bought_Super_Teddy",
                     "0302201036",
                     5000},
        PurchaseCase{"47 tiki tip jar",
                     47,
                     {{"tipjar_level", 1}},
                     {{"tipjar_level", 2}, {"sel_tipjar", 1}},
                     "Bought_Tiki_Tipjar",
                     "0302201037",
                     4000},
        PurchaseCase{"48 surround speakers",
                     48,
                     {{"speakers_level", 1}},
                     {{"speakers_level", 2}, {"sel_speakers", 1}},
                     "Bought_Surround_Speakers",
                     "0302201038",
                     3000},
        PurchaseCase{"50 glam gigi",
                     50,
                     {},
                     {{"unlockedFemaleCharCtr", 1}, {"unlockedFemaleChar[1]", 1}},
                     "Unlocked_GlamGigi",
                     "0302201023",
                     0},
        PurchaseCase{"51 baron bigtip",
                     51,
                     {},
                     {{"unlockedMaleCharCtr", 1}, {"unlockedMaleChar[1]", 1}},
                     "Unlocked_BaronBigtip",
                     "0302201024",
                     0},
        PurchaseCase{"52 thunderfist",
                     52,
                     {},
                     {{"unlockedMaleCharCtr", 1}, {"unlockedMaleChar[2]", 1}},
                     "Unlocked_Thunderfist",
                     "0302201025",
                     0},
        PurchaseCase{"53 tess",
                     53,
                     {},
                     {{"unlockedFemaleCharCtr", 1}, {"unlockedFemaleChar[2]", 1}},
                     "Unlocked_Tess",
                     "0302201026",
                     0},
        PurchaseCase{"54 alienz for free",
                     54,
                     {{"player_rank", 5}, {"unlockedMaleCharCtr", 2}},
                     {{"unlockedMaleCharCtr", 3}, {"unlockedMaleChar[3]", 1}},
                     "Unlocked_Alienz",
                     "0302201031",
                     0},
        PurchaseCase{"55 chime",
                     55,
                     {{"player_rank", 5}},
                     {{"unlockedFemaleCharCtr", 1}, {"unlockedFemaleChar[3]", 1}},
                     "Unlocked_Chime",
                     "0302201032",
                     0},
        PurchaseCase{"56 sassy sol",
                     56,
                     {{"player_rank", 5}},
                     {{"unlockedFemaleCharCtr", 1}, {"unlockedFemaleChar[4]", 1}},
                     "Unlocked_SassySol",
                     "0302201033",
                     0},
        PurchaseCase{"57 ketchula",
                     57,
                     {{"player_rank", 5}},
                     {{"unlockedMaleCharCtr", 1}, {"unlockedMaleChar[4]", 1}},
                     "Unlocked_Ketchula",
                     "0302201034",
                     0},
        PurchaseCase{"58 hoopster hank",
                     58,
                     {},
                     {{"unlockedMaleCharCtr", 1}, {"unlockedMaleChar[5]", 1}},
                     "Unlocked_HoopsterHank",
                     "0302201039",
                     0},
        PurchaseCase{"59 ace adira",
                     59,
                     {},
                     {{"unlockedFemaleCharCtr", 1}, {"unlockedFemaleChar[5]", 1}},
                     "Unlocked_Adira",
                     "0302201040",
                     0},
        PurchaseCase{"60 popstar pip",
                     60,
                     {},
                     {{"unlockedMaleCharCtr", 1}, {"unlockedMaleChar[6]", 1}},
                     "Unlocked_PopstarPip",
                     "0302201041",
                     0},
        PurchaseCase{"61 sparkle skye",
                     61,
                     {},
                     {{"unlockedFemaleCharCtr", 1}, {"unlockedFemaleChar[6]", 1}},
                     "Unlocked_Skye",
                     "0302201042",
                     0},
        PurchaseCase{"62 shadow sela",
                     62,
                     {},
                     {{"unlockedFemaleCharCtr", 1}, {"unlockedFemaleChar[8]", 1}},
                     "Unlocked_ShadowSela",
                     nullptr,
                     0},
        PurchaseCase{"63 rocket rex",
                     63,
                     {},
                     {{"unlockedMaleCharCtr", 1}, {"unlockedMaleChar[12]", 1}},
                     "Unlocked_RocketRex",
                     nullptr,
                     0},
        PurchaseCase{"64 pipe pete",
                     64,
                     {},
                     {{"unlockedMaleCharCtr", 1}, {"unlockedMaleChar[13]", 1}},
                     "Unlocked_PipePete",
                     nullptr,
                     0},
        PurchaseCase{"65 bigfoot bo",
                     65,
                     {},
                     {{"unlockedMaleCharCtr", 1}, {"unlockedMaleChar[14]", 1}},
                     "Unlocked_BigfootBo",
                     nullptr,
                     0},
        PurchaseCase{"66 uncle sam",
                     66,
                     {{"dailychallenge_ctr", 1}},
                     {{"unlockedMaleCharCtr", 1}, {"unlockedMaleChar[7]", 1}},
                     "Unlocked_UncleSam",
                     "0302201043",
                     0},
        PurchaseCase{"67 santa",
                     67,
                     {{"dailychallenge_ctr", 2}},
                     {{"unlockedMaleCharCtr", 1}, {"unlockedMaleChar[8]", 1}},
                     "Unlocked_Santa",
                     "0302201044",
                     0},
        PurchaseCase{"68 king chuckles",
                     68,
                     {{"dailychallenge_ctr", 4}},
                     {{"unlockedMaleCharCtr", 1}, {"unlockedMaleChar[9]", 1}},
                     "Unlocked_KingChuckles",
                     "0302201045",
                     0},
        PurchaseCase{"69 frostbeard",
                     69,
                     {{"dailychallenge_ctr", 7}},
                     {{"unlockedMaleCharCtr", 1}, {"unlockedMaleChar[10]", 1}},
                     "Unlocked_Frostbeard",
                     nullptr,
                     0},
        PurchaseCase{"70 sonny",
                     70,
                     {{"dailychallenge_ctr", 8}},
                     {{"unlockedMaleCharCtr", 1}, {"unlockedMaleChar[11]", 1}},
                     "Unlocked_Sonny",
                     nullptr,
                     0},
        PurchaseCase{"71 pitch polly",
                     71,
                     {{"dailychallenge_ctr", 9}},
                     {{"unlockedFemaleCharCtr", 1}, {"unlockedFemaleChar[7]", 1}},
                     "Unlocked_PPolly",
                     nullptr,
                     0}),
    NameOfCase{});

TEST(Purchases, TheActivationRuleByCartLevel) {
  // sw is the switch field looked at after the purchase and on the value it must have. Buying
  // gives the item in every case here; the switch tells whether it is also put to use.
  struct Case {
    const char* name;
    int row;
    json setup;
    const char* sw;
    int on;
  };
  // Cart level 3 has room for two active items and level 4 for three. Speakers and teddy on make
  // two: a storage box then stays off at level 3 and goes on at level 4, and with the box on as
  // well the menu board stays off. The speaker upgrade takes no new place, because its switch was
  // already on. The matching levels are set too, so that the active items count as owned.
  const Case cases[] = {
      {"cart 3 with two on: the new item stays off",
       37,
       {{"foodcart_level", 3}, {"sel_speakers", 1}, {"sel_teddy", 1}, {"speakers_level", 1}, {"charm_level", 1}},
       "sel_sbox",
       0},
      {"cart 4 with two on: the new item goes on",
       37,
       {{"foodcart_level", 4}, {"sel_speakers", 1}, {"sel_teddy", 1}, {"speakers_level", 1}, {"charm_level", 1}},
       "sel_sbox",
       1},
      {"cart 4 with three on: the new item stays off",
       39,
       {{"foodcart_level", 4},
        {"sel_speakers", 1},
        {"sel_teddy", 1},
        {"sel_sbox", 1},
        {"speakers_level", 1},
        {"charm_level", 1},
        {"storagebox_level", 1}},
       "sel_menu",
       0},
      {"upgraded speakers that were on stay on",
       48,
       {{"foodcart_level", 3}, {"sel_speakers", 1}, {"sel_teddy", 1}, {"speakers_level", 1}, {"charm_level", 1}},
       "sel_speakers",
       1},
      {"the jingle follows the same test",
       42,
       {{"foodcart_level", 3}, {"sel_speakers", 1}, {"sel_teddy", 1}, {"speakers_level", 1}, {"charm_level", 1}},
       "sel_music",
       0},
  };
  for (const Case& c : cases) {
    TodoHarness h;
    h.open(merged(pastDayOne(70, 200000), c.setup));
    h.tapRow(c.row);
    h.buy();
    // The file and the running state are compared separately, since a switch changed in just one
    // of them would show up only after the next start.
    EXPECT_EQ(h.saveFile()[c.sw], c.on) << c.name;
    EXPECT_EQ(h.state()[c.sw], c.on) << c.name;
  }
}

TEST(Purchases, MessagesOfTheCharityAndTheBust) {
  for (int row : {44, 45}) {
    TodoHarness h;
    // Rank 5 and cart level 5 let both rows be offered, so one state serves the two rounds.
    h.open(merged(pastDayOne(70, 200000), {{"player_rank", 5}, {"foodcart_level", 5}}));
    h.tapRow(row);
    h.buy();
    json a = h.alert();
    ASSERT_TRUE(a.is_object()) << row;
    EXPECT_EQ(a["title"], "Munchvale");
    EXPECT_EQ(a["buttons"], json({"OK"}));
    const std::string m = a["message"];
    if (row == 44) {
      EXPECT_EQ(m, "Thank you very much! Your donation will go a long way.");
    } else {
      // rfind with start 0 can match at position 0 alone, so this asks whether the message starts
      // with the text and leaves open what follows it.
      EXPECT_EQ(
          m.rfind("Congratulations! You're now an ultimate Munchvale and YOU ROCK!\n\nDAILY CHALLENGES unlocked!\n\n",
                  0),
          0u);
      h.pressAlert("OK");
      // row gives null for a missing row, so being unequal to null means it is listed. The
      // purchase has just set sel_goldencat, and the list must show that without being opened
      // again.
      EXPECT_NE(h.row(kChallengeRow), nullptr) << "the challenge is offered at once";
    }
  }
}

TEST(Purchases, WithoutTheGameNetworkNoAchievementIsRequested) {
  // Row 17 is used because it requests an achievement in the purchase table. Here that request
  // must be missing while the analytics event is still logged, so the two do not hang together.
  TodoHarness h({.args = {"--game-network", "signed-out"}});
  h.open(merged(pastDayOne(70, 200000), {{"foodcart_level", 3}}));
  h.tapRow(17);
  h.log();
  h.buy();
  json log = h.log();
  EXPECT_EQ(log["achievements"], json::array());
  EXPECT_EQ(log["analytics"], json({"Bought_Foodcart_Stainless"}));
}

TEST(Purchases, TheRentFallsDueTwiceAndIsPaidEachTime) {
  TodoHarness h;
  h.open(pastDayOne(16, 40));
  // The second round runs on the same game, with the coins and the paid rent the first one left
  // behind. It opens on day 16 with a rent of 31, then on day 31 with a rent of 32.
  for (int period : {1, 2}) {
    // The end of day 15 (then 30) raised the rent; the list is built again.
    h.open({{"rent_price", 30 + period}, {"rent_days", 16}, {"num_days", 15 * period + 1}});
    // The unpaid rent is counted as a required item, which is what blocks the start button below
    // until it is paid.
    EXPECT_EQ(h.state()["required_items"], 1) << period;
    EXPECT_EQ(h.catalogue()["selected"], kRentRow);
    h.log();
    h.tapImage("art/button_startday.png");
    EXPECT_EQ(h.log()["sounds"], json({"sfx_notallowed"})) << period;
    h.buy();
    json file = h.saveFile();
    EXPECT_EQ(file["rent_price"], 0);
    EXPECT_EQ(file["rent_days"], 1);
    EXPECT_EQ(h.state()["required_items"], 0);
    EXPECT_FALSE(h.row(kRentRow).is_object());
  }
  // The first rent leaves 40 - 31 = 9 coins, the second 9 - 32 = -23. The day can still be started
  // after that, because the start depends on the open required items and not on the coins.
  EXPECT_EQ(h.saveFile()["player_cash"], 40 - 31 - 32) << "the rent may take the coins below zero";
  h.tapImage("art/button_startday.png");
  h.advance(500);
  EXPECT_EQ(h.scene(), "sim");
}

TEST(CoinOffers, YesCreditsTheCoinsThenPlaysOrOpensNoChangesNothing) {
  // flag is the field that Yes saves to mark the offer as used; coins is what the answer is worth.
  struct Case {
    int row;
    const char* question;
    const char* event;
    int coins;
    const char* flag;
  };
  for (const Case& c :
       {Case{kVideoAdRow, "Would you like to view this video ad in exchange for 50 coins?", "View_ad", 50, "viewed_ad"},
        Case{kFacebookRow, "Quit the game & switch to Facebook?", "FB_Like", 100, "like_fbpage"},
        Case{kTwitterRow, "Quit the game & switch to Twitter?", "Twitter_Follow", 100, "followed_twitter"}}) {
    // Both answers run on a fresh game, so a Yes cannot hide what a No failed to leave alone.
    for (const char* answer : {"No", "Yes"}) {
      TodoHarness h;
      h.open(merged(pastDayOne(20, 10), {{"online", true}}));
      h.tapRow(c.row);
      EXPECT_EQ(h.catalogue()["button"], "go");
      h.log();
      h.tapImage("art/button_go.png");
      EXPECT_EQ(h.alert()["message"], c.question);
      EXPECT_EQ(h.alert()["buttons"], json({"Yes", "No"}));
      EXPECT_EQ(h.saveFile()["player_cash"], 10) << "the question costs nothing";
      h.pressAlert(answer);
      // Gives the advert or the page time to open after the question closes, before the log is
      // read.
      h.advance(1000);
      json log = h.log();
      json file = h.saveFile();
      const bool yes = std::string(answer) == "Yes";
      EXPECT_EQ(file["player_cash"], yes ? 10 + c.coins : 10) << c.row << answer;
      // After a No the key may be missing from the file, and value() then gives 0 instead of
      // failing.
      EXPECT_EQ(file.value(c.flag, 0), yes ? 1 : 0) << c.row << answer;
      EXPECT_EQ(h.row(c.row).is_object(), !yes) << c.row << answer;
      EXPECT_EQ(log["analytics"], yes ? json({c.event}) : json::array()) << c.row << answer;
      EXPECT_FALSE(h.findText(std::to_string(yes ? 10 + c.coins : 10)).empty());
      // The video plays inside the game and must open no page, while the two page offers open
      // exactly one and show no advert. The address itself is not compared, just how many were
      // opened.
      const bool video = c.row == kVideoAdRow;
      EXPECT_EQ(log["adverts"], yes && video ? json({"video"}) : json::array()) << c.row << answer;
      EXPECT_EQ(log["urls"].size(), yes && !video ? 1u : 0u) << c.row << answer;
      // Gifts of coins do not count towards the net worth, unlike the purchases that raise it.
      EXPECT_EQ(h.state()["net_worth"], 0);
    }
  }
}

TEST(CoinOffers, TheVideoOfferComesBackAfterTheNextDay) {
  TodoHarness h;
  h.open(merged(pastDayOne(3, 10), {{"online", true}}));
  h.tapRow(kVideoAdRow);
  h.tapImage("art/button_go.png");
  h.pressAlert("Yes");
  EXPECT_FALSE(h.row(kVideoAdRow).is_object());
  // The day alone does not bring the offer back: viewed_ad is still set from the Yes above, since
  // this open does not name it.
  h.open({{"num_days", 4}});
  EXPECT_FALSE(h.row(kVideoAdRow).is_object()) << "not before the next day's summary";
  // Leaving the next day's summary sets viewed_ad back to 0.
  h.open({{"num_days", 4}, {"viewed_ad", 0}});
  EXPECT_TRUE(h.row(kVideoAdRow).is_object());
}

TEST(CoinOffers, NoOffersOfflineOrOnDayOne) {
  struct Case {
    bool online;
    int day;
  };
  // Each case lacks one of the two conditions and meets the other: a late day without a
  // connection, then a connection on day 1.
  for (const Case& c : {Case{false, 20}, Case{true, 1}}) {
    TodoHarness h;
    h.open(merged(pastDayOne(c.day, 10), {{"online", c.online}}));
    // The section heading is ruled out along with the offers, because the ids of the whole section
    // start at kCoinsSection.
    for (int id : h.ids()) EXPECT_TRUE(id < kCoinsSection) << id;
  }
}

TEST(TodoScreen, TheTutorialPagesAndTheFramesRule) {
  TodoHarness h;
  // The tutorial has to be enabled and the first page not yet closed for the page to come up on
  // opening.
  h.open({{"num_days", 1}, {"player_cash", 300}, {"tutorial", {{"enabled", true}}}});
  EXPECT_TRUE(h.visible("art/tut_todo1.png"));
  EXPECT_EQ(h.state()["tutorial"]["todo1"], true);
  // The buy button with the page up only closes the page.
  h.buy();
  EXPECT_FALSE(h.visible("art/tut_todo1.png"));
  // The missing key shows that the tap was used up by the page and did not also reach the button
  // below it. The same tap repeated a little further on does buy.
  EXPECT_FALSE(h.saveFile().contains("foodcart_level"));
  json t = h.state()["tutorial"];
  EXPECT_EQ(t["todo1"], false);
  EXPECT_EQ(t["todo1_done"], 1);
  h.buy();
  EXPECT_EQ(h.saveFile()["foodcart_level"], 1);
  // Once closed the first page does not come back; the second comes after day 1.
  h.open({{"tutorial", {{"todo2", true}}}});
  EXPECT_FALSE(h.visible("art/tut_todo1.png"));
  EXPECT_TRUE(h.visible("art/tut_todo2.png"));
  // Here the tap is on the page itself; the first page was closed by a tap aimed at the button, so
  // either way works.
  h.tapImage("art/tut_todo2.png");
  EXPECT_FALSE(h.visible("art/tut_todo2.png"));
  EXPECT_EQ(h.state()["tutorial"]["todo2_done"], 1);
}

TEST(TodoScreen, TheInterstitialAdvertAfterContinueWhenOnline) {
  for (bool online : {false, true}) {
    TodoHarness h;
    h.open(merged(pastDayOne(3, 10), {{"online", online}, {"showAd", true}}));
    h.log();
    // Stops one millisecond short of the second at which the advert is due, so both sides of the
    // limit are checked.
    h.advance(999);
    EXPECT_EQ(h.log()["adverts"], json::array());
    h.advance(1);
    EXPECT_EQ(h.log()["adverts"], online ? json({"interstitial"}) : json::array()) << online;
    // Showing the advert uses up showAd. Offline nothing was shown, so the flag stays set.
    EXPECT_EQ(h.state()["showAd"], !online);
  }
}

TEST(TodoScreen, TheDailyChallengeRowOnChristmasDay) {
  TodoHarness h({.args = {"--now", "2026-12-25T23:59:00"}});
  // The last finished challenge is written as month, day and year run together. It lies one day
  // before the set clock, so today's challenge is still open.
  h.open(merged(pastDayOne(3, 10), {{"sel_goldencat", 1}, {"lastchallengedate", "12242026"}}));
  json row = h.row(kChallengeRow);
  ASSERT_TRUE(row.is_object());
  EXPECT_EQ(row["title"], "Operate on Christmas Day");
  h.tapRow(kChallengeRow);
  json c = h.catalogue();
  EXPECT_EQ(c["details"], json({"Complete this Daily Challenge and get to", "unlock a random game item!",
                                "Are you up for the challenge?"}));
  // The challenge is met by playing the day, not by paying, so its row offers no button.
  EXPECT_EQ(c["button"], nullptr);
  EXPECT_FALSE(h.findText("---").empty());
  // Met today: the section stays away until the date changes.
  h.open({{"lastchallengedate", "12252026"}});
  EXPECT_FALSE(h.row(kChallengeSection).is_object());
  EXPECT_EQ(h.state()["dailychallenge_done"], true);
  // The clock starts one minute before midnight, so 61 seconds lead one second into the next day.
  // The list is then opened again without any new fields, and the date alone has to bring the row
  // back.
  h.advance(61000);
  h.open({});
  EXPECT_TRUE(h.row(kChallengeRow).is_object()) << "26 December shows the same kind again";
  EXPECT_EQ(h.row(kChallengeRow)["title"], "Operate on Christmas Day");
}

TEST(TodoScreen, ANewGameResetsTheChallenge) {
  // Declared before the harness, so it is destroyed after it and the directory outlives the app
  // that uses it.
  TempDir dir;
  {
    // The stream is a temporary that closes at the end of this statement, so the whole save is on
    // disk before the harness starts and reads it.
    std::ofstream(dir.str() + "/settings.json")
        << R"({"player_cash":500,"dc_ctr":4,"sel_goldencat":1,"lastchallengedate":"6152026","num_days":9})";
  }
  TodoHarness h({.args = {}, .dataDir = dir.str()});
  h.advance(1500);
  // The old save holds a counter of 4, the bust and a date, so the values below can only be right
  // if the new game clears them.
  h.tapImage("art/title_button_newgame.png");
  h.pressAlert("Yes");
  h.advance(500);
  json st = h.state();
  EXPECT_EQ(st["dailychallenge_ctr"], 0);
  EXPECT_EQ(st["sel_goldencat"], 0);
  EXPECT_EQ(st["lastchallengedate"], "00000000");
  // Late day and plenty of coins, so that these no longer keep rows away. Rows 66 and 67 come with
  // a dailychallenge_ctr of 1 and 2 in the purchase table, and with the counter back at 0 they
  // must be missing.
  h.open(pastDayOne(9, 100000));
  for (int id : {66, 67, 72}) EXPECT_FALSE(h.row(id).is_object()) << id;
}

TEST(TodoScreen, DetailsLinesFitThePanelAtBothHeights) {
  for (const char* height : {"1136", "960"}) {
    TodoHarness h({.args = {"--screen-height", height}});
    // The high rank, the counter and the connection fill the list with many kinds of rows, so that
    // many different texts are measured.
    h.open(merged(pastDayOne(70, 200000),
                  {{"player_rank", 5}, {"dailychallenge_ctr", 9}, {"online", true}, {"foodcart_level", 3}}));
    const double w = h.app().contentWidth();
    // Walks a copy of the rows, because the taps in the loop act on the screen that owns the
    // original.
    for (const CatalogueRow& r : std::vector<CatalogueRow>(h.screen().rows())) {
      if (r.subtitle.empty()) continue;
      h.tapRow(r.id);
      const json details = h.catalogue()["details"];
      for (const auto& line : details) {
        json obj = h.findText(line.get<std::string>());
        // Stops here if the line is not drawn at all; the checks below read the first match and
        // need one to exist.
        ASSERT_FALSE(obj.empty()) << r.id;
        // The third bound is held against the content width and the fourth against the content
        // height, so a line that runs out on the right or at the bottom fails. The height matters
        // because the loop runs on a tall and a short screen.
        EXPECT_LE(obj[0]["bounds"][2].get<double>(), w) << r.id << " " << line;
        EXPECT_LE(obj[0]["bounds"][3].get<double>(), h.app().contentHeight()) << r.id;
      }
    }
  }
}

}  // namespace
}  // namespace mv::test
