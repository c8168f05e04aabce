/*
 * Builds the whole set of services from one options value and a clock, then uses them together.
 * The tests follow calls on separate services into one shared event log and one data folder, and
 * show how options such as headless, offline and the connect host change the outcome. Alerts and
 * adverts can be used before an overlay is attached; the last test attaches and detaches one while
 * an alert is waiting.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "OverlayTestSupport.h"
#include "ServiceTestSupport.h"
#include "platform/services/Services.h"

namespace mv {
namespace {

using nlohmann::json;

ServiceOptions headlessIn(const std::string& dir) {
  ServiceOptions o;
  o.dataDir = dir;
  o.headless = true;
  return o;
}

TEST(ServicesTest, OneRunWiresEveryServiceToOneLogAndOneFolder) {
  test::ScratchDir dir;
  ServiceOptions o = headlessIn(dir.path());
  o.newsServer = "http://127.0.0.1:1";
  o.notificationText = "Ready to start your day?";
  Services services(o, [] { return 5000.0; });
  EXPECT_EQ(services.newsServer(), "http://127.0.0.1:1");
  EXPECT_EQ(services.notifications().launchNotification(), "Ready to start your day?");
  services.analytics().logEvent("Started Day");
  // Refused, since it is not a web address; this gives the one console line counted below and no
  // entry among the urls.
  services.browser().openUrl("mailto:someone");
  services.browser().openUrl("http://www.munchvale.invalid/");
  services.adverts().showInterstitial();  // no overlay yet: over at once
  services.notifications().schedule("r", 86400, 1, "alarm.caf");
  const json log = services.log().take();
  // A braced json value with one string is a one-element array here, which matches the shape of a
  // log list.
  EXPECT_EQ(log["analytics"], json{"Started Day"});
  EXPECT_EQ(log["urls"], json{"http://www.munchvale.invalid/"});
  EXPECT_EQ(log["adverts"], json{"interstitial"});
  EXPECT_EQ(log["console"].size(), 1u);
  EXPECT_EQ(log["notifications"].size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(dir.path() + "/analytics.log"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() + "/notifications.json"));
  EXPECT_EQ(services.device().facts().platform, "Linux");
}

TEST(ServicesTest, AWindowedRunKeepsNoLogThatNothingCouldRead) {
  test::ScratchDir dir;
  ServiceOptions o = headlessIn(dir.path());
  o.headless = false;
  Services services(o, [] { return 0.0; });
  for (int i = 0; i < 100; ++i) services.analytics().logEvent("Trash_Food");
  services.console().print("Loaded settings");
  // take() still returns the lists, but as empty arrays.
  const json log = services.log().take();
  EXPECT_EQ(log["analytics"], json::array());
  EXPECT_EQ(log["console"], json::array());
  EXPECT_TRUE(std::filesystem::exists(dir.path() + "/analytics.log"));  // the service itself still works
}

TEST(ServicesTest, ConnectHostFlagIsUsedAndABadOneFailsTheTest) {
  test::ScratchDir dir;
  test::LoopbackServer server;
  server.start();
  ServiceOptions o = headlessIn(dir.path());
  o.connectHost = "127.0.0.1:" + std::to_string(server.port());
  EXPECT_TRUE(Services(o, [] { return 0.0; }).connectivity().testNetworkConnection());
  // The host is still listening, so the failure comes from the offline flag alone.
  o.offline = true;
  EXPECT_FALSE(Services(o, [] { return 0.0; }).connectivity().testNetworkConnection());
  o.offline = false;
  o.connectHost = "nonsense";
  Services bad(o, [] { return 0.0; });
  EXPECT_FALSE(bad.connectivity().testNetworkConnection());
  EXPECT_EQ(bad.log().entries(LogList::kConsole).size(), 1u);
}

TEST(ServicesTest, OverlayAttachedLaterShowsTheWaitingAlertAndDetachClearsIt) {
  test::ScratchDir dir;
  Services services(headlessIn(dir.path()), [] { return 0.0; });
  test::OverlayStage s;
  // The stage attaches its own host to the layer on construction; detaching it leaves the layer to
  // the overlay of the services.
  s.host.detach();
  Scope run(s.runtime);
  services.alerts().show(run, {"Munchvale", "Opened from a reminder", {"OK"}}, nullptr);
  services.attachOverlay(*s.layer, s.runtime);
  EXPECT_TRUE(test::findText(s.stage, "Opened from a reminder"));
  services.adverts().showVideo();
  services.detachOverlay();
  // Both the alert and the video leave the layer, but only the advert is over.
  EXPECT_EQ(s.layer->numChildren(), 0u);
  EXPECT_FALSE(services.adverts().showing());
  EXPECT_TRUE(services.alerts().current());  // still waiting for an answer
}

}  // namespace
}  // namespace mv
