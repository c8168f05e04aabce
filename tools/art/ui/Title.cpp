// Title screen pictures: the logo, the menu buttons, the ribbons and the headings.
#include "Pictures.h"

#include <cmath>

namespace ui {

using namespace art;
namespace pal = art::palette;

namespace {

// Strip of scalloped awning cloth from x0 to x1, top at y, stripes of `stripe` width.
void awning(cairo_t* cr, double x0, double x1, double y, double h, double stripe) {
  auto shape = [&]() {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y + h);
    cairo_line_to(cr, x0 + 8, y);
    cairo_line_to(cr, x1 - 8, y);
    cairo_line_to(cr, x1, y + h);
    int n = int((x1 - x0) / stripe);
    double sw = (x1 - x0) / n;
    for (int i = 0; i < n; ++i) cairo_arc(cr, x1 - i * sw - sw / 2, y + h, sw / 2, 0, M_PI);
    cairo_close_path(cr);
  };
  shape();
  cairo_save(cr);
  cairo_clip_preserve(cr);
  setColor(cr, pal::kCream);
  cairo_fill(cr);
  int n = int((x1 - x0) / stripe);
  double sw = (x1 - x0) / n;
  for (int i = 0; i < n; i += 2) cairo_rectangle(cr, x0 + i * sw, y - 2, sw, h + sw);
  setColor(cr, pal::kTomato);
  cairo_fill(cr);
  cairo_rectangle(cr, x0, y, x1 - x0, h * 0.35);
  setColor(cr, hex(0xffffff, 0.25));
  cairo_fill(cr);
  cairo_restore(cr);
  shape();
  setColor(cr, pal::kOutline);
  cairo_set_line_width(cr, kOutlineWidth);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// The wordmark: bouncy letters along a gentle arc with a thick outline.
void wordmark(cairo_t* cr, const std::string& word, double cx, double baseY, double size, double arc) {
  cairo_select_font_face(cr, "Comic Neue", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  std::vector<double> adv;
  double total = 0;
  for (char ch : word) {
    std::string s(1, ch);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    adv.push_back(e.x_advance * 0.94);
    total += e.x_advance * 0.94;
  }
  auto glyphs = [&](double dy) {
    cairo_new_path(cr);
    double x = cx - total / 2;
    for (size_t i = 0; i < word.size(); ++i) {
      double mid = x + adv[i] / 2;
      double t = (mid - cx) / (total / 2);  // -1 .. 1
      double y = baseY + arc * t * t + dy + ((i % 2) ? -2.5 : 1.5);
      cairo_save(cr);
      cairo_translate(cr, mid, y);
      cairo_rotate(cr, t * 0.16 + ((i % 2) ? 0.05 : -0.05));
      cairo_move_to(cr, -adv[i] / 0.94 / 2, 0);
      std::string s(1, word[i]);
      cairo_text_path(cr, s.c_str());
      cairo_restore(cr);
      x += adv[i];
    }
  };
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Drop shadow.
  glyphs(5);
  setColor(cr, hex(0x000000, 0.3));
  cairo_set_line_width(cr, 12);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  // Dark outline, cream rim, then the warm fill.
  glyphs(0);
  setColor(cr, pal::kOutline);
  cairo_set_line_width(cr, 12);
  cairo_stroke(cr);
  glyphs(0);
  setColor(cr, pal::kCream);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  glyphs(0);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, baseY - size * 0.8, 0, baseY + arc);
  cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.88, 0.35);
  cairo_pattern_add_color_stop_rgb(p, 0.5, 1.0, 0.62, 0.16);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.9, 0.27, 0.17);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Glossy top half of the letters.
  cairo_save(cr);
  glyphs(0);
  cairo_clip(cr);
  cairo_rectangle(cr, cx - total, baseY - size, total * 2, size * 0.42);
  setColor(cr, hex(0xffffff, 0.28));
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

void drawLogo(cairo_t* cr) {
  const double cx = 160, cy = 180;
  // Awning crowning the word.
  awning(cr, cx - 110, cx + 110, cy - 68, 24, 20);
  // Fishball skewer and fries peeking over the awning.
  sticks(cr, cx - 92, cy - 80, 1.7, 1, 1);
  carton(cr, cx + 94, cy - 76, 1.7, 3, 2);
  wordmark(cr, "Munchvale", cx, cy + 18, 66, 10);
  // Ribbon with the strapline.
  double ry = cy + 42, rw = 190, rh = 22;
  for (int side : {-1, 1}) {
    double ex = cx + side * rw / 2;
    polygon(cr, {{ex - side * 6, ry + 5},
                 {ex + side * 20, ry + 5},
                 {ex + side * 12, ry + 5 + rh / 2},
                 {ex + side * 20, ry + 5 + rh},
                 {ex - side * 6, ry + 5 + rh}});
    fillAndOutline(cr, pal::kCherry);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, cx - rw / 2, ry);
  cairo_curve_to(cr, cx - rw / 4, ry + 6, cx + rw / 4, ry + 6, cx + rw / 2, ry);
  cairo_line_to(cr, cx + rw / 2, ry + rh);
  cairo_curve_to(cr, cx + rw / 4, ry + rh + 6, cx - rw / 4, ry + rh + 6, cx - rw / 2, ry + rh);
  cairo_close_path(cr);
  fillVertical(cr, ry, ry + rh, lighter(pal::kTomato, 0.15), pal::kTomato);
  fillAndOutline(cr, hex(0, 0));
  caption(cr, "STREET FOOD TYCOON", cx, ry + rh / 2 + 4, 13, pal::kWhite, rw - 24);
  // Sparkles.
  for (auto [sx, sy, r] :
       {std::tuple{cx - 130.0, cy - 40.0, 6.0}, {cx + 136.0, cy + 44.0, 5.0}, {cx + 124.0, cy - 42.0, 4.0}}) {
    star(cr, sx, sy, r, r * 0.35, 4, 0);
    fillAndOutline(cr, pal::kWhite, 1.2);
  }
}

namespace {

void pillButton(Jobs& jobs, const std::string& name, int w, int h, const Rgb& base, const std::string& label,
                double size, std::function<void(cairo_t*, double, double)> icon = nullptr, double iconW = 0) {
  addPicture(jobs, name, w, h,
             [=](cairo_t* cr, double W, double H) { captionButton(cr, W, H, base, label, false, size, icon, iconW); });
}

void ribbon(cairo_t* cr, double w, double h, bool top, int n = 11) {
  // A string of bunting flags with a small banner knot in the middle.
  double y0 = 4;
  cairo_new_path(cr);
  cairo_move_to(cr, 3, y0);
  cairo_curve_to(cr, w * 0.3, y0 + 5, w * 0.7, y0 + 5, w - 3, y0);
  setColor(cr, pal::kOutline);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  const Rgb colours[] = {pal::kTomato, pal::kSun, pal::kLeaf, pal::kSky, pal::kOrange};
  for (int i = 0; i < n; ++i) {
    double t0 = (i + 0.12) / n, t1 = (i + 0.88) / n;
    auto yAt = [&](double t) { return y0 + 3.75 * 4 * t * (1 - t) * (5.0 / 3.75) * 0.75; };
    double xa = 3 + t0 * (w - 6), xb = 3 + t1 * (w - 6);
    double ya = yAt(t0), yb = yAt(t1);
    double tip = h - 3 - (top ? 0 : 2) - ((i % 2) ? 3 : 0);
    polygon(cr, {{xa, ya}, {xb, yb}, {(xa + xb) / 2, std::min(tip, h - 2.0)}});
    fillAndOutline(cr, colours[(i + (top ? 0 : 2)) % 5], 1.4);
  }
}

}  // namespace

void addTitlePictures(Jobs& jobs) {
  addPicture(jobs, "title", 320, 568, [](cairo_t* cr, double, double) {
    // The logo (designed with its top at y 75) set in at 77 % with its top at y 94: the
    // picture rests on the screen's bottom edge, so on 480-unit screens it is drawn 88
    // units higher and on 568-unit ones stretched to 110 % from the bottom. The skewer
    // and the carton then stay on the screen (their top 6 or 46 units below its top),
    // and the words (y 146 to 229 of the picture) stay clear of the news band at the top
    // and of the Kindle banner beside the menu at both heights.
    cairo_translate(cr, 160, 94);
    cairo_scale(cr, 0.77, 0.77);
    cairo_translate(cr, -160, -75);
    drawLogo(cr);
  });

  const Rgb green = pal::kLeaf, orange = pal::kOrange, blue = pal::kSea;
  pillButton(jobs, "title_button_play", 180, 40, green, "PLAY", 24);
  pillButton(jobs, "title_button_continue", 180, 40, green, "CONTINUE", 22);
  pillButton(jobs, "title_button_newgame", 180, 40, orange, "NEW GAME", 22);
  pillButton(
      jobs, "title_button_options", 48, 40, blue, "", 0,
      [](cairo_t* cr, double x, double y) { trophy(cr, x, y + 0.5, 1.25); }, 26);
  pillButton(
      jobs, "title_button_scores", 78, 40, blue, "SCORES", 15,
      [](cairo_t* cr, double x, double y) { podium(cr, x, y + 1, 0.8); }, 16);
  pillButton(
      jobs, "title_button_rate", 56, 40, pal::kTomato, "RATE", 12,
      [](cairo_t* cr, double x, double y) {
        star(cr, x, y + 0.6, 8, 3.8, 5);
        fillAndOutline(cr, pal::kSun, 1.4);
      },
      14);
  pillButton(jobs, "title_button_help", 56, 40, pal::kTomato, "MORE", 14);

  auto musicIcon = [](cairo_t* cr, double x, double y) { musicNote(cr, x, y + 0.5, 0.95, pal::kSun); };
  auto sfxIcon = [](cairo_t* cr, double x, double y) { speaker(cr, x + 2, y, 0.95, pal::kSun); };
  pillButton(jobs, "title_button_music", 96, 38, blue, "MUSIC", 16, musicIcon, 18);
  pillButton(jobs, "title_button_sfx", 96, 38, blue, "SOUND", 16, sfxIcon, 18);
  for (auto [name, label, icon] : {std::tuple{std::string("title_button_music_off"), std::string("MUSIC"),
                                              std::function<void(cairo_t*, double, double)>(musicIcon)},
                                   std::tuple{std::string("title_button_sfx_off"), std::string("SOUND"),
                                              std::function<void(cairo_t*, double, double)>(sfxIcon)}}) {
    addPicture(jobs, name, 96, 38, [label = label, icon = icon](cairo_t* cr, double W, double H) {
      captionButton(cr, W, H, hex(0x8d969c), label, false, 16, icon, 18);
      // Slash across the icon.
      double x = W / 2 - (textWidth(cr, label, 16) + 21) / 2 + 9;
      cairo_move_to(cr, x - 9, 8);
      cairo_line_to(cr, x + 9, 26);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      strokeOutlined(cr, pal::kTomato, 2.6, 5);
    });
  }

  // The top string spans the screen: the picture is centred on the menu column, 110
  // units from the left edge, so its left 110 units are clear and the flags run from
  // the screen's left edge (x 110 of the picture) to past its right edge.
  addPicture(jobs, "title_decor_top", 440, 22, [](cairo_t* cr, double w, double h) {
    cairo_translate(cr, 106, 0);
    ribbon(cr, w - 106, h, true, 17);
  });
  addPicture(jobs, "title_decor_bottom", 220, 22, [](cairo_t* cr, double w, double) {
    // Mirror of the top strip, flags pointing up from a line, kept to the picture's upper
    // 15 units: on 480-unit screens the food cart of the street stands just below it.
    cairo_translate(cr, 0, 15);
    cairo_scale(cr, 1, -1);
    ribbon(cr, w, 15, false);
  });

  addPicture(jobs, "title_extreme", 130, 44, [](cairo_t* cr, double w, double h) {
    // Slanted banner ribbon with folded tails.
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, -0.08);
    for (int side : {-1, 1}) {
      double ex = side * 56;
      polygon(cr, {{ex, -8}, {ex + side * 8, -8}, {ex + side * 4, 0}, {ex + side * 8, 8}, {ex, 8}});
      fillAndOutline(cr, pal::kCherry, 1.6);
    }
    roundedRect(cr, -56, -15, 112, 26, 4);
    fillVertical(cr, -15, 11, pal::kSun, pal::kOrange);
    fillAndOutline(cr, hex(0, 0), 1.8);
    caption(cr, "EXTREME", 0, -7, 14, pal::kWhite, 100, pal::kCherry, 1.6);
    caption(cr, "EDITION!", 0, 5.5, 12, pal::kCherry, 100, pal::kWhite, 1.2);
  });

  addPicture(jobs, "credits_title", 200, 50, [](cairo_t* cr, double w, double h) {
    // A wooden signboard plate with nail heads.
    roundedRect(cr, 4, 6, w - 8, h - 10, 10);
    fillVertical(cr, 6, h - 4, lighter(pal::kWood, 0.15), pal::kWoodDark);
    fillAndOutline(cr, hex(0, 0));
    roundedRect(cr, 10, 11, w - 20, h - 20, 7);
    setColor(cr, hex(0xffffff, 0.2));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    for (double nx : {16.0, w - 16}) {
      ellipse(cr, nx, h / 2 + 1, 2.6, 2.6);
      fillAndOutline(cr, pal::kSteel, 1.2);
    }
    caption(cr, "CREDITS", w / 2, h / 2 + 1, 28, pal::kSun, w - 50, pal::kOutline, 2.0);
  });
}

}  // namespace ui
