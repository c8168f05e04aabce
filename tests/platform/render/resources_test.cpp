// The assets folder is found from the executable's path alone, in every layout the game
// runs from: its build folder, a `cmake --install` prefix and the Debian package.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/render/Resources.h"
#include "support/Harness.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

// Runs a test from a given folder and goes back to the one it came from.
class InFolder {
 public:
  explicit InFolder(const fs::path& folder) : previous_(fs::current_path()) { fs::current_path(folder); }
  ~InFolder() { fs::current_path(previous_); }

 private:
  fs::path previous_;
};

TEST(FindAssetsDir, EachLayoutFindsItsOwnDataAndNeverTheCurrentFolders) {
  struct Case {
    const char* layout;
    const char* executable;
    std::vector<const char*> folders;  // made in the tree besides the executable
    const char* found;
  } cases[] = {
      {"build folder", "build/munchvale", {"build/assets"}, "build/assets"},
      {"cmake --install", "prefix/bin/munchvale", {"prefix/share/munchvale/assets"}, "prefix/share/munchvale/assets"},
      {"Debian package", "usr/games/munchvale", {"usr/share/games/munchvale"}, "usr/share/games/munchvale"},
      // A package and an install to the same prefix each keep to their own data.
      {"package beside an install",
       "usr/games/munchvale",
       {"usr/share/munchvale/assets", "usr/share/games/munchvale"},
       "usr/share/games/munchvale"},
      {"install beside a package",
       "usr/bin/munchvale",
       {"usr/share/munchvale/assets", "usr/share/games/munchvale"},
       "usr/share/munchvale/assets"},
      {"package with only an install's data",
       "usr/games/munchvale",
       {"usr/share/munchvale/assets"},
       "usr/games/assets"},
      // A build folder inside a prefix is still a build folder.
      {"build folder in a prefix",
       "usr/bin/munchvale",
       {"usr/bin/assets", "usr/share/munchvale/assets"},
       "usr/bin/assets"},
      // Nothing found: beside the executable, where the missing pictures show as placeholders.
      {"no data at all", "opt/bin/munchvale", {}, "opt/bin/assets"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    test::TempDir tree;
    fs::create_directories((tree.path() / c.executable).parent_path());
    std::ofstream(tree.path() / c.executable) << "#!/bin/sh\n";
    for (const char* folder : c.folders) fs::create_directories(tree.path() / folder);
    // The current folder holds assets of its own, as a source tree or a home folder
    // might, and the same tree beside it: neither is taken.
    fs::create_directories(tree.path() / "cwd" / "assets");
    fs::create_directories(tree.path() / "cwd" / "share" / "munchvale" / "assets");
    fs::create_directories(tree.path() / "cwd" / "share" / "games" / "munchvale");
    InFolder in(tree.path() / "cwd");
    EXPECT_EQ(findAssetsDir(tree.path() / c.executable), tree.path() / c.found);
  }
}

TEST(FindAssetsDir, UnknownExecutableGivesThePlainFolderName) {
  // The browser has no executable path; its packed files sit at its root, in "assets".
  EXPECT_EQ(findAssetsDir(fs::path()), fs::path("assets"));
}

}  // namespace
}  // namespace mv
