// Pictures of the rewards and pointers drawn beside the game's own: the coin that
// flies to the cash figure and bursts from a bought row, the celebration's star and
// spark, the tutorials' pointing hand and the ring round what a page is about.
#include <cmath>

#include "Pictures.h"

namespace ui {

using namespace art;
namespace pal = art::palette;

void addEffectPictures(Jobs& jobs) {
  addPicture(jobs, "fx_coin", 18, 18, [](cairo_t* cr, double w, double h) { coin(cr, w / 2, h / 2, w / 2 - 1.5); });
  addPicture(jobs, "fx_star", 24, 24, [](cairo_t* cr, double w, double h) { goldStar(cr, w / 2, h / 2, w / 2 - 1.5); });
  // A four-pointed white glint with a warm core, for the celebrations' sparkle.
  addPicture(jobs, "fx_spark", 20, 20, [](cairo_t* cr, double w, double h) {
    star(cr, w / 2, h / 2, w / 2 - 0.5, w / 9, 4, 0);
    setColor(cr, hex(0xffffff, 0.95));
    cairo_fill(cr);
    ellipse(cr, w / 2, h / 2, w / 7, h / 7);
    setColor(cr, pal::kSun);
    cairo_fill(cr);
  });
  // The hand points up with its fingertip at the picture's top centre; the game turns it
  // to point any way. An index finger, the thumb at its side and the other fingers
  // curled into the palm, with a white cuff.
  addPicture(jobs, "fx_hand", 40, 48, [](cairo_t* cr, double w, double) {
    const Rgb skin = hex(0xffd9b3), crease = hex(0xc98f64);
    const double cx = w / 2;
    roundedRect(cr, cx - 4.5, 2, 9, 24, 4.5);  // index finger
    fillAndOutline(cr, skin, 1.8);
    roundedRect(cr, cx - 15, 22, 10, 8, 4);  // thumb
    fillAndOutline(cr, skin, 1.8);
    roundedRect(cr, cx - 9, 18, 23, 19, 7);  // the curled fingers and the palm
    fillAndOutline(cr, skin, 1.8);
    setColor(cr, crease);
    cairo_set_line_width(cr, 1.2);
    for (double y : {24.0, 29.0}) {
      cairo_move_to(cr, cx + 5, y);
      cairo_line_to(cr, cx + 12.5, y);
    }
    cairo_stroke(cr);
    roundedRect(cr, cx - 8, 36, 21, 9, 3);  // cuff
    fillAndOutline(cr, pal::kWhite, 1.8);
  });
  // A bright ring with a dark rim, to read on any background.
  addPicture(jobs, "fx_ring", 64, 64, [](cairo_t* cr, double w, double h) {
    const double r = w / 2 - 4;
    ellipse(cr, w / 2, h / 2, r, r);
    setColor(cr, hex(0x3a2418, 0.55));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    ellipse(cr, w / 2, h / 2, r, r);
    setColor(cr, pal::kSun);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
  });
}

}  // namespace ui
