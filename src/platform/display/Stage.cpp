/*
 * Passes touches to the stage's dispatcher and advances the sprites and emitters in its tree.
 * stepAnimations walks the nested groups, gathers references to what it finds and steps each
 * object still on this stage.
 */
#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Emitter.h"
#include "platform/display/Sprite.h"

namespace mv {

Stage::Stage(double contentWidth, double contentHeight, std::shared_ptr<TextMeasurer> measurer)
    : width_(contentWidth), height_(contentHeight), touch_(*this) {
  setTextMeasurer(std::move(measurer));
}

Stage::~Stage() = default;

void Stage::dispatchTouch(TouchEvent::Phase phase, int id, double px, double py) {
  auto reach = [](double v, double size) {
    const double s = std::max(0.0, size);
    // Positions are kept within one stage size of either edge: at 320 wide, -320 to 640. NaN is
    // handled apart because clamp would pass it on.
    return std::isnan(v) ? 0.0 : std::clamp(v, -s, 2 * s);
  };
  touch_.dispatch(phase, id, reach(px, width_), reach(py, height_));
}

void Stage::setTextMeasurer(std::shared_ptr<TextMeasurer> m) {
  measurer_ = m ? std::move(m) : std::make_shared<EstimatingTextMeasurer>();
}

namespace {
void collectAnimated(const Group& g, std::vector<Ref<DisplayObject>>& out) {
  for (const auto& c : g.children()) {
    switch (c->kind()) {
      case ObjectKind::Sprite:
      case ObjectKind::Emitter:
        out.push_back(c);
        break;
      case ObjectKind::Group:
      case ObjectKind::Widget:
        collectAnimated(static_cast<const Group&>(*c), out);
        break;
      default:
        break;
    }
  }
}
}  // namespace

void Stage::stepAnimations(double nowMs) {
  // Collect first: sprite listeners may change the tree while we step.
  animScratch_.clear();
  collectAnimated(*this, animScratch_);
  // Moved to a local so that a nested call from a listener cannot alter the list being walked. Its
  // references keep each object alive through its own step.
  auto work = std::move(animScratch_);
  for (const auto& obj : work) {
    // An earlier listener may have taken this object off the stage.
    if (obj->stage() != this) continue;
    if (obj->kind() == ObjectKind::Sprite)
      static_cast<Sprite&>(*obj).step(nowMs);
    else
      static_cast<Emitter&>(*obj).step(nowMs);
  }
  // Dropping the references lets removed objects go, while the vector's storage is kept for the
  // next frame.
  work.clear();
  animScratch_ = std::move(work);
}

}  // namespace mv
