#include "frontend/PlaceholderScreen.h"

#include "app/App.h"
#include "kit/Anchor.h"
#include "kit/Ui.h"

namespace mv {

PlaceholderScreen::PlaceholderScreen(const SceneSetup& setup, App& app) : Scene(setup) {
  const double w = app.contentWidth(), h = app.contentHeight();
  auto bg = ui::newImageRectNoDimensions(view(), app.images, "art/bg_panel.png");
  bg->x = w / 2;
  bg->y = h / 2;
  TextOptions t;
  t.text = "\"" + name() + "\" is on its way";
  t.font = app.gs.fontName.empty() ? "Marker Felt" : app.gs.fontName;
  t.size = 22;
  t.color = {0, 0, 0, 1};
  t.x = w / 2;
  t.y = h / 2 - 40;
  newText(view(), t);
  // A button that leads to another screen.
  auto goButton = [&](const char* file, const char* down, double y, const char* screen) {
    ui::ButtonParams p;
    p.defaultFile = file;
    p.over = down;
    p.x = w / 2;
    p.y = y;
    // Runs after the constructor has returned, so it holds the pointer to the literal by value and
    // refers only to app.
    p.onRelease = [&app, screen](const TouchEvent&) {
      app.playSound("sfx_tap");
      app.scenes.gotoScene(screen, true);
      return true;
    };
    ui::newButton(view(), app.images, p);
  };
  if (name() != "title") goButton("art/button_home.png", "art/button_home_down.png", h / 2 + 20, "title");
  // The business screens lead to the day.
  if (name() == "todo" || name() == "stats" || name() == "fc")
    goButton("art/button_startday.png", "art/button_startday_down.png", h / 2 + 90, "sim");
}

}  // namespace mv
