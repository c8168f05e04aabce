#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "support/CaseNames.h"
#include "core/Settings.h"
#include "core/CoreTestSupport.h"

namespace mv {
namespace {

using nlohmann::json;
using test::Console;
using test::TempFolder;

TEST(Settings, MissingFileStartsAnEmptyStoreWithTheSystemsReason) {
  TempFolder folder;
  Console console;
  Settings s(folder.path(), console.logger());
  EXPECT_FALSE(s.get("player_cash")) << "nothing before a load";
  s.load();
  EXPECT_EQ(console.lines, std::vector<std::string>{"Couldn't load settings: No such file or directory"});
  EXPECT_EQ(s.data(), json::object());
  EXPECT_FALSE(s.get("player_cash"));
}

TEST(Settings, ValuesComeBackThroughANewStoreOnTheSameFolder) {
  TempFolder folder;
  {
    Settings s(folder.path(), nullptr);
    s.load();
    s.set("player_cash", 120);
    s.set("oldnews", "Hello");
    s.set("player_cash", 95);  // replaces
  }
  Console console;
  Settings again(folder.path(), console.logger());
  again.load();
  EXPECT_EQ(console.lines, std::vector<std::string>{"Loaded settings"});
  EXPECT_EQ(again.get("player_cash"), json(95));
  EXPECT_EQ(again.get("oldnews"), json("Hello"));
  EXPECT_EQ(again.data().size(), 2u);
  EXPECT_FALSE(std::filesystem::exists(again.path() + ".tmp")) << "no temporary file left behind";
}

TEST(Settings, IntegersAndRealsKeepTheirKindOnDisk) {
  TempFolder folder;
  Settings s(folder.path(), nullptr);
  s.load();
  s.set("num_days", 3);
  s.set("overall_rating", 100.0);
  s.set("stats_timeplayed", 12.43);
  const std::string text = test::readText(s.path());
  EXPECT_NE(text.find("\"num_days\":3"), std::string::npos) << text;
  EXPECT_NE(text.find("\"overall_rating\":100.0"), std::string::npos) << text;
  EXPECT_NE(text.find("\"stats_timeplayed\":12.43"), std::string::npos) << text;

  Settings again(folder.path(), nullptr);
  again.load();
  EXPECT_TRUE(again.get("num_days")->is_number_integer());
  EXPECT_TRUE(again.get("overall_rating")->is_number_float());
}

struct BadContent {
  const char* name;
  const char* text;
};

void PrintTo(const BadContent& c, std::ostream* os) { *os << c.name; }

class SettingsBadFile : public testing::TestWithParam<BadContent> {};

TEST_P(SettingsBadFile, IsReadAsEmptyAndReplacedWholeByTheNextWrite) {
  TempFolder folder;
  Console console;
  Settings s(folder.path(), console.logger());
  test::writeText(s.path(), GetParam().text);
  s.load();
  EXPECT_EQ(console.lines, std::vector<std::string>{"Loaded settings"});
  EXPECT_EQ(s.data(), json::object());
  s.set("sfx", 1);
  EXPECT_EQ(json::parse(test::readText(s.path())), (json{{"sfx", 1}}));
}

INSTANTIATE_TEST_SUITE_P(BadSettingsFiles, SettingsBadFile,
                         testing::Values(BadContent{"NotJson", "{\"player_cash\": 12, oops"},
                                         BadContent{"Empty", ""},
                                         BadContent{"Binary", "\x01\xff\xfe\x00garbage"},
                                         BadContent{"Array", "[1, 2, 3]"},
                                         BadContent{"Number", "42"},
                                         BadContent{"Null", "null"},
                                         BadContent{"Text", "\"player_cash\""}),
                         test::NameOfCase{});

TEST(Settings, TextsThatAreNotUtf8DoNotStopTheSave) {
  TempFolder folder;
  Settings s(folder.path(), nullptr);
  s.load();
  s.set("oldnews", std::string("bad \xff byte"));
  s.set("player_cash", 3);
  Settings again(folder.path(), nullptr);
  again.load();
  EXPECT_EQ(again.get("player_cash"), json(3));
  ASSERT_TRUE(again.get("oldnews"));
  EXPECT_TRUE(again.get("oldnews")->is_string());
}

TEST(Settings, RemoveDeletesTheFileForANewGame) {
  TempFolder folder;
  Console console;
  Settings s(folder.path(), console.logger());
  s.load();
  s.set("player_cash", 50);
  s.remove();
  s.flushDurable();
  EXPECT_FALSE(std::filesystem::exists(s.path()));
  s.load();
  EXPECT_EQ(s.data(), json::object());
  EXPECT_EQ(console.lines.back(), "Couldn't load settings: No such file or directory");
  s.remove();  // nothing to delete is no failure
  EXPECT_EQ(console.lines.size(), 2u);
}

// A folder the game cannot write to. Running as root, permission bits do not
// stop writes, so a path below a regular file stands in for it.
std::string unwritableFolder(const TempFolder& base) {
  const std::string dir = base.file("locked");
  std::filesystem::create_directory(dir);
  ::chmod(dir.c_str(), 0500);
  const std::string probe = dir + "/probe";
  if (FILE* f = std::fopen(probe.c_str(), "w")) {
    std::fclose(f);
    std::filesystem::remove(probe);
    test::writeText(base.file("plainfile"), "x");
    return base.file("plainfile") + "/docs";
  }
  return dir;
}

TEST(Settings, UnwritableFolderKeepsTheGameOnTheMemoryStore) {
  TempFolder base;
  Console console;
  Settings s(unwritableFolder(base), console.logger());
  s.load();
  console.lines.clear();
  for (int i = 0; i < 10; ++i) {
    s.set("player_cash", i);
    s.flushDurable();
  }
  EXPECT_EQ(s.get("player_cash"), json(9));
  ASSERT_EQ(console.lines.size(), 1u) << "one line per kind of failure, not per write";
  EXPECT_EQ(console.lines[0].rfind("Couldn't save settings: ", 0), 0u) << console.lines[0];
  s.remove();
  s.load();
  EXPECT_EQ(s.data(), json::object());
}

TEST(Settings, SyncEachWriteGivesTheSameFile) {
  TempFolder folder;
  Settings s(folder.path(), nullptr, Settings::Options{true});
  s.load();
  s.set("rent_days", 4);
  s.flushDurable();
  EXPECT_EQ(json::parse(test::readText(s.path())), (json{{"rent_days", 4}}));
}

// A child process rewrites the file as fast as it can and is killed at random
// moments; whatever moment the kill lands on, the file on disk is whole.
TEST(Settings, FileIsAlwaysWholeWhenTheWriterIsKilled) {
  TempFolder folder;
  constexpr int kKeys = 120;
  {
    Settings s(folder.path(), nullptr);
    s.load();
    for (int k = 0; k < kKeys; ++k) s.set("key_" + std::to_string(k), k);
  }
  std::mt19937 moments(20261223);  // only picks the kill moments
  int killedMidRun = 0;
  for (int round = 0; round < 50; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Settings s(folder.path(), nullptr);
      s.load();
      for (int i = 0;; ++i) {
        s.set("key_" + std::to_string(i % kKeys), std::string(static_cast<std::size_t>(i % 97), 'x'));
        if (i % 60 == 59) s.flushDurable();
      }
    }
    ::usleep(std::uniform_int_distribution<unsigned>(0, 30000)(moments));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) ++killedMidRun;

    const json j = json::parse(test::readText(folder.file("settings.json")), nullptr, false);
    ASSERT_TRUE(j.is_object()) << "round " << round;
    ASSERT_EQ(j.size(), static_cast<std::size_t>(kKeys)) << "round " << round;
  }
  EXPECT_EQ(killedMidRun, 50);
}

}  // namespace
}  // namespace mv
