#pragma once

#include <array>
#include <string>
#include <vector>

#include "business/Frame.h"
#include "platform/display/Display.h"
#include "platform/scene/SceneChanger.h"
#include "platform/widgets/TableView.h"

namespace mv {

struct ScreenContext;
struct GameState;

// ---- the rules the stats screen shows by ----

// The rank's name, "NEWBIE" (0) to "TYCOON" (5); a rank outside 0..5 reads as the
// nearest of them.
const char* rankName(int player_rank);
// Stars that gleam over the five marks: the rank, kept within 0..5.
int gleamingStars(int player_rank);

// The series `data_to_graph` names (1 revenues, 2 items sold, 3 ratings), oldest day
// first, always seven values (days not yet played are 0). Any other number shows the
// revenues.
int graphSeriesNumber(int data_to_graph);
std::vector<double> graphSeries(const GameState& gs, int data_to_graph);

// How the bars stand. Each factor is a share of the bar picture's full height:
// positive bars stand up from the base line, negative ones hang below it. Without
// negative values a bar's factor is its value over the largest value, so the largest
// stands at full height; with them, the tallest bar above and the deepest below
// share the full height on one scale, and no loss hangs less than 0.05. A value of
// exactly 0 stands at 0.01. Nothing is ever divided by zero.
struct BarGraphShape {
  std::vector<double> factors;
  double below = 0;  // share of the full height under the base line, 0..1
};
BarGraphShape barGraphShape(const std::vector<double>& values);

// A bar's label: revenues and ratings rounded to whole numbers ("%.f", ratings with
// "%"), items as a plain number.
std::string barLabel(int series, double value);

// A number in its shortest decimal form with at most 14 significant digits.
std::string plainNumber(double value);

// One row of the lifetime list.
struct LifetimeRow {
  std::string title;
  std::string result;
  std::string icon;
};
// The lifetime list: empty on day 1, then the rows whose conditions hold, in order.
std::vector<LifetimeRow> lifetimeRows(const GameState& gs);

// ---- the screen ----

// The screen "stats": rank and stars, net worth and overall rating, the seven-day bar
// graph with its three series toggles, and the lifetime statistics.
class StatsScreen : public Scene {
 public:
  // Layout in content units.
  static constexpr double kGraphHeight = 90;  // the bar picture's full height
  static constexpr double kFirstBarX = 34;    // centre of the oldest day's bar
  static constexpr double kBarGap = 6;
  static constexpr double kTogglesY = 243;  // centre of the toggles' row
  static constexpr double kGraphTop = 264;  // top of the tallest bar
  static constexpr double kListTop = kGraphTop + kGraphHeight + 8;
  static constexpr double kRowHeight = 20;

  StatsScreen(const SceneSetup& setup, const ScreenContext& ctx);
  ~StatsScreen() override;

  // The bar graph's parts, for the automation and tests: bars oldest first.
  const std::vector<Ref<Image>>& bars() const { return bars_; }
  const std::vector<Ref<Text>>& barLabels() const { return labels_; }
  double baseLineY() const { return baseY_; }

 private:
  void buildHeader();
  void buildToggles();
  void buildList();
  void drawGraph();
  void chooseSeries(int series);
  void showToggles();
  void holdStar(int mark, const TouchEvent& e);
  void dropStarPage();

  const ScreenContext& ctx_;
  BusinessFrame frame_;
  std::array<Ref<DisplayObject>, 5> marks_;
  std::array<Ref<ui::Button>, 3> toggles_;
  std::array<Ref<Image>, 3> chosen_;  // the "_down" looks laid over the toggles
  Ref<TableView> list_;
  std::vector<LifetimeRow> rows_;
  Ref<Group> graph_;
  std::vector<Ref<Image>> bars_;
  std::vector<Ref<Text>> labels_;
  double baseY_ = 0;
  Ref<Image> starPage_;
  int starTouch_ = 0;  // the finger holding a star mark, 0 none
};

}  // namespace mv
