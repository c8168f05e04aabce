/*
 * Shows a full-size advert in the overlay host's layer and reports its phases to one listener.
 * show builds the view and, for a video, starts a timer; the button, that timer and the callback
 * given to the host lead to close, which reports the end.
 */
#include "platform/services/Adverts.h"

namespace mv {

HouseAdverts::HouseAdverts(OverlayHost& host, EventLog& log) : host_(host), log_(log) {
  hostListener_ = host_.listen(nullptr, [this] { close(); });
}

HouseAdverts::~HouseAdverts() {
  host_.unlisten(hostListener_);
  if (view_) view_->removeSelf();
}

void HouseAdverts::report(AdvertKind kind, AdvertPhase phase) {
  if (listener_) listener_(AdvertEvent{kind, phase});
}

void HouseAdverts::show(AdvertKind kind) {
  // Logged before the checks, so a request made while another advert is open is recorded though it
  // reports nothing.
  log_.add(LogList::kAdverts, kind == AdvertKind::kVideo ? "video" : "interstitial");
  if (view_) return;
  // Without an attached host both phases are reported at once, so a listener waiting for the end
  // still gets it.
  if (!host_.attached()) {
    report(kind, AdvertPhase::kShown);
    report(kind, kind == AdvertKind::kVideo ? AdvertPhase::kEnded : AdvertPhase::kClosed);
    return;
  }
  kind_ = kind;
  const double w = host_.width(), h = host_.height();
  view_ = newGroup(*host_.layer());
  view_->name = kind == AdvertKind::kVideo ? "advert_video" : "advert_interstitial";
  addTouchBlocker(*view_, w, h, Color{0, 0, 0, 1});
  auto picture = newImage(*view_, kPicture, w, h);
  picture->x = w / 2;
  picture->y = h / 2;
  const PngSize face = themedButtonSize(host_.theme(), 70, 30);
  // A 70 by 30 face gives 49 by 21, placed at (287.5, 18.5) when w is 320.
  const double bw = face.width * 0.7, bh = face.height * 0.7;  // a small button in the corner
  addThemedButton(*view_, host_.theme(), "Close", w - 8 - bw / 2, 8 + bh / 2, bw, bh, false, [this] { close(); });
  if (kind == AdvertKind::kVideo) {
    timer_ = host_.runtime()->performWithDelay(*host_.scope(), kVideoMs, [this](TimerEvent&) {
      timer_ = {};
      close();
    });
  }
  report(kind, AdvertPhase::kShown);
}

void HouseAdverts::close() {
  // Makes repeated calls harmless: the end is reported once per advert.
  if (!view_) return;
  if (timer_ && host_.runtime()) host_.runtime()->cancel(timer_);
  timer_ = {};
  view_->removeSelf();
  // Reset before the report, so the listener may call show again from inside it.
  view_.reset();
  report(kind_, kind_ == AdvertKind::kVideo ? AdvertPhase::kEnded : AdvertPhase::kClosed);
}

}  // namespace mv
