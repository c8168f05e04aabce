#include "platform/display/Text.h"

#include <algorithm>

#include "platform/display/Stage.h"

namespace mv {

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
  longest = std::max(longest, current);
  return {0.55 * size * static_cast<double>(longest), 1.2 * size * static_cast<double>(lines)};
}

Text::Text(const TextOptions& o)
    : DisplayObject(ObjectKind::Text),
      text(o.text),
      font(o.font),
      size(o.size),
      color(o.color),
      boxWidth(o.width),
      align(o.align) {}

TextSize Text::measured() const {
  static const EstimatingTextMeasurer kEstimate;  // stateless, so sharing it is harmless
  const Stage* s = stage();
  const TextMeasurer* m = s ? &s->textMeasurer() : &kEstimate;
  if (m != cacheMeasurer_ || size != cacheSize_ || text != cacheText_ || font != cacheFont_) {
    cache_ = m->measure(text, font, std::max(0.0, size));
    cacheMeasurer_ = m;
    cacheSize_ = size;
    cacheText_ = text;
    cacheFont_ = font;
  }
  return cache_;
}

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
