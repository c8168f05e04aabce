/*
 * Starts a new game's money: one screen lets the player pick one of four sources, the other shows
 * the sum and books it as cash or debt. CashScreen::commit draws the amount and leaves it with the
 * source number in the shared GameState, then changes scene. ResultScreen's constructor reads both
 * back, so they must be set before the change. The two screens share the scenery, the mascot and
 * the kFundingSources table. Source numbers run from 1 to 4, and the table is indexed with the
 * number minus one.
 */
#include "frontend/Funding.h"

#include "app/ScreenContext.h"
#include "core/Achievements.h"
#include "core/GameNetworkOps.h"
#include "core/SavedFields.h"
#include "kit/Anchor.h"
#include "platform/services/Services.h"

namespace mv {

// The order of the rows is part of the saved game: ResultScreen stores cash_source, so moving a
// row changes what an existing save refers to. The ranges rise without overlapping, from 180-190
// up to 550-650. Each description line has its own text object, so a long line is not wrapped into
// the next.
const std::array<FundingSource, 4> kFundingSources = {{
    {"Break piggy bank",
     {"Small funding, less risk", "but zero debt. Tap again to", "choose this item."},
     180,
     190,
     false,
     "Chose_PiggyBank",
     achievement::kPiggyBankStart,
     {"Your decade old piggy", "bank contains..."}},
    {"Borrow from folks",
     {"Depends on what your folks", "can give today. Tap again to", "choose this item."},
     240,
     280,
     true,
     "Chose_BorrowFromFolks",
     nullptr,
     {"Dad wasn't in the mood", "but he lent you anyway..."}},
    {"Pawn toy collection",
     {"You don't have a lot of toys", "but its a start. Choose this?", "Tap again."},
     380,
     450,
     true,
     "Chose_PawnToys",
     nullptr,
     {"You pawn your entire", "toy collection & you got..."}},
    {"Loan from cooperative",
     {"Start with a huge debt but", "if used wisely, allows you to", "grow fast. Choose this?"},
     550,
     650,
     true,
     "Chose_CooperativeLoan",
     achievement::kBigLoanBigPlans,
     {"Economy is bad but you", "got lucky today..."}},
}};

namespace {

constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kYellow{1, 1, 0, 1};
// The divisor is a floating-point 255.0; with an integer 255 each of these channels would come out
// as 0 and the text would be black.
constexpr Color kCashGreen{78 / 255.0, 131 / 255.0, 35 / 255.0, 1};
constexpr const char* kPlank = "art/button_panel_large.png";
constexpr const char* kChosenPlank = "art/button_panel_large_sel.png";

// Leaves the anchor alone, so x and y place the middle of the text. ResultScreen counts on this
// when it subtracts half the width to find the left edge of the amount.
Ref<Text> centredText(const ScreenContext& ctx, Group& parent, const std::string& s, double size, Color color, double x,
                      double y) {
  auto t = ui::newPlainText(parent, s, ctx.gs.fontName, size, color);
  t->x = x;
  t->y = y;
  return t;
}

}  // namespace

// Stacks body, mouth and eyes in that order, all pinned by the same corner so that the layers line
// up. The timer callback captures this object's address, so a Mascot must stay where it was built;
// the screens hold it through a unique_ptr.
Mascot::Mascot(const ScreenContext& ctx, Group& parent, Scope& scope) : ctx_(ctx) {
  const double w = ctx.area.contentWidth, h = ctx.area.contentHeight;
  for (auto [slot, file] : {std::pair{&body_, "art/mascot_def.png"}, std::pair{&mouth_, "art/mascot_mouth.png"},
                            std::pair{&eyes_, "art/mascot_eyes.png"}}) {
    *slot = ui::newImageRectNoDimensions(parent, ctx.images, file);
    anchor::BottomRight(**slot);
    (*slot)->x = w;
    (*slot)->y = h;
  }
  eyes_->isVisible = false;
  timer_ = ctx.runtime.performWithDelay(
      scope, 100, [this](TimerEvent&) { eyes_->isVisible = blink_.step(ctx_.random); }, 0);
}

// Both screens call this before they change scene. The eyes stay as the last blink step left them.
void Mascot::stopBlinking() { ctx_.runtime.cancel(timer_); }

// Call it before adding anything else to the parent, so that the panel and balloon lie beneath the
// later texts and buttons. The screens place their text relative to the returned balloon's y: with
// a height of 480 that is 240 - 115 = 125.
FundingScenery buildFundingScenery(const ScreenContext& ctx, Group& parent) {
  const double w = ctx.area.contentWidth, h = ctx.area.contentHeight;
  FundingScenery s;
  s.background = addPanelBackground(ctx, parent);
  s.corners = addSponsorCorners(ctx, parent);
  s.balloon = ui::newImageRectNoDimensions(parent, ctx.images, "art/balloon_intro.png");
  s.balloon->x = w / 2;
  s.balloon->y = h / 2 - 115;
  return s;
}

// ---- cash ----

CashScreen::CashScreen(const SceneSetup& setup, const ScreenContext& ctx) : Scene(setup), ctx_(ctx) {
  const double w = ctx.area.contentWidth, h = ctx.area.contentHeight;
  FundingScenery scenery = buildFundingScenery(ctx, view());
  const double by = scenery.balloon->y;
  mascot_ = std::make_unique<Mascot>(ctx, view(), scope());

  question_ = newGroup(view());
  centredText(ctx, *question_, "Where would you like to", 22, kBlack, w / 2, by - 14);
  centredText(ctx, *question_, "get your initial funds?", 22, kBlack, w / 2, by + 14);
  // The description shares the balloon with the question, so only one of the two may be visible.
  // Its lines sit 22 apart around the balloon's middle: by - 22, by and by + 22.
  for (int i = 0; i < 3; ++i) {
    description_[i] = centredText(ctx, view(), "", 18, kBlack, w / 2, by - 22 + 22 * i);
    description_[i]->isVisible = false;
  }

  for (int i = 0; i < 4; ++i) {
    ui::ButtonParams p;
    p.defaultFile = kPlank;
    p.over = kPlank;
    p.x = w / 2;
    p.y = h / 2 + 50 * i;
    auto b = ui::newButton(view(), ctx.images, p);
    buttons_[i] = b;
    // The chosen plank is highlighted by a picture of its own laid over it: the
    // planks themselves always show the one plank picture.
    chosenMarks_[i] = ui::newImageRectNoDimensions(*b, ctx.images, kChosenPlank);
    chosenMarks_[i]->isVisible = false;
    // Copied by value into the callback, because the loop counter is gone when the tap comes.
    // Counting from 1 leaves 0 free to mean that nothing is selected.
    const int source = i + 1;
    ui::onTouchEnded(*b, [this, source] {
      if (source == selected_) {
        commit(source);
      } else {
        select(source);
      }
    });
    TextOptions o;
    o.text = kFundingSources[i].label;
    o.font = ctx.gs.fontName;
    o.size = 18;
    o.color = kWhite;
    o.outline = ui::dropShadow();
    labels_[i] = newText(view(), o);
    anchor::CenterLeft(*labels_[i]);
    // The label is anchored by its left edge, so it starts 16 units inside the plank whatever the
    // length of its text.
    labels_[i]->x = p.x - b->defaultImage->width() / 2 + 16;
    labels_[i]->y = p.y;
  }

  // A touch on any of these goes back to the question. The planks are not in the list, since they
  // select or commit.
  DisplayObject* cancelling[] = {scenery.background.get(), scenery.balloon.get(), mascot_->body().get(),
                                 mascot_->mouth().get(), mascot_->eyes().get()};
  for (DisplayObject* o : cancelling) {
    ui::onTouchEnded(*o, [this] { clearSelection(); });
  }
  // The eyes are hidden most of the time; they still take the touches on the face.
  mascot_->eyes()->isHitTestable = true;
}

// Expects 1 to 4, as the number is used unchecked to index the table. Choosing another source
// simply replaces the texts and moves the highlight.
void CashScreen::select(int source) {
  ctx_.sounds.play("sfx_tap");
  selected_ = source;
  question_->isVisible = false;
  for (int i = 0; i < 3; ++i) {
    description_[i]->setText(kFundingSources[source - 1].description[i]);
    description_[i]->isVisible = true;
  }
  showSelection();
}

// Repaints all four rows from selected_, so callers must set that first. With 0 no row matches and
// every plank turns plain.
void CashScreen::showSelection() {
  for (int i = 0; i < 4; ++i) {
    const bool chosen = i + 1 == selected_;
    labels_[i]->color = chosen ? kYellow : kWhite;
    chosenMarks_[i]->isVisible = chosen;
  }
}

void CashScreen::clearSelection() {
  ctx_.sounds.play("sfx_tap");
  selected_ = 0;
  question_->isVisible = true;
  for (auto& d : description_) d->isVisible = false;
  showSelection();
}

// Reached only by a second tap on the selected plank.
void CashScreen::commit(int source) {
  const FundingSource& s = kFundingSources[source - 1];
  mascot_->stopBlinking();
  ctx_.sounds.play("sfx_tap");
  // The blink timer draws from this same generator; reseeding from the clock just before the draw
  // makes the amount depend on the moment of the tap.
  ctx_.random.seed(ctx_.clock.seedNow());
  ctx_.gs.cash_source = source;
  ctx_.gs.player_cash = ctx_.random.U(s.low, s.high);
  ctx_.services.analytics().logEvent(s.event);
  ctx_.scenes.gotoScene("result", true);
  // Only two of the sources carry an achievement; the others hold null here and are skipped, as is
  // a player who is not logged in.
  if (ctx_.gs.loggedIntoGC && s.achievement) {
    unlockAchievement(ctx_.gs, ctx_.gameNetwork, s.achievement, 100);
  }
}

// ---- result ----

ResultScreen::ResultScreen(const SceneSetup& setup, const ScreenContext& ctx) : Scene(setup), ctx_(ctx) {
  const double w = ctx.area.contentWidth, h = ctx.area.contentHeight;
  GameState& gs = ctx.gs;
  FundingScenery scenery = buildFundingScenery(ctx, view());
  const double by = scenery.balloon->y;
  // Keeps the table index within 0 to 3 even if the state holds a number outside the range: 0
  // becomes 1 and 7 becomes 4.
  const int source = std::clamp(gs.cash_source, 1, 4);
  const FundingSource& s = kFundingSources[source - 1];
  mascot_ = std::make_unique<Mascot>(ctx, view(), scope());

  centredText(ctx, view(), s.resultLines[0], 22, kBlack, w / 2, by - 30);
  centredText(ctx, view(), s.resultLines[1], 22, kBlack, w / 2, by - 4);
  auto amount = centredText(ctx, view(), std::to_string(gs.player_cash), 22, kCashGreen, w / 2 + 12, by + 26);
  auto icon = ui::newImageRectNoDimensions(view(), ctx.images, "art/icon_cash.png");
  // Follows the measured width, so a wider amount pushes the icon left and the gap stays 4. With
  // the amount centred at 172 and 40 wide and an icon 20 wide, the icon's centre is 172 - 20 - 10
  // - 4 = 138.
  icon->x = amount->x - amount->width() / 2 - icon->width() / 2 - 4;
  icon->y = amount->y;

  ui::ButtonParams p;
  p.defaultFile = kPlank;
  p.over = kPlank;
  p.x = w / 2;
  p.y = h / 2 + 50;
  auto go = ui::newButton(view(), ctx.images, p);
  auto label = centredText(ctx, view(), "Let's go!", 18, kWhite, p.x, p.y);
  (void)label;
  ui::onTouchEnded(*go, [this] {
    ctx_.sounds.play("sfx_money");
    ctx_.services.alerts().show(scope(), {"Munchvale", "Would you like to run the tutorial?", {"Yes", "No"}},
                                [this](int button) {
                                  Tutorial& t = ctx_.gs.tutorial;
                                  // Buttons count from 1, so 1 is Yes and every other answer turns
                                  // the tutorial off. Yes also clears the done marks so that all
                                  // the steps can run again. Both answers lead to the to-do
                                  // screen.
                                  if (button == 1) {
                                    t.todo1_done = t.todo2_done = t.stats_done = t.fc_done = 0;
                                    for (int i = 1; i <= 7; ++i) t.game_done[i] = 0;
                                    t.enabled = true;
                                  } else {
                                    t.enabled = false;
                                  }
                                  mascot_->stopBlinking();
                                  ctx_.scenes.gotoScene("todo", true);
                                });
  });

  // The books are set while the screen is built, not when the button is tapped, so they are ready
  // however long the player waits.
  gs.required_items = 0;
  gs.data_to_graph = 1;
  gs.graph_revenues.assign(7, 0);
  gs.graph_items.assign(7, 0);
  gs.graph_ratings.assign(7, 0.0);
  // Net worth starts as cash minus debt. A piggy bank of 185 gives debt 0 and net worth 185; a
  // loan of 600 gives debt 600 and net worth 0.
  if (source == 1) {
    gs.initial_debt = 0;
    gs.net_worth = gs.player_cash;
  } else {
    gs.initial_debt = gs.player_cash;
    gs.net_worth = 0;
  }
  saveFields(
      ctx.settings, gs,
      {&GameState::location_level, &GameState::selected_location, &GameState::cash_source, &GameState::initial_debt});
}

}  // namespace mv
