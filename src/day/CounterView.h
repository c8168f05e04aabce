#pragma once

// The counter: the six smudges and their gleams, the trash and clean buttons with the
// clean button's badge, the order built on the mat and its drag onto the customer, and
// the quick-serve banner.

#include <array>
#include <functional>
#include <optional>

#include "day/DayView.h"
#include "kit/Ui.h"

namespace mv {

class CounterView : public DayView {
 public:
  // `customerBottom` tells where the customer's picture ends (none while none shows).
  CounterView(const DayViewContext& context, std::function<std::optional<double>()> customerBottom);

  void on(const DayEvent& event) override;
  void detach() override;

  // The order on the mat (null while none), and the clean button.
  const Ref<Image>& builtPicture() const { return builtPic_; }
  const Ref<ui::Button>& cleanButton() const { return clean_; }

 private:
  void drawBuiltOrder();
  void removeBuiltOrder();
  bool onBuiltOrderTouch(const TouchEvent& e);
  void returnBuiltOrder();
  void playQuickServe();

  DayViewContext c_;
  std::function<std::optional<double>()> customerBottom_;
  std::array<Ref<Image>, 6> smudges_;
  std::array<Ref<Sprite>, 6> gleams_;
  Ref<ui::Button> trash_, clean_;
  Ref<Image> badge_;
  Ref<Image> builtPic_;
  Ref<Sprite> quickServe_;
  bool dragging_ = false;
  int dragTouch_ = 1;
  double dragDx_ = 0, dragDy_ = 0;
};

}  // namespace mv
