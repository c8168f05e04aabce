#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/AutomationRecords.h"
#include "day/DayRecords.h"
#include "day/DayTimers.h"
#include "day/Rain.h"
#include "day/Summary.h"
#include "kit/Ui.h"
#include "platform/scene/SceneChanger.h"

namespace mv {

class App;
struct GameState;

// The day screen's layers, bottom to top, made once when the screen is built. Each
// picture is made in its own layer, whenever it comes, so the drawing order holds
// without ever putting anything back in place. The top bar lies above the pause
// picture, which lies above the balloon and the restock buttons; the order being
// dragged, the quick-serve banner and the restock price lie above the top bar.
struct DayLayers {
  explicit DayLayers(Group& view);

  Ref<Group> background, rain, stallBack, customer, menu, posts, speakers, notes, bust, sparkles, items, trays;
  // The fill pictures by supply index 1..8, and the row 3 trays between them.
  std::array<Ref<Group>, 9> supplies;
  Ref<Group> rowThree;
  Ref<Group> counter, balloon, orderPicture, marks, gleams, restockButtons, restockBar, pause, hud, built, quickServe,
      restockPrice, tutorial, summary;
};

// The screen "sim": one business day at the cart. Customers come one at a time and
// order; the player builds the order from the trays, drags it onto the customer and
// is paid and tipped; supplies run down and are restocked, the counter gets dirty and
// is wiped; the clock runs from 9:00 AM to the closing time, when the books are closed
// and the summary leads on. The top strip pauses the day, some days it rains, and on a
// new game's first day tutorial pages explain the stall.
class SimScreen : public Scene, public AutomationRecords {
 public:
  SimScreen(const SceneSetup& setup, App& app);
  ~SimScreen() override;

  std::optional<nlohmann::json> automationRecord(const std::string& op) override;

 private:
  // Set-up.
  void buildBackground();
  void buildStall();
  void buildItems();
  void buildCounterEffects();
  void buildHud();

  // The clock and the closing.
  void startClock();
  void clockTick();
  void closeDay();
  void closeBooks();
  void showSummary();
  void closingStep(int firing);
  void onContinue();
  void speakerPulse();
  void cashFlash();

  // Pause, sharing, rain and the in-day tutorial.
  void onStripTouch();
  void applyPause(bool paused);
  void refreshActive();
  void decideRain();
  void startRainSound();
  void stopRainSound();
  void showTutorialPage(int page);
  void closeTutorialPage();
  void holdForTutorial(TimerSet timers);
  void releaseFromTutorial(TimerSet timers);
  void onTweet();
  void closeTweetWindow();
  void showAlert(const std::string& message);

  // Tips and cleanliness.
  void tipJarWobble();
  void bustSparkle();
  void onClean();

  // Customers.
  void chooseCustomer();
  void sendFirstCustomer();
  void walkIn();
  void walkInStep();
  void customerTick();
  void patienceOver();
  void makeOrder();
  void leaveStep();
  void walkOffStep();
  void setFace(const char* face);
  void placeCustomer(double scale, double drop);
  void speak();
  void sayGoodbye();

  // Orders.
  void onTrayTouch(int supply);
  void drawBuiltOrder();
  void removeBuiltOrder();
  bool onBuiltOrderTouch(const TouchEvent& e);
  void returnBuiltOrder();
  void handOver();
  void onTrash();
  void playQuickServe(double x);

  // Supplies.
  void drawSupply(int index);
  void onRestockPress(int index);
  void restockStep();
  void finishRestock(bool atClosing);
  void showRestockPrice(int index, int price);

  void refreshCash();
  int& supply(int index);
  void onLifecycle(bool suspended);
  void onGyro(double rate, double dt);

  App& app_;
  GameState& gs_;
  double w_, h_;
  double dy_;       // 0 on 568-unit content, -88 on 480: the stall keeps to the bottom edge
  double counter_;  // the counter's top edge, where the customer's picture ends
  double itemsY_;   // where the carried items stand

  DayLayers layers_;
  DayState day_;
  DayPrices prices_;
  Customer customer_;
  WantedOrder wanted_;
  BuiltOrder built_;
  Stall stall_;
  DayTimers timers_;

  bool clockStarted_ = false;
  bool closed_ = false;
  bool leaving_ = false;   // Continue was pressed
  int rainChannel_ = -1;   // the rain sound's channel, -1 when silent
  TimerSet tutorialHeld_;  // what the tutorial pages hold now
  int wobbleStep_ = 0;     // the tip jar's next wobble step 1..4, 0 at rest
  bool sparkleDue_ = false;
  const char* face_ = "def";
  int walkStage_ = 0;  // steps of the walk off already taken
  double walkDrop_ = 0;
  int speakerCount_ = 0;
  bool cashRed_ = false;
  bool dragging_ = false;
  int dragTouch_ = 1;
  double dragDx_ = 0, dragDy_ = 0;
  double barFull_ = 0;  // the restock bar's natural width
  std::uint64_t lifecycleId_ = 0, gyroId_ = 0;

  // The scene's pictures; null when absent (see DayLayers for their order).
  Ref<Image> background_;
  Ref<Group> rainGroup_;
  std::unique_ptr<Rain> rain_;
  Ref<Image> menu_, speakers_, bust_, storageBox_, teddy_, tipJar_;
  std::vector<Ref<Image>> notes_;
  std::vector<Ref<Image>> sparkles_;
  std::array<Ref<Image>, 9> supplyPics_;    // by supply index 1..8
  std::array<Ref<ui::Button>, 9> restock_;  // by supply index 1..8
  std::array<Ref<Image>, 6> smudges_;
  std::array<bool, 6> smudgeShown_{};
  std::array<Ref<Sprite>, 6> gleams_;
  Ref<ui::Button> trash_, clean_;
  Ref<Image> badge_;
  Ref<Rect> strip_;
  Ref<Image> cashIcon_, clockIcon_;
  Ref<Text> cashText_, clockText_;
  Ref<Image> customerPic_, balloon_, orderPic_, check_, cross_;
  Ref<Image> barFrame_, bar_;
  Ref<Image> builtPic_;
  Ref<Sprite> quickServe_;
  Ref<Text> restockPrice_;
  Ref<Image> pausePic_;
  Ref<Image> tutorialPic_;
  std::unique_ptr<DaySummary> summary_;
  std::vector<std::pair<DisplayObject*, ListenerId>> dayListeners_;  // removed on Continue
};

}  // namespace mv
