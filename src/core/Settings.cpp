#include "core/Settings.h"

#include "platform/services/SafeFile.h"

namespace mv {

Settings::Settings(std::string folder, Logger log) : Settings(std::move(folder), std::move(log), Options{}) {}

Settings::Settings(std::string folder, Logger log, Options options)
    : log_(std::move(log)), options_(options) {
  if (folder.empty()) folder = ".";
  if (folder.back() != '/') folder += '/';
  path_ = folder + kSettingsFileName;
}

void Settings::set(const std::string& key, const nlohmann::json& value) {
  store_[key] = value;
  if (watcher_) watcher_(key);
  save();
}

std::optional<nlohmann::json> Settings::get(const std::string& key) const {
  const auto it = store_.find(key);
  if (it == store_.end()) return std::nullopt;
  return *it;
}

void Settings::save() {
  // Texts from outside (news) may hold bytes that are not UTF-8; write them
  // replaced rather than fail the whole save.
  const std::string text = store_.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  const WriteResult result = replaceFileSafely(path_, text, options_.syncEachWrite);
  if (!result.ok()) {
    report(static_cast<int>(result.failedAt), result.error, "save");
    return;
  }
  reported_.clear();
  dirty_ = true;
}

void Settings::load() {
  std::string text;
  int error = 0;
  if (!readWholeFile(path_, text, error)) {
    store_ = nlohmann::json::object();
    if (log_) log_("Couldn't load settings: " + errorText(error));
    return;
  }
  nlohmann::json decoded = nlohmann::json::parse(text, nullptr, false);
  store_ = decoded.is_object() ? std::move(decoded) : nlohmann::json::object();
  if (log_) log_("Loaded settings");
}

void Settings::remove() {
  if (const int error = removeFile(path_)) {
    report(-1, error, "delete");
    return;
  }
  dirty_ = true;
}

void Settings::flushDurable() {
  if (!dirty_) return;
  dirty_ = false;
  const WriteResult result = syncFileAndFolder(path_);
  if (!result.ok()) report(static_cast<int>(result.failedAt), result.error, "save");
}

void Settings::report(int step, int error, const std::string& what) {
  if (!reported_.insert({step, error}).second) return;
  if (log_) log_("Couldn't " + what + " settings: " + errorText(error));
}

}  // namespace mv
