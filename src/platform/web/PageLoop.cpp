// The window's main loop in the browser. The page's animation frames drive it: each
// frame delivers the input that arrived, and every game frame (30 a second, whatever
// the screen's rate) ticks the game, draws when the picture changed and writes the
// saves folder to IndexedDB when the frame's events changed it. Nothing sleeps.
//
// run() keeps the desktop's contract (it returns when the game quits): it waits for
// each animation frame with Asyncify, which keeps the frames of run() and its callers
// while the page runs (cmake/Web.cmake lists them).
//
// The pictures and sounds reach the page after the game has started, in bundles of one
// picture size (page/pre.js). Until all have come, a frame whose tree names a picture
// still on its way is not drawn, and the game's clock holds from then until it has come
// (the loader shows over the last frame meanwhile): no screen draws a missing picture.
// The sound device opens once the sounds are in.

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>

#include "platform/display/Emitter.h"
#include "platform/display/Group.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/render/WindowHost.h"
#include "platform/web/Page.h"

namespace mv {

namespace {

// The page's next animation frame; returns its time in ms (the clock of
// emscripten_get_now()).
// (No arrow function: the formatter would split its "=>".)
EM_ASYNC_JS(double, waitForAnimationFrame, (),
            { return await new Promise(function(resolve) { requestAnimationFrame(resolve); }); });

// A display frame this close to the next game frame's time runs it: screens refresh at
// 60 Hz or more, and their frames do not fall exactly on the game's.
constexpr double kFrameSlackMs = 4;

// Whether a visible object of the tree names a picture that has not come yet.
bool namesPendingPicture(const DisplayObject& obj) {
  if (!obj.isVisible) return false;
  if (auto* group = dynamic_cast<const Group*>(&obj)) {
    for (const auto& child : group->children())
      if (child && namesPendingPicture(*child)) return true;
    return false;
  }
  const std::string* file = nullptr;
  if (auto* img = dynamic_cast<const Image*>(&obj)) file = &img->file();
  if (auto* sprite = dynamic_cast<const Sprite*>(&obj)) file = &sprite->sheet().file();
  if (auto* emitter = dynamic_cast<const Emitter*>(&obj)) file = &emitter->textureFileName();
  return file && !file->empty() && mv_page_picture_pending(file->c_str());
}

// The name of the screen on show: the newest child of the scene changer's group.
std::string sceneOnShow(const Group* root) {
  if (!root) return {};
  for (const auto& child : root->children()) {
    auto* scenes = dynamic_cast<const Group*>(child.get());
    if (!scenes || scenes->name != "scenes") continue;
    const auto& shown = scenes->children();
    return shown.empty() || !shown.back() ? std::string() : shown.back()->name;
  }
  return {};
}

}  // namespace

void WindowHost::run(const WindowCallbacks& callbacks) {
  if (!ok()) return;
  quitRequested_ = false;
  mv_page_set_content_size(options_.contentWidth, options_.contentHeight);
  // One picture size, whatever the canvas's size: the one the page fetched.
  stage_->setDoubleImages(mv_page_picture_tier() >= 2);
  // What is called once a frame is on show (the sound device opens) waits for the sounds.
  WindowCallbacks cb = callbacks;
  bool presentedLater = false;
  cb.presented = [&] {
    if (!callbacks.presented) return;
    if (mv_page_sounds_ready()) {
      callbacks.presented();
    } else {
      presentedLater = true;
    }
  };
  bool waiting = false;  // for pictures: the clock holds and nothing is drawn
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
  bool storageFailing = false;
  while (!quitRequested_) {
    const double now = waitForAnimationFrame();
    SDL_Event e;
    while (SDL_PollEvent(&e)) handleEvent(e, cb);
    if (quitRequested_) break;
    // The page's copies of the saves into IndexedDB (it retries them itself).
    char reason[256];
    if (const bool failing = mv_page_storage_failing(reason, sizeof reason) != 0; failing != storageFailing) {
      storageFailing = failing;
      if (failing && cb.storageFailing) cb.storageFailing(reason);
      if (!failing && cb.storageRecovered) cb.storageRecovered();
    }
    if (visibility.wasAway) {
      visibility.wasAway = false;
      last = now;  // the clock stands still while the page is hidden
    }
    if (presentedLater && mv_page_sounds_ready()) {
      presentedLater = false;
      callbacks.presented();
    }
    if (waiting) {
      if (!mv_page_assets_complete() && root_ && namesPendingPicture(*root_)) {
        last = now;
        mv_page_persist();
        continue;
      }
      waiting = false;
      dirty_ = true;
      last = now;
      mv_page_show_waiting(0);
    }
    if (mv_page_held()) {
      last = now;  // the clock holds while the page does
      mv_page_persist();
      continue;
    }
    if (suspended_ || now - lastGameFrame < frameMs - kFrameSlackMs) {
      mv_page_persist();
      continue;
    }
    // Keep to the game's frame times; after a stall, start again from now.
    lastGameFrame = now - lastGameFrame > 2 * frameMs ? now : lastGameFrame + frameMs;
    double elapsed = std::max(0.0, now - last) * mv_page_clock_rate();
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
    if (!mv_page_assets_complete() && root_ && namesPendingPicture(*root_)) {
      waiting = true;
      mv_page_show_waiting(1);
      mv_page_persist();
      continue;
    }
    const auto drawnBefore = framesDrawn_;
    drawFrame(cb, false);
    if (framesDrawn_ > drawnBefore) {
      if (!shown) mv_page_first_frame();
      shown = true;
      mv_page_frame_drawn(sceneOnShow(root_).c_str());
    }
    mv_page_persist();
  }
  SDL_SetEventFilter(nullptr, nullptr);
  mv_page_persist();
}

}  // namespace mv
