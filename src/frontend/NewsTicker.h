#pragma once

#include <string>

#include "platform/display/Display.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/Http.h"

namespace mv {

struct ScreenContext;

// The title screen's news band: a one-line text, a link and an icon fetched from the
// news server; shown once all three have arrived, scrolling right to left; a tap on
// the band opens the link. One ticker lives for one visit of the title screen.
class NewsTicker {
 public:
  // The query values and icon file for this device.
  struct Endpoints {
    std::string textGame, linkGame, iconFile;
  };
  static Endpoints endpointsFor(const std::string& platform, const std::string& model);

  // Sends the three requests, starts the poll and builds the hidden band in `parent`.
  NewsTicker(const ScreenContext& ctx, Group& parent, Scope& scope, const bool& playChosen);
  ~NewsTicker();

  // One step of the title screen's 100 ms tick: moves the text once it has arrived.
  void scroll();
  // Removes the icon if it is shown.
  void removeIcon();
  // Cancels the transfers still in flight and the poll.
  void stop();

  bool shown() const { return shown_; }

 private:
  void onPoll();

  const ScreenContext& ctx_;
  Scope& scope_;
  const bool& playChosen_;
  Group& parent_;
  std::string text_, link_;
  bool textReady_ = false, linkReady_ = false, iconReady_ = false, hasText_ = false, shown_ = false;
  HttpHandle textRequest_, linkRequest_, iconDownload_;
  TimerHandle poll_;
  Ref<Rect> band_;
  Ref<Text> textObject_;
  Ref<Image> icon_;
};

}  // namespace mv
