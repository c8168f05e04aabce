/*
 * Shows the catalogue as a scrolling list with a details panel below it and sells the chosen row.
 * Rows built from the game state are stored in rows_ first; the list made from them then looks
 * them up by index in its render and touch callbacks. The selection counts from 1 and decides what
 * the panel shows and what either button acts on. The rule that picks the visible button is asked
 * again when a touch ends. A purchase or an accepted offer rebuilds rows and list, so the
 * selection returns to the first selectable row.
 */
#include "business/Todo.h"

#include <nlohmann/json.hpp>

#include "app/ScreenContext.h"
#include "business/Offers.h"
#include "business/Purchases.h"
#include "core/DailyChallenge.h"
#include "core/Handovers.h"
#include "kit/Anchor.h"
#include "kit/Effects.h"
#include "platform/services/Services.h"

namespace mv {

namespace {

constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kYellow{1, 0.86, 0.2, 1};
constexpr Color kTitleInk{0.25, 0.13, 0.05, 1};
constexpr Color kTaglineInk{0.42, 0.3, 0.2, 1};
constexpr Color kPriceRed{0.8, 0.08, 0.06, 1};
constexpr Color kPanel{0.2, 0.12, 0.07, 0.92};
// Category rows alternate between these two dark greys.
constexpr Color kCategoryGreys[2] = {{0.2, 0.2, 0.2, 1}, {0.3, 0.3, 0.3, 1}};

constexpr double kIconLeft = 4;
constexpr double kIconSize = 38;
constexpr double kCoinWidth = 14, kCoinHeight = 13;
constexpr double kTextLeft = 48;
constexpr double kPriceRight = 312;
constexpr double kDetailsLeft = 54;
constexpr double kMargin = 6;
constexpr double kThumbnailScale = 0.75;
// The purchase's coins burst from this far inside the bought row's right end (its price).
constexpr double kBurstFromRight = 40;
constexpr int kBurstCoins = 8;
// Mixed into the seed of the screen's effects, so that they draw no number the game's
// generator would.
constexpr std::uint32_t kEffectsSeed = 0x85ebca6bu;

}  // namespace

TodoScreen::TodoScreen(const SceneSetup& setup, const ScreenContext& ctx)
    : Scene(setup),
      ctx_(ctx),
      effects_(ctx.clock.seedNow() ^ kEffectsSeed),
      frame_(ctx, *this,
             FrameSetup{BusinessTab::kTodo,
                        nullptr,
                        {{"art/tut_todo1.png", &Tutorial::todo1, &Tutorial::todo1_done},
                         {"art/tut_todo2.png", &Tutorial::todo2, &Tutorial::todo2_done}}}) {
  const double w = ctx.area.contentWidth, h = ctx.area.contentHeight;
  GameState& gs = ctx.gs;

  // The rectangle is placed by its centre, so half its height up from the bottom edge makes it
  // fill exactly the strip the list leaves free.
  panel_ = newRect(frame_.listLayer(), w / 2, h - kDetailsHeight / 2, w, kDetailsHeight);
  panel_->fillColor = kPanel;
  lineShadow_ = ui::newImageRectNoDimensions(frame_.keptLayer(), ctx.images, "art/lineshadow.png");
  anchor::BottomCenter(*lineShadow_);
  lineShadow_->x = w / 2;
  lineShadow_->y = h - kDetailsHeight;

  // Both buttons take the same corner, so at most one may be visible; they start hidden until a
  // row's details are shown.
  for (auto [slot, file, pressed] : {std::tuple{&buy_, "art/button_buy.png", "art/button_buy_down.png"},
                                     std::tuple{&go_, "art/button_go.png", "art/button_go_down.png"}}) {
    ui::ButtonParams p;
    p.defaultFile = file;
    p.over = pressed;
    *slot = ui::newButton(frame_.keptLayer(), ctx.images, p);
    (*slot)->x = w - kMargin - (*slot)->defaultImage->width() / 2;
    (*slot)->y = h - kMargin - (*slot)->defaultImage->height() / 2;
    (*slot)->isVisible = false;
    // Both share one handler, which tells a purchase from an offer by the selected row and not by
    // the button touched.
    ui::onTouchEnded(**slot, [this] { onBuyTouched(); });
  }

  // Must come after the buttons are made: building the list ends in showing or clearing the
  // details, and both paths set the buttons' visibility without a null check.
  refreshCatalogue();

  // The flag is raised before showTutorialPages is called below, and only while the page has not
  // been done.
  if (gs.tutorial.enabled && gs.tutorial.todo1_done == 0) gs.tutorial.todo1 = true;
  // Both pages point at the button that buys or opens the chosen row.
  for (const char* page : {"art/tut_todo1.png", "art/tut_todo2.png"})
    frame_.setTutorialTarget(page, [this]() -> Ref<DisplayObject> { return buy_->isVisible ? buy_ : go_; });
  frame_.showTutorialPages();
  frame_.startLoadTimer();
  // The advert waits one second. The callback refers to the context itself, which therefore has to
  // outlive the timer.
  if (takeInterstitial(gs)) {
    ctx.runtime.performWithDelay(scope(), 1000, [&ctx](TimerEvent&) { ctx.services.adverts().showInterstitial(); });
  }
}

// Read from the local clock on each call, so a rebuild after midnight uses the new day. The key
// has the same form as the stored date of the last met challenge, which is compared with it as
// text.
std::string TodoScreen::todayKey() const {
  const LocalDateTime now = ctx_.clock.localNow();
  return challengeDateKey(now.year, now.month, now.day);
}

void TodoScreen::refreshCatalogue() { showRows(buildCatalogue(ctx_.gs, todayKey())); }

// The rows are replaced before the list is built, because drawing a row reads rows_.
void TodoScreen::showRows(std::vector<CatalogueRow> rows) {
  rows_ = std::move(rows);
  buildListView();
}

void TodoScreen::buildListView() {
  if (list_) {
    list_->deleteAllRows();
    list_->removeSelf();
    list_.reset();
  }
  // Stays 1 when no row is selectable, even with no rows at all, so code that indexes with it
  // checks it against the row count first.
  selected_ = 1;
  const double top = frame_.contentTop();
  TableViewOptions o;
  o.left = 0;
  o.top = top;
  o.width = ctx_.area.contentWidth;
  // The list fills what is left between the frame's content top and the details panel: with a
  // content height of 480 and a top of 100 it is 480 - 84 - 100 = 296 high.
  o.height = ctx_.area.contentHeight - kDetailsHeight - top;
  o.noLines = true;
  o.hideBackground = true;
  o.isBounceEnabled = true;
  o.onRowRender = [this](TableRow& row) { renderRow(row); };
  o.onRowTouch = [this](const RowTouchEvent& e) { onRowTouch(e); };
  list_ = newTableView(frame_.listLayer(), scope(), o);

  // The first selectable row is chosen before the rows are drawn, so that each row
  // is drawn once with its final highlight.
  int first = 0;
  // An empty subtitle marks a row that can't be selected. The result counts from 1 so that 0 can
  // mean none: a heading followed by an item gives 2.
  for (std::size_t i = 0; i < rows_.size() && first == 0; ++i)
    if (!rows_[i].subtitle.empty()) first = static_cast<int>(i) + 1;
  if (first != 0) selected_ = first;

  int categories = 0;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const bool category = rows_[i].itemtype == kCategoryRow;
    RowOptions r;
    r.isCategory = category;
    r.height = category ? kCategoryRowHeight : kItemRowHeight;
    // The counter advances only on category rows, so the greys alternate from heading to heading
    // however many items lie between.
    r.rowColor = category ? kCategoryGreys[categories++ % 2] : kBlack;
    // The row carries its index from 0, which renderRow uses to find its data in rows_.
    r.params = {{"i", i}};
    list_->insertRow(r);
  }

  if (first != 0) {
    showRowDetails(rows_[static_cast<std::size_t>(first - 1)].id);
  } else {
    clearRowDetails();
  }
}

void TodoScreen::renderRow(TableRow& row) {
  const std::size_t i = row.params().value("i", std::size_t{0});
  if (i >= rows_.size()) return;
  const CatalogueRow& r = rows_[i];
  Group& g = row.view();
  const double w = row.contentWidth(), h = row.contentHeight();
  if (r.itemtype == kCategoryRow) {
    auto t = ui::newPlainText(g, r.title, ui::kSystemBoldFont, 14, kWhite);
    t->x = w / 2;
    t->y = h / 2;
    return;
  }
  // The index counts from 0 and the selection from 1, hence the added one.
  const bool selected = static_cast<int>(i) + 1 == selected_;
  // Row pictures are drawn at fixed sizes (the row's, the icon's 38 x 38 and the small
  // coin's 14 x 13), so drawing a row reads no file.
  auto bg = newImage(g, selected ? "art/bg_listsel.png" : "art/bg_list.png", w, h);
  anchor::TopLeft(*bg);
  auto icon = newImage(g, r.image, kIconSize, kIconSize);
  anchor::CenterLeft(*icon);
  icon->x = kIconLeft;
  icon->y = h / 2;
  auto title = ui::newPlainText(g, r.title, ui::kSystemBoldFont, 14, kTitleInk);
  title->outline = ui::lightEdge();
  anchor::TopLeft(*title);
  title->x = kTextLeft;
  title->y = 3;
  auto tagline = ui::newPlainText(g, r.subtitle, ui::kSystemFont, 12, kTaglineInk);
  tagline->outline = ui::lightEdge();
  anchor::TopLeft(*tagline);
  tagline->x = kTextLeft;
  tagline->y = 21;

  std::string price = "---";
  // Text, ink and coin follow different tests: a coin row priced 0 reads FREE but keeps the red
  // ink and the coin picture, while a free offer has neither. Other row types keep the dashes.
  if (r.rowtype == kCoinPrice) price = r.price == 0 ? "FREE" : std::to_string(r.price);
  if (r.rowtype == kFreeOffer) price = "FREE";
  auto p = ui::newPlainText(g, price, ui::kSystemBoldFont, 14, r.rowtype == kCoinPrice ? kPriceRed : kTitleInk);
  p->outline = ui::lightEdge();
  anchor::CenterRight(*p);
  p->x = kPriceRight;
  p->y = h / 2;
  // The price is anchored at its right end, so its left edge is found by subtracting its width;
  // the coin, if drawn, then moves that edge further left.
  double priceLeft = kPriceRight - p->width();
  if (r.rowtype == kCoinPrice) {
    auto coin = newImage(g, "art/icon_coins.png", kCoinWidth, kCoinHeight);
    anchor::CenterRight(*coin);
    coin->x = priceLeft - 3;
    coin->y = h / 2;
    priceLeft = coin->x - coin->width();
  }
  // A long title beside a long price is narrowed rather than run into the price.
  const double room = priceLeft - 4 - kTextLeft;
  for (Text* t : {title.get(), tagline.get()})
    if (t->width() > room && room > 0) t->xScale = room / t->width();
}

void TodoScreen::onRowTouch(const RowTouchEvent& e) {
  if (e.phase != RowTouchEvent::Phase::Release || !e.row) return;
  const int index = e.row->index();
  if (index < 1 || index > static_cast<int>(rows_.size())) return;
  const CatalogueRow& r = rows_[static_cast<std::size_t>(index - 1)];
  // Headings keep the present selection and details as they are.
  if (r.subtitle.empty()) return;
  selected_ = index;
  // The selection is set before this, since the redraw compares each row with it to move the
  // highlight.
  list_->reloadData();
  showRowDetails(r.id);
}

// Runs before new details are drawn, as those are created afresh each time. The null checks cover
// the first call, when there is nothing to remove.
void TodoScreen::clearRowDetails() {
  buy_->isVisible = false;
  go_->isVisible = false;
  if (thumbnail_) thumbnail_->removeSelf();
  thumbnail_.reset();
  for (auto& l : lines_) {
    if (l) l->removeSelf();
    l.reset();
  }
}

// The order of the tests matters. Coin offers come before the required items, so they stay open
// while those are unsettled, and a required row is accepted before the coins are compared. A price
// equal to the cash can be bought: 500 coins cover 500, but 499 do not. The status is written only
// when there is a reason to give, and may be null.
TodoScreen::RowButton TodoScreen::buttonFor(const CatalogueRow& row, std::string* status) const {
  const GameState& gs = ctx_.gs;
  if (row.id == kChallengeRow) return RowButton::kNone;
  if (findCoinOffer(row.id)) return RowButton::kGo;
  if (gs.required_items > 0) {
    // While required items are open only they are sold, whatever the coins.
    if (row.required) return RowButton::kBuy;
    if (status) *status = "Please settle all required items first.";
    return RowButton::kNone;
  }
  if (gs.player_cash < row.price) {
    if (status) *status = "Not enough coins. Get more?";
    return RowButton::kNone;
  }
  return RowButton::kBuy;
}

// The texts come from the id but the button from the selected row, so callers set the selection to
// the row with that id first.
void TodoScreen::showRowDetails(int id) {
  clearRowDetails();
  if (selected_ < 1 || selected_ > static_cast<int>(rows_.size())) return;
  const CatalogueRow& r = rows_[static_cast<std::size_t>(selected_ - 1)];
  RowDetails d = rowDetails(id);

  // The status from rowDetails stays unless buttonFor replaces it with its reason for offering no
  // button.
  const RowButton button = buttonFor(r, &d.status);
  buy_->isVisible = button == RowButton::kBuy;
  go_->isVisible = button == RowButton::kGo;

  const double h = ctx_.area.contentHeight;
  thumbnail_ = ui::newImageRectNoDimensions(view(), ctx_.images, d.thumbnail);
  anchor::BottomLeft(*thumbnail_);
  thumbnail_->xScale = thumbnail_->yScale = kThumbnailScale;
  thumbnail_->x = kMargin - 2;
  thumbnail_->y = h - kMargin;
  const std::array<std::string, 3> texts = {d.line1, d.line2, d.status};
  const double room = ctx_.area.contentWidth - kDetailsLeft - kMargin + 2;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    lines_[i] = ui::newPlainText(view(), texts[i], ctx_.gs.fontName, 14, i == 2 ? kYellow : kWhite);
    lines_[i]->outline = ui::dropShadow();
    anchor::TopLeft(*lines_[i]);
    lines_[i]->x = kDetailsLeft;
    // The three lines start 76, 54 and 32 above the bottom edge.
    lines_[i]->y = h - kDetailsHeight + 8 + 22 * static_cast<double>(i);
    // A line a little too long for the panel is narrowed rather than cut off.
    if (lines_[i]->width() > room) lines_[i]->xScale = room / lines_[i]->width();
  }
}

void TodoScreen::onBuyTouched() {
  // A touch that closes a tutorial page does nothing else, so the first tap can't also buy.
  if (frame_.closeTutorialPages()) return;
  if (selected_ < 1 || selected_ > static_cast<int>(rows_.size())) return;
  // Copied rather than referenced, because refreshing the catalogue replaces rows_.
  const CatalogueRow row = rows_[static_cast<std::size_t>(selected_ - 1)];
  if (row.itemtype == kCategoryRow) return;
  // The coins are counted when the touch ends: a finger that held BUY while they were
  // spent buys only what they still cover.
  if (buttonFor(row, nullptr) == RowButton::kNone) return;
  if (findCoinOffer(row.id)) {
    askOffer(row.id);
    payForRow(ctx_, row);
  } else {
    const std::optional<Bounds> from = rowBounds(selected_);  // before the list is built again
    buyRow(ctx_, scope(), row);
    if (from) burstCoins(*from);
  }
  frame_.refreshCoins();
  refreshCatalogue();
}

// Returns the bounds by value, so they remain usable after the list and its rows are deleted. No
// list or no such row gives nothing, and the purchase then goes without a burst.
std::optional<Bounds> TodoScreen::rowBounds(int index) const {
  TableRow* r = list_ ? list_->row(index) : nullptr;
  if (!r) return std::nullopt;
  return r->view().contentBounds();
}

// A short burst of coins from the bought row's price, above the list.
void TodoScreen::burstCoins(const Bounds& row) {
  // The group hangs from the screen's view and not from the row, because the list is rebuilt right
  // after the burst starts.
  if (!rewards_) rewards_ = newGroup(view());
  rewards_->toFront();
  const fx::Context fx{ctx_.runtime, scope(), ctx_.images, [this](int a, int b) { return effects_.U(a, b); }};
  fx::coinBurst(*rewards_, fx, {row.xMax - kBurstFromRight, (row.yMin + row.yMax) / 2}, kBurstCoins);
}

// The id must belong to a coin offer, since the pointer found here is used without a check; the
// caller has looked it up already.
void TodoScreen::askOffer(int id) {
  const CoinOffer* offer = findCoinOffer(id);
  // A local name for the context lets the callbacks refer to it directly; they run after this
  // function has returned.
  const ScreenContext& ctx = ctx_;
  // The question belongs to this screen: leaving it takes the question down unanswered.
  ctx.services.alerts().show(scope(), {"Munchvale", offer->question, {"Yes", "No"}}, [this, &ctx, offer](int button) {
    // Buttons count from 1, so only "Yes" goes on.
    if (button != 1) return;
    acceptCoinOffer(ctx, *offer);
    frame_.refreshCoins();
    refreshCatalogue();
    // An offer with an address opens it at once; one without shows a video a second later.
    if (offer->address) {
      ctx.services.browser().openUrl(offer->address);
    } else {
      ctx.runtime.performWithDelay(scope(), 1000, [&ctx](TimerEvent&) { ctx.services.adverts().showVideo(); });
    }
  });
}

std::optional<nlohmann::json> TodoScreen::automationRecord(const std::string& op) {
  if (op != "catalogue") return std::nullopt;
  nlohmann::json rows = nlohmann::json::array();
  for (const CatalogueRow& r : rows_) {
    rows.push_back({{"id", r.id},
                    {"title", r.title},
                    {"subtitle", r.subtitle},
                    {"price", r.price},
                    {"image", r.image},
                    {"rowtype", r.rowtype},
                    {"itemtype", r.itemtype},
                    {"required", r.required}});
  }
  nlohmann::json details = nlohmann::json::array();
  for (const auto& l : lines_)
    if (l) details.push_back(l->text);
  nlohmann::json selected = nullptr;
  // The thumbnail tells whether details are on show. The selection alone can't, as it stays 1 when
  // nothing is selectable; the record then holds null.
  if (thumbnail_ && selected_ >= 1 && selected_ <= static_cast<int>(rows_.size()))
    selected = rows_[static_cast<std::size_t>(selected_ - 1)].id;
  nlohmann::json button = nullptr;
  if (buy_->isVisible) button = "buy";
  if (go_->isVisible) button = "go";
  return nlohmann::json{{"rows", rows}, {"selected", selected}, {"details", details}, {"button", button}};
}

}  // namespace mv
