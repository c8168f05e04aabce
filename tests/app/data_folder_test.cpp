// The data folder, from the executable: a folder that cannot be made or used stops the
// game with a clear message and a failing status, never a fall-back to the working
// folder; a second game on the same folder is refused while the first runs.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/services/Files.h"
#include "support/CaseNames.h"
#include "support/Harness.h"

namespace mv::test {
namespace {

struct GameRun {
  int status = 0;
  std::string output;  // standard output and error
};

// The headless game with no commands, started by the shell from `cwd`.
GameRun runGame(const std::string& cwd, const std::string& env, const std::string& args) {
  const std::string line = "cd '" + cwd + "' && env " + env + " '" + MV_BINARY_DIR +
                           "/munchvale' --headless --offline " + args + " < /dev/null 2>&1";
  GameRun r;
  FILE* p = popen(line.c_str(), "r");
  char buf[4096];
  std::size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
  r.status = pclose(p);
  return r;
}

struct UnusableFolder {
  const char* name;
  std::string env;  // variables for the run; in these three $T is the scratch folder
  std::string args;
  std::string shownFolder;
  const char* reason;
};

void PrintTo(const UnusableFolder& c, std::ostream* os) { *os << c.name; }

class UnusableDataFolder : public testing::TestWithParam<UnusableFolder> {};

TEST_P(UnusableDataFolder, StopsTheGameAndLeavesTheWorkingFolderAlone) {
  TempDir dir;
  const std::string t = dir.str();
  std::ofstream(t + "/afile") << "not a folder";
  // The working folder holds an unrelated settings.json that must not be touched.
  const std::string unrelated = R"({"player_cash": 12345})";
  std::ofstream(t + "/settings.json") << unrelated;
  auto expand = [&](std::string s) {
    for (std::size_t at; (at = s.find("$T")) != std::string::npos;) s.replace(at, 2, t);
    return s;
  };
  const GameRun r = runGame(t, expand(GetParam().env), expand(GetParam().args));
  EXPECT_NE(r.status, 0);
  EXPECT_NE(
      r.output.find("Munchvale can't use its data folder " + expand(GetParam().shownFolder) + ": " + GetParam().reason),
      std::string::npos)
      << r.output;
  EXPECT_EQ(readText(t + "/settings.json"), unrelated);
}

INSTANTIATE_TEST_SUITE_P(Folders, UnusableDataFolder,
                         testing::Values(UnusableFolder{"a file in its place", "", "--data-dir $T/afile", "$T/afile",
                                                        "Not a directory"},
                                         UnusableFolder{"below a file", "", "--data-dir $T/afile/munchvale",
                                                        "$T/afile/munchvale", "Not a directory"},
                                         UnusableFolder{"a home that is a file", "-u XDG_DATA_HOME HOME=$T/afile", "",
                                                        "$T/afile/.local/share/munchvale", "Not a directory"}),
                         NameOfCase{});

TEST(DataFolder, ASecondGameOnTheSameFolderIsRefusedWhileTheFirstRuns) {
  TempDir dir;
  std::string saved;
  {
    Harness first({.args = {}, .dataDir = dir.str()});
    saved = first.saveFile().dump();
    const GameRun second = runGame(dir.str(), "", "--data-dir " + dir.str());
    EXPECT_NE(second.status, 0);
    EXPECT_NE(second.output.find(DataFolder::kAlreadyRunning), std::string::npos) << second.output;
    EXPECT_EQ(first.saveFile().dump(), saved) << "the second game wrote nothing";
    // Within one process too: the lock is the folder's, not the process's.
    DataFolder again(dir.str());
    EXPECT_EQ(again.error(), DataFolder::kAlreadyRunning);
  }
  const GameRun later = runGame(dir.str(), "", "--data-dir " + dir.str());
  EXPECT_EQ(later.status, 0) << "the first game's end releases the folder: " << later.output;
}

TEST(DataFolder, ALaunchRemovesWhatAKilledRunLeftHalfWrittenAndNothingElse) {
  // Proves: once a launch holds its data folder it removes the temporary files of every whole-file write a killed run
  // left (the save, the game network, the trimmed analytics log, the reminders) and the parts of unfinished downloads
  // in its temporary folder; every other file stays, and a run refused the folder removes nothing.
  TempDir dir;
  const std::string d = dir.str();
  std::filesystem::create_directory(d + "/tmp");
  const std::vector<std::string> leftovers = {"settings.json.tmp-4242-1", "gamenetwork.json.tmp-4242-1",
                                              "analytics.log.tmp-17-3",   "notifications.json.tmp-9-16",
                                              "tmp/news_icon.png.part0",  "tmp/news_icon.png.part12",
                                              "tmp/news_icon.png.tmp-5-1"};
  const std::vector<std::string> keepers = {"settings.json.unreadable-20260101-000000",
                                            "gamenetwork.json",
                                            "analytics.log",
                                            "notes.tmp-draft",
                                            "settings.json.tmp-",
                                            "settings.json.tmp-12-x",
                                            "tmp/news_icon.png",
                                            "tmp/report.partial"};
  for (const std::string& name : leftovers) std::ofstream(d + "/" + name) << "half written";
  for (const std::string& name : keepers) std::ofstream(d + "/" + name) << "kept";
  {
    Harness first({.args = {}, .dataDir = d});
    for (const std::string& name : leftovers) EXPECT_FALSE(std::filesystem::exists(d + "/" + name)) << name;
    for (const std::string& name : keepers) EXPECT_EQ(readText(d + "/" + name), "kept") << name;

    // What looks like a write of the running game is the running game's: a second run leaves it alone.
    std::ofstream(d + "/gamenetwork.json.tmp-77-1") << "being written";
    const GameRun second = runGame(d, "", "--data-dir " + d);
    EXPECT_NE(second.output.find(DataFolder::kAlreadyRunning), std::string::npos) << second.output;
    EXPECT_TRUE(std::filesystem::exists(d + "/gamenetwork.json.tmp-77-1"));
  }
}

}  // namespace
}  // namespace mv::test
