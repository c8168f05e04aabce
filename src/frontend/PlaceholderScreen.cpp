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
  if (name() != "title") {
    ui::ButtonParams p;
    p.defaultFile = "art/button_home.png";
    p.over = "art/button_home_down.png";
    p.x = w / 2;
    p.y = h / 2 + 20;
    p.onRelease = [&app](const TouchEvent&) {
      app.playSound("sfx_tap");
      app.scenes.gotoScene("title", true);
      return true;
    };
    ui::newButton(view(), app.images, p);
  }
  // The business screens lead to the day.
  if (name() == "todo" || name() == "stats" || name() == "fc") {
    ui::ButtonParams p;
    p.defaultFile = "art/button_startday.png";
    p.over = "art/button_startday_down.png";
    p.x = w / 2;
    p.y = h / 2 + 90;
    p.onRelease = [&app](const TouchEvent&) {
      app.playSound("sfx_tap");
      app.scenes.gotoScene("sim", true);
      return true;
    };
    ui::newButton(view(), app.images, p);
  }
}

}  // namespace mv
