// The to-do list on the real screen, through the App (headless, real fonts): building
// the list with all 77 rows of the catalogue, and one frame of a finger scrolling it
// (the touch, the frame step and the software drawing of the 640 x 1136 screen).
//
// Floors, the least the same work can cost:
// - building: the same display objects of 77 rows (background, icon, three texts,
//   coin) made in a bare group, with no list widget, screen or catalogue;
// - scrolling: drawing the same screen with the list's content moved by hand, with
//   no touch handling and no frame step.
// Each benchmark reports its row of the table (support/Table.h): figure, floor, ratio.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Screens.h"
#include "business/Catalogue.h"
#include "business/Todo.h"
#include "platform/render/Fonts.h"
#include "platform/render/Renderer.h"
#include "support/Table.h"

namespace mv {
namespace {

// A launched headless App showing the to-do list.
struct TodoApp {
  std::string dir;
  std::unique_ptr<App> app;

  TodoApp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mv-bench-todo-XXXXXX").string();
    dir = ::mkdtemp(pattern.data()) ? pattern : std::string(".");
    std::string error;
    auto launch = parseOptions({"--headless", "--offline", "--seed", "1", "--data-dir", dir}, error);
    AppOptions o;
    o.launch = *launch;
    o.registerScreens = registerScreens;
    app = std::make_unique<App>(o);
    app->launch();
    app->gs().num_days = 40;
    app->gs().player_cash = 100000;
    app->scenes().gotoScene("todo", false);
    app->scenes().applyPending();
  }
  ~TodoApp() {
    app.reset();
    std::error_code ec;
    if (dir != ".") std::filesystem::remove_all(dir, ec);
  }
  TodoScreen& screen() { return *dynamic_cast<TodoScreen*>(app->scenes().current()); }
};

std::vector<CatalogueRow> allRows(const GameState& s) {
  std::vector<CatalogueRow> rows;
  for (const CatalogueEntry& e : catalogueEntries()) rows.push_back(catalogueRow(e, s));
  return rows;
}

// Mean nanoseconds of `reps` runs of `work`.
template <class F>
double meanNs(int reps, F&& work) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < reps; ++i) work();
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / reps;
}

// The figure of the loop just run beside its floor, as a row of the table (in ms).
void reportAgainstFloor(benchmark::State& state, double loopNs, double floorNs, const std::string& measure,
                        const std::string& floor) {
  const double figure = loopNs / static_cast<double>(state.iterations());
  state.counters["floor_us"] = floorNs / 1000;
  bench::Row row;
  row.measure = measure;
  row.floor = floor;
  row.floorValue = floorNs / 1e6;
  row.now = figure / 1e6;
  row.section = "Lists";
  bench::report(state, row);
}

// The floor of building: the same objects for each row in a bare group.
void buildBareRows(Group& parent, const std::vector<CatalogueRow>& rows) {
  auto g = newGroup(parent);
  double y = 0;
  for (const CatalogueRow& r : rows) {
    auto row = newGroup(*g);
    row->y = y;
    const double h = r.itemtype == kCategoryRow ? 20 : 40;
    newRect(*row, 160, h / 2, 320, h);
    TextOptions o;
    o.text = r.title;
    o.font = "systemBold";
    benchmark::DoNotOptimize(newText(*row, o)->width());
    if (r.itemtype != kCategoryRow) {
      newImage(*row, "art/bg_list.png", 320, 40);
      newImage(*row, r.image, 38, 38);
      o.text = r.subtitle;
      o.font = "system";
      benchmark::DoNotOptimize(newText(*row, o)->width());
      o.text = std::to_string(r.price);
      benchmark::DoNotOptimize(newText(*row, o)->width());
      newImage(*row, "art/icon_coins.png", 14, 13);
    }
    y += h;
  }
  g->removeSelf();
}

void BM_TodoList77_Build(benchmark::State& state) {
  TodoApp t;
  const auto rows = allRows(t.app->gs());
  meanNs(50, [&] { buildBareRows(t.screen().view(), rows); });  // warm the fonts' caches
  const double floorNs = meanNs(1000, [&] { buildBareRows(t.screen().view(), rows); });
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) t.screen().showRows(rows);
  const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  state.counters["rows"] = static_cast<double>(t.screen().list()->numRows());
  reportAgainstFloor(state, ns, floorNs, "to-do list, building its 77 rows (ms)",
                     "the same display objects of 77 rows made in a bare group");
}

struct Drawing {
  SoftwareCanvas canvas;
  explicit Drawing(App& app) : canvas(app.pixelWidth(), app.pixelHeight(), app.resources(), app.fonts()) {
    if (canvas.stageRenderer()) canvas.stageRenderer()->setDoubleImages(true);
  }
  void draw(App& app) { canvas.render(app.stage(), app.contentWidth(), app.contentHeight()); }
};

// A finger dragging the list up and down: one touch move, one frame of the game
// clock (33 ms) and the drawing of the screen, per iteration. The floor draws the
// same screen with the list's content moved by hand.
void BM_TodoList77_ScrollFrame(benchmark::State& state) {
  TodoApp t;
  App& app = *t.app;
  t.screen().showRows(allRows(app.gs()));
  Drawing d(app);
  d.draw(app);
  TableView* list = t.screen().list();
  const double lowest = list->viewHeight() - list->contentHeight();
  int frame = 0;
  const double floorNs = meanNs(60, [&] {
    list->scrollToY(lowest * ((frame++ % 60) / 60.0));
    d.draw(app);
  });
  list->scrollToY(0);

  app.stage().dispatchTouch(TouchEvent::Phase::Began, 1, 160, 300);
  double y = 300, dy = -8;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    y += dy;
    if (y < 80 || y > 400) dy = -dy;
    app.stage().dispatchTouch(TouchEvent::Phase::Moved, 1, 160, y);
    app.advance(Runtime::kFrameMs);
    d.draw(app);
  }
  const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  app.stage().dispatchTouch(TouchEvent::Phase::Ended, 1, 160, y);
  reportAgainstFloor(state, ns, floorNs, "to-do list, a frame of a finger scrolling it, software (ms)",
                     "the same screen drawn with the list's content moved by hand");
}

BENCHMARK(BM_TodoList77_Build)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TodoList77_ScrollFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mv
