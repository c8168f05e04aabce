#pragma once

namespace mv {

class App;

namespace driver {

// What the script driver's commands share from one command to the next.
struct Session {
  App& app;
  bool quit = false;  // a "quit" command was handled
};

}  // namespace driver
}  // namespace mv
