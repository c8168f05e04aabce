// Font files in the browser: the fonts are packed with the game under fonts/, and
// fonts/fonts.txt says which fontconfig pattern each one serves ("pattern|file" per
// line), so a game font name lands on the same file as on the desktop.

#include <fstream>
#include <map>

#include "platform/render/Fonts.h"
#include "platform/render/Resources.h"

namespace mv {

struct FontLocator::State {
  bool loaded = false;
  std::map<std::string, std::string> files;  // pattern -> path
};

FontLocator::FontLocator() : state_(std::make_unique<State>()) {}

FontLocator::~FontLocator() = default;

FontFile FontLocator::find(const std::string& gameFontName) {
  if (!state_->loaded) {
    state_->loaded = true;
    const Resources resources;
    std::ifstream list(resources.path("fonts/fonts.txt"));
    std::string line;
    while (std::getline(list, line)) {
      const auto bar = line.find('|');
      if (bar != std::string::npos) state_->files[line.substr(0, bar)] = resources.path(line.substr(bar + 1));
    }
  }
  // A name the list does not know gets the plain face, as fontconfig gives its default.
  auto it = state_->files.find(fontPattern(gameFontName));
  if (it == state_->files.end()) it = state_->files.find(fontPattern("system"));
  FontFile file;
  if (it != state_->files.end()) file.path = it->second;
  return file;
}

}  // namespace mv
