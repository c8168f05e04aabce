/*
 * Drives the game-network operations against a recording port, and checks which calls go out and
 * how a reply changes GameState. A test builds a state with launchValues or signedIn, hands it to
 * an operation together with a FakeNetwork, and compares the recorded strings. Sign-in and
 * achievement loading answer later, so the test itself must invoke the stored reply, after the
 * operation that fills it has run. The platform string given to launchValues decides the service
 * name, the leaderboard id and which views are requested.
 */
#include <gtest/gtest.h>

#include "core/GameNetworkOps.h"

namespace mv {
namespace {

// Records every call; replies are handed over by the test when it chooses.
class FakeNetwork : public GameNetworkPort {
 public:
  void start(const std::string& service, std::function<void(bool)> reply) override {
    calls.push_back("start " + service);
    // Kept instead of called, so a test can inspect the state between request and answer. Invoking
    // it before start has run would throw std::bad_function_call.
    startReply = std::move(reply);
  }
  void loadAchievements(std::function<void(std::vector<Achievement>)> reply) override {
    calls.push_back("load");
    loadReply = std::move(reply);
  }
  void reportAchievement(const std::string& id, double percent, bool banner) override {
    // std::to_string prints a double with six decimals, so 62.5 is recorded as "62.500000" and the
    // expected strings must spell it that way.
    calls.push_back("report " + id + " " + std::to_string(percent) + (banner ? " banner" : ""));
  }
  void reportScore(const std::string& leaderboard, long long value) override {
    calls.push_back("score " + leaderboard + " " + std::to_string(value));
  }
  void showLeaderboards(const std::string& leaderboard, const std::string& scope) override {
    // Two empty arguments still leave both separators, giving "leaderboards" followed by two
    // spaces, which is what the Android case expects.
    calls.push_back("leaderboards " + leaderboard + " " + scope);
  }
  void showAchievements() override { calls.push_back("achievements"); }

  std::vector<std::string> calls;
  std::function<void(bool)> startReply;
  std::function<void(std::vector<Achievement>)> loadReply;
};

// Sets the flag directly instead of going through startGameNetwork, so no sign-in call ends up in
// a test's log.
GameState signedIn(const char* platform) {
  GameState s = launchValues(platform);
  s.loggedIntoGC = true;
  return s;
}

TEST(GameNetwork, SignInOnTheIosFormLoadsTheAchievements) {
  for (const char* platform : {"iPhone OS", "Linux"}) {
    GameState s = launchValues(platform);
    FakeNetwork net;
    startGameNetwork(s, net);
    EXPECT_FALSE(s.loggedIntoGC) << "nothing changes before the reply";
    net.startReply(true);
    EXPECT_TRUE(s.loggedIntoGC);
    // An ASSERT, because the next line invokes loadReply, which is empty unless the load was
    // requested.
    ASSERT_EQ(net.calls, (std::vector<std::string>{"start gamecenter", "load"}));
    net.loadReply({{"0302201001", 100}, {"0302201002", 40}});
    EXPECT_EQ(s.achievements, (std::vector<Achievement>{{"0302201001", 100}, {"0302201002", 40}}));
  }
}

TEST(GameNetwork, SignInOnAndroidLeavesTheCacheAlone) {
  GameState s = launchValues("Android");
  FakeNetwork net;
  startGameNetwork(s, net);
  net.startReply(true);
  EXPECT_TRUE(s.loggedIntoGC);
  EXPECT_EQ(net.calls, std::vector<std::string>{"start google"});
}

TEST(GameNetwork, RefusedSignInSignsOut) {
  // Starting signed in makes the later false meaningful: the refusal has to clear the flag, not
  // just leave the launch value.
  GameState s = signedIn("iPhone OS");
  FakeNetwork net;
  startGameNetwork(s, net);
  net.startReply(false);
  EXPECT_FALSE(s.loggedIntoGC);
  EXPECT_EQ(net.calls, std::vector<std::string>{"start gamecenter"});
}

TEST(GameNetwork, LoadOverwritesEntryByEntryWithoutEmptying) {
  GameState s = signedIn("iPhone OS");
  s.achievements = {{"a", 10}, {"b", 20}, {"c", 30}};
  FakeNetwork net;
  loadAchievements(s, net);
  net.loadReply({{"x", 100}});
  // The single entry takes over the first slot, and b and c stay because a shorter reply does not
  // cut the list.
  EXPECT_EQ(s.achievements, (std::vector<Achievement>{{"x", 100}, {"b", 20}, {"c", 30}}));
  loadAchievements(s, net);
  net.loadReply({{"x", 100}, {"y", 1}, {"z", 2}, {"w", 3}});
  EXPECT_EQ(s.achievements.size(), 4u);
  EXPECT_EQ(s.achievements[3].id, "w");
}

TEST(GameNetwork, UnlockOfACompletedAchievementSendsNothingButReloads) {
  GameState s = signedIn("iPhone OS");
  s.achievements = {{"0302201005", 100}, {"0302201006", 50}};
  FakeNetwork net;
  // The result says whether the cache already holds this id at 100: true here, false below for 50
  // and for an absent id.
  EXPECT_TRUE(unlockAchievement(s, net, "0302201005", 100));
  EXPECT_EQ(net.calls, std::vector<std::string>{"load"});

  net.calls.clear();
  EXPECT_FALSE(unlockAchievement(s, net, "0302201006", 62.5));
  EXPECT_EQ(net.calls, (std::vector<std::string>{"report 0302201006 62.500000 banner", "load"}));

  net.calls.clear();
  EXPECT_FALSE(unlockAchievement(s, net, "0302201047", 100));  // not in the cache at all
  EXPECT_EQ(net.calls, (std::vector<std::string>{"report 0302201047 100.000000 banner", "load"}));
}

TEST(GameNetwork, NothingIsSentWhileSignedOut) {
  GameState s = launchValues("iPhone OS");
  s.achievements = {{"0302201005", 100}};
  s.net_worth = 5000;
  FakeNetwork net;
  // The answer comes from the cache even while signed out; the flag holds back the calls, not the
  // lookup.
  EXPECT_TRUE(unlockAchievement(s, net, "0302201005", 100));
  EXPECT_FALSE(unlockAchievement(s, net, "0302201006", 100));
  loadAchievements(s, net);
  reportScore(s, net, "CgkI000000000000AA");
  showLeaderboards(s, net);
  showAchievements(s, net);
  EXPECT_TRUE(net.calls.empty());
}

struct PlatformCalls {
  const char* platform;
  std::vector<std::string> calls;
};

TEST(GameNetwork, ScoreAndViewsTakeThePlatformsForm) {
  const PlatformCalls cases[] = {
      {"iPhone OS", {"score MNV03022010 12345", "leaderboards MNV03022010 week", "achievements"}},
      {"Linux", {"score MNV03022010 12345", "leaderboards MNV03022010 week", "achievements"}},
      {"Android", {"score CgkI000000000000AA 12345", "leaderboards  "}},
  };
  // One id goes in for all platforms, but the iOS form sends its own leaderboard name instead. On
  // Android showAchievements makes no port call, so that list ends after the leaderboards entry.
  for (const PlatformCalls& c : cases) {
    GameState s = signedIn(c.platform);
    s.net_worth = 12345;
    FakeNetwork net;
    reportScore(s, net, "CgkI000000000000AA");
    showLeaderboards(s, net);
    showAchievements(s, net);
    EXPECT_EQ(net.calls, c.calls) << c.platform;
  }
}

}  // namespace
}  // namespace mv
