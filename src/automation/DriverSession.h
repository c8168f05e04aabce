#pragma once

#include <set>

namespace mv {

class App;

namespace driver {

// What the script driver's commands share from one command to the next.
struct Session {
  explicit Session(App& a) : app(a) {}

  App& app;
  bool quit = false;  // a "quit" command was handled
  // The touches that have begun and not yet ended or been cancelled, as on a device
  // no two fingers down at once share an id.
  std::set<int> touchesDown;
};

}  // namespace driver
}  // namespace mv
