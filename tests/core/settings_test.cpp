/*
 * Runs a Settings store against real files in temporary folders and checks its log lines, its
 * values in memory and the settings.json it leaves. The usual path is load(), which fills the
 * memory store or leaves it empty, then set() or remove() in memory, then commit() to bring the
 * file into line. A second store on the same folder, or a direct read of the file, shows what a
 * restart would find. Stamp and clock can be passed in, which makes file names and retry times
 * exact.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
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

// There is no commit() here: the values must be on disk once the first store is destroyed at the
// end of the inner scope. Setting player_cash to 120 and then 95 leaves one key, so two entries
// come back.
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

// JSON has a single number type, so the kind lives in the spelling: 3 is written without a point
// and 100.0 with one, or the second store would take the rating for an integer.
TEST(Settings, IntegersAndRealsKeepTheirKindOnDisk) {
  TempFolder folder;
  Settings s(folder.path(), nullptr);
  s.load();
  s.set("num_days", 3);
  s.set("overall_rating", 100.0);
  s.set("stats_timeplayed", 12.43);
  s.commit();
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
  std::string text;
  const char* reason;
};

void PrintTo(const BadContent& c, std::ostream* os) { *os << c.name; }

// Wraps the number 1 in objects: nestedObjects(2) gives {"k":{"k":1}}. The depth equals levels,
// which lets a caller land exactly on a limit.
std::string nestedObjects(int levels) {
  std::string text;
  for (int i = 0; i < levels; ++i) text += "{\"k\":";
  text += "1";
  for (int i = 0; i < levels; ++i) text += "}";
  return text;
}

// A fixed stamp lets the tests spell out the full name of a file kept aside.
Settings::Options stamped() {
  return {[] { return std::string("20260615-100000"); }};
}

class SettingsBadFile : public testing::TestWithParam<BadContent> {};

// The path comes from the store, so the bad content goes in after construction and before load().
// The later commit checks that the new file holds sfx alone and that saving leaves the file kept
// aside untouched.
TEST_P(SettingsBadFile, IsKeptAsideWholeAndTheStoreStartsEmpty) {
  TempFolder folder;
  Console console;
  Settings s(folder.path(), console.logger(), stamped());
  test::writeText(s.path(), GetParam().text);
  s.load();
  const std::string aside = s.path() + ".unreadable-20260615-100000";
  EXPECT_EQ(console.lines, std::vector<std::string>{"Couldn't load settings: " + std::string(GetParam().reason) +
                                                    "; kept the file as settings.json.unreadable-20260615-100000"});
  EXPECT_EQ(s.data(), json::object());
  EXPECT_EQ(test::readText(aside), GetParam().text) << "kept byte for byte";
  s.set("sfx", 1);
  s.commit();
  EXPECT_EQ(json::parse(test::readText(s.path())), (json{{"sfx", 1}}));
  EXPECT_EQ(test::readText(aside), GetParam().text) << "never overwritten";
}

// Three refusals are told apart: text that does not parse, JSON whose top level is no object, and
// nesting past the limit. Binary passes its length of 10 so that the zero byte does not cut the
// string short. BracketBomb is also incomplete JSON, yet depth is the expected reason, so the
// limit must strike before the end of the text is reached.
INSTANTIATE_TEST_SUITE_P(
    BadSettingsFiles, SettingsBadFile,
    testing::Values(
        BadContent{"NotJson", "{\"player_cash\": 12, oops", "not JSON"}, BadContent{"Empty", "", "not JSON"},
        BadContent{"Binary", std::string("\x01\xfe\x00garbage", 10), "not JSON"},
        BadContent{"Array", "[1, 2, 3]", "not a JSON object"}, BadContent{"Number", "42", "not a JSON object"},
        BadContent{"Null", "null", "not a JSON object"}, BadContent{"Text", "\"player_cash\"", "not a JSON object"},
        BadContent{"NestedDeeperThanAnySave", nestedObjects(Settings::kMaxDepth + 1), "nested deeper than 64 levels"},
        BadContent{"BracketBomb", std::string(140000, '['), "nested deeper than 64 levels"}),
    test::NameOfCase{});

// The outer object adds one level to the kMaxDepth - 1 from the helper, so this file sits exactly
// on the limit; the NestedDeeperThanAnySave case lies one level past it.
TEST(Settings, NestingUpToTheLimitStillLoads) {
  TempFolder folder;
  test::writeText(folder.file("settings.json"), "{\"deep\":" + nestedObjects(Settings::kMaxDepth - 1) + "}");
  Settings s(folder.path(), nullptr);
  s.load();
  EXPECT_TRUE(s.get("deep"));
}

// Each make() puts something at the store's path that must be refused for its type or size, not
// for its content: the oversized file begins with a valid {}.
TEST(Settings, WhatIsNotARegularFileIsNeverReadAndKeptAside) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
    const char* reason;
  };
  const Case cases[] = {
      {"fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "not a regular file"},
      {"folder", [](const std::string& p) { std::filesystem::create_directory(p); }, "not a regular file"},
      {"over 64 MB",
       [](const std::string& p) {
         test::writeText(p, "{}");
         std::filesystem::resize_file(p, Settings::kMaxFileBytes + 1);  // sparse: costs no disk
       },
       "larger than 67108864 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    Console console;
    Settings s(folder.path(), console.logger(), stamped());
    c.make(s.path());
    ::alarm(10);  // a read that waits on a FIFO would hang here
    // SIGALRM ends the process by default, so a load() that blocks stops the run after ten seconds
    // instead of stalling it.
    s.load();
    ::alarm(0);
    ASSERT_EQ(console.lines.size(), 1u);
    EXPECT_EQ(console.lines[0], "Couldn't load settings: " + std::string(c.reason) +
                                    "; kept the file as settings.json.unreadable-20260615-100000");
    EXPECT_TRUE(std::filesystem::exists(s.path() + ".unreadable-20260615-100000"));
    s.set("sfx", 1);
    s.commit();
    // The FIFO or folder must have left this path, or the save could not have put a regular file
    // here.
    EXPECT_TRUE(std::filesystem::is_regular_file(s.path()));
  }
}

// Both loads get the same stamp, so the second name is already taken and gets -2 added. A plain
// POSIX rename onto the taken name would silently replace the first file.
TEST(Settings, AFileKeptAsideNeverReplacesOneKeptEarlier) {
  TempFolder folder;
  Console console;
  Settings s(folder.path(), nullptr, stamped());
  test::writeText(s.path(), "first");
  s.load();
  test::writeText(s.path(), "second");
  s.load();
  EXPECT_EQ(test::readText(s.path() + ".unreadable-20260615-100000"), "first");
  EXPECT_EQ(test::readText(s.path() + ".unreadable-20260615-100000-2"), "second");
}

// By default the JSON library throws when it dumps a string that is not UTF-8, and one bad text
// would then cost the whole save. For oldnews only the kind is checked, which leaves open how the
// bad byte is stored.
TEST(Settings, TextsThatAreNotUtf8DoNotStopTheSave) {
  TempFolder folder;
  Settings s(folder.path(), nullptr);
  s.load();
  s.set("oldnews", std::string("bad \xff byte"));
  s.set("player_cash", 3);
  s.commit();
  Settings again(folder.path(), nullptr);
  again.load();
  EXPECT_EQ(again.get("player_cash"), json(3));
  ASSERT_TRUE(again.get("oldnews"));
  EXPECT_TRUE(again.get("oldnews")->is_string());
}

TEST(Settings, BytesThatAreNotUtf8InASavedTextAreRepairedOnLoad) {
  TempFolder folder;
  test::writeText(folder.file("settings.json"), "{\"oldnews\":\"caf\xe9 \xff\",\"player_cash\":55}");
  Console console;
  Settings s(folder.path(), console.logger());
  s.load();
  EXPECT_EQ(console.lines, std::vector<std::string>{"Loaded settings"}) << "the game is kept, not set aside";
  EXPECT_EQ(s.get("player_cash"), json(55));
  // Each bad byte has become EF BF BD, the UTF-8 form of the replacement character U+FFFD; the
  // space between the two is kept.
  EXPECT_EQ(s.get("oldnews"), json("caf\xEF\xBF\xBD \xEF\xBF\xBD"));
}

TEST(Settings, RemoveDeletesTheFileForANewGame) {
  TempFolder folder;
  Console console;
  Settings s(folder.path(), console.logger());
  s.load();
  s.set("player_cash", 50);
  s.commit();
  s.remove();
  s.commit();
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
  // Only a real attempt shows whether mode 0500 binds this user. If the probe opens, it is deleted
  // and the fallback is used.
  const std::string probe = dir + "/probe";
  if (FILE* f = std::fopen(probe.c_str(), "w")) {
    std::fclose(f);
    std::filesystem::remove(probe);
    test::writeText(base.file("plainfile"), "x");
    // plainfile is no folder, so opening a path below it fails whatever the user's rights.
    return base.file("plainfile") + "/docs";
  }
  return dir;
}

// Memory must stay usable while commit() fails. The console is cleared after load() because the
// missing file logs a line of its own, which would upset the count of ten.
TEST(Settings, UnwritableFolderKeepsTheGameOnTheMemoryStore) {
  TempFolder base;
  Console console;
  Settings s(unwritableFolder(base), console.logger());
  s.load();
  console.lines.clear();
  for (int i = 0; i < 10; ++i) {
    s.set("player_cash", i);
    s.commit();
  }
  EXPECT_EQ(s.get("player_cash"), json(9));
  EXPECT_TRUE(s.pending()) << "the changes wait for a write that works";
  EXPECT_TRUE(s.writeFailing());
  ASSERT_EQ(console.lines.size(), 10u) << "every failed write says so (without a clock, every commit tries)";
  EXPECT_EQ(console.lines[0].rfind("Couldn't save settings: ", 0), 0u) << console.lines[0];
  // The unsaved player_cash of 9 must go too: load() follows the removal and does not bring back
  // changes from failed writes.
  s.remove();
  s.load();
  EXPECT_EQ(s.data(), json::object());
}

TEST(Settings, AFailingWriteKeepsItsChangesAndIsTriedAgainAtMostOnceASecond) {
  // Proves: a write into a folder that is not there yet fails, keeps everything pending and says so at each try; the
  // tries are a second apart on the game clock, a flush tries at once, the listener hears once per spell of failures,
  // and the first write that works holds every change made meanwhile.
  TempFolder base;
  Console console;
  double now = 0;
  std::vector<std::string> told;
  const std::string folder = base.file("later");
  // The stamp stays unset. The clock counts milliseconds and reads now by reference, so assigning
  // now moves the store's time.
  Settings s(folder, console.logger(), {nullptr, [&now] { return now; }});
  s.onWriteFailing([&told](const std::string& reason) { told.push_back(reason); });
  s.load();
  console.lines.clear();

  s.set("player_cash", 10);
  s.commit();
  EXPECT_EQ(console.lines, std::vector<std::string>{"Couldn't save settings: No such file or directory"});
  EXPECT_EQ(told, std::vector<std::string>{"No such file or directory"});
  now = 500;
  s.set("net_worth", 20);
  s.commit();
  EXPECT_EQ(console.lines.size(), 1u) << "no second try within the second";
  now = 1000;
  s.commit();
  EXPECT_EQ(console.lines.size(), 2u);
  EXPECT_EQ(told.size(), 1u) << "told once while the writes keep failing";

  std::filesystem::create_directory(folder);
  // The try at 1000 failed, so the next is due at 2000 and this commit waits although the folder
  // exists. flush() skips the wait, and its single write holds both the 10 set before the first
  // failure and the 20 set after it.
  now = 1500;
  s.commit();
  EXPECT_FALSE(std::filesystem::exists(s.path())) << "still waiting for the second to pass";
  s.flush();
  EXPECT_FALSE(s.pending());
  EXPECT_FALSE(s.writeFailing());
  EXPECT_EQ(json::parse(test::readText(s.path())), (json{{"player_cash", 10}, {"net_worth", 20}}));
  EXPECT_EQ(s.writes(), 1u);

  // A new spell of failures is told again.
  std::filesystem::remove_all(folder);
  // The clock still shows 1500. The flush ended the earlier spell, so this commit tries at once.
  s.set("player_cash", 11);
  s.commit();
  EXPECT_EQ(told.size(), 2u);
  EXPECT_TRUE(s.pending());
}

TEST(Settings, AStorageFailureReportedFromOutsideIsHandledAsTheStoresOwn) {
  // Proves: when the platform says the written file did not reach lasting storage, the whole store is written again
  // at the next try (a second later), the console says so each time, the listener hears once, and only the
  // platform's word that storage works again ends the spell.
  TempFolder folder;
  Console console;
  double now = 0;
  std::vector<std::string> told;
  Settings s(folder.path(), console.logger(), {nullptr, [&now] { return now; }});
  s.onWriteFailing([&told](const std::string& reason) { told.push_back(reason); });
  s.load();
  s.set("player_cash", 10);
  s.commit();
  ASSERT_EQ(s.writes(), 1u);
  console.lines.clear();

  // The file itself was written, yet the report makes the store pending again without any new
  // set().
  s.reportStorageFailure("the browser's storage is full");
  EXPECT_EQ(console.lines, std::vector<std::string>{"Couldn't save settings: the browser's storage is full"});
  EXPECT_EQ(told, std::vector<std::string>{"the browser's storage is full"});
  EXPECT_TRUE(s.pending());
  s.commit();
  EXPECT_EQ(s.writes(), 1u) << "the next try waits a second";
  now = 1000;
  // The wait runs from the report at 0, so this commit writes. Its own success does not clear
  // writeFailing(), since the failure came from outside.
  s.commit();
  EXPECT_EQ(s.writes(), 2u) << "the whole store written again";
  EXPECT_TRUE(s.writeFailing()) << "until the platform says the copy worked";
  now = 1100;
  s.reportStorageFailure("the browser's storage is full");
  EXPECT_EQ(console.lines.size(), 2u);
  EXPECT_EQ(told.size(), 1u);
  s.reportStorageSuccess();
  EXPECT_FALSE(s.writeFailing());
  s.reportStorageFailure("the browser's storage is full");
  EXPECT_EQ(told.size(), 2u) << "a new spell";
}

TEST(Settings, AnEventsChangesReachTheFileTogetherAtItsEnd) {
  TempFolder folder;
  Console console;
  Settings s(folder.path(), console.logger());
  s.load();
  s.set("player_cash", 120);
  s.set("net_worth", 300);
  s.set("player_cash", 95);
  EXPECT_FALSE(std::filesystem::exists(s.path())) << "nothing written before the event ends";
  s.commit();
  EXPECT_EQ(s.writes(), 1u);
  EXPECT_EQ(json::parse(test::readText(s.path())), (json{{"player_cash", 95}, {"net_worth", 300}}));
  s.commit();
  EXPECT_EQ(s.writes(), 1u) << "an event that changed nothing writes nothing";

  // A new game in one event: delete, read back as missing, set the first keys.
  s.remove();
  // The old file is still on disk, so load() has to answer from the pending removal instead of
  // reading it.
  s.load();
  EXPECT_EQ(s.data(), json::object());
  EXPECT_EQ(console.lines.back(), "Couldn't load settings: No such file or directory");
  EXPECT_TRUE(std::filesystem::exists(s.path())) << "the old game stays whole until the event ends";
  s.set("sfx", 1);
  s.commit();
  EXPECT_EQ(s.writes(), 2u);
  EXPECT_EQ(json::parse(test::readText(s.path())), (json{{"sfx", 1}}));
  // A load later in the same event as a set reads what the event will leave.
  s.set("music", 0);
  s.load();
  EXPECT_EQ(s.get("music"), json(0));
  EXPECT_EQ(console.lines.back(), "Loaded settings");
}

// A child process runs events of 60 sets each (the end of a day), as fast as it
// can, and is killed at random moments: whatever moment the kill lands on, the
// file on disk is whole and holds the state after one whole event, never a part.
TEST(Settings, AKillMidEventLeavesTheStateBeforeOrAfterIt) {
  TempFolder folder;
  constexpr int kKeys = 120, kBurst = 60;
  {
    // Leaving this scope saves 120 keys at -1, a number no event uses. The events touch the first
    // 60 only, so the size check below also shows that the others survive each rewrite.
    Settings s(folder.path(), nullptr);
    s.load();
    for (int k = 0; k < kKeys; ++k) s.set("key_" + std::to_string(k), -1);
  }
  std::mt19937 moments(20261223);  // only picks the kill moments
  int killedMidRun = 0, events = 0;
  for (int round = 0; round < 50; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child works with its own store. Its loop has no exit, so it ends by the kill and does
      // not run on into the parent's checks.
      Settings s(folder.path(), nullptr);
      s.load();
      // Every round numbers its events from its own million, round 3 from 3000000, so a value on
      // disk tells which round wrote it.
      for (int event = round * 1000000;; ++event) {
        for (int k = 0; k < kBurst; ++k) s.set("key_" + std::to_string(k), event);
        s.commit();
      }
    }
    ::usleep(std::uniform_int_distribution<unsigned>(0, 30000)(moments));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) ++killedMidRun;

    // With exceptions off, broken text gives a discarded value, which fails the is_object() check
    // with its round number.
    const json j = json::parse(test::readText(folder.file("settings.json")), nullptr, false);
    ASSERT_TRUE(j.is_object()) << "round " << round;
    ASSERT_EQ(j.size(), static_cast<std::size_t>(kKeys)) << "round " << round;
    const json event = j["key_0"];
    for (int k = 1; k < kBurst; ++k)
      ASSERT_EQ(j["key_" + std::to_string(k)], event) << "round " << round << " key " << k;
    // A kill may land before the child's first commit and leave an earlier round's number or -1.
    // Such a round does not count, and the check at the end wants at least one that does.
    if (event.get<int>() >= round * 1000000) ++events;
  }
  EXPECT_EQ(killedMidRun, 50);
  EXPECT_GT(events, 0) << "the children got events written before the kills";
}

}  // namespace
}  // namespace mv
