#pragma once

#include "platform/display/Display.h"

namespace mv {

// How content units land on a target: pixel = offset + scale * content. The content
// keeps its shape; bars are left when the target's shape differs.
struct RenderView {
  double contentWidth = 320, contentHeight = 568;
  int pixelWidth = 0, pixelHeight = 0;
  double scale = 1, offsetX = 0, offsetY = 0;

  Transform transform() const { return Transform::translate(offsetX, offsetY) * Transform::scale(scale, scale); }
  Point toContent(double px, double py) const;
};

// The largest uniform fit of the content into the target, centred. Degenerate sizes
// give a scale of 0.
RenderView letterbox(double contentWidth, double contentHeight, int pixelWidth, int pixelHeight);

}  // namespace mv
