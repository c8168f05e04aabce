/*
 * Gathers what one serve brought from several events and shows it when the serve itself is
 * announced. The change of the cash and the tip are noted as their events pass, and kServed draws
 * the reward from them and clears both. The events of the cash and the tip must therefore come
 * before kServed.
 */
#include "day/RewardView.h"

#include <algorithm>

#include "app/ScreenContext.h"

namespace mv {

namespace {

constexpr Color kGold{1, 0.84, 0.22, 1};
constexpr double kAmountSize = 26, kTipSize = 18;
constexpr int kCoinsFlown = 4;

}  // namespace

RewardView::RewardView(const DayViewContext& context, GameRandom& effects, Places places)
    : c_(context), effects_(effects), places_(std::move(places)), cash_(context.model.day().cash) {}

fx::Context RewardView::fx() const {
  return {c_.ctx.runtime, c_.scope, c_.ctx.images, [this](int a, int b) { return effects_.U(a, b); }};
}

void RewardView::on(const DayEvent& e) {
  switch (e.kind) {
    case DayEventKind::kCashChanged:
      // Measured against the last cash seen: 100 followed by 112 gives 12. A later change replaces
      // this amount and is not added to it.
      paid_ = c_.model.day().cash - cash_;
      cash_ = c_.model.day().cash;
      break;
    case DayEventKind::kTipped:
      tip_ = e.value;
      break;
    case DayEventKind::kTipDoubled:
      tip_ *= 2;
      break;
    case DayEventKind::kServed:
      // A serve without `on`, or one that brought no gain, shows nothing, but the amounts are
      // cleared all the same so that they cannot leak into the next serve.
      if (e.on && paid_ > 0) reward(paid_, tip_);
      paid_ = tip_ = 0;
      break;
    default:
      break;
  }
}

// "+N" over the customer's head, coins from there to the cash figure, and the tip by
// the jar.
void RewardView::reward(int coins, int tip) {
  Group& layer = *c_.layers.rewards;
  const fx::Context context = fx();
  const std::string& font = c_.model.gs().fontName;
  const std::optional<Bounds> customer = places_.customer();
  const double w = c_.layout.w;
  // Without a customer's picture the reward starts from the middle of the screen, 150 above the
  // counter.
  const double x = customer ? (customer->xMin + customer->xMax) / 2 : w / 2;
  const double y = customer ? customer->yMin + 30 : c_.layout.counter - 150;
  // Kept inside the screen: a customer centred at x 20 with its top at y 5 gives 20 and 35, which
  // become 30 and 40.
  fx::risingAmount(layer, context, "+" + std::to_string(coins), std::clamp(x, 30.0, w - 30), std::max(y, 40.0), font,
                   kAmountSize, kGold);
  // The callback holds its own references to the figure and the effects' context, as it may run
  // after this method has returned.
  if (Ref<Text> figure = places_.cashFigure()) {
    const Bounds b = figure->contentBounds();
    fx::flyingCoins(layer, context, {x, std::max(y, 40.0)}, {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2}, kCoinsFlown,
                    [figure, context] { fx::bump(context, figure); });
  }
  if (tip > 0) {
    if (const std::optional<Bounds> jar = places_.tipJar()) {
      fx::risingAmount(layer, context, "+" + std::to_string(tip), std::max((jar->xMin + jar->xMax) / 2, 24.0),
                       jar->yMin - 4, font, kTipSize, kGold);
    }
  }
}

}  // namespace mv
