/*
 * Maps keys to alert buttons and builds the alert as a group on the host's layer. Sizes come
 * first, since the panel's height follows from the wrapped message and the button face; the panel,
 * message and button row are then placed from them. Both functions count buttons from 0 in list
 * order.
 */
#include "platform/services/AlertView.h"

#include <algorithm>
#include <cmath>

namespace mv {

namespace {

constexpr double kFallbackWidth = 270;
constexpr double kMessageSize = 16;
constexpr double kGap = 14;        // between the band, the message and the buttons
constexpr double kButtonGap = 12;  // between two buttons
constexpr double kFootRoom = 20;   // under the buttons, the panel's bottom rim included

}  // namespace

std::optional<std::size_t> alertButtonForKey(const std::vector<std::string>& buttons, Key key) {
  if (buttons.empty()) return std::nullopt;
  if (key == Key::kEnter) return buttons.size() - 1;
  if (buttons.size() == 1) return 0;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    // Labels are matched exactly, case included, and the first match wins.
    if (buttons[i] == "No" || buttons[i] == "Cancel") return i;
  }
  return std::nullopt;
}

Ref<Group> drawAlertView(OverlayHost& host, const AlertInfo& a, std::function<void(std::size_t)> choose) {
  const OverlayTheme& t = host.theme();
  const TextMeasurer& m = host.measurer();
  const double w = host.width(), h = host.height();
  auto view = newGroup(*host.layer());
  view->name = "alert";
  addTouchBlocker(*view, w, h, t.dimmer);

  const double panelW = themedPanelWidth(t, kFallbackWidth);
  const std::string message = joinLines(wrapText(a.message, t.font, kMessageSize, panelW - 48, m));
  const double messageH = message.empty() ? 0 : m.measure(message, t.font, kMessageSize).height;
  const PngSize face = themedButtonSize(t, 110, 40);
  const std::size_t n = std::max<std::size_t>(1, a.buttons.size());
  const double room = panelW - 32 - kButtonGap * static_cast<double>(n - 1);
  // All buttons share one width and shrink to fit. With a 270 panel and a 110 face, two have 226
  // between them, 113 each, and stay 110; three have 214 and narrow to about 71.
  const double bw = std::min<double>(face.width, room / static_cast<double>(n));
  const double bh = face.height;

  const double panelH = t.headerHeight + kGap + messageH + (message.empty() ? 0 : kGap) + bh + kFootRoom;
  const double top = std::round((h - panelH) / 2), cx = w / 2;
  ThemedPanel panel = addThemedPanel(*view, t, m, cx, top, panelH, a.title);

  if (!message.empty()) {
    addThemedText(*view, t, message, false, kMessageSize, t.ink, cx, panel.bodyTop + kGap + messageH / 2);
  }
  const double rowW =
      bw * static_cast<double>(a.buttons.size()) + kButtonGap * static_cast<double>(a.buttons.size() - 1);
  const double by = panel.top + panel.height - kFootRoom - bh / 2;
  for (std::size_t i = 0; i < a.buttons.size(); ++i) {
    // Centres spread evenly about cx: two buttons of 110 make a row of 232, so they sit at cx - 61
    // and cx + 61.
    const double bx = cx - rowW / 2 + bw / 2 + (bw + kButtonGap) * static_cast<double>(i);
    addThemedButton(*view, t, a.buttons[i], bx, by, bw, bh, i + 1 == a.buttons.size(), [choose, i] { choose(i); });
  }
  return view;
}

}  // namespace mv
