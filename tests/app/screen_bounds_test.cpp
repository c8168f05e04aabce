// Every registered screen at both content heights: no drawn object lies partly outside
// the content area, except those a screen places so on purpose (listed below).
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "day/DaySupport.h"
#include "support/CaseNames.h"
#include "support/Harness.h"

namespace mv::test {
namespace {

// Objects a screen puts across the edge on purpose, by the picture they show (or, for
// a picture-less object, by its name).
struct Allowed {
  const char* screen;  // "*": every screen
  const char* image;
  const char* why;
  const char* name = nullptr;
};
const Allowed kAllowed[] = {
    {"title", "art/bg_title.png", "the 568-unit sky, centred, is cut on 480-unit screens"},
    {"title", "art/title.png", "the logo's picture rests on the bottom edge; the logo itself lies inside"},
    {"title", "art/title_bg_rays.png", "the rays turn behind the logo, larger than the screen"},
    {"title", "art/cloud1.png", "clouds rest where the title screen puts them, some over the edges"},
    {"title", "art/cloud2.png", "clouds rest where the title screen puts them, some over the edges"},
    {"title", "art/cloud3.png", "clouds rest where the title screen puts them, some over the edges"},
    {"title", "art/mascot_def.png", "the title's mascot reaches 20 units past the right edge"},
    {"title", "art/mascot_eyes.png", "the mascot's blink layer shares its frame"},
    {"title", "art/title_decor_top.png", "the bunting spans the screen from a picture centred on the menu column"},
    {"np", "art/np1.png", "the page lands off centre: the paper lies on the screen, its clear margin past it"},
    {"np", "art/np2.png", "the page lands off centre: the paper lies on the screen, its clear margin past it"},
    {"np", "art/np3.png", "the page lands off centre: the paper lies on the screen, its clear margin past it"},
    {"np", "", "the star burst spreads beyond the screen"},
    {"np", "art/bg_sim1.png", "the dimmed town behind the page, cut on 480-unit screens as on the day"},
    {"np", "art/bg_sim2.png", "the dimmed town behind the page, cut on 480-unit screens as on the day"},
    {"np", "art/bg_sim3.png", "the dimmed town behind the page, cut on 480-unit screens as on the day"},
    {"np", "art/bg_sim4.png", "the dimmed town behind the page, cut on 480-unit screens as on the day"},
    {"np", "art/bg_sim5.png", "the dimmed town behind the page, cut on 480-unit screens as on the day"},
    {"np", "art/bg_sim6.png", "the dimmed town behind the page, cut on 480-unit screens as on the day"},
    {"np", "art/bg_sim7.png", "the dimmed town behind the page, cut on 480-unit screens as on the day"},
    {"sim", "art/bg_sim1.png", "the 568-unit backgrounds, centred, are cut on 480-unit screens"},
    {"sim", "art/bg_sim2.png", "the 568-unit backgrounds, centred, are cut on 480-unit screens"},
    {"sim", "art/bg_sim3.png", "the 568-unit backgrounds, centred, are cut on 480-unit screens"},
    {"sim", "art/bg_sim4.png", "the 568-unit backgrounds, centred, are cut on 480-unit screens"},
    {"sim", "art/bg_sim5.png", "the 568-unit backgrounds, centred, are cut on 480-unit screens"},
    {"sim", "art/bg_sim6.png", "the 568-unit backgrounds, centred, are cut on 480-unit screens"},
    {"sim", "art/bg_sim7.png", "the 568-unit backgrounds, centred, are cut on 480-unit screens"},
    {"sim", "-", "the rain's drops fall in from above the screen and start over at its foot", "rainDrop"},
    {"*", "art/bg_panel.png", "the 568-unit panel background, centred, is cut on 480-unit screens"},
};

bool allowed(const std::string& screen, const json& record) {
  // An emitter shows no image of its own: it is listed with an empty one.
  const std::string image = record["image"].is_string()   ? record["image"].get<std::string>()
                            : record["kind"] == "emitter" ? ""
                                                          : "-";
  const std::string name = record["name"].is_string() ? record["name"].get<std::string>() : "";
  for (const Allowed& a : kAllowed) {
    if ((std::string(a.screen) == "*" || screen == a.screen) && image == a.image && (!a.name || name == a.name))
      return true;
  }
  return false;
}

// Visible drawn objects that overlap the content area without lying inside it. A
// clipping widget (a list) counts as one object: what scrolls inside it is clipped.
void partlyOutside(const json& node, double w, double h, const std::string& screen, std::vector<std::string>& out) {
  if (!node["visible"].get<bool>()) return;
  const std::string kind = node["kind"];
  if (kind == "group") {
    for (const json& child : node["children"]) partlyOutside(child, w, h, screen, out);
    return;
  }
  const json& b = node["bounds"];
  const double x0 = b[0], y0 = b[1], x1 = b[2], y1 = b[3];
  constexpr double kSlack = 0.01;
  const bool overlaps = x1 > kSlack && y1 > kSlack && x0 < w - kSlack && y0 < h - kSlack;
  const bool inside = x0 >= -kSlack && y0 >= -kSlack && x1 <= w + kSlack && y1 <= h + kSlack;
  if (!overlaps || inside || node["alpha"].get<double>() <= 0 || allowed(screen, node)) return;
  std::ostringstream what;
  what << kind << " " << (node["image"].is_string() ? node["image"].get<std::string>() : "")
       << (node["text"].is_string() ? "\"" + node["text"].get<std::string>() + "\"" : "") << " [" << x0 << ", " << y0
       << ", " << x1 << ", " << y1 << "]";
  out.push_back(what.str());
}

// The objects of the screen on show that lie partly outside, one a line; empty when none.
std::string partsOutside(Harness& h, const std::string& screen) {
  const json tree = h.ok({{"op", "scene"}})["tree"];
  if (tree.empty()) return "\n  (no display tree)";
  std::vector<std::string> bad;
  // The stage's first child hosts the screens; the overlays lie above it.
  partlyOutside(tree[0], h.app().contentWidth(), h.app().contentHeight(), screen, bad);
  std::ostringstream list;
  for (const auto& b : bad) list << "\n  " << b;
  return list.str();
}

struct Device {
  const char* name;
  std::vector<std::string> args;
};

void PrintTo(const Device& c, std::ostream* os) { *os << c.name; }

class ScreenBounds : public ::testing::TestWithParam<Device> {};

TEST_P(ScreenBounds, DrawnObjectsStayInsideTheContentArea) {
  // Proves: at rest, every screen keeps what it draws inside the screen, save the
  // listed objects placed across the edge on purpose.
  const Device& d = GetParam();
  for (const char* screen : {"title", "cash", "result", "cast", "todo", "stats", "fc", "sim", "np"}) {
    SCOPED_TRACE(screen);
    Harness h({.args = d.args});
    if (!h.app().scenes().hasScene(screen)) continue;
    h.advance(1500);  // the title's opening animation has landed
    if (std::string(screen) != "title") {
      h.app().scenes().gotoScene(screen, false);
      h.app().scenes().applyPending();
      h.advance(2000);
    }
    ASSERT_EQ(h.scene(), screen);
    const std::string bad = partsOutside(h, screen);
    EXPECT_TRUE(bad.empty()) << screen << " draws partly outside the screen:" << bad;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Heights, ScreenBounds,
    ::testing::Values(Device{"568 units", {"--screen-height", "1136"}}, Device{"480 units", {"--screen-height", "960"}},
                      Device{"Kindle at 480 units",
                             {"--screen-height", "1024", "--model", "KFTT", "--platform", "Android"}}),
    NameOfCase());

// The day screen's moments that put pictures over the stall: a rainy day with smudges and
// a full tip jar, the pause, a tutorial page, the summary and the tweet window.
TEST_P(ScreenBounds, TheDaysOverlaysStayInsideTheContentArea) {
  // Proves: at both heights the rain, the smudges, the pause picture, the tutorial pages, the summary and the tweet
  // window lie inside the screen.
  const Device& d = GetParam();
  struct Moment {
    const char* name;
    json fields;
    std::function<void(Harness&)> reach;
  };
  const json stocked = playerWith({{"supply_cartons", 900},
                                   {"supply_corndogs", 900},
                                   {"supply_fries", 9000},
                                   {"supply_gravy", 900},
                                   {"supply_hotsauce", 900},
                                   {"supply_sticks", 900},
                                   {"sel_tipjar", 1},
                                   {"tipjar_level", 2},
                                   {"sel_goldencat", 1}});
  const std::vector<Moment> moments = {
      {"a rainy day with smudges", stocked,
       [](Harness& h) {
         for (int i = 0; i < 9; ++i) {
           serveOrder(h);
           h.advance(600);
         }
       }},
      {"the pause", newPlayer(),
       [](Harness& h) {
         h.advance(1500);  // the customer has walked in
         h.tap(160, 10);
       }},
      {"tutorial page 1", playerWith({{"tutorial", {{"enabled", true}}}}), [](Harness&) {}},
      {"tutorial page 2", playerWith({{"tutorial", {{"enabled", true}, {"game_done", {1, 0, 1, 1, 1, 1, 1}}}}}),
       [](Harness& h) { h.advance(1500); }},
      {"the summary", playerWith({{"timeLimit", 545}, {"tutorial", {{"enabled", false}}}}), closeTheDay},
      {"the tweet window", playerWith({{"timeLimit", 545}, {"online", true}}),
       [](Harness& h) {
         closeTheDay(h);
         h.tapImage("art/button_twitter.png");
       }},
  };
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.name);
    Harness h({.args = d.args});
    enterDayWhere(h, m.fields, [&m](Harness& hh) {
      return std::string(m.name) != "a rainy day with smudges" || day(hh)["raining"] == true;
    });
    m.reach(h);
    const std::string bad = partsOutside(h, "sim");
    EXPECT_TRUE(bad.empty()) << m.name << " draws partly outside the screen:" << bad;
  }
}

}  // namespace
}  // namespace mv::test
