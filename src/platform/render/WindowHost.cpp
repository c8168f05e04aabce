/*
 * Opens the window with its renderer and runs the loop that turns SDL events into callbacks, ticks
 * the game and draws its tree. Each pass handles events, ticks with the time since the last one,
 * and draws only when the tree's hash changed or dirty_ is set; what is left of the frame goes to
 * loading pictures and sleeping. While suspended, the loop neither ticks nor draws. The
 * constructor can stop part-way with the reason in error_, which is why the drawing entry points
 * test ok() first.
 */
#include "platform/render/WindowHost.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <thread>

#include "platform/render/Fingerprint.h"

namespace mv {

namespace {

// Room left for the window's title bar and frame inside the usable area.
constexpr int kDecorationAllowance = 40;
// Time to spare before the next frame for loading a picture ahead of need.
constexpr double kPrefetchMinMs = 12;

// Feeds the state that decides how an object looks, then its children in order. A drawn property
// that neither this nor hashLooks covers could change without the screen being redrawn.
void hashObject(const DisplayObject& o, Hasher& h) {
  h.num(o.id());
  // Visibility sits in bit 8, beside the kind, and stays distinct from it while kinds are below
  // 256.
  h.num(static_cast<std::uint64_t>(o.kind()) | (o.isVisible ? 0x100u : 0u));
  // What a hidden object holds cannot be seen, so changes in it or its children cause no redraw.
  if (!o.isVisible) return;
  for (double v : {o.x, o.y, o.anchorX, o.anchorY, o.xScale, o.yScale, o.rotation, o.alpha}) h.num(v);
  h.color(o.tint);
  if (auto clip = o.localClip()) {
    for (double v : {clip->xMin, clip->yMin, clip->xMax, clip->yMax}) h.num(v);
  }
  hashLooks(o, h);
  if (auto* g = dynamic_cast<const Group*>(&o)) {
    // The count marks where a group ends, so moving an object from a group to its parent changes
    // the hash.
    h.num(static_cast<std::uint64_t>(g->numChildren()));
    for (const auto& c : g->children())
      if (c) hashObject(*c, h);
  }
}

}  // namespace

// The largest window of the content's shape that fits the usable area. Content of 320 by 480 in an
// area of 1920 by 960 scales by min(6, 2) = 2, giving 640 by 960. The negated tests also turn away
// NaN sizes.
WindowSize fitWindow(double contentWidth, double contentHeight, int usableWidth, int usableHeight) {
  if (!(contentWidth > 0) || !(contentHeight > 0) || usableWidth <= 0 || usableHeight <= 0) return {1, 1};
  const double s = std::min(usableWidth / contentWidth, usableHeight / contentHeight);
  return {std::max(1, static_cast<int>(std::floor(contentWidth * s))),
          std::max(1, static_cast<int>(std::floor(contentHeight * s)))};
}

std::uint64_t appearanceHash(const Group& root) {
  Hasher h;
  hashObject(root, h);
  return h.value();
}

WindowHost::WindowHost(const WindowOptions& options, const Resources& resources, Fonts& fonts) : options_(options) {
  if (options_.framesPerSecond <= 0) options_.framesPerSecond = 30;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error_ = SDL_GetError();
    return;
  }
  sdlVideoInit_ = true;
  SDL_Rect usable{0, 0, 640, 1136};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
  WindowSize size =
      fitWindow(options_.contentWidth, options_.contentHeight, usable.w, std::max(1, usable.h - kDecorationAllowance));
  // A size asked for counts only when both sides are given.
  if (options_.width > 0 && options_.height > 0) size = {options_.width, options_.height};
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options_.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
  window_ = SDL_CreateWindow(options_.title.c_str(), options_.left.value_or(SDL_WINDOWPOS_CENTERED),
                             options_.top.value_or(SDL_WINDOWPOS_CENTERED), size.width, size.height, flags);
  if (!window_) {
    error_ = SDL_GetError();
    return;
  }
  // The first frame is prepared while the renderer starts (see WindowOptions).
  std::optional<FramePreload> preload;
  std::thread decoder;
  if (options_.prepare || options_.firstFrame) {
    int pw = 0, ph = 0;
    SDL_GetWindowSizeInPixels(window_, &pw, &ph);
    // There is no renderer to ask for its output size yet, so the view comes from the window's own
    // pixel size.
    const RenderView v = letterbox(options_.contentWidth, options_.contentHeight, pw, ph);
    // `v` is copied because it goes out of scope at the end of this block while the thread may
    // still run. What is captured by reference lives past the join.
    auto prepare = [&, v] {
      if (options_.prepare) options_.prepare();
      if (options_.firstFrame) preload.emplace(*options_.firstFrame, v, resources, fonts);
    };
#ifdef __EMSCRIPTEN__
    prepare();  // the page has no threads: the first frame is prepared before the renderer starts
#else
    // Until the join, `preload` and the fonts are this thread's to use.
    decoder = std::thread(prepare);
#endif
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  // Without an accelerated renderer the software one is tried.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  // Has to come before the return below: destroying a thread that is still joinable terminates the
  // program.
  if (decoder.joinable()) decoder.join();
  if (!renderer_) {
    error_ = SDL_GetError();
    return;
  }
  stage_ = std::make_unique<StageRenderer>(renderer_, resources, fonts);
  // SDL's software renderer turns and scales copies its own way, unlike its
  // triangles: it draws every object whole.
  stage_->setCulling(rendererName() != "software");
  if (preload) stage_->take(std::move(*preload));
  // Some video drivers hide and show a new window while mapping it: that is not the
  // player leaving.
  SDL_PumpEvents();
  // Flushing removes only events already in the queue, hence the pump before it.
  SDL_FlushEvent(SDL_WINDOWEVENT);
}

WindowHost::~WindowHost() {
  // The stage goes first, then the renderer, then the window the renderer belongs to.
  stage_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  // SDL counts subsystem starts, so only one that succeeded here is undone.
  if (sdlVideoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::string WindowHost::rendererName() const {
  SDL_RendererInfo info{};
  if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name) return {};
  return info.name;
}

void WindowHost::setContentSize(double w, double h) {
  options_.contentWidth = w;
  options_.contentHeight = h;
  dirty_ = true;
}

RenderView WindowHost::view() const {
  int w = 0, h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return letterbox(options_.contentWidth, options_.contentHeight, w, h);
}

// Scales window points to pixels, then undoes the letterbox. In a window 400 points wide with 800
// pixels, x = 100 becomes pixel 200 before the view maps it to content.
Point WindowHost::toContent(int windowX, int windowY) const {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  const RenderView v = view();
  // Mouse positions are in window points; the drawable may have more pixels.
  const double kx = ww > 0 ? static_cast<double>(v.pixelWidth) / ww : 1;
  const double ky = wh > 0 ? static_cast<double>(v.pixelHeight) / wh : 1;
  return v.toContent(windowX * kx, windowY * ky);
}

bool WindowHost::isFullscreen() const {
  // SDL_WINDOW_FULLSCREEN_DESKTOP includes the bit of SDL_WINDOW_FULLSCREEN, so the whole mask is
  // compared; a non-zero test would match either mode.
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void WindowHost::toggleFullscreen() {
  if (!window_) return;
  SDL_SetWindowFullscreen(window_, isFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  dirty_ = true;
}

// Acts only on a change, so a minimise followed by a hide calls suspend once. A touch in progress
// is cancelled before suspend is called, and the first frame after a resume is drawn even if the
// tree is unchanged.
void WindowHost::setSuspended(bool suspended, const WindowCallbacks& cb) {
  if (suspended == suspended_) return;
  suspended_ = suspended;
  if (suspended && mouseDown_) {
    // A finger cannot stay down while the app is away.
    mouseDown_ = false;
    if (cb.touch) cb.touch(TouchEvent::Phase::Cancelled, 1, 0, 0);
  }
  if (suspended && cb.suspend) cb.suspend();
  if (!suspended) {
    dirty_ = true;
    if (cb.resume) cb.resume();
  }
}

void WindowHost::handleEvent(const SDL_Event& e, const WindowCallbacks& cb) {
  switch (e.type) {
    case SDL_QUIT:
      quitRequested_ = true;
      if (cb.quit) cb.quit();
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          setSuspended(true, cb);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
          setSuspended(false, cb);
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          dirty_ = true;
          break;
        default:
          break;
      }
      break;
    case SDL_KEYDOWN: {
      // A held F11 would otherwise switch fullscreen back and forth.
      if (e.key.repeat) break;
      const SDL_Keycode sym = e.key.keysym.sym;
      const bool enter = sym == SDLK_RETURN || sym == SDLK_KP_ENTER;
      // Tested before the plain keys, so Alt+Enter does not also reach the game as Enter.
      if (sym == SDLK_F11 || (enter && (e.key.keysym.mod & KMOD_ALT))) {
        toggleFullscreen();
      } else if (!suspended_ && cb.key && (enter || sym == SDLK_ESCAPE)) {
        cb.key(enter ? Key::kEnter : Key::kEscape);
      }
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
      // The left button plays a single finger with id 1. mouseDown_ is true from Began to Ended or
      // Cancelled, and movement outside that span is not reported.
      if (e.button.button == SDL_BUTTON_LEFT && !suspended_ && !mouseDown_) {
        mouseDown_ = true;
        const Point p = toContent(e.button.x, e.button.y);
        if (cb.touch) cb.touch(TouchEvent::Phase::Began, 1, p.x, p.y);
      }
      break;
    case SDL_MOUSEMOTION:
      if (mouseDown_) {
        const Point p = toContent(e.motion.x, e.motion.y);
        if (cb.touch) cb.touch(TouchEvent::Phase::Moved, 1, p.x, p.y);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      // A release that comes after setSuspended cancelled the touch is dropped, so a touch does
      // not end twice.
      if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
        mouseDown_ = false;
        const Point p = toContent(e.button.x, e.button.y);
        if (cb.touch) cb.touch(TouchEvent::Phase::Ended, 1, p.x, p.y);
      }
      break;
    default:
      break;
  }
}

// Skips the frame when nothing asks for it: not forced, not dirty, one frame already drawn and the
// same hash. dirty_ stands for causes the hash cannot see, such as a resize or an exposed window.
void WindowHost::drawFrame(const WindowCallbacks& cb, bool force) {
  const std::uint64_t hash = root_ ? appearanceHash(*root_) : 0;
  if (!force && !dirty_ && framesDrawn_ > 0 && hash == lastHash_) {
    ++framesSkipped_;
    return;
  }
  if (hash != lastHash_) prefetched_ = false;  // the tree changed: it may name new pictures
  lastHash_ = hash;
  dirty_ = false;
  if (root_) {
    stage_->draw(*root_, view());
  } else {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  ++framesDrawn_;
  // Called before the present because SDL leaves the back buffer undefined after it; here the
  // drawn pixels can still be read.
  if (cb.afterRender) cb.afterRender();
  SDL_RenderPresent(renderer_);
  if (cb.presented) cb.presented();
}

// Draws at once whatever the hash says, and with empty callbacks, so neither afterRender nor
// presented is called.
void WindowHost::present() {
  if (ok()) drawFrame(WindowCallbacks{}, true);
}

#ifndef __EMSCRIPTEN__  // in the browser the page's frames drive the loop: platform/web/PageLoop.cpp
void WindowHost::run(const WindowCallbacks& cb) {
  if (!ok()) return;
  quitRequested_ = false;
  const double frameMs = 1000.0 / options_.framesPerSecond;
  const double toMs = 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
  auto nowMs = [toMs] { return static_cast<double>(SDL_GetPerformanceCounter()) * toMs; };
  double last = nowMs();
  double next = last;
  while (!quitRequested_) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handleEvent(e, cb);
    // A quit event ends the loop without another tick.
    if (quitRequested_) break;
    const double now = nowMs();
    if (suspended_) {
      // The clock stands still while minimised: the time spent here is never ticked.
      if (SDL_WaitEventTimeout(&e, 250)) handleEvent(e, cb);
      // Both clocks restart, so the first tick after a resume covers only the time since this
      // point.
      last = next = nowMs();
      continue;
    }
    // The tick gets the real time passed, not a fixed step, so a slow frame gives a longer tick.
    if (cb.tick) cb.tick(now - last);
    last = now;
    if (quitRequested_) break;
    drawFrame(cb, false);
    // The deadline moves by a fixed step from the last deadline, so small delays do not add up.
    next += frameMs;
    const double after = nowMs();
    // At 30 frames a second the step is 33.3 ms: being 20 ms late is made up by shorter waits,
    // while being 50 ms late restarts the schedule from now.
    if (next < after - frameMs) next = after;  // fell behind: do not try to catch up
    // Spare time before the next frame loads a picture the screen will need.
    if (root_ && !prefetched_ && !quitRequested_ && next - nowMs() > kPrefetchMinMs)
      prefetched_ = stage_->prefetch(*root_, 1) == 0;
    // Sleep until the next frame, waking early for input.
    while (!quitRequested_) {
      const double wait = next - nowMs();
      if (wait <= 0) break;
      // The wait is cut to whole milliseconds but kept at 1 or more, since a timeout of 0 returns
      // at once and would make the loop spin through the last fraction.
      if (SDL_WaitEventTimeout(&e, std::max(1, static_cast<int>(wait)))) {
        handleEvent(e, cb);
        // Leaves the pacing to the suspended branch of the outer loop.
        if (suspended_) break;
      }
    }
  }
}
#endif

// Draws the current tree afresh, without callbacks, and saves it at the renderer's full pixel
// size, letterbox bars included. A failure at any step leaves ok false and the reason in error.
ScreenshotResult WindowHost::screenshot(const std::string& path) {
  ScreenshotResult r;
  if (!ok()) {
    r.error = error_.empty() ? "no window" : error_;
    return r;
  }
  const RenderView v = view();
  if (root_) stage_->draw(*root_, v);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, v.pixelWidth), std::max(1, v.pixelHeight), 32,
                                                  SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    r.error = SDL_GetError();
    return r;
  }
  // Has to precede the present, for the same reason as afterRender in drawFrame.
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
    r.error = SDL_GetError();
  } else if (IMG_SavePNG(s, path.c_str()) != 0) {
    r.error = IMG_GetError();
  } else {
    r.ok = true;
    r.width = s->w;
    r.height = s->h;
  }
  SDL_FreeSurface(s);
  SDL_RenderPresent(renderer_);
  // This draw and present went past drawFrame, so the next frame is drawn even if the hash
  // matches.
  dirty_ = true;
  return r;
}

}  // namespace mv
