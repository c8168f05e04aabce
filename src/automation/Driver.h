#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/AutomationRecords.h"
#include "automation/DriverSession.h"

namespace mv {

class App;
class DisplayObject;

// The script driver: one JSON command in, one JSON reply out. Every reply has "ok";
// a bad command gets "ok": false and an "error" text and changes nothing.
class Driver {
 public:
  explicit Driver(App& app);

  // Handles one command line. Blank lines give no reply (nullopt).
  std::optional<nlohmann::json> handleLine(const std::string& line);
  nlohmann::json handle(const nlohmann::json& command);

  // A "quit" command was handled.
  bool quitRequested() const { return session_.quit; }

  // The automation's record of one display object (without children).
  static nlohmann::json objectRecord(const DisplayObject& obj);

 private:
  nlohmann::json run(const nlohmann::json& cmd);

  driver::Session session_;
};

}  // namespace mv
