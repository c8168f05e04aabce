#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace mv {

// Draw scales (output pixels per content unit) from which an image's "_2x" file and its
// "_4x" file are drawn: the variant nearest the scale.
inline constexpr double kDoubleImageScale = 1.5;
inline constexpr double kQuadImageScale = 3.0;

// The variant for a draw scale: 1 (the base file), 2 ("_2x") or 4 ("_4x").
int imageTier(double drawScale);

// "art/x.png" -> "art/x_2x.png" (the suffix goes before the extension; a name without
// one gets it at the end).
std::string doubleImageName(const std::string& file);
// "art/x.png" -> "art/x_<tier>x.png"; tier 1 is the file itself.
std::string tierImageName(const std::string& file, int tier);

// The image file to draw in a tier: the file of that tier when it exists, else the
// next lower one that exists, else the base file.
std::string imageVariant(const std::string& file, int tier, const std::function<bool(const std::string&)>& exists);

// The assets folder of the game whose executable is `executable` (an absolute path),
// never looked up in the current directory:
//   <folder>/assets                    in a build folder, else, installed,
//   <prefix>/share/games/munchvale     for <prefix>/games/munchvale (the Debian package),
//   <prefix>/share/munchvale/assets    for <prefix>/<any other folder>/munchvale (cmake --install).
// When neither exists, <folder>/assets (the pictures then show as placeholders). An
// unknown executable (an empty path, as in the browser) gives "assets".
std::filesystem::path findAssetsDir(const std::filesystem::path& executable);

// Finds the game's assets folder and resolves the game's file names ("art/x.png",
// "sfx_tap.mp3", "npstars.json") to paths in it.
class Resources {
 public:
  // The folder findAssetsDir gives for the running executable.
  Resources();
  // A given folder (tests, installs elsewhere).
  explicit Resources(std::filesystem::path assetsDir);

  const std::filesystem::path& assetsDir() const { return dir_; }
  // The path of a game file; absolute names are kept as they are.
  std::string path(const std::string& file) const;
  bool exists(const std::string& file) const;
  // The path of the image to draw in a tier (see imageVariant).
  std::string imagePath(const std::string& file, int tier) const;

  // The running executable and its folder (empty when they cannot be found).
  static std::filesystem::path executablePath();
  static std::filesystem::path executableDir();

 private:
  std::filesystem::path dir_;
};

}  // namespace mv
