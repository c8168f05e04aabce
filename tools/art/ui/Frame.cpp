// Panels and the business screens' frame: backgrounds, bars, tabs, list rows, the
// summary box, the pause page, balloons and the tweet window's frame.
#include "Pictures.h"

#include <cmath>

namespace ui {

using namespace art;
namespace pal = art::palette;

namespace {

// The page gradient runs from this colour lightened by 0.2 at the top down to the colour itself,
// so a change here shifts the whole background.
const Rgb kPaper = hex(0xf7e2b5);
const Rgb kPaperDark = hex(0xe9c98a);

// Layers go on from back to front: gradient, stripes, fibres, vignette. The vignette has to come
// last, because it shades the layers beneath it.
void paperBackground(cairo_t* cr, double w, double h) {
  cairo_rectangle(cr, 0, 0, w, h);
  fillVertical(cr, 0, h, lighter(kPaper, 0.2), kPaper);
  // Start a new path here, or the page rectangle could be filled again together with the stripes.
  cairo_new_path(cr);
  // Wide awning-cloth stripes, very soft.
  for (double x = -h; x < w; x += 40) {
    // Stripes are 20 wide on a step of 40 and lean right by 0.35 h, about 199 units at h = 568.
    // Starting at -h leaves enough of them left of the page to cover the slanted left side. They
    // gather in one path that is filled once after the loop.
    polygon(cr, {{x, h}, {x + 20, h}, {x + 20 + h * 0.35, 0}, {x + h * 0.35, 0}});
  }
  setColor(cr, hex(0xe7b872, 0.18));
  cairo_fill(cr);
  // Paper fibres.
  Rng rng(1234);
  for (int i = 0; i < 900; ++i) {
    // A fibre takes five draws in a fixed order: x, y, length, tilt, then tone. With the fixed
    // seed this keeps the pattern the same from run to run; adding or dropping a draw moves the
    // fibres that follow.
    double x = rng.range(0, w), y = rng.range(0, h), l = rng.range(1, 4);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + l, y + rng.range(-1, 1));
    setColor(cr, rng.uniform() < 0.5 ? hex(0xffffff, 0.25) : hex(0x9c6b35, 0.12));
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
  }
  // Soft vignette.
  cairo_pattern_t* v = cairo_pattern_create_radial(w / 2, h / 2, h * 0.25, w / 2, h / 2, h * 0.62);
  // The shade is clear up to radius 0.25 h and full at 0.62 h. On the 320 x 568 page that is 142
  // to 352; a corner lies 326 from the centre, so it gets about 0.31 of the 0.35 alpha, while the
  // middle of a side, at 160, gets about 0.03.
  cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(v, 1, 0.35, 0.18, 0.05, 0.35);
  cairo_set_source(cr, v);
  cairo_paint(cr);
  // The context holds its own reference to the source pattern, so this releases the one obtained
  // at creation.
  cairo_pattern_destroy(v);
}

// Fills the current path with a gradient from left to right (and keeps the path).
void fillAcross(cairo_t* cr, double x0, double x1, const Rgb& left, const Rgb& right) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, left.r, left.g, left.b, left.a);
  cairo_pattern_add_color_stop_rgba(p, 1, right.r, right.g, right.b, right.a);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

// Corner ornament drawn for the left edge, the screen's corner at y = 0: a bamboo cane
// upright along the edge from `from` to `to` units away from the corner, with a hibiscus
// at its far end (`flowerAt`) and a leaf. Everything opaque keeps within 7 units of the
// side edge: the business frame's tabs start 5 units in (their rounded tops leave the
// flower room), the list rows' icons 7 units in, and the status bar's buttons fill the
// top 30 units, which the top corners leave free.
void cornerOrnament(cairo_t* cr, double from, double to, double flowerAt) {
  const double len = to - from;
  roundedRect(cr, 0.6, from, 3.8, len, 1.8);
  fillAcross(cr, 0.6, 4.4, hex(0xd9c36a), hex(0xa88f35));
  fillAndOutline(cr, hex(0, 0), 0.9);
  // The cane's nodes.
  for (double y = from + len * 0.33; y < to - 2; y += len * 0.33) {
    cairo_move_to(cr, 1.1, y);
    cairo_line_to(cr, 3.9, y);
    setColor(cr, pal::kOutline);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
  // A leaf along the edge, from the flower towards the corner's other end.
  const double dir = flowerAt < (from + to) / 2 ? 1 : -1;
  cairo_save(cr);
  cairo_translate(cr, 3.2, flowerAt);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, 3.2, dir * 3, 3.4, dir * 8, 1.2, dir * 12);
  cairo_curve_to(cr, 0.4, dir * 8, 0.2, dir * 4, 0, 0);
  fillAndOutline(cr, pal::kLeaf, 0.8);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 3.1, flowerAt);
  for (int i = 0; i < 5; ++i) {
    cairo_save(cr);
    cairo_rotate(cr, i * 2 * M_PI / 5);
    ellipse(cr, 0, -1.9, 1.6, 2.1);
    fillAndOutline(cr, i % 2 ? pal::kTomato : hex(0xf0553a), 0.7);
    cairo_restore(cr);
  }
  ellipse(cr, 0, 0, 0.9, 0.9);
  fillAndOutline(cr, pal::kSun, 0.6);
  cairo_restore(cr);
}

// Adds one tab picture, rounded at the top and square at the foot. The dark form differs in its
// wood tone, a top edge 2 units lower, a fainter gloss and a cream label; icon and label are laid
// out by the same sums in both.
void tab(Jobs& jobs, const std::string& name, const std::string& label, bool dark,
         std::function<void(cairo_t*, double, double)> icon) {
  // Capture by value is needed: the job runs later from the list, when the references to name and
  // label may no longer be valid.
  addPicture(jobs, name, 100, 34, [=](cairo_t* cr, double w, double h) {
    Rgb base = dark ? darker(pal::kWood, 0.25) : pal::kOrange;
    double y0 = dark ? 3 : 1;
    cairo_new_path(cr);
    cairo_move_to(cr, 2, h);
    cairo_line_to(cr, 2, y0 + 9);
    // With y pointing down, pi to 1.5 pi goes from the left side up to the top. The arc begins
    // exactly where the line before it ended, so no extra joint appears.
    cairo_arc(cr, 11, y0 + 9, 9, M_PI, 1.5 * M_PI);
    cairo_arc(cr, w - 11, y0 + 9, 9, 1.5 * M_PI, 2 * M_PI);
    cairo_line_to(cr, w - 2, h);
    cairo_close_path(cr);
    fillVertical(cr, y0, h, lighter(base, 0.3), darker(base, 0.08));
    // The fill colour has zero alpha, so this call adds just the outline and leaves the gradient
    // visible. The same pairing is used for the other gradient shapes below.
    fillAndOutline(cr, hex(0, 0));
    roundedRect(cr, 7, y0 + 3, w - 14, 9, 4.5);
    setColor(cr, hex(0xffffff, dark ? 0.12 : 0.3));
    cairo_fill(cr);
    // The middle of the tab's body plus one unit: 18.5 for the bright tab and 19.5 for the dark
    // one at height 34.
    double cy = y0 + (h - y0) / 2 + 1;
    // The cap keeps icon and label inside the tab. At 60 the group is 82 wide and starts at 9 of
    // 100, with the icon centred at 18 and the label's space running from 31 to 91.
    double tw = std::min(textWidth(cr, label, 15), 60.0);
    double x0 = w / 2 - (tw + 22) / 2;
    icon(cr, x0 + 9, cy);
    caption(cr, label, x0 + 22 + tw / 2, cy, 15, dark ? hex(0xf3dcc0) : pal::kWhite, 62);
  });
}

// Shared base of the list rows. The edge lines have fixed thickness, so the 20-unit statistics row
// gets the same 1 and 1.5 unit lines as the 40-unit rows. The accent goes on last, over those
// lines.
void listRow(cairo_t* cr, double w, double h, const Rgb& top, const Rgb& bottom, bool accent) {
  cairo_rectangle(cr, 0, 0, w, h);
  fillVertical(cr, 0, h, top, bottom);
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, w, 1);
  setColor(cr, hex(0xffffff, 0.6));
  cairo_fill(cr);
  cairo_rectangle(cr, 0, h - 1.5, w, 1.5);
  setColor(cr, hex(0x9c6b35, 0.45));
  cairo_fill(cr);
  if (accent) {
    cairo_rectangle(cr, 0, 0, 5, h);
    setColor(cr, pal::kOrange);
    cairo_fill(cr);
    // Half a unit of inset with a 1.5 stroke lets the frame reach the row's edge and still show
    // 1.25 units inside it.
    cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
    setColor(cr, pal::kOrange);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
}

void headerPanel(cairo_t* cr, double w, double h) {
  // Cream card on a wooden board with a scalloped awning lip along the top.
  cairo_rectangle(cr, 0, 0, w, h);
  fillVertical(cr, 0, h, hex(0xb5743f), pal::kWoodDark);
  cairo_new_path(cr);
  for (double y = 4; y < h; y += 9) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, w, y + 1.5);
  }
  setColor(cr, hex(0x000000, 0.08));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  roundedRect(cr, 6, 6, w - 12, h - 14, 10);
  fillVertical(cr, 6, h - 8, hex(0xfff8e4), hex(0xf6e2b4));
  fillAndOutline(cr, hex(0, 0));
  roundedRect(cr, 9, 9, w - 18, h - 20, 8);
  setColor(cr, hex(0xd9a85b, 0.6));
  cairo_set_line_width(cr, 1);
  const double dash[] = {3, 2};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_rectangle(cr, 0, h - 3, w, 3);
  setColor(cr, hex(0x000000, 0.3));
  cairo_fill(cr);
}

void checkBox(cairo_t* cr, bool checked) {
  roundedRect(cr, 3, 4, 24, 24, 6);
  // The same square 2 units lower serves as the shadow, so a strip of it shows below the box.
  setColor(cr, hex(0x000000, 0.2));
  cairo_fill(cr);
  roundedRect(cr, 3, 2, 24, 24, 6);
  fillVertical(cr, 2, 26, hex(0xffffff), hex(0xe8e1d2));
  fillAndOutline(cr, hex(0, 0));
  if (checked) checkMark(cr, 16, 13, 20, pal::kLeaf);
}

}  // namespace

void addFramePictures(Jobs& jobs) {
  addPicture(jobs, "bg_panel", 320, 568, paperBackground);

  for (int i = 1; i <= 4; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "sponsor_corner%02d", i);
    addPicture(jobs, name, 60, 60, [i](cairo_t* cr, double w, double h) {
      // Drawn for the left edge; the right-hand ones mirror it. The top corners leave
      // the status bar's 30 units alone; the bottom ones stand on the bottom edge.
      bool right = i == 2 || i == 4, bottom = i == 3 || i == 4;
      cairo_translate(cr, right ? w : 0, bottom ? h : 0);
      cairo_scale(cr, right ? -1 : 1, bottom ? -1 : 1);
      if (bottom) {
        cornerOrnament(cr, 0, 30, 28);
      } else {
        cornerOrnament(cr, 31, 58, 34);
      }
    });
  }

  addPicture(jobs, "balloon_intro", 290, 160, [](cairo_t* cr, double, double) {
    // The tail points down at the mascot in the screen's bottom-right corner.
    speechBubble(cr, 4, 3, 276, 128, 246, 158, hex(0xffffff), 250);
  });
  addPicture(jobs, "balloon", 100, 90,
             [](cairo_t* cr, double, double) { speechBubble(cr, 3, 3, 82, 82, 98, 66, hex(0xffffff)); });

  addPicture(jobs, "bg_main_statbar", 320, 30, [](cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    fillVertical(cr, 0, h, hex(0x2f4a8a), pal::kNight);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, w, 2);
    setColor(cr, hex(0xffffff, 0.25));
    cairo_fill(cr);
    // Stitching and the bottom rim.
    cairo_move_to(cr, 0, h - 5.5);
    cairo_line_to(cr, w, h - 5.5);
    setColor(cr, hex(0xffffff, 0.35));
    cairo_set_line_width(cr, 1);
    const double dash[] = {4, 3};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_rectangle(cr, 0, h - 3, w, 3);
    setColor(cr, pal::kSun);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, h - 1, w, 1);
    setColor(cr, pal::kOutline);
    cairo_fill(cr);
  });

  for (bool down : {false, true}) {
    std::string sfx = down ? "_down" : "";
    addPicture(jobs, "button_startday" + sfx, 96, 30, [down](cairo_t* cr, double w, double h) {
      captionButton(cr, w, h, pal::kLeaf, "START DAY", down, 15, nullptr, 0, 9);
    });
    addPicture(jobs, "button_home" + sfx, 34, 30, [down](cairo_t* cr, double w, double h) {
      captionButton(
          cr, w, h, pal::kOrange, "", down, 0, [](cairo_t* c, double x, double y) { house(c, x, y, 0.95); }, 20, 8);
    });
  }

  auto todoIcon = [](cairo_t* cr, double x, double y) {
    roundedRect(cr, x - 6, y - 8, 12, 15, 1.5);
    fillAndOutline(cr, pal::kCream, 1.3);
    for (int i = 0; i < 3; ++i) {
      cairo_move_to(cr, x - 3.5, y - 4 + i * 4);
      cairo_line_to(cr, x + 3.5, y - 4 + i * 4);
    }
    setColor(cr, pal::kSea);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
  };
  auto statsIcon = [](cairo_t* cr, double x, double y) {
    for (int i = 0; i < 3; ++i) {
      double bh = 6 + i * 4;
      cairo_rectangle(cr, x - 7 + i * 5, y + 7 - bh, 4, bh);
      fillAndOutline(cr, i == 2 ? pal::kLeaf : pal::kSun, 1.2);
    }
  };
  auto fcIcon = [](cairo_t* cr, double x, double y) { stall(cr, x, y + 8, 0.27); };
  for (bool dark : {false, true}) {
    std::string sfx = dark ? "_dark" : "";
    tab(jobs, "button_todo" + sfx, "TO-DO", dark, todoIcon);
    tab(jobs, "button_stats" + sfx, "STATS", dark, statsIcon);
    tab(jobs, "button_fc" + sfx, "FOODCART", dark, fcIcon);
  }

  addPicture(jobs, "dot", 10, 10, [](cairo_t* cr, double, double) {
    ellipse(cr, 5, 5, 3.8, 3.8);
    fillAndOutline(cr, pal::kSun, 1.4);
    ellipse(cr, 4, 4, 1.2, 1.2);
    setColor(cr, hex(0xffffff, 0.8));
    cairo_fill(cr);
  });

  // A warm glow laid behind the current tab (the tab itself unchanged): it shows as a
  // halo around the tab's top and sides and a sunny band along its foot.
  // It reaches 5 units past the tab's sides, into the gaps between the tabs (and no
  // further than the screen's edges beside the outer tabs).
  addPicture(jobs, "tab_glow", 110, 44, [](cairo_t* cr, double w, double h) {
    for (int i = 0; i < 6; ++i) {
      const double g = 5 - i;
      roundedRect(cr, 5 - g, 7 - g, w - 10 + 2 * g, h - 12 + g, 10 + g);
      setColor(cr, hex(0xffd34d, 0.16));
      cairo_fill(cr);
    }
    roundedRect(cr, 6, h - 9, w - 12, 5, 2.5);
    fillVertical(cr, h - 9, h - 4, hex(0xfff3b0), pal::kSun);
    fillAndOutline(cr, hex(0, 0), 0);
  });

  // A golden rim laid over the current tab, along its sides and rounded top just inside
  // its outline (the tab's own picture unchanged beneath it).
  addPicture(jobs, "tab_current", 100, 34, [](cairo_t* cr, double w, double h) {
    const double y0 = 1;
    for (int pass = 0; pass < 2; ++pass) {
      const double in = pass == 0 ? 3.2 : 5.2;
      cairo_new_path(cr);
      cairo_move_to(cr, 2 + in, h - 1);
      cairo_line_to(cr, 2 + in, y0 + 9);
      cairo_arc(cr, 11, y0 + 9, 9 - in + 2, M_PI, 1.5 * M_PI);
      cairo_arc(cr, w - 11, y0 + 9, 9 - in + 2, 1.5 * M_PI, 2 * M_PI);
      cairo_line_to(cr, w - 2 - in, h - 1);
      setColor(cr, pass == 0 ? pal::kSun : hex(0xffffff, 0.8));
      cairo_set_line_width(cr, pass == 0 ? 2.6 : 1.0);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    }
  });

  // The foodcart's page dots under the location window: one for each owned location,
  // and the current one laid over its dot.
  addPicture(jobs, "fc_pagedot", 8, 8, [](cairo_t* cr, double, double) {
    ellipse(cr, 4, 4, 2.6, 2.6);
    fillAndOutline(cr, hex(0x7a5a3a, 0.55), 1.0);
  });
  addPicture(jobs, "fc_pagedot_on", 8, 8, [](cairo_t* cr, double, double) {
    ellipse(cr, 4, 4, 3.1, 3.1);
    fillAndOutline(cr, pal::kSun, 1.1);
    ellipse(cr, 3.3, 3.3, 0.9, 0.9);
    setColor(cr, hex(0xffffff, 0.85));
    cairo_fill(cr);
  });

  addPicture(jobs, "lineshadow", 320, 12, [](cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    fillVertical(cr, 0, h - 4, hex(0x3a2418, 0), hex(0x3a2418, 0.45));
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, h - 4, w, 4);
    setColor(cr, pal::kWoodDark);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, h - 4, w, 1);
    setColor(cr, pal::kSun);
    cairo_fill(cr);
  });

  addPicture(jobs, "stats_panel", 320, 160, headerPanel);
  addPicture(jobs, "fc_locpanel", 320, 170, [](cairo_t* cr, double w, double h) {
    headerPanel(cr, w, h);
    // The window where the location thumbnails slide: the slide view centres its
    // slides 139 units below the screen's top, i.e. 75 units into this panel.
    roundedRect(cr, 14, 28, w - 28, 94, 8);
    fillVertical(cr, 28, 122, hex(0x9fdcf5), hex(0xd9f1fb));
    fillAndOutline(cr, hex(0, 0), 1.6);
    caption(cr, "LOCATION", w / 2, 16, 14, pal::kOrange, 200, pal::kOutline, 1.6);
    for (int side : {-1, 1}) {
      double ax = w / 2 + side * 72;
      polygon(cr, {{ax + side * 8, 16}, {ax, 10}, {ax, 22}});
      fillAndOutline(cr, pal::kOrange, 1.3);
    }
  });

  addPicture(jobs, "bg_list", 320, 40,
             [](cairo_t* cr, double w, double h) { listRow(cr, w, h, hex(0xfff7e6), hex(0xf7e6c4), false); });
  addPicture(jobs, "bg_listsel", 320, 40,
             [](cairo_t* cr, double w, double h) { listRow(cr, w, h, hex(0xfff2a8), hex(0xffd76a), true); });
  addPicture(jobs, "bg_list_stats", 320, 20,
             [](cairo_t* cr, double w, double h) { listRow(cr, w, h, hex(0xfffaf0), hex(0xf5e8cc), false); });
  addPicture(jobs, "fc_listbg", 320, 40, [](cairo_t* cr, double w, double h) {
    listRow(cr, w, h, hex(0xf2fbff), hex(0xdcedf2), false);
    cairo_rectangle(cr, 0, 0, 3, h);
    setColor(cr, pal::kSky);
    cairo_fill(cr);
  });
  addPicture(jobs, "fc_check", 30, 30, [](cairo_t* cr, double, double) { checkBox(cr, true); });
  addPicture(jobs, "fc_uncheck", 30, 30, [](cairo_t* cr, double, double) { checkBox(cr, false); });

  addPicture(jobs, "box_summary", 290, 400, [](cairo_t* cr, double w, double h) {
    // Wooden board with a cream card; a red awning band carries the headline.
    panel(cr, 2, 2, w - 4, h - 6, 16, hex(0xb5743f), pal::kWoodDark);
    roundedRect(cr, 12, 44, w - 24, h - 110, 10);
    fillVertical(cr, 44, h - 66, hex(0xfffaf0), hex(0xf6e2b4));
    fillAndOutline(cr, hex(0, 0));
    // Three separators between the figures.
    for (int i = 1; i < 3; ++i) {
      double y = 44 + i * (h - 110) / 3.0;
      cairo_move_to(cr, 30, y);
      cairo_line_to(cr, w - 30, y);
    }
    setColor(cr, hex(0xd9a85b, 0.8));
    cairo_set_line_width(cr, 1.2);
    const double dash[] = {4, 3};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    // Headline band.
    roundedRect(cr, 10, 8, w - 20, 32, 10);
    fillVertical(cr, 8, 40, lighter(pal::kTomato, 0.15), pal::kCherry);
    fillAndOutline(cr, hex(0, 0));
    roundedRect(cr, 16, 11, w - 32, 10, 5);
    setColor(cr, hex(0xffffff, 0.25));
    cairo_fill(cr);
    for (double sx : {26.0, w - 26}) {
      star(cr, sx, 24, 7, 3, 5);
      fillAndOutline(cr, pal::kSun, 1.3);
    }
    // Foot strip for the buttons.
    roundedRect(cr, 12, h - 60, w - 24, 48, 10);
    setColor(cr, hex(0x000000, 0.18));
    cairo_fill(cr);
  });

  addPicture(jobs, "bg_pausegame", 320, 180, [](cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h - 10);
    fillVertical(cr, 0, h - 10, hex(0x23305e, 0.92), hex(0x2f4a8a, 0.92));
    cairo_new_path(cr);
    // Scalloped lower edge like a pulled-down shutter blind.
    cairo_move_to(cr, 0, h - 12);
    for (int i = 0; i < 16; ++i) cairo_arc_negative(cr, i * 20 + 10, h - 12, 10, M_PI, 0);
    cairo_line_to(cr, w, h - 12);
    cairo_close_path(cr);
    setColor(cr, hex(0x2f4a8a, 0.92));
    cairo_fill_preserve(cr);
    setColor(cr, pal::kOutline);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (double y = 30; y < h - 20; y += 14) {
      cairo_move_to(cr, 0, y);
      cairo_line_to(cr, w, y);
    }
    setColor(cr, hex(0xffffff, 0.06));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Pause symbol and texts.
    for (double x : {w / 2 - 10, w / 2 + 3}) {
      roundedRect(cr, x, 42, 8, 26, 2);
      fillAndOutline(cr, pal::kSun, 1.8);
    }
    caption(cr, "PAUSED", w / 2, 94, 38, pal::kSun, 260, pal::kOutline, 2.4);
    centredText(cr, "Tap the top bar to resume", w / 2, 134, 19, pal::kWhite, 230);
    arrow(cr, w - 34, 118, w - 34, 26, pal::kSun, 4);
    arrow(cr, 34, 118, 34, 26, pal::kSun, 4);
  });

  for (bool top : {true, false}) {
    addPicture(jobs, top ? "twitter_top" : "twitter_bottom", 320, 40, [top](cairo_t* cr, double w, double h) {
      double y = top ? 4 : 0, bh = h - 4;
      cairo_new_path(cr);
      if (top) {
        cairo_move_to(cr, 1, h);
        cairo_line_to(cr, 1, y + 12);
        cairo_arc(cr, 13, y + 12, 12, M_PI, 1.5 * M_PI);
        cairo_arc(cr, w - 13, y + 12, 12, 1.5 * M_PI, 2 * M_PI);
        cairo_line_to(cr, w - 1, h);
      } else {
        cairo_move_to(cr, 1, 0);
        cairo_line_to(cr, 1, bh - 12);
        cairo_arc_negative(cr, 13, bh - 12, 12, M_PI, M_PI / 2);
        cairo_arc_negative(cr, w - 13, bh - 12, 12, M_PI / 2, 0);
        cairo_line_to(cr, w - 1, 0);
      }
      cairo_close_path(cr);
      fillVertical(cr, y, y + bh, lighter(pal::kSea, 0.2), darker(pal::kSea, 0.1));
      fillAndOutline(cr, hex(0, 0));
      if (top) {
        // The web view covers this picture from y 20 down and the close
        // button sits at its centre, so the label keeps to the top left.
        speechBubble(cr, 14, 6, 20, 12, 17, 20, pal::kWhite);
        cairo_new_path(cr);
        caption(cr, "Share your day!", 42 + textWidth(cr, "Share your day!", 13) / 2, 12, 13, pal::kWhite, 96);
      } else {
        for (int i = 0; i < 5; ++i) {
          star(cr, w / 2 - 40 + i * 20, 22, 5, 2.2, 5);
          fillAndOutline(cr, pal::kSun, 1.2);
        }
      }
    });
  }

  addPicture(jobs, "alert", 20, 20, [](cairo_t* cr, double w, double h) {
    ellipse(cr, w / 2, h / 2, 8.6, 8.6);
    fillVertical(cr, 1, 19, lighter(pal::kTomato, 0.2), pal::kCherry);
    fillAndOutline(cr, hex(0, 0), 1.6, pal::kWhite);
    ellipse(cr, w / 2, h / 2, 9.8, 9.8);
    setColor(cr, pal::kOutline);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    roundedRect(cr, w / 2 - 1.5, 4.5, 3, 7.5, 1.5);
    setColor(cr, pal::kWhite);
    cairo_fill(cr);
    ellipse(cr, w / 2, 14.8, 1.7, 1.7);
    cairo_fill(cr);
  });
}

}  // namespace ui
