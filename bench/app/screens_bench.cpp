// Every screen that exists, redrawn in a window and run headless. A new screen adds
// its own two lines in its own file, with the route that reaches it. The title, the
// to-do list and the stats screen also against the frame budget, with both renderers
// (the busy day's are in day/day_bench.cpp).
#include "support/Game.h"

namespace mv::bench {

BENCHMARK_CAPTURE(windowFrames, title, std::string("title"), toTitle)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(windowFrames, cash, std::string("cash"), toCash)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(windowFrames, result, std::string("result"), toResult)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(windowFrames, cast, std::string("cast"), toCast)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(headlessSeconds, title, std::string("title"), toTitle)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(headlessSeconds, cash, std::string("cash"), toCash)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(headlessSeconds, result, std::string("result"), toResult)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(headlessSeconds, cast, std::string("cast"), toCast)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(frameBudget, title_window, std::string("title"), toTitle, Drawer::Window, 0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(frameBudget, title_software, std::string("title"), toTitle, Drawer::Software, 0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(frameBudget, todo_window, std::string("todo"), toTodo, Drawer::Window, 0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(frameBudget, todo_software, std::string("todo"), toTodo, Drawer::Software, 0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(frameBudget, stats_window, std::string("stats"), toStats, Drawer::Window, 0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(frameBudget, stats_software, std::string("stats"), toStats, Drawer::Software, 0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace mv::bench
