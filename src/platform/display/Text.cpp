/*
 * Sizes text for layout and drawing and keeps its content within a length limit. The constructor
 * and setText() both cut through bounded(), while width(), height() and localBox() go through
 * measured(), which takes the stage's measurer or the built-in estimate. The result is cached next
 * to the inputs it came from, so a direct write to a public field is noticed at the next query.
 */
#include "platform/display/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Stage.h"
#include "platform/display/Utf8.h"

namespace mv {

// With size 10, "ab\nc" has 2 lines and a longest line of 2, giving 11 x 24; empty text still
// counts as one line.
TextSize EstimatingTextMeasurer::measure(const std::string& text, const std::string&, double size) const {
  std::size_t lines = 1, longest = 0, current = 0;
  for (unsigned char ch : text) {
    if (ch == '\n') {
      ++lines;
      longest = std::max(longest, current);
      current = 0;
    } else if ((ch & 0xC0) != 0x80) {  // count code points, not UTF-8 continuation bytes
      ++current;
    }
  }
  // The last line has no '\n' after it to record its length.
  longest = std::max(longest, current);
  return {0.55 * size * static_cast<double>(longest), 1.2 * size * static_cast<double>(lines)};
}

double TextOutline::reach() const {
  if (!shows()) return 0;
  // The offset's sign is dropped because one figure serves all four sides: width 2 with offset (3,
  // -4) reaches 6.
  return std::max(0.0, width) + std::max(std::abs(dx), std::abs(dy));
}

namespace {

std::string bounded(std::string text) {
  if (text.size() <= Text::kMaxLength) return text;  // fewer bytes than the limit's characters
  const std::size_t keep = firstCodePoints(text, Text::kMaxLength).size();
  text.resize(keep);
  return text;
}

}  // namespace

Text::Text(const TextOptions& o)
    : DisplayObject(ObjectKind::Text),
      text(bounded(o.text)),
      font(o.font),
      size(o.size),
      color(o.color),
      boxWidth(o.width),
      align(o.align),
      outline(o.outline) {}

TextSize Text::measured() const {
  static const EstimatingTextMeasurer kEstimate;  // stateless, so sharing it is harmless
  const Stage* s = stage();
  const TextMeasurer* m = s ? &s->textMeasurer() : &kEstimate;
  // The measurer is part of the key, as joining or leaving a stage can change the size of the same
  // text.
  if (m != cacheMeasurer_ || size != cacheSize_ || text != cacheText_ || font != cacheFont_) {
    cache_ = m->measure(text, font, std::max(0.0, size));
    cacheMeasurer_ = m;
    cacheSize_ = size;
    cacheText_ = text;
    cacheFont_ = font;
  }
  return cache_;
}

void Text::setText(std::string t) { text = bounded(std::move(t)); }

double Text::width() const { return boxWidth > 0 ? boxWidth : measured().width; }
double Text::height() const { return measured().height; }
Bounds Text::localBox() const { return anchoredBox(width(), height()); }

Ref<Text> newText(Group& parent, const TextOptions& options) {
  auto t = std::make_shared<Text>(options);
  t->x = options.x;
  t->y = options.y;
  parent.insert(t);
  return t;
}

}  // namespace mv
