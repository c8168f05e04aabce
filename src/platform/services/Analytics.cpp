#include "platform/services/Analytics.h"

#include <nlohmann/json.hpp>

namespace mv {

void FileAnalytics::logEvent(const std::string& name) {
  log_.add(LogList::kAnalytics, name);
  const nlohmann::json line = {{"time", clock_()}, {"event", name}};
  // Invalid UTF-8 in a name is replaced rather than thrown on.
  const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  if (!files_.append(Folder::kDocuments, kFileName, text) && !reportedFailure_) {
    reportedFailure_ = true;
    console_.print(std::string("Couldn't write ") + kFileName);
  }
  if (files_.size(Folder::kDocuments, kFileName).value_or(0) > kMaxBytes) trim();
}

void FileAnalytics::trim() {
  const auto text = files_.read(Folder::kDocuments, kFileName);
  if (!text) return;
  // The newest whole lines: start just after a line break, no more than kTrimmedBytes
  // from the end.
  std::size_t from = text->size() > kTrimmedBytes ? text->size() - kTrimmedBytes : 0;
  if (from > 0) {
    const std::size_t lineEnd = text->find('\n', from - 1);
    from = lineEnd == std::string::npos ? text->size() : lineEnd + 1;
  }
  files_.write(Folder::kDocuments, kFileName, std::string_view(*text).substr(from));
}

}  // namespace mv
