/*
 * Two command-line runs of the game, each returning a process status. One builds a single App and
 * feeds a Driver lines of text until the input or the driver says stop, flushing each reply as it
 * comes. The other hands the autoplayer a factory that makes a fresh App for each launch asked
 * for, then prints the totals it brings back.
 */
#include "automation/Headless.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "app/App.h"
#include "app/Startup.h"
#include "automation/Autoplay.h"
#include "automation/Driver.h"

namespace mv {

int runHeadless(const LaunchOptions& launch) {
  std::ifstream file;
  std::istream* in = &std::cin;
  if (launch.script) {
    file.open(*launch.script);
    // An unreadable script ends the run with status 2 before an App is built.
    if (!file) {
      std::fprintf(stderr, "munchvale: cannot read the script %s\n", launch.script->c_str());
      return 2;
    }
    in = &file;
  }
  App app(startupOptions(launch));
  if (auto error = app.startupError()) return refuseToStart(*error, false);
  app.launch();
  Driver driver(app);
  std::string line;
  // The quit flag is tested before the read, so after a quit no further line is taken and a
  // waiting standard input cannot hold the process.
  while (!driver.quitRequested() && std::getline(*in, line)) {
    if (auto reply = driver.handleLine(line)) {
      // Texts are repaired where they enter; a byte that slipped through is replaced
      // rather than ending the run.
      std::cout << reply->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n' << std::flush;
    }
  }
  return 0;
}

int runAutoplay(const LaunchOptions& launch) {
  const AppOptions first = startupOptions(launch);
  // The launches share this copy with the autoplay settings taken out; the day count is still read
  // from `launch` below.
  LaunchOptions base = launch;
  base.autoplay.reset();
  base.autoplayLaunchDays.reset();
  base.dataDir = launch.dataDir.value_or("munchvale-autoplay");
  if (!launch.connectHost) base.offline = true;

  autoplay::AutoplayConfig config;
  config.days = *launch.autoplay;
  config.seed = launch.seed.value_or(1);
  config.start = first.localTimeAtLaunch;
  config.reportDir = *base.dataDir;
  config.daysALaunch = launch.autoplayLaunchDays;
  const long long startSeconds = toCalendarSeconds(config.start);
  auto launcher = [&](const autoplay::Launch& l) {
    AppOptions o = first;
    o.launch = base;
    o.launch.seed = l.seed;
    o.localTimeAtLaunch = l.localTime;
    // The wall clock moves by as much as the calendar: a launch set one day after the start gets
    // 86400 seconds more.
    o.wallSecondsAtLaunch = first.wallSecondsAtLaunch + (toCalendarSeconds(l.localTime) - startSeconds);
    auto app = std::make_unique<App>(o);
    app->launch();  // nothing when the game cannot start: the autoplayer reports its error
    return app;
  };
  auto say = [](const std::string& line) { std::fprintf(stderr, "autoplay: %s\n", line.c_str()); };

  const auto began = std::chrono::steady_clock::now();
  autoplay::AutoplayResult r = autoplay::runAutoplay(config, launcher, say);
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
  std::printf("report: %s/%s, %s/%s\n", base.dataDir->c_str(), autoplay::kReportCsv, base.dataDir->c_str(),
              autoplay::kReportChart);
  // An error still leaves the totals above printed; it then turns the status to 1.
  if (r.error) {
    std::fprintf(stderr, "munchvale: autoplay stopped: %s\n", r.error->c_str());
    return 1;
  }
  return 0;
}

}  // namespace mv
