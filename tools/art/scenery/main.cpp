// Scenery picture generator: mv_art_scenery <art dir> draws every scenery picture.
#include "Scenery.h"

#include <algorithm>
#include <cstdio>

// Collects the jobs of all picture groups first, then runs them together against the given
// directory. A wrong number of arguments prints the usage and ends with status 2 before anything
// is queued.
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

  art::runJobs(jobs, outDir);
  std::printf("scenery: %zu pictures\n", jobs.size());
  return 0;
}
