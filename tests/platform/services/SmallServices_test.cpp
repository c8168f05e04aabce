/*
 * Tests the services that need no screen: the event log, files, browser, lifecycle events,
 * analytics and device facts. The browser and analytics write to an EventLog, so their tests call
 * the service and then read the log's lists. Tests that need files root DesktopFiles in a
 * ScratchDir. Each test builds its own objects and shares only the process environment with the
 * others, so a test that changes a variable puts it back.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/Analytics.h"
#include "platform/services/Browser.h"
#include "platform/services/Device.h"
#include "platform/services/EventLog.h"
#include "platform/services/Files.h"
#include "platform/services/Lifecycle.h"
#include "ServiceTestSupport.h"

namespace mv {
namespace {

using nlohmann::json;

// The first take() must hold all nine lists, even those nothing was added to; lists in the second
// must be empty arrays, not null.
TEST(EventLogTest, TakeGivesEveryListOnceThenEmpties) {
  EventLog log;
  log.add(LogList::kAnalytics, "a");
  log.add(LogList::kAnalytics, "b");
  log.add(LogList::kScores, json::array({"MNV03022010", 120}));
  const json first = log.take();
  EXPECT_EQ(first.size(), 9u);
  for (const char* field :
       {"sounds", "analytics", "achievements", "scores", "console", "urls", "notifications", "adverts", "http"}) {
    EXPECT_TRUE(first.contains(field)) << field;
  }
  EXPECT_EQ(first["analytics"], json({"a", "b"}));
  // The inner json::array is needed: with plain nested braces the library would read the text and
  // number as a key and its value and build an object.
  EXPECT_EQ(first["scores"], json::array({json::array({"MNV03022010", 120})}));
  const json second = log.take();
  for (const auto& [name, list] : second.items()) EXPECT_EQ(list, json::array()) << name;
}

TEST(FilesTest, NamesThatCouldLeaveTheFolderHaveNoPath) {
  test::ScratchDir dir;
  DesktopFiles files(dir.path());
  // The explicit length 3 keeps the zero byte in the last name, which would otherwise be just "a".
  // "x..y" names a plain file yet is refused too, so two dots count even inside a name.
  for (const std::string& bad :
       std::vector<std::string>{"", ".", "..", "../x", "a/b", "/etc/passwd", "x..y", std::string("a\0b", 3)}) {
    EXPECT_FALSE(files.path(Folder::kDocuments, bad)) << bad;
    EXPECT_FALSE(files.write(Folder::kDocuments, bad, "x")) << bad;
    EXPECT_FALSE(files.read(Folder::kDocuments, bad)) << bad;
  }
  EXPECT_EQ(*files.path(Folder::kDocuments, "settings.json"), dir.path() + "/settings.json");
  EXPECT_EQ(*files.path(Folder::kTemporary, "icon.png"), dir.path() + "/tmp/icon.png");
}

TEST(FilesTest, FoldersAreCreatedOnFirstUseAndWritesReplaceWhole) {
  test::ScratchDir dir;
  const std::string root = dir.path() + "/deep/er";
  DesktopFiles files(root + "/");
  EXPECT_FALSE(std::filesystem::exists(root));
  ASSERT_TRUE(files.write(Folder::kTemporary, "a.txt", "long first text"));
  // The second text is shorter on purpose: written over the first without truncating, it would
  // leave "shortfirst text".
  ASSERT_TRUE(files.write(Folder::kTemporary, "a.txt", "short"));
  EXPECT_EQ(files.read(Folder::kTemporary, "a.txt"), "short");
  EXPECT_FALSE(std::filesystem::exists(root + "/tmp/a.txt.tmp"));
  EXPECT_FALSE(files.read(Folder::kDocuments, "missing.json"));
  EXPECT_TRUE(files.remove(Folder::kTemporary, "a.txt"));
  EXPECT_TRUE(files.remove(Folder::kTemporary, "a.txt"));  // already gone counts as removed
}

TEST(FilesTest, DefaultFoldersFollowTheXdgVariables) {
  const char* oldData = std::getenv("XDG_DATA_HOME");
  const char* oldCache = std::getenv("XDG_CACHE_HOME");
  // Copies are taken because setenv may invalidate what getenv returned. Afterwards the old
  // pointers serve only to tell an unset variable from an empty one.
  const std::string keepData = oldData ? oldData : "", keepCache = oldCache ? oldCache : "";
  test::ScratchDir dir;
  ::setenv("XDG_DATA_HOME", (dir.path() + "/data").c_str(), 1);
  ::setenv("XDG_CACHE_HOME", (dir.path() + "/cache").c_str(), 1);
  DesktopFiles files(std::nullopt);
  // EXPECT rather than ASSERT, so that a mismatch still reaches the lines that restore the
  // environment.
  EXPECT_EQ(files.folder(Folder::kDocuments), dir.path() + "/data/munchvale");
  EXPECT_EQ(files.folder(Folder::kTemporary), dir.path() + "/cache/munchvale");
  oldData ? ::setenv("XDG_DATA_HOME", keepData.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
  oldCache ? ::setenv("XDG_CACHE_HOME", keepCache.c_str(), 1) : ::unsetenv("XDG_CACHE_HOME");
}

TEST(BrowserTest, OnlyWebAddressesAreOpened) {
  struct Case {
    const char* url;
    bool ok;
  };
  // The scheme matches in either case and needs a host after it. A space or line break spoils an
  // otherwise good address, and text starting with dashes is refused because an opener could take
  // it for an option.
  for (const Case& c :
       {Case{"http://www.munchvale.invalid/mobile/games/?game=MNV", true}, Case{"HTTPS://x.invalid", true},
        Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false}, Case{"ftp://x.invalid/", false},
        Case{"", false}, Case{"http://", false}, Case{"http:///path", false}, Case{"http://a b.invalid/", false},
        Case{"http://x.invalid/\n--help", false}, Case{"--new-window", false}}) {
    SCOPED_TRACE(c.url);
    EventLog log;
    StderrConsole console(log, false);
    DesktopBrowser browser(log, console, /*headless=*/true);
    EXPECT_EQ(browser.openUrl(c.url), c.ok);
    EXPECT_EQ(log.entries(LogList::kUrls).size(), c.ok ? 1u : 0u);
    EXPECT_EQ(log.entries(LogList::kConsole).size(), c.ok ? 0u : 1u);
  }
}

TEST(BrowserTest, OpenerGetsTheAddressAsOneArgumentWithoutAShell) {
  test::ScratchDir dir;
  const std::string opener = dir.path() + "/xdg-open";
  // The script writes its first argument and the argument count into "opened" beside it. The FIFO
  // has to exist there before openUrl runs, or the redirection would create a plain file.
  test::writeFile(opener, "#!/bin/sh\nprintf '%s|%s' \"$1\" \"$#\" > \"$(dirname \"$0\")/opened\"\n");
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  test::FifoReader opened(dir.path() + "/opened");
  ASSERT_TRUE(opened.ok());
  const char* oldPath = std::getenv("PATH");
  const std::string keep = oldPath ? oldPath : "/usr/bin:/bin";
  ::setenv("PATH", (dir.path() + ":" + keep).c_str(), 1);
  EventLog log;
  StderrConsole console(log, false);
  DesktopBrowser browser(log, console, /*headless=*/false);
  const std::string url = "http://x.invalid/?a=1&b=$(touch%20pwned);echo";
  EXPECT_TRUE(browser.openUrl(url));
  ::setenv("PATH", keep.c_str(), 1);
  // A count of 1 shows the address was not split at & or ;. If nothing arrives within 5 s,
  // readToEnd gives nullopt, which also fails the comparison.
  EXPECT_EQ(opened.readToEnd(5000), url + "|1") << "the opener ran, with the address as its only argument";
  EXPECT_FALSE(std::filesystem::exists(dir.path() + "/pwned"));
  EXPECT_EQ(log.entries(LogList::kUrls), json{url});
}

TEST(LifecycleTest, EveryEventReachesEverySubscriberInOrder) {
  Lifecycle life;
  std::vector<std::string> seen;
  const auto a = life.subscribe([&](LifecycleEvent e) { seen.push_back("a" + std::to_string(int(e))); });
  life.subscribe([&](LifecycleEvent e) {
    seen.push_back("b" + std::to_string(int(e)));
    life.unsubscribe(a);  // from inside a delivery: takes effect for the next event
  });
  life.emit(LifecycleEvent::kSuspended);
  life.emit(LifecycleEvent::kSuspended);
  EXPECT_TRUE(life.suspended());
  life.emit(LifecycleEvent::kResumed);
  EXPECT_FALSE(life.suspended());
  // The first suspend reaches a and then b, which removes a, so the second suspend and the resume
  // reach b alone. A repeated event is delivered again, and unsubscribing a again does nothing.
  EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b1", "b1", "b2"}));
  EXPECT_EQ(parseLifecycleEvent("suspend"), LifecycleEvent::kSuspended);
  EXPECT_EQ(parseLifecycleEvent("resume"), LifecycleEvent::kResumed);
  EXPECT_EQ(parseLifecycleEvent("Suspend"), std::nullopt);
}

TEST(AnalyticsTest, EventsAppendOneJsonLineEach) {
  test::ScratchDir dir;
  DesktopFiles files(dir.path());
  EventLog log;
  StderrConsole console(log, false);
  double now = 1000.5;
  FileAnalytics analytics(files, log, console, [&] { return now; });
  analytics.init("MNVANDANALYTICSKEY00");
  analytics.logEvent("Started Day");
  now = 1002;
  // The byte 0xff is not valid UTF-8, which the JSON library by default refuses to write or parse;
  // the line must still come out parseable.
  analytics.logEvent("Bad \xff name");
  EXPECT_EQ(log.entries(LogList::kAnalytics).size(), 2u);
  // The file is read while analytics is still alive, so logEvent must have written its line out
  // before returning.
  std::istringstream lines(test::readFile(dir.path() + "/analytics.log"));
  std::string line;
  std::vector<json> parsed;
  while (std::getline(lines, line)) parsed.push_back(json::parse(line));
  ASSERT_EQ(parsed.size(), 2u);
  EXPECT_EQ(parsed[0], (json{{"time", 1000.5}, {"event", "Started Day"}}));
  EXPECT_EQ(parsed[1]["time"], 1002);
}

TEST(DeviceTest, FlagsOverrideDefaultsAndOnlyAGyroscopeDelivers) {
  ServiceOptions o;
  DeviceFacts d = deviceFactsFrom(o);
  EXPECT_EQ(d.platform, "Linux");
  EXPECT_EQ(d.model, "Desktop");
  EXPECT_EQ(d.screenPixelHeight, 1136);
  EXPECT_EQ(d.contentScale, 2);
  o.platform = "Android";
  o.model = "KFTT";
  // -5 and 0 are unusable as a height and a scale, so the defaults 1136 and 2 must stand.
  o.screenHeight = -5;
  o.contentScale = 0;
  o.gyroscope = true;
  d = deviceFactsFrom(o);
  EXPECT_EQ(d.platform, "Android");
  EXPECT_EQ(d.model, "KFTT");
  EXPECT_EQ(d.screenPixelHeight, 1136);
  EXPECT_EQ(d.contentScale, 2);

  std::vector<std::pair<double, double>> got;
  Device with(d);
  with.subscribeGyro([&](double r, double t) { got.emplace_back(r, t); });
  EXPECT_TRUE(with.feedGyro(0.5, 0.1));
  EXPECT_FALSE(with.feedGyro(std::nan(""), 0.1));
  Device without(deviceFactsFrom(ServiceOptions{}));
  // Both devices append to the same list, so the single pair at the end shows that neither the NaN
  // reading nor the one without a gyroscope was delivered.
  without.subscribeGyro([&](double r, double t) { got.emplace_back(r, t); });
  EXPECT_FALSE(without.feedGyro(1, 1));
  EXPECT_EQ(got, (std::vector<std::pair<double, double>>{{0.5, 0.1}}));
}

}  // namespace
}  // namespace mv
