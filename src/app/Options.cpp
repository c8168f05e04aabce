/*
 * Turns the command line into LaunchOptions and converts local dates to and from a plain count of
 * seconds. parseOptions walks the arguments once, checks values as it reads them and stops at the
 * first bad one; rules that join two options wait until the walk is over. The date conversions go
 * through a day number, so adding seconds to the count carries correctly over midnight, month ends
 * and leap days. Nothing here reads a clock or keeps state between calls.
 */
#include "app/Options.h"

#include "platform/display/Utf8.h"

#include <cstdio>
#include <cstdlib>

namespace mv {

namespace {

// strtoll stops at the first character that is not part of a number, so the test for the end of
// the string refuses "12x". `out` is written only on success. A number too large for long long
// comes back clamped to its limit, which the callers with an upper bound then refuse.
bool parseInt(const std::string& s, long long& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  long long v = std::strtoll(s.c_str(), &end, 10);
  if (*end != '\0') return false;
  out = v;
  return true;
}

// The whole text must match, as in parseInt, but strtod also takes "inf" and "nan", so the caller
// has to check the range.
bool parseReal(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  if (*end != '\0') return false;
  out = v;
  return true;
}

// 2024 and 2000 are leap years, 1900 is not.
bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

}  // namespace

bool parseLocalDateTime(const std::string& text, LocalDateTime& out) {
  LocalDateTime t;
  char sep = 0;
  int consumed = 0;
  // %n stores how many characters were read and does not count towards the seven conversions.
  // Comparing it with the text's size refuses a tail: "2024-02-29T18:05:00Z" has 20 characters but
  // only 19 are read. %c takes any separator, hence the test for 'T'.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &t.year, &t.month, &t.day, &sep, &t.hour, &t.minute,
                  &t.second, &consumed) != 7 ||
      consumed != static_cast<int>(text.size()) || sep != 'T') {
    return false;
  }
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month has to be checked before it is used as an index into kDays.
  if (t.year < 1970 || t.month < 1 || t.month > 12 || t.day < 1) return false;
  int dim = kDays[t.month - 1] + (t.month == 2 && isLeap(t.year) ? 1 : 0);
  if (t.day > dim || t.hour > 23 || t.minute > 59 || t.second > 59) return false;
  // Reached only when every test has passed, so a caller's value survives a failed parse.
  out = t;
  return true;
}

namespace {

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian calendar).
long long daysFromCivil(int y, int m, int d) {
  // Years are counted from March, which puts the leap day at the very end: January and February
  // belong to the year before.
  y -= m <= 2;
  // The division truncates towards zero, so negative years are first moved down by 399; this keeps
  // yoe within 0 to 399.
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Day of the March-based year, from 0. March counts as month 0 and February as 11; 1 April gives
  // (153 * 1 + 2) / 5 + 0 = 31, the length of March.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 400 years have 146097 days, and 719468 is the distance from 0000-03-01 to 1970-01-01. For
  // 2000-03-01 the era is 5 and doe is 0: 730485 - 719468 = 11017.
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

void civilFromDays(long long z, int& y, int& m, int& d) {
  // Undoes the shift of daysFromCivil, so the two functions must keep the same constants.
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // The corrections take out the leap days before dividing by 365. On day 1460, the last of the
  // first four years, 1459 / 365 gives year 3; a plain 1460 / 365 would give 4.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long yy = static_cast<long long>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Inverse of the month formula above: day 31 gives 157 / 153 = 1, which is April.
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February go back to the calendar year that daysFromCivil took from them.
  y = static_cast<int>(yy + (m <= 2));
}

}  // namespace

long long toCalendarSeconds(const LocalDateTime& t) {
  return daysFromCivil(t.year, t.month, t.day) * 86400LL + t.hour * 3600LL + t.minute * 60LL + t.second;
}

LocalDateTime fromCalendarSeconds(long long seconds) {
  LocalDateTime t;
  long long days = seconds / 86400, rem = seconds % 86400;
  // Division truncates towards zero, so a time before 1970 leaves a negative remainder. For -1
  // this borrows a day: day -1 and second 86399, that is 1969-12-31T23:59:59.
  if (rem < 0) {
    rem += 86400;
    --days;
  }
  civilFromDays(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(rem / 3600);
  t.minute = static_cast<int>(rem % 3600 / 60);
  t.second = static_cast<int>(rem % 60);
  return t;
}

std::optional<LaunchOptions> parseOptions(const std::vector<std::string>& args, std::string& error) {
  LaunchOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument whatever it looks like, even one that starts with "--", and moves
    // `i` on so that the loop does not read it as an option.
    auto value = [&](std::string& v) {
      if (i + 1 >= args.size()) {
        error = "option " + a + " needs a value";
        return false;
      }
      v = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--other-audio") {
      o.otherAudio = true;
    } else if (a == "--offline") {
      o.offline = true;
    } else if (a == "--gyroscope") {
      o.gyroscope = true;
    } else if (a == "--script") {
      if (!value(v)) return std::nullopt;
      o.script = v;
    } else if (a == "--data-dir") {
      if (!value(v)) return std::nullopt;
      if (v.empty()) {
        error = "--data-dir needs a folder";
        return std::nullopt;
      }
      o.dataDir = v;
    } else if (a == "--seed") {
      long long n = 0;
      if (!value(v)) return std::nullopt;
      if (!parseInt(v, n)) {
        error = "--seed needs a whole number";
        return std::nullopt;
      }
      o.seed = n;
    } else if (a == "--now") {
      LocalDateTime t;
      if (!value(v)) return std::nullopt;
      if (!parseLocalDateTime(v, t)) {
        error = "--now needs a local time as YYYY-MM-DDTHH:MM:SS";
        return std::nullopt;
      }
      // The parse above only validates; the text itself is kept and startupOptions parses it
      // again.
      o.now = v;
    } else if (a == "--platform") {
      if (!value(v)) return std::nullopt;
      o.platform = validUtf8(v);
    } else if (a == "--model") {
      if (!value(v)) return std::nullopt;
      o.model = validUtf8(v);
    } else if (a == "--screen-height") {
      long long n = 0;
      if (!value(v)) return std::nullopt;
      // The range is tested on the long long, before the cast to int could cut it.
      if (!parseInt(v, n) || n <= 0 || n > 100000) {
        error = "--screen-height needs a positive pixel height";
        return std::nullopt;
      }
      o.screenHeight = static_cast<int>(n);
    } else if (a == "--content-scale") {
      double s = 0;
      if (!value(v)) return std::nullopt;
      // !(s > 0) also refuses NaN, for which s <= 0 would be false; the upper bound refuses
      // infinity.
      if (!parseReal(v, s) || !(s > 0) || s > 16) {
        error = "--content-scale needs a positive number";
        return std::nullopt;
      }
      o.contentScale = s;
    } else if (a == "--connect-host") {
      if (!value(v)) return std::nullopt;
      // The last colon splits host from port, so a host may contain colons itself. ":80" fails on
      // the empty host, and "host:" on the empty number.
      auto colon = v.rfind(':');
      long long port = 0;
      if (colon == std::string::npos || colon == 0 || !parseInt(v.substr(colon + 1), port) || port <= 0 ||
          port > 65535) {
        error = "--connect-host needs HOST:PORT";
        return std::nullopt;
      }
      o.connectHost = validUtf8(v);
    } else if (a == "--news-server") {
      if (!value(v)) return std::nullopt;
      // rfind with position 0 can match only at the start, so this is a prefix test; it is
      // case-sensitive.
      if (v.rfind("http://", 0) != 0 && v.rfind("https://", 0) != 0) {
        error = "--news-server needs an http(s) address";
        return std::nullopt;
      }
      o.newsServer = validUtf8(v);
    } else if (a == "--game-network") {
      if (!value(v)) return std::nullopt;
      if (v == "signed-in") {
        o.gameNetworkSignedIn = true;
      } else if (v == "signed-out") {
        o.gameNetworkSignedIn = false;
      } else {
        error = "--game-network is signed-in or signed-out";
        return std::nullopt;
      }
    } else if (a == "--notification") {
      if (!value(v)) return std::nullopt;
      o.notification = validUtf8(v);
    } else if (a == "--autoplay") {
      long long n = 0;
      if (!value(v)) return std::nullopt;
      if (!parseInt(v, n) || n < 1 || n > 1000000) {
        error = "--autoplay needs a number of days from 1 to 1000000";
        return std::nullopt;
      }
      o.autoplay = static_cast<int>(n);
      // Autoplay implies a headless run, with or without --headless.
      o.headless = true;
    } else if (a == "--launch-days") {
      long long n = 0;
      if (!value(v)) return std::nullopt;
      if (!parseInt(v, n) || n < 1 || n > 1000000) {
        error = "--launch-days needs a number of days from 1 to 1000000";
        return std::nullopt;
      }
      o.autoplayLaunchDays = static_cast<int>(n);
    } else if (a == "--smoke-test") {
      if (!value(v)) return std::nullopt;
      o.smokeTest = v;
    } else if (a == "--exit-after-first-frame") {
      o.exitAfterFirstFrame = true;
    } else {
      error = "unknown option " + a + " (see --help)";
      return std::nullopt;
    }
  }
  // Tested after the loop because the two options may come in either order.
  if (o.autoplayLaunchDays && !o.autoplay) {
    error = "--launch-days goes with --autoplay";
    return std::nullopt;
  }
  if (o.autoplay && o.script) {
    error = "--autoplay plays by itself: it takes no --script";
    return std::nullopt;
  }
  return o;
}

// Written by hand, not built from parseOptions: a new option or a changed default has to be
// entered here too.
std::string usageText() {
  return R"(Usage: munchvale [options]

Runs Munchvale in a window, or headless and driven by a script.

  --headless                 no window, no audio device, virtual clock; JSON commands
                             on standard input, one JSON reply per line on standard output
  --script FILE              headless: read the commands from FILE
  --data-dir DIR             the documents folder (settings.json ...); temp is DIR/tmp
  --seed N                   random seeds become N + whole seconds since launch
  --now YYYY-MM-DDTHH:MM:SS  the local date and time at launch
  --platform NAME            platform name ("iPhone OS", "Android", ...)
  --model NAME               device model name (e.g. KFTT)
  --screen-height PX         screen pixel height (default 1136)
  --content-scale S          device content scale (default 2; 2 or more picks "_2x" art)
  --other-audio              another app is playing audio at launch
  --offline                  the connectivity test fails at once
  --connect-host HOST:PORT   address of the connectivity test
  --news-server URL          news server address (scheme, host and port)
  --game-network signed-in|signed-out
  --gyroscope                the device has a gyroscope (readings come from "gyro")
  --notification TEXT        the app was opened from a local notification with TEXT
  --smoke-test FILE          window: render the first screen, save it to FILE, quit
  --exit-after-first-frame   window: quit once the first frame is shown, printing
                             "first-frame NS" (the monotonic clock) on standard output
  --autoplay DAYS            play DAYS business days by itself, headless, from a new
                             game or the one saved in the data folder (default folder
                             ./munchvale-autoplay), offline unless --connect-host is
                             given; writes autoplay.csv and autoplay.png there
  --launch-days N            autoplay: play N days in each launch of the game (by
                             default it opens the game anew every 2 to 6 days)
  --help, --version

Commands (one JSON object per line): advance, wait_network, touch, tap, drag, find,
tap_image, tap_text, scene, state, set_state, day, catalogue, alert, alert_press, log,
lifecycle, gyro, screenshot, quit.
)";
}

}  // namespace mv
