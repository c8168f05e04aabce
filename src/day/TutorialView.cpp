/*
 * Shows a tutorial page picture when the day's events ask for one and takes it down on the page's
 * closing event or the day's. A touch only passes the model's result to `act`; the picture goes
 * when a closing event reaches `on`.
 */
#include "day/TutorialView.h"

#include "app/ScreenContext.h"
#include "kit/Anchor.h"

namespace mv {

namespace {

constexpr double kShortDeviceScale = 1.15;  // the pages on 480-pixel devices

}  // namespace

TutorialView::TutorialView(const DayViewContext& context, Group& root) : c_(context), root_(root) {}

void TutorialView::on(const DayEvent& e) {
  switch (e.kind) {
    case DayEventKind::kTutorialOpened:
      show(e.value);
      break;
    case DayEventKind::kTutorialClosed:
    case DayEventKind::kClosing:
      remove();
      break;
    default:
      break;
  }
}

void TutorialView::show(int page) {
  page_ =
      ui::newImageRectNoDimensions(*c_.layers.tutorial, c_.ctx.images, "art/tut_game" + std::to_string(page) + ".png");
  anchor::TopCenter(*page_);
  page_->x = c_.layout.w / 2;
  page_->y = 0;
  if (c_.ctx.area.pixelHeight == 480) page_->xScale = page_->yScale = kShortDeviceScale;
  page_->addTouchListener([this](const TouchEvent& e) {
    // Later phases are swallowed without closing again.
    if (e.phase == TouchEvent::Phase::Began && page_) {
      // The rest of this touch reaches nothing: not the top strip under the page.
      if (Stage* stage = page_->stage()) stage->setFocus(&root_, e.id);
      c_.act(c_.model.closeTutorialPage());
    }
    return true;
  });
}

// Clearing the reference makes a repeated call harmless, as when the day closes with no page open.
void TutorialView::remove() {
  if (page_) page_->removeSelf();
  page_ = nullptr;
}

}  // namespace mv
