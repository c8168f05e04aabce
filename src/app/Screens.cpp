#include "app/Screens.h"

#include "app/App.h"
#include "day/Sim.h"
#include "frontend/Cast.h"
#include "frontend/Funding.h"
#include "frontend/PlaceholderScreen.h"
#include "frontend/Title.h"

namespace mv {

namespace {

template <class S>
SceneFactory factory(App& app) {
  return [&app](const SceneSetup& setup) -> std::unique_ptr<Scene> { return std::make_unique<S>(setup, app); };
}

}  // namespace

void registerScreens(App& app) {
  app.scenes.registerScene("title", factory<TitleScreen>(app));
  app.scenes.registerScene("cash", factory<CashScreen>(app));
  app.scenes.registerScene("result", factory<ResultScreen>(app));
  app.scenes.registerScene("cast", factory<CastScreen>(app));
  app.scenes.registerScene("sim", factory<SimScreen>(app));
  // The business screens come next; until then they stand in.
  for (const char* name : {"todo", "stats", "fc", "np"}) {
    app.scenes.registerScene(name, factory<PlaceholderScreen>(app));
  }
}

}  // namespace mv
