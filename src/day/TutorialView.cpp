#include "day/TutorialView.h"

#include <algorithm>

#include "app/ScreenContext.h"
#include "kit/Anchor.h"

namespace mv {

namespace {

constexpr double kShortDeviceScale = 1.15;  // the pages on 480-pixel devices

}  // namespace

TutorialView::TutorialView(const DayViewContext& context, Group& root, TargetOf targetOf)
    : c_(context), root_(root), targetOf_(std::move(targetOf)) {}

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
    if (e.phase == TouchEvent::Phase::Began && page_) {
      // The rest of this touch reaches nothing: not the top strip under the page.
      if (Stage* stage = page_->stage()) stage->setFocus(&root_, e.id);
      c_.act(c_.model.closeTutorialPage());
    }
    return true;
  });
  if (targetOf_)
    if (Ref<DisplayObject> target = targetOf_(page)) pointAt(*target);
}

// The hand comes from above for what lies in the screen's lower half, from below
// otherwise, with the ring just round the target.
void TutorialView::pointAt(const DisplayObject& target) {
  const Bounds b = target.contentBounds();
  const Point centre{(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
  const double rotation = centre.y > c_.layout.h / 2 ? 180 : 0;
  const fx::Context fx{c_.ctx.runtime, c_.scope, c_.ctx.images, nullptr};
  pointer_ = std::make_unique<fx::Pointer>(*c_.layers.tutorial, fx, centre, rotation,
                                           fx::ringRadii(b, c_.layout.w, c_.layout.h));
}

void TutorialView::remove() {
  if (page_) page_->removeSelf();
  page_ = nullptr;
  pointer_.reset();
}

}  // namespace mv
