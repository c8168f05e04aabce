// Font files on the desktop: the game's font names are matched by fontconfig against
// the fonts installed from Debian.

#include <fontconfig/fontconfig.h>

#include "platform/render/Fonts.h"

namespace mv {

namespace {

FontFile matchFont(FcConfig* config, const std::string& pattern) {
  FontFile out;
  if (!config) return out;
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
  if (pat) {
    FcConfigSubstitute(config, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pat, &result);
    if (match) {
      FcChar8* file = nullptr;
      if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
        out.path = reinterpret_cast<const char*>(file);
      int index = 0;
      if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) out.index = index;
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
  }
  return out;
}

}  // namespace

struct FontLocator::State {
  FcConfig* config = nullptr;  // loaded on the first look-up
};

FontLocator::FontLocator() : state_(std::make_unique<State>()) {}

FontLocator::~FontLocator() {
  if (state_->config) FcConfigDestroy(state_->config);
}

FontFile FontLocator::find(const std::string& gameFontName) {
  if (!state_->config) state_->config = FcInitLoadConfigAndFonts();
  return matchFont(state_->config, fontPattern(gameFontName));
}

}  // namespace mv
