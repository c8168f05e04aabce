/*
 * Draws the completion banner and the achievements and leaderboard pages onto the overlay host's
 * layer. Both pages start from addPage, which builds the frame and works out the room for a list;
 * they then collect their rows in a shared vector and hand addList a callback that draws one row
 * from it. Row heights are fixed before insertion, so the text is measured up front. The caller
 * owns the returned group and removes it; the close callback is how a tap or the button asks for
 * that.
 */
#include "platform/services/GameNetworkViews.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "platform/widgets/TableView.h"

namespace mv {

namespace {

constexpr double kPageMargin = 16;   // between the screen's edges and the page's panel
constexpr double kFootRoom = 20;     // under the page's button, the panel's rim included
constexpr double kListInset = 12;    // between the panel's sides and its list
constexpr double kBadgeSize = 40;    // badges in the list
constexpr double kBannerBadge = 46;  // the badge on the banner
constexpr double kNameSize = 15, kLineSize = 12;

// Fourteen significant digits drop trailing zeros and hide binary rounding: 1250.0 gives "1250"
// and 0.1 + 0.2 gives "0.3". From 1e14 on the text turns to exponent form.
std::string shortNumber(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.14g", v);
  return buf;
}

// With both anchors at 0, x and y name the text's upper left corner instead of its centre.
Ref<Text> addLeftText(Group& parent, const OverlayTheme& t, const std::string& s, double size, Color c, double x,
                      double y) {
  auto text = addThemedText(parent, t, s, true, size, c, x, y);
  text->align = TextAlign::Left;
  text->anchorX = 0;
  text->anchorY = 0;
  return text;
}

// The frame of a page: the dimmed backdrop (a tap on it closes the page), the panel
// with its title, an "OK" button at its foot, and the room left for the list.
struct Page {
  Ref<Group> view;
  ThemedPanel panel;
  double listLeft = 0, listTop = 0, listWidth = 0, listHeight = 0;
};

Page addPage(OverlayHost& host, const std::string& name, const std::string& title, std::function<void()> close) {
  const OverlayTheme& t = host.theme();
  const double w = host.width(), h = host.height();
  Page p;
  p.view = newGroup(*host.layer());
  p.view->name = name;
  auto backdrop = addTouchBlocker(*p.view, w, h, t.dimmer);
  // close is copied here because the button below takes the original by move; swapping the two
  // would leave this listener an empty function. Returning true for every phase keeps touches from
  // reaching what lies under the page.
  backdrop->addTouchListener([close](const TouchEvent& e) {
    if (e.phase == TouchEvent::Phase::Ended) close();
    return true;
  });
  p.panel = addThemedPanel(*p.view, t, host.measurer(), w / 2, kPageMargin, h - 2 * kPageMargin, title);
  // Touches on the panel itself stay on the page.
  p.panel.group->addTouchListener([](const TouchEvent&) { return true; });
  const PngSize button = themedButtonSize(t, 110, 40);
  // Worked up from the panel's lower edge to the button's centre: a panel from 16 to 464 with a
  // button 40 high gives 464 - 20 - 20 = 424.
  const double by = p.panel.top + p.panel.height - kFootRoom - button.height / 2.0;
  addThemedButton(*p.view, t, "OK", w / 2, by, button.width, button.height, true, std::move(close));
  p.listLeft = p.panel.left + kListInset;
  p.listWidth = p.panel.width - 2 * kListInset;
  p.listTop = p.panel.bodyTop + 4;
  // The list ends 8 above the button's upper edge. On a very low screen the difference could turn
  // negative, so it stops at 0.
  p.listHeight = std::max(0.0, by - button.height / 2.0 - 8 - p.listTop);
  return p;
}

Ref<TableView> addList(OverlayHost& host, const Page& page, std::function<void(TableRow&)> render) {
  TableViewOptions o;
  o.left = page.listLeft;
  o.top = page.listTop;
  o.width = page.listWidth;
  o.height = page.listHeight;
  o.hideBackground = true;
  o.noLines = true;
  o.onRowRender = std::move(render);
  return newTableView(*page.view, *host.scope(), o);
}

// Alternate rows get a faint band, so long lists read across.
Color rowBand(int index) { return index % 2 ? Color{1, 1, 1, 0.35} : Color{1, 1, 1, 0}; }

}  // namespace

// Rounds down so that 99.7 reads "99%": "100%" appears only for a completed achievement. Values
// below 0 read "0%".
std::string percentText(double percent) {
  const double whole = std::floor(std::clamp(percent, 0.0, 100.0));
  return shortNumber(percent >= 100 ? 100 : std::min(whole, 99.0)) + "%";
}

Ref<Group> drawAchievementBanner(OverlayHost& host, const AchievementText& a) {
  const OverlayTheme& t = host.theme();
  const TextMeasurer& m = host.measurer();
  const double w = host.width();
  auto banner = newGroup(*host.layer());
  banner->name = "achievement_banner";
  // Fallback size for a theme without a banner picture; with one, the picture's own size sets the
  // layout.
  double bw = w - 20, bh = 60;
  if (auto size = t.sizeOf(t.banner)) {
    bw = size->width;
    bh = size->height;
    newImage(*banner, t.banner, bw, bh);
  } else {
    auto back = newRect(*banner, 0, 0, bw, bh);
    back->fillColor = t.headerFill;
  }
  // Children are placed from the group's centre, so the left edge is at minus half the width. For
  // a width of 300 that is -150, the badge's centre is at -115 and the text starts at -80.
  const double left = -bw / 2;
  auto badge = newImage(*banner, a.badge.empty() ? kGenericBadge : a.badge, kBannerBadge, kBannerBadge);
  badge->x = left + 12 + kBannerBadge / 2;
  badge->y = 0;
  const double textX = left + 24 + kBannerBadge;
  // Leaves 14 free at the right edge: with the width of 300, 150 - 14 + 80 = 216.
  const double room = bw / 2 - 14 - textX;
  addLeftText(*banner, t, "Achievement unlocked!", kLineSize, t.accentInk, textX, -bh / 2 + 10);
  auto name = addLeftText(*banner, t, a.name, 17, t.headingInk, textX, -bh / 2 + 26);
  const double nameW = m.measure(a.name, t.boldFont, 17).width;
  // A long name shrinks on both axes to keep its shape: 270 wide in a room of 216 gives a scale of
  // 0.8. Short names aren't enlarged.
  if (nameW > room && nameW > 0) name->xScale = name->yScale = room / nameW;
  if (!t.sparkle.empty()) {
    // Glints at the board's corners and along its top, each twinkling in turn.
    const std::pair<double, double> spots[] = {{-0.46, -0.36}, {0.47, 0.3}, {0.2, -0.42}, {-0.1, 0.4}};
    for (const auto& [sx, sy] : spots) {
      auto glint = newImage(*banner, t.sparkle, 16, 16);
      // LocalGameNetwork::showBanner finds the glints by this name to animate them; a change here
      // has to be made there too.
      glint->name = "achievement_sparkle";
      glint->x = sx * bw;
      glint->y = sy * bh;
      glint->xScale = glint->yScale = 0.2;
    }
  }
  banner->x = w / 2;
  // Starts out of sight; the caller slides it in.
  banner->y = kBannerHiddenY;
  banner->xScale = banner->yScale = bannerScale(host.height());
  return banner;
}

Ref<Group> drawAchievementsPage(OverlayHost& host, const std::map<std::string, double>& achievements,
                                const GameNetworkContent& content, std::function<void()> close) {
  const OverlayTheme& t = host.theme();
  const TextMeasurer& m = host.measurer();
  Page page = addPage(host, "game_network_view", "Achievements", std::move(close));

  struct Row {
    // Points into content.achievements, so that vector has to stay in place, unchanged, for as
    // long as the page can draw rows.
    const AchievementText* text;
    double percent;  // -1: never reported
    std::string description;
    double height;
  };
  auto rows = std::make_shared<std::vector<Row>>();
  int done = 0;
  const double textLeft = kBadgeSize + 14;
  const double textWidth = page.listWidth - textLeft - 4;
  // Goes by the game's content, not by the stored state: unreported achievements are listed too,
  // and a stored id without an entry is neither shown nor counted.
  for (const AchievementText& a : content.achievements) {
    const auto it = achievements.find(a.id);
    const double pct = it == achievements.end() ? -1 : it->second;
    if (pct >= 100) ++done;
    // Wrapped before measuring, because the number of lines decides the row's height.
    const std::string description = joinLines(wrapText(a.description, t.font, kLineSize, textWidth, m));
    const double textH =
        m.measure(a.name, t.boldFont, kNameSize).height + m.measure(description, t.font, kLineSize).height;
    // A row is at least 50 high to hold the badge with some air. Text 48 high needs 60, so it sets
    // the height instead.
    rows->push_back({&a, pct, description, std::max(kBadgeSize + 10, textH + 12)});
  }

  const std::string summary = std::to_string(done) + " of " + std::to_string(rows->size()) + " done";
  addThemedText(*page.view, t, summary, true, 14, t.softInk, host.width() / 2, page.listTop + 9);
  // The summary line takes the top 20 of the list's room, so the top moves down and the height
  // shrinks by the same amount.
  page.listTop += 20;
  page.listHeight = std::max(0.0, page.listHeight - 20);

  const OverlayTheme* theme = &t;
  // The callback outlives this function, so it shares ownership of the rows and copies textLeft.
  // The theme is held by pointer and has to outlive the list.
  auto list = addList(host, page, [rows, theme, textLeft](TableRow& row) {
    const OverlayTheme& look = *theme;
    // Row indices start at 1, the vector at 0.
    const Row& r = (*rows)[static_cast<std::size_t>(row.index() - 1)];
    Group& g = row.view();
    const double h = row.contentHeight(), w = row.contentWidth();
    const bool complete = r.percent >= 100;
    auto badge = newImage(g, r.text->badge, kBadgeSize, kBadgeSize);
    badge->x = 4 + kBadgeSize / 2;
    badge->y = h / 2;
    if (!complete) badge->alpha = 0.4;
    auto name = addLeftText(g, look, r.text->name, kNameSize, look.ink, textLeft, 6);
    // The -1 of an unreported achievement is raised to 0 and reads "0%".
    auto status = addThemedText(g, look, complete ? "Done" : percentText(std::max(0.0, r.percent)), true, 13,
                                complete ? look.goodInk : look.softInk, w - 2, 6);
    status->anchorX = 1;
    status->anchorY = 0;
    // The name gives way to the status on its line.
    const double room = w - 2 - status->width() - 6 - textLeft;
    if (name->width() > room && name->width() > 0) name->xScale = name->yScale = room / name->width();
    // Uses the name's scaled height, so the description moves up under a name that was narrowed.
    addLeftText(g, look, r.description, kLineSize, look.softInk, textLeft, 6 + name->height() * name->yScale);
  });
  for (std::size_t i = 0; i < rows->size(); ++i) {
    RowOptions ro;
    ro.height = (*rows)[i].height;
    ro.rowColor = rowBand(static_cast<int>(i));
    list->insertRow(ro);
  }
  return page.view;
}

Ref<Group> drawLeaderboardPage(OverlayHost& host, const std::map<std::string, std::vector<double>>& scores,
                               const GameNetworkContent& content, const std::string& player,
                               std::function<void()> close) {
  const OverlayTheme& t = host.theme();
  Page page = addPage(host, "game_network_view", "Leaderboard", std::move(close));
  struct Row {
    // An empty heading is what marks a score row, both when drawing and when choosing the height.
    std::string heading;  // a board's heading row, else a score row
    int rank = 0;
    double value = 0;
  };
  auto rows = std::make_shared<std::vector<Row>>();
  for (const auto& [board, list] : scores) {
    if (list.empty()) continue;
    rows->push_back({content.leaderboardTitle(board)});
    // Rank is the place in the list, so the scores have to arrive best first, as LocalGameNetwork
    // keeps them.
    for (std::size_t i = 0; i < list.size(); ++i) rows->push_back({"", static_cast<int>(i) + 1, list[i]});
  }
  if (rows->empty()) {
    // With nothing to list, the message stands in the middle of the list's room and no table is
    // made.
    addThemedText(*page.view, t, "No scores yet.\nClose a day at the cart\nto post your first.", true, 16, t.softInk,
                  host.width() / 2, page.listTop + page.listHeight / 2);
    return page.view;
  }
  const OverlayTheme* theme = &host.theme();
  auto list = addList(host, page, [rows, theme, player](TableRow& row) {
    const OverlayTheme& th = *theme;
    const Row& r = (*rows)[static_cast<std::size_t>(row.index() - 1)];
    Group& g = row.view();
    const double h = row.contentHeight(), w = row.contentWidth();
    if (!r.heading.empty()) {
      addThemedText(g, th, r.heading, true, 15, th.softInk, w / 2, h / 2 + 2);
      return;
    }
    addLeftText(g, th, std::to_string(r.rank) + ".", 16, th.ink, 14, h / 2 - 10);
    auto value = addThemedText(g, th, shortNumber(r.value), true, 16, r.value < 0 ? Color{0.7, 0.1, 0.1, 1} : th.ink,
                               w - 14, h / 2);
    value->anchorX = 1;
    // The left edge of what is already placed on the right, moved on past the coin if there is
    // one. In a row 300 wide with a value 40 wide it is 246; a coin 16 wide is centred at 232 and
    // moves it to 224.
    double valueLeft = w - 14 - value->width();
    if (auto coin = th.sizeOf(th.coin)) {
      auto icon = newImage(g, th.coin, coin->width, coin->height);
      icon->x = valueLeft - 6 - coin->width / 2.0;
      icon->y = h / 2;
      valueLeft = icon->x - coin->width / 2.0;
    }
    // The name between the rank and the score, narrowed to the room it has.
    auto name = addLeftText(g, th, player, 16, th.ink, 42, h / 2 - 10);
    // Carrying on those numbers, the name starts at 42 and gets 224 - 8 - 42 = 174.
    const double room = valueLeft - 8 - name->x, nameW = name->width();
    if (nameW > room && nameW > 0 && room > 0) name->xScale = name->yScale = room / nameW;
    // Set after the scaling, so that a narrowed name is still centred on the row's height.
    name->y = h / 2 - name->height() * name->yScale / 2;
  });
  for (std::size_t i = 0; i < rows->size(); ++i) {
    RowOptions ro;
    ro.height = (*rows)[i].heading.empty() ? 30 : 28;
    ro.isCategory = !(*rows)[i].heading.empty();
    // Banding follows the rank, so it starts afresh on each board: rank 1 has the band, rank 2
    // doesn't.
    ro.rowColor = ro.isCategory ? Color{1, 1, 1, 0} : rowBand((*rows)[i].rank);
    list->insertRow(ro);
  }
  return page.view;
}

}  // namespace mv
