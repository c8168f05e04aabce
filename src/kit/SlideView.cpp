/*
 * Runs a swipeable row of pictures whose state is the current slide and the one touch being
 * followed. The builder fills the row and puts a touch listener on the backing; a drag then moves
 * the current slide and its neighbours, and its end either pages or springs back through snap
 * transitions. Paging also moves the host's selected location, which has its own limits. A new
 * view starts on slide 1 whatever is selected, so the caller jumps to the selection itself.
 */
#include "kit/SlideView.h"

#include <algorithm>

namespace mv::ui {

SlideView::SlideView(SlideViewHost host) : host_(std::move(host)), w_(host_.contentWidth) {}

SlideView::~SlideView() = default;

// The result is a reference, so the out-of-range case needs a null that outlives the call. Callers
// rely on it to ask for the neighbours of the first and last slides without range checks.
const Ref<Image>& SlideView::slide(int n) const {
  static const Ref<Image> kNone;
  if (n < 1 || n > numSlides()) return kNone;
  return slides_[static_cast<std::size_t>(n - 1)];
}

Image* SlideView::at(int n) const { return slide(n).get(); }

void SlideView::jumpToSelectedLocation() {
  if (slides_.empty()) return;
  const int n = std::clamp(host_.selected_location, 1, numSlides());
  for (int i = 1; i <= numSlides(); ++i) {
    Image& s = *at(i);
    // With a width of 320 the far slides go to -160 and 480. The two neighbours are then moved on
    // to -180 and 500, which adds the gap.
    s.x = i < n ? -w_ / 2 : (i > n ? 1.5 * w_ : centreX());
  }
  current_ = n;
  if (Image* prev = at(n - 1)) prev->x = leftParkX();
  if (Image* next = at(n + 1)) next->x = rightParkX();
  placeCurrentDot();
}

void SlideView::setWindow(const Bounds& window) { slideLayer_->clip = window; }

void SlideView::showPageDots(const std::string& dot, const std::string& currentDot, double dotsY, double spacing) {
  if (dots_) dots_->removeSelf();
  dots_ = newGroup(*this);
  dots_->y = dotsY;
  dots_->isVisible = numSlides() >= 2;
  dotSpacing_ = spacing;
  for (int i = 1; i <= numSlides(); ++i) {
    auto d = newImageRectNoDimensions(*dots_, host_.images, dot);
    // Centres the row whatever its count: three dots with a spacing of 12 sit at -12, 0 and 12
    // from the middle.
    d->x = centreX() + (i - (numSlides() + 1) / 2.0) * spacing;
  }
  currentDot_ = newImageRectNoDimensions(*dots_, host_.images, currentDot);
  placeCurrentDot();
}

void SlideView::placeCurrentDot() {
  if (currentDot_) currentDot_->x = centreX() + (current_ - (numSlides() + 1) / 2.0) * dotSpacing_;
}

void SlideView::cleanUp() {
  // A zero listener marks a view already cleaned up, so a second call does nothing. A drag under
  // way gives its focus back first.
  if (listener_ == 0) return;
  if (captured_) {
    if (Stage* s = stage()) s->setFocus(nullptr, touchId_);
    captured_ = false;
  }
  backing_->removeTouchListener(listener_);
  listener_ = 0;
}

bool SlideView::onTouch(const TouchEvent& e) {
  using Phase = TouchEvent::Phase;
  if (e.phase == Phase::Began) {
    if (captured_ && e.id != touchId_) return true;  // one finger pages at a time
    if (Stage* s = stage()) s->setFocus(backing_.get(), e.id);
    captured_ = true;
    touchId_ = e.id;
    beginX_ = lastX_ = e.x;
    return true;
  }
  if (!captured_ || e.id != touchId_) return true;
  if (e.phase == Phase::Moved) {
    if (lastSnap_) {
      host_.runtime.cancel(lastSnap_);
      lastSnap_ = {};
    }
    const double delta = e.x - lastX_;
    lastX_ = e.x;
    for (int n : {current_ - 1, current_, current_ + 1}) {
      if (Image* s = at(n)) s->x += delta;
    }
    return true;
  }
  release(e);
  return true;
}

void SlideView::release(const TouchEvent& e) {
  const double drag = e.x - beginX_;
  // The limits are strict: a drag of exactly 40 springs back, as does any drag past the first or
  // last slide.
  if (drag < -kDragThreshold && current_ < numSlides()) {
    pageForward();
    // The slides may run beyond the owned locations. There the view still pages, but the selection
    // stays put and nothing is saved or played.
    if (host_.selected_location < host_.location_level) {
      ++host_.selected_location;
      if (host_.save) host_.save();
      if (host_.play) host_.play("sfx_wipe");
    }
  } else if (drag > kDragThreshold && current_ > 1) {
    pageBack();
    // Locations count from 1: paging back never leaves the first one.
    if (host_.selected_location > 1) {
      --host_.selected_location;
      if (host_.save) host_.save();
      if (host_.play) host_.play("sfx_wipe");
    }
  } else {
    springBack();
  }
  captured_ = false;
  if (Stage* s = stage()) s->setFocus(nullptr, e.id);
}

void SlideView::snap(const Ref<Image>& slide, double toX) {
  TweenParams p;
  p.x = toX;
  p.time = kSnapMs;
  p.easing = easing::outExpo;
  lastSnap_ = host_.runtime.transitionTo(host_.scope, slide, p);
}

void SlideView::pageForward() {
  const int was = current_;
  snap(slide(was), leftParkX());
  snap(slide(was + 1), centreX());
  current_ = was + 1;
  // The slide that has just become a neighbour may still stand without the gap, as after a jump,
  // so it is parked before a drag can show it.
  if (Image* next = at(current_ + 1)) next->x = rightParkX();
  placeCurrentDot();
}

void SlideView::pageBack() {
  const int was = current_;
  snap(slide(was), rightParkX());
  snap(slide(was - 1), centreX());
  current_ = was - 1;
  if (Image* prev = at(current_ - 1)) prev->x = leftParkX();
  placeCurrentDot();
}

void SlideView::springBack() {
  if (!at(current_)) return;
  snap(slide(current_), centreX());
  if (at(current_ - 1)) snap(slide(current_ - 1), leftParkX());
  if (at(current_ + 1)) snap(slide(current_ + 1), rightParkX());
}

Ref<SlideView> newSlideView(Group& parent, SlideViewHost host, const std::vector<std::string>& files,
                            const std::optional<std::string>& background, double top, double bottom) {
  const double w = host.contentWidth, h = host.contentHeight;
  const double freeHeight = h - (top + bottom);
  auto view = std::make_shared<SlideView>(std::move(host));
  parent.insert(view);
  view->x = 0;
  view->y = SlideView::kTop;

  if (background) {
    view->backing_ = newImageRectNoDimensions(*view, view->host_.images, *background);
  } else {
    // Centred on the view's origin at the screen's left edge, a band of twice the width reaches
    // from -w to w and so covers the whole screen across.
    auto band = newRect(*view, 0, 0, 2 * w, std::max(0.0, freeHeight));
    band->fillColor = Color{0, 0, 0, 1};
    view->backing_ = band;
  }

  view->slideLayer_ = newClippedGroup(*view);
  for (const std::string& file : files) {
    auto s = newImageRectNoDimensions(*view->slideLayer_, view->host_.images, file);
    const double sw = s->width(), sh = s->height();
    double scale = 1;
    // The tighter limit wins: a 640 x 500 picture in a width of 320 and a free height of 200 gets
    // min(0.5, 0.4) = 0.4 and shows at 256 x 200.
    if (sw > w) scale = std::min(scale, w / sw);
    // Margins that leave no room give no height limit rather than a vanishing slide.
    if (freeHeight > 0 && sh > freeHeight) scale = std::min(scale, freeHeight / sh);
    s->xScale = s->yScale = scale;
    s->x = view->slides_.empty() ? view->centreX() : view->rightParkX();
    s->y = 0;
    view->slides_.push_back(s);
  }
  view->current_ = view->slides_.empty() ? 0 : 1;

  SlideView* raw = view.get();
  // The listener holds a bare pointer, since a shared one would make the view own itself through
  // its backing.
  view->listener_ = view->backing_->addTouchListener([raw](const TouchEvent& e) { return raw->onTouch(e); });
  return view;
}

}  // namespace mv::ui
