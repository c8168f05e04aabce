#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <memory>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif
#include <string>
#include <vector>

#include "platform/render/Coverage.h"
#include "platform/render/Fonts.h"
#include "platform/render/Renderer.h"
#include "platform/render/WindowHost.h"
#include "platform/services/Services.h"
#include "support/CaseNames.h"
#include "support/Harness.h"

namespace mv {
namespace {

// ---- what pictures cover ----

// A picture as rows of characters: '.' transparent, '#' opaque, '+' half.
CoverageMap mapOf(const std::vector<std::string>& rows, int cell) {
  std::vector<std::uint8_t> alpha;
  for (const auto& r : rows)
    for (char c : r) alpha.push_back(c == '#' ? 255 : c == '+' ? 128 : 0);
  const int w = static_cast<int>(rows[0].size()), h = static_cast<int>(rows.size());
  return CoverageMap(alpha.data(), w, h, w, 1, cell);
}

TEST(CoverageMap, CellsCountTheTexelAroundThemAsBilinearFilteringReadsIt) {
  // Cells of 2 x 2; the margin makes the cells next to a change partial.
  // Cells of 2 x 2 texels; the margin makes both cells beside the edge partial.
  const CoverageMap m = mapOf({"....####", "....####"}, 2);
  ASSERT_EQ(m.cols(), 4);
  ASSERT_EQ(m.rows(), 1);
  const CellCover want[4] = {CellCover::kEmpty, CellCover::kPartial, CellCover::kPartial, CellCover::kOpaque};
  for (int c = 0; c < 4; ++c) EXPECT_EQ(m.at(c, 0), want[c]) << "cell " << c;
  // Sampling stays inside opaque cells only on the right; nothing outside the picture.
  EXPECT_TRUE(m.opaqueOver({6.5, 0.5, 7.5, 1.5}));
  EXPECT_FALSE(m.opaqueOver({5.5, 0.5, 7.5, 1.5}));
  EXPECT_FALSE(m.opaqueOver({6.5, 0.5, 8.5, 1.5}));
  EXPECT_TRUE(m.opaqueOver({6, 0, 8, 2})) << "the far edges of a box are not sampled";
  EXPECT_EQ(mapOf({"++", "++"}, 8).at(0, 0), CellCover::kPartial);  // one cell bigger than the picture
}

TEST(CellRects, JoinRunsAndEqualRunsOfConsecutiveRows) {
  const std::vector<std::string> cells = {"##..#", "##..#", "###.#", "....."};
  auto rects = cellRects(5, 4, [&](int c, int r) { return cells[r][c] == '#'; });
  std::sort(rects.begin(), rects.end(),
            [](const CellRect& a, const CellRect& b) { return std::tie(a.row0, a.col0) < std::tie(b.row0, b.col0); });
  const std::vector<CellRect> want = {{0, 0, 2, 2}, {4, 0, 5, 3}, {0, 2, 3, 3}};
  EXPECT_EQ(rects, want);
}

TEST(OcclusionGrid, HidesOnlyWhatLiesWhollyUnderOpaquePixels) {
  OcclusionGrid g;
  g.reset(64, 48);                                                             // 4 x 3 cells of 16
  g.hideWhere({10, 0, 64, 48}, [](const Bounds& b) { return b.yMax <= 32; });  // cells 1..3 of rows 0..1
  EXPECT_FALSE(g.hidden(0, 0));
  EXPECT_TRUE(g.hidden(1, 0));
  EXPECT_TRUE(g.hidden(3, 1));
  EXPECT_FALSE(g.hidden(1, 2));
  EXPECT_TRUE(g.hides({20, 4, 60, 30}));
  EXPECT_FALSE(g.hides({12, 4, 60, 30}));      // pixels 12..15 of cell 0 show
  EXPECT_TRUE(g.hides({15.6, 4, 60, 30}));     // pixel 15's centre lies outside the box
  EXPECT_TRUE(g.hides({100, 100, 120, 120}));  // off the target
}

// The culled path and its layers on SDL's software renderer, whose turned copies and
// triangles differ, so that the sanitizers see the path without a GL driver: frames
// of the title are drawn with layers, and layers no screen uses any more are let go.
TEST(CulledPath, LayersAreBuiltReusedAndLetGo) {
  test::Harness h;
  App& app = h.app();
  SoftwareCanvas canvas(320, 568, app.resources(), app.fonts());
  ASSERT_TRUE(canvas.ok());
  StageRenderer& r = *canvas.stageRenderer();
  r.setCulling(true);
  h.advance(3000);
  std::size_t built = 0, shown = 0;
  for (int i = 0; i < 8; ++i) {
    h.advance(100);
    canvas.render(app.stage(), app.contentWidth(), app.contentHeight());
    built += r.lastFrame().layersBuilt;
    shown = r.lastFrame().layers;
  }
  EXPECT_EQ(built, 2u) << "built once each";
  EXPECT_EQ(shown, 2u);
  h.tapImage("art/mascot_def.png");
  std::size_t builtHere = 0;
  for (int i = 0; i < 70; ++i) {
    h.advance(100);
    canvas.render(app.stage(), app.contentWidth(), app.contentHeight());
    builtHere += r.lastFrame().layersBuilt;
  }
  EXPECT_EQ(h.scene(), "cast");
  EXPECT_LE(r.layerCount(), builtHere) << "the title's layers are gone";
}

// ---- the real screens in a GL window ----

// Culling, parts and layers on, and everything drawn whole (culling off), give the
// same frame on the game's screens, in a GL window on SDL's offscreen driver (Mesa,
// no display needed), at both content heights and at scales where content units and
// pixels are out of step. A picture drawn in parts may round a channel by a step
// (its texture coordinates are interpolated over other triangles), and so may a
// layer above moving objects (its colours are premultiplied), by two where such
// layers lie one over the other: 2/255 at most, nothing the eye can tell.
struct ScreenCase {
  const char* name;
  int height;  // the device's pixel height (--screen-height)
  int windowWidth, windowHeight;
};

class CulledFrames : public ::testing::TestWithParam<ScreenCase> {
 protected:
  CulledFrames() : h({.args = {"--screen-height", std::to_string(GetParam().height)}}) {}

  void SetUp() override {
#ifdef __SANITIZE_ADDRESS__
    // Mesa's GL driver keeps allocations past its unloading, as in the window smoke
    // test; the renderer's own are checked by the software frames.
    __lsan_disable();
#endif
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    WindowOptions o;
    o.contentWidth = h.app().contentWidth();
    o.contentHeight = h.app().contentHeight();
    o.width = GetParam().windowWidth;
    o.height = GetParam().windowHeight;
    o.visible = false;
    host = std::make_unique<WindowHost>(o, h.app().resources(), h.app().fonts());
    if (!host->ok() || host->rendererName() == "software" || !host->stageRenderer().culling())
      GTEST_SKIP() << "no GL renderer on the offscreen driver: " << host->error();
    host->setRoot(&h.app().stage());
  }
  void TearDown() override {
    host.reset();
    unsetenv("SDL_VIDEODRIVER");
#ifdef __SANITIZE_ADDRESS__
    __lsan_enable();
#endif
  }

  std::vector<std::uint32_t> shot(bool culling) {
    host->setCulling(culling);
    const std::string path = dir.str() + "/shot.png";
    std::vector<std::uint32_t> px;
    if (!host->screenshot(path).ok) return px;
    if (SDL_Surface* s = IMG_Load(path.c_str())) {
      if (SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0)) {
        for (int y = 0; y < c->h; ++y)
          for (int x = 0; x < c->w; ++x)
            px.push_back(static_cast<const std::uint32_t*>(c->pixels)[y * (c->pitch / 4) + x]);
        SDL_FreeSurface(c);
      }
      SDL_FreeSurface(s);
    }
    host->setCulling(true);
    return px;
  }

  // Frames as the window draws them, 100 ms apart, then the same frame both ways.
  void expectSameFrame(const std::string& what, int framesBefore = 6) {
    for (int i = 0; i < framesBefore; ++i) {
      h.advance(100);
      host->present();
    }
    const auto culled = shot(true);
    const StageRenderer::FrameStats stats = host->stageRenderer().lastFrame();
    const auto whole = shot(false);
    ASSERT_FALSE(culled.empty()) << what;
    ASSERT_EQ(culled.size(), whole.size()) << what;
    int worst = 0;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < culled.size(); ++i) {
      int d = 0;
      for (int shift : {0, 8, 16}) {
        const int a = (culled[i] >> shift) & 0xff, b = (whole[i] >> shift) & 0xff;
        d = std::max(d, std::abs(a - b));
      }
      worst = std::max(worst, d);
      differing += d > 0;
    }
    EXPECT_LE(worst, 2) << what << ": " << differing << " pixels differ";
    frames.push_back(stats);
  }

  test::Harness h;
  test::TempDir dir;
  std::unique_ptr<WindowHost> host;
  std::vector<StageRenderer::FrameStats> frames;
};

TEST_P(CulledFrames, TitleWhileItOpensAndWhenIdle) {
  expectSameFrame("title opening", 1);  // the scenery is about to rise from below the edge
  EXPECT_GT(frames.back().culled, 0u) << "what lies below the edge is left out";
  h.advance(3000);
  expectSameFrame("title idle");
  EXPECT_GE(frames.back().layers, 2u) << "below and above the turning rays";
}

TEST_P(CulledFrames, AlertOverTheTitle) {
  h.advance(3000);
  h.app().services().alerts().show(h.app().scenes().current()->scope(),
                                   {"Munchvale", "Would you like to rate the game?", {"Yes", "No"}}, nullptr);
  expectSameFrame("alert");
}

TEST_P(CulledFrames, CreditsAndFundingScreens) {
  h.advance(3000);
  h.tapImage("art/mascot_def.png");
  expectSameFrame("cast", 20);
  EXPECT_GE(frames.back().layers, 1u);
  h.tap(160, 300);  // back to the title
  h.advance(1000);
  h.tapImage("art/title_button_play.png");
  h.advance(1000);
  h.tapImage("art/button_panel_large.png", 1);
  expectSameFrame("cash, a source chosen", 20);
  h.tapImage("art/button_panel_large.png", 1);
  expectSameFrame("result", 20);
}

INSTANTIATE_TEST_SUITE_P(Heights, CulledFrames,
                         ::testing::Values(ScreenCase{"568 units", 1136, 640, 1136},
                                           ScreenCase{"480 units", 960, 640, 960},
                                           // A window fitted to a display: content and pixels out of step.
                                           ScreenCase{"568 units at a fractional scale", 1136, 653, 1160},
                                           ScreenCase{"480 units at a fractional scale", 960, 555, 833}),
                         test::NameOfCase{});

}  // namespace
}  // namespace mv
