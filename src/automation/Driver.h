#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace mv {

class App;
class DisplayObject;

// A screen that has records of its own for the automation ("day" on the day screen,
// "catalogue" on the to-do list) implements this next to its Scene base.
class AutomationRecords {
 public:
  virtual ~AutomationRecords() = default;
  // The record for `op`, or nullopt when this screen has none of that kind.
  virtual std::optional<nlohmann::json> automationRecord(const std::string& op) = 0;
};

// The script driver: one JSON command in, one JSON reply out. Every reply has "ok";
// a bad command gets "ok": false and an "error" text and changes nothing.
class Driver {
 public:
  explicit Driver(App& app);

  // Handles one command line. Blank lines give no reply (nullopt).
  std::optional<nlohmann::json> handleLine(const std::string& line);
  nlohmann::json handle(const nlohmann::json& command);

  // A "quit" command was handled.
  bool quitRequested() const { return quit_; }

  // The automation's record of one display object (without children).
  static nlohmann::json objectRecord(const DisplayObject& obj);

 private:
  nlohmann::json run(const nlohmann::json& cmd);

  App& app_;
  bool quit_ = false;
};

}  // namespace mv
