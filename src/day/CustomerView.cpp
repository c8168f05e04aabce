/*
 * Shows the customer, the balloon with the wanted order, and the check or cross that marks the
 * outcome. Events reach on(), which reads the details from the model and updates the pictures. The
 * customer's picture is made anew for each arrival, while the balloon and marks are made with the
 * first one and kept. kCustomerComing therefore has to come before any event that touches the
 * balloon or the marks.
 */
#include "day/CustomerView.h"

#include "app/ScreenContext.h"
#include "day/DayRules.h"

namespace mv {

namespace {

constexpr double kCustomerHalfHeight = 95;  // the character pictures are 140 x 190
constexpr double kBalloonX = 88;
constexpr double kBalloonAboveCounter = 150;

Color grey(double level) { return {level / 255, level / 255, level / 255, 1}; }

}  // namespace

CustomerView::CustomerView(const DayViewContext& context) : c_(context) {}

std::optional<double> CustomerView::bottom() const {
  // y grows downward, so yMax is the picture's lower edge.
  if (!picture_) return std::nullopt;
  return picture_->contentBounds().yMax;
}

void CustomerView::on(const DayEvent& e) {
  switch (e.kind) {
    case DayEventKind::kCustomerComing:
      come();
      break;
    case DayEventKind::kCustomerMoved:
      place();
      break;
    case DayEventKind::kCustomerGone:
      if (picture_) picture_->removeSelf();
      picture_ = nullptr;
      break;
    case DayEventKind::kFaceChanged:
      if (picture_) picture_->setFile(customerPicture(c_.model.customer(), c_.model.customer().face));
      break;
    case DayEventKind::kOrderStated:
      stateOrder();
      break;
    case DayEventKind::kServed:
      (e.on ? check_ : cross_)->isVisible = true;
      break;
    case DayEventKind::kPatienceOver:
      cross_->isVisible = true;
      break;
    case DayEventKind::kOutcomeCleared:
      // e.on picks which mark is hidden, so it must match the one shown: true for the check, false
      // for the cross, also after kPatienceOver.
      clearOutcome(e.on);
      break;
    default:
      break;
  }
}

// The first customer brings the balloon and the marks, hidden, at the counter left of
// the customer.
void CustomerView::come() {
  const ui::ImageSource& images = c_.ctx.images;
  if (!balloon_) {
    balloon_ = ui::newImageRectNoDimensions(*c_.layers.balloon, images, "art/balloon.png");
    balloon_->x = kBalloonX;
    balloon_->y = c_.layout.counter - kBalloonAboveCounter;
    balloon_->isVisible = false;
    for (auto* mark : {&check_, &cross_}) {
      *mark = ui::newImageRectNoDimensions(*c_.layers.marks, images, mark == &check_ ? "art/check.png" : "art/X.png");
      (*mark)->x = balloon_->x;
      (*mark)->y = balloon_->y;
      (*mark)->isVisible = false;
    }
  }
  picture_ =
      ui::newImageRectNoDimensions(*c_.layers.customer, images, customerPicture(c_.model.customer(), Face::kDef));
  // Placed at once, as a new picture would otherwise stand at its default position until the next
  // move.
  place();
}

// Walking in, the picture stands on the counter at its scale; walking off, it sinks
// below where it stood.
void CustomerView::place() {
  if (!picture_) return;
  const CustomerPlace& p = c_.model.place();
  const DayLayout& l = c_.layout;
  picture_->x = l.w / 2 + p.x;
  picture_->tint = grey(p.shade);
  picture_->xScale = picture_->yScale = p.scale;
  const bool off = c_.model.customer().phase == CustomerPhase::kWalkingOff;
  // Walking in, the lower edge stays on the counter: with the counter at 300 and scale 0.5 the
  // centre is 300 - 47.5 = 252.5. Walking off, the centre starts at the full-size height and sinks
  // by drop.
  picture_->y = off ? l.counter - kCustomerHalfHeight + p.drop : l.counter - kCustomerHalfHeight * p.scale;
}

void CustomerView::stateOrder() {
  balloon_->isVisible = true;
  // An order stated again replaces the earlier picture, which would otherwise stay in the layer.
  if (orderPicture_) orderPicture_->removeSelf();
  const WantedOrder& w = c_.model.wanted();
  orderPicture_ =
      ui::newImageRectNoDimensions(*c_.layers.orderPicture, c_.ctx.images, orderPicture(w.prep, w.type, w.sauce));
  orderPicture_->x = balloon_->x;
  orderPicture_->y = balloon_->y - 5;
}

void CustomerView::clearOutcome(bool served) {
  (served ? check_ : cross_)->isVisible = false;
  balloon_->isVisible = false;
  if (orderPicture_) orderPicture_->removeSelf();
  orderPicture_ = nullptr;
}

}  // namespace mv
