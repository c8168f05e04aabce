#include "frontend/Cast.h"

#include "BuildSettings.h"
#include "app/App.h"
#include "frontend/Decor.h"
#include "frontend/Funding.h"
#include "kit/Anchor.h"

namespace mv {

std::vector<CastScreen::Line> CastScreen::lines(const std::string& vernum) {
  using G = std::vector<std::pair<std::string, bool>>;  // text, heading
  const std::vector<G> groups = {
      {{"version " + vernum, false}, {build::kMakerWebAddress, false}},
      {{"Game Development & Design", true}, {"Marisol Dela Paz", false}},
      {{"Additional Graphics", true}, {"Tomas Villaruel", false}, {"Aileen Santos", false}},
      {{"Music", true}, {"Rafael \"Paeng\" Cruz", false}},
      {{"Thanks to", true},
       {"Lola Pilar & Lolo Ben", false},
       {"Joy Manalo", false},
       {"Kiko Ramirez", false},
       {"Our brave beta testers", false},
       {"The SDL developers", false}},
      {{"\"Every night, think what can", true}, {"be done better tomorrow.\"", true}},
  };
  std::vector<Line> out;
  for (const G& g : groups) {
    for (std::size_t i = 0; i < g.size(); ++i) {
      out.push_back({g[i].first, g[i].second, out.empty() ? 0.0 : (i == 0 ? 36.0 : 18.0)});
    }
  }
  return out;
}

CastScreen::CastScreen(const SceneSetup& setup, App& app) : Scene(setup), app_(app) {
  const double w = app.contentWidth(), h = app.contentHeight();
  auto bg = addPanelBackground(app, view());
  bg->addTouchListener([this](const TouchEvent& e) {
    if (e.phase != TouchEvent::Phase::Ended) return true;
    app_.playSound("sfx_tap");
    mascot_->stopBlinking();
    app_.scenes.gotoScene("title", true);
    return true;
  });

  auto bldgs = ui::newImageRectNoDimensions(view(), app.images, "art/title_bldgs_fg.png");
  anchor::BottomCenter(*bldgs);
  bldgs->x = w / 2;
  bldgs->y = h;
  bldgs->alpha = 0.25;

  addSponsorCorners(app, view());

  mascot_ = std::make_unique<Mascot>(app, view(), scope());

  auto heading = ui::newImageRectNoDimensions(view(), app.images, "art/credits_title.png");
  anchor::CenterLeft(*heading);
  heading->x = 0;
  heading->y = 40;

  double top = 65;
  for (const Line& line : lines(app.gs.vernum)) {
    top += line.gapBefore;
    for (int copy = 0; copy < 2; ++copy) {
      TextOptions o;
      o.text = line.text;
      o.font = app.gs.fontName;
      o.size = 16;
      o.color = copy == 0 ? Color{1, 1, 1, 1} : (line.heading ? Color{70 / 255.0, 0, 0, 1} : Color{0, 0, 0, 1});
      auto t = newText(view(), o);
      anchor::TopLeft(*t);
      t->x = 15;
      t->y = top + (copy == 0 ? 1 : 0);
    }
  }
}

CastScreen::~CastScreen() = default;

}  // namespace mv
