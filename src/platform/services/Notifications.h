#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/Console.h"
#include "platform/services/EventLog.h"
#include "platform/services/Files.h"

namespace mv {

struct NotificationHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(const NotificationHandle&, const NotificationHandle&) = default;
};

struct PendingNotification {
  std::uint64_t id = 0;
  std::string text;
  double due = 0;  // wall-clock seconds
  int badge = 0;
  std::string sound;
};

// Wall-clock time in seconds (since the epoch), as the App's clock reports it.
using WallClock = std::function<double()>;

// Local notifications and the icon badge.
class Notifications {
 public:
  virtual ~Notifications() = default;
  virtual NotificationHandle schedule(const std::string& text, double seconds, int badge, const std::string& sound) = 0;
  virtual void cancelAll() = 0;
  virtual void setBadge(int number) = 0;
  virtual int badge() const = 0;
  virtual std::vector<PendingNotification> pending() const = 0;
  // The text of the notification the app was opened from, or none. Decided on the
  // first call; later calls give the same answer.
  virtual std::optional<std::string> launchNotification() = 0;
  // Called with the text of a notification that falls due while the app runs.
  virtual void setArrivalListener(std::function<void(const std::string&)> listener) = 0;
  // Delivers the notifications now due (once per frame is plenty).
  virtual void poll() = 0;
};

// Keeps the pending notifications and the badge in "notifications.json" in the
// documents folder, with due times in wall-clock seconds, so that a launch after a
// due time counts as opened from that notification. `simulated` (from the command line)
// stands for being opened from a notification with that text.
class FileNotifications : public Notifications {
 public:
  static constexpr const char* kFileName = "notifications.json";

  FileNotifications(Files& files, EventLog& log, Console& console, WallClock clock,
                    std::optional<std::string> simulated = std::nullopt);

  NotificationHandle schedule(const std::string& text, double seconds, int badge, const std::string& sound) override;
  void cancelAll() override;
  void setBadge(int number) override;
  int badge() const override { return badge_; }
  std::vector<PendingNotification> pending() const override { return pending_; }
  std::optional<std::string> launchNotification() override;
  void setArrivalListener(std::function<void(const std::string&)> listener) override;
  void poll() override;

 private:
  void load();
  void save();
  // Removes the entries due by now and returns them in due order.
  std::vector<PendingNotification> takeDue();

  Files& files_;
  EventLog& log_;
  Console& console_;
  WallClock clock_;
  std::optional<std::string> simulated_;
  std::vector<PendingNotification> pending_;
  int badge_ = 0;
  std::uint64_t nextId_ = 1;
  bool launchDecided_ = false;
  std::optional<std::string> launchText_;
  std::function<void(const std::string&)> listener_;
};

}  // namespace mv
