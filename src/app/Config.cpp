/*
 * Picks the layout height from the pixel height and the artwork density from the content scale.
 */
#include "app/Config.h"

namespace mv {

bool isShortScreen(int pixelHeight) { return pixelHeight == 960 || pixelHeight == 1024 || pixelHeight == 2048; }

double contentHeightFor(int pixelHeight) { return isShortScreen(pixelHeight) ? 480 : 568; }

bool usesDoubleImages(double contentScale) { return contentScale >= 2.0; }

// At scale 1.5 the sheets are doubled while the images are not.
bool usesDoubleSheets(double contentScale) { return contentScale > 1.0; }

}  // namespace mv
