// The save file as the running game treats it: one durable write per event, a link
// written through to its target, and a file it cannot read kept aside, never lost.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/CaseNames.h"
#include "support/Harness.h"

namespace mv::test {
namespace {

TEST(Saving, EachEventWritesTheSaveFileOnceWithAllItsChanges) {
  // Proves: the launch, a screen built on a tick and a new game each write the file
  // once, and the file then holds every change of that event.
  TempDir dir;
  {
    Harness first({.args = {}, .dataDir = dir.str()});
    EXPECT_EQ(first.app().settings.writes(), 1u) << "the launch sets five keys";
    first.advance(1500);
    first.tapImage("art/title_button_play.png");
    first.advance(500);
    first.tapText("Break piggy bank");
    EXPECT_EQ(first.app().settings.writes(), 1u) << "frames and taps that change nothing write nothing";
    first.tapText("Break piggy bank");
    first.advance(500);
    ASSERT_EQ(first.scene(), "result");
    EXPECT_EQ(first.app().settings.writes(), 2u) << "the result screen's four keys, set as it is built";
    for (const char* key : {"location_level", "selected_location", "cash_source", "initial_debt"})
      EXPECT_TRUE(first.saveFile().contains(key)) << key;
    first.app().settings.set("player_cash", 200);  // a game in progress for the new game below
  }
  Harness h({.args = {}, .dataDir = dir.str()});
  h.advance(1500);
  const std::size_t before = h.app().settings.writes();
  h.tapImage("art/title_button_newgame.png");
  h.pressAlert("Yes");  // deletes the file, starts an empty store, sets four keys
  EXPECT_EQ(h.app().settings.writes(), before + 1);
  EXPECT_EQ(h.saveFile(), json({{"sfx", 1}, {"music", 1}, {"lastchallengedate", "00000000"}, {"sel_music", 0}}));
}

TEST(Saving, ALinkedSaveFileIsWrittenThroughToItsTarget) {
  // Proves: a settings.json that is a symbolic link stays one; the file it points to
  // is read and replaced.
  TempDir dir, elsewhere;
  const std::string target = elsewhere.str() + "/munchvale-save.json";
  std::ofstream(target) << R"({"player_cash": 75, "sfx": 1, "music": 1})";
  ASSERT_EQ(::symlink(target.c_str(), (dir.str() + "/settings.json").c_str()), 0);
  Harness h({.args = {}, .dataDir = dir.str()});
  EXPECT_EQ(h.state()["sfx"], 1);
  h.advance(1500);
  h.tapImage("art/title_button_sfx.png");
  EXPECT_TRUE(std::filesystem::is_symlink(dir.str() + "/settings.json"));
  const json saved = json::parse(readText(target));
  EXPECT_EQ(saved["sfx"], 0);
  EXPECT_EQ(saved["player_cash"], 75);
  EXPECT_EQ(h.saveFile(), saved);
}

TEST(Saving, ASaveWhoseIntegersWereWrittenAsRealsOpensAsTheGameItHolds) {
  // Proves: whole numbers written as reals ("250.0") count as the integers they are: the title offers CONTINUE, the
  // cash and the sound switches are the saved ones, and the file is kept.
  TempDir dir;
  std::ofstream(dir.str() + "/settings.json") << R"({"player_cash": 250.0, "num_days": 3.0, "sfx": 0.0, "music": 1.0})";
  Harness h({.args = {}, .dataDir = dir.str()});
  const json st = h.state();
  EXPECT_EQ(st["player_cash"], 250);
  EXPECT_EQ(st["num_days"], 3);
  EXPECT_EQ(st["sfx"], 0);
  EXPECT_EQ(st["music"], 1);
  h.advance(1500);
  EXPECT_TRUE(h.visible("art/title_button_continue.png"));
  EXPECT_EQ(h.saveFile()["player_cash"], 250.0);
}

struct UnreadableSave {
  const char* name;
  std::string content;
  const char* reason;
};

void PrintTo(const UnreadableSave& c, std::ostream* os) { *os << c.name; }

class UnreadableSaveAtLaunch : public testing::TestWithParam<UnreadableSave> {};

TEST_P(UnreadableSaveAtLaunch, IsKeptAsideAndTheGameStartsAsOnAFirstRun) {
  // Proves: a save the game cannot read survives byte for byte beside the new one, the
  // console says where, and the launch goes on as a first run.
  TempDir dir;
  const std::string save = dir.str() + "/settings.json";
  std::ofstream(save, std::ios::binary) << GetParam().content;
  Harness h({.args = {}, .dataDir = dir.str()});
  const std::string aside = "settings.json.unreadable-20260615-100000";
  EXPECT_EQ(readText(dir.str() + "/" + aside), GetParam().content);
  const json console = h.log()["console"];
  EXPECT_NE(std::find(console.begin(), console.end(),
                      "Couldn't load settings: " + std::string(GetParam().reason) + "; kept the file as " + aside),
            console.end())
      << console.dump();
  EXPECT_EQ(h.saveFile(),
            json({{"sfx", 1}, {"music", 1}, {"sel_music", 0}, {"viewed_ad", 0}, {"lastchallengedate", "00000000"}}));
  h.advance(1500);
  EXPECT_TRUE(h.visible("art/title_button_play.png"));
}

std::string nestedObjects(std::size_t bytes) {
  std::string open, close;
  while (open.size() + close.size() < bytes) {
    open += "{\"k\":";
    close += "}";
  }
  return open + "0" + close;
}

INSTANTIATE_TEST_SUITE_P(Saves, UnreadableSaveAtLaunch,
                         testing::Values(UnreadableSave{"not json", "{\"player_cash\": 500, \"net_worth\"", "not JSON"},
                                         UnreadableSave{"a list", "[500, 900]", "not a JSON object"},
                                         UnreadableSave{"140 KB of nested objects", nestedObjects(140 * 1024),
                                                        "nested deeper than 64 levels"}),
                         NameOfCase{});

}  // namespace
}  // namespace mv::test
