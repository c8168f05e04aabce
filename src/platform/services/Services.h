#pragma once

#include <memory>
#include <string>

#include "platform/runtime/Keys.h"
#include "platform/services/Adverts.h"
#include "platform/services/Alerts.h"
#include "platform/services/Analytics.h"
#include "platform/services/Backends.h"
#include "platform/services/Browser.h"
#include "platform/services/Connectivity.h"
#include "platform/services/Console.h"
#include "platform/services/Device.h"
#include "platform/services/EventLog.h"
#include "platform/services/Files.h"
#include "platform/services/GameNetwork.h"
#include "platform/services/Http.h"
#include "platform/services/Lifecycle.h"
#include "platform/services/Notifications.h"
#include "platform/services/Overlay.h"
#include "platform/services/ServiceOptions.h"
#include "platform/services/WebView.h"

namespace mv {

// Every platform service of one run, built from the command line's options. The App
// owns one; tests make as many as they like. `clock` gives the wall-clock time in
// seconds (the App's clock: real, or the --now time moved on by the game clock).
class Services {
 public:
  Services(const ServiceOptions& options, WallClock clock, HttpLimits httpLimits = {});
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  // Draws the in-game alerts, adverts, game-network views and web view in `layer` (a
  // group above the scene host) on `runtime`'s clock. Alerts shown earlier appear now.
  void attachOverlay(Group& layer, Runtime& runtime);
  void detachOverlay();
  // How the overlays look (the game's font and pictures).
  void setOverlayTheme(OverlayTheme theme) { host_.setTheme(std::move(theme)); }

  // A key from the keyboard: the alert on show takes it, else a game network page.
  // True when something took it.
  bool keyPress(Key key);

  // Once per frame: delivers HTTP replies and notifications that fell due.
  void poll();

  const ServiceOptions& options() const { return options_; }
  // The news server's address: --news-server or the build setting.
  std::string newsServer() const;

  EventLog& log() { return log_; }
  Console& console() { return console_; }
  Files& files() { return files_; }
  Http& http() { return *http_; }
  Connectivity& connectivity() { return *connectivity_; }
  Alerts& alerts() { return alerts_; }
  const Alerts& alerts() const { return alerts_; }
  Browser& browser() { return *browser_; }
  Notifications& notifications() { return notifications_; }
  Lifecycle& lifecycle() { return lifecycle_; }
  Analytics& analytics() { return analytics_; }
  Adverts& adverts() { return adverts_; }
  GameNetwork& gameNetwork() { return gameNetwork_; }
  WebView& webView() { return webView_; }
  Device& device() { return device_; }

 private:
  ServiceOptions options_;
  EventLog log_;
  StderrConsole console_;
  DesktopFiles files_;
  OverlayHost host_;
  std::unique_ptr<Http> http_;
  std::unique_ptr<Connectivity> connectivity_;
  OverlayAlerts alerts_;
  std::unique_ptr<Browser> browser_;
  FileNotifications notifications_;
  Lifecycle lifecycle_;
  FileAnalytics analytics_;
  HouseAdverts adverts_;
  LocalGameNetwork gameNetwork_;
  PanelWebView webView_;
  Device device_;
};

}  // namespace mv
