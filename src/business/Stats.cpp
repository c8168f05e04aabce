/*
 * Turns the saved game figures into text, bar heights and list rows, then builds the screen from
 * them. The rule functions take plain values or the game state and draw nothing, so they can be
 * checked without a screen. The header and the list are built once, while the graph is thrown away
 * and redrawn whenever a toggle picks another series. That choice lives in the game state, not in
 * the screen, so it has to be stored there before the toggles and the graph are refreshed.
 */
#include "business/Stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/ScreenContext.h"
#include "app/Config.h"
#include "core/SavedFields.h"
#include "kit/Anchor.h"

namespace mv {

// ---- rules ----

namespace {

// Height share of a day with the value 0, so that its bar is still a visible sliver.
constexpr double kZeroBar = 0.01;
constexpr double kLeastLoss = 0.05;

// Expects a format with exactly one double conversion. Text beyond 63 characters is cut off, not
// written past the buffer.
std::string format(const char* fmt, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, fmt, v);
  return buf;
}

std::string day(int n) { return "Day " + std::to_string(n); }

}  // namespace

int gleamingStars(int player_rank) { return std::clamp(player_rank, 0, kTopRank); }

// Passing a result through again changes nothing, so callers may hand over either the raw saved
// number or one already settled.
int graphSeriesNumber(int data_to_graph) { return data_to_graph == 2 || data_to_graph == 3 ? data_to_graph : 1; }

// Reads entries 1 to 7 of the saved arrays; entry 0 is not part of the graph.
std::vector<double> graphSeries(const GameState& gs, int data_to_graph) {
  std::vector<double> out;
  for (int i = 1; i <= 7; ++i) {
    switch (graphSeriesNumber(data_to_graph)) {
      case 2:
        out.push_back(gs.graph_items[i]);
        break;
      case 3:
        out.push_back(gs.graph_ratings[i]);
        break;
      default:
        out.push_back(gs.graph_revenues[i]);
        break;
    }
  }
  return out;
}

// Example with losses: for 100, 50, 0 and -50 the span is 150 and a third of the height lies below
// the line, so the factors are 0.667, 0.333, 0.01 and -0.333.
BarGraphShape barGraphShape(const std::vector<double>& values) {
  BarGraphShape shape;
  if (values.empty()) return shape;
  double largest = values.front();
  double smallest = values.front();
  for (double v : values) {
    if (v > largest) largest = v;
    if (v < smallest) smallest = v;
  }
  // Both are kept at 0 or more, so a week of losses alone gives above = 0 and a week without
  // losses gives deep = 0.
  const double above = std::max(largest, 0.0);
  const double deep = std::max(-smallest, 0.0);
  if (deep == 0) {
    // No value is negative here, so a value other than 0 means the largest is above 0 and the
    // division is sound. A week of zeros never divides.
    for (double v : values) shape.factors.push_back(v == 0 ? kZeroBar : v / above);
    return shape;
  }
  // With losses the tallest bar and the deepest share the full height on one scale;
  // a loss never hangs less than kLeastLoss, so even a small one shows beside a
  // record day.
  const double span = above + deep;
  // For 1000 and -10 the true share is 10 / 1010, about 0.01, and is raised to 0.05. With losses
  // only, the share is 1 and the base line moves to the top.
  shape.below = std::max(deep / span, kLeastLoss);
  for (double v : values) {
    if (v == 0) {
      shape.factors.push_back(kZeroBar);
    } else if (v > 0) {
      // Scaled to the room left over, not by the span, so the tallest bar still fits when the
      // share below was raised: in the case of 1000 and -10 it stands at 0.95.
      shape.factors.push_back(v / above * (1 - shape.below));
    } else {
      // The same minimum as for the share below, so the deepest loss ends exactly at the bottom of
      // the graph.
      shape.factors.push_back(-std::max(-v / span, kLeastLoss));
    }
  }
  return shape;
}

std::string barLabel(int series, double value) {
  switch (graphSeriesNumber(series)) {
    case 2:
      return plainNumber(value);
    case 3:
      return format("%.f", value) + "%";
    default:
      return format("%.f", value);
  }
}

// Cutting at 14 digits hides binary rounding: 0.1 + 0.2 reads as 0.3. From 1e14 upward the text
// switches to exponent form.
std::string plainNumber(double value) { return format("%.14g", value); }

std::vector<LifetimeRow> lifetimeRows(const GameState& gs) {
  std::vector<LifetimeRow> rows;
  if (gs.num_days <= 1) return rows;
  const Stats& s = gs.stats;
  const std::string special = "art/icon_list_special.png", def = "art/icon_list_def.png",
                    best = "art/icon_list_best.png", worst = "art/icon_list_worst.png";
  // The result text is built by the caller even when the condition is false; the condition only
  // decides whether the row is kept. The order of the calls is the order of the list.
  auto add = [&](bool when, const char* title, std::string result, const std::string& icon) {
    if (when) rows.push_back({title, std::move(result), icon});
  };
  // Gives, for example, "Day 12 (340)".
  auto bestDay = [](int dayNumber, double value) { return day(dayNumber) + " (" + plainNumber(value) + ")"; };
  // Fishballs and kwek kwek need a cart above level 2 as well as a level of their own above 0 to
  // be listed.
  const bool bigCart = gs.foodcart_level > 2;
  add(s.tycoon > 0, "Became a Tycoon on:", day(s.tycoon), special);
  add(true, "Total Time played:", plainNumber(s.timeplayed) + " (mins)", special);
  add(true, "Customers served to date:", plainNumber(s.itemssold), special);
  add(true, "Total Goods wasted:", plainNumber(s.goodswasted), def);
  add(true, "Total Corndogs served:", plainNumber(s.corndogs), def);
  add(true, "Total Fries served:", plainNumber(s.fries), def);
  add(bigCart && gs.fishballs_level > 0, "Total Fishballs served:", plainNumber(s.fishballs), def);
  add(bigCart && gs.kk_level > 0, "Total Kwek Kwek served:", plainNumber(s.kk), def);
  add(true, "Total Cartons used:", plainNumber(s.cartons), def);
  add(true, "Total Sticks used:", plainNumber(s.sticks), def);
  add(s.best_items > 0, "Best day based on items sold:", bestDay(s.best_items_day, s.best_items), best);
  add(s.best_revenue > 0, "Best day based on revenue:", bestDay(s.best_revenue_day, s.best_revenue), best);
  add(s.best_rating > 0, "Best day based on rating:", bestDay(s.best_rating_day, s.best_rating), best);
  add(s.worst_rating > 0, "Worst day based on rating:", bestDay(s.worst_rating_day, s.worst_rating), worst);
  add(s.paiddebt > 0, "Paid debt on:", day(s.paiddebt), special);
  add(s.suburbs > 0, "Moved to the suburbs on:", day(s.suburbs), special);
  add(s.downtown > 0, "Moved downtown on:", day(s.downtown), special);
  return rows;
}

// ---- the screen ----

namespace {

struct ToggleInfo {
  const char* image;
  const char* down;
  const char* event;
};
// Entry i belongs to series i + 1, so the order has to match graphSeriesNumber.
constexpr ToggleInfo kToggles[3] = {
    {"art/toggle_revenues.png", "art/toggle_revenues_down.png", "Graph_Revenues"},
    {"art/toggle_items.png", "art/toggle_items_down.png", "Graph_ItemsSold"},
    {"art/toggle_ratings.png", "art/toggle_ratings_down.png", "Graph_Ratings"},
};

constexpr Color kInk{0.24, 0.14, 0.07, 1};  // dark brown on the cream card
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kLossRed{0.78, 0.08, 0.06, 1};
constexpr Color kLossTint{1, 0.55, 0.5, 1};  // a negative bar, redder than the rest
constexpr Color kResultRed{0.85, 0, 0, 1};

constexpr double kRankY = 90;
constexpr double kStarsY = 127;
constexpr double kStarSpacing = 42;
// From the results' left edge (80 units from the right edge) to the corner cane, 7
// units from the right edge, with a unit to spare.
constexpr double kResultRoom = 72;
constexpr double kFiguresY = 180;
constexpr double kStarFrameW = 36, kStarFrameH = 34;

}  // namespace

// The header comes first because it fills the star marks that the tutorial target refers to. The
// graph group has to exist before drawGraph, which begins by emptying it.
StatsScreen::StatsScreen(const SceneSetup& setup, const ScreenContext& ctx)
    : Scene(setup),
      ctx_(ctx),
      frame_(ctx, *this,
             FrameSetup{BusinessTab::kStats,
                        "art/stats_panel.png",
                        {{"art/tut_stats.png", &Tutorial::stats, &Tutorial::stats_done}}}) {
  GameState& gs = ctx.gs;
  buildHeader();
  buildToggles();
  buildList();
  graph_ = newGroup(view());
  drawGraph();

  Tutorial& t = gs.tutorial;
  if (t.enabled) {
    // Holds the tutorial page back until the player has a rank above 0, and so at least one
    // gleaming star, and does not raise it again once it is marked done.
    if (gs.player_rank > 0 && t.stats_done == 0) t.stats = true;
    // The page points at the first star: "hold a star to see how to earn it".
    frame_.setTutorialTarget("art/tut_stats.png", [this] { return marks_[0]; });
    if (t.stats) frame_.showTutorialPages();
  }
  frame_.startLoadTimer();
  frame_.addSponsorCorners();
}

StatsScreen::~StatsScreen() = default;

void StatsScreen::buildHeader() {
  GameState& gs = ctx_.gs;
  const double w = ctx_.area.contentWidth;
  const std::string& font = gs.fontName;

  auto rank = ui::newPlainText(view(), rankName(gs.player_rank), font, 16, kInk);
  rank->x = w / 2;
  rank->y = kRankY;

  // The star sheet at the device's density: the "_2x" sheet is drawn at half scale.
  const bool dense = usesDoubleSheets(ctx_.area.contentScale);
  // Frame and sheet sizes grow by k and the sprite is drawn at 1 / k, so a star covers 36 by 34
  // units on either sheet. The 72 by 102 sheet holds 2 columns of 3 frames, the 6 of the
  // animation.
  const double k = dense ? 2 : 1;
  auto sheet = newImageSheet(dense ? "art/star_2x.png" : "art/star.png",
                             {static_cast<int>(kStarFrameW * k), static_cast<int>(kStarFrameH * k), 6,
                              static_cast<int>(72 * k), static_cast<int>(102 * k)});
  const int gleaming = gleamingStars(gs.player_rank);
  for (int i = 0; i < 5; ++i) {
    auto mark = ui::newImageRectNoDimensions(view(), ctx_.images, "art/stats_starmark.png");
    // The third mark sits on the middle of the screen; the others stand 42 and 84 units to either
    // side.
    mark->x = w / 2 + (i - 2) * kStarSpacing;
    mark->y = kStarsY;
    const int number = i + 1;
    mark->addTouchListener([this, number](const TouchEvent& e) {
      holdStar(number, e);
      return true;
    });
    marks_[i] = mark;
    if (i < gleaming) {
      auto star = newSprite(view(), sheet, {SequenceData{"star_gleam", 1, 6, 500, 0, {}}});
      star->x = mark->x;
      star->y = mark->y;
      star->xScale = star->yScale = 1 / k;
      star->setSequence("star_gleam");
      star->play();
    }
  }

  // Net worth (the coin just left of it) and rating, side by side; each a black copy
  // over a white one 1 unit lower.
  auto twice = [&](const std::string& s) {
    std::array<Ref<Text>, 2> copies;
    for (int i = 0; i < 2; ++i) {
      copies[i] = ui::newPlainText(view(), s, font, 24, i == 0 ? kWhite : kBlack);
      copies[i]->y = kFiguresY + (i == 0 ? 1 : 0);
    }
    return copies;
  };
  auto coin = ui::newImageRectNoDimensions(view(), ctx_.images, "art/icon_cash.png");
  auto worth = twice(plainNumber(gs.net_worth));
  const double groupWidth = coin->width() + 4 + worth[1]->width();
  // Centres coin and figure as one group on w / 4 + 8, but never starts left of 14. At a width of
  // 320 the centre is 88: a group 100 wide starts at 38, and one 160 wide would start at 8 and is
  // moved to 14.
  const double left = std::max(14.0, w / 4 + 8 - groupWidth / 2);
  coin->x = left + coin->width() / 2;
  coin->y = kFiguresY;
  // Anchored at the left edge so that both copies start right after the coin, however long the
  // figure is.
  for (auto& t : worth) {
    t->anchorX = 0;
    t->x = left + coin->width() + 4;
  }
  for (auto& t : twice(format("%.2f", gs.overall_rating) + "%")) t->x = w * 3 / 4 - 4;
}

void StatsScreen::buildToggles() {
  const double w = ctx_.area.contentWidth;
  for (int i = 0; i < 3; ++i) {
    const ToggleInfo& info = kToggles[i];
    ui::ButtonParams p;
    p.defaultFile = info.image;
    p.over = info.down;
    p.x = w / 2 + (i - 1) * 102;
    p.y = kTogglesY;
    // A copy for the handler to keep, since the loop counter is gone by the time the button is
    // released.
    const int series = i + 1;
    p.onRelease = [this, series](const TouchEvent&) {
      chooseSeries(series);
      return true;
    };
    toggles_[i] = ui::newButton(view(), ctx_.images, p);
    chosen_[i] = ui::newImageRectNoDimensions(view(), ctx_.images, info.down);
    chosen_[i]->x = p.x;
    chosen_[i]->y = p.y;
    frame_.letThrough(toggles_[i]);
  }
  showToggles();
}

// Shows the pressed look over the current series only. It touches all three overlays, so it may
// run only once buildToggles has made them.
void StatsScreen::showToggles() {
  const int series = graphSeriesNumber(ctx_.gs.data_to_graph);
  for (int i = 0; i < 3; ++i) chosen_[i]->isVisible = i + 1 == series;
}

// Expects 1 to 3, as the number picks the event from the toggle table.
void StatsScreen::chooseSeries(int series) {
  ctx_.services.analytics().logEvent(kToggles[series - 1].event);
  ctx_.sounds.play("sfx_tap");
  // Must precede showToggles and drawGraph, which both read the series back from the game state.
  ctx_.gs.data_to_graph = series;
  saveFields(ctx_.settings, ctx_.gs, {&GameState::data_to_graph});
  showToggles();
  drawGraph();
  frame_.closeTutorialPages();
}

void StatsScreen::buildList() {
  const double w = ctx_.area.contentWidth;
  // Filled before any row is inserted and left alone afterwards, because the render callback looks
  // its data up here by row number.
  rows_ = lifetimeRows(ctx_.gs);
  TableViewOptions o;
  o.left = 0;
  o.top = kListTop;
  o.width = w;
  // Keeps the height from going negative on a screen shorter than the list's top.
  o.height = std::max(0.0, ctx_.area.contentHeight - kListTop);
  o.noLines = true;
  o.hideBackground = true;
  o.onRowRender = [this, w](TableRow& row) {
    // Table rows count from 1, the vector from 0.
    const LifetimeRow& r = rows_[static_cast<std::size_t>(row.index() - 1)];
    Group& g = row.view();
    auto bg = ui::newImageRectNoDimensions(g, ctx_.images, "art/bg_list_stats.png");
    anchor::TopLeft(*bg);
    auto icon = ui::newImageRectNoDimensions(g, ctx_.images, r.icon);
    icon->xScale = icon->yScale = 0.5;
    // The picture is drawn at half scale, so a quarter of its full width is half its drawn width,
    // which puts its left edge at 6.
    icon->x = 6 + icon->width() / 4;
    icon->y = kRowHeight / 2;
    auto title = ui::newPlainText(g, r.title, ui::kSystemBoldFont, 12, kBlack);
    title->outline = ui::lightEdge();
    anchor::CenterLeft(*title);
    title->x = 26;
    title->y = kRowHeight / 2;
    auto result = ui::newPlainText(g, r.result, ui::kSystemFont, 12, kResultRed);
    result->outline = ui::lightEdge();
    anchor::CenterLeft(*result);
    result->x = w - 80;
    result->y = kRowHeight / 2;
    // A long result shrinks to the room left before the right edge's corner cane.
    if (result->width() > kResultRoom) result->xScale = result->yScale = kResultRoom / result->width();
  };
  list_ = newTableView(frame_.listLayer(), scope(), o);
  // Inserts rows by height alone; what they show is drawn by the callback above.
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    RowOptions ro;
    ro.height = kRowHeight;
    list_->insertRow(ro);
  }
}

// Rebuilds the whole graph from the current series. The two vectors are cleared along with the
// group, so that bars() and barLabels() describe just what is on display.
void StatsScreen::drawGraph() {
  graph_->removeAll();
  bars_.clear();
  labels_.clear();
  const int series = graphSeriesNumber(ctx_.gs.data_to_graph);
  const std::vector<double> values = graphSeries(ctx_.gs, series);
  const BarGraphShape shape = barGraphShape(values);
  // Without losses the line lies at 264 + 90 = 354; with a third of the height below it, at 264 +
  // 60 = 324.
  baseY_ = kGraphTop + kGraphHeight * (1 - shape.below);

  double x = kFirstBarX;
  double right = x;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const double f = shape.factors[i];
    auto bar = ui::newImageRectNoDimensions(*graph_, ctx_.images, "art/bargraph.png");
    // Bars stand on the base line; a loss hangs from it, in red.
    bar->anchorY = f >= 0 ? 1 : 0;
    bar->x = x;
    bar->y = baseY_;
    // The anchor already decides the direction, so the scale takes only the size of the factor.
    bar->yScale = std::abs(f);
    if (f < 0) bar->tint = kLossTint;
    bars_.push_back(bar);

    const Color ink = values[i] < 0 ? kLossRed : kBlack;
    auto label = ui::newPlainText(*graph_, barLabel(series, values[i]), ctx_.gs.fontName, 10, ink);
    label->outline = ui::lightEdge();
    label->anchorY = 1;
    label->x = x;
    label->y = baseY_ - 1;
    // A long figure shrinks to its bar's slot instead of running into its neighbours.
    const double slot = bar->width();
    if (label->width() > slot) label->xScale = label->yScale = slot / label->width();
    labels_.push_back(label);

    right = x + bar->width() / 2;
    x += bar->width() + kBarGap;
  }
  // The base line, under the bars.
  auto line = newLine(*graph_, kFirstBarX - 18, baseY_, right + 3, baseY_);
  line->strokeColor = Color{kInk.r, kInk.g, kInk.b, 0.6};
  line->strokeWidth = 1;
  // The line is created last, once the right end of the last bar is known, and so has to be sent
  // behind the bars.
  line->toBack();
}

// Ties the help page to the finger that opened it. Its id is remembered, and focus sends its later
// events to the mark even if it slides off the star.
void StatsScreen::holdStar(int mark, const TouchEvent& e) {
  using Phase = TouchEvent::Phase;
  if (e.phase == Phase::Began) {
    if (starPage_) return;  // one page at a time
    starTouch_ = e.id;
    if (Stage* s = view().stage()) s->setFocus(marks_[mark - 1].get(), e.id);
    starPage_ = ui::newImageRectNoDimensions(view(), ctx_.images, "art/tut_" + std::to_string(mark) + "stars.png");
    anchor::TopCenter(*starPage_);
    starPage_->x = ctx_.area.contentWidth / 2;
    starPage_->y = 0;
    if (ctx_.area.pixelHeight == 480) starPage_->xScale = starPage_->yScale = 1.15;
    return;
  }
  // Other fingers must not close the page. With no page open the remembered id is 0.
  if (e.id != starTouch_) return;
  dropStarPage();
  // Uses the id from the event, because dropStarPage has just reset the remembered one.
  if (Stage* s = view().stage()) s->setFocus(nullptr, e.id);
}

// Does no harm when no page is open. Clearing the reference is what lets the next touch open a
// page again.
void StatsScreen::dropStarPage() {
  if (starPage_) starPage_->removeSelf();
  starPage_.reset();
  starTouch_ = 0;
}

}  // namespace mv
