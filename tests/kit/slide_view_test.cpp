// The slide view on its own stage: sizes and places of the slides, the jump to the
// selection, the swipe thresholds, the snap and the selection it moves and saves.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "kit/SlideView.h"
#include "platform/render/Fonts.h"
#include "platform/render/Resources.h"
#include "platform/render/SoftwareCanvas.h"
#include "support/CaseNames.h"

namespace mv {
namespace {

using Phase = TouchEvent::Phase;

struct SlideFixture {
  Stage stage{320, 568};
  Runtime runtime{&stage};
  Scope scope{runtime};
  ui::ImageSource images;
  int selected = 1;
  int level = 1;
  std::vector<int> saves;  // the selection at each save
  std::vector<std::string> sounds;
  Ref<ui::SlideView> view;

  SlideFixture() {
    // Sizes come from this table, so no image files are needed. Names not listed, such as the
    // thumbnails of make(), count as 240 x 150.
    images.size = [](const std::string& file) -> std::optional<PngSize> {
      if (file == "big.png") return PngSize{640, 300};
      if (file == "small.png") return PngSize{100, 50};
      if (file == "tall.png") return PngSize{200, 200};
      if (file == "bg.png") return PngSize{320, 100};
      return PngSize{240, 150};
    };
  }

  ui::SlideViewHost host() {
    return ui::SlideViewHost{runtime,
                             scope,
                             images,
                             320,
                             568,
                             selected,
                             level,
                             [this] { saves.push_back(selected); },
                             [this](const std::string& s) { sounds.push_back(s); }};
  }

  // `count` thumbnails of the owned locations, the foodcart screen's margins.
  void make(int count, int sel) {
    // Owning as many locations as there are slides lets the selection follow every page; a test
    // that wants fewer lowers level afterwards.
    level = count;
    selected = sel;
    std::vector<std::string> files;
    for (int i = 1; i <= count; ++i) files.push_back("art/loc" + std::to_string(i) + "_thumb_2x.png");
    view = ui::newSlideView(stage, host(), files, std::nullopt, 200, 282);
    view->jumpToSelectedLocation();
  }

  // A finger from (x0, y0) to (x1, y1) in five moves.
  void drag(double x0, double y0, double x1, double y1) {
    stage.dispatchTouch(Phase::Began, 1, x0, y0);
    // The fifth move lands exactly on the end point, so the finger lifts without a further jump.
    // From x 200 to 100 the moves go to 180, 160, 140, 120 and 100.
    for (int i = 1; i <= 5; ++i) stage.dispatchTouch(Phase::Moved, 1, x0 + (x1 - x0) * i / 5, y0 + (y1 - y0) * i / 5);
    stage.dispatchTouch(Phase::Ended, 1, x1, y1);
  }
  // Slides count from 1, and slide() gives null outside the range, so n must name an existing
  // slide.
  double xOf(int n) const { return view->slide(n)->x; }
};

TEST(SlideView, LargeSlidesShrinkToFitSmallOnesKeepTheirSizeAndAllStartInPlace) {
  SlideFixture f;
  // The big picture would fit the width at 320 / 640 = 0.5 but the free height only at 86 / 300 =
  // 0.287, so the height decides.
  f.view = ui::newSlideView(f.stage, f.host(), {"big.png", "small.png", "tall.png"}, std::nullopt, 200, 282);
  const auto& v = f.view;
  // Free height 568 - (200 + 282) = 86.
  EXPECT_NEAR(v->slide(1)->xScale, 86.0 / 300, 1e-9) << "the tighter of width and free height";
  EXPECT_EQ(v->slide(1)->xScale, v->slide(1)->yScale);
  EXPECT_EQ(v->slide(2)->xScale, 1) << "a small slide is not enlarged";
  // 86 / 200 = 0.43; the width of 200 already fits into 320.
  EXPECT_NEAR(v->slide(3)->yScale, 0.43, 1e-9);
  EXPECT_EQ(v->y, 139);
  EXPECT_EQ(v->x, 0);
  EXPECT_EQ(v->current(), 1);
  // The first slide stands at half the stage width. The others all wait at the same place on the
  // right, 480 + 20 = 500, and do not form a row.
  EXPECT_EQ(f.xOf(1), 160);
  EXPECT_EQ(f.xOf(2), 500) << "1.5 W + 20";
  EXPECT_EQ(f.xOf(3), 500);
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(v->slide(n)->y, 0);
  // Without a background the backing is a black band 2 W wide and the free height high.
  auto* band = dynamic_cast<Rect*>(v->backing().get());
  ASSERT_NE(band, nullptr);
  EXPECT_EQ(band->width(), 640);
  EXPECT_EQ(band->height(), 86);
  EXPECT_EQ(band->fillColor.r + band->fillColor.g + band->fillColor.b, 0);
  EXPECT_EQ(band->x, 0);

  auto withBg = ui::newSlideView(f.stage, f.host(), {"small.png"}, std::string("bg.png"));
  auto* bg = dynamic_cast<Image*>(withBg->backing().get());
  ASSERT_NE(bg, nullptr);
  EXPECT_EQ(bg->file(), "bg.png");
  EXPECT_EQ(bg->x, 0);
  EXPECT_EQ(withBg->slide(1)->xScale, 1) << "without margins the whole height is free";
}

TEST(SlideView, JumpShowsTheSelectionWithItsNeighboursParked) {
  SlideFixture f;
  f.make(5, 3);
  EXPECT_EQ(f.view->current(), 3);
  // Distant slides lie at -0.5 W = -160 or 1.5 W = 480. The direct neighbours are parked 20
  // further out, at -180 and 500.
  EXPECT_EQ(f.xOf(1), -160) << "off the screen to the left";
  EXPECT_EQ(f.xOf(2), -180) << "left parking position";
  EXPECT_EQ(f.xOf(3), 160);
  EXPECT_EQ(f.xOf(4), 500);
  EXPECT_EQ(f.xOf(5), 480) << "off the screen to the right";

  // A selection outside the owned locations shows the nearest slide.
  f.selected = 9;
  f.view->jumpToSelectedLocation();
  EXPECT_EQ(f.view->current(), 5);
  EXPECT_EQ(f.xOf(5), 160);
  EXPECT_EQ(f.xOf(4), -180);
}

struct SwipeCase {
  const char* name;
  int slides, selected;
  double dx, dy;
  int current;         // slide shown afterwards
  int savedSelection;  // 0: nothing saved and no sound
};

void PrintTo(const SwipeCase& c, std::ostream* os) { *os << c.name; }

class Swipe : public ::testing::TestWithParam<SwipeCase> {};

TEST_P(Swipe, PagesOnlyBeyondTheThresholdAndWithinTheSlides) {
  const SwipeCase& c = GetParam();
  SlideFixture f;
  f.make(c.slides, c.selected);
  f.drag(200, 139, 200 + c.dx, 139 + c.dy);
  f.runtime.advanceBy(400);
  EXPECT_EQ(f.view->current(), c.current);
  EXPECT_EQ(f.xOf(c.current), 160) << "the shown slide ends centred";
  EXPECT_EQ(f.view->slide(c.current)->y, 0);
  if (c.savedSelection == 0) {
    EXPECT_EQ(f.selected, c.selected);
    EXPECT_TRUE(f.saves.empty());
    EXPECT_TRUE(f.sounds.empty());
  } else {
    EXPECT_EQ(f.selected, c.savedSelection);
    EXPECT_EQ(f.saves, std::vector<int>{c.savedSelection});
    EXPECT_EQ(f.sounds, (std::vector<std::string>{"sfx_wipe"}));
  }
  if (f.view->slide(c.current - 1)) {
    EXPECT_EQ(f.xOf(c.current - 1), -180);
  }
  if (f.view->slide(c.current + 1)) {
    EXPECT_EQ(f.xOf(c.current + 1), 500);
  }
}

INSTANTIATE_TEST_SUITE_P(SlideView, Swipe,
                         ::testing::Values(SwipeCase{"left by exactly 40 springs back", 4, 2, -40, 0, 2, 0},
                                           SwipeCase{"left by 41 pages forward", 4, 2, -41, 0, 3, 3},
                                           SwipeCase{"right by exactly 40 springs back", 4, 2, 40, 0, 2, 0},
                                           SwipeCase{"right by 41 pages back", 4, 2, 41, 0, 1, 1},
                                           SwipeCase{"right on the first slide springs back", 4, 1, 120, 0, 1, 0},
                                           SwipeCase{"left on the last slide springs back", 4, 4, -120, 0, 4, 0},
                                           SwipeCase{"a single slide only springs back", 1, 1, -120, 0, 1, 0},
                                           SwipeCase{"vertical movement does nothing", 4, 2, 0, 200, 2, 0},
                                           SwipeCase{"a drag ending far below the band still pages", 4, 2, -100, 300, 3,
                                                     3}),
                         test::NameOfCase{});

TEST(SlideView, SnapEasesOutExponentiallyOver400Ms) {
  SlideFixture f;
  f.make(3, 1);
  f.drag(200, 139, 100, 139);  // the slides followed the finger 100 to the left
  ASSERT_EQ(f.view->current(), 2);
  // Slide 2 was parked at 500 and followed the finger by 100, so its snap starts at 400.
  const double from = 500 - 100;
  // Half of the 400 ms gives a progress of 1 - 2^-5 = 0.96875, so slide 2 stands at 400 - 240 *
  // 0.96875 = 167.5.
  f.runtime.advanceBy(200);
  EXPECT_NEAR(f.xOf(2), from + (160 - from) * (1 - std::pow(2, -5)), 1e-6);
  f.runtime.advanceBy(200);
  EXPECT_EQ(f.xOf(2), 160);
  EXPECT_EQ(f.xOf(1), -180);
  EXPECT_EQ(f.xOf(3), 500) << "the new neighbour was parked at once";
}

TEST(SlideView, AFingerCancelsOnlyTheLastSnapStarted) {
  SlideFixture f;
  f.make(3, 1);
  f.drag(200, 139, 100, 139);
  f.runtime.advanceBy(100);
  // Slide 2 is still on its way from 400 to 160 here, so the later check is relative to this
  // place.
  const double before = f.xOf(2);
  // A new finger: its first move stops the snap of slide 2 (the last started) and the
  // slide follows the finger; slide 1 snaps on to its parking place.
  f.stage.dispatchTouch(Phase::Began, 1, 200, 139);
  f.stage.dispatchTouch(Phase::Moved, 1, 210, 139);
  // Long enough for any running snap to end. Slide 2 stays where the finger put it, 10 to the
  // right, because its snap is gone.
  f.runtime.advanceBy(400);
  EXPECT_EQ(f.xOf(2), before + 10);
  EXPECT_EQ(f.xOf(1), -180);
  f.stage.dispatchTouch(Phase::Cancelled, 1, 210, 139);
  f.runtime.advanceBy(400);
  EXPECT_EQ(f.xOf(2), 160) << "a cancelled touch springs back like an ended one";
}

TEST(SlideView, PagingBackNeverTakesTheSelectionBelowOne) {
  SlideFixture f;
  f.make(3, 2);
  // Slide 2 is shown while the selection is 1. Paging back would lower the selection to 0, so it
  // stays, and with no change there is neither a save nor a sound.
  f.selected = 1;  // a selection that lags behind the slide shown
  f.drag(100, 139, 200, 139);
  EXPECT_EQ(f.view->current(), 1);
  EXPECT_EQ(f.selected, 1);
  EXPECT_TRUE(f.saves.empty());
  EXPECT_TRUE(f.sounds.empty());
}

TEST(SlideView, PagingForwardStopsMovingTheSelectionAtTheLastOwnedLocation) {
  SlideFixture f;
  f.make(3, 1);
  // The slide still pages, but the selection is capped by level, so the slide shown and the
  // selection differ afterwards.
  f.level = 1;  // more slides than owned locations
  f.drag(200, 139, 100, 139);
  EXPECT_EQ(f.view->current(), 2);
  EXPECT_EQ(f.selected, 1);
  EXPECT_TRUE(f.saves.empty());
}

TEST(SlideView, AfterCleanUpSwipesDoNothing) {
  SlideFixture f;
  f.make(3, 1);
  f.view->cleanUp();
  EXPECT_FALSE(f.view->reactsToTouches());
  // The same drag pages forward in the tests above, so an unchanged position here is due to
  // cleanUp().
  f.drag(200, 139, 100, 139);
  f.runtime.advanceBy(400);
  EXPECT_EQ(f.view->current(), 1);
  EXPECT_EQ(f.xOf(1), 160);
  EXPECT_EQ(f.selected, 1);
}

TEST(SlideView, NoSlidesIsHarmless) {
  SlideFixture f;
  // With no slides current() is 0, a value no real slide has. The drags in both directions check
  // that paging copes with that.
  auto v = ui::newSlideView(f.stage, f.host(), {}, std::nullopt, 200, 282);
  v->jumpToSelectedLocation();
  EXPECT_EQ(v->current(), 0);
  f.drag(200, 139, 100, 139);
  f.drag(100, 139, 200, 139);
  EXPECT_TRUE(f.saves.empty());
}

// Magenta pixels (the checker of a picture that is not there) in a box of content units,
// drawn at one pixel a unit.
int magentaIn(const SoftwareCanvas& c, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const std::uint32_t p = c.pixel(x, y);
      if ((p >> 24) > 200 && (p >> 8 & 255) > 200 && (p >> 16 & 255) < 60) ++n;
    }
  return n;
}

TEST(SlideView, AWindowClipsTheSlidesWhileTheyAreDraggedAndSnap) {
  SlideFixture f;
  f.make(3, 2);
  f.view->setWindow({14, -47, 306, 47});
  // No pictures in this folder: every slide shows the magenta checker of a missing one.
  auto fonts = std::make_shared<Fonts>();
  const Resources resources(std::filesystem::path(::testing::TempDir()) / "no-pictures-here");
  SoftwareCanvas canvas(320, 568, resources, *fonts);
  ASSERT_TRUE(canvas.ok());
  // A finger holds slide 2 dragged 200 units to the left: it would reach x -109, and
  // slide 3 beside it x 369.
  f.stage.dispatchTouch(Phase::Began, 1, 160, 139);
  f.stage.dispatchTouch(Phase::Moved, 1, -40, 139);
  canvas.render(f.stage, 320, 568);
  EXPECT_GT(magentaIn(canvas, 14, 100, 29, 178), 500) << "slide 2 seen through the window";
  EXPECT_GT(magentaIn(canvas, 231, 100, 306, 178), 500) << "slide 3 comes in through the window";
  EXPECT_EQ(magentaIn(canvas, 0, 0, 14, 568), 0) << "nothing of them left of the window";
  EXPECT_EQ(magentaIn(canvas, 306, 0, 320, 568), 0) << "nor right of it";
  // Let go: the slides snap back, still within the window.
  f.stage.dispatchTouch(Phase::Ended, 1, 150, 139);
  f.runtime.advanceBy(100);
  canvas.render(f.stage, 320, 568);
  EXPECT_EQ(magentaIn(canvas, 306, 0, 320, 568) + magentaIn(canvas, 0, 0, 14, 568), 0);
  EXPECT_EQ(magentaIn(canvas, 0, 0, 320, 92) + magentaIn(canvas, 0, 186, 320, 568), 0);
  EXPECT_EQ(f.view->slide(1)->parent(), f.view->slide(3)->parent()) << "the slides share the clipped layer";
  EXPECT_FALSE(f.view->slide(1)->parent()->hasTouchListeners());
}

TEST(SlideView, PageDotsFollowThePageAndTakeNoTouches) {
  SlideFixture f;
  f.make(4, 2);
  f.view->showPageDots("dot.png", "dot_on.png", 63, 12);
  const Ref<Group>& dots = f.view->pageDots();
  ASSERT_TRUE(dots);
  ASSERT_EQ(dots->numChildren(), 5u) << "one dot a slide and the current one over them";
  EXPECT_TRUE(dots->isVisible);
  auto currentX = [&] { return dots->child(4)->x; };
  EXPECT_DOUBLE_EQ(dots->child(0)->x, 160 - 1.5 * 12);
  EXPECT_DOUBLE_EQ(dots->child(3)->x, 160 + 1.5 * 12);
  EXPECT_DOUBLE_EQ(currentX(), dots->child(1)->x);
  f.drag(200, 139, 100, 139);
  EXPECT_DOUBLE_EQ(currentX(), dots->child(2)->x) << "follows a page forward";
  f.drag(100, 139, 200, 139);
  f.drag(100, 139, 200, 139);
  EXPECT_DOUBLE_EQ(currentX(), dots->child(0)->x) << "and back";
  for (std::size_t i = 0; i < dots->numChildren(); ++i) EXPECT_FALSE(dots->child(i)->hasTouchListeners());
  // A swipe begun on the dots, below the backing, pages nothing.
  const int before = f.view->current();
  f.drag(160, 139 + 63, 40, 139 + 63);
  EXPECT_EQ(f.view->current(), before);

  SlideFixture one;
  one.make(1, 1);
  one.view->showPageDots("dot.png", "dot_on.png", 63, 12);
  EXPECT_FALSE(one.view->pageDots()->isVisible) << "a lone slide has no dots";
}

}  // namespace
}  // namespace mv
