#pragma once

#include <memory>
#include <vector>

#include "frontend/Decor.h"
#include "kit/Ui.h"
#include "platform/scene/SceneChanger.h"

namespace mv {

struct ScreenContext;
class NewsTicker;

// The screen "title": the title art with its opening animation (once per run), the
// menu (continue or play, new game, scores, options, rate or help, the sound
// switches), the mascot leading to the credits, and the news ticker when online.
class TitleScreen : public Scene {
 public:
  TitleScreen(const SceneSetup& setup, const ScreenContext& ctx);
  ~TitleScreen() override;

 private:
  void buildScenery();
  void buildMenu();
  void playOpening();
  void reveal();
  void tick();
  void blink();
  // The common exit: no ticker icon, no tick, no news.
  void leave();
  void startNewGame();

  // A menu button: shrinks to 95% while pressed and acts when the touch ends.
  Ref<ui::Button> menuButton(const std::string& file, double x, double y, std::function<void()> action);
  void setSwitchImages();

  const ScreenContext& ctx_;
  double w_, h_;
  bool playChosen_ = false;
  Blink blink_;
  TimerHandle tick_;
  std::unique_ptr<NewsTicker> news_;

  std::vector<Ref<DisplayObject>> clouds_;
  Ref<Image> rays_, bldgsBg_, bldgsFg_, logo_, banner_;
  Ref<Group> menu_;
  Ref<ui::Button> musicOn_, musicOff_, sfxOn_, sfxOff_;
  Ref<Image> mascot_, eyes_, medal_;
  bool kindle_ = false;
};

}  // namespace mv
