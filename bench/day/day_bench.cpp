// The business day through the App: one busy frame (support/Day.h's busy moment: a
// rainy day at the truck with every tray and carried item, smudges and the clean
// button's badge, a customer with her order in the balloon, an order being built and a
// restock running) drawn with the window's renderer and with the software renderer
// against the frame budget; the memory a process holds at that moment; and whole days
// played headless, in days per second.
#include <benchmark/benchmark.h>

#include <limits.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "support/Day.h"
#include "support/Game.h"
#include "support/Process.h"
#include "support/Table.h"

namespace mv::bench {

namespace {

// Frames of one busy stretch: the order stays on the mat and the restock runs for all of them.
constexpr int kStretchFrames = 75;
// The window loop's stretch: frames to settle after the route, then the frames timed,
// within the same busy stretch.
constexpr int kLoopWarmFrames = 15, kLoopFrames = 60;

std::string selfExe() {
  char path[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string();
}

// The resident set a child prints ("resident-kb N"), in MB, and the pictures it lists.
struct Held {
  double mb = 0;
  std::vector<std::string> pictures;
};
Held held(Child& child) {
  Held h;
  while (auto line = child.readLine(120'000)) {
    if (line->rfind("resident-kb ", 0) == 0) h.mb = std::stod(line->substr(12)) / 1024;
    if (line->rfind("picture ", 0) == 0) h.pictures.push_back(line->substr(8));
  }
  child.finish(false);
  return h;
}

void busyDayMemory(benchmark::State& state) {
  std::vector<double> game, floor, ratios;
  std::size_t pictures = 0;
  for (auto _ : state) {
    for (int i = 0, pairs = envInt("MV_BENCH_MEMORY_PAIRS", 3); i < pairs; ++i) {
      Child g({selfExe(), "--busy-day-resident"});
      const Held gh = held(g);
      std::vector<std::string> argv = {MV_FLOOR_EXE, "hold"};
      argv.insert(argv.end(), gh.pictures.begin(), gh.pictures.end());
      Child f(argv);
      const Held fh = held(f);
      if (gh.mb <= 0 || fh.mb <= 0) return state.SkipWithError("a program did not report its memory");
      game.push_back(gh.mb), floor.push_back(fh.mb), ratios.push_back(gh.mb / fh.mb);
      pictures = gh.pictures.size();
    }
  }
  const Spread r = spreadOf(ratios);
  Row row;
  row.measure = "busy day in a window, resident memory (MB)";
  row.floor = "plain SDL2 holding its " + std::to_string(pictures) +
              " pictures as textures in a window of the same size, drawn once (medians of pairs)";
  row.floorValue = spreadOf(floor).median;
  row.now = spreadOf(game).median;
  row.ratioLow = r.low, row.ratioHigh = r.high;
  row.section = "Memory";
  report(state, row);
}

// The busy day from the real window loop, measured once for both of its rows.
const LoopFrames& busyDayLoop() {
  static const LoopFrames frames =
      windowLoopFrames(toBusyDay, kLoopWarmFrames, kLoopFrames, envInt("MV_BENCH_LOOP_PAIRS", 6));
  return frames;
}

void busyDayWindowLoop(benchmark::State& state, double fraction) {
  const LoopFrames* f = nullptr;
  for (auto _ : state) f = &busyDayLoop();
  if (!f || !f->ok) return state.SkipWithError("no window for the game or its floor");
  const bool median = fraction == 0.5;
  const std::vector<double>& game = median ? f->gameP50 : f->gameP90;
  const std::vector<double>& floor = median ? f->floorP50 : f->floorP90;
  std::vector<double> ratios;
  for (std::size_t i = 0; i < game.size() && i < floor.size(); ++i)
    ratios.push_back(floor[i] > 0 ? game[i] / floor[i] : 0);
  const Spread r = spreadOf(ratios);
  Row row;
  char built[96];
  std::snprintf(built, sizeof built, "; layers built on %zu of %zu frames", f->framesWithLayersBuilt, f->game.size());
  row.measure = "busy day in a window (" + f->rendererName + "), the real window loop: frame's work at the " +
                (median ? "median" : "90th percentile") + " (ms" + built + ")";
  row.floor = "its " + std::to_string(f->pictures) +
              " pictures, texts and shapes drawn from textures and shown each frame by a plain SDL loop at 30 frames "
              "a second";
  row.floorValue = percentile(f->floor, fraction);
  row.now = percentile(f->game, fraction);
  row.aim = median ? 0 : 1.3;
  row.ratioLow = r.low, row.ratioHigh = r.high;
  row.section = "Window loop";
  report(state, row);
}

void headlessDays(benchmark::State& state) {
  GameRun run(true);
  run.app().launch();
  toTitle(run);
  Stage bare(320, 568);
  Runtime clock(&bare);
  auto clockAlone = [&](double ms) {
    const double target = clock.now() + ms;
    while (clock.now() < target) clock.advanceTo(std::min(target, clock.now() + Runtime::kFrameMs));
  };
  std::vector<double> ratios;
  double game = 0, engine = 0, gameMs = 0;
  const int days = envInt("MV_BENCH_DAYS", 20);
  for (auto _ : state) {
    for (int d = 0; d < days; ++d) {
      double dayMs = 0;
      const double g = wallSecondsOf([&] { dayMs = playWholeDay(run); });
      const double e = wallSecondsOf([&] { clockAlone(dayMs); });
      ratios.push_back(e > 0 ? g / e : 0);
      game += g, engine += e, gameMs += dayMs;
    }
  }
  const double n = static_cast<double>(days) * static_cast<double>(state.iterations());
  state.counters["days_per_s"] = game > 0 ? n / game : 0;
  state.counters["game_s_per_day"] = gameMs / n / 1000;
  const Spread s = spreadOf(ratios);
  Row row;
  char rate[96];
  std::snprintf(rate, sizeof rate, "; %.2f days/s beside %.0f", game > 0 ? n / game : 0, engine > 0 ? n / engine : 0);
  row.measure = "headless whole business day, every order served: real time per day (ms" + std::string(rate) + ")";
  row.floor = "the engine's clock alone, nothing on its stage, stepped frame by frame through the same game time";
  row.floorValue = engine / n * 1e3;
  row.now = game / n * 1e3;
  row.ratioLow = s.low, row.ratioHigh = s.high;
  row.section = "Headless";
  report(state, row);
}

}  // namespace

BENCHMARK_CAPTURE(frameBudget, day_window, std::string("busy day"), toBusyDay, Drawer::Window, kStretchFrames)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(frameBudget, day_software, std::string("busy day"), toBusyDay, Drawer::Software, kStretchFrames)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(busyDayWindowLoop, median, 0.5)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(busyDayWindowLoop, p90, 0.9)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(busyDayMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(headlessDays)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace mv::bench
