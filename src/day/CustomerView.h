#pragma once

// The customer: the picture walking in, standing at the counter with its faces and
// walking off; the speech balloon with the ordered food; the check and cross marks.

#include <optional>

#include "day/DayView.h"

namespace mv {

class CustomerView : public DayView {
 public:
  explicit CustomerView(const DayViewContext& context);

  void on(const DayEvent& event) override;

  // The bottom edge of the customer's picture, where a dragged order is handed over;
  // none while no customer is on show.
  std::optional<double> bottom() const;
  // The customer's picture on the screen, none while none shows; the balloon (null
  // before the first customer).
  std::optional<Bounds> pictureBounds() const;
  const Ref<Image>& balloon() const { return balloon_; }

 private:
  void come();
  void place();
  void stateOrder();
  void clearOutcome(bool served);

  DayViewContext c_;
  Ref<Image> picture_;
  Ref<Image> balloon_, orderPicture_, check_, cross_;
};

}  // namespace mv
