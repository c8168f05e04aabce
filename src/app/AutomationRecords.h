#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace mv {

// A screen that has records of its own for the automation ("day" on the day screen,
// "catalogue" on the to-do list) implements this next to its Scene base; the script
// driver asks the screen on show for them.
class AutomationRecords {
 public:
  virtual ~AutomationRecords() = default;
  // The record for `op`, or nullopt when this screen has none of that kind.
  virtual std::optional<nlohmann::json> automationRecord(const std::string& op) = 0;
};

}  // namespace mv
