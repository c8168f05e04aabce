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
  // A ring of this colour round the letters, `outlineWidth` content units wide (0: none),
  // so the text reads on any background.
  Color outlineColor{0, 0, 0, 1};
  double outlineWidth = 0;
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
  Color outlineColor;
  double outlineWidth;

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
