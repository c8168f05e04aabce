/*
 * Builds the desktop versions of the HTTP, browser and connectivity services, each owned by the
 * caller; only the connectivity one involves a choice, of its target and whether it counts as
 * offline.
 */
#include "BuildSettings.h"
#include "platform/services/Backends.h"
#include "platform/services/CurlHttp.h"

namespace mv {

// CurlHttp keeps references to files and log, so both must outlive it.
std::unique_ptr<Http> makeHttp(Files& files, EventLog& log, HttpLimits limits) {
  return std::make_unique<CurlHttp>(files, log, limits);
}

std::unique_ptr<Browser> makeBrowser(EventLog& log, Console& console, const ServiceOptions& options) {
  return std::make_unique<DesktopBrowser>(log, console, options.headless);
}

std::unique_ptr<Connectivity> makeConnectivity(const ServiceOptions& o, Console& console) {
  HostPort target{build::kConnectHost, 80};
  bool offline = o.offline;
  if (o.connectHost) {
    if (const auto parsed = parseHostPort(*o.connectHost)) {
      target = *parsed;
    } else {
      // A host that does not parse forces offline, so the built-in target is not tested in its
      // place.
      console.print("Bad connect host \"" + *o.connectHost + "\"; the connectivity test will fail");
      offline = true;
    }
  }
  return std::make_unique<TcpConnectivity>(target, build::kConnectTimeoutMs, offline);
}

}  // namespace mv
