#pragma once

// The benchmark command ends with one table: each figure of the real game beside its
// floor (what the least program doing the same job costs), the ratio of the two, the
// spread of that ratio over the repeated pairs, and the aim. The same rows can be
// written as a Markdown report, one table a section.

#include <benchmark/benchmark.h>

#include <iosfwd>
#include <string>
#include <vector>

namespace mv::bench {

struct Row {
  std::string measure;  // what is measured, with its unit: "idle title in a window, CPU (% of a core)"
  std::string floor;    // what the floor program does
  double floorValue = 0;
  double now = 0;
  double aim = 0;             // the highest ratio allowed; 0: none
  bool aimEveryPair = false;  // the aim holds for the highest ratio of the pairs too
  // Lowest and highest ratio of the repeated pairs (both 0: one pair).
  double ratioLow = 0, ratioHigh = 0;
  // The most `now` may be, in its own unit (a frame's 33.3 ms); 0: none.
  double budget = 0;
  // The report's table that lists the row; empty: "Other figures".
  std::string section;
};

// Reports the row through the benchmark's counters ("now", "floor", "ratio", "aim",
// "budget") and label; the table lists every benchmark that reported one.
void report(benchmark::State& state, const Row& row);

// The median, lowest and highest of a set of figures.
struct Spread {
  double median = 0, low = 0, high = 0;
};
Spread spreadOf(std::vector<double> values);

// Shows the benchmarks as Google Benchmark's console does, then the table of rows.
class TableReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;
  void printTable(std::ostream& out) const;
  // The rows as Markdown: a table for each section, in the order of `sections`, then
  // any other section in the order its rows came.
  void writeMarkdown(std::ostream& out, const std::vector<std::string>& sections) const;

 private:
  std::vector<Row> rows_;
};

}  // namespace mv::bench
