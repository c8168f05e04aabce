/*
 * Builds the services of one run and wires them to a shared log, console, file store and overlay
 * host.
 */
#include "platform/services/Services.h"

#include "BuildSettings.h"

namespace mv {

// Members are built in the order Services.h declares them, whatever this list says; log_, files_
// and host_ must stay declared before the services that take them.
Services::Services(const ServiceOptions& options, WallClock clock, HttpLimits httpLimits)
    : options_(options),
      console_(log_),
      files_(options.dataDir),
      http_(makeHttp(files_, log_, httpLimits)),
      connectivity_(makeConnectivity(options, console_)),
      alerts_(host_),
      browser_(makeBrowser(log_, console_, options)),
      notifications_(files_, log_, console_, clock, options.notificationText),
      analytics_(files_, log_, console_, clock),
      adverts_(host_, log_),
      gameNetwork_(files_, log_, console_, host_, options.gameNetworkSignedIn),
      webView_(host_, log_, *browser_),
      device_(deviceFactsFrom(options)) {
  log_.keep(options.headless);
}

// Detaches while all members still exist, so the listeners' callbacks reach live services.
Services::~Services() { host_.detach(); }

void Services::attachOverlay(Group& layer, Runtime& runtime) { host_.attach(layer, runtime); }

void Services::detachOverlay() { host_.detach(); }

// The game network sees the key only when the alerts did not take it.
bool Services::keyPress(Key key) { return alerts_.pressKey(key) || gameNetwork_.pressKey(key); }

void Services::poll() {
  http_->poll();
  notifications_.poll();
}

std::string Services::newsServer() const {
  return options_.newsServer ? *options_.newsServer : std::string(build::kNewsServer);
}

}  // namespace mv
