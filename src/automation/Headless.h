#pragma once

#include "app/Options.h"

namespace mv {

// A headless run of the script driver: one command a line from standard input (or
// the --script file), one reply a line on standard output, until the input ends or a
// "quit". Returns the process's status.
int runHeadless(const LaunchOptions& launch);

// The autoplayer from the command line (--autoplay DAYS): each launch of the game it
// asks for is an App of its own on the same data folder, with the launch's local time
// and seed; the summary goes to standard output. Returns the process's status.
int runAutoplay(const LaunchOptions& launch);

}  // namespace mv
