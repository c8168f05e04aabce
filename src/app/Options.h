#pragma once

#include <optional>
#include <string>
#include <vector>

namespace mv {

// Everything the command line can say about a run. Defaults are those of a desktop run.
struct LaunchOptions {
  bool headless = false;
  std::optional<std::string> script;  // headless: read commands from this file
  std::optional<std::string> dataDir;
  std::optional<long long> seed;   // random seeds become seed + whole seconds since launch
  std::optional<std::string> now;  // "YYYY-MM-DDTHH:MM:SS" local time at launch
  std::optional<std::string> platform;
  std::optional<std::string> model;
  int screenHeight = 1136;
  double contentScale = 2.0;
  bool otherAudio = false;
  bool offline = false;
  std::optional<std::string> connectHost;  // "HOST:PORT"
  std::optional<std::string> newsServer;
  bool gameNetworkSignedIn = true;
  bool gyroscope = false;
  std::optional<std::string> notification;
  std::optional<std::string> smokeTest;   // window: render, write this screenshot, quit
  std::optional<int> autoplay;            // headless: play this many business days by itself
  std::optional<int> autoplayLaunchDays;  // the days of each launch it plays (default 2 to 6)
  bool exitAfterFirstFrame = false;       // window: quit once the first frame is shown (start-up timing)
  bool help = false;
  bool version = false;
};

// Parses argv (without argv[0]). On a bad argument returns nullopt and sets `error`.
std::optional<LaunchOptions> parseOptions(const std::vector<std::string>& args, std::string& error);

// The --help text.
std::string usageText();

// Parses "YYYY-MM-DDTHH:MM:SS" into its parts; false when malformed or out of range.
struct LocalDateTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};
bool parseLocalDateTime(const std::string& text, LocalDateTime& out);

// Calendar arithmetic on a local date and time taken as a plain count of seconds
// (no time zone): seconds since 1970-01-01T00:00:00 and back.
long long toCalendarSeconds(const LocalDateTime& t);
LocalDateTime fromCalendarSeconds(long long seconds);

}  // namespace mv
