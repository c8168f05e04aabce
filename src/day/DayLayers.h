#pragma once

// The day screen's layers and layout. The layers are groups made once, bottom to top,
// when the screen is built; each picture is made in its layer whenever it comes, so
// the drawing order holds without anything ever being put back in place.

#include <array>

#include "platform/display/Display.h"

namespace mv {

struct GameState;

struct DayLayers {
  explicit DayLayers(Group& view);

  Ref<Group> background;  // the location
  Ref<Group> rain;        // the drops
  Ref<Group> stallBack;   // roof and table
  Ref<Group> customer;    // the customer at the counter
  Ref<Group> stall;       // menu board, posts, speakers
  Ref<Group> notes;       // the speakers' notes
  Ref<Group> bust;        // the Tycoon Bust
  Ref<Group> sparkles;    // its sparkles
  Ref<Group> items;       // storage box, teddy, tip jar, table mat, the trays of rows 1 and 2
  // The fill pictures by supply index 1..8: gravy, hot sauce, sticks, cartons, corndogs
  // and fries, then the row 3 trays, then fishballs and kwek kwek.
  std::array<Ref<Group>, 9> supplies;
  Ref<Group> rowThree;
  Ref<Group> counter;       // smudges, trash and clean buttons, the clean button's badge
  Ref<Group> balloon;       // the speech balloon
  Ref<Group> orderPicture;  // the ordered food in it
  Ref<Group> marks;         // check and cross
  Ref<Group> gleams;        // the smudges' gleams
  Ref<Group> restockButtons;
  Ref<Group> restockBar;  // the bar under its frame
  // The top bar lies above the pause picture, which covers the balloon; the order on
  // the mat, the quick-serve banner and the restock price lie above the top bar, so
  // the order dragged over it stays in sight.
  Ref<Group> pause;
  Ref<Group> hud;  // the top strip, the cash and clock icons and figures
  Ref<Group> built;
  Ref<Group> quickServe;
  Ref<Group> restockPrice;
  Ref<Group> rewards;  // the serve's amount and coins, the tip's amount
  Ref<Group> tutorial;
  Ref<Group> summary;
};

// Where the stall stands: laid out on 568-unit-tall content, everything from the posts
// down moves up by 88 with the bottom edge on 480 units; the roof and the speakers stay.
struct DayLayout {
  DayLayout(double width, double height, const GameState& gs);

  double w, h;
  double dy;       // 0 on 568-unit content, -88 on 480
  double counter;  // the counter's top edge, where the customer's picture ends
  double itemsY;   // where the carried items stand

  // The table mat, where the order is built; the trash and clean buttons beside it.
  static constexpr double kMatX = 160, kMatY = 540;
  static constexpr double kLayoutHeight = 568;
};

}  // namespace mv
