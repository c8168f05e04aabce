// The title mascot, a cheerful fishball on a stick in a paper vendor's hat, in three
// layers of the same size (body with open eyes, closed eyelids for the blink, talking
// mouth), and the charity medal pinned on its chest.
//
// The figure is drawn in its design units (the ball centred at (70, 104), radius 56) and
// set small into the lower right of its 150 x 200 frame: the screens put the frame in
// their bottom-right corner, where it must clear the buttons and texts above and beside
// it, and the title lets the frame's right 20 units run off the screen. So the hat stays
// below y 132 of the frame, the ball right of x 72, and nothing but the resting hand
// passes x 128.
#include "Cast.h"

#include <cmath>

namespace chars {

using namespace art;
namespace pal = art::palette;

namespace {

constexpr int kMascotW = 150, kMascotH = 200;
// Where the design's ball centre sits in the frame, and the design's scale there.
constexpr double kFrameBallX = 97, kFrameBallY = 168, kScale = 0.43;
constexpr double kBallX = 70, kBallY = 104, kBallR = 56;
constexpr double kEyeY = 86, kEyeDx = 19, kEyeRx = 10, kEyeRy = 12.5;
constexpr double kMouthX = 71, kMouthY = 114;

const Rgb kBall = hex(0xf2bd62);
const Rgb kBallDark = hex(0xc47f31);

void strokeIt(cairo_t* cr, double w, const Rgb& c = pal::kOutline) {
  setColor(cr, c);
  cairo_set_line_width(cr, w);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// Fills the current path (and keeps it) with the ball's golden shading.
void fillBallShading(cairo_t* cr) {
  cairo_pattern_t* p = cairo_pattern_create_radial(kBallX - 18, kBallY - 22, 6, kBallX, kBallY, kBallR + 4);
  cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.87, 0.58);
  cairo_pattern_add_color_stop_rgb(p, 0.55, kBall.r, kBall.g, kBall.b);
  cairo_pattern_add_color_stop_rgb(p, 1, kBallDark.r, kBallDark.g, kBallDark.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

void arm(cairo_t* cr, double x0, double y0, double x1, double y1) {
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, (x0 + x1) / 2, y0, x1, (y0 + y1) / 2, x1, y1);
  strokeIt(cr, 9.5);
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, (x0 + x1) / 2, y0, x1, (y0 + y1) / 2, x1, y1);
  strokeIt(cr, 5.5, pal::kCream);
  cairo_new_path(cr);
  cairo_arc(cr, x1, y1, 7.5, 0, 2 * M_PI);
  fillAndOutline(cr, pal::kCream);
}

void drawOpenEyes(cairo_t* cr);

void drawBody(cairo_t* cr) {
  // The skewer.
  cairo_new_path(cr);
  roundedRect(cr, kBallX - 5, kBallY + 30, 10, kMascotH - kBallY - 26, 3);
  fillAndOutline(cr, hex(0xd9a566));
  cairo_new_path(cr);
  cairo_move_to(cr, kBallX - 1.5, kBallY + 60);
  cairo_line_to(cr, kBallX - 1.5, kMascotH);
  strokeIt(cr, 1.6, hex(0xeec48e));

  // Arms: the left one waves, the right one rests on the side.
  arm(cr, kBallX - 46, kBallY + 6, kBallX - 72, kBallY - 58);
  arm(cr, kBallX + 46, kBallY + 12, kBallX + 64, kBallY + 40);

  // The fishball: round, golden, a little speckled, with a shine.
  cairo_new_path(cr);
  cairo_arc(cr, kBallX, kBallY, kBallR, 0, 2 * M_PI);
  fillBallShading(cr);
  strokeIt(cr, 3.8);
  Rng rng(2010);
  for (int i = 0; i < 40; ++i) {
    const double a = rng.range(0, 2 * M_PI), r = std::sqrt(rng.uniform()) * (kBallR - 6);
    const double x = kBallX + std::cos(a) * r, y = kBallY + std::sin(a) * r;
    // Keep the face clean.
    if (std::abs(x - kMouthX) < 36 && y > kEyeY - 18 && y < kMouthY + 18) continue;
    cairo_new_path(cr);
    ellipse(cr, x, y, rng.range(1.0, 2.2), rng.range(0.8, 1.6));
    setColor(cr, Rgb{0.62, 0.36, 0.12, 0.45});
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  ellipse(cr, kBallX - 24, kBallY - 30, 12, 7);
  setColor(cr, Rgb{1, 1, 1, 0.5});
  cairo_fill(cr);
  cairo_new_path(cr);
  ellipse(cr, kBallX - 36, kBallY - 18, 3.5, 2.5);
  setColor(cr, Rgb{1, 1, 1, 0.5});
  cairo_fill(cr);

  // Paper vendor's hat, tilted.
  cairo_save(cr);
  cairo_translate(cr, kBallX + 4, kBallY - kBallR + 4);
  cairo_rotate(cr, 0.12);
  cairo_new_path(cr);
  cairo_move_to(cr, -40, 6);
  cairo_curve_to(cr, -36, -14, -22, -30, 0, -32);
  cairo_curve_to(cr, 22, -30, 36, -14, 40, 6);
  cairo_curve_to(cr, 14, 0, -14, 0, -40, 6);
  cairo_close_path(cr);
  fillAndOutline(cr, pal::kWhite, 3.4);
  cairo_new_path(cr);
  cairo_move_to(cr, -41, 6);
  cairo_curve_to(cr, -14, -2, 14, -2, 41, 6);
  cairo_line_to(cr, 40, -3);
  cairo_curve_to(cr, 14, -10, -14, -10, -40, -3);
  cairo_close_path(cr);
  fillAndOutline(cr, pal::kTomato, 3.2);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, -31);
  cairo_curve_to(cr, 4, -20, 4, -14, 2, -8);
  strokeIt(cr, 1.4, pal::kSteel);
  cairo_restore(cr);

  // Rosy cheeks.
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    ellipse(cr, kMouthX + side * 32, kMouthY - 10, 9, 5.5);
    setColor(cr, Rgb{1.0, 0.42, 0.45, 0.45});
    cairo_fill(cr);
  }
  // Open eyes (the eyelid layer covers them for a blink) and brows.
  drawOpenEyes(cr);
  for (int side : {-1, 1}) {
    const double x = kMouthX + side * kEyeDx;
    cairo_new_path(cr);
    cairo_move_to(cr, x - 7, kEyeY - 18);
    cairo_curve_to(cr, x - 3, kEyeY - 22, x + 3, kEyeY - 22, x + 7, kEyeY - 18);
    strokeIt(cr, 2.8, hex(0x6e3d22));
  }
  // A closed smile (the mouth layer covers it when talking).
  cairo_new_path(cr);
  cairo_move_to(cr, kMouthX - 10, kMouthY);
  cairo_curve_to(cr, kMouthX - 5, kMouthY + 6, kMouthX + 5, kMouthY + 6, kMouthX + 10, kMouthY);
  strokeIt(cr, 2.6);
}

void drawOpenEyes(cairo_t* cr) {
  for (int side : {-1, 1}) {
    const double x = kMouthX + side * kEyeDx;
    cairo_new_path(cr);
    ellipse(cr, x, kEyeY, kEyeRx, kEyeRy);
    fillAndOutline(cr, pal::kWhite, 2.8);
    cairo_new_path(cr);
    cairo_arc(cr, x + 1.5, kEyeY + 1.5, 6.2, 0, 2 * M_PI);
    setColor(cr, hex(0x4a2a16));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, x + 1.5, kEyeY + 1.5, 3.6, 0, 2 * M_PI);
    setColor(cr, hex(0x140c08));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, x + 3.6, kEyeY - 1.6, 2.1, 0, 2 * M_PI);
    setColor(cr, pal::kWhite);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, x - 0.5, kEyeY + 4.5, 1.0, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

// The blink: patches of the ball's colour over the open eyes, with closed lids.
void drawClosedEyes(cairo_t* cr) {
  for (int side : {-1, 1}) {
    const double x = kMouthX + side * kEyeDx;
    // The same shading as the ball, so the patch melts into it.
    cairo_new_path(cr);
    ellipse(cr, x, kEyeY, kEyeRx + 1.8, kEyeRy + 1.8);
    fillBallShading(cr);
    cairo_new_path(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x - 7.5, kEyeY + 1);
    cairo_curve_to(cr, x - 4, kEyeY + 6, x + 4, kEyeY + 6, x + 7.5, kEyeY + 1);
    strokeIt(cr, 2.6);
  }
}

void drawTalkingMouth(cairo_t* cr) {
  const double x = kMouthX, y = kMouthY;
  cairo_new_path(cr);
  cairo_move_to(cr, x - 14, y - 3);
  cairo_curve_to(cr, x - 5, y - 1, x + 5, y - 1, x + 14, y - 3);
  cairo_curve_to(cr, x + 13, y + 11, x + 7, y + 17, x, y + 17);
  cairo_curve_to(cr, x - 7, y + 17, x - 13, y + 11, x - 14, y - 3);
  cairo_close_path(cr);
  setColor(cr, hex(0x7a1f24));
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  ellipse(cr, x + 1, y + 17, 8, 6);
  setColor(cr, hex(0xf07b7b));
  cairo_fill(cr);
  cairo_rectangle(cr, x - 15, y - 6, 30, 7);
  setColor(cr, pal::kWhite);
  cairo_fill(cr);
  cairo_restore(cr);
  strokeIt(cr, 2.4);
}

void drawMedal(cairo_t* cr) {
  // Ribbon: two striped bands meeting behind the disc.
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, 20 + side * 3, 4);
    cairo_line_to(cr, 20 + side * 16, 4);
    cairo_line_to(cr, 20 + side * 7, 34);
    cairo_line_to(cr, 20 - side * 4, 30);
    cairo_close_path(cr);
    fillAndOutline(cr, side < 0 ? hex(0x2f6fd6) : pal::kTomato, 1.8);
    cairo_new_path(cr);
    cairo_move_to(cr, 20 + side * 9.5, 4.5);
    cairo_line_to(cr, 20 + side * 2, 30);
    strokeIt(cr, 2.2, pal::kWhite);
  }
  cairo_new_path(cr);
  roundedRect(cr, 12, 28, 16, 8, 2);
  fillAndOutline(cr, pal::kCoin, 1.6);
  // The disc with a heart.
  cairo_new_path(cr);
  cairo_arc(cr, 20, 42, 12.5, 0, 2 * M_PI);
  cairo_pattern_t* p = cairo_pattern_create_radial(16, 37, 1, 20, 42, 13);
  cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.93, 0.55);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.9, 0.62, 0.1);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  strokeIt(cr, 2.0);
  cairo_new_path(cr);
  cairo_arc(cr, 20, 42, 9, 0, 2 * M_PI);
  strokeIt(cr, 1.2, hex(0xc98a1a));
  cairo_new_path(cr);
  cairo_move_to(cr, 20, 47.5);
  cairo_curve_to(cr, 12, 42, 14.5, 35, 20, 38.5);
  cairo_curve_to(cr, 25.5, 35, 28, 42, 20, 47.5);
  cairo_close_path(cr);
  fillAndOutline(cr, pal::kTomato, 1.3);
  cairo_new_path(cr);
  ellipse(cr, 15.5, 37, 2.4, 1.4);
  setColor(cr, Rgb{1, 1, 1, 0.8});
  cairo_fill(cr);
}

// Draws a layer of the figure from its design units into the frame.
DrawFn inFrame(void (*layer)(cairo_t*)) {
  return [layer](cairo_t* cr, double, double) {
    cairo_translate(cr, kFrameBallX, kFrameBallY);
    cairo_scale(cr, kScale, kScale);
    cairo_translate(cr, -kBallX, -kBallY);
    layer(cr);
  };
}

}  // namespace

void addMascotPictures(Jobs& jobs) {
  addPicture(jobs, "mascot_def", kMascotW, kMascotH, inFrame(drawBody));
  addPicture(jobs, "mascot_eyes", kMascotW, kMascotH, inFrame(drawClosedEyes));
  addPicture(jobs, "mascot_mouth", kMascotW, kMascotH, inFrame(drawTalkingMouth));
  addPicture(jobs, "medal", kMedalW, kMedalH, [](cairo_t* cr, double, double) {
    cairo_scale(cr, kMedalW / 40.0, kMedalH / 56.0);
    drawMedal(cr);
  });
}

// Composite preview: the mascot with its layers and the medal at its pinned place.
void drawMascotPreview(cairo_t* cr, bool eyes, bool mouth, bool medal) {
  using DrawLayer = void (*)(cairo_t*);
  for (auto [on, layer] :
       {std::pair<bool, DrawLayer>{true, drawBody}, {eyes, drawClosedEyes}, {mouth, drawTalkingMouth}}) {
    if (!on) continue;
    cairo_save(cr);
    inFrame(layer)(cr, kMascotW, kMascotH);
    cairo_restore(cr);
  }
  if (medal) {
    cairo_save(cr);
    cairo_translate(cr, kMedalX, kMedalY);
    cairo_scale(cr, kMedalW / 40.0, kMedalH / 56.0);
    drawMedal(cr);
    cairo_restore(cr);
  }
}

}  // namespace chars
