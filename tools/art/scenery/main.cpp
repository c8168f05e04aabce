// Scenery picture generator: mv_art_scenery <art dir> draws every scenery picture.
#include "Scenery.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <art dir>\n", argv[0]);
    return 2;
  }
  const std::string outDir = argv[1];
  scenery::Jobs jobs;
  scenery::addBackgrounds(jobs);
  scenery::addStall(jobs);
  scenery::addFood(jobs);
  scenery::addItems(jobs);
  scenery::addEffects(jobs);
  scenery::addPapers(jobs);
  scenery::addTitle(jobs);

  // Every job owns its cairo surfaces, so the jobs run freely on a few threads.
  std::atomic<size_t> next{0};
  unsigned n = std::max(1u, std::min(6u, std::thread::hardware_concurrency()));
  std::vector<std::thread> workers;
  for (unsigned i = 0; i < n; ++i) {
    workers.emplace_back([&]() {
      for (size_t j; (j = next.fetch_add(1)) < jobs.size();) jobs[j].run(outDir);
    });
  }
  for (auto& t : workers) t.join();
  std::printf("scenery: %zu pictures\n", jobs.size());
  return 0;
}
