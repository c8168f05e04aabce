#pragma once

#include <string>

namespace mv {

// The desktop's own message box with an OK button, for a failure that stops the game
// before its window can show anything. Waits until it is closed; does nothing where no
// box can be shown (no display).
void showErrorBox(const std::string& title, const std::string& message);

}  // namespace mv
