#include "core/Settings.h"

#include <cerrno>

#include "platform/services/SafeFile.h"

namespace mv {

Settings::Settings(std::string folder, Logger log) : log_(std::move(log)) {
  if (folder.empty()) return;  // no documents folder: never the working directory
  if (folder.back() != '/') folder += '/';
  path_ = folder + kSettingsFileName;
}

Settings::~Settings() { commit(); }

void Settings::set(const std::string& key, const nlohmann::json& value) {
  store_[key] = value;
  write_ = true;
}

std::optional<nlohmann::json> Settings::get(const std::string& key) const {
  const auto it = store_.find(key);
  if (it == store_.end()) return std::nullopt;
  return *it;
}

void Settings::save() { write_ = true; }

void Settings::remove() {
  remove_ = true;
  write_ = false;
}

void Settings::load() {
  if (write_) {
    // The file will hold the store once this event ends: that is what it reads.
    if (log_) log_("Loaded settings");
    return;
  }
  store_ = nlohmann::json::object();
  if (remove_ || path_.empty()) {
    if (log_) log_("Couldn't load settings: " + errorText(ENOENT));
    return;
  }
  const ReadResult read = readRegularFile(path_, kMaxFileBytes);
  if (read.status != ReadResult::Status::kRead) {
    if (log_) log_("Couldn't load settings: " + read.reason);
    return;
  }
  nlohmann::json decoded = nlohmann::json::parse(read.bytes, nullptr, false);
  if (decoded.is_object()) store_ = std::move(decoded);
  if (log_) log_("Loaded settings");
}

void Settings::commit() {
  if (!pending()) return;
  const bool writing = write_;
  write_ = remove_ = false;
  if (path_.empty()) return;
  if (!writing) {
    if (const int error = removeFileDurably(path_)) report(-1, error, "delete");
    return;
  }
  // Texts from outside (news) may hold bytes that are not UTF-8; write them
  // replaced rather than fail the whole save.
  const std::string text = store_.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  const WriteResult result = replaceFileDurably(path_, text);
  if (!result.ok()) {
    report(static_cast<int>(result.failedAt), result.error, "save");
    return;
  }
  ++writes_;
  reported_.clear();
}

void Settings::report(int step, int error, const std::string& what) {
  if (!reported_.insert({step, error}).second) return;
  if (log_) log_("Couldn't " + what + " settings: " + errorText(error));
}

}  // namespace mv
