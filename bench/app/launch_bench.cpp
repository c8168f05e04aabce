// The game as a player starts it: the real executable in a window, beside floor
// programs in plain SDL under the same display, in alternating pairs.
//   start-up: process start to the first frame shown, and the peak memory of it;
//   idle title: the CPU the title screen takes while nobody touches it.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "platform/render/Fonts.h"
#include "support/Process.h"
#include "support/Table.h"

namespace mv::bench {

namespace {

struct Launch {
  double wallMs = 0, peakMb = 0;
  bool ok = false;
};

// Starts a program that prints "first-frame NS" once its first frame is shown, and
// ends; through peak_memory, which then prints its peak resident memory.
Launch firstFrame(std::vector<std::string> argv) {
  Launch l;
  argv.insert(argv.begin(), MV_PEAK_EXE);
  const long long t0 = monotonicNs();
  Child child(argv);
  if (!child.started()) return l;
  long long shown = 0, peakKb = 0;
  while (auto line = child.readLine(20'000)) {
    if (line->rfind("first-frame ", 0) == 0) shown = std::stoll(line->substr(12));
    if (line->rfind("peak-kb ", 0) == 0) peakKb = std::stoll(line->substr(8));
  }
  const Child::Exit e = child.finish(false);
  l.ok = shown > 0 && peakKb > 0 && e.status == 0;
  l.wallMs = static_cast<double>(shown - t0) / 1e6;
  l.peakMb = static_cast<double>(peakKb) / 1024.0;
  return l;
}

// Alternating launches of the floor and the game; the first of each (writing the
// save file, warming the file cache) is not counted.
struct Launches {
  std::vector<double> gameWall, floorWall, gameMem, floorMem;
  bool ok = true;
};
Launches launches(const std::vector<std::string>& floor) {
  TempFolder data;
  const std::vector<std::string> game = {MV_GAME_EXE, "--exit-after-first-frame", "--offline", "--data-dir",
                                         data.path()};
  firstFrame(game);
  firstFrame(floor);
  Launches l;
  for (int i = 0, pairs = envInt("MV_BENCH_LAUNCHES", 10); i < pairs; ++i) {
    const Launch f = firstFrame(floor);
    const Launch g = firstFrame(game);
    l.ok = l.ok && f.ok && g.ok;
    l.floorWall.push_back(f.wallMs), l.gameWall.push_back(g.wallMs);
    l.floorMem.push_back(f.peakMb), l.gameMem.push_back(g.peakMb);
  }
  return l;
}

Row pairedRow(const std::vector<double>& game, const std::vector<double>& floor) {
  std::vector<double> ratios;
  for (std::size_t i = 0; i < game.size() && i < floor.size(); ++i) ratios.push_back(game[i] / floor[i]);
  const Spread r = spreadOf(ratios);
  Row row;
  row.floorValue = spreadOf(floor).median;
  row.now = spreadOf(game).median;
  row.ratioLow = r.low, row.ratioHigh = r.high;
  return row;
}

// The floor of the aim, and beside it the least a first frame showing what the
// title's shows costs: its pictures, and its version number in the game's font.
struct LaunchFloor {
  std::string mode, what;
  double wallAim, memoryAim;
};
const LaunchFloor kMinimal{"first-frame", "a minimal SDL2 program: window, renderer, one present", 1.3, 1.2};
const LaunchFloor kPicture{"picture", "the same showing one full-screen picture in that frame", 0, 0};
const LaunchFloor kPictureText{"picture-text",
                               "the same with a line of text over the picture (SDL_ttf, the game's font)", 0, 0};

std::vector<std::string> floorCommand(const LaunchFloor& floor) {
  std::vector<std::string> argv = {MV_FLOOR_EXE, floor.mode};
  if (floor.mode == kPictureText.mode) argv.push_back(FontLocator().find(launchValues("").fontName).path);
  return argv;
}

// The launches beside each floor, made once: each launch gives both the wall time
// and the peak memory.
const Launches& launchesBeside(const LaunchFloor& floor) {
  static std::map<std::string, Launches> made;
  auto it = made.find(floor.mode);
  if (it == made.end()) it = made.emplace(floor.mode, launches(floorCommand(floor))).first;
  return it->second;
}

void startUp(benchmark::State& state, const LaunchFloor& floor, bool memory) {
  Launches l;
  for (auto _ : state) l = launchesBeside(floor);
  if (!l.ok) return state.SkipWithError("a launch did not show its first frame");
  Row row = memory ? pairedRow(l.gameMem, l.floorMem) : pairedRow(l.gameWall, l.floorWall);
  row.measure = std::string("start-up to the first frame in a window, ") + (memory ? "peak memory (MB)" : "wall (ms)");
  row.floor = floor.what + " (medians of pairs)";
  row.aim = memory ? floor.memoryAim : floor.wallAim;
  row.section = memory ? "Memory" : "Start-up";
  report(state, row);
}

// What the least first frame with the title's kinds of content costs beside the
// minimal program, before any of the game runs: the part of the minimal floor's
// ratios that no program showing a picture and a text escapes on this machine.
void floorBesideMinimal(benchmark::State& state, bool memory) {
  Launches minimal, job;
  for (auto _ : state) minimal = launchesBeside(kMinimal), job = launchesBeside(kPictureText);
  if (!minimal.ok || !job.ok) return state.SkipWithError("a launch did not show its first frame");
  Row row = memory ? pairedRow(job.floorMem, minimal.floorMem) : pairedRow(job.floorWall, minimal.floorWall);
  row.measure =
      std::string("start-up of the floor with a picture and a text, ") + (memory ? "peak memory (MB)" : "wall (ms)");
  row.floor = kMinimal.what + " (medians of launches made apart)";
  row.section = memory ? "Memory" : "Start-up";
  report(state, row);
}

// The CPU a program takes over `seconds`, from `settle` seconds after its start.
double idleCpu(const std::vector<std::string>& argv, int settle, int seconds) {
  Child child(argv);
  if (!child.started()) return -1;
  child.readLine(settle * 1000);  // neither prints: this just waits
  const double c0 = child.cpuSeconds();
  const long long t0 = monotonicNs();
  child.readLine(seconds * 1000);
  const double c1 = child.cpuSeconds();
  const double wall = static_cast<double>(monotonicNs() - t0) / 1e9;
  child.finish(true);
  return wall > 0 ? 100 * (c1 - c0) / wall : -1;
}

void idleTitle(benchmark::State& state) {
  TempFolder data;
  const int pairs = envInt("MV_BENCH_IDLE_PAIRS", 3), seconds = envInt("MV_BENCH_IDLE_SECONDS", 20);
  // Long enough for the opening animation to end and the screen to settle.
  constexpr int kSettle = 4;
  std::vector<double> game, floor;
  for (auto _ : state) {
    for (int i = 0; i < pairs; ++i) {
      const double f = idleCpu({MV_FLOOR_EXE, "layer"}, kSettle, seconds);
      const double g = idleCpu({MV_GAME_EXE, "--offline", "--data-dir", data.path()}, kSettle, seconds);
      if (f <= 0 || g < 0) {
        state.SkipWithError("a program did not run");
        return;
      }
      floor.push_back(f), game.push_back(g);
    }
  }
  Row row = pairedRow(game, floor);
  row.measure = "idle title screen in a window, CPU over " + std::to_string(seconds) + " s (% of a core)";
  row.floor = "one full-screen blended layer redrawn at 10 Hz (medians of " + std::to_string(pairs) + " pairs)";
  row.aim = 1.25;
  row.aimEveryPair = true;
  row.section = "Idle";
  report(state, row);
}

}  // namespace

// No sound device opens under the benchmark's display; the game opens its device
// only after the first frame anyway.
BENCHMARK_CAPTURE(startUp, wall, kMinimal, false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(startUp, memory, kMinimal, true)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(startUp, wall_beside_a_picture, kPicture, false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(startUp, memory_beside_a_picture, kPicture, true)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(startUp, wall_beside_a_picture_and_text, kPictureText, false)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(startUp, memory_beside_a_picture_and_text, kPictureText, true)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(floorBesideMinimal, wall, false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(floorBesideMinimal, memory, true)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(idleTitle)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace mv::bench
