#pragma once

// The save store: the content of "settings.json" in the documents folder, held
// in memory as one JSON object from key to value. Every set rewrites the whole
// file, so what a screen sets is on disk before the screen goes on.
//
// Writes are crash-safe: each save writes "settings.json.tmp" beside the file
// and renames it over "settings.json", so a crash at any moment leaves the old
// or the new content whole. The flush to the disk itself (fsync of the file and
// of the folder) is done once per event by flushDurable(), which the app calls
// after each event and tick: a burst of sets at the end of a day costs one
// flush, not one per set. With `syncEachWrite` every write also fsyncs its
// temporary file before the rename.
//
// A file that cannot be written leaves the game running on the in-memory store;
// each kind of failure is logged once until a write succeeds again.

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace mv {

inline constexpr const char* kSettingsFileName = "settings.json";

class Settings {
 public:
  using Logger = std::function<void(const std::string&)>;

  struct Options {
    bool syncEachWrite = false;  // fsync every write's file before its rename
  };

  // `folder` is the documents folder; `log` receives the console lines.
  Settings(std::string folder, Logger log);
  Settings(std::string folder, Logger log, Options options);

  // Puts `value` under `key` (replacing any earlier value), then saves. An
  // integer stays an integer on disk and a real keeps its decimals (100.0).
  void set(const std::string& key, const nlohmann::json& value);

  // The value under `key`, or nothing when absent.
  std::optional<nlohmann::json> get(const std::string& key) const;

  // Writes the whole store to the file.
  void save();

  // Reads the file into the store. A missing or unreadable file logs
  // "Couldn't load settings: " + the system's reason; otherwise "Loaded
  // settings" is logged, also when the content is not a JSON object, in which
  // case the store starts empty and the next write replaces the file whole.
  void load();

  // Deletes the file (a new game); the store in memory is left as it is.
  void remove();

  // Makes every write since the last call durable (fsync of the file and its
  // folder). Cheap when nothing was written.
  void flushDurable();

  // Calls `watcher` with each key as it is set, in the order of the sets (the
  // file itself keeps its keys sorted). Tests watch the order of a save with it.
  void watchSets(Logger watcher) { watcher_ = std::move(watcher); }

  // The whole store, an object.
  const nlohmann::json& data() const { return store_; }
  // The full path of "settings.json".
  const std::string& path() const { return path_; }

 private:
  void report(int step, int error, const std::string& what);

  std::string path_;
  Logger log_;
  Logger watcher_;
  Options options_;
  nlohmann::json store_ = nlohmann::json::object();
  bool dirty_ = false;                      // written since the last flushDurable
  std::set<std::pair<int, int>> reported_;  // failure kinds already logged
};

}  // namespace mv
