/*
 * Draws the panels, texts and buttons of the in-game windows from a theme's pictures, or from
 * plain coloured shapes where a picture has no usable size. The choice between the two goes
 * through sizeOf, so an unreadable picture is treated like one that was not given. Panel titles
 * and button labels are both made by addThemedText. A button's behaviour lives in its touch
 * listener, which swaps the face and runs the callback when the touch ends inside.
 */
#include "platform/services/OverlayTheme.h"

#include <algorithm>

namespace mv {

namespace {

constexpr double kTitleSize = 20;
constexpr double kButtonLabelSize = 17;
// Button pictures have a lip at the bottom: the face's centre is this far above the
// picture's centre.
constexpr double kButtonLip = 2;

}  // namespace

std::optional<PngSize> OverlayTheme::sizeOf(const std::string& file) const {
  // imageSize may be unset, and calling an empty std::function throws, so it is tested before the
  // call.
  if (file.empty() || !imageSize) return std::nullopt;
  auto size = imageSize(file);
  // A zero or negative size counts as no picture, so callers can use the sizes unchecked.
  if (!size || size->width <= 0 || size->height <= 0) return std::nullopt;
  return size;
}

// Only the top piece is measured; addThemedPanel draws the other two at the same width.
double themedPanelWidth(const OverlayTheme& theme, double fallbackWidth) {
  const auto top = theme.sizeOf(theme.panelTop);
  return top ? top->width : fallbackWidth;
}

Ref<Text> addThemedText(Group& parent, const OverlayTheme& theme, const std::string& text, bool bold, double size,
                        Color color, double x, double y) {
  TextOptions to;
  to.text = text;
  to.font = bold ? theme.boldFont : theme.font;
  to.size = size;
  to.color = color;
  to.align = TextAlign::Center;
  to.x = x;
  to.y = y;
  return newText(parent, to);
}

ThemedPanel addThemedPanel(Group& parent, const OverlayTheme& theme, const TextMeasurer& measurer, double cx,
                           double top, double height, const std::string& title) {
  ThemedPanel p;
  p.group = newGroup(parent);
  Group& g = *p.group;
  const auto topSize = theme.sizeOf(theme.panelTop);
  const auto middleSize = theme.sizeOf(theme.panelMiddle);
  const auto bottomSize = theme.sizeOf(theme.panelBottom);
  p.width = themedPanelWidth(theme, 270);
  p.left = cx - p.width / 2;
  p.top = top;
  // One piece without a size turns the whole panel into plain shapes, though its width may still
  // come from the top picture.
  if (topSize && middleSize && bottomSize) {
    const double topH = topSize->height, bottomH = bottomSize->height;
    // With end pieces 60 and 50 high, a request for 100 gives a panel of 110 and no middle strip;
    // a request for 300 gives a strip of 190.
    p.height = std::max(height, topH + bottomH);
    const double middleH = p.height - topH - bottomH;
    if (middleH > 0) {
      auto middle = newImage(g, theme.panelMiddle, p.width, middleH);
      middle->x = cx;
      // Positions are centres, hence the half heights: the strip begins where the top piece ends.
      middle->y = top + topH + middleH / 2;
    }
    auto head = newImage(g, theme.panelTop, p.width, topH);
    head->x = cx;
    head->y = top + topH / 2;
    auto foot = newImage(g, theme.panelBottom, p.width, bottomH);
    foot->x = cx;
    foot->y = top + p.height - bottomH / 2;
  } else {
    p.height = std::max(height, theme.headerHeight);
    auto body = newRect(g, cx, top + p.height / 2, p.width, p.height);
    body->fillColor = theme.panelFill;
    auto band = newRect(g, cx, top + theme.headerHeight / 2, p.width, theme.headerHeight);
    band->fillColor = theme.headerFill;
  }
  p.bodyTop = top + theme.headerHeight;
  if (!title.empty()) {
    // One line in the band, made smaller when it would not fit.
    double size = kTitleSize;
    while (size > 11 && measurer.measure(title, theme.boldFont, size).width > p.width - 36) size -= 1;
    // The size is between 20 and 11 here; a title still too wide at 11 is drawn at 11.
    addThemedText(g, theme, title, true, size, theme.headingInk, cx, top + theme.headerHeight / 2);
  }
  return p;
}

// Only the ordinary button's picture is measured, not the default one's. Without it, fractions are
// cut off: 120.7 becomes 120.
PngSize themedButtonSize(const OverlayTheme& theme, double w, double h) {
  if (auto size = theme.sizeOf(theme.button)) return *size;
  return PngSize{static_cast<int>(w), static_cast<int>(h)};
}

Ref<DisplayObject> addThemedButton(Group& parent, const OverlayTheme& theme, const std::string& label, double cx,
                                   double cy, double w, double h, bool isDefault, std::function<void()> onPress) {
  const std::string& face = isDefault ? theme.defaultButton : theme.button;
  const std::string& down = isDefault ? theme.defaultButtonDown : theme.buttonDown;
  Ref<DisplayObject> shape;
  Image* image = nullptr;
  double labelY = cy;
  if (theme.sizeOf(face)) {
    auto img = newImage(parent, face, w, h);
    image = img.get();
    shape = img;
    labelY = cy - kButtonLip;
  } else {
    auto r = newRect(parent, cx, cy, w, h);
    r->fillColor = isDefault ? theme.defaultButtonFill : theme.buttonFill;
    shape = r;
  }
  shape->x = cx;
  shape->y = cy;
  shape->isHitTestable = true;
  auto text = addThemedText(parent, theme, label, true, kButtonLabelSize, theme.buttonInk, cx, labelY);
  // A label wider than the face is drawn smaller.
  if (text->width() > w - 12 && text->width() > 0) text->xScale = text->yScale = (w - 12) / text->width();

  // The listener outlives this call, so it gets copies of the names, not references into the
  // theme.
  const std::string rest = face;
  const std::string pressed = theme.sizeOf(down) ? down : face;
  DisplayObject* self = shape.get();
  auto setPressed = [image, rest, pressed](bool on) {
    if (image) image->setFile(on ? pressed : rest);
  };
  shape->addTouchListener([self, setPressed, onPress = std::move(onPress)](const TouchEvent& e) {
    const bool inside = self->contentBounds().contains(e.x, e.y);
    switch (e.phase) {
      case TouchEvent::Phase::Began:
        setPressed(true);
        if (Stage* stage = self->stage()) stage->setFocus(self, e.id);
        break;
      case TouchEvent::Phase::Moved:
        // Sliding off the button shows it at rest, and sliding back on shows it pressed again.
        setPressed(inside);
        break;
      case TouchEvent::Phase::Cancelled:
        setPressed(false);
        break;
      case TouchEvent::Phase::Ended:
        // The face goes back to rest before onPress runs, since the image may be gone afterwards.
        setPressed(false);
        // The press may close the window this button is in: nothing of it is used after.
        if (inside && onPress) onPress();
        break;
    }
    return true;
  });
  return shape;
}

}  // namespace mv
