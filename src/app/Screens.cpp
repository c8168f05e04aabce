/*
 * Ties each screen name to a factory that builds the matching class from a SceneSetup and the
 * run's shared ScreenContext. Registering builds no screen; a new one is made each time a factory
 * is called.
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

template <class S>
SceneFactory factory(const ScreenContext& ctx) {
  // The lambda holds a reference to the context, not a copy, and so does not extend its life: the
  // context has to outlive every call of the factory.
  return [&ctx](const SceneSetup& setup) -> std::unique_ptr<Scene> { return std::make_unique<S>(setup, ctx); };
}

}  // namespace

void registerScreens(App& app) {
  app.scenes().registerScene("title", factory<TitleScreen>(app.screenContext()));
  app.scenes().registerScene("cash", factory<CashScreen>(app.screenContext()));
  app.scenes().registerScene("result", factory<ResultScreen>(app.screenContext()));
  app.scenes().registerScene("cast", factory<CastScreen>(app.screenContext()));
  app.scenes().registerScene("todo", factory<TodoScreen>(app.screenContext()));
  app.scenes().registerScene("stats", factory<StatsScreen>(app.screenContext()));
  app.scenes().registerScene("fc", factory<FoodcartScreen>(app.screenContext()));
  app.scenes().registerScene("np", factory<NewspaperScreen>(app.screenContext()));
  app.scenes().registerScene("sim", factory<SimScreen>(app.screenContext()));
}

}  // namespace mv
