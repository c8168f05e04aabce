/*
 * Holds small helpers for the screens' decoration: a device model check, the background, the
 * corner pictures and the blink's timing. The picture helpers add to the given group and return
 * references, so the caller can adjust them.
 */
#include "frontend/Decor.h"

#include "app/ScreenContext.h"

namespace mv {

bool isKindleModel(const std::string& model) {
  return model == "Kindle Fire" || model == "KFTT" || model == "KFOT" || model == "KFJWI" || model == "KFJWA";
}

Ref<Image> addPanelBackground(const ScreenContext& ctx, Group& parent) {
  auto bg = ui::newImageRectNoDimensions(parent, ctx.images, "art/bg_panel.png");
  bg->x = ctx.area.contentWidth / 2;
  bg->y = ctx.area.contentHeight / 2;
  if (ctx.area.pixelHeight == 480) bg->xScale = bg->yScale = 1.15;
  return bg;
}

std::array<Ref<Image>, 4> addSponsorCorners(const ScreenContext& ctx, Group& parent) {
  static constexpr const char* kFiles[4] = {"art/sponsor_corner01.png", "art/sponsor_corner02.png",
                                            "art/sponsor_corner03.png", "art/sponsor_corner04.png"};
  std::array<Ref<Image>, 4> corners;
  for (int i = 0; i < 4; ++i) {
    auto c = ui::newImageRectNoDimensions(parent, ctx.images, kFiles[i]);
    // Index 2, for example, is even and not below 2, so it goes bottom left. Anchoring each
    // picture at its own corner keeps it inside the screen whatever its size.
    const bool left = i % 2 == 0, top = i < 2;
    c->anchorX = left ? 0 : 1;
    c->anchorY = top ? 0 : 1;
    c->x = left ? 0 : ctx.area.contentWidth;
    c->y = top ? 0 : ctx.area.contentHeight;
    corners[i] = c;
  }
  return corners;
}

bool Blink::step(GameRandom& random) {
  // A random number is drawn only on the eleventh call, after the reset.
  if (counter_ < 10) {
    ++counter_;
    return false;
  }
  counter_ = 0;
  return random.U(1, 2) == 2;
}

}  // namespace mv
