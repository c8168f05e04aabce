/*
 * Ties each scene name to a maker for its screen class, so that the scene changer can build a
 * screen knowing only the name.
 */
#include "app/Screens.h"

#include "app/App.h"
#include "business/Foodcart.h"
#include "business/Newspaper.h"
#include "business/Stats.h"
#include "business/Todo.h"
#include "day/Sim.h"
#include "frontend/Cast.h"
#include "frontend/Funding.h"
#include "frontend/Title.h"

namespace mv {

namespace {

// The lambda keeps the App by reference, so the App must outlive every factory made here. S needs
// a constructor taking the setup and the App.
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
  app.scenes.registerScene("todo", factory<TodoScreen>(app));
  app.scenes.registerScene("stats", factory<StatsScreen>(app));
  app.scenes.registerScene("fc", factory<FoodcartScreen>(app));
  app.scenes.registerScene("np", factory<NewspaperScreen>(app));
  app.scenes.registerScene("sim", factory<SimScreen>(app));
}

}  // namespace mv
