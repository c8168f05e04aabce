// One busy frame of the business day, update and draw, through the App: a rainy day at the
// truck with every tray and carried item, smudges on the counter and the clean button's
// badge, a customer with her order in the balloon, an order being built and a restock
// running. Drawn with the window's renderer and with the software renderer at 640 x 1136,
// each beside its floor: the same pictures and rain drops at the same places, drawn once
// each straight from their textures (the drops as filled quads) with SDL and nothing else.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Options.h"
#include "app/Screens.h"
#include "automation/Driver.h"
#include "platform/display/Display.h"
#include "platform/render/Fonts.h"
#include "platform/render/Renderer.h"
#include "platform/render/WindowHost.h"

namespace mv {
namespace {

using json = nlohmann::json;

constexpr int kPixelW = 640, kPixelH = 1136;
constexpr double kPixelsPerUnit = 2;
// Frames of one busy stretch: the order stays on the mat and the restock runs for all of them.
constexpr int kStretchFrames = 75;

double processCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9;
}

double wallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Wall and CPU time of a stretch of work, summed.
struct Stopwatch {
  double wall = 0, cpu = 0;
  long count = 0;
  template <class F>
  void time(F&& f) {
    const double w0 = wallSeconds(), c0 = processCpuSeconds();
    f();
    cpu += processCpuSeconds() - c0;
    wall += wallSeconds() - w0;
    ++count;
  }
  double wallMs() const { return count ? 1000 * wall / count : 0; }
  double cpuMs() const { return count ? 1000 * cpu / count : 0; }
};

// The App on the day screen at a busy moment.
class BusyDay {
 public:
  BusyDay() : dir_(std::filesystem::temp_directory_path() / ("munchvale-bench-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir_);
    std::string error;
    auto launch = parseOptions({"--headless", "--data-dir", dir_.string(), "--seed", "3", "--offline"}, error);
    AppOptions o;
    o.launch = *launch;
    o.registerScreens = registerScreens;
    app_ = std::make_unique<App>(o);
    app_->launch();
    driver_ = std::make_unique<Driver>(*app_);
  }
  ~BusyDay() {
    driver_.reset();
    app_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  App& app() { return *app_; }

  // A new rainy day: nine orders leave three smudges and the badge, then the next
  // customer orders, cartons of corndogs go on the mat and the empty hot sauce is being
  // restocked.
  void start() {
    for (std::uint32_t seed = 3;; ++seed) {
      app_->random.seed(seed);
      enter();
      if (run({{"op", "day"}})["day"]["raining"].get<bool>() || seed > 200) break;
    }
    for (int served = 0; served < 40 && run({{"op", "day"}})["day"]["dirt"].get<int>() < 9; ++served) serve();
    untilOrder();
    tapTray(kCartons);
    tapTray(kCorndogs);
    run({{"op", "tap"}, {"x", 280}, {"y", 492}});  // the hot sauce's restock button
    app_->advance(200);
  }

  void frame() { app_->advance(Runtime::kFrameMs); }

 private:
  // Tray centres on 568-unit content; a tap left of the centre misses the restock button.
  struct Spot {
    double x, y;
  };
  static constexpr Spot kGravy{40, 492}, kSticks{118, 492}, kCartons{202, 492}, kFries{85, 437},
      kCorndogs{235, 437}, kKwekKwek{85, 383}, kFishballs{235, 383};

  void tapTray(Spot s) { run({{"op", "tap"}, {"x", s.x - 30}, {"y", s.y}}); }

  void untilOrder() {
    for (int i = 0; i < 50 && !run({{"op", "day"}})["day"]["order_open"].get<bool>(); ++i) app_->advance(100);
  }

  // Serves the stated order; one that wants the (empty) hot sauce goes without, and is wrong.
  void serve() {
    untilOrder();
    const json w = run({{"op", "day"}})["day"]["wanted"];
    tapTray(w["prep"] == 1 ? kSticks : kCartons);
    static constexpr Spot kFoods[] = {kFishballs, kCorndogs, kFries, kKwekKwek};
    tapTray(kFoods[w["type"].get<int>() - 1]);
    if (w["sauce"] == 1) tapTray(kGravy);
    run({{"op", "drag"}, {"from", {160, 530}}, {"to", {210, 250}}});
    app_->advance(600);
  }

  void enter() {
    run({{"op", "set_state"},
         {"fields",
          {{"player_cash", 5000}, {"foodcart_level", 5}, {"foodtray_level", 3}, {"selected_location", 5},
           {"corndogs_level", 2}, {"fries_level", 2}, {"kk_level", 2}, {"fishballs_level", 2}, {"gravy_level", 2},
           {"hotsauce_level", 2}, {"supply_sticks", 20}, {"supply_cartons", 8}, {"supply_corndogs", 36},
           {"supply_fries", 50}, {"supply_fishballs", 12}, {"supply_kk", 30}, {"supply_gravy", 10},
           {"supply_hotsauce", 0}, {"sel_menu", 1}, {"timeLimit", 1200}, {"sel_speakers", 1}, {"speakers_level", 2}, {"sel_goldencat", 1},
           {"sel_sbox", 0}, {"sel_teddy", 1}, {"charm_level", 2}, {"sel_tipjar", 1}, {"tipjar_level", 2},
           {"sfx", 1}}}});
    app_->scenes.gotoScene("sim", false);
    app_->scenes.applyPending();
  }

  json run(const json& command) {
    json reply = driver_->handle(command);
    if (!reply.value("ok", false))
      std::fprintf(stderr, "bench: %s -> %s\n", command.dump().c_str(), reply.dump().c_str());
    return reply;
  }

  std::filesystem::path dir_;
  std::unique_ptr<App> app_;
  std::unique_ptr<Driver> driver_;
};

// The floor: every picture of a frame with its place, colour and opacity, drawn with
// the same SDL renderer kind from textures loaded once.
class Floor {
 public:
  Floor(SDL_Renderer* renderer, const Stage& stage, const Resources& resources, Fonts& fonts) : renderer_(renderer) {
    collect(stage, resources, fonts);
  }
  ~Floor() {
    for (auto& [path, tex] : textures_) SDL_DestroyTexture(tex);
    for (SDL_Texture* t : texts_) SDL_DestroyTexture(t);
  }
  Floor(const Floor&) = delete;
  Floor& operator=(const Floor&) = delete;

  void draw() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const Item& it : items_) {
      if (it.line) {
        static constexpr int kQuad[] = {0, 1, 2, 0, 2, 3};
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer_, nullptr, it.quad, 4, kQuad, 6);
        continue;
      }
      if (!it.texture) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, it.r, it.g, it.b, it.a);
        SDL_RenderFillRectF(renderer_, &it.dest);
        continue;
      }
      SDL_SetTextureBlendMode(it.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureColorMod(it.texture, it.r, it.g, it.b);
      SDL_SetTextureAlphaMod(it.texture, it.a);
      SDL_RenderCopyF(renderer_, it.texture, it.hasSrc ? &it.src : nullptr, &it.dest);
    }
  }

  std::size_t size() const { return items_.size(); }

 private:
  struct Item {
    SDL_Texture* texture = nullptr;  // null: a filled rectangle
    bool hasSrc = false;
    SDL_Rect src{};
    SDL_FRect dest{};
    Uint8 r = 255, g = 255, b = 255, a = 255;
    bool line = false;  // a line drawn as one filled quad
    SDL_Vertex quad[4]{};
  };

  static Uint8 byte(double v) { return static_cast<Uint8>(std::clamp(v, 0.0, 1.0) * 255 + 0.5); }

  SDL_Texture* texture(const std::string& path) {
    auto it = textures_.find(path);
    if (it != textures_.end()) return it->second;
    SDL_Texture* t = IMG_LoadTexture(renderer_, path.c_str());
    if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);  // filtered like the game's pictures
    textures_[path] = t;
    return t;
  }

  void add(const DisplayObject& o, SDL_Texture* tex, const SDL_Rect* src, Color colour) {
    const Bounds b = o.contentTransform().applyBox(o.localBox());
    Item it;
    it.texture = tex;
    if (src) {
      it.hasSrc = true;
      it.src = *src;
    }
    it.dest = {static_cast<float>(b.xMin * kPixelsPerUnit), static_cast<float>(b.yMin * kPixelsPerUnit),
               static_cast<float>(b.width() * kPixelsPerUnit), static_cast<float>(b.height() * kPixelsPerUnit)};
    const Color tint = o.effectiveTint();
    it.r = byte(colour.r * tint.r);
    it.g = byte(colour.g * tint.g);
    it.b = byte(colour.b * tint.b);
    it.a = byte(colour.a * o.effectiveAlpha());
    items_.push_back(it);
  }

  void addLine(const Line& line) {
    const auto& pts = line.points();
    if (pts.size() < 2) return;
    const Transform m = line.contentTransform();
    const Point a = m.apply(pts[0].x, pts[0].y), b = m.apply(pts[1].x, pts[1].y);
    const double dx = (b.x - a.x) * kPixelsPerUnit, dy = (b.y - a.y) * kPixelsPerUnit;
    const double len = std::hypot(dx, dy);
    if (len <= 0) return;
    const double half = line.strokeWidth * kPixelsPerUnit / 2;
    const double nx = -dy / len * half, ny = dx / len * half;
    const Color c = line.strokeColor;
    const SDL_Color colour{byte(c.r), byte(c.g), byte(c.b), byte(c.a * line.effectiveAlpha())};
    auto vertex = [&](double x, double y) {
      return SDL_Vertex{{static_cast<float>(x), static_cast<float>(y)}, colour, {0, 0}};
    };
    const double ax = a.x * kPixelsPerUnit, ay = a.y * kPixelsPerUnit;
    Item it;
    it.line = true;
    it.quad[0] = vertex(ax + nx, ay + ny);
    it.quad[1] = vertex(ax + dx + nx, ay + dy + ny);
    it.quad[2] = vertex(ax + dx - nx, ay + dy - ny);
    it.quad[3] = vertex(ax - nx, ay - ny);
    items_.push_back(it);
  }

  void collect(const DisplayObject& o, const Resources& resources, Fonts& fonts) {
    if (!o.isVisible || o.alpha <= 0) return;
    switch (o.kind()) {
      case ObjectKind::Group:
      case ObjectKind::Widget:
        for (const auto& c : static_cast<const Group&>(o).children()) collect(*c, resources, fonts);
        break;
      case ObjectKind::Image:
        add(o, texture(resources.imagePath(static_cast<const Image&>(o).file(), kPixelsPerUnit)), nullptr, {});
        break;
      case ObjectKind::Sprite: {
        const auto& s = static_cast<const Sprite&>(o);
        const FrameRect f = s.frameRect();
        const SDL_Rect src{f.x, f.y, f.w, f.h};
        add(o, texture(resources.path(s.sheet().file())), &src, {});
        break;
      }
      case ObjectKind::Text: {
        const auto& t = static_cast<const Text&>(o);
        TTF_Font* font = fonts.font(t.font, static_cast<int>(t.size * kPixelsPerUnit));
        SDL_Surface* surface = font ? TTF_RenderUTF8_Blended(font, t.text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
        if (!surface) break;
        SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
        if (tex) SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        texts_.push_back(tex);
        add(o, tex, nullptr, t.color);
        break;
      }
      case ObjectKind::Rect:
        add(o, nullptr, nullptr, static_cast<const Rect&>(o).fillColor);
        break;
      case ObjectKind::Line:
        addLine(static_cast<const Line&>(o));
        break;
      default: break;
    }
  }

  SDL_Renderer* renderer_;
  std::map<std::string, SDL_Texture*> textures_;
  std::vector<SDL_Texture*> texts_;
  std::vector<Item> items_;
};

void report(benchmark::State& state, const Stopwatch& frame, const Stopwatch& floor, std::size_t pictures) {
  state.counters["frame_wall_ms"] = frame.wallMs();
  state.counters["frame_cpu_ms"] = frame.cpuMs();
  state.counters["floor_wall_ms"] = floor.wallMs();
  state.counters["floor_cpu_ms"] = floor.cpuMs();
  state.counters["ratio_wall"] = floor.wallMs() > 0 ? frame.wallMs() / floor.wallMs() : 0;
  state.counters["ratio_cpu"] = floor.cpuMs() > 0 ? frame.cpuMs() / floor.cpuMs() : 0;
  state.counters["pictures"] = static_cast<double>(pictures);
}

// Runs busy frames (update and draw). After each busy stretch, untimed by the
// benchmark, as many floor frames run on `floorRenderer`, so that both meet the same
// load of the machine; then a new stretch starts.
template <class Draw>
void runFrames(benchmark::State& state, BusyDay& day, Draw&& draw, SDL_Renderer* floorRenderer) {
  Floor floor(floorRenderer, day.app().stage, day.app().resources, *day.app().fonts);
  floor.draw();  // the first frame uploads
  Stopwatch frames, floors;
  auto catchUp = [&] {
    while (floors.count < frames.count) {
      floors.time([&] {
        floor.draw();
        SDL_RenderPresent(floorRenderer);
      });
    }
  };
  int left = kStretchFrames;
  for (auto _ : state) {
    if (left-- == 0) {
      state.PauseTiming();
      catchUp();
      day.start();
      left = kStretchFrames - 1;
      state.ResumeTiming();
    }
    frames.time([&] {
      day.frame();
      draw();
    });
  }
  catchUp();
  report(state, frames, floors, floor.size());
}

void BM_DayFrameSoftware(benchmark::State& state) {
  BusyDay day;
  day.start();
  SoftwareCanvas canvas(kPixelW, kPixelH, day.app().resources, *day.app().fonts);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kPixelW, kPixelH, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* floorRenderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!canvas.ok() || !floorRenderer) {
    state.SkipWithError("no software renderer");
  } else {
    canvas.render(day.app().stage, 320, 568);  // loads the textures
    runFrames(state, day, [&] { canvas.render(day.app().stage, 320, 568); }, floorRenderer);
  }
  if (floorRenderer) SDL_DestroyRenderer(floorRenderer);
  if (surface) SDL_FreeSurface(surface);
}
BENCHMARK(BM_DayFrameSoftware)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void BM_DayFrameWindow(benchmark::State& state) {
  BusyDay day;
  day.start();
  WindowOptions opt;
  opt.width = kPixelW;
  opt.height = kPixelH;
  WindowHost host(opt, day.app().resources, *day.app().fonts);
  if (!host.ok()) {
    state.SkipWithError(("no window: " + host.error()).c_str());
    return;
  }
  host.setRoot(&day.app().stage);
  host.present();  // loads the textures

  // The floor's own window, made alike, with the same kind of renderer.
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kPixelW, kPixelH,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
  SDL_Renderer* floorRenderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (window && !floorRenderer) floorRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!floorRenderer) {
    state.SkipWithError("no floor window");
  } else {
    runFrames(state, day, [&] { host.present(); }, floorRenderer);
    const RenderView v = host.view();
    state.SetLabel(host.rendererName() + " " + std::to_string(v.pixelWidth) + "x" + std::to_string(v.pixelHeight) +
                   " px");
    SDL_DestroyRenderer(floorRenderer);
  }
  if (window) SDL_DestroyWindow(window);
}
BENCHMARK(BM_DayFrameWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
}  // namespace mv
