#pragma once

#include <string>

#include "platform/services/Console.h"
#include "platform/services/EventLog.h"
#include "platform/services/Files.h"
#include "platform/services/Notifications.h"

namespace mv {

// Receives the game's named usage events.
class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void init(const std::string& key) = 0;
  virtual void logEvent(const std::string& name) = 0;
};

// Appends one JSON line per event, {"time":wall seconds,"event":name}, to
// "analytics.log" in the documents folder, and records the name in the log. The file
// holds at most kMaxBytes: an event that takes it past is followed by a trim to the
// newest whole lines within kTrimmedBytes (so the next trim is many events away).
class FileAnalytics : public Analytics {
 public:
  static constexpr const char* kFileName = "analytics.log";
  static constexpr std::uint64_t kMaxBytes = 1024 * 1024;
  static constexpr std::uint64_t kTrimmedBytes = kMaxBytes * 3 / 4;

  FileAnalytics(Files& files, EventLog& log, Console& console, WallClock clock)
      : files_(files), log_(log), console_(console), clock_(std::move(clock)) {}

  void init(const std::string& key) override { key_ = key; }
  void logEvent(const std::string& name) override;
  const std::string& key() const { return key_; }

 private:
  void trim();

  Files& files_;
  EventLog& log_;
  Console& console_;
  WallClock clock_;
  std::string key_;
  bool reportedFailure_ = false;
};

}  // namespace mv
