#pragma once

#include "app/Options.h"

namespace mv {

// A run in a window: the App launched while the window's renderer starts, then the
// window's loop (WindowHost::run) with the mouse as touch 1, the keys, the lifecycle
// and the sound device opened once the first frame is shown. Returns the process's
// status. --smoke-test saves a frame of the title and quits; --exit-after-first-frame
// prints when the first frame is on screen and quits.
int runWindow(const LaunchOptions& launch);

}  // namespace mv
