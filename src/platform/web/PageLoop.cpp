// The window's main loop in the browser. The page's animation frames drive it: each
// frame delivers the input that arrived, and every game frame (30 a second, whatever
// the screen's rate) ticks the game, draws when the picture changed and writes the
// saves folder to IndexedDB when the frame's events changed it. Nothing sleeps.
//
// run() keeps the desktop's contract (it returns when the game quits): it waits for
// each animation frame with Asyncify, which keeps the frames of run() and its callers
// while the page runs (cmake/Web.cmake lists them).

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>

#include "platform/render/WindowHost.h"
#include "platform/web/Page.h"

namespace mv {

namespace {

// The page's next animation frame; returns its time in ms (the clock of
// emscripten_get_now()).
// The body is JavaScript, which clang-format would take for C++ ("=>" becomes "= >").
// clang-format off
EM_ASYNC_JS(double, waitForAnimationFrame, (), {
  return await new Promise(resolve => requestAnimationFrame(resolve));
});
// clang-format on

// A display frame this close to the next game frame's time runs it: screens refresh at
// 60 Hz or more, and their frames do not fall exactly on the game's.
constexpr double kFrameSlackMs = 4;

}  // namespace

void WindowHost::run(const WindowCallbacks& cb) {
  if (!ok()) return;
  quitRequested_ = false;
  mv_page_set_content_size(options_.contentWidth, options_.contentHeight);
  // A hidden page gets no frames, so its hiding and showing are handled when they
  // happen, not at the next frame: the game is suspended while the page is away and
  // its clock does not count the time.
  struct Visibility {
    WindowHost* host;
    const WindowCallbacks* cb;
    bool wasAway = false;
  } visibility{this, &cb};
  SDL_SetEventFilter(
      [](void* data, SDL_Event* e) -> int {
        if (e->type != SDL_WINDOWEVENT ||
            (e->window.event != SDL_WINDOWEVENT_HIDDEN && e->window.event != SDL_WINDOWEVENT_SHOWN))
          return 1;
        auto& v = *static_cast<Visibility*>(data);
        v.wasAway = true;
        v.host->setSuspended(e->window.event == SDL_WINDOWEVENT_HIDDEN, *v.cb);
        mv_page_persist();
        return 0;
      },
      &visibility);
  const double frameMs = 1000.0 / options_.framesPerSecond;
  double last = emscripten_get_now();
  double lastGameFrame = last - frameMs;
  double clock = 0;    // game time ticked so far
  double heldAt = -1;  // the hold time last reached
  bool shown = false;
  while (!quitRequested_) {
    const double now = waitForAnimationFrame();
    SDL_Event e;
    while (SDL_PollEvent(&e)) handleEvent(e, cb);
    if (quitRequested_) break;
    if (visibility.wasAway) {
      visibility.wasAway = false;
      last = now;  // the clock stands still while the page is hidden
    }
    if (suspended_ || now - lastGameFrame < frameMs - kFrameSlackMs) {
      mv_page_persist();
      continue;
    }
    // Keep to the game's frame times; after a stall, start again from now.
    lastGameFrame = now - lastGameFrame > 2 * frameMs ? now : lastGameFrame + frameMs;
    double elapsed = std::max(0.0, now - last);
    last = now;
    const double hold = mv_page_hold_clock_ms();
    if (hold >= 0) elapsed = std::clamp(hold - clock, 0.0, elapsed);
    if (cb.tick && elapsed > 0) cb.tick(elapsed);
    clock += elapsed;
    mv_page_clock(clock);
    if (hold >= 0 && clock >= hold && hold != heldAt) {
      heldAt = hold;
      mv_page_clock_held();
    }
    if (quitRequested_) break;
    const auto drawnBefore = framesDrawn_;
    drawFrame(cb, false);
    if (!shown && framesDrawn_ > drawnBefore) {
      shown = true;
      mv_page_first_frame();
    }
    mv_page_persist();
  }
  SDL_SetEventFilter(nullptr, nullptr);
  mv_page_persist();
}

}  // namespace mv
