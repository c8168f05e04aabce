/*
 * Builds the App's options from the launch options, fixing the launch moment both as epoch seconds
 * and as local time, and reports a run that cannot start.
 */
#include "app/Startup.h"

#include <cstdio>
#include <ctime>

#include "app/Screens.h"
#include "platform/render/MessageBox.h"

namespace mv {

AppOptions startupOptions(const LaunchOptions& launch) {
  AppOptions o;
  o.launch = launch;
  o.registerScreens = registerScreens;
  const std::time_t now = std::time(nullptr);
  o.wallSecondsAtLaunch = static_cast<long long>(now);
  std::tm local{};
  localtime_r(&now, &local);
  o.localTimeAtLaunch = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                         local.tm_hour,        local.tm_min,     local.tm_sec};
  if (launch.now) {
    LocalDateTime given;
    // The result is not tested because parseOptions stores --now only after this same parse has
    // succeeded.
    parseLocalDateTime(*launch.now, given);
    o.localTimeAtLaunch = given;
    std::tm t{};
    t.tm_year = given.year - 1900;
    t.tm_mon = given.month - 1;
    t.tm_mday = given.day;
    t.tm_hour = given.hour;
    t.tm_min = given.minute;
    t.tm_sec = given.second;
    // -1 has mktime work out whether daylight saving applies on that date; 0 would declare
    // standard time even in summer.
    t.tm_isdst = -1;
    o.wallSecondsAtLaunch = static_cast<long long>(std::mktime(&t));
  }
  return o;
}

int refuseToStart(const std::string& reason, bool window) {
  std::fprintf(stderr, "munchvale: %s\n", reason.c_str());
  if (window) showErrorBox("Munchvale", reason);
  return 1;
}

}  // namespace mv
