/*
 * Keeps the key-value store in memory and moves it to and from one JSON file. Changes only raise
 * flags; tryWrite, reached through commit, flush or the destructor, turns them into one file write
 * or one deletion and lowers the flags only on success. load replaces the store from the file,
 * unless a write is pending, and hands content it can't use to keepAside. Failures of the store's
 * own writes and those the platform reports share one path, so the listener hears once per run of
 * failures.
 */
#include "core/Settings.h"

#include <algorithm>
#include <cerrno>

#include "platform/display/Utf8.h"
#include "platform/services/SafeFile.h"

namespace mv {

namespace {

// The deepest nesting of arrays and objects in JSON text (strings skipped), found
// without parsing, so that no deeper document is ever built.
int nestingDepth(const std::string& text) {
  // Text such as {"a":[1]} gives 2, while brackets inside a string count for nothing. Unbalanced
  // text is left for the parser to refuse.
  int depth = 0, deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // The character after a backslash is skipped, so an escaped quote doesn't end the string.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

// Without a slash, find_last_of gives npos, and npos + 1 wraps to 0: the whole path is returned.
std::string fileName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// Why a write failed, in words for the player.
std::string failureReason(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return "the storage is full";
    case EACCES:
    case EPERM:
    case EROFS:
      return "the game's folder can't be written";
    default:
      return errorText(error);
  }
}

}  // namespace

Settings::Settings(std::string folder, Logger log, Options options)
    : log_(std::move(log)), options_(std::move(options)) {
  if (folder.empty()) return;  // no documents folder: never the working directory
  if (folder.back() != '/') folder += '/';
  path_ = folder + kSettingsFileName;
}

// A failing write here still calls the logger, the clock and the listener, so whatever they use
// must outlive this object.
Settings::~Settings() { flush(); }

void Settings::set(const std::string& key, const nlohmann::json& value) {
  store_[key] = value;
  // A pending remove_ stays set, but tryWrite looks at write_ first, so a set after a remove
  // writes the file. A remove after a set clears write_, so the file is deleted.
  write_ = true;
  if (watcher_) watcher_(key);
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
  // Emptied before anything is read, so each early return below leaves an empty object.
  store_ = nlohmann::json::object();
  if (remove_ || path_.empty()) {
    if (log_) log_("Couldn't load settings: " + errorText(ENOENT));
    return;
  }
  removeLeftoverTemporaries(path_);
  const ReadResult read = readRegularFile(path_, kMaxFileBytes);
  if (read.status == ReadResult::Status::kMissing) {
    if (log_) log_("Couldn't load settings: " + read.reason);
    return;
  }
  if (read.status == ReadResult::Status::kUnreadable) return keepAside(read.reason);
  const std::string text = validUtf8(read.bytes);  // a bad byte in a text costs that byte only
  if (nestingDepth(text) > kMaxDepth) {
    return keepAside("nested deeper than " + std::to_string(kMaxDepth) + " levels");
  }
  // With exceptions turned off, bad text gives a discarded value instead of a throw.
  nlohmann::json decoded = nlohmann::json::parse(text, nullptr, false);
  if (decoded.is_discarded()) return keepAside("not JSON");
  if (!decoded.is_object()) return keepAside("not a JSON object");
  store_ = std::move(decoded);
  if (log_) log_("Loaded settings");
}

void Settings::keepAside(const std::string& reason) {
  const std::string stamp = options_.timeStamp ? options_.timeStamp() : std::string("undated");
  int error = 0;
  if (const auto aside = moveAside(path_, ".unreadable-" + stamp, error)) {
    if (log_) log_("Couldn't load settings: " + reason + "; kept the file as " + fileName(*aside));
    return;
  }
  // Nothing resets this flag, so tryWrite drops each later change for the life of this object.
  blocked_ = true;
  if (log_)
    log_("Couldn't load settings: " + reason + "; couldn't move the file aside (" + errorText(error) +
         "), so nothing will be saved");
}

void Settings::commit() { tryWrite(false); }

void Settings::flush() { tryWrite(true); }

void Settings::tryWrite(bool now) {
  if (!pending()) return;
  if (path_.empty() || blocked_) {
    // Lowered without a write, so that pending() doesn't stay true for changes that have nowhere
    // to go.
    write_ = remove_ = false;
    return;
  }
  const double clock = options_.clockMs ? options_.clockMs() : 0;
  // With the last failed try at 5000 ms, a commit at 5400 returns here with its changes still
  // pending, and one at 6000 tries again.
  if (writeFailing() && !now && options_.clockMs && clock - lastTry_ < kRetryMs) return;
  if (!write_) {
    // A failure returns before the flags are lowered, so the deletion stays pending and is tried
    // again.
    if (const int error = removeFileDurably(path_))
      return failed(ownFailure_, "Couldn't delete settings: " + errorText(error), failureReason(error));
  } else {
    // Texts are repaired where they enter; should one slip through, its bytes are
    // replaced rather than the whole save failing.
    const std::string text = store_.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    const WriteResult result = replaceFileDurably(path_, text);
    if (!result.ok())
      return failed(ownFailure_, "Couldn't save settings: " + errorText(result.error), failureReason(result.error));
    ++writes_;
  }
  write_ = remove_ = false;
  ownFailure_ = false;
  recovered();
}

void Settings::failed(bool& failure, const std::string& line, const std::string& reason) {
  failure = true;
  lastTry_ = options_.clockMs ? options_.clockMs() : 0;
  if (log_) log_(line);
  if (!told_) {
    told_ = true;
    if (failing_) failing_(reason);
  }
}

void Settings::recovered() {
  // Both kinds of failure must be over before the listener can be told again.
  if (!writeFailing()) told_ = false;
}

void Settings::reportStorageFailure(const std::string& reason) {
  write_ = true;  // the whole store again, at the next try
  failed(storageFailure_, "Couldn't save settings: " + reason, reason);
}

void Settings::reportStorageSuccess() {
  storageFailure_ = false;
  recovered();
}

}  // namespace mv
