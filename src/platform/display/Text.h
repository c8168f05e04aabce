#pragma once

#include <memory>
#include <string>

#include "platform/display/Group.h"

namespace mv {

struct TextSize {
  double width = 0, height = 0;
};

// Measures text in content units. The render layer implements it with the real fonts;
// a stage without one uses EstimatingTextMeasurer.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // text may hold several lines separated by '\n'.
  virtual TextSize measure(const std::string& text, const std::string& font, double size) const = 0;
};

// Font-free estimate: each character 0.55 * size wide, each line 1.2 * size high.
class EstimatingTextMeasurer : public TextMeasurer {
 public:
  TextSize measure(const std::string& text, const std::string& font, double size) const override;
};

enum class TextAlign { Left, Center, Right };

// An outline or a drop shadow drawn with the text itself, under its glyphs, so that a
// text reads on any picture. It is part of the one text object: nothing else appears
// in the display tree, and the text's box stays the box of its glyphs.
struct TextOutline {
  Color color{0, 0, 0, 0};  // alpha 0: none
  double width = 0;         // around every glyph, in the text's own units (0: a plain shadow)
  double dx = 0, dy = 0;    // the outline's offset from the glyphs (a shadow's drop)

  bool shows() const { return color.a > 0 && (width > 0 || dx != 0 || dy != 0); }
  // How far it reaches past the glyphs' box on any side.
  double reach() const;
};

struct TextOptions {
  std::string text;
  std::string font = "system";  // a font name: the game's font, "system" or "systemBold"
  double size = 14;
  Color color{1, 1, 1, 1};
  double x = 0, y = 0;
  // A box width for multi-line text alignment (0: as wide as the longest line).
  // Lines break at '\n' only.
  double width = 0;
  TextAlign align = TextAlign::Left;
  TextOutline outline;
};

class Text : public DisplayObject {
 public:
  // The most characters (code points) a text object holds; a longer text is cut, so
  // that no text from outside can overwhelm the font library.
  static constexpr std::size_t kMaxLength = 4096;

  explicit Text(const TextOptions& options);

  std::string text;
  std::string font;
  double size;
  Color color;
  double boxWidth;
  TextAlign align;
  TextOutline outline;

  // Cut to kMaxLength characters (as the constructor cuts the options' text).
  void setText(std::string t);
  // Measured with the stage's measurer (the estimate when detached).
  double width() const override;
  double height() const override;
  Bounds localBox() const override;

 private:
  TextSize measured() const;
  mutable TextSize cache_;
  mutable std::string cacheText_, cacheFont_;
  mutable double cacheSize_ = -1;
  mutable const TextMeasurer* cacheMeasurer_ = nullptr;
};

Ref<Text> newText(Group& parent, const TextOptions& options);

}  // namespace mv
