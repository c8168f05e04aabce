/*
 * Lays out the bars, buttons and tabs that the business screens share and handles their taps and
 * tutorial pages. The constructor builds the pieces from bottom to top; the screen then sets
 * targets, shows its pages and starts the load timer. Start Day, home and the tabs ask
 * closeTutorialPages first or nearly first, and a true result ends the tap there. The tabs also
 * depend on fullyLoaded in the game state, which the timer sets and a tab switch clears.
 */
#include "business/Frame.h"

#include <algorithm>

#include "app/ScreenContext.h"
#include "core/SaveData.h"
#include "app/Decor.h"
#include "kit/Anchor.h"

namespace mv {

// The order must match the BusinessTab values, because a tab's enum value is used as its index for
// the buttons, the glow and the rim.
const std::array<TabInfo, 3> kBusinessTabs = {{
    {BusinessTab::kTodo, "todo", "Viewed_ToDo", "art/button_todo.png", "art/button_todo_dark.png"},
    {BusinessTab::kStats, "stats", "Viewed_Stats", "art/button_stats.png", "art/button_stats_dark.png"},
    {BusinessTab::kFoodcart, "fc", "Viewed_Foodcart", "art/button_fc.png", "art/button_fc_dark.png"},
}};

namespace {

constexpr double kTabWidth = 100;
constexpr double kTabGap = 5;

// The tab's centre across the screen: three tabs side by side with even gaps.
double tabCentre(std::size_t index, double width) {
  // At a width of 320 the spare space is 320 - 300 - 10 = 10, so the centres fall at 55, 160 and
  // 265.
  const double spare = width - 3 * kTabWidth - 2 * kTabGap;
  return spare / 2 + kTabWidth / 2 + static_cast<double>(index) * (kTabWidth + kTabGap);
}

}  // namespace

// Pieces made later are drawn over earlier ones, so the order of creation here is the stacking
// order and moving a block changes what covers what. The handlers capture `this`, so the frame
// must stay at one address for as long as its buttons live.
BusinessFrame::BusinessFrame(const ScreenContext& ctx, Scene& scene, FrameSetup setup)
    : ctx_(ctx), scene_(scene), setup_(std::move(setup)) {
  Group& g = scene.view();
  const double w = ctx.area.contentWidth;
  const double bar = kStatusBarHeight;

  background_ = addPanelBackground(ctx, g);
  // Created empty at this point to hold its place in the stack; what the screen adds later still
  // lies beneath the header panel and the bars.
  listLayer_ = newGroup(g);
  if (setup_.headerPanel) {
    header_ = ui::newImageRectNoDimensions(g, ctx.images, setup_.headerPanel);
    anchor::TopCenter(*header_);
    header_->x = w / 2;
    header_->y = bar + kTabBarHeight;
  }
  keptLayer_ = newGroup(g);

  statusBar_ = ui::newImageRectNoDimensions(g, ctx.images, "art/bg_main_statbar.png");
  anchor::TopCenter(*statusBar_);
  statusBar_->x = w / 2;
  statusBar_->y = 0;

  // The bar's pieces in drawing order; the coins stand right of the home button.
  coinIcon_ = ui::newImageRectNoDimensions(g, ctx.images, "art/icon_cash.png");
  TextOptions co;
  co.font = ctx.gs.fontName;
  co.size = 17;
  co.outline = ui::darkOutline();
  coins_ = newText(g, co);
  anchor::CenterLeft(*coins_);

  TextOptions dayo;
  dayo.text = "DAY " + std::to_string(ctx.gs.num_days);
  dayo.font = ctx.gs.fontName;
  dayo.size = 12;
  dayo.outline = ui::darkOutline();
  day_ = newText(g, dayo);
  day_->x = w / 2;
  day_->y = bar / 2;

  ui::ButtonParams sp;
  sp.defaultFile = "art/button_startday.png";
  sp.over = "art/button_startday_down.png";
  startDay_ = ui::newButton(g, ctx.images, sp);
  startDay_->x = w - startDay_->defaultImage->width() / 2;
  startDay_->y = bar / 2;
  ui::onTouchEnded(*startDay_, [this] { onStartDay(); });

  ui::ButtonParams hp;
  hp.defaultFile = "art/button_home.png";
  hp.over = "art/button_home_down.png";
  home_ = ui::newButton(g, ctx.images, hp);
  home_->x = home_->defaultImage->width() / 2;
  home_->y = bar / 2;
  ui::onTouchEnded(*home_, [this] { onHome(); });

  // Placed only now because the position depends on the home button's width, although the icon was
  // created before the button.
  coinIcon_->x = home_->defaultImage->width() + 6 + coinIcon_->width() / 2;
  coinIcon_->y = bar / 2;
  coins_->x = coinIcon_->x + coinIcon_->width() / 2 + 4;
  coins_->y = bar / 2;
  // The read-out was created without a text, so this gives it its first one.
  refreshCoins();

  // A glow behind the current tab (drawn only; the tabs above it take the touches),
  // standing on the tab bar's foot.
  glow_ = ui::newImageRectNoDimensions(g, ctx.images, "art/tab_glow.png");
  anchor::BottomCenter(*glow_);
  glow_->x = tabCentre(static_cast<std::size_t>(setup_.tab), w);
  glow_->y = bar + kTabBarHeight + 2;

  for (std::size_t i = 0; i < kBusinessTabs.size(); ++i) {
    const TabInfo& info = kBusinessTabs[i];
    ui::ButtonParams tp;
    tp.defaultFile = info.image;
    tp.over = info.pressed;
    tabs_[i] = ui::newButton(g, ctx.images, tp);
    tabs_[i]->x = tabCentre(i, w);
    tabs_[i]->y = bar + kTabBarHeight / 2;
    // Capturing `info` by reference is sound because it refers to an element of the global table
    // and not to a local copy.
    ui::onTouchEnded(*tabs_[i], [this, &info] { onTab(info); });
  }
  // The current tab's golden rim, over it (drawn only: the touches go to the tab).
  rim_ = ui::newImageRectNoDimensions(g, ctx.images, "art/tab_current.png");
  rim_->x = tabCentre(static_cast<std::size_t>(setup_.tab), w);
  rim_->y = bar + kTabBarHeight / 2;
  marker_ = ui::newImageRectNoDimensions(g, ctx.images, "art/dot.png");
  const ui::Button& current = *tabButton(setup_.tab);
  marker_->x = current.x;
  marker_->y = bar + kTabBarHeight;  // centred on the tab's bottom edge

  // Pages are added only here. The touch listeners keep pointers to elements of pages_, so the
  // vector must not grow once a page is on show.
  for (const TutorialPage& p : setup_.tutorialPages) pages_.push_back(Page{p, nullptr, nullptr, nullptr});
}

const Ref<ui::Button>& BusinessFrame::tabButton(BusinessTab tab) const { return tabs_[static_cast<std::size_t>(tab)]; }

// The read-out does not follow player_cash by itself; code that changes the coins has to call this
// afterwards.
void BusinessFrame::refreshCoins() { coins_->setText(std::to_string(ctx_.gs.player_cash)); }

// Null controls are dropped here, so overControl can use the entries without checking them.
void BusinessFrame::letThrough(Ref<DisplayObject> control) {
  if (control) through_.push_back(std::move(control));
}

void BusinessFrame::showTutorialPages() {
  Tutorial& t = ctx_.gs.tutorial;
  for (Page& p : pages_) {
    // A page already on show is passed over, so a second call adds no second picture.
    if (p.image || !(t.*p.tutorial.showing)) continue;
    p.image = ui::newImageRectNoDimensions(scene_.view(), ctx_.images, p.tutorial.image);
    anchor::TopCenter(*p.image);
    p.image->x = ctx_.area.contentWidth / 2;
    p.image->y = 0;
    if (ctx_.area.pixelHeight == 480) p.image->xScale = p.image->yScale = 1.15;
    Page* page = &p;
    p.image->addTouchListener([this, page](const TouchEvent& e) {
      // The page lies over the status bar and the tabs: a touch on a control goes
      // through to it, and the control's own tutorial rule closes the pages.
      if (overControl(e.x, e.y)) return false;
      // Closes just the page that was touched, whereas a tap on a control closes all that show.
      // Returning true for the earlier phases too keeps the touch from reaching what lies beneath.
      if (e.phase == TouchEvent::Phase::Ended) closePage(*page);
      return true;
    });
    if (!p.target) continue;
    const Ref<DisplayObject> target = p.target();
    // Without a visible target the page simply stays up with no pointer.
    if (!target || !target->isEffectivelyVisible()) continue;
    // From above for what lies in the lower half, from below otherwise; the ring just
    // round the target.
    const Bounds b = target->contentBounds();
    const Point centre{(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    const double w = ctx_.area.contentWidth, h = ctx_.area.contentHeight;
    const fx::Context fx{ctx_.runtime, scene_.scope(), ctx_.images, nullptr};
    p.pointer =
        std::make_unique<fx::Pointer>(scene_.view(), fx, centre, centre.y > h / 2 ? 180 : 0, fx::ringRadii(b, w, h));
  }
}

// Compares the text of the file name, not the pointer, and does nothing when no page has that
// picture. A page already on show gains no pointer from a later call.
void BusinessFrame::setTutorialTarget(const std::string& image, std::function<Ref<DisplayObject>()> target) {
  for (Page& p : pages_)
    if (image == p.tutorial.image) p.target = target;
}

bool BusinessFrame::overControl(double x, double y) const {
  if (startDay_->contentBounds().contains(x, y) || home_->contentBounds().contains(x, y)) return true;
  for (const auto& t : tabs_)
    if (t->contentBounds().contains(x, y)) return true;
  // The screen's own controls may be hidden, and a hidden one must not let a touch through the
  // page.
  for (const auto& c : through_)
    if (c->isEffectivelyVisible() && c->contentBounds().contains(x, y)) return true;
  return false;
}

bool BusinessFrame::tutorialShowing() const {
  for (const Page& p : pages_)
    if (p.image) return true;
  return false;
}

// Takes the picture and pointer down and records the page as done in the game state; it writes
// nothing to the settings. An image that is already null makes the call do nothing, so the flags
// are set once for each showing.
void BusinessFrame::closePage(Page& page) {
  if (!page.image) return;
  page.image->removeSelf();
  page.image.reset();
  page.pointer.reset();
  Tutorial& t = ctx_.gs.tutorial;
  t.*page.tutorial.showing = false;
  t.*page.tutorial.done = 1;
}

bool BusinessFrame::closeTutorialPages() {
  bool closed = false;
  for (Page& p : pages_) {
    if (!p.image) continue;
    closePage(p);
    closed = true;
  }
  return closed;
}

void BusinessFrame::startLoadTimer() {
  // The timer belongs to the scene's scope, while the flag lies in the shared game state, where it
  // outlives this frame.
  ctx_.runtime.performWithDelay(scene_.scope(), kLoadDelayMs, [this](TimerEvent&) { ctx_.gs.fullyLoaded = true; });
}

// The mv:: is needed: inside the class the plain name would find this method instead of the free
// function.
void BusinessFrame::addSponsorCorners() { mv::addSponsorCorners(ctx_, scene_.view()); }

void BusinessFrame::onStartDay() {
  if (closeTutorialPages()) return;
  // The day starts only when no required items are left; otherwise the tap just gives the refusal
  // sound.
  if (ctx_.gs.required_items == 0) {
    ctx_.sounds.play("sfx_tap");
    ctx_.services.analytics().logEvent("StartDay");
    ctx_.scenes.gotoScene("sim", true);
  } else {
    ctx_.sounds.play("sfx_notallowed");
  }
}

void BusinessFrame::onHome() {
  if (closeTutorialPages()) return;
  // The whole state is saved before the scene changes, so progress is stored by the time the title
  // screen is requested.
  saveData(ctx_.gs, ctx_.settings);
  ctx_.services.analytics().logEvent("QuitGame");
  ctx_.sounds.play("sfx_tap");
  ctx_.scenes.gotoScene("title", true);
}

// The current tab never switches scenes; a tap on it can only close tutorial pages.
void BusinessFrame::onTab(const TabInfo& info) {
  GameState& gs = ctx_.gs;
  if (info.tab == setup_.tab) {
    // The stats screen's own tab waits for the screen to load like the other tabs.
    if (setup_.tab == BusinessTab::kStats && !gs.fullyLoaded) return;
    closeTutorialPages();
    return;
  }
  // This check comes before the tutorial rule, so an early tap on another tab leaves an open page
  // standing, unlike one on Start Day or home.
  if (!gs.fullyLoaded) return;
  if (closeTutorialPages()) return;
  // Clearing the flag makes further tab taps do nothing during the change, until a load timer sets
  // it again.
  gs.fullyLoaded = false;
  ctx_.services.analytics().logEvent(info.event);
  ctx_.sounds.play("sfx_tap");
  ctx_.scenes.gotoScene(info.screen, false);
}

}  // namespace mv
