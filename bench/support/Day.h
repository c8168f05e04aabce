#pragma once

// The business day for benchmarks: a busy moment of a day reached as a player reaches
// it, and whole days played by serving each order the balloon asks for.

#include "support/Game.h"

namespace mv::bench {

// A new rainy day at the truck with every tray and carried item: nine orders leave
// three smudges and the clean button's badge, then the next customer orders, cartons
// of corndogs go on the mat and the empty hot sauce is being restocked. Can be taken
// again from any screen: each time starts a new day.
void toBusyDay(GameRun& run);

// Plays one whole day from its start on the day screen to its summary's Continue,
// serving each order as asked; the game time it took (ms).
double playWholeDay(GameRun& run);

// The child process of the busy-day memory row: the App and its 640 x 1136 window on
// the busy day, a second of frames drawn; prints "resident-kb N" (its resident set),
// then "picture FILE" for each picture on show, and returns 0.
int busyDayResident();

}  // namespace mv::bench
