#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ServiceTestSupport.h"
#include "platform/services/SafeFile.h"
#include "support/CaseNames.h"

namespace mv {
namespace {

using test::readFile;
using test::ScratchDir;
using test::writeFile;

// Sorted because a directory iterator gives names in no fixed order.
std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(SafeFile, AWriteGoesTemporaryFileFlushRenameFolderFlush) {
  ScratchDir dir;
  const std::string target = dir.path() + "/save.json";
  writeFile(target, "old");
  std::vector<std::pair<WriteStep, std::string>> steps;
  const WriteResult r = replaceFileDurably(target, "new", [&](WriteStep step, const std::string& path) {
    steps.emplace_back(step, path);
    return 0;
  });
  ASSERT_TRUE(r.ok());
  ASSERT_EQ(steps.size(), 5u);
  const std::string tmp = steps[0].second;
  EXPECT_EQ(steps[0].first, WriteStep::kOpen);
  // rfind with position 0 matches only at the start, so this is a prefix test; what follows the
  // process id is left open.
  EXPECT_EQ(tmp.rfind(target + ".tmp-" + std::to_string(::getpid()) + "-", 0), 0u)
      << tmp << ": beside the target, unique to this process";
  EXPECT_EQ(steps[1], std::make_pair(WriteStep::kWrite, tmp));
  EXPECT_EQ(steps[2], std::make_pair(WriteStep::kSync, tmp)) << "the data is on the disk before the rename";
  EXPECT_EQ(steps[3], std::make_pair(WriteStep::kRename, target));
  EXPECT_EQ(steps[4], std::make_pair(WriteStep::kSyncFolder, dir.path())) << "then the rename itself";
  EXPECT_EQ(readFile(target), "new");
  EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"save.json"});
}

struct BrokenStep {
  const char* name;
  WriteStep step;
  // Content expected in the target after the failure: the new text shows only if the rename was
  // already done.
  const char* fileAfter;
};

// googletest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const BrokenStep& c, std::ostream* os) { *os << c.name; }

class SafeFileBrokenAt : public testing::TestWithParam<BrokenStep> {};

TEST_P(SafeFileBrokenAt, LeavesTheOldFileOrTheNewOneAndNoTemporaryFile) {
  ScratchDir dir;
  const std::string target = dir.path() + "/save.json";
  writeFile(target, "old");
  const WriteResult r = replaceFileDurably(
      target, "new", [&](WriteStep step, const std::string&) { return step == GetParam().step ? EIO : 0; });
  EXPECT_EQ(r.failedAt, GetParam().step);
  EXPECT_EQ(r.error, EIO);
  EXPECT_EQ(readFile(target), GetParam().fileAfter);
  EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"save.json"});
}

INSTANTIATE_TEST_SUITE_P(EveryStep, SafeFileBrokenAt,
                         testing::Values(BrokenStep{"open", WriteStep::kOpen, "old"},
                                         BrokenStep{"write", WriteStep::kWrite, "old"},
                                         BrokenStep{"sync", WriteStep::kSync, "old"},
                                         BrokenStep{"rename", WriteStep::kRename, "old"},
                                         BrokenStep{"folder sync", WriteStep::kSyncFolder, "new"}),
                         test::NameOfCase{});

// Whatever waits under a temporary name (a leftover, or a link planted to a file the
// game must not touch) is never written through.
TEST(SafeFile, NothingUnderATemporaryNameIsWrittenThrough) {
  ScratchDir dir;
  const std::string target = dir.path() + "/save.json";
  const std::string victim = dir.path() + "/victim";
  writeFile(victim, "keep me");
  // The second name starts just as the writer's own temporary names do in this process, so the
  // writer may run into it.
  for (const std::string& name : {target + ".tmp", target + ".tmp-" + std::to_string(::getpid()) + "-1"})
    ASSERT_EQ(::symlink(victim.c_str(), name.c_str()), 0);
  ASSERT_TRUE(replaceFileDurably(target, "saved").ok());
  EXPECT_EQ(readFile(victim), "keep me");
  EXPECT_EQ(readFile(target), "saved");
  struct stat st {};
  // lstat does not follow links, so this shows that the target itself is a plain file and not a
  // link renamed into place.
  ASSERT_EQ(::lstat(target.c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));

  // Only the link with the process id in its name goes; a plain .tmp ending does not match, and
  // removing a link leaves the victim alone.
  removeLeftoverTemporaries(target);
  EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"save.json", "save.json.tmp", "victim"}))
      << "the leftovers of killed writers go; the victim and other files stay";
}

TEST(SafeFile, ALinkIsWrittenThroughToTheFileItPointsTo) {
  ScratchDir dir;
  std::filesystem::create_directories(dir.path() + "/elsewhere");
  const std::string real = dir.path() + "/elsewhere/real.json";
  writeFile(real, "old");
  // A relative link is resolved from the folder that holds it, not from the working directory. The
  // writer has to get from save.json through hop.json to elsewhere/real.json.
  ASSERT_EQ(::symlink("elsewhere/real.json", (dir.path() + "/hop.json").c_str()), 0);  // relative
  ASSERT_EQ(::symlink((dir.path() + "/hop.json").c_str(), (dir.path() + "/save.json").c_str()), 0);
  ASSERT_TRUE(replaceFileDurably(dir.path() + "/save.json", "new").ok());
  EXPECT_EQ(readFile(real), "new");
  EXPECT_TRUE(std::filesystem::is_symlink(dir.path() + "/save.json")) << "the link is kept";
  EXPECT_TRUE(std::filesystem::is_symlink(dir.path() + "/hop.json"));

  // A link to itself never reaches a file, so the write has to give up with ELOOP.
  ASSERT_EQ(::symlink((dir.path() + "/loop.json").c_str(), (dir.path() + "/loop.json").c_str()), 0);
  EXPECT_EQ(replaceFileDurably(dir.path() + "/loop.json", "x").error, ELOOP);
}

}  // namespace
}  // namespace mv
