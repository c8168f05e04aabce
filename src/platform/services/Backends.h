#pragma once

// The services whose backend differs between the desktop and the browser. Each
// platform has one file that makes them: DesktopBackends.cpp (libcurl, xdg-open, a TCP
// connect) or, in the browser build, platform/web/PageBackends.cpp (fetch, a new tab,
// the page's online state).

#include <memory>

#include "platform/services/Browser.h"
#include "platform/services/Connectivity.h"
#include "platform/services/Console.h"
#include "platform/services/EventLog.h"
#include "platform/services/Files.h"
#include "platform/services/Http.h"
#include "platform/services/ServiceOptions.h"

namespace mv {

std::unique_ptr<Http> makeHttp(Files& files, EventLog& log, HttpLimits limits);
std::unique_ptr<Browser> makeBrowser(EventLog& log, Console& console, const ServiceOptions& options);
std::unique_ptr<Connectivity> makeConnectivity(const ServiceOptions& options, Console& console);

}  // namespace mv
