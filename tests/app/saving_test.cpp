// The save file as the running game treats it: one durable write per event, a link
// written through to its target, and a file it cannot read kept aside, never lost.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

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
    EXPECT_EQ(first.app().settings().writes(), 1u) << "the launch sets five keys";
    first.advance(1500);
    first.tapImage("art/title_button_play.png");
    first.advance(500);
    first.tapText("Break piggy bank");
    EXPECT_EQ(first.app().settings().writes(), 1u) << "frames and taps that change nothing write nothing";
    first.tapText("Break piggy bank");
    first.advance(500);
    ASSERT_EQ(first.scene(), "result");
    EXPECT_EQ(first.app().settings().writes(), 2u) << "the result screen's four keys, set as it is built";
    for (const char* key : {"location_level", "selected_location", "cash_source", "initial_debt"})
      EXPECT_TRUE(first.saveFile().contains(key)) << key;
    first.app().settings().set("player_cash", 200);  // a game in progress for the new game below
  }
  Harness h({.args = {}, .dataDir = dir.str()});
  h.advance(1500);
  const std::size_t before = h.app().settings().writes();
  h.tapImage("art/title_button_newgame.png");
  h.pressAlert("Yes");  // deletes the file, starts an empty store, sets four keys
  EXPECT_EQ(h.app().settings().writes(), before + 1);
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

// Makes a folder read-only for as long as it lives (or until writable()): its mode
// bits, and for root, whom they do not stop, the file system's immutable flag.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::string path) : path_(std::move(path)) {
    ::chmod(path_.c_str(), 0555);
    if (!canWrite()) return;
    const int fd = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY);
    int flags = 0;
    if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags |= FS_IMMUTABLE_FL;
      immutable_ = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    if (fd >= 0) ::close(fd);
  }
  ~ReadOnlyFolder() { writable(); }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  // False when this user can write into any folder whatever its mode (root without
  // the right to set the immutable flag).
  bool ok() const { return !canWrite(); }
  void writable() {
    if (immutable_) {
      const int fd = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY);
      int flags = 0;
      if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags &= ~FS_IMMUTABLE_FL;
        ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
      }
      if (fd >= 0) ::close(fd);
      immutable_ = false;
    }
    ::chmod(path_.c_str(), 0755);
  }

 private:
  bool canWrite() const {
    const std::string probe = path_ + "/write-probe";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
  }

  std::string path_;
  bool immutable_ = false;
};

TEST(Saving, AWriteIntoAReadOnlyFolderIsRetriedAndThePlayerToldOnce) {
  // Proves: while the data folder is read-only the changes wait and every try says so on the console, the player sees
  // one themed alert saying progress can't be saved and why; once the folder is writable the next try writes every
  // change beside what was saved before; and suspend and quit try at once.
  TempDir dir;
  auto game = std::make_unique<Harness>(HarnessOptions{.args = {}, .dataDir = dir.str()});
  Harness& h = *game;
  h.advance(1500);
  const json before = h.saveFile();
  ASSERT_EQ(before["sfx"], 1);
  {
    ReadOnlyFolder locked(dir.str());
    if (!locked.ok()) GTEST_SKIP() << "this user writes into any folder, and may not set the immutable flag";
    h.log();
    h.tapImage("art/title_button_sfx.png");  // sound effects off: not saved
    const json alert = h.alert();
    ASSERT_TRUE(alert.is_object());
    EXPECT_EQ(alert["title"], "Munchvale");
    EXPECT_EQ(alert["message"],
              "Your progress can't be saved: the game's folder can't be written. The game keeps trying, and nothing "
              "saved before is lost.");
    EXPECT_EQ(alert["buttons"], json({"OK"}));
    h.pressAlert("OK");
    h.tapImage("art/title_button_music.png");  // music off, within the same second: waits
    EXPECT_EQ(h.saveFile(), before) << "what was saved stays as it was";
    h.advance(1100);
    const json console = h.log()["console"];
    EXPECT_EQ(
        std::count_if(console.begin(), console.end(),
                      [](const json& l) { return l.get<std::string>().rfind("Couldn't save settings: ", 0) == 0; }),
        2)
        << "the first try and the one a second later " << console.dump();
    EXPECT_TRUE(h.alert().is_null()) << "told once";
    locked.writable();
    h.advance(1100);
  }
  json saved = before;
  saved["sfx"] = 0;
  saved["music"] = 0;
  EXPECT_EQ(h.saveFile(), saved) << "the retry wrote both changes beside everything saved before";
  EXPECT_TRUE(h.alert().is_null());

  // At suspend and at quit the pending changes are tried at once, however recent the last failure.
  {
    ReadOnlyFolder locked(dir.str());
    h.tapImage("art/title_button_sfx_off.png");  // on again: fails
    ASSERT_FALSE(h.alert().is_null()) << "a new spell of failures is told again";
    h.pressAlert("OK");
    locked.writable();
    h.ok({{"op", "lifecycle"}, {"event", "suspend"}});
    EXPECT_EQ(h.saveFile()["sfx"], 1);
    h.ok({{"op", "lifecycle"}, {"event", "resume"}});
  }
  {
    ReadOnlyFolder locked(dir.str());
    h.tapImage("art/title_button_music_off.png");  // on again: fails
    h.pressAlert("OK");
    locked.writable();
  }
  EXPECT_EQ(h.saveFile()["music"], 0) << "not written yet";
  game.reset();  // quit
  EXPECT_EQ(json::parse(readText(dir.str() + "/settings.json"))["music"], 1);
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
