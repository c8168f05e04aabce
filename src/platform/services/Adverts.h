#pragma once

#include <functional>

#include "platform/services/EventLog.h"
#include "platform/services/Overlay.h"

namespace mv {

enum class AdvertKind { kInterstitial, kVideo };
// kEnded: a video advert has finished (by itself or closed early); kClosed: an
// interstitial was closed.
enum class AdvertPhase { kShown, kClosed, kEnded };
struct AdvertEvent {
  AdvertKind kind;
  AdvertPhase phase;
};
using AdvertListener = std::function<void(const AdvertEvent&)>;

// Full-screen adverts.
class Adverts {
 public:
  virtual ~Adverts() = default;
  virtual void init(AdvertListener listener) = 0;
  virtual void showInterstitial() = 0;
  virtual void showVideo() = 0;
  virtual bool showing() const = 0;
  // Closes the advert on show, as its close button does.
  virtual void close() = 0;
};

// Our own house advert, drawn over everything in the overlay: the picture
// "art/house_advert.png" across the whole screen and a close button. The video advert
// also closes itself kVideoMs of game clock after it shows. A request while an advert
// is up is recorded but shows nothing new. Without an overlay nothing is drawn and the
// advert is over at once.
class HouseAdverts : public Adverts {
 public:
  static constexpr double kVideoMs = 5000;
  static constexpr const char* kPicture = "art/house_advert.png";

  HouseAdverts(OverlayHost& host, EventLog& log);
  ~HouseAdverts() override;

  void init(AdvertListener listener) override { listener_ = std::move(listener); }
  void showInterstitial() override { show(AdvertKind::kInterstitial); }
  void showVideo() override { show(AdvertKind::kVideo); }
  bool showing() const override { return view_ != nullptr; }
  void close() override;

 private:
  void show(AdvertKind kind);
  void report(AdvertKind kind, AdvertPhase phase);

  OverlayHost& host_;
  EventLog& log_;
  AdvertListener listener_;
  Ref<Group> view_;
  AdvertKind kind_ = AdvertKind::kInterstitial;
  TimerHandle timer_;
  std::uint64_t hostListener_ = 0;
};

}  // namespace mv
