/*
 * Sets up a repeatable game for the benchmarks, takes it to a screen and times it against a floor,
 * a much plainer piece of work that does a comparable job. The measuring functions build a
 * GameRun, launch it, follow a route, warm up and then time game and floor in turn, so that a
 * change in the machine's speed falls on both. alternate() does the turns for windowFrames() and
 * frameBudget(); headlessSeconds() and windowLoopFrames() have loops of their own. The functions
 * that report a row take one ratio per block, and the spread of those ratios shows how steady the
 * result is.
 */
#include "support/Game.h"

#include <SDL.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "app/Screens.h"
#include "platform/render/Fonts.h"
#include "platform/render/Renderer.h"
#include "platform/render/WindowHost.h"
#include "support/PictureFloor.h"
#include "support/Table.h"

namespace mv::bench {

// Seed, launch time and --offline are fixed so that runs start alike, with their data in folder_.
// The launch time is given twice, as an argument and parsed into the options, and the two texts
// must agree.
GameRun::GameRun(bool headless) {
  std::vector<std::string> args = {"--data-dir", folder_.path(),        "--seed",   "1",
                                   "--now",      "2026-06-15T10:00:00", "--offline"};
  if (headless) args.insert(args.begin(), "--headless");
  std::string error;
  AppOptions o;
  o.launch = parseOptions(args, error).value_or(LaunchOptions{});
  o.registerScreens = registerScreens;
  parseLocalDateTime("2026-06-15T10:00:00", o.localTimeAtLaunch);
  o.wallSecondsAtLaunch = toCalendarSeconds(o.localTimeAtLaunch);
  app_ = std::make_unique<App>(o);
  driver_ = std::make_unique<Driver>(*app_);
}

// The driver is built on the App, so it goes first. Both go before the members are destroyed, so
// folder_ is still there while the App shuts down.
GameRun::~GameRun() {
  driver_.reset();
  app_.reset();
}

nlohmann::json GameRun::command(const nlohmann::json& c) { return driver_->handle(c); }

// Only lets 3 s of game time pass, without going anywhere, so it suits a freshly launched App. The
// routes below start with it, directly or through another route.
void toTitle(GameRun& run) { run.advance(3000); }

void toCash(GameRun& run) {
  toTitle(run);
  run.command({{"op", "tap_image"}, {"image", "art/title_button_play.png"}});
  run.advance(2000);
}

void toResult(GameRun& run) {
  toCash(run);
  for (int i = 0; i < 2; ++i) run.command({{"op", "tap_image"}, {"image", "art/button_panel_large.png"}});
  run.advance(2000);
}

void toCast(GameRun& run) {
  toTitle(run);
  run.command({{"op", "tap_image"}, {"image", "art/mascot_def.png"}});
  run.advance(2000);
}

// Taps the same play picture as toCash(); the state written first is what makes the two routes
// differ. The figures agree with one another: 420 + 380 + 450 + 400 of the foods make the 1650
// items sold, as do 800 cartons and 850 sticks, and the best items, revenue and rating are the
// last of the 7 graphed values. Keep them in step when changing one.
void toTodo(GameRun& run) {
  toTitle(run);
  // Its week's graphs and lifetime figures, so the stats screen draws its bars and rows.
  run.command({{"op", "set_state"},
               {"fields",
                {{"player_cash", 100000},
                 {"num_days", 40},
                 {"player_rank", 3},
                 {"data_to_graph", 7},
                 {"graph_revenues", {310, 420, 380, 515, 470, 560, 610}},
                 {"graph_items", {31, 40, 36, 48, 45, 52, 57}},
                 {"graph_ratings", {71.5, 78.25, 74.0, 82.5, 80.0, 85.75, 88.0}},
                 {"stats",
                  {{"timeplayed", 1240.5},
                   {"itemssold", 1650},
                   {"goodswasted", 140},
                   {"corndogs", 420},
                   {"fries", 380},
                   {"fishballs", 450},
                   {"kk", 400},
                   {"cartons", 800},
                   {"sticks", 850},
                   {"best_items", 57},
                   {"best_items_day", 40},
                   {"best_revenue", 610},
                   {"best_revenue_day", 40},
                   {"best_rating", 88.0},
                   {"best_rating_day", 40},
                   {"worst_rating", 52.5},
                   {"worst_rating_day", 2},
                   {"suburbs", 12}}}}}});
  run.command({{"op", "tap_image"}, {"image", "art/title_button_play.png"}});
  run.advance(2000);
}

void toStats(GameRun& run) {
  toTodo(run);
  run.command({{"op", "tap_image"}, {"image", "art/button_stats.png"}});
  run.advance(2000);
}

namespace {

// Counts the CPU time of all threads of the process, so a renderer's own threads are included;
// work done in other processes is not.
double processCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The floor of a window frame, in plain SDL: one full-screen picture of the game's
// full-screen art size (640 x 1136), half transparent, scaled to a window of the
// game's size with bilinear filtering and blended, then shown.
class LayerFloor {
 public:
  // Stops at the first failure and leaves the later handles null. texture_ is made last, so ok()
  // need look at nothing else, and the destructor copes with whatever stage was reached.
  LayerFloor(int w, int h) {
    window_ = SDL_CreateWindow("floor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, w, h, SDL_WINDOW_SHOWN);
    renderer_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer_) return;
    constexpr int kW = 640, kH = 1136;
    std::vector<Uint32> pixels(static_cast<std::size_t>(kW) * kH);
    // Alpha stays between 96 and 159, so no pixel is opaque or clear and each has to be blended:
    // at x + y = 70 it is 96 + 6 = 102.
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        pixels[static_cast<std::size_t>(y) * kW + x] = ((96u + static_cast<Uint32>((x + y) % 64)) << 24) |
                                                       (static_cast<Uint32>(x * 255 / kW) << 16) |
                                                       (static_cast<Uint32>(y * 255 / kH) << 8) | 0x40;
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kW, kH);
    if (!texture_) return;
    SDL_UpdateTexture(texture_, nullptr, pixels.data(), kW * 4);
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
  }
  ~LayerFloor() {
    // Reverse order of creation: the texture belongs to the renderer, and the renderer to the
    // window.
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
  }
  bool ok() const { return texture_ != nullptr; }
  void frame() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
};

struct Cost {
  double cpu = 0, wall = 0;
};

template <class F>
Cost timed(F f) {
  const double c0 = processCpuSeconds();
  const auto w0 = std::chrono::steady_clock::now();
  f();
  return {processCpuSeconds() - c0, std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count()};
}

// Frames of the floor and the game in alternating pairs, MV_BENCH_FRAME_BLOCKS blocks
// of MV_BENCH_FRAMES pairs; `between` runs untimed before each pair. The ratio of each
// block is taken on wall time or on CPU time.
struct Pairs {
  // Sums in seconds over all blocks, to be divided by frames, the number of pairs; ratios has one
  // entry per block.
  Cost game, base;
  std::vector<double> ratios;
  double frames = 0;
};
// byWall chooses the clock for the ratios only; both clocks are summed either way. With the
// defaults, one iteration is 8 x 15 = 120 pairs and gives 8 ratios.
Pairs alternate(benchmark::State& state, const std::function<void()>& floorFrame,
                const std::function<void()>& gameFrame, bool byWall, const std::function<void()>& between = {}) {
  const int blocks = envInt("MV_BENCH_FRAME_BLOCKS", 8), frames = envInt("MV_BENCH_FRAMES", 15);
  Pairs p;
  for (auto _ : state) {
    for (int b = 0; b < blocks; ++b) {
      Cost g, f;
      for (int i = 0; i < frames; ++i) {
        if (between) between();
        const Cost fc = timed(floorFrame);
        const Cost gc = timed(gameFrame);
        f.cpu += fc.cpu, f.wall += fc.wall, g.cpu += gc.cpu, g.wall += gc.wall;
      }
      // A ratio of the block's sums, not a mean of frame ratios, so one very short floor frame
      // cannot dominate: 60 ms against 20 ms gives 3. A floor of 0 gives 0 instead of a division
      // by zero.
      const double game = byWall ? g.wall : g.cpu, base = byWall ? f.wall : f.cpu;
      p.ratios.push_back(base > 0 ? game / base : 0);
      p.game.cpu += g.cpu, p.game.wall += g.wall, p.base.cpu += f.cpu, p.base.wall += f.wall;
    }
  }
  p.frames = static_cast<double>(blocks) * frames * static_cast<double>(state.iterations());
  return p;
}

}  // namespace

// Takes its ratios on CPU time, because showing a frame in a window can include waiting for the
// display. Each game frame is 100 ms of game time and one present().
void windowFrames(benchmark::State& state, const std::string& screen, const Route& route) {
  GameRun run(false);
  App& app = run.app();
  WindowOptions wo;
  wo.contentWidth = app.contentWidth();
  wo.contentHeight = app.contentHeight();
  WindowHost host(wo, app.resources(), app.fonts());
  if (!host.ok()) {
    state.SkipWithError(("no window: " + host.error()).c_str());
    return;
  }
  host.setRoot(&app.stage());
  app.launch();
  route(run);
  // Read from the window as it really is, since the display may have limited its size; the floor
  // then asks for as many pixels.
  const RenderView view = host.view();
  LayerFloor floor(view.pixelWidth, view.pixelHeight);
  if (!floor.ok()) {
    state.SkipWithError("no floor window");
    return;
  }
  // Both warmed up: textures loaded, layers built.
  for (int i = 0; i < 10; ++i) {
    app.advance(100);
    host.present();
    floor.frame();
  }
  double built = 0, culled = 0;
  const Pairs p = alternate(
      state, [&] { floor.frame(); },
      [&] {
        app.advance(100);
        host.present();
        built += static_cast<double>(host.stageRenderer().lastFrame().layersBuilt);
        culled += static_cast<double>(host.stageRenderer().lastFrame().culled);
      },
      false);
  const Cost& game = p.game;
  const Cost& base = p.base;
  const double n = p.frames;
  state.counters["cpu_ms"] = game.cpu / n * 1e3;
  state.counters["wall_ms"] = game.wall / n * 1e3;
  state.counters["floor_cpu_ms"] = base.cpu / n * 1e3;
  state.counters["floor_wall_ms"] = base.wall / n * 1e3;
  state.counters["layers_built"] = built;  // while measured: none when the screen has settled
  state.counters["culled_per_frame"] = culled / n;
  const Spread s = spreadOf(p.ratios);
  Row row;
  char wall[64];
  std::snprintf(wall, sizeof wall, "; wall %.1f beside %.1f", game.wall / n * 1e3, base.wall / n * 1e3);
  row.measure = "window frame, " + screen + ": CPU per frame (ms" + wall + ")";
  row.floor = "one full-screen blended layer drawn and shown, in plain SDL";
  row.section = "Window frames";
  row.floorValue = base.cpu / n * 1e3;
  row.now = game.cpu / n * 1e3;
  row.ratioLow = s.low;
  row.ratioHigh = s.high;
  report(state, row);
}

// Both sides step the same runtime by 1000 ms in turn, so each round moves the screen on by 2 s
// and the two meet it in nearly the same state. The defaults measure 8 x 200 = 1600 game seconds
// each way.
void headlessSeconds(benchmark::State& state, const std::string& screen, const Route& route) {
  GameRun run(true);
  App& app = run.app();
  app.launch();
  route(run);
  // Both ways once before measuring: the first steps of a screen cost more.
  for (int i = 0; i < 5; ++i) {
    app.runtime().advanceTo(app.runtime().now() + 1000);
    app.advance(1000);
  }
  const int blocks = envInt("MV_BENCH_FRAME_BLOCKS", 8), seconds = envInt("MV_BENCH_GAME_SECONDS", 200);
  std::vector<double> ratios;
  double game = 0, engine = 0;
  for (auto _ : state) {
    for (int b = 0; b < blocks; ++b) {
      double g = 0, e = 0;
      for (int i = 0; i < seconds; ++i) {
        e += timed([&] { app.runtime().advanceTo(app.runtime().now() + 1000); }).wall;
        g += timed([&] { app.advance(1000); }).wall;
      }
      ratios.push_back(e > 0 ? g / e : 0);
      game += g, engine += e;
    }
  }
  const double n = static_cast<double>(blocks) * seconds * static_cast<double>(state.iterations());
  // Game seconds per real second: 1600 in 0.8 s gives 2000. The row holds the inverse in
  // microseconds, here 500.
  state.counters["game_s_per_s"] = game > 0 ? n / game : 0;
  const Spread s = spreadOf(ratios);
  Row row;
  row.measure = "headless, " + screen + ": real time per game second (us)";
  row.floor = "the engine's clock alone on the same screen (no audio tick, service polling or save flush)";
  row.section = "Headless";
  row.floorValue = engine / n * 1e6;
  row.now = game / n * 1e6;
  row.ratioLow = s.low;
  row.ratioHigh = s.high;
  report(state, row);
}

namespace {

// The window or the software surface a frame-budget benchmark draws the game on, and
// the floor's own of the same kind.
class Surfaces {
 public:
  // Each branch makes floor_ last and returns early if the game's own side failed, so a null
  // floor_ tells ok() of any failure. The App is kept by reference and must outlive this object.
  Surfaces(App& app, Drawer drawer) : app_(app) {
    const int w = static_cast<int>(app.contentWidth() * kPixelsPerUnit);
    const int h = static_cast<int>(app.contentHeight() * kPixelsPerUnit);
    if (drawer == Drawer::Window) {
      WindowOptions opt;
      opt.width = w;
      opt.height = h;
      host_ = std::make_unique<WindowHost>(opt, app.resources(), app.fonts());
      if (!host_->ok()) return;
      host_->setRoot(&app.stage());
      window_ = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
      floor_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    } else {
      canvas_ = std::make_unique<SoftwareCanvas>(w, h, app.resources(), app.fonts());
      if (!canvas_->ok()) return;
      // As the screenshot of a device of content scale 2 draws.
      if (canvas_->stageRenderer()) canvas_->stageRenderer()->setDoubleImages(true);
      surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
      floor_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    }
  }
  ~Surfaces() {
    // The renderer draws into the window or the surface, so it goes before either.
    if (floor_) SDL_DestroyRenderer(floor_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  Surfaces(const Surfaces&) = delete;
  Surfaces& operator=(const Surfaces&) = delete;

  bool ok() const { return floor_ != nullptr; }
  std::string rendererName() const { return host_ ? host_->rendererName() : "software"; }
  SDL_Renderer* floorRenderer() const { return floor_; }
  // Needs ok(): exactly one of host_ and canvas_ is then set. The host draws the stage it was
  // given by setRoot(), while the canvas is handed it each time.
  void drawGame() {
    if (host_)
      host_->present();
    else
      canvas_->render(app_.stage(), app_.contentWidth(), app_.contentHeight());
  }

 private:
  App& app_;
  std::unique_ptr<WindowHost> host_;
  std::unique_ptr<SoftwareCanvas> canvas_;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* floor_ = nullptr;
};

constexpr double kFrameBudgetMs = 1000.0 / 30;

}  // namespace

void frameBudget(benchmark::State& state, const std::string& screen, const Route& route, Drawer drawer,
                 int restartEvery) {
  // Headless even for Drawer::Window: the window drawn to is the one Surfaces makes.
  GameRun run(true);
  App& app = run.app();
  app.launch();
  Surfaces surfaces(app, drawer);
  if (!surfaces.ok()) {
    state.SkipWithError("no renderer for the game or its floor");
    return;
  }
  // Declared after surfaces, so it is destroyed before the renderer it draws with.
  std::unique_ptr<PictureFloor> floor;
  // Takes the route and makes the floor of the frame it reaches; the textures of both
  // are loaded by their first frames.
  auto arrive = [&] {
    // The floor is made last, from the stage as the route and the first drawing leave it. The game
    // then moves on while the floor repeats that one frame.
    route(run);
    surfaces.drawGame();
    floor = std::make_unique<PictureFloor>(surfaces.floorRenderer(), app.stage(), app.resources(), app.fonts());
    floor->draw();
  };
  auto floorFrame = [&] {
    floor->draw();
    SDL_RenderPresent(surfaces.floorRenderer());
  };
  auto gameFrame = [&] {
    app.advance(Runtime::kFrameMs);
    surfaces.drawGame();
  };
  arrive();
  for (int i = 0; i < 5; ++i) floorFrame(), gameFrame();
  // Starts at 5 for the warm-up frames. With restartEvery at 75, the first stretch has 70 timed
  // pairs and later ones 75, because the check comes before the count and the pair after an
  // arrival is number 1. At 0 or below the route is not taken again.
  int sinceArrival = 5;
  // true picks wall time, the kind the budget is set in. A restart happens in `between`, outside
  // both timings.
  const Pairs p = alternate(state, floorFrame, gameFrame, true, [&] {
    if (restartEvery > 0 && sinceArrival >= restartEvery) {
      arrive();
      sinceArrival = 0;
    }
    ++sinceArrival;
  });
  const Cost& game = p.game;
  const Cost& base = p.base;
  const double n = p.frames;
  state.counters["cpu_ms"] = game.cpu / n * 1e3;
  state.counters["floor_cpu_ms"] = base.cpu / n * 1e3;
  state.counters["pictures"] = static_cast<double>(floor->size());
  const Spread s = spreadOf(p.ratios);
  Row row;
  char cpu[96];
  std::snprintf(cpu, sizeof cpu, "; CPU %.1f beside %.1f", game.cpu / n * 1e3, base.cpu / n * 1e3);
  row.measure = "frame, " + screen + ", " +
                (drawer == Drawer::Window ? "window (" + surfaces.rendererName() + ")" : "software") +
                ": update and draw, wall (ms" + cpu + ")";
  row.floor =
      "its " + std::to_string(floor->size()) + " pictures, texts and shapes drawn straight from textures, plain SDL";
  row.floorValue = base.wall / n * 1e3;
  row.now = game.wall / n * 1e3;
  row.ratioLow = s.low;
  row.ratioHigh = s.high;
  row.budget = kFrameBudgetMs;
  row.section = "Frame budget";
  report(state, row);
}

// Nearest rank, so the result is one of the values: of five, 0.5 gives ceil(2.5) = 3, the third
// smallest, and 0.9 gives ceil(4.5) = 5, the largest. The list is taken by value because it is
// sorted here. An empty list gives 0, and the clamp keeps a rank of 0 from reading before the
// first value.
double percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size())));
  return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

namespace {

double msSince(long long ns) { return static_cast<double>(monotonicNs() - ns) / 1e6; }

// The game's stretch: the window's own loop, left after `warm + frames` frames.
void gameStretch(WindowHost& host, App& app, int warm, int frames, std::vector<double>& times,
                 std::size_t& withLayersBuilt) {
  int ticks = 0;
  long long start = 0;
  double work = -1;  // the frame in progress: its tick, then its draw and show
  // Books the frame in progress if it is past the warm-up, then marks that there is none. The loop
  // may show nothing for a frame, so the next tick, not the showing, is what ends it.
  auto close = [&] {
    if (work >= 0 && ticks > warm) times.push_back(work);
    work = -1;
  };
  WindowCallbacks cb;
  cb.tick = [&](double ms) {
    close();
    // With warm at 15 and frames at 60, the 76th tick books frame 75 and quits without starting
    // another, which leaves 60 times.
    if (ticks == warm + frames) {
      host.requestQuit();
      return;
    }
    ++ticks;
    start = monotonicNs();
    app.advance(ms);
    // Stands if the frame is not shown; otherwise `presented` replaces it with the longer time
    // from the same start.
    work = msSince(start);
  };
  cb.presented = [&] {
    work = msSince(start);
    if (ticks > warm && host.stageRenderer().lastFrame().layersBuilt > 0) ++withLayersBuilt;
  };
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // the floor window's events are not the game's
  host.run(cb);
  // Books the last frame if the loop ended before another tick could.
  close();
}

// The floor's stretch: events, the pictures drawn and shown, then a wait for the next
// frame time, as a plain SDL program runs at 30 frames a second.
void floorStretch(SDL_Renderer* renderer, PictureFloor& floor, int warm, int frames, std::vector<double>& times) {
  constexpr double kFrameMs = 1000.0 / 30;
  // Frame times are counted from this one origin, so a late frame does not push back those after
  // it: if frame 0 takes 40 ms there is no wait, and frame 1 still aims at 66.7 ms.
  const long long origin = monotonicNs();
  for (int i = 0; i < warm + frames; ++i) {
    const long long start = monotonicNs();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    floor.draw();
    SDL_RenderPresent(renderer);
    // Taken before the wait, so idle time does not count as work.
    if (i >= warm) times.push_back(msSince(start));
    const double wait = (i + 1) * kFrameMs - msSince(origin);
    if (wait > 0) SDL_Delay(static_cast<Uint32>(wait));
  }
}

}  // namespace

// The route is taken once per pair, from wherever the last stretch left the game, so it must work
// from any screen, as toBusyDay() does. The floor runs first, and the App does not advance
// meanwhile, so the game's stretch starts from the very moment the floor shows.
LoopFrames windowLoopFrames(const Route& route, int warmFrames, int frames, int pairs) {
  LoopFrames out;
  GameRun run(false);
  App& app = run.app();
  const int w = static_cast<int>(app.contentWidth() * kPixelsPerUnit);
  const int h = static_cast<int>(app.contentHeight() * kPixelsPerUnit);
  WindowOptions wo;
  wo.contentWidth = app.contentWidth();
  wo.contentHeight = app.contentHeight();
  wo.width = w;
  wo.height = h;
  // Side by side, so that neither window covers the other: a covered window shows less.
  wo.left = w;
  wo.top = 0;
  WindowHost host(wo, app.resources(), app.fonts());
  if (!host.ok()) return out;
  host.setRoot(&app.stage());
  SDL_Window* window =
      SDL_CreateWindow("floor", 0, 0, w, h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!renderer) {
    if (window) SDL_DestroyWindow(window);
    return out;
  }
  app.launch();
  out.rendererName = host.rendererName();
  for (int p = 0; p < pairs; ++p) {
    route(run);
    std::vector<double> game, floorTimes;
    {
      // The inner block ends the floor before the game's stretch, and so before its renderer is
      // destroyed.
      PictureFloor floor(renderer, app.stage(), app.resources(), app.fonts());
      out.pictures = floor.size();
      floorStretch(renderer, floor, warmFrames, frames, floorTimes);
    }
    gameStretch(host, app, warmFrames, frames, game, out.framesWithLayersBuilt);
    // Percentiles kept per pair let a caller compare game and floor at one moment; the pooled
    // times below give one figure over all pairs.
    out.gameP50.push_back(percentile(game, 0.5)), out.floorP50.push_back(percentile(floorTimes, 0.5));
    out.gameP90.push_back(percentile(game, 0.9)), out.floorP90.push_back(percentile(floorTimes, 0.9));
    out.game.insert(out.game.end(), game.begin(), game.end());
    out.floor.insert(out.floor.end(), floorTimes.begin(), floorTimes.end());
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  out.ok = !out.game.empty() && !out.floor.empty();
  return out;
}

}  // namespace mv::bench
