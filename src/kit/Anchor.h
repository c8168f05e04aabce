#pragma once

#include "platform/display/DisplayObject.h"

// The nine operations that set the point of an object its position refers to, as
// fractions of its width and height from its top-left corner. An object none of them
// touched is positioned by its centre.
namespace mv::anchor {

inline void set(DisplayObject& o, double ax, double ay) {
  o.anchorX = ax;
  o.anchorY = ay;
}
inline void TopLeft(DisplayObject& o) { set(o, 0, 0); }
inline void TopCenter(DisplayObject& o) { set(o, 0.5, 0); }
inline void TopRight(DisplayObject& o) { set(o, 1, 0); }
inline void CenterLeft(DisplayObject& o) { set(o, 0, 0.5); }
inline void Center(DisplayObject& o) { set(o, 0.5, 0.5); }
inline void CenterRight(DisplayObject& o) { set(o, 1, 0.5); }
inline void BottomLeft(DisplayObject& o) { set(o, 0, 1); }
inline void BottomCenter(DisplayObject& o) { set(o, 0.5, 1); }
inline void BottomRight(DisplayObject& o) { set(o, 1, 1); }

}  // namespace mv::anchor
