// The executable: parses the command line, reads the wall clock once, and runs the
// App either headless (script driver on standard input or a file) or in a window.

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "automation/Driver.h"
#include "app/Options.h"
#include "app/App.h"
#include "app/Screens.h"
#include "platform/Version.h"
#include "platform/render/Fonts.h"
#include "platform/render/MessageBox.h"
#include "platform/render/WindowHost.h"
#include "platform/services/Services.h"

namespace {

mv::AppOptions appOptions(const mv::LaunchOptions& launch) {
  mv::AppOptions o;
  o.launch = launch;
  o.registerScreens = mv::registerScreens;
  const std::time_t now = std::time(nullptr);
  o.wallSecondsAtLaunch = static_cast<long long>(now);
  std::tm local{};
  localtime_r(&now, &local);
  o.localTimeAtLaunch = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                         local.tm_hour, local.tm_min, local.tm_sec};
  if (launch.now) {
    mv::LocalDateTime given;
    mv::parseLocalDateTime(*launch.now, given);
    o.localTimeAtLaunch = given;
    std::tm t{};
    t.tm_year = given.year - 1900;
    t.tm_mon = given.month - 1;
    t.tm_mday = given.day;
    t.tm_hour = given.hour;
    t.tm_min = given.minute;
    t.tm_sec = given.second;
    t.tm_isdst = -1;
    o.wallSecondsAtLaunch = static_cast<long long>(std::mktime(&t));
  }
  return o;
}

// A run that cannot start (its data folder): said on standard error and, with a window,
// in a message box; the status is not 0.
int refuseToStart(const std::string& reason, bool window) {
  std::fprintf(stderr, "munchvale: %s\n", reason.c_str());
  if (window) mv::showErrorBox("Munchvale", reason);
  return 1;
}

int runHeadless(const mv::LaunchOptions& launch) {
  std::ifstream file;
  std::istream* in = &std::cin;
  if (launch.script) {
    file.open(*launch.script);
    if (!file) {
      std::fprintf(stderr, "munchvale: cannot read the script %s\n", launch.script->c_str());
      return 2;
    }
    in = &file;
  }
  mv::App app(appOptions(launch));
  if (auto error = app.startupError()) return refuseToStart(*error, false);
  app.launch();
  mv::Driver driver(app);
  std::string line;
  while (!driver.quitRequested() && std::getline(*in, line)) {
    if (auto reply = driver.handleLine(line)) {
      // Texts are repaired where they enter; a byte that slipped through is replaced
      // rather than ending the run.
      std::cout << reply->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n' << std::flush;
    }
  }
  return 0;
}

int runWindow(const mv::LaunchOptions& launch) {
  mv::App app(appOptions(launch));
  if (auto error = app.startupError()) return refuseToStart(*error, true);
  mv::WindowOptions wo;
  wo.contentWidth = app.contentWidth();
  wo.contentHeight = app.contentHeight();
  // The launch and the decoding of the title's first frame run while the window's
  // renderer starts.
  wo.prepare = [&app] { app.launch(); };
  wo.firstFrame = &app.stage;
  mv::WindowHost window(wo, app.resources, *app.fonts);
  if (!window.ok()) {
    std::fprintf(stderr, "munchvale: cannot open a window: %s\n", window.error().c_str());
    return 1;
  }
  window.setRoot(&app.stage);
  int status = 0;
  mv::WindowCallbacks cb;
  cb.tick = [&](double ms) { app.advance(ms); };
  cb.touch = [&](mv::TouchEvent::Phase phase, int id, double x, double y) {
    app.stage.dispatchTouch(phase, id, x, y);
    app.finishEvent();
  };
  cb.key = [&](mv::Key key) { app.keyPress(key); };
  cb.suspend = [&] { app.suspend(); };
  cb.resume = [&] { app.resume(); };
  cb.quit = [&] { app.services->lifecycle().emit(mv::LifecycleEvent::kExiting); };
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
      const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
          std::chrono::steady_clock::now().time_since_epoch());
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

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = mv::parseOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "munchvale: %s\n", error.c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(mv::usageText().c_str(), stdout);
    return 0;
  }
  if (options->version) {
    std::printf("munchvale %s\n", mv::buildVersion());
    return 0;
  }
  return options->headless ? runHeadless(*options) : runWindow(*options);
}
