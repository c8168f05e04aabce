// The in-game windows: the wooden panel with its paper card in three pieces (the
// middle strip is stretched to any height), its wooden buttons with the green default
// one, the achievement banner board, and the brown plank buttons of the funding screens.
#include "Pictures.h"

#include <cmath>

namespace ui {

using namespace art;
namespace pal = art::palette;

namespace {

constexpr double kPanelW = 280;
constexpr double kFrame = 9;  // the wooden frame's width at the sides
const Rgb kPanelWood = hex(0x8e5632);
const Rgb kPaperTop = hex(0xfff6e2);
const Rgb kPaper = hex(0xfbeacb);

// The wood of the frame: one flat tone with a faint grain, the same in every piece so the
// pieces meet without a seam.
void woodFill(cairo_t* cr, double h) {
  cairo_rectangle(cr, 0, 0, kPanelW, h);
  setColor(cr, kPanelWood);
  cairo_fill(cr);
}

// The paper card's column between the frame's sides, with its thin inner shade line.
void paperColumn(cairo_t* cr, double y0, double y1) {
  cairo_rectangle(cr, kFrame, y0, kPanelW - 2 * kFrame, y1 - y0);
  setColor(cr, kPaper);
  cairo_fill(cr);
  for (double x : {kFrame + 0.6, kPanelW - kFrame - 0.6}) {
    cairo_move_to(cr, x, y0);
    cairo_line_to(cr, x, y1);
  }
  setColor(cr, hex(0x5a3320, 0.55));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

// The outline of the frame's two sides.
void sideOutlines(cairo_t* cr, double y0, double y1) {
  for (double x : {1.0, kPanelW - 1.0}) {
    cairo_move_to(cr, x, y0);
    cairo_line_to(cr, x, y1);
  }
  setColor(cr, pal::kOutline);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void panelTop(cairo_t* cr, double w, double h) {
  const double band = 42, r = 14;
  cairo_new_path(cr);
  cairo_move_to(cr, 0, h);
  cairo_line_to(cr, 0, r);
  cairo_arc(cr, r, r, r, M_PI, 1.5 * M_PI);
  cairo_arc(cr, w - r, r, r, 1.5 * M_PI, 2 * M_PI);
  cairo_line_to(cr, w, h);
  cairo_close_path(cr);
  cairo_save(cr);
  cairo_clip(cr);
  woodFill(cr, h);
  // The header board: a darker plank with grain and a light top edge.
  cairo_rectangle(cr, 0, 0, w, band);
  fillVertical(cr, 0, band, hex(0x7a4427), hex(0x5e321c));
  Rng rng(42);
  for (int i = 0; i < 7; ++i) {
    const double y = 7 + i * 5 + rng.range(-1, 1);
    cairo_move_to(cr, 0, y);
    cairo_curve_to(cr, w * 0.3, y + rng.range(-1.5, 1.5), w * 0.7, y + rng.range(-1.5, 1.5), w, y);
  }
  setColor(cr, hex(0x000000, 0.12));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_move_to(cr, r, 4);
  cairo_line_to(cr, w - r, 4);
  setColor(cr, hex(0xffffff, 0.18));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Two nail heads.
  for (double x : {16.0, w - 16}) {
    ellipse(cr, x, band / 2, 2.6, 2.6);
    fillAndOutline(cr, pal::kSteel, 1.0);
  }
  cairo_restore(cr);
  // The card starts under the board, in its shade.
  paperColumn(cr, band, h);
  cairo_rectangle(cr, kFrame, band, w - 2 * kFrame, 4);
  fillVertical(cr, band, band + 4, hex(0x3a2418, 0.35), hex(0x3a2418, 0));
  cairo_new_path(cr);
  cairo_move_to(cr, kFrame, band);
  cairo_line_to(cr, w - kFrame, band);
  setColor(cr, pal::kOutline);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Outline of the top and the sides.
  cairo_move_to(cr, 1, h);
  cairo_line_to(cr, 1, r);
  cairo_arc(cr, r, r, r - 1, M_PI, 1.5 * M_PI);
  cairo_arc(cr, w - r, r, r - 1, 1.5 * M_PI, 2 * M_PI);
  cairo_line_to(cr, w - 1, h);
  setColor(cr, pal::kOutline);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void panelMiddle(cairo_t* cr, double, double h) {
  woodFill(cr, h);
  paperColumn(cr, 0, h);
  sideOutlines(cr, 0, h);
}

void panelBottom(cairo_t* cr, double w, double h) {
  const double r = 12, paperEnd = h - 10;
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, 0, h - r);
  cairo_arc_negative(cr, r, h - r, r, M_PI, M_PI / 2);
  cairo_arc_negative(cr, w - r, h - r, r, M_PI / 2, 0);
  cairo_line_to(cr, w, 0);
  cairo_close_path(cr);
  cairo_save(cr);
  cairo_clip(cr);
  woodFill(cr, h);
  cairo_restore(cr);
  // The card's rounded lower end.
  auto cardEnd = [&](double inset) {
    cairo_new_path(cr);
    cairo_move_to(cr, kFrame + inset, 0);
    cairo_line_to(cr, kFrame + inset, paperEnd - 4);
    cairo_arc_negative(cr, kFrame + 4, paperEnd - 4, 4 - inset, M_PI, M_PI / 2);
    cairo_arc_negative(cr, w - kFrame - 4, paperEnd - 4, 4 - inset, M_PI / 2, 0);
    cairo_line_to(cr, w - kFrame - inset, 0);
  };
  cardEnd(0);
  cairo_close_path(cr);
  setColor(cr, kPaper);
  cairo_fill(cr);
  // Its shade line, open at the top where the middle strip goes on.
  cardEnd(0.6);
  setColor(cr, hex(0x5a3320, 0.55));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Outline of the sides and the bottom.
  cairo_move_to(cr, 1, 0);
  cairo_line_to(cr, 1, h - r);
  cairo_arc_negative(cr, r, h - r, r - 1, M_PI, M_PI / 2);
  cairo_arc_negative(cr, w - r, h - r, r - 1, M_PI / 2, 0);
  cairo_line_to(cr, w - 1, 0);
  setColor(cr, pal::kOutline);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void banner(cairo_t* cr, double w, double h) {
  softShadow(cr, 2, 2, w - 4, h - 6, 14, 0.35);
  roundedRect(cr, 2, 2, w - 4, h - 6, 14);
  fillVertical(cr, 2, h - 4, hex(0x6e3d22), hex(0x4a2716));
  fillAndOutline(cr, hex(0, 0), 2.2);
  roundedRect(cr, 6, 6, w - 12, h - 14, 10);
  setColor(cr, hex(0xffc93c, 0.75));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // The plate the badge sits on (the badge is drawn over it by the game).
  ellipse(cr, 35, (h - 4) / 2 + 1, 27, 27);
  fillVertical(cr, (h - 4) / 2 - 26, (h - 4) / 2 + 28, hex(0x9a6a44), hex(0x7a4a2a));
  fillAndOutline(cr, hex(0, 0), 1.6);
}

}  // namespace

void addPopupPictures(Jobs& jobs) {
  addPicture(jobs, "popup_top", kPanelW, 48, panelTop);
  addPicture(jobs, "popup_middle", kPanelW, 8, panelMiddle);
  addPicture(jobs, "popup_bottom", kPanelW, 22, panelBottom);
  addPicture(jobs, "popup_banner", 300, 64, banner);
  for (bool down : {false, true}) {
    const std::string sfx = down ? "_down" : "";
    addPicture(jobs, "popup_button" + sfx, 112, 40,
               [down](cairo_t* cr, double w, double h) { plankFace(cr, 0, 0, w, h, 10, kPlankWood, down, false); });
    addPicture(jobs, "popup_button_default" + sfx, 112, 40,
               [down](cairo_t* cr, double w, double h) { plankFace(cr, 0, 0, w, h, 10, kPlankGreen, down, false); });
  }
  addPicture(jobs, "button_panel_large", 240, 42,
             [](cairo_t* cr, double w, double h) { plankFace(cr, 0, 0, w, h, 10, kPlankWood, false, false); });
  addPicture(jobs, "button_panel_large_sel", 240, 42,
             [](cairo_t* cr, double w, double h) { plankFace(cr, 0, 0, w, h, 10, kPlankChosen, false, true); });
}

}  // namespace ui
