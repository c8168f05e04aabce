/*
 * Runs touches and events through one loop: a finished touch on the strip asks the model to toggle
 * the pause, `act` hands out the events that come back, and on() redraws what they name. The cash
 * and the clock are read from the model when an event arrives, not taken from the event. The bar's
 * pictures are made once in the constructor and kept, while the pause picture and its dimming are
 * made on each pause and removed on resuming. detach() ends the strip's touches.
 */
#include "day/HudView.h"

#include <algorithm>

#include "app/ScreenContext.h"
#include "day/DayRules.h"
#include "kit/Anchor.h"
#include "kit/Ui.h"

namespace mv {

namespace {

constexpr double kShortDeviceScale = 1.15;  // the pause picture on 480-pixel devices
constexpr Color kCashGreen{0.45, 0.95, 0.3, 1};
constexpr Color kCashRed{1, 0.25, 0.2, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBarColor{0.13, 0.15, 0.2, 1};
constexpr Color kPauseDim{0, 0, 0, 0.45};

}  // namespace

HudView::HudView(const DayViewContext& context) : c_(context) {
  const double w = c_.layout.w;
  Group& hud = *c_.layers.hud;
  bar_ = newRect(hud, w / 2, 10, w, 20);
  bar_->fillColor = kBarColor;
  bar_->name = "hud_bar";
  strip_ = newRect(hud, w / 2, 10, w, 20);
  strip_->fillColor = {0, 0, 0, 0.5};
  // Only the end of a touch toggles, so one tap gives one switch; the other phases are answered
  // with true and change nothing. The id is kept because detach() needs it to remove the listener.
  stripListener_ = strip_->addTouchListener([this](const TouchEvent& e) {
    if (e.phase == TouchEvent::Phase::Ended) c_.act(c_.model.togglePause());
    return true;
  });

  cashIcon_ = ui::newImageRectNoDimensions(hud, c_.ctx.images, "art/icon_cash.png");
  anchor::CenterLeft(*cashIcon_);
  cashIcon_->x = 3;
  cashIcon_->y = 10;
  clockIcon_ = ui::newImageRectNoDimensions(hud, c_.ctx.images, "art/icon_clock.png");
  anchor::CenterRight(*clockIcon_);
  clockIcon_->x = w - 3;
  clockIcon_->y = 10;

  TextOptions t;
  t.font = c_.model.gs().fontName;
  t.size = 18;
  t.color = kCashGreen;
  t.outline = ui::darkOutline();  // the figures read over the bar on every location
  t.text = std::to_string(c_.model.day().cash);
  cashText_ = newText(hud, t);
  anchor::CenterLeft(*cashText_);
  cashText_->x = cashIcon_->x + cashIcon_->width() + 4;
  // Centred on the 20-unit strip, but never above the screen's top edge.
  cashText_->y = std::max(10.0, cashText_->height() / 2);
  // Font, size and outline carry over from the cash figure; only the colour and the text change.
  t.color = kWhite;
  t.text = kOpeningClockText;
  clockText_ = newText(hud, t);
  anchor::CenterRight(*clockText_);
  // Icon and text are both anchored on the right, so the text ends 4 units before the icon begins:
  // with w 320 and an icon 16 wide, the icon's x is 317 and the text's 297.
  clockText_->x = clockIcon_->x - clockIcon_->width() - 4;
  clockText_->y = cashText_->y;
}

void HudView::on(const DayEvent& e) {
  switch (e.kind) {
    case DayEventKind::kCashChanged:
      cashText_->setText(std::to_string(c_.model.day().cash));
      break;
    case DayEventKind::kClockTicked:
      clockText_->setText(clockText(c_.model.day().clock));
      break;
    // Three events in a row with `on` set give red, green, red; one without it gives green
    // whatever came before.
    case DayEventKind::kCashFlash:
      // Red and green from tick to tick, green once the flash stops.
      cashRed_ = e.on && !cashRed_;
      cashText_->color = cashRed_ ? kCashRed : kCashGreen;
      break;
    case DayEventKind::kPaused:
      showPause(e.on);
      break;
    default:
      break;
  }
}

void HudView::detach() { strip_->removeTouchListener(stripListener_); }

// The pause picture across the top of the screen, under the top bar.
void HudView::showPause(bool paused) {
  // Each picture is tested first, so resuming with nothing shown does nothing.
  if (!paused) {
    if (pausePic_) pausePic_->removeSelf();
    if (pauseDim_) pauseDim_->removeSelf();
    pausePic_ = nullptr;
    pauseDim_ = nullptr;
    return;
  }
  // The dimming enters the layer before the picture, so the picture lies over it.
  pauseDim_ = newRect(*c_.layers.pause, c_.layout.w / 2, c_.layout.h / 2, c_.layout.w, c_.layout.h);
  pauseDim_->fillColor = kPauseDim;
  pauseDim_->name = "pause_dim";
  pausePic_ = ui::newImageRectNoDimensions(*c_.layers.pause, c_.ctx.images, "art/bg_pausegame.png");
  anchor::TopCenter(*pausePic_);
  pausePic_->x = c_.layout.w / 2;
  pausePic_->y = 0;
  if (c_.ctx.area.pixelHeight == 480) pausePic_->xScale = pausePic_->yScale = kShortDeviceScale;
}

}  // namespace mv
