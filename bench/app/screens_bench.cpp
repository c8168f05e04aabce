// Every screen that exists, redrawn in a window and run headless. A new screen adds
// its own two lines in its own file, with the route that reaches it.
#include "support/Game.h"

namespace mv::bench {

BENCHMARK_CAPTURE(windowFrames, title, std::string("title"), toTitle)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(windowFrames, cash, std::string("cash"), toCash)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(windowFrames, result, std::string("result"), toResult)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(windowFrames, cast, std::string("cast"), toCast)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(headlessSeconds, title, std::string("title"), toTitle)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(headlessSeconds, cash, std::string("cash"), toCash)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(headlessSeconds, result, std::string("result"), toResult)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(headlessSeconds, cast, std::string("cast"), toCast)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace mv::bench
