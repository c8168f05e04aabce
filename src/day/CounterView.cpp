/*
 * Draws the counter and turns touches on it into calls to the day model. Button presses and the
 * order's drag pass the events the model returns to act, while on() answers day events by changing
 * the pictures. The drag state is shared: onBuiltOrderTouch starts it, and a hand-over,
 * returnBuiltOrder or removeBuiltOrder ends it. Smudges, gleams and the banner are made once in
 * the constructor and then shown or hidden, while the order's picture comes and goes with the
 * built order.
 */
#include "day/CounterView.h"

#include "app/ScreenContext.h"
#include "app/Config.h"
#include "day/DayRules.h"

namespace mv {

namespace {

constexpr double kBuiltY = 530;  // the order's place on the mat

// The six smudges' spots on the counter.
constexpr std::array<Point, 6> kSmudgeSpots{{{160, 432}, {62, 467}, {258, 467}, {160, 480}, {86, 545}, {234, 545}}};

// Hidden now, and rewound and hidden again each time it has played.
void hideWhenPlayed(Sprite& sprite) {
  sprite.isVisible = false;
  Sprite* raw = &sprite;
  // The listener holds a plain pointer, so it must not be called once the sprite is gone.
  sprite.addSpriteListener([raw](const SpriteEvent& e) {
    if (e.phase != SpriteEvent::Phase::Ended) return;
    raw->setFrame(1);
    raw->isVisible = false;
  });
}

// A sheet's first `frames` frames in 500 ms, played once.
SequenceData playOnce(const char* name, int frames) {
  SequenceData s;
  s.name = name;
  s.count = frames;
  s.time = 500;
  // A single loop lets the sequence end, and hideWhenPlayed waits for that end to hide the sprite.
  s.loopCount = 1;
  return s;
}

}  // namespace

CounterView::CounterView(const DayViewContext& context, std::function<std::optional<double>()> customerBottom)
    : c_(context), customerBottom_(std::move(customerBottom)) {
  const DayLayout& l = c_.layout;
  const ui::ImageSource& images = c_.ctx.images;
  const bool dense = usesDoubleSheets(c_.ctx.area.contentScale);
  // The double sheets have frames twice as wide and high, so half scale gives the same size on
  // screen: 90 * 0.5 = 45.
  const double sheetScale = dense ? 0.5 : 1;
  auto gleamSheet = dense ? newImageSheet("art/gleam_anim_2x.png", {90, 90, 8, 360, 180})
                          : newImageSheet("art/gleam_anim.png", {45, 45, 8, 180, 90});
  for (std::size_t i = 0; i < smudges_.size(); ++i) {
    const Point spot{kSmudgeSpots[i].x, kSmudgeSpots[i].y + l.dy};
    smudges_[i] =
        ui::newImageRectNoDimensions(*c_.layers.counter, images, "art/smudge" + std::to_string(i + 1) + ".png");
    smudges_[i]->x = spot.x;
    smudges_[i]->y = spot.y;
    smudges_[i]->isVisible = false;
    auto gleam = newSprite(*c_.layers.gleams, gleamSheet, {playOnce("start_gleam", 8)});
    gleam->x = spot.x;
    gleam->y = spot.y;
    gleam->xScale = gleam->yScale = sheetScale;
    hideWhenPlayed(*gleam);
    gleams_[i] = gleam;
  }

  auto bonusSheet = dense ? newImageSheet("art/bonus_quickserve_2x.png", {198, 54, 10, 198, 540})
                          : newImageSheet("art/bonus_quickserve.png", {99, 27, 10, 99, 270});
  quickServe_ = newSprite(*c_.layers.quickServe, bonusSheet, {playOnce("showbonus", 10)});
  quickServe_->xScale = quickServe_->yScale = sheetScale;
  hideWhenPlayed(*quickServe_);

  auto button = [&](const char* file, const char* down, double x) {
    ui::ButtonParams p;
    p.defaultFile = file;
    p.over = down;
    p.x = x;
    p.y = DayLayout::kMatY + l.dy;
    return ui::newButton(*c_.layers.counter, images, p);
  };
  trash_ = button("art/button_trash.png", "art/button_trash_down.png", 32);
  trash_->_onRelease = [this](const TouchEvent&) {
    c_.act(c_.model.trash());
    return true;
  };
  clean_ = button("art/button_clean.png", "art/button_clean_down.png", 288);
  clean_->_onRelease = [this](const TouchEvent&) {
    c_.act(c_.model.clean());
    return true;
  };
  badge_ = ui::newImageRectNoDimensions(*c_.layers.counter, images, "art/alert.png");
  badge_->x = clean_->x + 22;
  badge_->y = clean_->y - 22;
  badge_->isVisible = false;
}

void CounterView::on(const DayEvent& e) {
  switch (e.kind) {
    case DayEventKind::kSmudgeShown:
      // Events number the smudges from 1 to 6, the arrays count from 0.
      smudges_[static_cast<std::size_t>(e.value - 1)]->isVisible = true;
      break;
    case DayEventKind::kDirtAlarm:
      badge_->isVisible = true;
      break;
    case DayEventKind::kCleaned: {
      const auto i = static_cast<std::size_t>(e.value - 1);
      smudges_[i]->isVisible = false;
      if (e.on) badge_->isVisible = false;
      Sprite& gleam = *gleams_[i];
      gleam.isVisible = true;
      gleam.setSequence("start_gleam");
      gleam.play();
      break;
    }
    case DayEventKind::kBuiltChanged:
      if (c_.model.built().level == 0) {
        removeBuiltOrder();
      } else {
        drawBuiltOrder();
      }
      break;
    case DayEventKind::kOrderReturned:
      returnBuiltOrder();
      break;
    case DayEventKind::kQuickServe:
      playQuickServe();
      break;
    case DayEventKind::kActiveChanged:
      // A drag in progress (another finger) cannot end in a hand-over while the day is held.
      if (!e.on && dragging_) returnBuiltOrder();
      break;
    default:
      break;
  }
}

void CounterView::detach() {
  if (builtPic_) builtPic_->removeSelf();
  builtPic_ = nullptr;
  // Both callbacks hold this, so they are dropped here before the view can go away.
  trash_->_onRelease = clean_->_onRelease = nullptr;
}

void CounterView::drawBuiltOrder() {
  const BuiltOrder& b = c_.model.built();
  const std::string file = orderPicture(b.prep, b.type, b.sauce);
  // A picture already there only changes its file, so its place, its listener and a drag in
  // progress stay as they are.
  if (builtPic_) {
    builtPic_->setFile(file);
    return;
  }
  builtPic_ = ui::newImageRectNoDimensions(*c_.layers.built, c_.ctx.images, file);
  builtPic_->x = DayLayout::kMatX;
  builtPic_->y = kBuiltY + c_.layout.dy;
  builtPic_->addTouchListener([this](const TouchEvent& e) { return onBuiltOrderTouch(e); });
}

void CounterView::removeBuiltOrder() {
  if (builtPic_) builtPic_->removeSelf();  // a drag in progress loses its touch with it
  builtPic_ = nullptr;
  dragging_ = false;
}

void CounterView::returnBuiltOrder() {
  // Cleared before the picture is checked, so that the flag goes even when no picture is left;
  // later moves of the same touch are then ignored.
  dragging_ = false;
  if (!builtPic_) return;
  if (Stage* s = builtPic_->stage()) s->setFocus(nullptr, dragTouch_);
  builtPic_->x = DayLayout::kMatX;
  builtPic_->y = kBuiltY + c_.layout.dy;
}

bool CounterView::onBuiltOrderTouch(const TouchEvent& e) {
  using Phase = TouchEvent::Phase;
  if (e.phase == Phase::Began) {
    DayModel::GrabResult grab = c_.model.grabOrder();
    c_.act(grab.events);
    // Not ready leaves the touch unhandled; the other results use it up. The picture is checked
    // after act, since acting on the events may have removed it.
    if (grab.grab == DayModel::Grab::kNotReady) return false;
    if (grab.grab != DayModel::Grab::kTaken || !builtPic_) return true;
    dragging_ = true;
    dragTouch_ = e.id;
    // The gap between finger and picture is kept for the whole drag, so the picture does not jump:
    // grabbed at x 150 with the picture at 160, it goes to 210 when the finger reaches 200.
    dragDx_ = builtPic_->x - e.x;
    dragDy_ = builtPic_->y - e.y;
    if (Stage* s = builtPic_->stage()) s->setFocus(builtPic_.get(), e.id);
    return true;
  }
  if (!dragging_) return true;
  switch (e.phase) {
    case Phase::Moved:
      builtPic_->x = e.x + dragDx_;
      builtPic_->y = e.y + dragDy_;
      break;
    case Phase::Ended: {
      builtPic_->x = e.x + dragDx_;
      builtPic_->y = e.y + dragDy_;
      const std::optional<double> bottom = customerBottom_();
      // y grows downward, so the order reaches the customer once its y is above the customer's
      // lower edge: with the edge at 300, 299 does and 300 does not. With no customer there is no
      // edge and the drop misses.
      const bool onCustomer = bottom && builtPic_->y < *bottom;
      if (onCustomer) {
        // Focus and drag end before dropOrder, because acting on its events may take the picture
        // away. On a miss both stay set until returnBuiltOrder clears them.
        if (Stage* s = builtPic_->stage()) s->setFocus(nullptr, dragTouch_);
        dragging_ = false;
      }
      c_.act(c_.model.dropOrder(onCustomer));
      break;
    }
    case Phase::Cancelled:
      returnBuiltOrder();
      break;
    case Phase::Began:
      break;
  }
  return true;
}

// Just below the customer, where the order was handed over.
void CounterView::playQuickServe() {
  quickServe_->x = builtPic_ ? builtPic_->x : DayLayout::kMatX;
  // Half the banner's drawn height is added so that its top meets the customer's lower edge: 54 *
  // 0.5 / 2 = 13.5 for the double sheet, 27 / 2 for the other. With no customer the edge counts as
  // 0.
  quickServe_->y = customerBottom_().value_or(0) + quickServe_->height() * quickServe_->yScale / 2;
  quickServe_->isVisible = true;
  quickServe_->setSequence("showbonus");
  quickServe_->play();
}

}  // namespace mv
