#pragma once

// Helpers of the business screens' scenario tests.

#include <string>

#include "support/Harness.h"

namespace mv::test {

// Sets the named game state fields, empties the automation log, then switches straight
// to the screen `name` (as the tabs do, without a cross-fade).
inline void openScreen(Harness& h, const std::string& name, const json& fields = json::object()) {
  h.ok({{"op", "set_state"}, {"fields", fields}});
  h.log();  // what the test reads starts with the new screen
  h.app().scenes().gotoScene(name, false);
  h.app().scenes().applyPending();
}

// The objects of one kind ("emitter", "sprite" ...) anywhere in the display tree.
inline int countKind(const json& tree, const std::string& kind) {
  int n = 0;
  for (const json& o : tree) {
    if (o.value("kind", "") == kind) ++n;
    if (o.contains("children")) n += countKind(o["children"], kind);
  }
  return n;
}

}  // namespace mv::test
