/*
 * Gathers JSON entries in one array per list until they are taken or cleared. The LogList value is
 * the index both of the array and of its field name, and text entries go through the JSON
 * overload, so the keeping switch and the UTF-8 repair cover both.
 */
#include "platform/services/EventLog.h"

#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

namespace mv {

// A default json is null; the fill makes an unused list read as [].
struct EventLog::Lists {
  std::array<nlohmann::json, kNumLists> of;
  Lists() { of.fill(nlohmann::json::array()); }
};

EventLog::EventLog() : lists_(std::make_unique<Lists>()) {}

// Defined here because unique_ptr needs the complete Lists to delete it.
EventLog::~EventLog() = default;

namespace {
// Must stay in the order of the LogList enumerators.
constexpr std::array<std::string_view, EventLog::kNumLists> kFieldNames = {
    "sounds", "analytics", "achievements", "scores", "console", "urls", "notifications", "adverts", "http"};
}

nlohmann::json numberJson(double value) {
  // The limit lies below 2^53, so the cast is exact and cannot overflow: 120.0 gives 120, while
  // 2.5 and 1e16 stay doubles.
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 9e15) {
    return static_cast<long long>(value);
  }
  return value;
}

std::string_view EventLog::fieldName(LogList list) { return kFieldNames[static_cast<std::size_t>(list)]; }

void EventLog::add(LogList list, nlohmann::json entry) {
  if (!keeping_) return;
  // Texts that are not valid UTF-8 would make the reply unprintable: repair them here.
  std::string text = entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  lists_->of[static_cast<std::size_t>(list)].push_back(nlohmann::json::parse(text));
}

void EventLog::add(LogList list, const std::string& text) {
  if (keeping_) add(list, nlohmann::json(text));
}

const nlohmann::json& EventLog::entries(LogList list) const { return lists_->of[static_cast<std::size_t>(list)]; }

nlohmann::json EventLog::take() {
  nlohmann::json out = nlohmann::json::object();
  for (std::size_t i = 0; i < kNumLists; ++i) {
    out[std::string(kFieldNames[i])] = std::move(lists_->of[i]);
    // Moving from a json leaves it null, so the list gets a fresh array.
    lists_->of[i] = nlohmann::json::array();
  }
  return out;
}

void EventLog::clear() {
  for (auto& list : lists_->of) list = nlohmann::json::array();
}

}  // namespace mv
