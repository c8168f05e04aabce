// How fast the engine's clock runs headless: virtual seconds simulated per real second
// with 20 repeating timers and 50 transitions in flight (and a few sprites and an
// emitter stepping on every frame).
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/display/Display.h"
#include "platform/runtime/Runtime.h"

namespace mv {
namespace {

// Builds a stage kept busy by repeating timers and endless transitions, then advances its runtime
// one virtual second per benchmark iteration. Members are declared in dependency order: the
// runtime needs the stage and the scope needs the runtime, so the scope is destroyed first.
// Callbacks capture this, so a Scene must stay where it was built.
struct Scene {
  Stage stage{320, 568};
  Runtime runtime{&stage};
  Scope scope{runtime};
  std::vector<Ref<Rect>> rects;
  long ticks = 0;

  explicit Scene(bool animated) {
    for (int i = 0; i < 20; ++i)
      runtime.performWithDelay(scope, 100 + 10 * i, [this](TimerEvent&) { ++ticks; }, 0);
    for (int i = 0; i < 50; ++i) {
      auto r = newRect(stage, 10 + 6 * i, 20 + 10 * i, 20, 20);
      // Pushed before loop(), which derives the duration from the vector's size.
      rects.push_back(r);
      loop(r, 1);
    }
    if (animated) {
      auto sheet = newImageSheet("art/star.png", {36, 34, 6, 72, 102});
      for (int i = 0; i < 5; ++i) {
        auto s = newSprite(stage, sheet, {{.name = "gleam", .count = 6, .time = 500}});
        s->play();
      }
      newEmitter(stage, {{"maxParticles", 60}, {"particleLifespan", 1}, {"speed", 100}, {"angleVariance", 360}});
    }
  }

  // Back and forth forever, restarted from each completion.
  void loop(const Ref<Rect>& r, int dir) {
    // The callback holds the rectangle weakly, so a pending transition doesn't keep it alive;
    // rects does.
    std::weak_ptr<Rect> weak = r;
    TweenParams p;
    p.x = dir > 0 ? 300 : 20;
    p.rotation = dir > 0 ? 360 : 0;
    p.alpha = dir > 0 ? 0.2 : 1;
    // First legs see sizes 1 to 50 and take 707, 714, up to 1043 ms, then 700 for the last.
    // Restarts see 50, so they take 700 ms, and the offsets from the first legs keep completions
    // spread out.
    p.time = 700 + 7 * static_cast<double>(rects.size() % 50);
    p.easing = easing::inOutQuad;
    p.onComplete = [this, weak, dir] {
      if (auto s = weak.lock()) loop(s, -dir);
    };
    runtime.transitionTo(scope, r, p);
  }
};

void runVirtualSeconds(benchmark::State& state, bool animated) {
  Scene scene(animated);
  for (auto _ : state) {
    scene.runtime.advanceBy(1000);
    benchmark::DoNotOptimize(scene.ticks);
  }
  // One iteration is one virtual second, so 5000 iterations in 2 measured seconds give 2500.
  state.counters["virtual_s_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                         benchmark::Counter::kIsRate);
  state.counters["transitions"] = static_cast<double>(scene.runtime.numTransitions());
}

void BM_HeadlessTimersAndTransitions(benchmark::State& state) { runVirtualSeconds(state, false); }
void BM_HeadlessWithSpritesAndEmitter(benchmark::State& state) { runVirtualSeconds(state, true); }

BENCHMARK(BM_HeadlessTimersAndTransitions)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeadlessWithSpritesAndEmitter)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mv
