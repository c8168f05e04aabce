/*
 * Turns the game's file names into paths under one assets folder, which is chosen once, when a
 * Resources is built. For pictures, a draw scale becomes a tier, and the tier's file names are
 * tried from the sharpest down until one exists on disk. Disk lookups take error codes instead of
 * throwing, so a failed one counts as "not there".
 */
#include "platform/render/Resources.h"

#include <system_error>

namespace mv {

namespace fs = std::filesystem;

int imageTier(double drawScale) {
  if (drawScale >= kQuadImageScale) return 4;
  if (drawScale >= kDoubleImageScale) return 2;
  return 1;
}

std::string tierImageName(const std::string& file, int tier) {
  if (tier <= 1) return file;
  const std::string suffix = "_" + std::to_string(tier) + "x";
  const auto slash = file.find_last_of('/');
  const auto dot = file.find_last_of('.');
  // Only a dot inside the last path part, and not its first character, starts an extension. In
  // tier 2 "art/x.png" gives "art/x_2x.png", but "a.b/x" gives "a.b/x_2x" and "art/.x" gives
  // "art/.x_2x".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash) || dot == 0 ||
      (slash != std::string::npos && dot == slash + 1))
    return file + suffix;
  return file.substr(0, dot) + suffix + file.substr(dot);
}

std::string doubleImageName(const std::string& file) { return tierImageName(file, 2); }

std::string imageVariant(const std::string& file, int tier, const std::function<bool(const std::string&)>& exists) {
  // Tier 4 tries "_4x" and then "_2x"; tier 2 skips "_4x". The base file is returned without a
  // check, also when `exists` is an empty function.
  for (int t : {4, 2}) {
    if (tier < t) continue;
    std::string name = tierImageName(file, t);
    if (exists && exists(name)) return name;
  }
  return file;
}

fs::path Resources::executablePath() {
  std::error_code ec;
  // The link names the running program whatever the current directory is.
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return exe;
}

fs::path Resources::executableDir() { return executablePath().parent_path(); }

fs::path findAssetsDir(const fs::path& executable) {
  const fs::path folder = executable.parent_path();
  const fs::path beside = folder / "assets";
  std::error_code ec;
  if (executable.empty() || fs::is_directory(beside, ec)) return beside;
  // An installed game: the layout is the one its folder names (Install.cmake makes both),
  // so a package and a `cmake --install` to the same prefix each keep their own data.
  const fs::path prefix = folder.parent_path();
  const fs::path installed = folder.filename() == "games" ? prefix / "share" / "games" / "munchvale"
                                                          : prefix / "share" / "munchvale" / "assets";
  if (fs::is_directory(installed, ec)) return installed;
  return beside;  // missing files then log and show placeholders
}

Resources::Resources() : dir_(findAssetsDir(executablePath())) {}

Resources::Resources(fs::path assetsDir) : dir_(std::move(assetsDir)) {}

std::string Resources::path(const std::string& file) const {
  fs::path p(file);
  if (p.is_absolute()) return file;
  return (dir_ / p).string();
}

bool Resources::exists(const std::string& file) const {
  std::error_code ec;
  // A folder does not count as a file here.
  return !file.empty() && fs::is_regular_file(path(file), ec);
}

std::string Resources::imagePath(const std::string& file, int tier) const {
  return path(imageVariant(file, tier, [this](const std::string& f) { return exists(f); }));
}

}  // namespace mv
