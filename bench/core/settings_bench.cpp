// The cost of the save store's writes with the store at its full size (about
// 120 keys, as a game in progress has): one settings.set, and the end-of-day
// burst of about 60 sets followed by the durability step. Each is measured
// against the floor: the same number of bare write-and-rename calls of the same
// bytes, with no flush to the disk.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/Settings.h"

namespace {

constexpr int kStoreKeys = 120;
constexpr int kBurst = 60;

class Folder {
 public:
  Folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mv-bench-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data()) ? pattern : std::string(".");
  }
  ~Folder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// A store shaped like a real save: integers, reals and a text.
void fill(mv::Settings& s) {
  for (int i = 0; i < kStoreKeys; ++i) {
    const std::string key = "stats_key_" + std::to_string(i);
    if (i % 10 == 0) s.set(key, 50.0 + i * 0.25);
    else s.set(key, 1000 + i);
  }
  s.set("oldnews", "Fishball prices soar as the rainy season starts downtown");
}

bool bareWriteAndRename(const std::string& path, const std::string& bytes) {
  const std::string tmp = path + ".tmp";
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  if (std::fclose(f) != 0 || !ok) return false;
  return std::rename(tmp.c_str(), path.c_str()) == 0;
}

void settingsSet(benchmark::State& state, bool syncEachWrite) {
  Folder folder;
  mv::Settings s(folder.path(), nullptr, mv::Settings::Options{syncEachWrite});
  s.load();
  fill(s);
  s.flushDurable();
  int i = 0;
  for (auto _ : state) {
    s.set("stats_key_" + std::to_string(i % kStoreKeys), 2000 + i);
    ++i;
  }
  s.flushDurable();
  state.counters["bytes"] = static_cast<double>(s.data().dump().size());
}

void BM_SettingsSet(benchmark::State& state) { settingsSet(state, false); }
void BM_SettingsSet_SyncEachWrite(benchmark::State& state) { settingsSet(state, true); }

void BM_SettingsSet_Floor(benchmark::State& state) {
  Folder folder;
  mv::Settings s(folder.path(), nullptr);
  s.load();
  fill(s);
  const std::string bytes = s.data().dump();
  for (auto _ : state) benchmark::DoNotOptimize(bareWriteAndRename(s.path(), bytes));
}

void endOfDay(benchmark::State& state, bool syncEachWrite) {
  Folder folder;
  mv::Settings s(folder.path(), nullptr, mv::Settings::Options{syncEachWrite});
  s.load();
  fill(s);
  s.flushDurable();
  int day = 0;
  for (auto _ : state) {
    for (int k = 0; k < kBurst; ++k) s.set("stats_key_" + std::to_string(k), day * 100 + k);
    s.flushDurable();
    ++day;
  }
}

void BM_EndOfDayBurst(benchmark::State& state) { endOfDay(state, false); }
void BM_EndOfDayBurst_SyncEachWrite(benchmark::State& state) { endOfDay(state, true); }

void BM_EndOfDayBurst_Floor(benchmark::State& state) {
  Folder folder;
  mv::Settings s(folder.path(), nullptr);
  s.load();
  fill(s);
  const std::string bytes = s.data().dump();
  for (auto _ : state)
    for (int k = 0; k < kBurst; ++k) benchmark::DoNotOptimize(bareWriteAndRename(s.path(), bytes));
}

}  // namespace

BENCHMARK(BM_SettingsSet)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_SettingsSet_SyncEachWrite)
    ->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_SettingsSet_Floor)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_EndOfDayBurst)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_EndOfDayBurst_SyncEachWrite)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_EndOfDayBurst_Floor)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7)->ReportAggregatesOnly(true);
