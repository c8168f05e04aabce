#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/display/Text.h"

typedef struct _TTF_Font TTF_Font;

namespace mv {

// The fontconfig pattern for a game font name: "Marker Felt"/"MarkerFelt" -> the
// marker-style "Comic Neue:bold"; "system"/"native.systemFont" -> the rounded sans
// "Dosis:medium"; "systemBold"/"native.systemFontBold" -> its true bold "Dosis:bold";
// any other name as given.
std::string fontPattern(const std::string& gameFontName);

// A font file found by fontconfig.
struct FontFile {
  std::string path;  // empty when nothing matched
  int index = 0;     // face index within the file
};

// Finds the font file for a game font name: through fontconfig on the desktop
// (FontFiles.cpp), among the fonts packed with the game in the browser build
// (platform/web/PackedFonts.cpp).
class FontLocator {
 public:
  FontLocator();
  ~FontLocator();
  FontLocator(const FontLocator&) = delete;
  FontLocator& operator=(const FontLocator&) = delete;

  FontFile find(const std::string& gameFontName);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Opens fonts by game font name and pixel size, and measures text. Owns SDL_ttf's
// lifetime (TTF_Init is counted) and every font it opened.
class Fonts {
 public:
  // Text is measured at this pixel size and scaled, so a layout does not depend on the
  // size text is drawn at.
  static constexpr int kReferencePx = 64;

  Fonts();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  bool ok() const { return ttfInit_; }

  // The font file for a game font name (resolved once, then cached).
  const FontFile& fileFor(const std::string& gameFontName);
  // The font at a pixel size (at least 1), or null when no font can be opened.
  TTF_Font* font(const std::string& gameFontName, int pixelSize);

  // The box of `text` at `size` content units: the widest line by the number of lines
  // ("\n" breaks lines). Empty text is one line high and 0 wide.
  std::pair<double, double> measure(const std::string& text, const std::string& gameFontName, double size);

 private:
  bool ttfInit_ = false;
  FontLocator locator_;
  std::map<std::string, FontFile> files_;
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

// The stage's text measurer with the real fonts. The same numbers come out headless
// and in a window, since nothing depends on the drawing size.
class TtfTextMeasurer final : public TextMeasurer {
 public:
  explicit TtfTextMeasurer(std::shared_ptr<Fonts> fonts) : fonts_(std::move(fonts)) {}
  TextSize measure(const std::string& text, const std::string& font, double size) const override {
    const auto [w, h] = fonts_->measure(text, font, size);
    return {w, h};
  }

 private:
  std::shared_ptr<Fonts> fonts_;
};

}  // namespace mv
