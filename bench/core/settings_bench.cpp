// The cost of saving with the store at its full size (about 120 keys, as a game in
// progress has): an event that sets one key, and the end-of-day burst of about 60 sets
// in one event; each ends with the store's commit, the one durable write of the event.
//
// Each is measured against its floor, the least that saving the same bytes durably can
// cost: one whole-file write by a minimal program (temporary file, fsync, rename,
// folder fsync). The two run in turn in the same loop, so they share the disk's and
// the machine's mood; the counters give the floor and the ratio (time / floor).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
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
  s.commit();
}

// The floor: one durable whole-file write, and nothing else.
void durableWrite(const std::string& folder, const std::string& path, const std::string& bytes) {
  const std::string tmp = path + ".floor";
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  const bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  ::fsync(fd);
  ::close(fd);
  if (!written || std::rename(tmp.c_str(), path.c_str()) != 0) return;
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dir < 0) return;
  ::fsync(dir);
  ::close(dir);
}

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// `sets` keys changed in one event, then its commit; timed beside the floor.
void saveEvent(benchmark::State& state, int sets) {
  Folder folder;
  mv::Settings s(folder.path(), nullptr);
  s.load();
  fill(s);
  const std::string floorPath = folder.path() + "/floor.json";
  double seconds = 0, floorSeconds = 0;
  int event = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < sets; ++k) s.set("stats_key_" + std::to_string(k), event * 100 + k);
    s.commit();
    const double took = secondsSince(start);
    state.SetIterationTime(took);
    seconds += took;

    const std::string bytes = s.data().dump();
    const auto floorStart = std::chrono::steady_clock::now();
    durableWrite(folder.path(), floorPath, bytes);
    floorSeconds += secondsSince(floorStart);
    ++event;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["floor_ms"] = benchmark::Counter(floorSeconds * 1000 / n);
  state.counters["ratio"] = benchmark::Counter(floorSeconds > 0 ? seconds / floorSeconds : 0);
  state.counters["writes_per_event"] = benchmark::Counter(static_cast<double>(s.writes() - 1) / n);
  state.counters["bytes"] = static_cast<double>(s.data().dump().size());
}

void BM_SaveOneSet(benchmark::State& state) { saveEvent(state, 1); }
void BM_SaveEndOfDayBurst(benchmark::State& state) { saveEvent(state, kBurst); }

}  // namespace

BENCHMARK(BM_SaveOneSet)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SaveEndOfDayBurst)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
