// The cost of saving with the store at its full size (about 120 keys, as a game in
// progress has): an event that sets one key, and the end-of-day burst of about 60 sets
// in one event; each ends with the store's commit, the one durable write of the event.
//
// Each is measured against its floor, the least that saving the same bytes durably can
// cost: one whole-file write by a minimal program (temporary file, fsync, rename,
// folder fsync). The two run in turn in the same loop, so they share the disk's and
// the machine's mood; each reports its row of the table (support/Table.h), the
// spread over blocks of kBlock events.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Settings.h"
#include "support/Table.h"

namespace {

constexpr int kStoreKeys = 120;
constexpr int kBurst = 60;
constexpr int kBlock = 20;
constexpr int kEvents = 7 * kBlock;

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
    if (i % 10 == 0)
      s.set(key, 50.0 + i * 0.25);
    else
      s.set(key, 1000 + i);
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
void saveEvent(benchmark::State& state, int sets, const std::string& what) {
  Folder folder;
  mv::Settings s(folder.path(), nullptr);
  s.load();
  fill(s);
  const std::string floorPath = folder.path() + "/floor.json";
  double seconds = 0, floorSeconds = 0, blockSeconds = 0, blockFloor = 0;
  std::vector<double> ratios;
  int event = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < sets; ++k) s.set("stats_key_" + std::to_string(k), event * 100 + k);
    s.commit();
    const double took = secondsSince(start);
    state.SetIterationTime(took);
    seconds += took, blockSeconds += took;

    const std::string bytes = s.data().dump();
    const auto floorStart = std::chrono::steady_clock::now();
    durableWrite(folder.path(), floorPath, bytes);
    const double floorTook = secondsSince(floorStart);
    floorSeconds += floorTook, blockFloor += floorTook;
    if (++event % kBlock == 0) {
      ratios.push_back(blockFloor > 0 ? blockSeconds / blockFloor : 0);
      blockSeconds = blockFloor = 0;
    }
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["writes_per_event"] = benchmark::Counter(static_cast<double>(s.writes() - 1) / n);
  state.counters["bytes"] = static_cast<double>(s.data().dump().size());
  const mv::bench::Spread spread = mv::bench::spreadOf(ratios);
  mv::bench::Row row;
  row.measure = what + ", durable (ms)";
  row.floor = "one durable write of the whole file (" + std::to_string(s.data().dump().size()) +
              " bytes: temporary file, fsync, rename, folder fsync)";
  row.floorValue = floorSeconds * 1000 / n;
  row.now = seconds * 1000 / n;
  row.aim = 2;
  row.ratioLow = spread.low, row.ratioHigh = spread.high;
  row.section = "Save store";
  mv::bench::report(state, row);
}

void BM_SaveOneSet(benchmark::State& state) { saveEvent(state, 1, "save of one set in an event"); }
void BM_SaveEndOfDayBurst(benchmark::State& state) {
  saveEvent(state, kBurst, "end-of-day save burst (" + std::to_string(kBurst) + " sets in one event)");
}

}  // namespace

BENCHMARK(BM_SaveOneSet)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kEvents);
BENCHMARK(BM_SaveEndOfDayBurst)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kEvents);
