// The autoplayer (`--autoplay`) through the App: a seeded career played as the
// executable plays it (a launch of the game for each evening of play, every screen
// looked at, every move decided and made through the script driver, the report kept
// in the data folder), against the same career replayed: the commands it sent, sent
// again to the script driver on the same launches, with nothing looked at, decided or
// reported. Both pay the game's own work alike, its durable saves included, so the
// ratio is what looking and deciding cost. Real time per business day.
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/App.h"
#include "app/Screens.h"
#include "automation/Autoplay.h"
#include "automation/Driver.h"
#include "support/Process.h"
#include "support/Table.h"

namespace mv::bench {

namespace {

using json = nlohmann::json;

// The career `--autoplay 200 --seed 2 --now 2026-11-28T19:00:00` plays: it becomes a
// TYCOON on the way, buys the bust and meets daily challenges.
constexpr long long kSeed = 2;
constexpr LocalDateTime kStart{2026, 11, 28, 19, 0, 0};

double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One launch of the game on `dir`, as the executable's autoplay starts it.
std::unique_ptr<App> launchOn(const std::string& dir, const autoplay::Launch& l) {
  char now[32];
  std::snprintf(now, sizeof now, "%04d-%02d-%02dT%02d:%02d:%02d", l.localTime.year, l.localTime.month, l.localTime.day,
                l.localTime.hour, l.localTime.minute, l.localTime.second);
  std::string error;
  AppOptions o;
  o.launch = parseOptions(
                 {"--headless", "--offline", "--data-dir", dir, "--seed", std::to_string(l.seed), "--now", now}, error)
                 .value_or(LaunchOptions{});
  o.registerScreens = registerScreens;
  o.localTimeAtLaunch = l.localTime;
  o.wallSecondsAtLaunch = toCalendarSeconds(l.localTime);
  auto app = std::make_unique<App>(o);
  app->launch();
  return app;
}

// A command the autoplayer acted with, kept small: a career of 200 days sends some
// hundreds of thousands. Advances, taps and touches by their numbers; anything else
// (an alert's button, the suspend that ends a launch) whole.
struct Act {
  enum Op : std::uint8_t { kAdvance, kTap, kTouch, kWhole } op = kWhole;
  std::uint8_t phase = 0;
  double a = 0, b = 0;
  json whole;
};
constexpr const char* kPhases[] = {"began", "moved", "ended", "cancelled"};

Act actOf(const json& c) {
  Act act;
  const std::string op = c.value("op", std::string());
  const bool plain = c.size() == (op == "advance" ? 2u : op == "tap" ? 3u : 4u);
  if (op == "advance" && plain && c.contains("ms")) {
    act.op = Act::kAdvance;
    act.a = c["ms"].get<double>();
    return act;
  }
  if ((op == "tap" || op == "touch") && plain && c.contains("x") && c.contains("y")) {
    act.a = c["x"].get<double>();
    act.b = c["y"].get<double>();
    if (op == "tap") {
      act.op = Act::kTap;
      return act;
    }
    for (std::uint8_t i = 0; i < 4; ++i)
      if (c.value("phase", std::string()) == kPhases[i]) {
        act.op = Act::kTouch;
        act.phase = i;
        return act;
      }
  }
  act.op = Act::kWhole;
  act.whole = c;
  return act;
}

json commandOf(const Act& act) {
  switch (act.op) {
    case Act::kAdvance:
      return {{"op", "advance"}, {"ms", act.a}};
    case Act::kTap:
      return {{"op", "tap"}, {"x", act.a}, {"y", act.b}};
    case Act::kTouch:
      return {{"op", "touch"}, {"phase", kPhases[act.phase]}, {"x", act.a}, {"y", act.b}};
    case Act::kWhole:
      break;
  }
  return act.whole;
}

// A career as played: its launches, and what was sent to each.
struct Career {
  std::vector<autoplay::Launch> launches;
  std::vector<std::vector<Act>> acts;
  std::size_t commands = 0;
};

struct Timed {
  double wall = 0, cpu = 0;
  std::string error;
  std::string save;  // "settings.json" at the end
};

Timed autoplayCareer(int days, Career& career) {
  TempFolder folder;
  career = Career{};
  autoplay::AutoplayConfig config;
  config.days = days;
  config.seed = kSeed;
  config.start = kStart;
  config.reportDir = folder.path();
  config.acted = [&](const json& c) {
    career.acts.back().push_back(actOf(c));
    career.commands += 1;
  };
  auto launcher = [&](const autoplay::Launch& l) {
    career.launches.push_back(l);
    career.acts.emplace_back();
    return launchOn(folder.path(), l);
  };
  Timed t;
  autoplay::AutoplayResult result;
  const double cpu0 = cpuSeconds();
  t.wall = wallSecondsOf([&] { result = autoplay::runAutoplay(config, launcher, [](const std::string&) {}); });
  t.cpu = cpuSeconds() - cpu0;
  if (result.error) t.error = "the autoplay stopped: " + *result.error;
  if (result.daysPlayed != days) t.error = "the autoplay played " + std::to_string(result.daysPlayed) + " days";
  t.save = fileText(folder.path() + "/settings.json");
  return t;
}

Timed replayCareer(const Career& career) {
  TempFolder folder;
  Timed t;
  const double cpu0 = cpuSeconds();
  t.wall = wallSecondsOf([&] {
    for (std::size_t i = 0; i < career.launches.size(); ++i) {
      std::unique_ptr<App> app = launchOn(folder.path(), career.launches[i]);
      Driver driver(*app);
      for (const Act& act : career.acts[i]) driver.handle(commandOf(act));
    }
  });
  t.cpu = cpuSeconds() - cpu0;
  t.save = fileText(folder.path() + "/settings.json");
  return t;
}

void autoplayDays(benchmark::State& state) {
  const int days = envInt("MV_BENCH_AUTOPLAY_DAYS", 200);
  std::vector<double> now, floor, nowCpu, floorCpu, ratios;
  std::size_t commands = 0, launches = 0;
  for (auto _ : state) {
    for (int i = 0, pairs = envInt("MV_BENCH_AUTOPLAY_PAIRS", 3); i < pairs; ++i) {
      Career career;
      const Timed played = autoplayCareer(days, career);
      if (!played.error.empty()) return state.SkipWithError(played.error.c_str());
      const Timed replayed = replayCareer(career);
      // The floor must have done the same job: the same career, saved the same.
      if (played.save.empty() || replayed.save != played.save)
        return state.SkipWithError("the replayed career did not end with the autoplay's save");
      now.push_back(played.wall), floor.push_back(replayed.wall);
      nowCpu.push_back(played.cpu), floorCpu.push_back(replayed.cpu);
      ratios.push_back(played.wall / replayed.wall);
      commands = career.commands, launches = career.launches.size();
    }
  }
  const double n = days;
  const double nowDay = spreadOf(now).median / n * 1e3, floorDay = spreadOf(floor).median / n * 1e3;
  state.counters["days_per_s"] = 1e3 / nowDay;
  state.counters["commands"] = static_cast<double>(commands);
  const Spread r = spreadOf(ratios);
  char detail[160];
  std::snprintf(detail, sizeof detail, "; %.1f days/s beside %.1f; CPU %.2f ms beside %.2f", 1e3 / nowDay,
                1e3 / floorDay, spreadOf(nowCpu).median / n * 1e3, spreadOf(floorCpu).median / n * 1e3);
  Row row;
  row.measure = "`--autoplay " + std::to_string(days) + "` (seed 2), a career in " + std::to_string(launches) +
                " launches: real time per day (ms" + detail + ")";
  row.floor = "the same career replayed: its " + std::to_string(commands) +
              " commands sent again to the script driver on the same launches, nothing looked at, decided or "
              "reported (medians of pairs)";
  row.floorValue = floorDay;
  row.now = nowDay;
  row.aim = 1.5;    // looking and deciding cost at most half the game's own work
  row.budget = 40;  // 25 days a second
  row.ratioLow = r.low, row.ratioHigh = r.high;
  row.section = "Headless";
  report(state, row);
}

}  // namespace

BENCHMARK(autoplayDays)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace mv::bench
