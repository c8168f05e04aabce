#pragma once

namespace mv {

class App;

// Registers every screen of the game by name with the App's scene changer.
void registerScreens(App& app);

}  // namespace mv
