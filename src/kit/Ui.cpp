/*
 * Builds the kit's images, buttons and labels, and turns raw touches into button callbacks. A new
 * button registers a listener that passes its touches to one handler, which keeps the pressed
 * state and the id of the finger holding it. The helper for plain controls reads that same state,
 * so a second finger can't trigger a held button. Labels keep their box and alignment, so that a
 * changed text can be placed again.
 */
#include "kit/Ui.h"

namespace mv::ui {

Color toColor(const Rgba& c) { return Color{c[0] / 255.0, c[1] / 255.0, c[2] / 255.0, c[3] / 255.0}; }

bool isLightColor(const Rgba& c) { return (c[0] + c[1] + c[2]) / 3.0 > 127; }

Ref<Image> newImageRectNoDimensions(Group& parent, const ImageSource& source, const std::string& file) {
  // A source without a size function is treated like a file that can't be read.
  std::optional<PngSize> size = source.size ? source.size(file) : std::nullopt;
  if (!size) {
    if (source.log) source.log("Missing image: " + file);
    return newImage(parent, file, kMissingImageSize, kMissingImageSize);
  }
  return newImage(parent, file, size->width, size->height);
}

bool Button::isInside(double px, double py) const { return contentBounds().contains(px, py); }

// A press takes the focus, so later phases of that touch arrive even outside the button. Moves
// swap the two images as the finger leaves and returns, and any other phase restores the resting
// look and frees the button.
bool Button::handleTouch(const TouchEvent& e) {
  using Phase = TouchEvent::Phase;
  bool ran = false;
  bool result = true;
  auto call = [&](const char* phase, const TouchCallback& plain) {
    if (_onEvent) {
      ran = true;
      result = _onEvent(ButtonEvent{phase, _id, &e});
    } else if (plain) {
      ran = true;
      result = plain(e);
    }
  };

  // One finger at a time: while a touch holds the button, the others pass it by unheard.
  if (isFocus && e.id != focusTouch) return true;
  if (e.phase == Phase::Began) {
    if (overImage) {
      defaultImage->isVisible = false;
      overImage->isVisible = true;
    }
    call("press", _onPress);
    if (Stage* s = stage()) s->setFocus(this, e.id);
    isFocus = true;
    focusTouch = e.id;
  } else if (isFocus) {
    bool inside = isInside(e.x, e.y);
    if (e.phase == Phase::Moved) {
      if (overImage) {
        overImage->isVisible = inside;
        defaultImage->isVisible = !inside;
      }
    } else {
      defaultImage->isVisible = true;
      if (overImage) overImage->isVisible = false;
      // An end outside the button or a cancelled touch gives no release, though the state is reset
      // all the same.
      if (e.phase == Phase::Ended && inside) call("release", _onRelease);
      if (Stage* s = stage()) s->setFocus(nullptr, e.id);
      isFocus = false;
    }
  }
  // The callback's answer counts only if one ran; moves, and phases without a callback, are
  // reported as handled.
  return ran ? result : true;
}

namespace {

Ref<Text> captionLayer(Button& b, const std::string& text, const std::string& font, double size, const Color& color,
                       double dx, double dy) {
  TextOptions o;
  o.text = text;
  o.font = font;
  o.size = size;
  o.color = color;
  o.x = dx;
  o.y = dy;
  return newText(b, o);
}

}  // namespace

Ref<Button> newButton(Group& parent, const ImageSource& source, const ButtonParams& p) {
  auto b = std::make_shared<Button>();
  parent.insert(b);
  b->x = p.x;
  b->y = p.y;
  b->defaultImage = newImageRectNoDimensions(*b, source, p.defaultFile);
  if (p.over) {
    b->overImage = newImageRectNoDimensions(*b, source, *p.over);
    b->overImage->isVisible = false;
  }
  if (p.text) {
    const double size = p.size.value_or(20);
    const std::string font = p.font.value_or(kSystemBoldFont);
    const Rgba color = p.textColor.value_or(Rgba{255, 255, 255, 255});
    const double offset = p.offset.value_or(0);
    if (p.emboss) {
      const bool light = isLightColor(color);
      // The highlight and shadow are made before the caption, which is thus drawn over them. A
      // light caption gets a faint highlight (alpha 20) and a strong shadow (128), a dark one a
      // strong highlight (140) and a faint shadow (20).
      b->highlight =
          captionLayer(*b, *p.text, font, size, toColor({255, 255, 255, light ? 20.0 : 140.0}), 1.5, 1.5 + offset);
      b->shadow = captionLayer(*b, *p.text, font, size, toColor({0, 0, 0, light ? 128.0 : 20.0}), -1, -1 + offset);
    }
    b->caption = captionLayer(*b, *p.text, font, size, toColor(color), 0, offset);
  }
  b->_onPress = p.onPress;
  b->_onRelease = p.onRelease;
  b->_onEvent = p.onEvent;
  b->_id = p.id;
  Button* raw = b.get();
  b->addTouchListener([raw](const TouchEvent& e) { return raw->handleTouch(e); });
  return b;
}

Ref<Text> newPlainText(Group& parent, const std::string& text, const std::string& font, double size,
                       const Color& color) {
  TextOptions o;
  o.text = text;
  o.font = font;
  o.size = size;
  o.color = color;
  return newText(parent, o);
}

// The anchor follows the alignment, so a longer text grows away from the aligned edge. For a box
// at 10 with width 100, x is 10 for left, 110 for right and 60 for centre.
void Label::place() {
  text->anchorY = 0;
  text->y = top;
  if (align == "left") {
    text->anchorX = 0;
    text->x = left;
  } else if (align == "right") {
    text->anchorX = 1;
    text->x = left + boxWidth;
  } else {
    text->anchorX = 0.5;
    text->x = left + boxWidth / 2;
  }
}

void Label::setText(const std::optional<std::string>& t) {
  if (!t) return;
  text->setText(*t);
  place();
}

void Label::setTextColor(std::optional<double> r, std::optional<double> g, std::optional<double> b,
                         std::optional<double> a) {
  text->color = toColor({r.value_or(255), g.value_or(255), b.value_or(255), a.value_or(255)});
}

Ref<Label> newLabel(Group& parent, const LabelParams& p) {
  auto l = std::make_shared<Label>();
  parent.insert(l);
  TextOptions o;
  o.text = p.text;
  o.font = p.font.value_or(kSystemBoldFont);
  o.size = p.size.value_or(20);
  o.color = toColor(p.textColor.value_or(Rgba{255, 255, 255, 255}));
  l->text = newText(*l, o);
  l->left = p.bounds[0];
  l->top = p.bounds[1];
  l->boxWidth = p.bounds[2];
  l->align = p.align;
  // Placing reads the text, box and alignment, so it must come after they are set.
  l->place();
  return l;
}

void onTouchEnded(DisplayObject& obj, std::function<void()> action) {
  // Null for anything but a kit button, and then every touch's end counts. For a button, the
  // holding finger's end passes the test whether or not the button's own handler has already
  // cleared its focus.
  const auto* button = dynamic_cast<const Button*>(&obj);
  obj.addTouchListener([button, action = std::move(action)](const TouchEvent& e) {
    // A button held by one finger is released only by that finger.
    if (button && button->isFocus && button->focusTouch != e.id) return true;
    if (e.phase == TouchEvent::Phase::Ended) action();
    return true;
  });
}

}  // namespace mv::ui
