#include "app/WindowRun.h"

#include <chrono>
#include <cstdio>

#include "app/App.h"
#include "app/Startup.h"
#include "core/Settings.h"
#include "platform/render/Fonts.h"
#include "platform/render/WindowHost.h"
#include "platform/services/Lifecycle.h"
#include "platform/services/Services.h"

namespace mv {

int runWindow(const LaunchOptions& launch) {
  App app(startupOptions(launch));
  if (auto error = app.startupError()) return refuseToStart(*error, true);
  WindowOptions wo;
  wo.contentWidth = app.contentWidth();
  wo.contentHeight = app.contentHeight();
  // The launch and the decoding of the title's first frame run while the window's
  // renderer starts.
  wo.prepare = [&app] { app.launch(); };
  wo.firstFrame = &app.stage();
  WindowHost window(wo, app.resources(), app.fonts());
  if (!window.ok()) {
    std::fprintf(stderr, "munchvale: cannot open a window: %s\n", window.error().c_str());
    return 1;
  }
  window.setRoot(&app.stage());
  int status = 0;
  WindowCallbacks cb;
  cb.tick = [&](double ms) { app.advance(ms); };
  cb.touch = [&](TouchEvent::Phase phase, int id, double x, double y) {
    app.stage().dispatchTouch(phase, id, x, y);
    app.finishEvent();
  };
  cb.key = [&](Key key) { app.keyPress(key); };
  cb.suspend = [&] { app.suspend(); };
  cb.resume = [&] { app.resume(); };
  cb.quit = [&] { app.services().lifecycle().emit(LifecycleEvent::kExiting); };
  cb.storageFailing = [&](const std::string& reason) {
    app.settings().reportStorageFailure(reason);
    app.finishEvent();
  };
  cb.storageRecovered = [&] {
    app.settings().reportStorageSuccess();
    app.finishEvent();
  };
  double elapsed = 0;
  if (launch.smokeTest) {
    // Let the title screen fade in, then draw, save the frame and leave.
    cb.tick = [&](double ms) {
      app.advance(ms);
      elapsed += ms;
      if (elapsed < 1500) return;
      auto shot = window.screenshot(*launch.smokeTest);
      if (!shot.ok) {
        std::fprintf(stderr, "munchvale: smoke test screenshot failed: %s\n", shot.error.c_str());
        status = 1;
      }
      window.requestQuit();
    };
  }
  // The sound device opens once the first frame is on show, off the launch's path.
  bool shown = false;
  cb.presented = [&] {
    if (shown) return;
    shown = true;
    if (launch.exitAfterFirstFrame) {
      // Start-up timing: the moment the first frame is on screen, on the clock a
      // measuring parent process shares.
      const auto ns =
          std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());
      std::printf("first-frame %lld\n", static_cast<long long>(ns.count()));
      std::fflush(stdout);
      window.requestQuit();
      return;
    }
    app.openSoundDevice();
  };
  window.run(cb);
  return status;
}

}  // namespace mv
