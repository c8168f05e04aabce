/*
 * Carries comparison rows through Google Benchmark and prints them at the end. report packs a Row
 * into a run's counters and label; ReportRuns unpacks them into rows_ and hands the console a
 * shortened label. printTable and writeMarkdown only read rows_, so they show what has been
 * reported up to the call. The counter names and the order of the label's texts must match on both
 * sides.
 */
#include "support/Table.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

namespace mv::bench {

namespace {

// The label carries the row's texts: measure, then floor, split by this character.
constexpr char kSplit = '\x1f';

// About three significant digits: 7.5 gives "7.50", 33.3 "33.3" and 250 "250", while 150000
// becomes "1.5e+05". Zero is kept out of the first branch and prints "0.00".
std::string figure(double v) {
  char buf[32];
  if (v != 0 && (v >= 1e5 || v < 0.01)) {
    std::snprintf(buf, sizeof buf, "%.3g", v);
  } else {
    std::snprintf(buf, sizeof buf, v >= 100 ? "%.0f" : v >= 10 ? "%.1f" : "%.2f", v);
  }
  return buf;
}

// Meeting the budget exactly counts as met. writeMarkdown looks for the word MISSED in this text,
// so the two must change together.
std::string budgetText(const Row& r) {
  if (r.budget <= 0) return "";
  return "<= " + figure(r.budget) + (r.now <= r.budget ? " met" : " MISSED");
}

// Whether the row keeps to its aim, and the aim as the table writes it.
bool withinAim(const Row& r) {
  const double ratio = r.floorValue > 0 ? r.now / r.floorValue : 0;
  // With an aim of 1.5, a ratio of 1.2 passes; if the highest pair reached 1.6, the row still
  // passes unless aimEveryPair is set.
  return ratio <= r.aim && (!r.aimEveryPair || r.ratioHigh <= r.aim);
}

std::string aimText(const Row& r) { return "<= " + figure(r.aim) + "x" + (r.aimEveryPair ? " every pair" : ""); }

}  // namespace

void report(benchmark::State& state, const Row& row) {
  state.counters["now"] = row.now;
  state.counters["floor"] = row.floorValue;
  state.counters["ratio"] = row.floorValue > 0 ? row.now / row.floorValue : 0;
  state.counters["aim"] = row.aim;
  // Presence is the flag: ReportRuns tests whether the counter exists and ignores its value.
  if (row.aimEveryPair) state.counters["aim_every_pair"] = 1;
  if (row.budget > 0) state.counters["budget"] = row.budget;
  if (row.ratioLow > 0 || row.ratioHigh > 0) {
    state.counters["ratio_lo"] = row.ratioLow;
    state.counters["ratio_hi"] = row.ratioHigh;
  }
  state.SetLabel(row.measure + kSplit + row.floor + kSplit + row.section);
}

Spread spreadOf(std::vector<double> v) {
  Spread s;
  if (v.empty()) return s;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  // An even count averages the middle two: 1, 2, 3, 4 gives 2.5.
  s.median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  s.low = v.front();
  s.high = v.back();
  return s;
}

void TableReporter::ReportRuns(const std::vector<Run>& runs) {
  std::vector<Run> shown = runs;
  for (Run& run : shown) {
    const auto split = run.report_label.find(kSplit);
    // A label without the separator did not come from report; the run goes to the console
    // untouched.
    if (split == std::string::npos) continue;
    const auto has = [&run](const char* c) { return run.counters.count(c) != 0; };
    if (!run.error_occurred && has("now") && has("floor") && has("ratio")) {
      Row row;
      row.measure = run.report_label.substr(0, split);
      const std::string rest = run.report_label.substr(split + 1);
      const auto second = rest.find(kSplit);
      // With no second separator, substr takes the whole rest and the section stays empty.
      row.floor = rest.substr(0, second);
      if (second != std::string::npos) row.section = rest.substr(second + 1);
      if (has("budget")) row.budget = run.counters.at("budget");
      row.now = run.counters.at("now");
      row.floorValue = run.counters.at("floor");
      row.aim = has("aim") ? double(run.counters.at("aim")) : 0;
      row.aimEveryPair = has("aim_every_pair");
      if (has("ratio_lo")) row.ratioLow = run.counters.at("ratio_lo");
      if (has("ratio_hi")) row.ratioHigh = run.counters.at("ratio_hi");
      rows_.push_back(row);
    }
    // Done for runs that gave no row too, so the console shows the measure alone.
    run.report_label = run.report_label.substr(0, split);
  }
  ConsoleReporter::ReportRuns(shown);
}

void TableReporter::printTable(std::ostream& out) const {
  if (rows_.empty()) return;
  char line[512];
  out << "\nMunchvale beside its floors (ratio = now / floor; spread = lowest and highest ratio of the pairs)\n";
  std::snprintf(line, sizeof line, "%-76s %9s %9s %7s %13s %8s %14s\n", "measure", "floor", "now", "ratio", "spread",
                "aim", "budget");
  out << line;
  for (const Row& r : rows_) {
    const double ratio = r.floorValue > 0 ? r.now / r.floorValue : 0;
    const std::string spread =
        r.ratioLow > 0 || r.ratioHigh > 0 ? figure(r.ratioLow) + "-" + figure(r.ratioHigh) + "x" : "";
    const std::string aim = r.aim > 0 ? aimText(r) : "-";
    // Each verdict is four characters wide, which keeps the budget column in place.
    const char* verdict = r.aim <= 0 ? "    " : withinAim(r) ? "  ok" : "OVER";
    std::snprintf(line, sizeof line, "%-76s %9s %9s %6sx %13s %8s %4s %14s\n", r.measure.c_str(),
                  figure(r.floorValue).c_str(), figure(r.now).c_str(), figure(ratio).c_str(), spread.c_str(),
                  aim.c_str(), verdict, budgetText(r).c_str());
    out << line << "    floor: " << r.floor << '\n';
  }
}

void TableReporter::writeMarkdown(std::ostream& out, const std::vector<std::string>& sections) const {
  std::vector<std::string> order = sections;
  for (const Row& r : rows_) {
    const std::string name = r.section.empty() ? "Other figures" : r.section;
    if (std::find(order.begin(), order.end(), name) == order.end()) order.push_back(name);
  }
  for (const std::string& name : order) {
    std::vector<const Row*> rows;
    bool budgets = false;
    for (const Row& r : rows_) {
      // The same fallback name as in the loop above; if they differed, rows without a section
      // would appear in no table.
      if ((r.section.empty() ? "Other figures" : r.section) != name) continue;
      rows.push_back(&r);
      // One budget is enough to give the whole table the column; rows without one then show "-".
      budgets = budgets || r.budget > 0;
    }
    // A requested section that no row names leaves no heading.
    if (rows.empty()) continue;
    out << "\n## " << name << "\n\n";
    out << "| measure | floor | now | ratio | spread | aim |" << (budgets ? " budget |" : "") << " floor program |\n";
    out << "|---|---:|---:|---:|---:|---|" << (budgets ? "---|" : "") << "---|\n";
    for (const Row* r : rows) {
      const double ratio = r->floorValue > 0 ? r->now / r->floorValue : 0;
      const std::string spread =
          r->ratioLow > 0 || r->ratioHigh > 0 ? figure(r->ratioLow) + "-" + figure(r->ratioHigh) + "x" : "";
      std::string aim = r->aim > 0 ? aimText(*r) + (withinAim(*r) ? " ok" : " **OVER**") : "-";
      std::string budget = budgetText(*r);
      if (const auto missed = budget.find("MISSED"); missed != std::string::npos)
        budget.replace(missed, 6, "**MISSED**");
      out << "| " << r->measure << " | " << figure(r->floorValue) << " | " << figure(r->now) << " | " << figure(ratio)
          << "x | " << spread << " | " << aim << " |" << (budgets ? " " + (budget.empty() ? "-" : budget) + " |" : "")
          << " " << r->floor << " |\n";
    }
  }
}

}  // namespace mv::bench
