#pragma once

// The save store: the content of "settings.json" in the documents folder, held
// in memory as one JSON object from key to value.
//
// Sets are gathered and written once per event: the app calls commit() at the
// end of every event (a command, a touch, a timer's firing, a frame, the
// arrival of network replies), which writes the whole store as one file and
// makes it durable (see SafeFile.h). So the file is always a whole JSON
// document, it holds every change of an event once the event is over, and a
// crash in the middle of an event leaves the file as it was before the event
// or as it is after it, never a part of it.
//
// A write that fails (a full disk, a folder made read-only) leaves the game running
// on the in-memory store with its changes still pending: they are written again at
// the end of a later event (at most once a second while the writes fail), and at
// once on flush() (suspend and quit). The console says so at every failed write, and
// the listener set with onWriteFailing hears it once when writes start failing. The
// file on disk is never touched by a failed write, so what was saved stays. A file
// that cannot be read is never overwritten: it is moved aside first.
//
// A platform whose files reach lasting storage only after the store has written them
// (the browser copies its data folder into IndexedDB) reports the outcome of that
// copy with reportStorageFailure / reportStorageSuccess.

#include <cstddef>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

namespace mv {

inline constexpr const char* kSettingsFileName = "settings.json";

class Settings {
 public:
  using Logger = std::function<void(const std::string&)>;

  // Reading limits: a save of the game is a few kilobytes and two levels deep.
  static constexpr std::size_t kMaxFileBytes = 64 * 1024 * 1024;
  static constexpr int kMaxDepth = 64;

  struct Options {
    // The local date and time as text, for the name of a file moved aside
    // ("settings.json.unreadable-" + it); the app gives its clock's.
    std::function<std::string()> timeStamp;
    // The game clock in milliseconds, which spaces the retries of a failing write;
    // without it every commit retries.
    std::function<double()> clockMs;
  };

  // The least time between two tries of a write that keeps failing.
  static constexpr double kRetryMs = 1000;

  // `folder` is the documents folder (empty: there is none, and nothing is read or
  // written); `log` receives the console lines.
  Settings(std::string folder, Logger log, Options options = {});
  // Flushes what is still pending.
  ~Settings();
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  // Puts `value` under `key` (replacing any earlier value); the file gets it at the
  // next commit. An integer stays an integer on disk and a real keeps its decimals.
  void set(const std::string& key, const nlohmann::json& value);

  // The value under `key`, or nothing when absent.
  std::optional<nlohmann::json> get(const std::string& key) const;

  // Writes the whole store to the file at the next commit.
  void save();

  // Reads the file into the store; "Loaded settings" is logged. A missing file
  // logs "Couldn't load settings: " + the system's reason and gives an empty
  // store. A file that cannot be read (no permission, a read error, not a
  // regular file, over kMaxFileBytes, not JSON, not an object, nested deeper
  // than kMaxDepth) is moved aside to "settings.json.unreadable-<time stamp>"
  // and the store starts empty, as on a first run; the console says why and
  // where it went. Should it not move, nothing is written this run. Within an
  // event, a load after a set or a remove sees the file as the event will
  // leave it.
  void load();

  // Deletes the file at the next commit (a new game), unless something is set
  // after; the store in memory is left as it is.
  void remove();

  // The end of an event: writes the changes gathered since the last commit as
  // one durable whole-file write (or deletes the file after a remove). Nothing
  // happens when nothing changed. While writes fail, the changes stay pending and
  // a commit tries again once kRetryMs have passed since the last try.
  void commit();
  // Writes what is pending now, however recent the last failed try (suspend, quit).
  void flush();

  // Called with the reason, in words for the player ("the storage is full"), when
  // writes start failing: once, until a write succeeds again.
  void onWriteFailing(std::function<void(const std::string& reason)> listener) { failing_ = std::move(listener); }
  // True from a failed write (or a reported failure) until a write succeeds again.
  bool writeFailing() const { return ownFailure_ || storageFailure_; }

  // For a platform that copies the written file into lasting storage: that copy
  // failed, for `reason` (words for the player). The store's whole content is
  // pending again and written at the next try, the console says so and the player
  // is told as for a failed write of the store's own. The failure lasts until
  // reportStorageSuccess.
  void reportStorageFailure(const std::string& reason);
  // The copy into lasting storage succeeded (ends a reported failure).
  void reportStorageSuccess();

  // Whether a change waits for the next commit.
  bool pending() const { return write_ || remove_; }
  // Whole-file writes made so far (for tests and diagnostics).
  std::size_t writes() const { return writes_; }

  // Calls `watcher` with each key as it is set, in the order of the sets (the
  // file itself keeps its keys sorted). Tests watch the order of a save with it.
  void watchSets(Logger watcher) { watcher_ = std::move(watcher); }

  // The whole store, an object.
  const nlohmann::json& data() const { return store_; }
  // The full path of "settings.json" (empty without a folder).
  const std::string& path() const { return path_; }

 private:
  void tryWrite(bool now);
  void failed(bool& failure, const std::string& line, const std::string& reason);
  void recovered();
  void keepAside(const std::string& reason);

  std::string path_;
  Logger log_;
  Logger watcher_;
  Options options_;
  nlohmann::json store_ = nlohmann::json::object();
  bool write_ = false;    // the store is to be written at the next commit
  bool remove_ = false;   // the file is to be deleted at the next commit
  bool blocked_ = false;  // an unreadable file could not be moved aside: never write over it
  std::size_t writes_ = 0;
  std::function<void(const std::string&)> failing_;
  bool ownFailure_ = false;      // the last write of the store failed
  bool storageFailure_ = false;  // the platform's copy into lasting storage failed
  bool told_ = false;            // the listener heard of the failures going on
  double lastTry_ = 0;           // clock of the last failed try
};

}  // namespace mv
