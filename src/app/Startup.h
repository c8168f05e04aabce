#pragma once

#include <string>

#include "app/App.h"
#include "app/Options.h"

namespace mv {

// The options of an App started from the command line: the launch options, the
// game's screens, and the wall clock, read here once as the process starts (the App
// never reads it again). With --now the wall clock starts at that local time.
AppOptions startupOptions(const LaunchOptions& launch);

// A run that cannot start (its data folder): said on standard error and, with a window,
// in a message box. Returns the process's status (not 0).
int refuseToStart(const std::string& reason, bool window);

}  // namespace mv
