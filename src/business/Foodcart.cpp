/*
 * Lists the special items the player owns and lets them be switched on and off beside a location
 * carousel. The kSelections table ties an item id to its saved field, and the row builder, the
 * counter and the tap handler find the field through it. A tap goes from the table through onRow
 * to tapItem, which changes and saves the field; onRow then rebuilds rows_ and the table from the
 * game state. So rows_ is a snapshot, while counter_ is counted once in the constructor and kept
 * in step by tapItem.
 */
#include "business/Foodcart.h"

#include <algorithm>

#include "app/ScreenContext.h"
#include "core/SavedFields.h"
#include "kit/Anchor.h"
#include "platform/services/Services.h"

namespace mv {

// ---- rules ----

namespace {

constexpr const char* kCheck = "art/fc_check.png";
constexpr const char* kUncheck = "art/fc_uncheck.png";
constexpr int kMaxLocations = 7;

struct Selection {
  int id;
  SavedInt field;
};
// An id missing here gets no selection: its row would show the empty box and a tap on it would
// change nothing. Both levels of an item share one id, so its choice carries over an upgrade.
constexpr Selection kSelections[] = {
    {1, &GameState::sel_speakers},      {2, &GameState::sel_sbox},   {3, &GameState::sel_menu},
    {4, &GameState::sel_teddy},         {5, &GameState::sel_tipjar}, {kAssistantId, &GameState::sel_assistant},
    {kJingleId, &GameState::sel_music},
};

// The result points into the static table, so it stays valid after the call; null means the id is
// not in the table.
const Selection* selectionFor(int id) {
  for (const Selection& s : kSelections)
    if (s.id == id) return &s;
  return nullptr;
}

}  // namespace

// The pointer leads into `gs` itself, so writing through it changes the game state but saves
// nothing.
int* itemSelection(GameState& gs, int id) {
  const Selection* s = selectionFor(id);
  return s ? &s->field.of(gs) : nullptr;
}

const int* itemSelection(const GameState& gs, int id) {
  const Selection* s = selectionFor(id);
  return s ? &s->field.of(gs) : nullptr;
}

// Levels are compared for equality, so an upgrade replaces the lower row instead of adding one:
// speakers_level 2 gives only the surround speakers, and level 0 gives no row.
std::vector<FoodcartItem> foodcartRows(const GameState& gs) {
  std::vector<FoodcartItem> rows;
  auto add = [&](bool owned, int id, const char* title, std::string subtitle, const char* image) {
    if (!owned) return;
    const int* sel = itemSelection(gs, id);
    // Only the value 1 counts as checked; any other value, or an id without a selection, gets the
    // empty box.
    rows.push_back({id, title, std::move(subtitle), image, sel && *sel == 1 ? kCheck : kUncheck});
  };
  add(gs.speakers_level == 1, 1, "Foodcart Speakers", "Keep those customers coming!", "art/fc_t_speakers.png");
  add(gs.speakers_level == 2, 1, "Surround Sound Speakers", "Keep those customers entertained!",
      "art/fc_t_sspeakers.png");
  add(gs.storagebox_level == 1, 2, "Storage Box", "Restock ingredients faster!", "art/fc_t_sbox.png");
  add(gs.menu_level == 1, 3, "Customer Menu", "Customers order faster.", "art/fc_t_menu.png");
  add(gs.charm_level == 1, 4, "Lucky Teddy", "Get good business Karma!", "art/fc_t_teddy.png");
  add(gs.charm_level == 2, 4, "Super Lucky Teddy", "Get super good business Karma!", "art/fc_t_steddy.png");
  add(gs.tipjar_level == 1, 5, "Tip Jar", "More revenue from tips!", "art/fc_t_jar.png");
  add(gs.tipjar_level == 2, 5, "Tiki Tip Jar", "Hypnotize customers to give tips!", "art/fc_t_tjar.png");
  add(gs.staff_level == 1, kAssistantId, "Foodcart Assistant",
      "Restock instantly! Cost: $" + std::to_string(gs.price.staff_level1), "art/fc_t_assistant.png");
  add(gs.music_level == 1, kJingleId, "Use Custom Jingle", "Increase customer satisfaction!", "art/fc_t_jingle.png");
  return rows;
}

// Levels 4, 5 and 6 allow 3, 4 and 5 items; every other level, above 6 as well as below 4, falls
// to 2.
int itemLimit(int foodcart_level) {
  switch (foodcart_level) {
    case 4:
      return 3;
    case 5:
      return 4;
    case 6:
      return 5;
    default:
      return 2;
  }
}

// Counts over the rows rather than the whole table, so a flag still set for an item that has no
// row takes up no place. With speakers, teddy and assistant checked the result is 2, as the
// assistant is not a counted item.
int checkedCountedItems(const GameState& gs, const std::vector<FoodcartItem>& rows) {
  int n = 0;
  for (const FoodcartItem& r : rows) {
    if (!isCountedItem(r.id)) continue;
    const int* sel = itemSelection(gs, r.id);
    if (sel && *sel == 1) ++n;
  }
  return n;
}

std::vector<std::string> locationThumbnails(int location_level) {
  std::vector<std::string> files;
  // A level of 3 gives the files for 1, 2 and 3, a level of 9 stops at 7, and 0 or less gives an
  // empty list.
  for (int n = 1; n <= std::min(location_level, kMaxLocations); ++n)
    files.push_back("art/loc" + std::to_string(n) + "_thumb_2x.png");
  return files;
}

// ---- the screen ----

FoodcartScreen::FoodcartScreen(const SceneSetup& setup, const ScreenContext& ctx)
    : Scene(setup),
      ctx_(ctx),
      limit_(itemLimit(ctx.gs.foodcart_level)),
      counter_(0),
      frame_(
          ctx, *this,
          FrameSetup{
              BusinessTab::kFoodcart, "art/fc_locpanel.png", {{"art/tut_fc.png", &Tutorial::fc, &Tutorial::fc_done}}}) {
  GameState& gs = ctx.gs;
  const double w = ctx.area.contentWidth, h = ctx.area.contentHeight;

  // The first callback writes out selected_location as it stands in the game state, so the new
  // choice must be there before it is called.
  ui::SlideViewHost host{runtime(),
                         scope(),
                         ctx.images,
                         w,
                         h,
                         gs.selected_location,
                         gs.location_level,
                         [this] { saveFields(ctx_.settings, ctx_.gs, {&GameState::selected_location}); },
                         [this](const std::string& sound) { ctx_.sounds.play(sound); }};
  chooser_ = ui::newSlideView(view(), std::move(host), locationThumbnails(gs.location_level), std::nullopt, kChooserTop,
                              ctx.area.shortScreen ? kChooserBottomShort : kChooserBottom);
  // The band that takes the swipes stays clear, so the panel's sky shows behind the slides.
  chooser_->backing()->alpha = 0;
  chooser_->jumpToSelectedLocation();
  // The thumbnails show only through the panel's sky window, also while they slide, and
  // the strip under it has a dot for each owned location.
  const double windowTop = frame_.contentTop() + kPanelWindowTop - ui::SlideView::kTop;
  chooser_->setWindow({kPanelWindowLeft, windowTop, w - kPanelWindowLeft, windowTop + kPanelWindowHeight});
  chooser_->showPageDots("art/fc_pagedot.png", "art/fc_pagedot_on.png",
                         frame_.contentTop() + kPanelDotsY - ui::SlideView::kTop, kPageDotSpacing);

  // The rows must exist before the count, which walks them, and before fillList, whose rows are
  // drawn from rows_.
  rows_ = foodcartRows(gs);
  counter_ = checkedCountedItems(gs, rows_);

  // The list starts at the foot of the header panel, or right below the tab bar if there is none;
  // its height is held at 0 or more.
  const double top = frame_.contentTop() + (frame_.headerPanel() ? frame_.headerPanel()->height() : 0);
  TableViewOptions o;
  o.left = 0;
  o.top = top;
  o.width = w;
  o.height = std::max(0.0, h - top);
  o.noLines = true;
  o.hideBackground = true;
  o.onRowRender = [this, w](TableRow& row) {
    // Table rows count from 1 and the vector from 0, so row 1 draws rows_[0]. The table must
    // therefore hold its rows in the order of rows_ and never more of them.
    const FoodcartItem& item = rows_[static_cast<std::size_t>(row.index() - 1)];
    Group& g = row.view();
    auto bg = ui::newImageRectNoDimensions(g, ctx_.images, "art/fc_listbg.png");
    anchor::TopLeft(*bg);
    auto icon = ui::newImageRectNoDimensions(g, ctx_.images, item.image);
    icon->x = 6 + icon->width() / 2;
    icon->y = kRowHeight / 2;
    auto title = ui::newPlainText(g, item.title, ui::kSystemBoldFont, 14, Color{0.1, 0.1, 0.1, 1});
    title->outline = ui::lightEdge();
    anchor::CenterLeft(*title);
    title->x = 50;
    title->y = 13;
    auto subtitle = ui::newPlainText(g, item.subtitle, ui::kSystemFont, 12, Color{0.3, 0.3, 0.3, 1});
    subtitle->outline = ui::lightEdge();
    anchor::CenterLeft(*subtitle);
    subtitle->x = 50;
    subtitle->y = 28;
    // The check box has to stay the last piece added to the row, because the tutorial target below
    // finds it as the last child.
    auto check = ui::newImageRectNoDimensions(g, ctx_.images, item.stat_image);
    check->x = w - 8 - check->width() / 2;
    check->y = kRowHeight / 2;
  };
  o.onRowTouch = [this](const RowTouchEvent& e) {
    if (e.phase != RowTouchEvent::Phase::Release || !e.row) return;
    // A row without an id yields 0, which no selection has, so tapItem leaves the state alone.
    onRow(e.row->params().value("id", 0));
  };
  list_ = newTableView(frame_.listLayer(), scope(), o);
  fillList();

  Tutorial& tut = gs.tutorial;
  if (tut.enabled && counter_ > 0 && tut.fc_done == 0) {
    // The flag and the target must both be set before showTutorialPages, which skips pages whose
    // flag is false and asks for the target only while putting a page up.
    tut.fc = true;
    // The page points at the first row's check box.
    frame_.setTutorialTarget("art/tut_fc.png", [this]() -> Ref<DisplayObject> {
      TableRow* first = list_ ? list_->row(1) : nullptr;
      // A row that has not been drawn yet has no children; the null result lets the page show
      // without a pointer.
      if (!first || first->view().numChildren() == 0) return nullptr;
      return first->view().childRef(first->view().numChildren() - 1);
    });
    frame_.showTutorialPages();
  }
  frame_.startLoadTimer();
  frame_.addSponsorCorners();
}

FoodcartScreen::~FoodcartScreen() = default;

// Recreates the table from rows_, so rows_ has to be brought up to date first. The list jumps back
// to its top each time, after a tap too.
void FoodcartScreen::fillList() {
  list_->deleteAllRows();
  for (const FoodcartItem& item : rows_) {
    RowOptions r;
    r.height = kRowHeight;
    r.params = {{"id", item.id}};
    list_->insertRow(r);
  }
  list_->scrollToY(0);
}

void FoodcartScreen::onRow(int id) {
  // A tap that closes a tutorial page is used up by that and switches nothing.
  if (!frame_.closeTutorialPages()) tapItem(id);
  rows_ = foodcartRows(ctx_.gs);
  fillList();
}

// Applies one tap to the item's flag, and to the counter or the coins where they are involved.
// Unchecking is never refused; checking can fail on the item limit or on the price.
void FoodcartScreen::tapItem(int id) {
  GameState& gs = ctx_.gs;
  const Selection* selection = selectionFor(id);
  if (!selection) return;
  int* sel = &selection->field.of(gs);
  bool cashChanged = false;
  auto alert = [this](const char* message) {
    ctx_.services.alerts().show(scope(), {"Munchvale", message, {"OK"}}, nullptr);
  };

  if (isCountedItem(id)) {
    if (*sel != 1) {
      // On a level 4 cart the limit is 3: with two items checked a third is accepted and counter_
      // becomes 3, and the next is refused until one is unchecked.
      if (counter_ < limit_) {
        ctx_.sounds.play("sfx_tap");
        ++counter_;
        *sel = 1;
      } else {
        ctx_.sounds.play("sfx_notallowed");
        alert("Upgrade your Foodcart or uncheck other items in order to use this item.");
      }
    } else {
      ctx_.sounds.play("sfx_tap");
      if (counter_ > 0) --counter_;
      *sel = 0;
    }
  } else if (id == kAssistantId) {
    // The assistant is outside the item limit and costs coins instead. With 100 coins and a fee of
    // 30, checking leaves 70 and unchecking brings back 100; having exactly the fee is enough.
    const int fee = gs.price.staff_level1;
    if (*sel != 1) {
      if (gs.player_cash >= fee) {
        ctx_.sounds.play("sfx_money");
        *sel = 1;
        // The sum is done in long long so that it cannot overflow an int before wholeInRange
        // receives it.
        gs.player_cash = wholeInRange(&GameState::player_cash, static_cast<long long>(gs.player_cash) - fee);
        frame_.refreshCoins();
        cashChanged = true;
      } else {
        ctx_.sounds.play("sfx_notallowed");
        alert("Eep! Not enough coins.");
      }
    } else {
      ctx_.sounds.play("sfx_money");
      *sel = 0;
      gs.player_cash = wholeInRange(&GameState::player_cash, static_cast<long long>(gs.player_cash) + fee);
      frame_.refreshCoins();
      cashChanged = true;
    }
  } else if (id == kJingleId) {
    ctx_.sounds.play("sfx_tap");
    *sel = *sel == 1 ? 0 : 1;
    // Music is restarted only if it is switched on, and after the flag has changed, so that
    // startMusic runs with the new choice already in the game state.
    if (gs.music == 1) {
      ctx_.sounds.stopMusic();
      ctx_.sounds.startMusic();
    }
  }
  // A refused tap comes through here as well and writes the unchanged value again.
  saveFields(ctx_.settings, gs, {selection->field});
  // The fee and the refund are saved with the flag, so quitting at once neither keeps
  // a free assistant nor loses the coins.
  if (cashChanged) saveFields(ctx_.settings, gs, {&GameState::player_cash});
}

}  // namespace mv
