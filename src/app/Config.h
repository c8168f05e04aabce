#pragma once

namespace mv {

// The content area and frame rate fixed before the first frame.
inline constexpr double kContentWidth = 320;
inline constexpr int kFramesPerSecond = 30;

// 480 units on screens 960, 1024 or 2048 pixels high; 568 on every other height.
double contentHeightFor(int pixelHeight);

// Screens whose pixel height is 960, 1024 or 2048 (the 480-unit content area).
bool isShortScreen(int pixelHeight);

// The "_2x" images are drawn when the device's content scale is 2 or more.
bool usesDoubleImages(double contentScale);

// The animation sheets' "_2x" forms, drawn at half scale, serve every screen with more
// than one pixel per content unit.
bool usesDoubleSheets(double contentScale);

}  // namespace mv
