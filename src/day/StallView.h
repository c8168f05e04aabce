#pragma once

// The stall: the location's background with the rain and the tilt parallax, the roof,
// table and posts, the carried items (menu board, speakers and their notes, the Tycoon
// Bust and its sparkles, storage box, teddy, tip jar and its wobble), the table mat,
// the trays, each supply's fill picture on its tray, and the restock buttons, bar and
// price. A touch on a tray or a restock button is the model's step.

#include <array>
#include <memory>
#include <vector>

#include "day/DayView.h"
#include "day/Rain.h"
#include "kit/Ui.h"

namespace mv {

// The stall's pictures. The trays are listed by their place: row 1 nearest the player,
// left to right (gravy, sticks, cartons, hot sauce); row 2 (fries, corndogs); row 3
// (kwek kwek, fishballs), on carts of level 3 and up only.
struct Stall {
  Ref<Image> table, roof, posts, table_mat;
  Ref<Image> row1slot1, row1slot2, row1slot3, row1slot4;
  Ref<Image> row2slot1, row2slot2;
  Ref<Image> row3slot1, row3slot2;
};

class StallView : public DayView {
 public:
  // `effects` draws what no rule reads: the rain's drops, the notes, the sparkles.
  StallView(const DayViewContext& context, GameRandom& effects);

  void on(const DayEvent& event) override;
  void detach() override;

  // A gyroscope reading: the rotation rate about the vertical axis and its time step.
  void onGyro(double rate, double dt);

  const Stall& stall() const { return stall_; }
  // The tip jar on the counter (null without one).
  const Ref<Image>& tipJar() const { return tipJar_; }

 private:
  void buildBackground();
  void buildStall();
  void drawSupply(int index);
  void startRestockBar(int index);
  void endRestockBar(int index);
  void showRestockPrice(int index, int price);
  void speakerPulse();
  void tipJarWobble();
  void bustSparkle();

  DayViewContext c_;
  GameRandom& effects_;
  Stall stall_;
  Ref<Image> background_;
  std::unique_ptr<Rain> rain_;
  Ref<Image> menu_, speakers_, bust_, storageBox_, teddy_, tipJar_;
  std::vector<Ref<Image>> notes_, sparkles_;
  std::array<Ref<Image>, 9> supplyPics_;    // by supply index 1..8
  std::array<Ref<ui::Button>, 9> restock_;  // by supply index 1..8
  Ref<Image> bar_, barFrame_;
  Ref<Text> restockPrice_;
  std::vector<std::pair<DisplayObject*, ListenerId>> trayListeners_;
  int speakerCount_ = 0;
  int wobbleStep_ = 0;  // the tip jar's next wobble step 1..4, 0 at rest
  bool sparkleDue_ = false;
};

}  // namespace mv
