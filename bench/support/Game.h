#pragma once

// The real game for benchmarks: an App built as the executable builds it, brought to
// a screen the way a player gets there, and the two kinds of screen benchmark (window
// frames, headless seconds) that a new screen's benchmark file reuses.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/App.h"
#include "automation/Driver.h"
#include "support/Process.h"

namespace mv::bench {

// A fresh documents folder, seed 1, a fixed date, offline (nothing waits on the
// network); headless (virtual clock, recording audio) or for a window.
class GameRun {
 public:
  explicit GameRun(bool headless);
  ~GameRun();
  App& app() { return *app_; }
  // One automation command, as a script sends it; the reply.
  nlohmann::json command(const nlohmann::json& c);
  void advance(double ms) { command({{"op", "advance"}, {"ms", ms}}); }

 private:
  TempFolder folder_;
  std::unique_ptr<App> app_;
  std::unique_ptr<Driver> driver_;
};

// Takes a launched game to a screen and lets its opening animation end.
using Route = std::function<void(GameRun&)>;
void toTitle(GameRun& run);
void toCash(GameRun& run);
void toResult(GameRun& run);
void toCast(GameRun& run);
// A game in progress (day 40, coins to spare, a week of figures) continued from the title.
void toTodo(GameRun& run);
void toStats(GameRun& run);

// The screen redrawn in a window every 100 ms of game time (as the title's rays
// turn), against one full-screen blended layer drawn and shown: CPU and wall time
// per frame.
void windowFrames(benchmark::State& state, const std::string& screen, const Route& route);

// One second of game time on the screen headless through App::advance (frames,
// audio tick, service polling, save flush) against the engine's clock alone on the
// same screen: real microseconds per game second.
void headlessSeconds(benchmark::State& state, const std::string& screen, const Route& route);

// How a frame-budget benchmark draws: the window's renderer, or the software renderer
// the automation's screenshot uses.
enum class Drawer { Window, Software };

// One frame of the screen, the game clock moved by a frame and the screen drawn and
// shown at 640 x 1136, against the 33.3 ms budget of 30 frames a second, beside its
// floor (support/PictureFloor.h) drawn with the same kind of renderer: wall time per
// frame. A screen that changes by itself (a day going on) is taken again by its route,
// untimed, every `restartEvery` frames (0: never).
void frameBudget(benchmark::State& state, const std::string& screen, const Route& route, Drawer drawer,
                 int restartEvery);

// Frames of a screen from the real window loop: WindowHost::run ticking the App by the
// time that passed, as the executable's window does, in a 640 x 1136 window, each
// frame's work timed (tick, draw and show; not the wait for the next frame). Beside
// them the floor's frames: the screen's pictures (support/PictureFloor.h) drawn from
// textures and shown each frame by a plain SDL loop at the same 30 frames a second.
// Pairs of stretches, the floor's then the game's; before each pair the route is taken
// again (untimed) and the floor made from the frame it reaches; each stretch runs
// `warmFrames` frames before the `frames` it times.
struct LoopFrames {
  bool ok = false;
  std::string rendererName;
  std::size_t pictures = 0;                                  // the floor's pictures, texts and shapes
  std::vector<double> game, floor;                           // ms a frame
  std::vector<double> gameP50, floorP50, gameP90, floorP90;  // per pair
  std::size_t framesWithLayersBuilt = 0;
};
LoopFrames windowLoopFrames(const Route& route, int warmFrames, int frames, int pairs);

// The value at a fraction of the way up the sorted values (nearest rank; 0.5 the
// median, 0.9 the 90th percentile).
double percentile(std::vector<double> values, double fraction);

}  // namespace mv::bench
