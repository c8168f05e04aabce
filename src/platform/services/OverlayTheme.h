#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Display.h"

namespace mv {

// How the in-game windows look: fonts, inks and the pictures of the panel, its buttons
// and the banner. The game hands its own in; with the defaults (no pictures) plain
// shapes in the system font are drawn.
struct OverlayTheme {
  std::string font = "system";          // messages, list rows
  std::string boldFont = "systemBold";  // titles, buttons
  Color ink{0.1, 0.1, 0.1, 1};          // text on the panel
  Color softInk{0.35, 0.35, 0.38, 1};   // second lines on the panel
  Color headingInk{1, 1, 1, 1};         // the title in the panel's header band
  Color buttonInk{1, 1, 1, 1};
  Color goodInk{0.1, 0.45, 0.15, 1};  // "done" marks
  Color accentInk{1, 0.8, 0.25, 1};   // the banner's first line
  Color dimmer{0, 0, 0, 0.45};
  // Plain shapes, used for a picture that is not given.
  Color panelFill{0.96, 0.96, 0.96, 1};
  Color headerFill{0.25, 0.27, 0.32, 1};
  Color buttonFill{0.35, 0.38, 0.45, 1};
  Color defaultButtonFill{0.1, 0.45, 0.85, 1};

  // The panel of any height: its top piece (with the header band), a middle strip that
  // is stretched vertically, and its bottom piece, all of the same width.
  std::string panelTop, panelMiddle, panelBottom;
  double headerHeight = 40;  // the header band at the top of the panel
  // Button faces (at rest and pressed); the default button has its own.
  std::string button, buttonDown, defaultButton, defaultButtonDown;
  std::string banner;   // behind the achievement banner
  std::string coin;     // beside a leaderboard score
  std::string sparkle;  // twinkles on the achievement banner (none when empty)

  // The natural size of a picture (its base file), or nullopt when it cannot be read.
  std::function<std::optional<PngSize>(const std::string& file)> imageSize;

  // The size of a picture of this theme, or nullopt (not given, or unreadable).
  std::optional<PngSize> sizeOf(const std::string& file) const;
};

// The panel's frame: where its inside (below the header band) lies, in content units.
struct ThemedPanel {
  Ref<Group> group;
  double left = 0, top = 0, width = 0, height = 0;
  double bodyTop = 0;  // below the header band
};

// The panel's width: that of its pictures, else `fallbackWidth`.
double themedPanelWidth(const OverlayTheme& theme, double fallbackWidth);

// A panel centred on cx, from `top` down, `height` tall (at least its two end pieces),
// with `title` centred in its header band.
ThemedPanel addThemedPanel(Group& parent, const OverlayTheme& theme, const TextMeasurer& measurer, double cx,
                           double top, double height, const std::string& title);

// A text in the theme's font (bold or not), centred on (x, y) unless the anchor is
// changed afterwards.
Ref<Text> addThemedText(Group& parent, const OverlayTheme& theme, const std::string& text, bool bold, double size,
                        Color color, double x, double y);

// A push button with a label; `onPress` runs when a touch that began on it ends on it.
// The default button has its own face. The face image is returned.
Ref<DisplayObject> addThemedButton(Group& parent, const OverlayTheme& theme, const std::string& label, double cx,
                                   double cy, double w, double h, bool isDefault, std::function<void()> onPress);

// The button size of the theme (its picture's size, else w x h).
PngSize themedButtonSize(const OverlayTheme& theme, double w, double h);

}  // namespace mv
