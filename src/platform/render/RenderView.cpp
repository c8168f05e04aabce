/*
 * Fits content into a pixel target and maps pixels back to content units. A scale of 0 marks a
 * view that shows nothing, for which toContent answers the origin instead of dividing.
 */
#include "platform/render/RenderView.h"

#include <algorithm>

namespace mv {

Point RenderView::toContent(double px, double py) const {
  if (scale <= 0) return {0, 0};
  return {(px - offsetX) / scale, (py - offsetY) / scale};
}

RenderView letterbox(double contentWidth, double contentHeight, int pixelWidth, int pixelHeight) {
  RenderView v;
  v.contentWidth = contentWidth;
  v.contentHeight = contentHeight;
  v.pixelWidth = std::max(0, pixelWidth);
  v.pixelHeight = std::max(0, pixelHeight);
  if (!(contentWidth > 0) || !(contentHeight > 0) || v.pixelWidth == 0 || v.pixelHeight == 0) {
    v.scale = 0;
    return v;
  }
  // Content of 320 by 568 in 640 by 1200 pixels: the smaller of 2 and 2.11 wins, leaving bars of
  // 32 above and below.
  v.scale = std::min(v.pixelWidth / contentWidth, v.pixelHeight / contentHeight);
  v.offsetX = (v.pixelWidth - contentWidth * v.scale) / 2;
  v.offsetY = (v.pixelHeight - contentHeight * v.scale) / 2;
  return v;
}

}  // namespace mv
