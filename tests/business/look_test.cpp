// The look the business, newspaper and credits screens add beside their named pictures:
// the foodcart's carousel clipped to its window and its page dots, the glow of the
// current tab, the newspaper's dimmed town, the credits' hint. None of it takes a touch,
// and every named picture, text and sound of those screens stays as it was.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "business/BusinessScreens.h"
#include "support/CaseNames.h"

namespace mv::test {
namespace {

// A screenshot's pixels (RGBA), read back from the PNG the game wrote.
struct Shot {
  // These stay 0 and px stays empty when the PNG cannot be loaded, so a test must check the size
  // before it calls at().
  int w = 0, h = 0;
  std::vector<std::uint32_t> px;
  // Pixels lie row after row with no padding, so in a 640-pixel-wide shot at(3, 2) reads index 2 *
  // 640 + 3 = 1283. There is no range check; the caller keeps x below w and y below h.
  std::uint32_t at(int x, int y) const { return px[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x]; }
};

// Has the game write name.png into the harness's data directory, then decodes that file. Each name
// maps to one path, so two shots that are to be kept on disk need different names. A file that
// cannot be decoded gives an empty Shot instead of a failure here.
Shot screenshot(Harness& h, const std::string& name) {
  const std::string path = (std::filesystem::path(h.dataDir()) / (name + ".png")).string();
  h.ok({{"op", "screenshot"}, {"path", path}});
  Shot shot;
  SDL_Surface* raw = IMG_Load(path.c_str());
  if (!raw) return shot;
  // One fixed pixel format lets two shots be compared as plain 32-bit values, whatever layout the
  // PNG decodes to.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA8888, 0);
  SDL_FreeSurface(raw);
  if (!s) return shot;
  shot.w = s->w;
  shot.h = s->h;
  for (int y = 0; y < s->h; ++y) {
    // A surface row may be padded, so rows are stepped by pitch in bytes, and just w pixels of
    // each are copied. Stepping by w instead would skew the picture on a padded surface.
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
    shot.px.insert(shot.px.end(), row, row + s->w);
  }
  SDL_FreeSurface(s);
  return shot;
}

// Takes base by value, so the caller's object is left alone. A key present in both takes its value
// from more, and a nested object is replaced whole, not merged.
json with(json base, const json& more) {
  base.update(more);
  return base;
}

// A career with three locations at the second, on a cart that owns two special items.
json threeLocations() {
  // The second of three locations is chosen so that a drag to the left has a page to move to, and
  // so that the current dot is the middle one, with a neighbour on either side.
  return {{"location_level", 3}, {"selected_location", 2}, {"foodcart_level", 3},
          {"speakers_level", 1}, {"menu_level", 1},        {"sfx", 1},
          {"num_days", 9},       {"player_cash", 300},     {"fullyLoaded", true}};
}

TEST(LookFoodcart, TheCarouselIsDrawnOnlyInItsWindowWhileDragged) {
  // At two pixels a unit these are screens 568 and 480 units high.
  for (int height : {1136, 960}) {
    SCOPED_TRACE(height);
    Harness h({.args = {"--screen-height", std::to_string(height)}});
    openScreen(h, "fc", threeLocations());
    h.advance(100);
    const Shot before = screenshot(h, "before");
    // A finger drags the current thumbnail 110 units to the left and holds it there.
    h.ok({{"op", "touch"}, {"phase", "began"}, {"x", 160}, {"y", 139}});
    h.ok({{"op", "touch"}, {"phase", "moved"}, {"x", 50}, {"y", 139}});
    h.advance(100);
    const Shot during = screenshot(h, "during");
    // A shot that failed to load has size 0, so these two checks stop the test before the loop
    // below would read from an empty vector. The loop takes its limits from the first shot and
    // uses them for both.
    ASSERT_EQ(before.w, 640);
    ASSERT_EQ(during.h, before.h);
    // The window of the location panel, in pixels (two a unit), with a pixel of rim.
    const int x0 = 2 * 14 - 2, x1 = 2 * 306 + 2, y0 = 2 * 92 - 2, y1 = 2 * 186 + 2;
    // Pixels that differ between the shots are counted on each side of the window's edge; equal
    // pixels count in neither.
    int changedOutside = 0, changedInside = 0;
    for (int y = 0; y < before.h; ++y)
      for (int x = 0; x < before.w; ++x) {
        // The upper bounds are exclusive: columns 26 to 613 and rows 182 to 373 count as inside.
        const bool inside = x >= x0 && x < x1 && y >= y0 && y < y1;
        if (before.at(x, y) != during.at(x, y)) inside ? ++changedInside : ++changedOutside;
      }
    EXPECT_EQ(changedOutside, 0) << "nothing of the dragged thumbnails shows outside the window";
    // Without this check a carousel that ignored the finger would pass, since nothing would change
    // outside either. The window holds 588 * 192 = 112896 pixels, so 5000 asks for a small share
    // of them.
    EXPECT_GT(changedInside, 5000) << "the thumbnails move within it";
    // The finger lifts where it was held, so the whole movement is the 110 units to the left,
    // which is enough to page from location 2 to 3.
    h.ok({{"op", "touch"}, {"phase", "ended"}, {"x", 50}, {"y", 139}});
    h.advance(500);
    EXPECT_EQ(h.state()["selected_location"], 3) << "and the drag still pages";
  }
}

TEST(LookFoodcart, PageDotsShowTheCurrentLocation) {
  Harness h;
  openScreen(h, "fc", threeLocations());
  // All three plain dots are there, the current location's included; the lit dot is a further
  // picture at the same x as one of them.
  ASSERT_EQ(h.find("art/fc_pagedot.png").size(), 3u) << "one a location";
  const json current = h.find("art/fc_pagedot_on.png");
  ASSERT_EQ(current.size(), 1u);
  const json dots = h.find("art/fc_pagedot.png");
  // Sorting makes the test independent of the order in which find lists the pictures: afterwards
  // xs[n - 1] belongs to location n.
  std::vector<double> xs;
  for (const json& d : dots) xs.push_back(d["x"].get<double>());
  std::sort(xs.begin(), xs.end());
  EXPECT_DOUBLE_EQ(current[0]["x"].get<double>(), xs[1]) << "the second of three";
  // Bounds are left, top, right, bottom in units, so index 1 is the top edge and index 3 the
  // bottom edge. 186 is the lower edge of the window that the drag test uses.
  EXPECT_GT(current[0]["bounds"][1].get<double>(), 186) << "under the window";
  EXPECT_LT(current[0]["bounds"][3].get<double>(), 64 + 170) << "within the panel";
  // A drag of 130 units to the left pages from the second location to the third, and the lit dot
  // must follow to the last position.
  h.ok({{"op", "drag"}, {"from", {250, 139}}, {"to", {120, 139}}});
  h.advance(500);
  EXPECT_DOUBLE_EQ(h.find("art/fc_pagedot_on.png")[0]["x"].get<double>(), xs[2]);

  // The same harness opens the screen again; only the two location fields differ, so the missing
  // dots can be put down to them.
  openScreen(h, "fc", with(threeLocations(), {{"location_level", 1}, {"selected_location", 1}}));
  EXPECT_TRUE(h.find("art/fc_pagedot.png").empty()) << "a lone location has no dots";
}

// ---- the additions take no touches ----

struct Untouchable {
  const char* name;
  // Serves both to open the screen and as the scene name expected after the tap.
  const char* screen;
  json fields;
  const char* image;  // the added picture, tapped where nothing named lies under it
  double dy;          // from its centre
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Failures then print the case's name instead of its raw bytes.
void PrintTo(const Untouchable& c, std::ostream* os) { *os << c.name; }

class AdditionTaps : public ::testing::TestWithParam<Untouchable> {};

TEST_P(AdditionTaps, ATapOnItDoesNothing) {
  const Untouchable& c = GetParam();
  Harness h;
  openScreen(h, c.screen, c.fields);
  h.advance(1000);  // loaded, landed
  const json found = h.find(c.image);
  // An ASSERT, because the lines below index the first match.
  ASSERT_FALSE(found.empty()) << c.image << " is on show";
  const json stateBefore = h.state();
  // Reading the log empties it, so sounds made while the screen opened are dropped and the later
  // check sees just those after the tap.
  h.log();
  const json& b = found[0]["bounds"];
  // Taps at the picture's x and at the middle of its top and bottom edges, shifted by dy, where a
  // negative dy goes up. The corner cane spans 0 to 60, so with dy 15 the tap lands at y 30 + 15 =
  // 45.
  h.tap(found[0]["x"].get<double>(), (b[1].get<double>() + b[3].get<double>()) / 2 + c.dy);
  // Gives a scene change time to finish, so that a tap that did lead away shows up as a different
  // scene.
  h.advance(600);
  EXPECT_EQ(h.scene(), c.screen);
  EXPECT_EQ(h.log()["sounds"], json::array());
  // Silence and an unchanged scene are not enough: a tap could still page the carousel or switch
  // the graph, so the two fields those actions write are compared as well.
  EXPECT_EQ(h.state()["selected_location"], stateBefore["selected_location"]);
  EXPECT_EQ(h.state()["data_to_graph"], stateBefore["data_to_graph"]);
}

// The offsets pick bare spots. The town is tapped 250 units above its centre because the paper
// lies in the middle of the screen, and a touch there leads on to the to-do list.
INSTANTIATE_TEST_SUITE_P(
    Look, AdditionTaps,
    ::testing::Values(
        // Above the tab, where only the glow and the status bar lie.
        Untouchable{
            "the current tab's glow", "stats", {{"num_days", 9}, {"fullyLoaded", true}}, "art/tab_glow.png", -19},
        Untouchable{"a page dot", "fc", threeLocations(), "art/fc_pagedot.png", 0},
        Untouchable{
            "the newspaper's town", "np", {{"whichNews", 1}, {"selected_location", 1}}, "art/bg_sim1.png", -250},
        Untouchable{"a corner cane", "stats", {{"num_days", 9}}, "art/sponsor_corner01.png", 15}),
    NameOfCase{});

TEST(LookCredits, TheHintIsTextOverTheBackgroundThatLeadsBack) {
  Harness h;
  openScreen(h, "cast", {{"sfx", 1}});
  h.advance(600);
  const json hint = h.findText("Touch to go back");
  ASSERT_EQ(hint.size(), 1u);
  EXPECT_GE(hint[0]["bounds"][1].get<double>(), 0);
  // Index 2 is the right edge, which may reach x 313 at most on the 320-unit-wide screen.
  EXPECT_LE(hint[0]["bounds"][2].get<double>(), 320 - 7) << "clear of the corner's cane";
  h.tapText("Touch to go back");
  h.advance(600);
  EXPECT_EQ(h.scene(), "title") << "a touch on it is a touch on the background";
  // The log has not been read since the screen opened, so this also proves that the credits open
  // without a sound and that the tap sounds exactly once.
  EXPECT_EQ(h.log()["sounds"], json({"sfx_tap"}));
}

// ---- the named pictures, texts and sounds stay ----

struct Named {
  const char* name;
  const char* screen;
  json fields;
  // Counts are exact, so a picture drawn once too often fails just as a missing one does.
  std::vector<std::pair<const char*, int>> images;  // how many show
  std::vector<std::pair<const char*, int>> texts;   // how many show
  // Compared as a whole array, so order and repeats matter; a silent screen expects an empty
  // array.
  json sounds;                                      // played while the screen opens
};

void PrintTo(const Named& c, std::ostream* os) { *os << c.name; }

class NamedLook : public ::testing::TestWithParam<Named> {};

TEST_P(NamedLook, EveryNamedPictureTextAndSoundIsThereAsBefore) {
  const Named& c = GetParam();
  for (int height : {1136, 960}) {
    SCOPED_TRACE(height);
    // A new harness for each height keeps the log of the first run out of the second.
    Harness h({.args = {"--screen-height", std::to_string(height)}});
    openScreen(h, c.screen, c.fields);
    h.advance(1000);
    for (const auto& [image, count] : c.images)
      EXPECT_EQ(h.find(image).size(), static_cast<std::size_t>(count)) << image;
    for (const auto& [text, count] : c.texts)
      EXPECT_EQ(h.findText(text).size(), static_cast<std::size_t>(count)) << text;
    EXPECT_EQ(h.log()["sounds"], c.sounds);
    // The frame's marker stays centred on the foot of the current tab.
    if (std::string(c.screen) != "np" && std::string(c.screen) != "cast") {
      // The newspaper and the credits are left out because they are shown without the frame and
      // its tabs.
      const json dot = h.find("art/dot.png");
      ASSERT_EQ(dot.size(), 1u);
      EXPECT_DOUBLE_EQ(dot[0]["y"].get<double>(), 64);
    }
    // The corners lie flush in their corners at their own size.
    if (std::string(c.screen) == "stats" || std::string(c.screen) == "fc" || std::string(c.screen) == "cast") {
      // The screen's height in units, half its height in pixels.
      const double H = height == 1136 ? 568 : 480;
      // The whole box is compared, which fixes both place and size. The fourth corner hangs from
      // the bottom: at 480 units it spans 420 to 480. Whole numbers and reals compare by value
      // here, so 60 matches 60.0.
      EXPECT_EQ(h.find("art/sponsor_corner01.png")[0]["bounds"], json({0, 0, 60, 60}));
      EXPECT_EQ(h.find("art/sponsor_corner04.png")[0]["bounds"], json({260, H - 60, 320, H}));
    }
  }
}

// Shared by the to-do list, stats and foodcart cases, the screens whose marker the test above also
// checks.
const std::vector<std::pair<const char*, int>> kFrame = {{"art/bg_panel.png", 1},        {"art/bg_main_statbar.png", 1},
                                                         {"art/button_startday.png", 1}, {"art/button_home.png", 1},
                                                         {"art/button_todo.png", 1},     {"art/button_stats.png", 1},
                                                         {"art/button_fc.png", 1},       {"art/dot.png", 1}};

// The first list is a copy, so the shared constants stay as they are and calls can be nested to
// join three lists.
std::vector<std::pair<const char*, int>> plus(std::vector<std::pair<const char*, int>> a,
                                              const std::vector<std::pair<const char*, int>>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Used by the stats, foodcart and credits cases, the same three screens whose corner boxes are
// checked above. Keep the two in step.
const std::vector<std::pair<const char*, int>> kCorners = {{"art/sponsor_corner01.png", 1},
                                                           {"art/sponsor_corner02.png", 1},
                                                           {"art/sponsor_corner03.png", 1},
                                                           {"art/sponsor_corner04.png", 1}};

// Texts and pictures follow from the fields: num_days 5 must read DAY 5, player_cash 77 reads 77,
// player_rank 2 reads ENTREPRENEUR, and whichNews 2 shows np2.png. Change a field and its
// expectation has to change too.
INSTANTIATE_TEST_SUITE_P(
    Look, NamedLook,
    ::testing::Values(Named{"to-do list",
                            "todo",
                            {{"num_days", 5}, {"player_cash", 77}},
                            plus(kFrame, {{"art/lineshadow.png", 1}}),
                            {{"DAY 5", 1}, {"77", 1}},
                            json::array()},
                      Named{"stats",
                            "stats",
                            {{"num_days", 5}, {"player_rank", 2}, {"player_cash", 77}},
                            plus(plus(kFrame, kCorners),
                                 {{"art/stats_panel.png", 1}, {"art/stats_starmark.png", 5}, {"art/bargraph.png", 7}}),
                            {{"DAY 5", 1}, {"ENTREPRENEUR", 1}, {"Total Time played:", 1}},
                            json::array()},
                      Named{"foodcart",
                            "fc",
                            threeLocations(),
                            plus(plus(kFrame, kCorners), {{"art/fc_locpanel.png", 1}, {"art/loc2_thumb_2x.png", 1}}),
                            {{"DAY 9", 1}, {"Foodcart Speakers", 1}, {"Customer Menu", 1}},
                            json::array()},
                      Named{"newspaper",
                            "np",
                            {{"whichNews", 2}, {"sfx", 1}},
                            {{"art/np2.png", 1}},
                            {{"Touch anywhere to continue...", 1}},
                            json({"sfx_newspaper"})},
                      Named{"credits",
                            "cast",
                            {{"sfx", 1}},
                            plus(kCorners, {{"art/bg_panel.png", 1},
                                            {"art/credits_title.png", 1},
                                            {"art/mascot_def.png", 1},
                                            {"art/title_bldgs_fg.png", 1}}),
                            // Each line is drawn twice: a white copy under it.
                            {{"Game Development & Design", 2},
                             {"\"Every night, think what can", 2},
                             {"be done better tomorrow.\"", 2}},
                            json::array()}),
    NameOfCase{});

}  // namespace
}  // namespace mv::test
