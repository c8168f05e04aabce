// The news ticker against a real server on loopback: it shows only when the text, the
// link and the icon have all arrived, stays hidden on any failure, and never holds
// the title screen up.
#include <gtest/gtest.h>

#include "support/Harness.h"
#include "support/NewsServer.h"

namespace mv::test {
namespace {

using Mode = NewsServer::Mode;

HarnessOptions online(const NewsServer& server) {
  return {.args = {"--connect-host", server.hostPort(), "--news-server", server.url()}};
}

// Waits for the replies, then lets the title animate in and the poll run.
void settle(Harness& h) {
  h.ok({{"op", "wait_network"}, {"timeout_ms", 5000}});
  h.advance(2100);
}

bool bandShown(Harness& h, const NewsServer& server) { return !h.findText(server.text).empty(); }

TEST(NewsTicker, ShowsWhenAllThreeRepliesHaveArrived) {
  NewsServer server;
  Harness h(online(server));
  EXPECT_EQ(h.state()["online"], true);
  auto http = h.log()["http"];
  ASSERT_EQ(http.size(), 3u);
  EXPECT_EQ(http[0], server.url() + "/scripts/game_messages.php?game=MNV");
  EXPECT_EQ(http[1], server.url() + "/scripts/game_messages.php?game=MNV_link");
  EXPECT_EQ(http[2], server.url() + "/scripts/mnv_ticker_icon.png");
  settle(h);
  EXPECT_TRUE(bandShown(h, server));
  EXPECT_FALSE(h.find(h.dataDir() + "/tmp/mnv_ticker_icon.png").empty()) << "the icon is shown from the temp folder";
}

TEST(NewsTicker, KindleAndAndroidAskForTheirOwnNews) {
  NewsServer server;
  Harness h({.args = {"--connect-host", server.hostPort(), "--news-server", server.url(), "--platform", "Android",
                      "--model", "KFTT"}});
  auto http = h.log()["http"];
  ASSERT_EQ(http.size(), 3u);
  EXPECT_EQ(http[0], server.url() + "/scripts/game_messages.php?game=MNV_Kindle");
  EXPECT_EQ(http[2], server.url() + "/scripts/mnv_kticker_icon.png");
}

TEST(NewsTicker, StaysHiddenOnAnyFailure) {
  struct Case {
    const char* what;
    Mode text, link, icon;
  };
  for (const Case& c : {Case{"text 404", Mode::kNotFound, Mode::kOk, Mode::kOk},
                        Case{"link 404", Mode::kOk, Mode::kNotFound, Mode::kOk},
                        Case{"icon 404", Mode::kOk, Mode::kOk, Mode::kNotFound},
                        Case{"text oversized", Mode::kOversized, Mode::kOk, Mode::kOk},
                        Case{"icon not an image", Mode::kOk, Mode::kOk, Mode::kNotAnImage}}) {
    NewsServer server;
    server.textMode = c.text;
    server.linkMode = c.link;
    server.iconMode = c.icon;
    Harness h(online(server));
    settle(h);
    EXPECT_FALSE(bandShown(h, server)) << c.what;
    EXPECT_TRUE(h.visible("art/title_button_play.png")) << c.what;
  }
}

TEST(NewsTicker, RefusedConnectionLeavesTheTitleScreenUsable) {
  NewsServer server;
  const std::string up = server.hostPort();
  Harness h({.args = {"--connect-host", up, "--news-server", "http://127.0.0.1:1"}});
  settle(h);
  EXPECT_TRUE(h.findText(server.text).empty());
  h.tapImage("art/title_button_play.png");
  h.advance(500);
  EXPECT_EQ(h.scene(), "cash");
}

TEST(NewsTicker, EmptyTextStillShowsTheBand) {
  NewsServer server;
  server.textMode = Mode::kEmpty;
  Harness h(online(server));
  settle(h);
  EXPECT_FALSE(h.find(h.dataDir() + "/tmp/mnv_ticker_icon.png").empty());
}

TEST(NewsTicker, SlowRepliesNeverHoldTheScreenAndLeavingCancelsThem) {
  NewsServer server;
  server.textMode = Mode::kSlow;
  server.iconMode = Mode::kSlow;
  Harness h(online(server));
  h.advance(1500);
  h.tapImage("art/title_button_play.png");
  h.advance(500);
  EXPECT_EQ(h.scene(), "cash");
  EXPECT_EQ(h.ok({{"op", "wait_network"}, {"timeout_ms", 100}})["pending"], 0) << "leaving cancelled the transfers";
  EXPECT_TRUE(h.findText(server.text).empty());
}

TEST(NewsTicker, IconArrivingAfterPlayWasChosenIsNotShown) {
  NewsServer server;
  server.iconMode = Mode::kSlow;
  TempDir dir;
  {
    Harness save({.args = {}, .dataDir = dir.str()});
    save.app().settings.set("player_cash", 10);
  }
  // New game answered "No": play-chosen is set and the screen stays.
  Harness h({.args = {"--connect-host", server.hostPort(), "--news-server", server.url()}, .dataDir = dir.str()});
  h.advance(1500);
  h.tapImage("art/title_button_newgame.png");
  h.pressAlert("No");
  h.ok({{"op", "wait_network"}, {"timeout_ms", 5000}});
  h.advance(2000);
  EXPECT_EQ(h.scene(), "title");
  EXPECT_TRUE(h.find(h.dataDir() + "/tmp/mnv_ticker_icon.png").empty());
  EXPECT_TRUE(h.findText(server.text).empty());
}

TEST(NewsTicker, TapOnTheBandSavesTheTextAndOpensTheLink) {
  NewsServer server;
  Harness h(online(server));
  settle(h);
  ASSERT_TRUE(bandShown(h, server));
  h.log();
  h.tap(300, 25);
  EXPECT_EQ(h.saveFile()["oldnews"], server.text);
  EXPECT_EQ(h.log()["urls"], json({server.link}));
}

}  // namespace
}  // namespace mv::test
