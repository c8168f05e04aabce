#pragma once

// A horizontal carousel: one picture centred on the screen, its neighbours parked just
// off it, paged by swiping with a short snap. The game pages through the owned
// locations with it, so paging also moves the selected location and saves it.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kit/Ui.h"
#include "platform/display/Display.h"
#include "platform/runtime/Runtime.h"

namespace mv::ui {

// What the view works with besides its pictures: the screen's clock and scope, the
// content size (the viewable area equals it under the app's scaling), the selection
// it reads and moves, and how a changed selection is saved and heard.
struct SlideViewHost {
  Runtime& runtime;
  Scope& scope;
  const ImageSource& images;
  double contentWidth = 320;
  double contentHeight = 568;
  int& selected_location;
  const int& location_level;
  std::function<void()> save;                          // saves `selected_location` after a move
  std::function<void(const std::string& sound)> play;  // the host mutes it when effects are off
};

class SlideView : public Group {
 public:
  static constexpr double kGap = 20;            // between neighbouring slides
  static constexpr double kDragThreshold = 40;  // a drag must go beyond this to page
  static constexpr double kSnapMs = 400;
  static constexpr double kTop = 139;  // the slides' line, below the top of the screen

  explicit SlideView(SlideViewHost host);
  ~SlideView() override;

  // Shows slide `selected_location` at once (kept within the slides): those before it
  // off the screen to the left, those after it off to the right, its neighbours parked.
  void jumpToSelectedLocation();
  // Stops reacting to touches.
  void cleanUp();

  // Draws the slides only within `window` (the view's own coordinates), so that a
  // dragged or snapping slide never shows outside the frame it is seen through.
  void setWindow(const Bounds& window);
  // A row of page dots centred under the slides, `dotsY` below the view's line: `dot` for
  // every slide and `currentDot` over the current one, which follows every page. Drawn
  // only, never touched; not shown with fewer than two slides.
  void showPageDots(const std::string& dot, const std::string& currentDot, double dotsY, double spacing);
  const Ref<Group>& pageDots() const { return dots_; }

  int current() const { return current_; }  // 1-based; 0 without slides
  int numSlides() const { return static_cast<int>(slides_.size()); }
  const Ref<Image>& slide(int n) const;  // 1-based
  const Ref<DisplayObject>& backing() const { return backing_; }
  bool reactsToTouches() const { return listener_ != 0; }

  double centreX() const { return w_ / 2; }
  double rightParkX() const { return 1.5 * w_ + kGap; }
  double leftParkX() const { return -(w_ / 2 + kGap); }

 private:
  friend Ref<SlideView> newSlideView(Group&, SlideViewHost, const std::vector<std::string>&,
                                     const std::optional<std::string>&, double, double);
  bool onTouch(const TouchEvent& e);
  void release(const TouchEvent& e);
  void pageForward();
  void pageBack();
  void springBack();
  void snap(const Ref<Image>& slide, double x);
  Image* at(int n) const;  // null outside 1..N
  void placeCurrentDot();

  SlideViewHost host_;
  double w_;
  std::vector<Ref<Image>> slides_;
  Ref<DisplayObject> backing_;
  Ref<ClippedGroup> slideLayer_;  // the slides, above the backing
  Ref<Group> dots_;
  Ref<Image> currentDot_;
  double dotSpacing_ = 0;
  ListenerId listener_ = 0;
  int current_ = 0;

  // The touch in progress.
  bool captured_ = false;
  int touchId_ = 0;
  double beginX_ = 0, lastX_ = 0;
  TweenHandle lastSnap_;
};

// The view's group, placed with its origin kTop below the top of the screen. The
// backing that takes the swipes is the background picture at the origin or, without
// one, a band 2 W wide and H - (top + bottom) high centred on it. Each picture is a
// slide at its own size, scaled down uniformly to fit the content width and the free
// height H - (top + bottom); slide 1 starts centred, the others parked on the right.
Ref<SlideView> newSlideView(Group& parent, SlideViewHost host, const std::vector<std::string>& files,
                            const std::optional<std::string>& background = std::nullopt, double top = 0,
                            double bottom = 0);

}  // namespace mv::ui
