#pragma once

// The frame shared by the three business screens ("todo", "stats", "fc"): the panel
// background, the screen's header panel, the status bar with the coin and day
// read-outs, Start Day, home, the three tabs with the current-tab marker, the
// screen's tutorial pages and the 600 ms timer after which the tabs act.
//
// Every control acts when a touch on it ends, wherever the finger is by then (the
// button captured the touch when it began). The tutorial rule comes first in every
// control: while one of the screen's tutorial pages shows, a tap closes every page
// that shows and does nothing else.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "kit/Effects.h"
#include "kit/Ui.h"
#include "platform/display/Display.h"
#include "platform/scene/SceneChanger.h"

namespace mv {

struct ScreenContext;

enum class BusinessTab { kTodo, kStats, kFoodcart };

// The screen name, analytics event and pictures of a tab.
struct TabInfo {
  BusinessTab tab;
  const char* screen;  // "todo", "stats", "fc"
  const char* event;   // logged when the tab switches to its screen
  const char* image;
  const char* pressed;
};
// Left to right: to-do, stats, foodcart.
extern const std::array<TabInfo, 3> kBusinessTabs;

// One tutorial page of a screen: its picture, the flag that says it is showing and
// the flag set to 1 once it is closed.
struct TutorialPage {
  const char* image;
  bool Tutorial::*showing;
  int Tutorial::*done;
};

struct FrameSetup {
  BusinessTab tab = BusinessTab::kTodo;
  const char* headerPanel = nullptr;  // e.g. "art/stats_panel.png"; null for none
  std::vector<TutorialPage> tutorialPages;
};

class BusinessFrame {
 public:
  // Layout in content units: the status bar across the top, the tab bar below it;
  // the header panel's top edge lies kTabBarHeight below the status bar.
  static constexpr double kStatusBarHeight = 30;
  static constexpr double kTabBarHeight = 34;
  static constexpr double kLoadDelayMs = 600;

  // Builds the background, the list layer, the header panel, the kept layer, the
  // status bar, the read-outs, the buttons, the tabs and the marker into `scene`'s
  // view, bottom to top. Nothing is shown of the tutorial pages and no timer runs
  // until the screen asks.
  BusinessFrame(const ScreenContext& ctx, Scene& scene, FrameSetup setup);
  BusinessFrame(const BusinessFrame&) = delete;
  BusinessFrame& operator=(const BusinessFrame&) = delete;

  // The coin read-out, and setting it to `player_cash` again.
  const Ref<Text>& coinReadout() const { return coins_; }
  void refreshCoins();

  // The first y below the tab bar (where a header panel or a list starts).
  double contentTop() const { return kStatusBarHeight + kTabBarHeight; }
  const Ref<Image>& background() const { return background_; }
  const Ref<Image>& headerPanel() const { return header_; }
  const Ref<ui::Button>& startDayButton() const { return startDay_; }
  const Ref<ui::Button>& homeButton() const { return home_; }
  const Ref<ui::Button>& tabButton(BusinessTab tab) const;

  // The frame's layers for the screen's own pieces, made with the frame in drawing
  // order: the list layer lies above the background and beneath the header panel and
  // the bars, so a list built into it at any time scrolls beneath them; the kept layer
  // lies above the header panel and under the bars (the to-do list's bottom strip and
  // buttons). What the screen builds into its view after the frame lies above it all.
  Group& listLayer() { return *listLayer_; }
  Group& keptLayer() { return *keptLayer_; }

  // A control of the screen's own that, like the frame's controls, takes its touches
  // through a tutorial page lying over it (the stats screen's graph toggles).
  void letThrough(Ref<DisplayObject> control);

  // Shows every tutorial page of the screen whose flag is set and that is not on show
  // yet, above everything built so far. A touch that ends on a page closes it; a
  // touch on a frame control beneath a page goes to the control.
  void showTutorialPages();
  // What the page `image` is about (null for nothing to point at): a hand and a ring
  // beside the page point at it while the page shows. Set before showTutorialPages.
  void setTutorialTarget(const std::string& image, std::function<Ref<DisplayObject>()> target);
  // Whether one of the screen's tutorial pages is on show.
  bool tutorialShowing() const;
  // The tutorial rule: closes every page on show (its flag false, its done flag 1).
  // True when a page was on show, and the control must do nothing else.
  bool closeTutorialPages();

  // Sets `fullyLoaded` once the screen has been up for 600 ms (one-shot timer).
  void startLoadTimer();

  // The four corner ornaments, laid on top of everything, each flush with its corner.
  void addSponsorCorners();

 private:
  struct Page {
    TutorialPage tutorial;
    Ref<Image> image;  // null while not on show
    std::function<Ref<DisplayObject>()> target;
    std::unique_ptr<fx::Pointer> pointer;  // while on show, when it has a target
  };

  void closePage(Page& page);
  bool overControl(double x, double y) const;
  void onStartDay();
  void onHome();
  void onTab(const TabInfo& info);

  const ScreenContext& ctx_;
  Scene& scene_;
  FrameSetup setup_;
  Ref<Image> background_, header_, statusBar_, coinIcon_, glow_, rim_, marker_;
  Ref<Group> listLayer_, keptLayer_;
  Ref<Text> coins_, day_;
  Ref<ui::Button> startDay_, home_;
  std::array<Ref<ui::Button>, 3> tabs_;
  std::vector<Ref<DisplayObject>> through_;
  std::vector<Page> pages_;
};

}  // namespace mv
