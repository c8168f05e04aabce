#pragma once

#include <string>
#include <string_view>

#include "platform/services/Console.h"
#include "platform/services/EventLog.h"

namespace mv {

// True for an http:// or https:// address (scheme in any case) with something after
// the scheme and no control characters or spaces.
bool isWebAddress(std::string_view url);

// Opens addresses in the system browser.
class Browser {
 public:
  virtual ~Browser() = default;
  // Opens an http(s) address; anything else is refused (false) with a console line.
  virtual bool openUrl(const std::string& url) = 0;
};

// Starts xdg-open with fork + execvp (no shell); its output goes to /dev/null, so it
// never mixes into the automation replies. Headless it only records. Every address
// opened is recorded in the log's `urls` list.
class DesktopBrowser : public Browser {
 public:
  DesktopBrowser(EventLog& log, Console& console, bool headless) : log_(log), console_(console), headless_(headless) {}
  bool openUrl(const std::string& url) override;

 private:
  EventLog& log_;
  Console& console_;
  bool headless_;
};

}  // namespace mv
