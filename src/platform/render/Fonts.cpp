/*
 * Turns game font names into open SDL_ttf fonts and measures text with them. A name is resolved to
 * a file once, each name and pixel size is opened once, and both results are kept, failures
 * included. Measuring goes through the same font cache at one reference size and scales the
 * result.
 */
#include "platform/render/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace mv {

std::string fontPattern(const std::string& name) {
  if (name == "Marker Felt" || name == "MarkerFelt") return "Comic Neue:bold";
  if (name == "system" || name == "native.systemFont" || name.empty()) return "Dosis:medium";
  if (name == "systemBold" || name == "native.systemFontBold") return "Dosis:bold";
  return name;
}

namespace {

// The result has at least one entry: "" gives one empty line, and "a\n" gives "a" and "".
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t nl = text.find('\n', start);
    lines.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return lines;
}

}  // namespace

Fonts::Fonts() { ttfInit_ = TTF_Init() == 0; }

Fonts::~Fonts() {
  // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit. Null
  // entries are remembered failures.
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  if (ttfInit_) TTF_Quit();
}

const FontFile& Fonts::fileFor(const std::string& gameFontName) {
  auto it = files_.find(gameFontName);
  if (it == files_.end()) {
    FontFile file = locator_.find(gameFontName);
    if (file.path.empty()) std::fprintf(stderr, "No font found for %s\n", gameFontName.c_str());
    // Map entries do not move on later inserts, so font() can hold this reference while it looks
    // up "system".
    it = files_.emplace(gameFontName, std::move(file)).first;
  }
  return it->second;
}

TTF_Font* Fonts::font(const std::string& gameFontName, int pixelSize) {
  if (!ttfInit_) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, 2048);
  const auto key = std::make_pair(gameFontName, pixelSize);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const FontFile& file = fileFor(gameFontName);
  TTF_Font* font = file.path.empty() ? nullptr : TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.index);
  if (!font) {
    if (!file.path.empty()) std::fprintf(stderr, "Couldn't open font %s: %s\n", file.path.c_str(), TTF_GetError());
    // Text in the plain face beats no text.
    const FontFile& plain = fileFor("system");
    // The same address means "system" itself was asked for and has just failed, so it is not tried
    // again.
    if (&plain != &file && !plain.path.empty()) font = TTF_OpenFontIndex(plain.path.c_str(), pixelSize, plain.index);
  }
  fonts_[key] = font;
  return font;
}

std::pair<double, double> Fonts::measure(const std::string& text, const std::string& gameFontName, double size) {
  // Written as a negation so that NaN is rejected too.
  if (!(size > 0) || !std::isfinite(size)) return {0, 0};
  TTF_Font* font = this->font(gameFontName, kReferencePx);
  const double k = size / kReferencePx;
  const auto lines = splitLines(text);
  if (!font) {
    // No font at all: a rough box keeps layout going.
    size_t widest = 0;
    for (const auto& l : lines) widest = std::max(widest, l.size());
    // Width counts bytes, not characters: "abcd" at size 10 gives 22 by 12.
    return {static_cast<double>(widest) * size * 0.55, static_cast<double>(lines.size()) * size * 1.2};
  }
  int widest = 0;
  for (const auto& line : lines) {
    int w = 0, h = 0;
    if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
  }
  const int lineH = lines.size() > 1 ? TTF_FontLineSkip(font) : TTF_FontHeight(font);
  // The last line adds its height, not a full skip: with height 70 and skip 80, two lines make
  // 150, or 75 at size 32.
  const double height = TTF_FontHeight(font) + static_cast<double>(lines.size() - 1) * lineH;
  return {widest * k, height * k};
}

}  // namespace mv
