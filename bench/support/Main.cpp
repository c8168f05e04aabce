// The benchmark runner: Google Benchmark's usual output, then the table of figures
// beside their floors.
#include <benchmark/benchmark.h>

#include <iostream>

#include "support/Table.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  mv::bench::TableReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printTable(std::cout);
  benchmark::Shutdown();
  return 0;
}
