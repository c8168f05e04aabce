#include "business/Newspaper.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/ScreenContext.h"
#include "business/Frame.h"
#include "kit/Anchor.h"
#include "kit/ParticleDesigner.h"
#include "kit/Ui.h"

namespace mv {

NewspaperLanding newspaperLanding(int whichNews) {
  if (whichNews == 2) return {365, 100, 10, false};
  return {355, 90, -10, true};
}

Bounds paperWithinPage(const NewspaperLanding& landing) {
  constexpr double kPaperW = 250, kPaperH = 320, kPi = 3.14159265358979323846;
  const double t = landing.rotation * kPi / 180;
  const double ox = -landing.dx * std::cos(t) - landing.dy * std::sin(t);
  const double oy = landing.dx * std::sin(t) - landing.dy * std::cos(t);
  return {ox - kPaperW / 2, oy - kPaperH / 2, ox + kPaperW / 2, oy + kPaperH / 2};
}

NewspaperScreen::NewspaperScreen(const SceneSetup& setup, const ScreenContext& ctx) : Scene(setup), ctx_(ctx) {
  const double w = ctx.area.contentWidth, h = ctx.area.contentHeight;
  // The page is chosen at the end of the day; a screen opened without one shows page 1.
  const int news = ctx.gs.whichNews >= 1 && ctx.gs.whichNews <= 3 ? ctx.gs.whichNews : 1;
  const NewspaperLanding landing = newspaperLanding(news);
  paper_ = paperWithinPage(landing);

  // The town the day was spent in, dimmed by the shade: the paper lands on the street.
  const int location = std::clamp(ctx.gs.selected_location, 1, 7);
  auto town = ui::newImageRectNoDimensions(view(), ctx.images, "art/bg_sim" + std::to_string(location) + ".png");
  town->x = w / 2;
  town->y = h / 2;

  auto shade = newRect(view(), w / 2, h / 2, w, h);
  shade->fillColor = Color{0, 0, 0, 128 / 255.0};

  ctx.sounds.play("sfx_newspaper");

  page_ = ui::newImageRectNoDimensions(view(), ctx.images, "art/np" + std::to_string(news) + ".png");
  page_->x = w / 2;
  page_->y = h / 2;
  page_->xScale = page_->yScale = kStartScale;
  page_->rotation = 0;
  TweenParams spin;
  spin.xScale = spin.yScale = 1;
  spin.rotation = landing.rotation;
  spin.x = w / 2 + landing.dx;
  spin.y = h / 2 + landing.dy;
  spin.time = kSpinMs;
  spin.onComplete = [this] { land(); };
  runtime().transitionTo(scope(), page_, spin);

  TextOptions o;
  o.text = "Touch anywhere to continue...";
  o.font = ctx.gs.fontName;
  o.size = 16;
  o.color = Color{1, 1, 1, 1};
  o.outline = ui::darkOutline(1.2);
  auto hint = newText(view(), o);
  hint->anchorY = 0;
  hint->y = h - 25;
  if (landing.hintOnRight) {
    hint->anchorX = 1;
    hint->x = w - 5;
  } else {
    hint->anchorX = 0;
    hint->x = 5;
  }

  runtime().performWithDelay(scope(), kBurstDelayMs, [this, w, h](TimerEvent&) {
    auto stars = particleDesigner::newEmitter(
        view(), "npstars.json", ctx_.resources,
        [this](const std::string& line) { ctx_.services.console().print(line); }, ctx_.clock.seedNow());
    stars->x = w / 2;
    stars->y = h / 2;
    // Under the page, so that the stars burst out from behind the paper.
    view().insert(static_cast<std::size_t>(view().indexOf(page_.get())), stars);
  });
}

void NewspaperScreen::land() {
  page_->addTouchListener([this](const TouchEvent& e) {
    // Only the paper leads on: a touch on the clear margin of its picture is a touch on
    // the darkened screen beside it.
    const Point p = page_->contentToLocal(e.x, e.y);
    if (!paper_.contains(p.x, p.y)) return false;
    if (e.phase != TouchEvent::Phase::Ended || leaving_) return true;
    leaving_ = true;  // one switch, however many taps reach the page during the fade
    ctx_.sounds.play("sfx_pop");
    ctx_.scenes.gotoScene("todo", true);
    return true;
  });
}

}  // namespace mv
