/*
 * Fetches a news text, a link and an icon with three independent requests and shows them as a
 * scrolling band. Each reply sets its own ready flag, and a one-second poll reveals the band once
 * all three are set, in whatever order they came. If one request fails, its flag stays false and
 * the band stays hidden. The owner drives the movement by calling scroll() and must call stop(),
 * or destroy the ticker, before leaving, since the callbacks point into this object.
 */
#include "frontend/NewsTicker.h"

#include <algorithm>

#include "BuildSettings.h"
#include "app/ScreenContext.h"
#include "core/SavedFields.h"
#include "app/Decor.h"
#include "kit/Anchor.h"
#include "platform/display/Utf8.h"
#include "platform/services/Services.h"

namespace mv {

namespace {

// One local name for the icon, whichever of the server's icon files was asked for.
constexpr const char* kIconSavedAs = "mnv_ticker_icon.png";
// The icon's place: the screen's top-left corner, over the left end of the band, no
// larger than the band's bottom edge is low (40 units); a larger icon is shrunk to fit,
// keeping its shape.
constexpr double kIconBox = 40;

}  // namespace

// The Kindle test counts only within Android, because those devices report that platform too; it
// must come before the general Android answer. Everything else gets the plain names.
NewsTicker::Endpoints NewsTicker::endpointsFor(const std::string& platform, const std::string& model) {
  if (isAndroid(platform)) {
    if (isKindleModel(model)) return {"MNV_Kindle", "MNV_Kindle_link", "mnv_kticker_icon.png"};
    return {"MNV_Android", "MNV_Android_link", "mnv_aticker_icon.png"};
  }
  return {"MNV", "MNV_link", "mnv_ticker_icon.png"};
}

NewsTicker::NewsTicker(const ScreenContext& ctx, Group& parent, Scope& scope, const bool& playChosen)
    : ctx_(ctx), scope_(scope), playChosen_(playChosen), parent_(parent) {
  Services& s = ctx.services;
  const Endpoints e = endpointsFor(ctx.gs.whichPlatform, s.device().facts().model);
  const std::string server = s.newsServer();
  const std::string messages = server + "/scripts/game_messages.php?game=";

  // An empty body with status 200 still counts as arrived. The body is passed through validUtf8
  // before it is kept, as it comes from outside and goes to the text renderer.
  textRequest_ = s.http().get(scope, messages + e.textGame, [this](const HttpReply& r) {
    if (!r.error.empty() || r.status != 200) return;
    text_ = validUtf8(r.body);
    textReady_ = true;
    hasText_ = true;
  });
  linkRequest_ = s.http().get(scope, messages + e.linkGame, [this](const HttpReply& r) {
    if (!r.error.empty() || r.status != 200) return;
    link_ = validUtf8(r.body);
    linkReady_ = true;
  });
  const std::string iconUrl = server + "/scripts/" + e.iconFile;
  iconDownload_ = s.http().download(scope, iconUrl, kIconSavedAs, [this](const HttpReply& r) {
    if (r.status == 200 && !r.error.empty()) {
      ctx_.services.console().print("Network error! Download failed!");
      return;
    }
    // playChosen_ is a reference to the title screen's flag, so this sees its value at the time of
    // the reply: an icon that arrives after the player chose to play is dropped.
    if (r.status != 200 || !r.error.empty() || playChosen_) return;
    auto size = pngSize(r.body);
    if (!size) return;  // not a readable picture: the ticker stays hidden
    // The size limit is checked before the decoding test, so an oversized picture is refused
    // without the cost of unpacking it.
    if (!withinPictureLimits(*size)) {
      ctx_.services.console().print("Refused the news icon: " + std::to_string(size->width) + " x " +
                                    std::to_string(size->height) + " pixels is over " +
                                    std::to_string(kMaxPictureSide) + " x " + std::to_string(kMaxPictureSide));
      return;
    }
    if (!ctx_.pictureDecodes(r.body)) return;  // a damaged picture: the ticker stays hidden
    iconReady_ = true;
    // The smallest ratio wins and 1.0 caps it, so icons are never enlarged. An 80 x 40 picture
    // gets min(1, 0.5, 1) = 0.5 and becomes 40 x 20; a 32 x 32 one keeps its size.
    const double fit = std::min({1.0, kIconBox / size->width, kIconBox / size->height});
    icon_ = newImage(parent_, r.body, size->width * fit, size->height * fit);
    anchor::TopLeft(*icon_);
    icon_->x = 0;
    icon_->y = 0;
    icon_->alpha = 0;
    icon_->isVisible = false;
    TweenParams fade;
    fade.alpha = 1;
    fade.time = 500;
    ctx_.runtime.transitionTo(scope_, icon_, fade);
  });

  poll_ = ctx.runtime.performWithDelay(
      scope, 1000, [this](TimerEvent&) { onPoll(); }, 0);

  const double w = ctx.area.contentWidth;
  // Placed by its centre: y 25 and height 30 make it run from 10 to 40.
  band_ = newRect(parent, w / 2, 10 + 15, w, 30);
  band_->fillColor = {0, 0, 0, 128.0 / 255.0};
  band_->isVisible = false;
  band_->addTouchListener([this](const TouchEvent& t) {
    if (t.phase != TouchEvent::Phase::Ended) return true;
    // Remembers the text that was tapped and saves it before the browser takes over. The band
    // shows only after the link has arrived, so link_ has been filled by then.
    ctx_.gs.oldnews = text_;
    saveFields(ctx_.settings, ctx_.gs, {&GameState::oldnews});
    ctx_.services.browser().openUrl(link_);
    return true;
  });
  TextOptions o;
  o.text = "";
  o.font = ctx.gs.fontName;
  o.size = 16;
  o.color = {1, 1, 1, 1};
  o.outline = ui::darkOutline();
  textObject_ = newText(parent, o);
  anchor::TopLeft(*textObject_);
  textObject_->x = w;
  textObject_->y = 15;
  textObject_->isVisible = false;
}

NewsTicker::~NewsTicker() { stop(); }

// The icon may have been removed after its flag was set, hence the null test. The poll cancels
// itself because there is nothing left to wait for.
void NewsTicker::onPoll() {
  if (!(textReady_ && linkReady_ && iconReady_)) return;
  band_->isVisible = true;
  textObject_->setText(text_);
  textObject_->isVisible = true;
  if (icon_) icon_->isVisible = true;
  shown_ = true;
  ctx_.runtime.cancel(poll_);
}

// Moves the text even while the band is hidden, so it may appear partway across. At 3 units a call
// and ten calls a second it covers 30 units a second. On a 320 wide screen a text 200 wide
// restarts at the right edge on the 174th call, when x reaches -202.
void NewsTicker::scroll() {
  if (!hasText_) return;
  textObject_->x -= 3;
  // The text object holds the news only once the band shows; measure the news itself
  // so the wrap-around is the same before and after.
  const double width = ctx_.text.measure(text_, textObject_->font, textObject_->size).width;
  if (textObject_->x + width < 0) textObject_->x = ctx_.area.contentWidth;
}

void NewsTicker::removeIcon() {
  if (icon_) {
    icon_->removeSelf();
    icon_.reset();
  }
}

// Runs when the title screen is left and again from the destructor, so each cancel has to accept a
// handle that is already finished or cancelled.
void NewsTicker::stop() {
  textRequest_.cancel();
  linkRequest_.cancel();
  iconDownload_.cancel();
  ctx_.runtime.cancel(poll_);
}

}  // namespace mv
