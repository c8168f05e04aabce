#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "app/AutomationRecords.h"
#include "business/Catalogue.h"
#include "business/Frame.h"
#include "kit/Ui.h"
#include "platform/scene/SceneChanger.h"
#include "platform/widgets/TableView.h"

namespace mv {

struct ScreenContext;

// The screen "todo": the catalogue as one scrolling list under the business frame,
// the details panel of the selected row at the bottom with the buy or go button,
// the two tutorial pages and the interstitial advert after "continue".
class TodoScreen : public Scene, public AutomationRecords {
 public:
  // Height of the details panel along the bottom edge, under the list.
  static constexpr double kDetailsHeight = 84;
  static constexpr double kItemRowHeight = 40;
  static constexpr double kCategoryRowHeight = 20;

  TodoScreen(const SceneSetup& setup, const ScreenContext& ctx);

  // Rebuilds the rows from the state and the list from the rows; the selection goes
  // back to the first selectable row.
  void refreshCatalogue();
  // Shows these rows in place of the list's, as refreshCatalogue does with the rows
  // it builds.
  void showRows(std::vector<CatalogueRow> rows);

  const std::vector<CatalogueRow>& rows() const { return rows_; }
  int selectedIndex() const { return selected_; }  // 1-based; 0 none
  TableView* list() const { return list_.get(); }
  BusinessFrame& frame() { return frame_; }

  std::optional<nlohmann::json> automationRecord(const std::string& op) override;

 private:
  void buildListView();
  void renderRow(TableRow& row);
  void onRowTouch(const RowTouchEvent& e);
  // The button the details panel offers for a row now (none, buy or go), and the status
  // line that says why a row has none.
  enum class RowButton { kNone, kBuy, kGo };
  RowButton buttonFor(const CatalogueRow& row, std::string* status) const;
  void showRowDetails(int id);
  void clearRowDetails();
  void onBuyTouched();
  void askOffer(int id);
  std::string todayKey() const;

  const ScreenContext& ctx_;
  BusinessFrame frame_;
  std::vector<CatalogueRow> rows_;
  int selected_ = 0;
  Ref<TableView> list_;
  Ref<Image> lineShadow_;
  Ref<Rect> panel_;
  Ref<Image> thumbnail_;
  std::array<Ref<Text>, 3> lines_;  // the two description lines and the status line
  Ref<ui::Button> buy_, go_;
};

}  // namespace mv
