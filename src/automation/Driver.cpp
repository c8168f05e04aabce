// The script driver: a command line in, a reply out. Each command is looked up by its
// name in the table below and run by its handler (DriverCommands.h).

#include "automation/Driver.h"

#include <string_view>

#include "app/App.h"
#include "automation/DriverCommands.h"

namespace mv {

namespace driver {

json ok(json fields) {
  fields["ok"] = true;
  return fields;
}

json fail(const std::string& error) { return json{{"ok", false}, {"error", error}}; }

}  // namespace driver

namespace {

using driver::fail;
using json = nlohmann::json;

struct Command {
  std::string_view op;
  driver::Handler run;
};

// Every command of the automation, by name.
constexpr Command kCommands[] = {
    {"advance", driver::advanceCommand},
    {"wait_network", driver::waitNetworkCommand},
    {"touch", driver::touchCommand},
    {"tap", driver::tapCommand},
    {"drag", driver::dragCommand},
    {"find", driver::findCommand},
    {"tap_image", driver::tapImageCommand},
    {"tap_text", driver::tapTextCommand},
    {"scene", driver::sceneCommand},
    {"state", driver::stateCommand},
    {"set_state", driver::setStateCommand},
    {"day", driver::dayCommand},
    {"catalogue", driver::catalogueCommand},
    {"alert", driver::alertCommand},
    {"alert_press", driver::alertPressCommand},
    {"log", driver::logCommand},
    {"lifecycle", driver::lifecycleCommand},
    {"gyro", driver::gyroCommand},
    {"screenshot", driver::screenshotCommand},
    {"quit", driver::quitCommand},
};

}  // namespace

Driver::Driver(App& app) : session_(app) {}

std::optional<json> Driver::handleLine(const std::string& line) {
  // A blank line is not a command and gets no reply at all, not even an error.
  if (line.find_first_not_of(" \t\r\n") == std::string::npos) return std::nullopt;
  // The parser would stop at a NUL byte and run what came before it.
  if (line.find('\0') != std::string::npos) return fail("malformed JSON: the line holds a NUL byte");
  // The false turns parse exceptions off, so bad text comes back as a discarded value.
  json cmd = json::parse(line, nullptr, false);
  if (cmd.is_discarded()) return fail("malformed JSON");
  return handle(cmd);
}

json Driver::handle(const json& cmd) {
  json reply = run(cmd);
  session_.app.finishEvent();
  return reply;
}

json Driver::run(const json& cmd) {
  if (!cmd.is_object()) return fail("a command is a JSON object");
  auto opIt = cmd.find("op");
  if (opIt == cmd.end()) return fail("missing \"op\"");
  if (!opIt->is_string()) return fail("\"op\" must be a text");
  const std::string op = opIt->get<std::string>();
  for (const Command& c : kCommands) {
    if (c.op != op) continue;
    driver::Args a{cmd, {}};
    return c.run(session_, a);
  }
  return fail("unknown op \"" + op + "\"");
}

}  // namespace mv
