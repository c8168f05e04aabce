#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace mv {

// The lists of things the services (and the audio backend) did, in order of occurrence.
// The automation `log` command hands them out and clears them.
enum class LogList : std::size_t {
  kSounds,
  kAnalytics,
  kAchievements,
  kScores,
  kConsole,
  kUrls,
  kNotifications,
  kAdverts,
  kHttp,
};

// A number as JSON: whole values as integers (120, not 120.0).
nlohmann::json numberJson(double value);

class EventLog {
 public:
  static constexpr std::size_t kNumLists = 9;

  EventLog();
  ~EventLog();
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  // The reply field name of a list ("sounds", "analytics", ...).
  static std::string_view fieldName(LogList list);

  // Whether entries are kept: only a run with the script driver can read them, so a
  // run in a window keeps none and its memory does not grow with every sound played.
  void keep(bool keeping) { keeping_ = keeping; }

  void add(LogList list, nlohmann::json entry);
  // A text entry, for callers that write no other JSON.
  void add(LogList list, const std::string& text);
  void add(LogList list, const char* text) { add(list, std::string(text)); }
  // The entries of one list so far (not cleared).
  const nlohmann::json& entries(LogList list) const;
  // Every list as an object {"sounds":[...], ..., "http":[...]}, then clears them.
  nlohmann::json take();
  void clear();

 private:
  struct Lists;  // the JSON arrays, kept out of this header
  std::unique_ptr<Lists> lists_;
  bool keeping_ = true;
};

}  // namespace mv
