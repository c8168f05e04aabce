// The browser build's backends: HTTP through fetch, addresses opened in a new tab, and
// the connectivity test the page made before launch (its online state and a fetch to
// the news server, page/pre.js).

#include "platform/services/Backends.h"
#include "platform/web/FetchHttp.h"
#include "platform/web/Page.h"

namespace mv {

namespace {

class PageBrowser : public Browser {
 public:
  PageBrowser(EventLog& log, Console& console, bool headless) : log_(log), console_(console), headless_(headless) {}

  bool openUrl(const std::string& url) override {
    if (!isWebAddress(url)) {
      console_.print("Refused to open address: " + url);
      return false;
    }
    log_.add(LogList::kUrls, url);
    if (headless_) return true;
    if (!mv_page_open_url(url.c_str())) {
      console_.print("Couldn't open the browser for: " + url);
      return false;
    }
    return true;
  }

 private:
  EventLog& log_;
  Console& console_;
  bool headless_;
};

class PageConnectivity : public Connectivity {
 public:
  explicit PageConnectivity(bool offline) : offline_(offline) {}
  bool testNetworkConnection() override { return !offline_ && mv_page_online() != 0; }

 private:
  bool offline_;
};

}  // namespace

std::unique_ptr<Http> makeHttp(Files& files, EventLog& log, HttpLimits limits) {
  return std::make_unique<FetchHttp>(files, log, limits);
}

std::unique_ptr<Browser> makeBrowser(EventLog& log, Console& console, const ServiceOptions& options) {
  return std::make_unique<PageBrowser>(log, console, options.headless);
}

std::unique_ptr<Connectivity> makeConnectivity(const ServiceOptions& options, Console&) {
  return std::make_unique<PageConnectivity>(options.offline);
}

}  // namespace mv
