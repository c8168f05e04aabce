#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/render/Renderer.h"
#include "platform/runtime/Keys.h"
#include "platform/runtime/Touch.h"

struct SDL_Window;
union SDL_Event;

namespace mv {

// The largest window of the content's shape that fits a usable area, in whole pixels
// (at least 1 x 1).
struct WindowSize {
  int width = 0, height = 0;
};
WindowSize fitWindow(double contentWidth, double contentHeight, int usableWidth, int usableHeight);

// A fingerprint of everything that decides how a tree looks (geometry, colours, files,
// texts, sprite frames, particles). Equal fingerprints draw equal frames.
std::uint64_t appearanceHash(const Group& root);

struct WindowOptions {
  std::string title = "Munchvale";
  double contentWidth = 320, contentHeight = 568;
  int framesPerSecond = 30;
  // Window size in pixels; 0 x 0 = the largest of the content's shape that fits the display.
  int width = 0, height = 0;
  // Where the window's top-left corner goes on the display; unset: centred.
  std::optional<int> left, top;
  bool visible = true;  // false: a hidden window (tests)
  // Starting the renderer takes most of the time a window takes to open. Meanwhile,
  // on another thread, `prepare` runs (work the first frame needs that uses no SDL:
  // the game's launch), then the pictures and texts of `firstFrame` are decoded. The
  // constructor returns once both are done; nothing else may touch what they use
  // until then.
  std::function<void()> prepare;
  const Group* firstFrame = nullptr;  // not owned
};

// What the game layer hooks into the window's loop. Every callback is optional.
struct WindowCallbacks {
  // Real milliseconds since the previous tick; never called while suspended, so the
  // game's clock stands still while the window is minimised.
  std::function<void(double elapsedMs)> tick;
  // The mouse as touch 1, in content units.
  std::function<void(TouchEvent::Phase phase, int id, double x, double y)> touch;
  // Enter (without Alt, which toggles fullscreen) and Escape.
  std::function<void(Key key)> key;
  std::function<void()> suspend;
  std::function<void()> resume;
  // After each frame has been drawn (before it is shown).
  std::function<void()> afterRender;
  // After each frame has been shown.
  std::function<void()> presented;
  // The window was closed; the loop ends after it.
  std::function<void()> quit;
  // Where the platform copies the saves into lasting storage of its own (the browser's
  // IndexedDB): the copy began failing (why, in words for the player) or works again.
  std::function<void(const std::string& reason)> storageFailing;
  std::function<void()> storageRecovered;
};

// An SDL window with its accelerated renderer (software when none), showing a display
// tree scaled uniformly to the window with black bars where the shapes differ. run()
// is the main loop: events, tick, draw, then sleep until the next frame time. A frame
// whose tree looks as the last one did is not drawn again, so an idle window costs
// next to nothing.
class WindowHost {
 public:
  WindowHost(const WindowOptions& options, const Resources& resources, Fonts& fonts);
  ~WindowHost();
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  const std::string& error() const { return error_; }
  // The SDL render driver in use ("opengl", "software", ...).
  std::string rendererName() const;

  // The tree to draw (not owned; null draws black).
  void setRoot(const Group* root) { root_ = root; }
  void setContentSize(double w, double h);

  // Runs until the window is closed or requestQuit() is called.
  void run(const WindowCallbacks& callbacks);
  void requestQuit() { quitRequested_ = true; }
  bool isSuspended() const { return suspended_; }

  void toggleFullscreen();
  bool isFullscreen() const;

  // Draws the root now and shows it, changed or not (outside run(): benchmarks, smoke tests).
  void present();
  // Culling and layers (on by default with an accelerated renderer; see StageRenderer).
  void setCulling(bool on) { stage_->setCulling(on); }
  const StageRenderer& stageRenderer() const { return *stage_; }
  // Current mapping of content units to the window's drawable pixels.
  RenderView view() const;
  // Draws the root now and saves the window's pixels as a PNG.
  ScreenshotResult screenshot(const std::string& path);
  // Frames drawn and frames skipped as unchanged since the window opened.
  std::uint64_t framesDrawn() const { return framesDrawn_; }
  std::uint64_t framesSkipped() const { return framesSkipped_; }

 private:
  void handleEvent(const SDL_Event& e, const WindowCallbacks& cb);
  void setSuspended(bool suspended, const WindowCallbacks& cb);
  void drawFrame(const WindowCallbacks& cb, bool force);
  Point toContent(int windowX, int windowY) const;

  WindowOptions options_;
  bool sdlVideoInit_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<StageRenderer> stage_;
  std::string error_;
  const Group* root_ = nullptr;
  bool quitRequested_ = false;
  bool suspended_ = false;
  bool mouseDown_ = false;
  bool dirty_ = true;  // window exposed or resized: draw even if the tree did not change
  std::uint64_t lastHash_ = 0;
  bool prefetched_ = false;  // every picture the tree names is loaded
  std::uint64_t framesDrawn_ = 0, framesSkipped_ = 0;
};

}  // namespace mv
