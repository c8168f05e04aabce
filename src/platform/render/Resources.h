#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace mv {

// Draw scales (output pixels per content unit) from which an image's "_2x" file is drawn.
inline constexpr double kDoubleImageScale = 1.5;

// "art/x.png" -> "art/x_2x.png" (the suffix goes before the extension; a name without
// one gets it at the end).
std::string doubleImageName(const std::string& file);

// The image file to draw at `drawScale`: the "_2x" file when the scale is 1.5 or more
// and that file exists, else the base file.
std::string imageVariant(const std::string& file, double drawScale,
                         const std::function<bool(const std::string&)>& exists);

// Finds the game's assets folder and resolves the game's file names ("art/x.png",
// "sfx_tap.mp3", "npstars.json") to paths in it.
class Resources {
 public:
  // <dir of the executable>/assets, else <dir of the executable>/../share/munchvale/assets.
  Resources();
  // A given folder (tests, installs elsewhere).
  explicit Resources(std::filesystem::path assetsDir);

  const std::filesystem::path& assetsDir() const { return dir_; }
  // The path of a game file; absolute names are kept as they are.
  std::string path(const std::string& file) const;
  bool exists(const std::string& file) const;
  // The path of the image to draw at `drawScale` (see imageVariant).
  std::string imagePath(const std::string& file, double drawScale) const;

  // The directory of the running executable (empty when it cannot be found).
  static std::filesystem::path executableDir();

 private:
  std::filesystem::path dir_;
};

}  // namespace mv
