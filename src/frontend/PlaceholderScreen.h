#pragma once

#include <string>

#include "platform/scene/SceneChanger.h"

namespace mv {

class App;

// Stands in for a screen that is not built yet: the panel background, the screen's
// name, a home button back to the title screen and, on the business screens, Start Day.
class PlaceholderScreen : public Scene {
 public:
  PlaceholderScreen(const SceneSetup& setup, App& app);
};

}  // namespace mv
