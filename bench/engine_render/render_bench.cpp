// Frame cost of a busy screen (update plus draw) with the software renderer and with
// the window's renderer, and the CPU an idle window takes.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Display.h"
#include "platform/render/Fonts.h"
#include "platform/render/Renderer.h"
#include "platform/render/Resources.h"
#include "platform/render/WindowHost.h"

namespace mv {
namespace {

constexpr double kContentW = 320, kContentH = 568;
constexpr int kPixelW = 640, kPixelH = 1136;

// Small base images of the built assets (icons, buttons, props) with their natural
// sizes, as a screen shows them; their _2x files are drawn at this scale.
struct ArtFile {
  std::string file;
  double w, h;
};
std::vector<ArtFile> artFiles(const Resources& res) {
  std::vector<ArtFile> files;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(res.assetsDir() / "art", ec)) {
    const std::string name = e.path().filename().string();
    if (e.path().extension() != ".png" || name.find("_2x") != std::string::npos) continue;
    const auto size = pngSize(e.path().string());
    if (size && size->width <= 96 && size->height <= 96)
      files.push_back({"art/" + name, static_cast<double>(size->width), static_cast<double>(size->height)});
  }
  std::sort(files.begin(), files.end(), [](const ArtFile& a, const ArtFile& b) { return a.file < b.file; });
  if (files.empty()) files.push_back({"art/missing.png", 40, 40});
  return files;
}

// 300 images, 50 lines and 20 texts spread over the screen.
struct BusyScene {
  explicit BusyScene(std::shared_ptr<Fonts> fonts) : stage(kContentW, kContentH, std::make_shared<TtfTextMeasurer>(fonts)) {
    const auto files = artFiles(resources);
    for (int i = 0; i < 300; ++i) {
      const ArtFile& art = files[static_cast<std::size_t>(i) % files.size()];
      auto img = newImage(stage, art.file, art.w, art.h);
      img->x = (i * 37) % 320;
      img->y = (i * 53) % 568;
      img->rotation = i % 10 == 0 ? 15 : 0;
      images.push_back(img);
    }
    for (int i = 0; i < 50; ++i) {
      auto l = newLine(stage, 10, i * 11, 310, i * 11 + 20);
      l->strokeWidth = 1 + i % 4;
      l->strokeColor = {0.2, 0.4, 0.9, 1};
    }
    for (int i = 0; i < 20; ++i) {
      TextOptions o;
      o.text = "Day " + std::to_string(i + 1) + ": 120 coins";
      o.font = i % 2 ? "Marker Felt" : "system";
      o.size = 16;
      o.x = 160;
      o.y = 20 + i * 27;
      newText(stage, o);
    }
  }

  // What a frame of the game does to the tree: things move.
  void update(int frame) {
    for (std::size_t i = 0; i < images.size(); i += 3) {
      images[i]->x = static_cast<double>((i * 37 + frame) % 320);
      images[i]->alpha = 0.5 + 0.5 * ((frame + i) % 2);
    }
  }

  Resources resources;
  Stage stage;
  std::vector<Ref<Image>> images;
};

void BM_SoftwareFrame(benchmark::State& state) {
  auto fonts = std::make_shared<Fonts>();
  BusyScene scene(fonts);
  SoftwareCanvas canvas(kPixelW, kPixelH, scene.resources, *fonts);
  canvas.render(scene.stage, kContentW, kContentH);  // loads the textures
  int frame = 0;
  for (auto _ : state) {
    scene.update(frame++);
    canvas.render(scene.stage, kContentW, kContentH);
  }
}
BENCHMARK(BM_SoftwareFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void BM_WindowFrame(benchmark::State& state) {
  auto fonts = std::make_shared<Fonts>();
  BusyScene scene(fonts);
  WindowOptions opt;
  opt.contentWidth = kContentW;
  opt.contentHeight = kContentH;
  opt.width = kPixelW;
  opt.height = kPixelH;
  WindowHost host(opt, scene.resources, *fonts);
  if (!host.ok()) {
    state.SkipWithError(("no window: " + host.error()).c_str());
    return;
  }
  host.setRoot(&scene.stage);
  host.present();  // loads the textures
  int frame = 0;
  for (auto _ : state) {
    scene.update(frame++);
    host.present();
  }
  const RenderView v = host.view();
  state.SetLabel(host.rendererName() + " " + std::to_string(v.pixelWidth) + "x" + std::to_string(v.pixelHeight) + " px");
}
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Runs the real main loop for 10 s over a still screen; cpu_share is the CPU time
// used as a share of one core.
void BM_IdleWindowCpu(benchmark::State& state) {
  auto fonts = std::make_shared<Fonts>();
  BusyScene scene(fonts);
  WindowOptions opt;
  opt.width = kPixelW;
  opt.height = kPixelH;
  WindowHost host(opt, scene.resources, *fonts);
  if (!host.ok()) {
    state.SkipWithError(("no window: " + host.error()).c_str());
    return;
  }
  host.setRoot(&scene.stage);
  host.present();  // loads the textures before the measurement
  double share = 0;
  for (auto _ : state) {
    const double cpu0 = cpuSeconds();
    const auto wall0 = std::chrono::steady_clock::now();
    double elapsed = 0;
    WindowCallbacks cb;
    cb.tick = [&](double ms) {
      elapsed += ms;
      if (elapsed >= 10'000) host.requestQuit();
    };
    host.run(cb);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    share = (cpuSeconds() - cpu0) / wall;
  }
  state.counters["cpu_share"] = share;
  state.counters["frames_drawn"] = static_cast<double>(host.framesDrawn());
  state.counters["frames_skipped"] = static_cast<double>(host.framesSkipped());
}
BENCHMARK(BM_IdleWindowCpu)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace mv
