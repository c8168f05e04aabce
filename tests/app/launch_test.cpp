// The launch and the app's lifecycle, driven headless: the first run's save file, the
// sound settings, the music, the daily challenge draw, the content area, and the
// reminder on suspend, and the analytics log's bound.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/services/Services.h"
#include "support/Harness.h"

namespace mv::test {
namespace {

// Sorted, so a test can compare the key set without depending on the order in which the file
// yields it.
std::vector<std::string> keysOf(const json& file) {
  std::vector<std::string> keys;
  for (auto& [k, v] : file.items()) keys.push_back(k);
  std::sort(keys.begin(), keys.end());
  return keys;
}

TEST(Launch, FirstRunWritesTheSoundSettingsAndStartsTheTheme) {
  Harness h;
  json file = h.saveFile();
  // The whole file is compared, so an extra key fails the test as much as a missing one.
  EXPECT_EQ(file,
            json({{"sfx", 1}, {"music", 1}, {"sel_music", 0}, {"viewed_ad", 0}, {"lastchallengedate", "00000000"}}));
  json sounds = h.log()["sounds"];
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0]["music"], "mus_startday");
  EXPECT_EQ(h.state()["availableChannel"], sounds[0]["channel"]);
}

TEST(Launch, WithOtherAudioPlayingTheSoundSettingsAreLeftAlone) {
  Harness h({.args = {"--other-audio"}});
  // The first run's other three keys, "sfx", "music" and "sel_music", must be absent from the
  // file, while the state still reads 0 for the first two.
  EXPECT_EQ(keysOf(h.saveFile()), (std::vector<std::string>{"lastchallengedate", "viewed_ad"}));
  json st = h.state();
  EXPECT_EQ(st["sfx"], 0);
  EXPECT_EQ(st["music"], 0);
  EXPECT_EQ(h.log()["sounds"], json::array()) << "the game's music does not start";
}

TEST(Launch, SavedSfxWithoutMusicStartsNoMusic) {
  TempDir dir;
  { Harness first({.args = {}, .dataDir = dir.str()}); }
  // Keep "sfx" but drop "music".
  {
    Harness edit({.args = {}, .dataDir = dir.str(), .launch = false});
    edit.app().settings().load();
    // The data is copied before remove() drops the save; setting each remaining key afterwards
    // rebuilds it with only "music" gone.
    json data = edit.app().settings().data();
    data.erase("music");
    edit.app().settings().remove();
    edit.app().settings().load();
    for (auto& [k, v] : data.items()) edit.app().settings().set(k, v);
  }
  Harness h({.args = {}, .dataDir = dir.str()});
  ASSERT_FALSE(h.saveFile().contains("music")) << h.saveFile().dump();
  EXPECT_EQ(h.state()["music"], 0);
  const json sounds = h.log()["sounds"];
  // A music start is logged as an object, as the first-run test reads it, so entries of other
  // types may appear here without failing.
  for (const auto& s : sounds) EXPECT_FALSE(s.is_object()) << "no music entry: " << s.dump();
  h.advance(1500);
  EXPECT_TRUE(h.visible("art/title_button_music_off.png"));
}

TEST(Launch, JingleStartsWhenChosen) {
  TempDir dir;
  {
    Harness first({.args = {}, .dataDir = dir.str()});
    // The choice has to survive in the save for the second launch to see it; with the first run's
    // 0 the track is "mus_startday".
    first.app().settings().set("sel_music", 1);
  }
  Harness h({.args = {}, .dataDir = dir.str()});
  EXPECT_EQ(h.log()["sounds"][0]["music"], "mus_jingle");
}

TEST(Launch, HolidaysPickTheirChallengeAndKeepTheDrawnTarget) {
  struct Case {
    const char* now;
    int kind;
  };
  // Kind 0 stands for a day with no fixed challenge, where the draw must fall in 1 to 3. The 24th
  // checks that the holiday's challenge does not come a day early.
  for (const Case& c :
       {Case{"2026-12-25T09:00:00", 4}, Case{"2026-12-31T23:00:00", 5}, Case{"2026-12-24T09:00:00", 0}}) {
    Harness h({.args = {"--now", c.now}});
    json st = h.state();
    if (c.kind) {
      EXPECT_EQ(st["dailychallenge_id"], c.kind) << c.now;
    } else {
      EXPECT_GE(st["dailychallenge_id"].get<int>(), 1);
      EXPECT_LE(st["dailychallenge_id"].get<int>(), 3);
    }
    const int target = st["dailychallenge_number"];
    // The target must lie in one of three bands, whichever challenge was drawn: 42, 98 and 5000
    // pass, 50 and 3000 do not. The band is not matched to the id.
    EXPECT_TRUE((target >= 40 && target <= 43) || (target >= 96 && target <= 100) || (target >= 4000 && target <= 6000))
        << target;
    EXPECT_EQ(st["dailychallenge_done"], false);
  }
}

TEST(Launch, ContentHeightFollowsThePixelHeight) {
  // The units do not grow with the pixels: 2048 gives 480 while 1500 gives 568. Each height needs
  // its own launch because it is passed as an argument.
  for (auto [px, units] : std::vector<std::pair<int, double>>{
           {2048, 480}, {960, 480}, {1024, 480}, {1334, 568}, {1136, 568}, {1500, 568}}) {
    Harness h({.args = {"--screen-height", std::to_string(px)}});
    EXPECT_DOUBLE_EQ(h.app().contentHeight(), units) << px;
  }
}

TEST(Launch, SeedMakesThePricesRepeatable) {
  Harness a({.args = {"--seed", "42"}});
  Harness b({.args = {"--seed", "42"}});
  // A different seed has to change the prices; without this game, prices that ignored the seed
  // would pass the equality check.
  Harness c({.args = {"--seed", "43"}});
  EXPECT_EQ(a.state()["price"], b.state()["price"]);
  EXPECT_NE(a.state()["price"], c.state()["price"]);
  EXPECT_EQ(a.state()["price"]["permit"], a.app().gs().price.permit);
}

TEST(Analytics, TheLogKeepsItsNewestEventsWithinOneMegabyte) {
  // Proves: a long-grown analytics.log is cut back to whole lines of its newest events
  // once it passes 1 MB, the event just logged last.
  TempDir dir;
  {
    std::ofstream old(dir.str() + "/analytics.log");
    // Most lines take 31 bytes with the newline, so 40000 of them come to about 1.2 million bytes,
    // past the limit of 1048576. The numbers in the names show later which events were kept.
    for (int i = 0; i < 40000; ++i) old << json{{"time", 1}, {"event", "Old_" + std::to_string(i)}}.dump() << "\n";
  }
  ASSERT_GT(std::filesystem::file_size(dir.str() + "/analytics.log"), 1024u * 1024u);
  Harness h({.args = {}, .dataDir = dir.str()});
  h.advance(1500);
  h.tapImage("art/title_button_play.png");  // logs "New_Game"
  EXPECT_LE(std::filesystem::file_size(dir.str() + "/analytics.log"), 1024u * 1024u);
  std::ifstream in(dir.str() + "/analytics.log");
  std::vector<json> lines;
  // With exceptions turned off, a line cut in the middle parses to a discarded value, which the
  // is_object() check below reports instead of the test ending in a throw.
  for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line, nullptr, false));
  // Guards against a log that meets the size limit by dropping nearly everything.
  ASSERT_GT(lines.size(), 1000u);
  for (const json& l : lines) ASSERT_TRUE(l.is_object()) << "whole lines only";
  EXPECT_EQ(lines.back()["event"], "New_Game");
  // The last old event must sit directly before "New_Game", so this also fails if the launch logs
  // an event of its own in between.
  EXPECT_EQ(lines[lines.size() - 2]["event"], "Old_39999") << "the newest old events are the ones kept";
}

TEST(Lifecycle, TwoSuspendsLeaveOneReminderDueADayAfterTheSecond) {
  Harness h;
  h.ok({{"op", "lifecycle"}, {"event", "suspend"}});
  h.ok({{"op", "lifecycle"}, {"event", "resume"}});
  // Time has to pass between the suspends: a reminder left from the first would be due too early
  // for the comparison with the current clock plus 86400 seconds.
  h.advance(5000);
  h.ok({{"op", "lifecycle"}, {"event", "suspend"}});
  auto pending = h.app().services().notifications().pending();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_DOUBLE_EQ(pending[0].due, static_cast<double>(h.app().wallSeconds()) + 86400);
  EXPECT_EQ(pending[0].sound, "alarm.caf");
  EXPECT_EQ(pending[0].badge, 1);
  const std::string& text = pending[0].text;
  // rfind() from position 0 can only match at the start, so this tests the prefix and leaves the
  // rest of the text open.
  EXPECT_EQ(text.rfind("Your customers are craving for some ", 0), 0u) << text;
}

TEST(Lifecycle, TwoSuspendsWithoutAResumeLeaveOneReminderDueADayAfterTheSecond) {
  Harness h;
  // No resume comes in between, so the second suspend itself has to replace the first reminder.
  h.ok({{"op", "lifecycle"}, {"event", "suspend"}});
  h.advance(5000);
  h.ok({{"op", "lifecycle"}, {"event", "suspend"}});
  auto pending = h.app().services().notifications().pending();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_DOUBLE_EQ(pending[0].due, static_cast<double>(h.app().wallSeconds()) + 86400);
}

TEST(Lifecycle, ReminderSpeaksOfTheChallengeOnceTheBustIsOwned) {
  Harness h;
  // This field alone separates the case from the plain suspend above, whose reminder speaks of
  // craving customers.
  h.ok({{"op", "set_state"}, {"fields", {{"sel_goldencat", 1}}}});
  h.ok({{"op", "lifecycle"}, {"event", "suspend"}});
  auto pending = h.app().services().notifications().pending();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].text, "A new Daily Challenge is available! Unlock a new item by completing this challenge!");
}

TEST(Lifecycle, ResumeRestartsTheGameNetworkAndClearsTheBadge) {
  Harness h;
  EXPECT_EQ(h.state()["loggedIntoGC"], true);
  h.app().services().notifications().setBadge(3);
  h.ok({{"op", "lifecycle"}, {"event", "suspend"}});
  h.ok({{"op", "lifecycle"}, {"event", "resume"}});
  EXPECT_EQ(h.app().services().notifications().badge(), 0);
  // A second game, launched signed out, shows that the flag follows the network and is not simply
  // always true.
  Harness out({.args = {"--game-network", "signed-out"}});
  EXPECT_EQ(out.state()["loggedIntoGC"], false);
}

TEST(Lifecycle, ReminderDueBeforeTheNextLaunchOpensTheGameWithItsText) {
  TempDir dir;
  {
    Harness h({.args = {}, .dataDir = dir.str()});
    h.ok({{"op", "lifecycle"}, {"event", "suspend"}});
  }
  // The reminder falls due a day after the suspend, so the second launch sets its own clock to a
  // time past that.
  Harness later({.args = {"--now", "2026-06-17T10:00:00"}, .dataDir = dir.str()});
  json a = later.alert();
  ASSERT_FALSE(a.is_null());
  EXPECT_EQ(a["title"], "Munchvale");
  EXPECT_EQ(a["buttons"], json({"OK"}));
}

}  // namespace
}  // namespace mv::test

namespace mv::test {
namespace {

TEST(Lifecycle, NotificationArrivingWhileRunningShowsItsAlertAndClearsTheBadge) {
  Harness h;
  auto& n = h.app().services().notifications();
  n.setBadge(1);
  n.schedule("Time to open the stall!", 2, 1, "alarm.caf");
  // The notification is due after 2 seconds: at 1000 ms there must be no alert yet, and at 2500 ms
  // it must be showing.
  h.advance(1000);
  EXPECT_TRUE(h.alert().is_null());
  h.advance(1500);
  json a = h.alert();
  ASSERT_FALSE(a.is_null());
  EXPECT_EQ(a["message"], "Time to open the stall!");
  EXPECT_EQ(a["buttons"], json({"OK"}));
  EXPECT_EQ(n.badge(), 0);
}

}  // namespace
}  // namespace mv::test
