/*
 * Tests the services that draw over the game (adverts, the local game network and the web view)
 * and a few text, number and URL helpers. A test calls a service, taps the OverlayStage or moves
 * its clock with advanceTo instead of waiting, then checks the texts on the stage, the callbacks,
 * the EventLog or the saved file. Game network state passes from one instance to the next through
 * gamenetwork.json in the fixture's scratch folder.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

#include "OverlayTestSupport.h"
#include "ServiceTestSupport.h"
#include "core/Achievements.h"
#include "platform/services/Adverts.h"
#include "platform/services/GameNetwork.h"
#include "platform/services/GameNetworkViews.h"
#include "platform/services/WebView.h"

namespace mv {
namespace {

using nlohmann::json;
using test::findText;
using test::OverlayStage;

class AdvertsTest : public ::testing::Test {
 protected:
  AdvertsTest() {
    adverts_.init([this](const AdvertEvent& e) { events_.push_back(e); });
  }
  std::vector<std::pair<AdvertKind, AdvertPhase>> events() const {
    std::vector<std::pair<AdvertKind, AdvertPhase>> out;
    for (const auto& e : events_) out.emplace_back(e.kind, e.phase);
    return out;
  }
  // Order matters: members are built as declared, and adverts_ takes s_.host and log_. The
  // callback is set in the constructor's body, when events_ exists as well.
  OverlayStage s_;
  EventLog log_;
  HouseAdverts adverts_{s_.host, log_};
  std::vector<AdvertEvent> events_;
};

TEST_F(AdvertsTest, VideoEndsByItselfAfterFiveSecondsOfGameClock) {
  adverts_.showVideo();
  EXPECT_TRUE(adverts_.showing());
  // 4999 and 5000 pin the end to the exact millisecond; after it the layer must hold nothing that
  // could still cover the game.
  s_.runtime.advanceTo(4999);
  EXPECT_TRUE(adverts_.showing());
  s_.runtime.advanceTo(5000);
  EXPECT_FALSE(adverts_.showing());
  EXPECT_EQ(events(), (std::vector<std::pair<AdvertKind, AdvertPhase>>{{AdvertKind::kVideo, AdvertPhase::kShown},
                                                                       {AdvertKind::kVideo, AdvertPhase::kEnded}}));
  EXPECT_EQ(s_.layer->numChildren(), 0u);
}

TEST_F(AdvertsTest, CloseButtonEndsTheAdvertOnceAndBlocksTheScreenWhileUp) {
  int below = 0;
  newRect(*s_.scene, 160, 240, 320, 480)->addTouchListener([&](const TouchEvent&) { return ++below, true; });
  adverts_.showInterstitial();
  adverts_.showVideo();  // ignored while one is up, but recorded
  s_.tap(160, 240);
  EXPECT_EQ(below, 0);
  test::tapText(s_, "Close");
  EXPECT_FALSE(adverts_.showing());
  // This is past the 5 s a video runs, so had the ignored video been started or queued, its events
  // would show up below.
  s_.runtime.advanceTo(10000);
  EXPECT_EQ(events(),
            (std::vector<std::pair<AdvertKind, AdvertPhase>>{{AdvertKind::kInterstitial, AdvertPhase::kShown},
                                                             {AdvertKind::kInterstitial, AdvertPhase::kClosed}}));
  EXPECT_EQ(log_.entries(LogList::kAdverts), (json{"interstitial", "video"}));
}

TEST_F(AdvertsTest, VideoClosedEarlyStillReportsItsEndOnce) {
  adverts_.showVideo();
  s_.runtime.advanceTo(1000);
  adverts_.close();
  // Moves past 5000 ms, when the video would have ended by itself: no second end may be reported.
  // Closing a video early gives kEnded, not the kClosed of an interstitial.
  s_.runtime.advanceTo(9000);
  EXPECT_EQ(events().size(), 2u);
  EXPECT_EQ(events().back(), std::make_pair(AdvertKind::kVideo, AdvertPhase::kEnded));
}

class GameNetworkTest : public ::testing::Test {
 protected:
  // Each call makes a new network over the same files, log and stage, so opening again after the
  // first is destroyed acts as a restart. The content is set before start(), and the sign-in
  // callback must have run by the time this returns.
  std::unique_ptr<LocalGameNetwork> open(bool signedIn = true) {
    auto net = std::make_unique<LocalGameNetwork>(files_, log_, console_, s_.host, signedIn);
    net->setContent({achievementTexts(), leaderboardTitles()});
    net->start("gamecenter", [this](bool in) { signedIn_ = in; });
    return net;
  }
  std::vector<AchievementInfo> loaded(GameNetwork& net) {
    std::vector<AchievementInfo> out;
    // The callback fills a local by reference, so it has to run before loadAchievements returns. A
    // signed-out network does not call it, which would leave the result empty.
    net.loadAchievements([&](const std::vector<AchievementInfo>& l) { out = l; });
    return out;
  }

  test::ScratchDir dir_;
  DesktopFiles files_{dir_.path()};
  EventLog log_;
  StderrConsole console_{log_, false};
  OverlayStage s_;
  bool signedIn_ = false;
};

TEST_F(GameNetworkTest, AchievementsAndScoresSurviveARestart) {
  {
    auto net = open();
    EXPECT_TRUE(signedIn_);
    net->reportAchievement("0302201005", 40);
    net->reportAchievement("0302201005", 25.5);  // lower: the best stays
    net->reportAchievement("0302201001", 100);
    net->reportScore("MNV03022010", 1200);
    net->reportScore("MNV03022010", -50);
    net->reportScore("MNV03022010", 3400.5);
  }
  auto net = open();
  // Achievements keep their best value, so 40 outlives the later 25.5, and come back ordered by
  // id. Scores are all kept, highest first.
  EXPECT_EQ(loaded(*net), (std::vector<AchievementInfo>{{"0302201001", 100}, {"0302201005", 40}}));
  EXPECT_EQ(net->scores().at("MNV03022010"), (std::vector<double>{3400.5, 1200, -50}));
  // The log holds the raw reports in call order, the lower 25.5 included. Comparing dumped text
  // also fixes the number form: 40, not 40.0.
  EXPECT_EQ(log_.entries(LogList::kAchievements).dump(),
            R"([["0302201005",40],["0302201005",25.5],["0302201001",100]])");
  EXPECT_EQ(log_.entries(LogList::kScores).dump(),
            R"([["MNV03022010",1200],["MNV03022010",-50],["MNV03022010",3400.5]])");
}

TEST_F(GameNetworkTest, SignedOutNetworkTakesNothingAndAnswersNothing) {
  auto net = open(false);
  EXPECT_FALSE(signedIn_);
  bool called = false;
  net->loadAchievements([&](const auto&) { called = true; });
  net->reportAchievement("0302201001", 100);
  net->reportScore("MNV03022010", 10);
  net->showLeaderboards();
  EXPECT_FALSE(called);
  EXPECT_FALSE(net->viewShowing());
  EXPECT_EQ(log_.take()["achievements"], json::array());
  // Reports made while signed out must not even create the file, or a later signed-in start would
  // load them.
  EXPECT_FALSE(std::filesystem::exists(dir_.path() + "/gamenetwork.json"));
}

TEST_F(GameNetworkTest, BannerSlidesInOnlyWhenAnAchievementFirstReachesFull) {
  auto net = open();
  int heard = 0;
  net->setBannerListener([&] { ++heard; });
  net->reportAchievement("0302201010", 50);
  EXPECT_FALSE(findText(s_.stage, "Achievement unlocked!"));
  net->reportAchievement("0302201010", 100);
  EXPECT_EQ(heard, 0) << "heard when it has come in";
  Text* title = findText(s_.stage, "Rush Hour Hero");
  ASSERT_TRUE(title);
  EXPECT_FALSE(findText(s_.stage, "0302201010")) << "the banner names the achievement, never its id";
  EXPECT_LT(title->contentBounds().yMax, 0);  // starts above the screen
  s_.runtime.advanceTo(LocalGameNetwork::kBannerInMs + 100);
  EXPECT_GT(title->contentBounds().yMin, 0);
  EXPECT_EQ(heard, 1);
  s_.runtime.advanceTo(10000);
  EXPECT_FALSE(findText(s_.stage, "Rush Hour Hero"));
  // The stored best is already 100, so this report reaches nothing new and brings no banner.
  net->reportAchievement("0302201010", 100);
  EXPECT_FALSE(findText(s_.stage, "Rush Hour Hero"));
  s_.runtime.advanceTo(11000);
  EXPECT_EQ(heard, 1) << "no banner, nothing heard";
  // An id the game does not report still gets a banner without its id.
  net->reportAchievement("9999", 100);
  EXPECT_TRUE(findText(s_.stage, "New achievement!"));
  EXPECT_FALSE(findText(s_.stage, "9999"));
}

TEST_F(GameNetworkTest, PagesShowTheStoredStateAndCloseBesideThePanelOrByKey) {
  // The file mixes good and bad values: the text "x" is dropped in both places while its
  // neighbours stay, and 500 is cut to 100. The scores left are 9 and 7, which is why the page has
  // a row "2.".
  test::writeFile(
      dir_.path() + "/gamenetwork.json",
      R"({"achievements":{"0302201002":33.5,"bad":"x","0302201003":500},"scores":{"MNV03022010":[7,"x",9]}})");
  auto net = open();
  EXPECT_EQ(net->achievements().at("0302201003"), 100);  // out-of-range values are clamped
  EXPECT_FALSE(net->achievements().contains("bad"));
  net->showAchievements();
  EXPECT_TRUE(findText(s_.stage, "Into the Bin"));
  EXPECT_TRUE(findText(s_.stage, "33%"));
  EXPECT_TRUE(findText(s_.stage, "Done"));  // the piggy bank, clamped to 100
  EXPECT_TRUE(findText(s_.stage, "1 of 47 done"));
  s_.tap(160, 200);  // on the panel: the page stays
  EXPECT_TRUE(net->viewShowing());
  s_.tap(4, 300);  // beside it
  EXPECT_FALSE(net->viewShowing());
  net->showLeaderboards();
  EXPECT_TRUE(findText(s_.stage, "Best net worth"));
  EXPECT_TRUE(findText(s_.stage, "9"));
  EXPECT_TRUE(findText(s_.stage, "2."));
  EXPECT_FALSE(findText(s_.stage, "MNV03022010"));
  EXPECT_TRUE(net->pressKey(Key::kEscape));
  EXPECT_FALSE(net->viewShowing());
  EXPECT_FALSE(net->pressKey(Key::kEnter)) << "no page, no key taken";
}

// Visible text objects showing exactly `text`.
int countTexts(const Group& root, const std::string& text) {
  int n = 0;
  for (const auto& child : root.children()) {
    // A hidden child is skipped along with everything inside it. Groups are searched at any depth;
    // for other objects the cast gives null and the descent ends.
    if (!child->isEffectivelyVisible()) continue;
    if (child->kind() == ObjectKind::Text && static_cast<Text&>(*child).text == text) ++n;
    if (auto* g = dynamic_cast<Group*>(child.get())) n += countTexts(*g, text);
  }
  return n;
}

TEST_F(GameNetworkTest, LeaderboardRowsNameThePlayerAndTheNameIsKept) {
  struct Case {
    const char* name;
    const char* file;  // gamenetwork.json, or null for none
    std::string shown;
    bool kept;  // the file's "player" written back
  };
  const std::string device = deviceAccountName().empty() ? "You" : deviceAccountName();
  // A name from the file is used only if it is a text with more than spaces in it, and is cut to
  // 24 characters. Otherwise the device's account name, or "You" when that is empty, is shown but
  // not saved.
  const Case cases[] = {
      {"the file's player", R"({"player":"Mara","scores":{"MNV03022010":[50,20]}})", "Mara", true},
      {"no player: the device's account", R"({"scores":{"MNV03022010":[50,20]}})", device, false},
      {"a blank name", R"({"player":"  ","scores":{"MNV03022010":[50,20]}})", device, false},
      {"not a text", R"({"player":12,"scores":{"MNV03022010":[50,20]}})", device, false},
      {"a long name is cut", R"({"player":"Mara of the Very Long Family Name","scores":{"MNV03022010":[50,20]}})",
       "Mara of the Very Long Fa", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::writeFile(dir_.path() + "/gamenetwork.json", c.file);
    auto net = open();
    EXPECT_EQ(net->playerName(), c.shown);
    net->showLeaderboards();
    EXPECT_EQ(countTexts(s_.stage, c.shown), 2) << "on both rows";
    // Reporting a score makes the network rewrite its file, with 30 placed between 50 and 20, so
    // the checks below see what it chose to keep.
    net->reportScore("MNV03022010", 30);
    const json saved = json::parse(test::readFile(dir_.path() + "/gamenetwork.json"));
    EXPECT_EQ(saved.contains("player"), c.kept);
    EXPECT_EQ(saved["scores"]["MNV03022010"], json({50, 30, 20}));
    // The rounds share one stage, so the page is closed before the next round counts its texts.
    EXPECT_TRUE(net->pressKey(Key::kEscape));
  }
}

// Percents are cut, not rounded: 99.99 gives "99%", so "100%" can't show before the goal is
// reached. A negative value shows as "0%".
TEST(PercentText, WholePercentsNeverFullBeforeDone) {
  struct Case {
    double percent;
    const char* shown;
  };
  for (const Case& c : {Case{0, "0%"}, Case{33.5, "33%"}, Case{99.99, "99%"}, Case{100, "100%"}, Case{-3, "0%"}}) {
    EXPECT_EQ(percentText(c.percent), c.shown) << c.percent;
  }
}

// The JSON library writes a double 100 as 100.0, so a whole value has to be stored as an integer
// to come out as 100.
TEST(NumberJsonTest, WholeNumbersAreIntegers) {
  EXPECT_EQ(numberJson(100).dump(), "100");
  EXPECT_EQ(numberJson(-50).dump(), "-50");
  EXPECT_EQ(numberJson(33.5).dump(), "33.5");
}

TEST(QueryValueTest, FindsAndDecodesOneKey) {
  struct Case {
    const char* url;
    const char* key;
    const char* value;
  };
  // The query is split before it is decoded, so %26 becomes an & inside the value instead of
  // ending it. The key must match whole ("texts" is not "text"), a # ends the query, a missing key
  // gives an empty text, and a broken escape or a + stays as written.
  for (const Case& c :
       {Case{"https://t.invalid/intent/tweet?text=I%20made%2012%20coins%20%23munch", "text", "I made 12 coins #munch"},
        Case{"http://x/?a=1&text=b%26c&z=2", "text", "b&c"}, Case{"http://x/?texts=1", "text", ""},
        Case{"http://x/", "text", ""}, Case{"http://x/?text=100%", "text", "100%"},
        Case{"http://x/?text=%zz+1", "text", "%zz+1"}, Case{"http://x/?text=a#frag", "text", "a"}}) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(queryValue(c.url, c.key), c.value);
  }
}

TEST(WebViewTest, PanelShowsTheComposedTextAndItsLinkOpensTheBrowser) {
  OverlayStage s;
  EventLog log;
  StderrConsole console(log, false);
  DesktopBrowser browser(log, console, true);
  PanelWebView view(s.host, log, browser);
  const std::string url = "https://twitter.munchvale.invalid/intent/tweet?text=Day%203%20done";
  int below = 0;
  newRect(*s.scene, 160, 240, 320, 480)->addTouchListener([&](const TouchEvent&) { return ++below, true; });
  view.open(url, Bounds{0, 80, 320, 395});
  EXPECT_TRUE(view.isOpen());
  EXPECT_TRUE(findText(s.stage, "Day 3 done"));
  s.tap(160, 150);  // on the panel
  EXPECT_EQ(below, 0);
  test::tapText(s, PanelWebView::kLinkText);
  EXPECT_EQ(log.entries(LogList::kUrls), (json{url, url}));  // the view, then the browser
  view.close();
  EXPECT_FALSE(findText(s.stage, "Day 3 done"));
  s.tap(160, 150);
  // The listener counts touch events, not taps, so the press and release of this one tap make 2.
  EXPECT_EQ(below, 2);
}

}  // namespace
}  // namespace mv
