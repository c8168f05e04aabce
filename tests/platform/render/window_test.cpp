/*
 * Runs a WindowHost's event loop with no display and checks what its callbacks receive and how
 * many frames it draws. A test queues SDL events, or acts from inside a callback, then calls
 * run(), which handles the queue and the ticks until a quit event or requestQuit() ends it. So
 * each test that calls run() must arrange its own quit, or the call does not return.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Display.h"
#include "platform/render/Fonts.h"
#include "platform/render/Resources.h"
#include "platform/render/WindowHost.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

// A real WindowHost on SDL's dummy video driver: no display needed. Events are
// pushed into SDL's queue the way the desktop would deliver them.
class WindowHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL picks its drivers when video starts, so both variables have to be set before the
    // WindowHost is made.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);  // no GL stack in the test process
    fonts = std::make_shared<Fonts>();
    host = std::make_unique<WindowHost>(WindowOptions{}, resources, *fonts);
    if (!host->ok()) GTEST_SKIP() << "no dummy video: " << host->error();
    // The host gets only a pointer to the stage; TearDown drops the host first, while the stage is
    // still alive.
    host->setRoot(&stage);
  }
  void TearDown() override {
    host.reset();
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_RENDER_DRIVER");
  }

  static void push(SDL_Event e) { SDL_PushEvent(&e); }
  static void mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // Motion events carry a mask of held buttons, button events the one button that changed; both
    // name the left.
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x, e.motion.y = y, e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.x = x, e.button.y = y, e.button.button = SDL_BUTTON_LEFT;
    }
    push(e);
  }
  static void windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    push(e);
  }
  static void quit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    push(e);
  }

  Resources resources{fs::temp_directory_path() / "mv_window_test_assets"};
  std::shared_ptr<Fonts> fonts;
  Stage stage{320, 568};
  std::unique_ptr<WindowHost> host;
};

TEST_F(WindowHostTest, OpensAtTheContentShape) {
  const RenderView v = host->view();
  ASSERT_GT(v.pixelWidth, 0);
  // Sizes are whole pixels, so the shape is only nearly right: 585 x 1040 gives 1.7778 for 1.775.
  EXPECT_NEAR(static_cast<double>(v.pixelHeight) / v.pixelWidth, 568.0 / 320.0, 0.01);
}

TEST_F(WindowHostTest, MouseIsTouchOneInContentUnits) {
  struct Got {
    TouchEvent::Phase phase;
    int id;
    double x, y;
  };
  std::vector<Got> got;
  const RenderView v = host->view();
  const int cx = v.pixelWidth / 2, cy = v.pixelHeight / 2;
  mouse(SDL_MOUSEMOTION, 1, 1);  // no button held: not a touch
  mouse(SDL_MOUSEBUTTONDOWN, cx, cy);
  mouse(SDL_MOUSEMOTION, 0, 0);
  mouse(SDL_MOUSEBUTTONUP, v.pixelWidth, v.pixelHeight);
  // Queued last, so the loop delivers the mouse events before it ends.
  quit();
  bool quitCalled = false;
  WindowCallbacks cb;
  cb.touch = [&](TouchEvent::Phase p, int id, double x, double y) { got.push_back({p, id, x, y}); };
  cb.quit = [&] { quitCalled = true; };
  host->run(cb);
  EXPECT_TRUE(quitCalled);
  // Four mouse events went in; the motion before the press is dropped.
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].phase, TouchEvent::Phase::Began);
  EXPECT_EQ(got[0].id, 1);
  EXPECT_NEAR(got[0].x, 160, 1);
  EXPECT_NEAR(got[0].y, 284, 1);
  EXPECT_EQ(got[1].phase, TouchEvent::Phase::Moved);
  EXPECT_NEAR(got[1].x, 0, 0.5);  // within a pixel of the corner
  EXPECT_NEAR(got[1].y, 0, 0.5);
  EXPECT_EQ(got[2].phase, TouchEvent::Phase::Ended);
  EXPECT_NEAR(got[2].x, 320, 1);
  EXPECT_NEAR(got[2].y, 568, 1);
}

TEST_F(WindowHostTest, MinimisedWindowSuspendsAndStopsTheClock) {
  std::vector<std::string> order;
  int ticks = 0;
  WindowCallbacks cb;
  cb.tick = [&](double) {
    order.push_back("tick");
    if (++ticks == 1) windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    if (ticks == 3) host->requestQuit();
  };
  cb.suspend = [&] {
    order.push_back("suspend");
    EXPECT_TRUE(host->isSuspended());
    // No tick comes while suspended, so the restore has to be queued here; nothing else in the
    // test would wake the loop.
    windowEvent(SDL_WINDOWEVENT_RESTORED);
  };
  cb.resume = [&] { order.push_back("resume"); };
  host->run(cb);
  EXPECT_EQ(order, (std::vector<std::string>{"tick", "suspend", "resume", "tick", "tick"}));
}

TEST_F(WindowHostTest, StillFramesAreNotDrawnAgain) {
  auto r = newRect(stage, 160, 284, 50, 50);
  int ticks = 0;
  WindowCallbacks cb;
  cb.tick = [&](double) {
    ++ticks;
    if (ticks == 3) r->x = 100;  // one change among still frames
    if (ticks == 6) host->requestQuit();
  };
  host->run(cb);
  // Five frames follow six ticks, as the sixth quits first: frame 1 and the one after tick 3 are
  // drawn, those after ticks 2, 4 and 5 are skipped.
  EXPECT_EQ(host->framesDrawn(), 2u);
  EXPECT_EQ(host->framesSkipped(), 3u);
}

TEST_F(WindowHostTest, ScreenshotHasTheWindowsPixelSize) {
  auto r = newRect(stage, 160, 284, 320, 568);
  r->fillColor = {1, 0, 0, 1};
  const fs::path file = fs::temp_directory_path() / "mv_window_shot.png";
  const ScreenshotResult shot = host->screenshot(file.string());
  ASSERT_TRUE(shot.ok) << shot.error;
  EXPECT_EQ(shot.width, host->view().pixelWidth);
  SDL_Surface* png = IMG_Load(file.c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->h, host->view().pixelHeight);
  Uint8 rr, gg, bb, aa;
  // The PNG may load in another layout; converting to four bytes a pixel makes the cast below
  // valid.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
  // pitch is the row length in bytes, so a quarter of it is the step from one row to the next in
  // pixels.
  const Uint32 mid = static_cast<Uint32*>(rgba->pixels)[(rgba->h / 2) * (rgba->pitch / 4) + rgba->w / 2];
  SDL_GetRGBA(mid, rgba->format, &rr, &gg, &bb, &aa);
  EXPECT_GT(rr, 250);
  EXPECT_LT(gg, 5);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(png);
  fs::remove(file);
}

TEST_F(WindowHostTest, F11AndAltEnterToggleFullscreen) {
  auto key = [](SDL_Keycode sym, Uint16 mod) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    push(e);
  };
  const bool before = host->isFullscreen();
  key(SDLK_F11, KMOD_NONE);
  key(SDLK_RETURN, KMOD_NONE);  // Enter alone does nothing
  quit();
  host->run({});
  // One toggle in all: had plain Enter counted too, the window would be back where it began.
  EXPECT_NE(host->isFullscreen(), before);
  key(SDLK_RETURN, KMOD_LALT);
  quit();
  host->run({});
  EXPECT_EQ(host->isFullscreen(), before);
}

}  // namespace
}  // namespace mv
