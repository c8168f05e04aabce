// Every registered screen at both content heights: no drawn object lies partly outside
// the content area, except those a screen places so on purpose (listed below).
#include <gtest/gtest.h>

#include <sstream>

#include "support/CaseNames.h"
#include "support/Harness.h"

namespace mv::test {
namespace {

// Objects a screen puts across the edge on purpose, by the picture they show.
struct Allowed {
  const char* screen;  // "*": every screen
  const char* image;
  const char* why;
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
    {"np", "art/np1.png", "the newspaper page lands off centre, partly past the right edge"},
    {"np", "art/np2.png", "the newspaper page lands off centre, partly past the right edge"},
    {"np", "art/np3.png", "the newspaper page lands off centre, partly past the right edge"},
    {"np", "", "the star burst spreads beyond the screen"},
    {"sim", "art/bg_sim1.png", "the 568-unit backgrounds, centred, are cut on 480-unit screens"},
    {"sim", "art/bg_sim2.png", "the 568-unit backgrounds, centred, are cut on 480-unit screens"},
    {"sim", "art/bg_sim3.png", "the 568-unit backgrounds, centred, are cut on 480-unit screens"},
    {"sim", "art/bg_sim4.png", "the 568-unit backgrounds, centred, are cut on 480-unit screens"},
    {"sim", "art/bg_sim5.png", "the 568-unit backgrounds, centred, are cut on 480-unit screens"},
    {"sim", "art/bg_sim6.png", "the 568-unit backgrounds, centred, are cut on 480-unit screens"},
    {"sim", "art/bg_sim7.png", "the 568-unit backgrounds, centred, are cut on 480-unit screens"},
    {"*", "art/bg_panel.png", "the 568-unit panel background, centred, is cut on 480-unit screens"},
};

bool allowed(const std::string& screen, const json& record) {
  // An emitter shows no image of its own: it is listed with an empty one.
  const std::string image = record["image"].is_string() ? record["image"].get<std::string>()
                            : record["kind"] == "emitter"  ? ""
                                                           : "-";
  for (const Allowed& a : kAllowed) {
    if ((std::string(a.screen) == "*" || screen == a.screen) && image == a.image) return true;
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
       << (node["text"].is_string() ? "\"" + node["text"].get<std::string>() + "\"" : "") << " [" << x0 << ", "
       << y0 << ", " << x1 << ", " << y1 << "]";
  out.push_back(what.str());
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
    if (!h.app().scenes.hasScene(screen)) continue;
    h.advance(1500);  // the title's opening animation has landed
    if (std::string(screen) != "title") {
      h.app().scenes.gotoScene(screen, false);
      h.app().scenes.applyPending();
      h.advance(2000);
    }
    ASSERT_EQ(h.scene(), screen);
    const json tree = h.ok({{"op", "scene"}})["tree"];
    ASSERT_FALSE(tree.empty());
    std::vector<std::string> bad;
    // The stage's first child hosts the screens; the overlays lie above it.
    partlyOutside(tree[0], h.app().contentWidth(), h.app().contentHeight(), screen, bad);
    std::ostringstream list;
    for (const auto& b : bad) list << "\n  " << b;
    EXPECT_TRUE(bad.empty()) << screen << " draws partly outside the screen:" << list.str();
  }
}

INSTANTIATE_TEST_SUITE_P(Heights, ScreenBounds,
                         ::testing::Values(Device{"568 units", {"--screen-height", "1136"}},
                                           Device{"480 units", {"--screen-height", "960"}},
                                           Device{"Kindle at 480 units", {"--screen-height", "1024", "--model", "KFTT",
                                                                          "--platform", "Android"}}),
                         NameOfCase());

}  // namespace
}  // namespace mv::test
