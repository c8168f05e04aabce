#pragma once

#include <optional>
#include <string>

namespace mv {

// What the command line says about the services of a run; the App fills it from the
// parsed flags. Unset values take the desktop's defaults.
struct ServiceOptions {
  std::optional<std::string> dataDir;      // documents folder; the temporary folder is DIR/tmp
  bool offline = false;                    // the connectivity test fails at once
  std::optional<std::string> connectHost;  // "HOST:PORT" for the connectivity test
  std::optional<std::string> newsServer;   // scheme, host and port of the news server
  bool gameNetworkSignedIn = true;
  bool gyroscope = false;
  std::optional<std::string> notificationText;  // opened from a local notification with this text
  std::optional<std::string> platform;
  std::optional<std::string> model;
  int screenHeight = 1136;
  double contentScale = 2.0;
  bool otherAudio = false;
  bool headless = false;  // no window: the browser only records what it would open
};

}  // namespace mv
