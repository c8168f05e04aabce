/*
 * Builds the credits screen and the list of lines it prints. The list is made by a static function
 * that needs no screen, so the constructor only walks it, adding up the gaps to place each line. A
 * finished touch on the background stops the mascot and returns to the title.
 */
#include "frontend/Cast.h"

#include <cctype>

#include "BuildSettings.h"
#include "app/ScreenContext.h"
#include "app/Decor.h"
#include "frontend/Funding.h"
#include "kit/Anchor.h"

namespace mv {

namespace {

// Whether an address names a host that could be reached: not empty and not under the
// reserved ".invalid" domain.
bool showsHost(std::string address) {
  if (const auto scheme = address.find("://"); scheme != std::string::npos) address.erase(0, scheme + 3);
  std::string host = address.substr(0, address.find_first_of(":/?#"));
  while (!host.empty() && host.back() == '.') host.pop_back();
  // `std::tolower` is undefined for negative values, hence the cast to unsigned char.
  for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return !host.empty() && host != "invalid" && !host.ends_with(".invalid");
}

}  // namespace

std::vector<CastScreen::Line> CastScreen::lines(const std::string& vernum, const std::string& webAddress) {
  using G = std::vector<std::pair<std::string, bool>>;  // text, heading
  G first = {{"version " + vernum, false}};
  if (showsHost(webAddress)) first.push_back({webAddress, false});
  // The people who made the game are its own team; the thanks go to the makers of the
  // two typefaces, of the voices' speech engine, the game's testers and the engine's
  // makers.
  const std::vector<G> groups = {
      first,
      {{"Game Development & Design", true}, {"The Munchvale team", false}},
      {{"Additional Graphics", true},
       {"Characters: the Munchvale team", false},
       {"Lettering: Comic Neue & Dosis", false}},
      {{"Music", true}, {"The Munchvale team", false}},
      {{"Thanks to", true},
       {"Craig Rozynski, for Comic Neue", false},
       {"Pablo Impallari, for Dosis", false},
       {"The eSpeak NG team, for the voices", false},
       {"Everyone who tested the game", false},
       {"The SDL team, for the engine", false}},
      {{"\"Every night, think what can", true}, {"be done better tomorrow.\"", true}},
  };
  std::vector<Line> out;
  for (const G& g : groups) {
    for (std::size_t i = 0; i < g.size(); ++i) {
      // The test for an empty `out` comes first, so the version line gets 0 although it also
      // begins a group. An address after it gets 18, and the next group's heading 36.
      out.push_back({g[i].first, g[i].second, out.empty() ? 0.0 : (i == 0 ? 36.0 : 18.0)});
    }
  }
  return out;
}

CastScreen::CastScreen(const SceneSetup& setup, const ScreenContext& ctx) : Scene(setup), ctx_(ctx) {
  const double w = ctx.area.contentWidth, h = ctx.area.contentHeight;
  auto bg = addPanelBackground(ctx, view());
  bg->addTouchListener([this](const TouchEvent& e) {
    // Earlier phases are consumed too, but only the end of a touch leaves the screen.
    if (e.phase != TouchEvent::Phase::Ended) return true;
    ctx_.sounds.play("sfx_tap");
    mascot_->stopBlinking();
    ctx_.scenes.gotoScene("title", true);
    return true;
  });

  auto bldgs = ui::newImageRectNoDimensions(view(), ctx.images, "art/title_bldgs_fg.png");
  anchor::BottomCenter(*bldgs);
  bldgs->x = w / 2;
  bldgs->y = h;
  bldgs->alpha = 0.25;

  addSponsorCorners(ctx, view());

  mascot_ = std::make_unique<Mascot>(ctx, view(), scope());

  auto heading = ui::newImageRectNoDimensions(view(), ctx.images, "art/credits_title.png");
  anchor::CenterLeft(*heading);
  heading->x = 0;
  heading->y = 40;

  // A small hint beside the heading: the whole screen is the way back.
  TextOptions ho;
  ho.text = "Touch to go back";
  ho.font = ctx.gs.fontName;
  ho.size = 11;
  ho.color = Color{70 / 255.0, 0, 0, 0.8};
  ho.outline = ui::lightEdge();
  auto hint = newText(view(), ho);
  anchor::CenterRight(*hint);
  hint->x = w - kHintRight;
  hint->y = 40;

  // Gaps accumulate downwards from 65: the version stands at 65, an address at 83 and the next
  // heading at 119. Without an address that heading moves up to 101.
  double top = 65;
  for (const Line& line : lines(ctx.gs.vernum, build::kMakerWebAddress)) {
    top += line.gapBefore;
    // The white copy is drawn first and one unit lower, so the coloured copy covers all but a
    // light lower edge. Swapping the order would put white over the text.
    for (int copy = 0; copy < 2; ++copy) {
      TextOptions o;
      o.text = line.text;
      o.font = ctx.gs.fontName;
      o.size = 16;
      o.color = copy == 0 ? Color{1, 1, 1, 1} : (line.heading ? Color{70 / 255.0, 0, 0, 1} : Color{0, 0, 0, 1});
      auto t = newText(view(), o);
      anchor::TopLeft(*t);
      t->x = 15;
      t->y = top + (copy == 0 ? 1 : 0);
    }
  }
}

// Defined here because the header only declares `Mascot`, and `unique_ptr` needs the complete type
// to delete it.
CastScreen::~CastScreen() = default;

}  // namespace mv
