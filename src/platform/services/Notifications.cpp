/*
 * Keeps scheduled notifications in memory and writes the whole list, the badge and the id counter
 * back to one JSON file when they change. The constructor loads that file. Due entries leave the
 * list through takeDue(), either for the launch answer, which is settled once, or for the listener
 * in poll(). What is already due when the launch is decided never reaches the listener.
 */
#include "platform/services/Notifications.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/display/Utf8.h"

namespace mv {

FileNotifications::FileNotifications(Files& files, EventLog& log, Console& console, WallClock clock,
                                     std::optional<std::string> simulated)
    : files_(files), log_(log), console_(console), clock_(std::move(clock)), simulated_(std::move(simulated)) {
  load();
}

void FileNotifications::load() {
  const auto text = files_.read(Folder::kDocuments, kFileName);
  if (!text) return;
  // With exceptions turned off, broken JSON gives a discarded value, which is not an object and so
  // ends in the message below.
  const auto doc = nlohmann::json::parse(validUtf8(*text), nullptr, false);
  if (!doc.is_object()) {
    console_.print(std::string("Couldn't read ") + kFileName + ": not a JSON object");
    return;
  }
  if (const auto b = doc.find("badge"); b != doc.end() && b->is_number_integer()) badge_ = b->get<int>();
  if (const auto n = doc.find("next_id"); n != doc.end() && n->is_number_unsigned()) {
    // Id 0 stands for an empty handle, so the counter starts at 1 or above.
    nextId_ = std::max<std::uint64_t>(1, n->get<std::uint64_t>());
  }
  const auto list = doc.find("pending");
  if (list == doc.end() || !list->is_array()) return;
  for (const auto& e : *list) {
    if (!e.is_object()) continue;
    const auto entryText = e.find("text");
    const auto due = e.find("due");
    if (entryText == e.end() || !entryText->is_string() || due == e.end() || !due->is_number()) continue;
    PendingNotification p;
    p.text = entryText->get<std::string>();
    p.due = due->get<double>();
    if (!std::isfinite(p.due)) continue;
    if (const auto id = e.find("id"); id != e.end() && id->is_number_unsigned()) p.id = id->get<std::uint64_t>();
    if (const auto b = e.find("badge"); b != e.end() && b->is_number_integer()) p.badge = b->get<int>();
    if (const auto s = e.find("sound"); s != e.end() && s->is_string()) p.sound = s->get<std::string>();
    // An entry without a usable id takes the counter's value, and the counter then moves past it.
    // With next_id 3 and a stored id 7, the next scheduled notification gets 8.
    if (p.id == 0) p.id = nextId_;
    nextId_ = std::max(nextId_, p.id + 1);
    pending_.push_back(std::move(p));
  }
}

void FileNotifications::save() {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& p : pending_) {
    list.push_back({{"id", p.id}, {"text", p.text}, {"due", p.due}, {"badge", p.badge}, {"sound", p.sound}});
  }
  const nlohmann::json doc = {{"badge", badge_}, {"next_id", nextId_}, {"pending", std::move(list)}};
  if (!files_.write(Folder::kDocuments, kFileName, doc.dump(2) + "\n")) {
    console_.print(std::string("Couldn't save ") + kFileName);
  }
}

NotificationHandle FileNotifications::schedule(const std::string& text, double seconds, int badge,
                                               const std::string& sound) {
  log_.add(LogList::kNotifications,
           {{"text", text}, {"seconds", numberJson(seconds)}, {"badge", badge}, {"sound", sound}});
  // A NaN or infinite delay becomes 0 and a negative one is raised to 0 below, so either is due at
  // once.
  if (!std::isfinite(seconds)) seconds = 0;
  PendingNotification p{nextId_++, text, clock_() + std::max(0.0, seconds), badge, sound};
  const NotificationHandle handle{p.id};
  pending_.push_back(std::move(p));
  save();
  return handle;
}

void FileNotifications::cancelAll() {
  log_.add(LogList::kNotifications, "cancel_all");
  pending_.clear();
  save();
}

void FileNotifications::setBadge(int number) {
  badge_ = std::max(0, number);
  save();
}

// Changes memory only; the callers save once they have updated the badge.
std::vector<PendingNotification> FileNotifications::takeDue() {
  const double now = clock_();
  std::vector<PendingNotification> due;
  std::erase_if(pending_, [&](PendingNotification& p) {
    if (p.due > now) return false;
    due.push_back(std::move(p));
    return true;
  });
  // Stable, so entries with equal due times keep their order in the list.
  std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.due < b.due; });
  return due;
}

std::optional<std::string> FileNotifications::launchNotification() {
  if (launchDecided_) return launchText_;
  launchDecided_ = true;
  auto due = takeDue();
  if (!due.empty()) {
    // The most recent one is the notification the player tapped to open the app; a
    // delivered notification leaves its badge on the icon.
    launchText_ = due.back().text;
    badge_ = std::max(badge_, due.back().badge);
    save();
  }
  // The simulated text wins, but entries that were due have been taken out all the same and won't
  // arrive later.
  if (simulated_) launchText_ = simulated_;
  return launchText_;
}

void FileNotifications::setArrivalListener(std::function<void(const std::string&)> listener) {
  listener_ = std::move(listener);
}

void FileNotifications::poll() {
  if (!launchDecided_) launchNotification();  // what was due at launch belongs to the launch
  if (pending_.empty()) return;
  const double now = clock_();
  const bool anyDue = std::any_of(pending_.begin(), pending_.end(), [now](const auto& p) { return p.due <= now; });
  // Leaving here keeps the file from being written on frames where nothing falls due.
  if (!anyDue) return;
  auto due = takeDue();
  for (const auto& p : due) badge_ = std::max(badge_, p.badge);
  // Saved before the listener runs. The loop below walks a local list, so a listener may schedule
  // or cancel freely, and what it adds waits for a later poll(). Without a listener the entries
  // are used up and only their badge remains.
  save();
  for (const auto& p : due) {
    if (listener_) listener_(p.text);
  }
}

}  // namespace mv
