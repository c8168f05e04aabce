#pragma once

// The script driver's commands, by job, each in a file of its own: a command is a
// function of the session and the command's arguments that returns the reply.
// Driver.cpp holds the table of them by name.

#include <cmath>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "automation/DriverSession.h"

namespace mv::driver {

using json = nlohmann::json;

json ok(json fields = json::object());
json fail(const std::string& error);

// Argument readers: each returns false and sets the error text when the argument is
// missing or of the wrong kind.
struct Args {
  // Touches further out than this are refused: no screen is near so large.
  static constexpr double kMaxCoordinate = 1e6;

  const json& cmd;
  std::string error;

  bool number(const char* key, double& out, std::optional<double> fallback = std::nullopt) {
    auto it = cmd.find(key);
    if (it == cmd.end()) {
      if (fallback) {
        out = *fallback;
        return true;
      }
      error = std::string("missing argument \"") + key + "\"";
      return false;
    }
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
      error = std::string("argument \"") + key + "\" must be a number";
      return false;
    }
    out = it->get<double>();
    return true;
  }

  // A whole number from `low` to `high`: 1e300 or 2.5 is an error, never a number
  // squeezed into range.
  bool whole(const char* key, double& out, double low, double high, std::optional<double> fallback = std::nullopt) {
    if (!number(key, out, fallback)) return false;
    if (out != std::floor(out) || out < low || out > high) {
      error = std::string("\"") + key + "\" must be a whole number from " + wholeText(low) + " to " + wholeText(high);
      return false;
    }
    return true;
  }
  static std::string wholeText(double v) { return std::to_string(static_cast<long long>(v)); }

  bool text(const char* key, std::string& out) {
    auto it = cmd.find(key);
    if (it == cmd.end()) {
      error = std::string("missing argument \"") + key + "\"";
      return false;
    }
    if (!it->is_string()) {
      error = std::string("argument \"") + key + "\" must be a text";
      return false;
    }
    out = it->get<std::string>();
    return true;
  }

  // A coordinate in content units: a number within kMaxCoordinate of the origin.
  bool coordinate(const char* key, double& out) {
    if (!number(key, out)) return false;
    if (std::abs(out) > kMaxCoordinate) {
      error = std::string("\"") + key + "\" must be a number from " + wholeText(-kMaxCoordinate) + " to " +
              wholeText(kMaxCoordinate);
      return false;
    }
    return true;
  }

  bool point(const char* key, double& x, double& y) {
    auto it = cmd.find(key);
    if (it == cmd.end()) {
      error = std::string("missing argument \"") + key + "\"";
      return false;
    }
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
      error = std::string("argument \"") + key + "\" must be [x, y]";
      return false;
    }
    x = (*it)[0].get<double>();
    y = (*it)[1].get<double>();
    if (!std::isfinite(x) || !std::isfinite(y)) {
      error = "coordinates must be finite";
      return false;
    }
    if (std::abs(x) > kMaxCoordinate || std::abs(y) > kMaxCoordinate) {
      error = std::string("the coordinates of \"") + key + "\" must be from " + wholeText(-kMaxCoordinate) + " to " +
              wholeText(kMaxCoordinate);
      return false;
    }
    return true;
  }
};

using Handler = json (*)(Session&, Args&);

// Touches (DriverTouch.cpp): touch, tap, drag, and the tap of tap_image and tap_text.
json touchCommand(Session& s, Args& a);
json tapCommand(Session& s, Args& a);
json dragCommand(Session& s, Args& a);
void tapAt(Session& s, double x, double y);

// What is on show (DriverScene.cpp): find, tap_image, tap_text, scene.
json findCommand(Session& s, Args& a);
json tapImageCommand(Session& s, Args& a);
json tapTextCommand(Session& s, Args& a);
json sceneCommand(Session& s, Args& a);

// The game's records (DriverGame.cpp): state, set_state, day, catalogue.
json stateCommand(Session& s, Args& a);
json setStateCommand(Session& s, Args& a);
json dayCommand(Session& s, Args& a);
json catalogueCommand(Session& s, Args& a);

// The run and its services (DriverRun.cpp): advance, wait_network, alert,
// alert_press, log, lifecycle, gyro, screenshot, quit.
json advanceCommand(Session& s, Args& a);
json waitNetworkCommand(Session& s, Args& a);
json alertCommand(Session& s, Args& a);
json alertPressCommand(Session& s, Args& a);
json logCommand(Session& s, Args& a);
json lifecycleCommand(Session& s, Args& a);
json gyroCommand(Session& s, Args& a);
json screenshotCommand(Session& s, Args& a);
json quitCommand(Session& s, Args& a);

}  // namespace mv::driver
