#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Display.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/OverlayTheme.h"

namespace mv {

// Where the in-game stand-ins for the phone's own windows (alerts, adverts, the game
// network's views, the web view) are drawn: a group above the scene host, and the
// run's clock. Until the App attaches one, those services queue or record only.
class OverlayHost {
 public:
  void attach(Group& layer, Runtime& runtime);
  void detach();
  bool attached() const { return layer_ != nullptr; }

  Group* layer() const { return layer_; }
  Runtime* runtime() const { return runtime_; }
  // Owns the timers and transitions of the overlays; null while detached.
  Scope* scope() const { return scope_.get(); }
  // The content area (320 x 480 when the layer is not on a stage).
  double width() const;
  double height() const;
  const TextMeasurer& measurer() const;

  // How the overlays look; the game sets its own before anything shows.
  const OverlayTheme& theme() const { return theme_; }
  void setTheme(OverlayTheme theme) { theme_ = std::move(theme); }

  // `attached` runs after attach() (to draw what was queued), `detaching` before
  // detach(); either may be empty. A service unlistens before it goes away.
  std::uint64_t listen(std::function<void()> attached, std::function<void()> detaching);
  void unlisten(std::uint64_t id);

 private:
  Group* layer_ = nullptr;
  Runtime* runtime_ = nullptr;
  std::unique_ptr<Scope> scope_;
  EstimatingTextMeasurer estimate_;
  OverlayTheme theme_;
  struct Listener {
    std::uint64_t id;
    std::function<void()> attached, detaching;
  };
  std::vector<Listener> listeners_;
  std::uint64_t nextListener_ = 1;
};

// Breaks text into lines no wider than maxWidth: at each '\n', and between words where
// a line would grow too wide (a single long word stays whole on its line).
std::vector<std::string> wrapText(const std::string& text, const std::string& font, double size, double maxWidth,
                                  const TextMeasurer& measurer);

// The lines joined with '\n'.
std::string joinLines(const std::vector<std::string>& lines);

// A full-screen rectangle that takes every touch, so nothing below it reacts.
Ref<Rect> addTouchBlocker(Group& parent, double width, double height, Color fill);

}  // namespace mv
