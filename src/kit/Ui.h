#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "platform/display/Display.h"

namespace mv::ui {

// Kit colours: red, green, blue, alpha, each 0..255.
using Rgba = std::array<double, 4>;

// Where the kit learns the natural size of an image file (its base file, in pixels),
// and where it reports a file it cannot read.
struct ImageSource {
  std::function<std::optional<PngSize>(const std::string& file)> size;
  std::function<void(const std::string& line)> log;
};

// An image at the natural size of its base file; the renderer draws the sharpest variant
// that suits the device. A missing or unreadable file is logged once and shown as the
// renderer's placeholder at kMissingImageSize.
inline constexpr double kMissingImageSize = 40;
Ref<Image> newImageRectNoDimensions(Group& parent, const ImageSource& source, const std::string& file);

// The record handed to onEvent.
struct ButtonEvent {
  std::string phase;  // "press" or "release"
  std::optional<std::string> id;
  const TouchEvent* touch = nullptr;
};

// A callback's result: true handles the touch; false (returning nothing) lets it pass on.
using TouchCallback = std::function<bool(const TouchEvent&)>;
using ButtonCallback = std::function<bool(const ButtonEvent&)>;

struct ButtonParams {
  std::string defaultFile;          // required: the image at rest
  std::optional<std::string> over;  // shown while pressed
  std::optional<std::string> text;  // caption
  std::optional<double> size;       // caption size, 20 when absent
  std::optional<std::string> font;  // caption font, the system's bold font when absent
  std::optional<Rgba> textColor;    // opaque white when absent
  std::optional<double> offset;     // downward shift of every caption layer
  bool emboss = false;              // add the highlight and shadow layers
  TouchCallback onPress;            // a touch begins on the button
  TouchCallback onRelease;          // a touch that began on it ends inside it
  ButtonCallback onEvent;           // both moments; when set the other two are never called
  double x = 0, y = 0;              // position of the button's centre
  std::optional<std::string> id;    // handed to onEvent
};

// A push button: a group whose origin is its centre, holding the default image, the
// optional over image and the caption layers. It captures a touch from its start.
class Button : public Group {
 public:
  Ref<Image> defaultImage;
  Ref<Image> overImage;         // null without an over image
  Ref<Text> highlight, shadow;  // emboss layers, or null
  Ref<Text> caption;            // null without a caption
  TouchCallback _onPress;
  TouchCallback _onRelease;
  ButtonCallback _onEvent;
  std::optional<std::string> _id;
  bool isFocus = false;
  int focusTouch = 0;  // the touch that pressed the button, while isFocus

  // The button's box on the screen (edges count as inside).
  bool isInside(double px, double py) const;
  bool handleTouch(const TouchEvent& e);
};

Ref<Button> newButton(Group& parent, const ImageSource& source, const ButtonParams& params);

// Brightness (r + g + b) / 3 above 127 counts as a light caption.
bool isLightColor(const Rgba& c);

struct LabelParams {
  std::array<double, 4> bounds{};  // left, top, width, height (the height is not used)
  std::string text;
  std::optional<double> size;       // 20 when absent
  std::optional<std::string> font;  // the system's bold font when absent
  std::optional<Rgba> textColor;    // opaque white when absent
  std::string align = "center";     // "left", "right", anything else centres
};

// A text aligned inside a box.
class Label : public Group {
 public:
  Ref<Text> text;
  // Replaces the text and places it again by the alignment; nullopt changes nothing.
  void setText(const std::optional<std::string>& t);
  // Each component that is missing is 255.
  void setTextColor(std::optional<double> r = std::nullopt, std::optional<double> g = std::nullopt,
                    std::optional<double> b = std::nullopt, std::optional<double> a = std::nullopt);
  double left = 0, top = 0, boxWidth = 0;
  std::string align;

 private:
  friend Ref<Label> newLabel(Group&, const LabelParams&);
  void place();
};

Ref<Label> newLabel(Group& parent, const LabelParams& params);

// A text in one font, size and colour, centred on (0, 0) until the caller places it.
Ref<Text> newPlainText(Group& parent, const std::string& text, const std::string& font, double size,
                       const Color& color);

// The kit's colour conversion: 0..255 components to engine colours.
Color toColor(const Rgba& c);

inline constexpr const char* kSystemFont = "system";
inline constexpr const char* kSystemBoldFont = "systemBold";

// The edges the screens give a text laid over a picture, so that it reads on any part of
// it: a dark outline round light text over art, a light edge under dark text on light
// rows (as if pressed into them), a soft shadow under light text on dark panels.
inline TextOutline darkOutline(double width = 1) { return {{0.12, 0.07, 0.04, 0.85}, width, 0, 0}; }
inline TextOutline lightEdge() { return {{1, 1, 1, 0.75}, 0, 0, 1}; }
inline TextOutline dropShadow() { return {{0, 0, 0, 0.5}, 0, 0.5, 1}; }

// A touch that ends on `obj` runs `action`, wherever the touch began (a kit button
// captures its touches, so the end of a press that slid off still arrives); every
// phase counts as handled. The screens' plain controls all act this way. While a
// kit button is held by one touch, the others' ends do nothing.
void onTouchEnded(DisplayObject& obj, std::function<void()> action);

}  // namespace mv::ui
