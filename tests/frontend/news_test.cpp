// The news ticker against a real server on loopback: it shows only when the text, the
// link and the icon have all arrived, stays hidden on any failure, and never holds
// the title screen up.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/display/Text.h"
#include "support/Harness.h"
#include "support/NewsServer.h"

namespace mv::test {
namespace {

using Mode = NewsServer::Mode;

// Points both the connection check and the news requests at the same loopback server. The requests
// start when the game launches, so a test has to set the server's modes, text and icon before it
// builds its Harness.
HarnessOptions online(const NewsServer& server) {
  return {.args = {"--connect-host", server.hostPort(), "--news-server", server.url()}};
}

// Waits for the replies, then lets the title animate in and the poll run.
void settle(Harness& h) {
  // The replies travel in real time while the title runs on the game's clock, so both have to
  // pass. Waiting comes first: the 2100 ms of game time then find the replies already in, and they
  // also cover the 1.1 s opening.
  h.ok({{"op", "wait_network"}, {"timeout_ms", 5000}});
  h.advance(2100);
}

// Needs a text to look for, so the test with an empty reply looks for the icon instead.
bool bandShown(Harness& h, const NewsServer& server) { return !h.findText(server.text).empty(); }

TEST(NewsTicker, ShowsWhenAllThreeRepliesHaveArrived) {
  NewsServer server;
  Harness h(online(server));
  EXPECT_EQ(h.state()["online"], true);
  // Read before anything advances: all three requests are already out at launch, in the fixed
  // order text, link, icon.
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
  // Platform and model together choose the addresses: Android with model KFTT gets its own text
  // and its own icon.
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
  // Each case spoils one reply and leaves the other two good, so a shown band would mean that this
  // one reply was not checked. The last two icons do arrive, but cannot be used as pictures.
  for (const Case& c : {Case{"text 404", Mode::kNotFound, Mode::kOk, Mode::kOk},
                        Case{"link 404", Mode::kOk, Mode::kNotFound, Mode::kOk},
                        Case{"icon 404", Mode::kOk, Mode::kOk, Mode::kNotFound},
                        Case{"text oversized", Mode::kOversized, Mode::kOk, Mode::kOk},
                        Case{"icon not an image", Mode::kOk, Mode::kOk, Mode::kNotAnImage},
                        Case{"icon cut short", Mode::kOk, Mode::kOk, Mode::kCutShort}}) {
    NewsServer server;
    server.textMode = c.text;
    server.linkMode = c.link;
    server.iconMode = c.icon;
    Harness h(online(server));
    settle(h);
    EXPECT_FALSE(bandShown(h, server)) << c.what;
    // The menu has to be there as well, or a title that never finished opening would pass as a
    // hidden band.
    EXPECT_TRUE(h.visible("art/title_button_play.png")) << c.what;
  }
}

TEST(NewsTicker, RefusedConnectionLeavesTheTitleScreenUsable) {
  NewsServer server;
  const std::string up = server.hostPort();
  // The connection check still goes to the live server, so the game counts as online and does ask
  // for news; just the news address refuses.
  Harness h({.args = {"--connect-host", up, "--news-server", "http://127.0.0.1:1"}});
  settle(h);
  EXPECT_TRUE(h.findText(server.text).empty());
  h.tapImage("art/title_button_play.png");
  h.advance(500);
  EXPECT_EQ(h.scene(), "cash");
}

// An empty reply is a success with nothing in it, unlike a 404, so the band appears. Its icon is
// the one thing left to find it by.
TEST(NewsTicker, EmptyTextStillShowsTheBand) {
  NewsServer server;
  server.textMode = Mode::kEmpty;
  Harness h(online(server));
  settle(h);
  EXPECT_FALSE(h.find(h.dataDir() + "/tmp/mnv_ticker_icon.png").empty());
}

TEST(NewsTicker, SlowRepliesNeverHoldTheScreenAndLeavingCancelsThem) {
  NewsServer server;
  server.textMode = Mode::kHeld;
  server.iconMode = Mode::kHeld;
  Harness h(online(server));
  // Not settle: with replies held back, its wait would use up the whole timeout.
  h.advance(1500);
  h.tapImage("art/title_button_play.png");
  h.advance(500);
  EXPECT_EQ(h.scene(), "cash");
  // The server still holds two replies, so nothing pending after at most 100 ms can only come from
  // the cancelling.
  EXPECT_EQ(h.ok({{"op", "wait_network"}, {"timeout_ms", 100}})["pending"], 0) << "leaving cancelled the transfers";
  EXPECT_TRUE(h.findText(server.text).empty());
}

TEST(NewsTicker, IconArrivingAfterPlayWasChosenIsNotShown) {
  NewsServer server;
  server.iconMode = Mode::kHeld;
  TempDir dir;
  {
    Harness save({.args = {}, .dataDir = dir.str()});
    // Coins in the save are what make the title offer the new-game button.
    save.app().settings().set("player_cash", 10);
  }
  // New game answered "No": play-chosen is set and the screen stays.
  Harness h({.args = {"--connect-host", server.hostPort(), "--news-server", server.url()}, .dataDir = dir.str()});
  h.advance(1500);
  h.tapImage("art/title_button_newgame.png");
  h.pressAlert("No");
  // The release has to follow the answer; an icon let through earlier would test the ordinary
  // order of events.
  server.release();  // the icon comes now, after play was chosen
  EXPECT_EQ(h.ok({{"op", "wait_network"}, {"timeout_ms", 5000}})["pending"], 0);
  // Without this check the test would also pass if the icon had simply never come.
  EXPECT_TRUE(std::filesystem::exists(h.dataDir() + "/tmp/mnv_ticker_icon.png")) << "the icon did arrive";
  // Long enough for the poll to run with the icon on disk, so its absence below is a decision and
  // not a delay.
  h.advance(2000);
  EXPECT_EQ(h.scene(), "title");
  EXPECT_TRUE(h.find(h.dataDir() + "/tmp/mnv_ticker_icon.png").empty());
  EXPECT_TRUE(h.findText(server.text).empty());
}

// Every reply the executable would print for this game, each as strict JSON text.
void expectEveryReplyPrints(Harness& h) {
  // dump() throws on a string that is not valid UTF-8, so a bad byte kept in the scene, the state,
  // the alert, a found object or the log fails here.
  for (const json& cmd : {json{{"op", "scene"}}, json{{"op", "state"}}, json{{"op", "alert"}},
                          json{{"op", "find"}, {"text", "x"}}, json{{"op", "log"}}}) {
    EXPECT_NO_THROW(h.ok(cmd).dump()) << cmd.dump();
  }
}

TEST(NewsTicker, TextThatIsNotUtf8IsRepairedAsItArrives) {
  NewsServer server;
  // The bytes ff and fe can never occur in UTF-8, so each becomes one replacement character, EF BF
  // BD. In the link, c3 opens a two-byte character but "(" cannot continue it: c3 alone is
  // replaced and the bracket stays.
  server.text = "Fishball \xff\xfe festival";
  server.link = "https://news.munchvale.invalid/\xc3(";
  Harness h(online(server));
  settle(h);
  const std::string shown = "Fishball \xEF\xBF\xBD\xEF\xBF\xBD festival";
  EXPECT_FALSE(h.findText(shown).empty()) << "the band shows the text with its bad bytes replaced";
  expectEveryReplyPrints(h);
  h.tap(300, 25);
  EXPECT_EQ(h.saveFile()["oldnews"], shown);
  EXPECT_EQ(h.log()["urls"], json({"https://news.munchvale.invalid/\xEF\xBF\xBD("}));
}

TEST(NewsTicker, ALongTextIsCutToWhatATextObjectDraws) {
  NewsServer server;
  server.text = std::string(60000, 'W');  // under the reply cap, far over a line
  Harness h(online(server));
  settle(h);
  // The cut applies to what is drawn and not to the news: the band holds Text::kMaxLength
  // characters, while the tap below saves all 60000.
  const json band = h.findText(std::string(Text::kMaxLength, 'W'));
  ASSERT_EQ(band.size(), 1u) << "the band shows the first characters only";
  const std::string path = h.dataDir() + "/long.png";
  EXPECT_TRUE(h.ok({{"op", "screenshot"}, {"path", path}})["ok"]) << "and draws them";
  h.tap(300, 25);
  EXPECT_EQ(h.saveFile()["oldnews"].get<std::string>().size(), 60000u) << "the news itself is kept whole";
}

TEST(NewsTicker, APictureBombIsRefusedBeforeItIsDecoded) {
  NewsServer server;
  // At four bytes a pixel, 16000 x 16000 comes to 1,024,000,000 bytes. The size declared in the
  // file has to be enough to refuse it, before any memory is taken for the pixels.
  server.icon = NewsServer::pictureDeclaring(16000, 16000);  // a few hundred bytes, 1 GB decoded
  Harness h(online(server));
  settle(h);
  EXPECT_TRUE(h.find(h.dataDir() + "/tmp/mnv_ticker_icon.png").empty());
  EXPECT_FALSE(bandShown(h, server)) << "without its icon the ticker stays hidden";
  const json console = h.log()["console"];
  EXPECT_NE(
      std::find(console.begin(), console.end(), "Refused the news icon: 16000 x 16000 pixels is over 2048 x 2048"),
      console.end())
      << console.dump();
  // Drawing a frame afterwards shows that the refused picture left nothing behind that breaks the
  // screen.
  EXPECT_TRUE(h.ok({{"op", "screenshot"}, {"path", h.dataDir() + "/shot.png"}})["ok"]);
}

// A palette picture whose file ends after its transparency chunk, as the fuzzer found
// it: the decoder would read on past the end for ever.
TEST(NewsTicker, AnIconEndingAfterAWholeChunkIsRefusedAndTheTitlePlaysOn) {
  NewsServer server;
  const std::string hex =
      "89504e470d0a1a0a0000000d4948445200000029000000140803000000275ae4b70000007b504c5445000102030405060708090a0b"
      "0c0d0e0f101112131415161718191a1b1c1d1e1f202122232425262728292a2b2c2d2e2f303132333435363738393a3b3c3d3e3f40"
      "4142434445464748494a4b4c4d4e4f505152535455565758595a5b5c5d5e5f606162636465666768696a6b6c6d6e6f70717273747576"
      "7778797a3478b0600000000374524e530080ffecf7b318";
  server.icon.clear();
  // Two hex digits make one byte: "ff" is read as 255 and stored as a char. The bound i + 1 keeps
  // substr on whole pairs.
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    server.icon.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  Harness h(online(server));
  settle(h);
  EXPECT_FALSE(bandShown(h, server)) << "without its icon the ticker stays hidden";
  EXPECT_TRUE(h.find(h.dataDir() + "/tmp/mnv_ticker_icon.png").empty());
  h.ok({{"op", "tap_image"}, {"image", "art/title_button_play.png"}});
}

TEST(NewsTicker, TheIconKeepsToItsCornerWhateverItsSize) {
  struct Case {
    int width, height;
    std::vector<double> bounds;
  };
  // Bounds are left, top, right, bottom. A picture larger than 40 x 40 shrinks in proportion: 600
  // x 300 is scaled by 40 / 600 to 40 x 20. A smaller one keeps its size, so 10 x 10 is not blown
  // up. 2048 x 2048 is the largest size accepted.
  for (const Case& c :
       {Case{10, 10, {0, 0, 10, 10}}, Case{600, 300, {0, 0, 40, 20}}, Case{2048, 2048, {0, 0, 40, 40}}}) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    NewsServer server;
    server.icon = NewsServer::pictureOfSize(c.width, c.height);
    Harness h(online(server));
    settle(h);
    const json icon = h.find(h.dataDir() + "/tmp/mnv_ticker_icon.png");
    ASSERT_EQ(icon.size(), 1u);
    EXPECT_EQ(icon[0]["bounds"], json(c.bounds));
  }
}

TEST(NewsTicker, TapOnTheBandSavesTheTextAndOpensTheLink) {
  NewsServer server;
  Harness h(online(server));
  settle(h);
  ASSERT_TRUE(bandShown(h, server));
  // Drops what the launch logged, so the address below comes from the tap.
  h.log();
  h.tap(300, 25);
  EXPECT_EQ(h.saveFile()["oldnews"], server.text);
  EXPECT_EQ(h.log()["urls"], json({server.link}));
}

}  // namespace
}  // namespace mv::test
