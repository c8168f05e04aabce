// A clean optimised build of the game from this source tree, as scripts/play builds
// it (Ninja when installed, no tests), with the benchmark's job count: its wall time beside the
// time the same compile work would take spread evenly over the jobs (total CPU /
// jobs). MV_BENCH_BUILD_JOBS sets the job count (default: one per core).
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/Process.h"
#include "support/Table.h"

namespace mv::bench {

namespace {

struct Step {
  bool ok = false;
  double wall = 0, cpu = 0;  // seconds; cpu: every process it waited for
};

Step runStep(const std::vector<std::string>& argv) {
  Step s;
  const long long t0 = monotonicNs();
  Child child(argv);
  if (!child.started()) return s;
  while (child.readLine(600'000)) {
  }
  const Child::Exit e = child.finish(false);
  s.ok = e.status == 0;
  s.wall = static_cast<double>(monotonicNs() - t0) / 1e9;
  s.cpu = e.cpuSeconds;
  return s;
}

bool haveNinja() { return access("/usr/bin/ninja", X_OK) == 0 || access("/usr/local/bin/ninja", X_OK) == 0; }

}  // namespace

void cleanBuild(benchmark::State& state) {
  const int jobs = envInt("MV_BENCH_BUILD_JOBS", static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)));
  TempFolder dir;
  std::vector<std::string> configure = {
      MV_CMAKE, "-S", MV_SOURCE_DIR, "-B", dir.path(), "-DCMAKE_BUILD_TYPE=Release", "-DMUNCHVALE_BUILD_TESTS=OFF"};
  if (haveNinja()) configure.insert(configure.end(), {"-G", "Ninja"});
  Step build;
  for (auto _ : state) {
    if (!runStep(configure).ok) return state.SkipWithError("configure failed");
    build = runStep({MV_CMAKE, "--build", dir.path(), "-j" + std::to_string(jobs)});
  }
  if (!build.ok) return state.SkipWithError("the build failed");
  state.counters["cpu_s"] = build.cpu;
  state.counters["jobs"] = jobs;
  Row row;
  row.measure =
      "clean Release build, " + std::to_string(jobs) + " jobs (" + (haveNinja() ? "Ninja" : "Make") + "), wall (s)";
  row.floor = "total compile CPU / jobs: the same work spread evenly over the jobs";
  row.floorValue = build.cpu / jobs;
  row.now = build.wall;
  row.aim = 1.4;
  row.section = "Build";
  report(state, row);
}
BENCHMARK(cleanBuild)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace mv::bench
