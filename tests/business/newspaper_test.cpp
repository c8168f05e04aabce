// The newspaper screen: the page spins in and lands by its number, touches wait for
// the landing, the stars burst after 200 ms, and a touch on the page leads on.
#include <gtest/gtest.h>

#include "business/BusinessScreens.h"
#include "business/Newspaper.h"
#include "support/CaseNames.h"

namespace mv::test {
namespace {

constexpr const char* kHint = "Touch anywhere to continue...";

struct PageCase {
  const char* name;
  // A number of 0 has no page of its own and must show the first one.
  int whichNews;
  const char* image;
  // Where the page ends up: x is a screen position, while y is an offset from the middle of the
  // screen. With y -10 the page lands at 274 on a 568-unit screen and at 230 on a 480-unit one.
  double rotation, x, y;
  // Tells which edge of the hint is pinned: its right edge at 315, or its left edge at 5.
  bool hintOnRight;
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class NewspaperPage : public ::testing::TestWithParam<PageCase> {};

TEST_P(NewspaperPage, SpinsInAndLandsWhereItsNumberSays) {
  const PageCase& c = GetParam();
  for (int height : {1136, 960}) {
    Harness h({.args = {"--screen-height", std::to_string(height)}});
    const double H = height == 1136 ? 568 : 480;
    openScreen(h, "np", {{"whichNews", c.whichNews}, {"sfx", 1}});
    json page = h.find(c.image);
    ASSERT_EQ(page.size(), 1u);
    // No time has been advanced since the screen opened, so these are the start values: a tenth of
    // full size, upright, in the centre.
    EXPECT_DOUBLE_EQ(page[0]["xScale"].get<double>(), 0.1);
    EXPECT_EQ(page[0]["rotation"], 0);
    EXPECT_DOUBLE_EQ(page[0]["x"].get<double>(), 160);
    EXPECT_DOUBLE_EQ(page[0]["y"].get<double>(), H / 2);
    json hint = h.findText(kHint);
    ASSERT_EQ(hint.size(), 1u) << "the hint shows at once";
    // The hint's top edge keeps 25 units from the bottom: 543 on the tall screen, 455 on the short
    // one.
    EXPECT_DOUBLE_EQ(hint[0]["bounds"][1].get<double>(), H - 25);
    if (c.hintOnRight) {
      EXPECT_DOUBLE_EQ(hint[0]["bounds"][2].get<double>(), 315);
    } else {
      EXPECT_DOUBLE_EQ(hint[0]["bounds"][0].get<double>(), 5);
    }
    EXPECT_EQ(h.log()["sounds"], json({"sfx_newspaper"}));

    // Long enough for the landing to be over; the touch test below shows that at 790 ms the page
    // still takes no touch.
    h.advance(850);
    page = h.find(c.image);
    EXPECT_DOUBLE_EQ(page[0]["xScale"].get<double>(), 1);
    // The angle is compared as the raw number, not reduced to a full turn: 355 stops 5 degrees
    // short of upright and 365 goes 5 degrees past it.
    EXPECT_DOUBLE_EQ(page[0]["rotation"].get<double>(), c.rotation);
    EXPECT_DOUBLE_EQ(page[0]["x"].get<double>(), c.x);
    EXPECT_DOUBLE_EQ(page[0]["y"].get<double>(), H / 2 + c.y);
  }
}

INSTANTIATE_TEST_SUITE_P(Newspaper, NewspaperPage,
                         ::testing::Values(PageCase{"first page", 1, "art/np1.png", 355, 250, -10, true},
                                           PageCase{"businessman", 2, "art/np2.png", 365, 260, 10, false},
                                           PageCase{"tycoon", 3, "art/np3.png", 355, 250, -10, true},
                                           PageCase{"no page chosen shows the first", 0, "art/np1.png", 355, 250, -10,
                                                    true}),
                         NameOfCase{});

TEST(Newspaper, TouchesWaitForTheLandingAndOnlyThePageLeads) {
  Harness h;
  openScreen(h, "np", {{"whichNews", 1}, {"sfx", 1}});
  // Reading the log empties it, which drops the sound of the page spinning in.
  h.log();
  h.advance(790);
  h.tapImage("art/np1.png");
  // The page has landed by now, so the touches that follow test where the finger lands and no
  // longer when.
  h.advance(600);
  EXPECT_EQ(h.scene(), "np") << "a touch while the page turns does nothing";
  h.tap(10, 10);  // the darkened corner
  h.advance(600);
  EXPECT_EQ(h.scene(), "np");
  h.tap(312, 284);  // right of the paper, on the clear margin of its picture
  h.advance(600);
  EXPECT_EQ(h.scene(), "np") << "only the paper leads on";
  // Covers all three touches so far: none may make a sound, not even the early one.
  EXPECT_EQ(h.log()["sounds"], json::array());
  h.tap(160, 284);  // the paper lies centred on the screen
  h.advance(600);
  EXPECT_EQ(h.scene(), "todo");
  EXPECT_EQ(h.log()["sounds"], json({"sfx_pop"}));
  // A fresh visit for the double tap, since the first one has already left the screen.
  openScreen(h, "np", {{"whichNews", 1}, {"sfx", 1}});
  h.advance(850);
  h.log();
  h.tapImage("art/np1.png");
  h.tapImage("art/np1.png");
  // No time passes between the two taps and this check, so the second tap arrives while the first
  // leave is still under way.
  EXPECT_EQ(h.log()["sounds"], json({"sfx_pop"})) << "one leave, however many taps";
  h.advance(500);
  EXPECT_EQ(h.scene(), "todo");
}

TEST(Newspaper, WithEffectsOffNothingSounds) {
  Harness h;
  openScreen(h, "np", {{"whichNews", 2}, {"sfx", 0}});
  h.advance(900);
  h.tapImage("art/np2.png");
  h.advance(500);
  EXPECT_EQ(h.scene(), "todo");
  // The log is read just once, at the end, so opening, tapping and leaving must all have been
  // silent.
  EXPECT_EQ(h.log()["sounds"], json::array());
}

TEST(Newspaper, StarsBurstAfter200MsWhileThePageStillTurns) {
  Harness h;
  openScreen(h, "np", {{"whichNews", 3}, {"sfx", 1}});
  // One millisecond short of the burst; the single millisecond added next must bring the emitter,
  // which pins the delay to exactly 200.
  h.advance(199);
  EXPECT_EQ(countKind(h.ok({{"op", "scene"}})["tree"], "emitter"), 0);
  h.advance(1);
  json tree = h.ok({{"op", "scene"}})["tree"];
  ASSERT_EQ(countKind(tree, "emitter"), 1);
  // An angle strictly between start and end proves that the page is still turning when the stars
  // appear.
  const double turned = h.find("art/np3.png")[0]["rotation"];
  EXPECT_GT(turned, 0);
  EXPECT_LT(turned, 355);
  // Just under the page, so that it bursts from behind the paper, at the centre of the
  // screen, bursting.
  Group& view = h.app().scenes().current()->view();
  std::size_t pageAt = 0;
  for (std::size_t i = 0; i < view.numChildren(); ++i)
    if (auto* img = dynamic_cast<Image*>(view.child(i)); img && img->file() == "art/np3.png") pageAt = i;
  // Index 0 stands for not found, and it would also make pageAt - 1 wrap round to a huge unsigned
  // number, so the test has to stop here.
  ASSERT_GT(pageAt, 0u);
  auto* stars = dynamic_cast<Emitter*>(view.child(pageAt - 1));
  ASSERT_NE(stars, nullptr) << "laid under the page";
  // The centre of the default 568-unit screen.
  EXPECT_EQ(stars->x, 160);
  EXPECT_EQ(stars->y, 284);
  // The emitter needs time to give off its first particles. The pointer is borrowed from the view,
  // so the scene must stay open while it is used.
  h.advance(100);
  EXPECT_FALSE(stars->particles().empty());
  EXPECT_EQ(stars->textureFileName(), "art/particle_star.png");
  EXPECT_TRUE(h.log()["console"].empty()) << "the description file is found";
}

}  // namespace
}  // namespace mv::test
