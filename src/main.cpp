// The executable: parses the command line, reads the wall clock once, and runs the
// App either headless (script driver on standard input or a file) or in a window.

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "automation/Autoplay.h"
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
                         local.tm_hour,        local.tm_min,     local.tm_sec};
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

// The autoplayer: each launch of the game it asks for is an App of its own on the same
// data folder, with the launch's local time and seed.
int runAutoplay(const mv::LaunchOptions& launch) {
  const mv::AppOptions first = appOptions(launch);
  mv::LaunchOptions base = launch;
  base.autoplay.reset();
  base.autoplayLaunchDays.reset();
  base.dataDir = launch.dataDir.value_or("munchvale-autoplay");
  if (!launch.connectHost) base.offline = true;

  mv::autoplay::AutoplayConfig config;
  config.days = *launch.autoplay;
  config.seed = launch.seed.value_or(1);
  config.start = first.localTimeAtLaunch;
  config.reportDir = *base.dataDir;
  config.daysALaunch = launch.autoplayLaunchDays;
  const long long startSeconds = mv::toCalendarSeconds(config.start);
  auto launcher = [&](const mv::autoplay::Launch& l) {
    mv::AppOptions o = first;
    o.launch = base;
    o.launch.seed = l.seed;
    o.localTimeAtLaunch = l.localTime;
    o.wallSecondsAtLaunch = first.wallSecondsAtLaunch + (mv::toCalendarSeconds(l.localTime) - startSeconds);
    auto app = std::make_unique<mv::App>(o);
    app->launch();  // nothing when the game cannot start: the autoplayer reports its error
    return app;
  };
  auto say = [](const std::string& line) { std::fprintf(stderr, "autoplay: %s\n", line.c_str()); };

  const auto began = std::chrono::steady_clock::now();
  mv::autoplay::AutoplayResult r = mv::autoplay::runAutoplay(config, launcher, say);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

  const auto& days = r.report.days();
  std::printf("played %d days (seed %lld) in %d launches: days %d to %d\n", r.daysPlayed, config.seed, r.launches,
              days.empty() ? 0 : days.front().day, days.empty() ? 0 : days.back().day);
  if (auto t = r.report.tycoonDay()) {
    std::printf("TYCOON on day %d\n", *t);
  } else {
    std::printf("not TYCOON yet\n");
  }
  std::printf("daily challenges met: %d; tutorial pages read: %d; wrong sauces: %d; orders trashed: %d\n",
              r.challengesMet, r.tutorialPagesRead, r.mistakes, r.trashed);
  std::printf("%.0f s of game time in %.1f s: %.2f days a second\n", r.gameSeconds, wall,
              wall > 0 ? r.daysPlayed / wall : 0.0);
  std::printf("report: %s/%s, %s/%s\n", base.dataDir->c_str(), mv::autoplay::kReportCsv, base.dataDir->c_str(),
              mv::autoplay::kReportChart);
  if (r.error) {
    std::fprintf(stderr, "munchvale: autoplay stopped: %s\n", r.error->c_str());
    return 1;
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
  if (options->autoplay) return runAutoplay(*options);
  return options->headless ? runHeadless(*options) : runWindow(*options);
}
