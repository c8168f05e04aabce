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
}

}  // namespace mv
