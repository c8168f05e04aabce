#pragma once

namespace mv {

// The keys the game answers. On the desktop the keyboard stands in for the taps a
// phone player would make in the in-game windows (alerts, the game network's pages).
enum class Key { kEnter, kEscape };

}  // namespace mv
