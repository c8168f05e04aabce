#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/runtime/Keys.h"
#include "platform/services/Alerts.h"

namespace mv {

// Which button of an alert a key presses: Enter the default (last) one; Escape the
// cancel-like one ("No" or "Cancel"), or the only one. nullopt: the key does nothing.
std::optional<std::size_t> alertButtonForKey(const std::vector<std::string>& buttons, Key key);

// An alert drawn in the host's theme: the dimmed backdrop that takes every touch, and
// the panel with the title in its header band, the message and the buttons, the last
// one the default. `choose` gets the pressed button's index, 0-based.
Ref<Group> drawAlertView(OverlayHost& host, const AlertInfo& alert, std::function<void(std::size_t)> choose);

}  // namespace mv
