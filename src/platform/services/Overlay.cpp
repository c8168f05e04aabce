/*
 * Manages the layer, runtime and scope that overlays are drawn with, and offers text wrapping and
 * a touch-blocking rectangle. Attaching sets all three before it tells the listeners, and
 * detaching tells them before it clears anything, so both callbacks can use the host. Size and
 * text measuring fall back to defaults while no stage is available.
 */
#include "platform/services/Overlay.h"

#include <sstream>

namespace mv {

void OverlayHost::attach(Group& layer, Runtime& runtime) {
  if (attached()) detach();
  layer_ = &layer;
  runtime_ = &runtime;
  scope_ = std::make_unique<Scope>(runtime);
  // Iterates over a copy, so a listener may call listen() or unlisten() without invalidating the
  // loop.
  const auto listeners = listeners_;
  for (const auto& l : listeners) {
    if (l.attached) l.attached();
  }
}

std::uint64_t OverlayHost::listen(std::function<void()> attached, std::function<void()> detaching) {
  listeners_.push_back({nextListener_, std::move(attached), std::move(detaching)});
  return nextListener_++;
}

void OverlayHost::unlisten(std::uint64_t id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void OverlayHost::detach() {
  if (!attached()) return;
  const auto listeners = listeners_;
  for (const auto& l : listeners) {
    if (l.detaching) l.detaching();
  }
  // Ends the scope while the layer and runtime pointers are still set.
  scope_.reset();
  layer_ = nullptr;
  runtime_ = nullptr;
}

double OverlayHost::width() const {
  const Stage* s = layer_ ? layer_->stage() : nullptr;
  return s ? s->contentWidth() : 320;
}

double OverlayHost::height() const {
  const Stage* s = layer_ ? layer_->stage() : nullptr;
  return s ? s->contentHeight() : 480;
}

const TextMeasurer& OverlayHost::measurer() const {
  const Stage* s = layer_ ? layer_->stage() : nullptr;
  return s ? s->textMeasurer() : static_cast<const TextMeasurer&>(estimate_);
}

std::vector<std::string> wrapText(const std::string& text, const std::string& font, double size, double maxWidth,
                                  const TextMeasurer& measurer) {
  std::vector<std::string> lines;
  std::istringstream paragraphs(text);
  std::string paragraph;
  while (std::getline(paragraphs, paragraph)) {
    std::istringstream words(paragraph);
    std::string word, line;
    while (words >> word) {
      const std::string longer = line.empty() ? word : line + " " + word;
      // Breaks before the word that would overflow. A single word wider than maxWidth stays whole
      // on its own line.
      if (!line.empty() && measurer.measure(longer, font, size).width > maxWidth) {
        lines.push_back(line);
        line = word;
      } else {
        line = longer;
      }
    }
    lines.push_back(line);
  }
  // getline() reports no empty line after a final newline, so it is added here: "a\n" gives "a"
  // and "".
  if (!text.empty() && text.back() == '\n') lines.emplace_back();
  return lines;
}

std::string joinLines(const std::vector<std::string>& lines) {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) out += '\n';
    out += lines[i];
  }
  return out;
}

Ref<Rect> addTouchBlocker(Group& parent, double width, double height, Color fill) {
  auto r = newRect(parent, width / 2, height / 2, width, height);
  // The translucency goes into the object's alpha, which every renderer honours.
  r->fillColor = Color{fill.r, fill.g, fill.b, 1};
  r->alpha = fill.a;
  r->isHitTestable = true;
  r->addTouchListener([](const TouchEvent&) { return true; });
  return r;
}

}  // namespace mv
