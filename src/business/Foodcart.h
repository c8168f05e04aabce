#pragma once

#include <string>
#include <vector>

#include "business/Frame.h"
#include "kit/SlideView.h"
#include "platform/display/Display.h"
#include "platform/scene/SceneChanger.h"
#include "platform/widgets/TableView.h"

namespace mv {

struct ScreenContext;
struct GameState;

// ---- the rules of the special items ----

// Item ids: 1 speakers, 2 storage box, 3 menu, 4 teddy, 5 tip jar (the counted items),
// 6 the assistant, 7 the custom jingle.
inline constexpr int kAssistantId = 6;
inline constexpr int kJingleId = 7;
inline constexpr bool isCountedItem(int id) { return id >= 1 && id <= 5; }

// One row of the list, built from the game state.
struct FoodcartItem {
  int id = 0;
  std::string title;
  std::string subtitle;
  std::string image;       // the icon
  std::string stat_image;  // the check or the empty box
};

// The rows of the items the player owns, in the list's fixed order.
std::vector<FoodcartItem> foodcartRows(const GameState& gs);

// How many counted items may be checked at once on a cart of this level.
int itemLimit(int foodcart_level);

// Counted items checked among the rows.
int checkedCountedItems(const GameState& gs, const std::vector<FoodcartItem>& rows);

// The selection an item's row switches; null for an unknown id.
int* itemSelection(GameState& gs, int id);
const int* itemSelection(const GameState& gs, int id);

// The thumbnails of the owned locations, 1 to `location_level` (at most 7).
std::vector<std::string> locationThumbnails(int location_level);

// ---- the screen ----

// The screen "fc": the owned location the cart stands at next, chosen in a carousel,
// and the special items it carries, checked and unchecked in a list, each choice saved
// at once.
class FoodcartScreen : public Scene {
 public:
  static constexpr double kRowHeight = 40;
  static constexpr double kChooserTop = 200;
  // The location panel's sky window and the strip under it ("art/fc_locpanel.png",
  // from the panel's top-left corner).
  static constexpr double kPanelWindowLeft = 14, kPanelWindowTop = 28, kPanelWindowHeight = 94;
  static constexpr double kPanelDotsY = 138, kPageDotSpacing = 12;
  static constexpr double kChooserBottom = 282;       // 568-unit screens
  static constexpr double kChooserBottomShort = 205;  // 480-unit screens

  FoodcartScreen(const SceneSetup& setup, const ScreenContext& ctx);
  ~FoodcartScreen() override;

  int checkedCounter() const { return counter_; }
  int limit() const { return limit_; }
  const std::vector<FoodcartItem>& rows() const { return rows_; }
  const Ref<ui::SlideView>& chooser() const { return chooser_; }

 private:
  void fillList();
  void onRow(int id);
  void tapItem(int id);

  const ScreenContext& ctx_;
  int limit_ = 2;
  int counter_ = 0;
  BusinessFrame frame_;
  Ref<ui::SlideView> chooser_;
  std::vector<FoodcartItem> rows_;
  Ref<TableView> list_;
};

}  // namespace mv
