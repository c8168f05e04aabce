// Buttons of the day at the cart, the summary and the to-do list, and the graph toggles.
#include "Pictures.h"

#include <cmath>
#include <optional>

namespace ui {

using namespace art;
namespace pal = art::palette;

namespace {

using Icon = std::function<void(cairo_t*, double, double)>;

// Registers a button and its "_down" pressed look.
void pair(Jobs& jobs, const std::string& name, int w, int h, const Rgb& base, const std::string& label, double size,
          Icon icon = nullptr, double iconW = 0, double radius = -1, std::optional<Rgb> downBase = std::nullopt) {
  for (bool down : {false, true}) {
    Rgb face = down && downBase ? *downBase : base;
    addPicture(jobs, name + (down ? "_down" : ""), w, h, [=](cairo_t* cr, double W, double H) {
      captionButton(cr, W, H, face, label, down, size, icon, iconW, radius);
    });
  }
}

// A round badge button (w == h), with its content drawn at the face's centre.
void roundButton(cairo_t* cr, double d, const Rgb& base, bool down, const Icon& icon) {
  // Pressing lowers the face, its highlight and the icon by 2 while the dark disc behind stays
  // put. For d = 56 the radius is 25.5 and that disc ends at 28 + 1.5 + 25.5 = 55, just inside the
  // picture.
  double off = down ? 2 : 0;
  double r = d / 2 - 2.5;
  ellipse(cr, d / 2, d / 2 + 1.5, r, r);
  fillAndOutline(cr, darker(base, 0.35));
  ellipse(cr, d / 2, d / 2 - 1 + off, r, r);
  fillVertical(cr, 0, d, lighter(down ? darker(base, 0.1) : base, 0.3), darker(base, 0.05));
  // A transparent fill, so this adds only the outline on top of the gradient.
  fillAndOutline(cr, hex(0, 0));
  ellipse(cr, d / 2, d / 2 - r * 0.45 + off, r * 0.62, r * 0.36);
  setColor(cr, hex(0xffffff, down ? 0.15 : 0.35));
  cairo_fill(cr);
  icon(cr, d / 2, d / 2 - 1 + off);
}

void roundPair(Jobs& jobs, const std::string& name, int d, const Rgb& base, Icon icon) {
  for (bool down : {false, true}) {
    addPicture(jobs, name + (down ? "_down" : ""), d, d,
               [=](cairo_t* cr, double W, double) { roundButton(cr, W, base, down, icon); });
  }
}

}  // namespace

void addButtonPictures(Jobs& jobs) {
  pair(
      jobs, "button_buy", 70, 32, pal::kLeaf, "BUY", 18, [](cairo_t* cr, double x, double y) { coin(cr, x, y, 6); }, 13,
      10);
  pair(jobs, "button_go", 70, 32, pal::kOrange, "GO!", 20, nullptr, 0, 10);
  pair(jobs, "button_continue", 110, 40, pal::kLeaf, "CONTINUE", 19);
  addPicture(jobs, "button_share", 80, 40, [](cairo_t* cr, double w, double h) {
    // A label, not a button: the word written on the panel's strip with no face, bevel
    // or frame of its own, and a small arrow to the tweet button beside it.
    caption(cr, "SHARE", w / 2 - 6, h / 2, 13, pal::kCream, w - 28);
    arrow(cr, w - 22, h / 2, w - 8, h / 2, pal::kCream, 2.2);
  });
  pair(
      jobs, "button_twitter", 80, 40, pal::kSky, "TWEET", 16,
      [](cairo_t* cr, double x, double y) {
        speechBubble(cr, x - 8, y - 7, 16, 11, x - 5, y + 8, pal::kWhite);
        cairo_new_path(cr);
      },
      18);

  roundPair(jobs, "button_clean", 56, pal::kSky, [](cairo_t* cr, double x, double y) { sponge(cr, x, y + 3, 1.15); });
  roundPair(jobs, "button_trash", 56, hex(0x8d969c), [](cairo_t* cr, double x, double y) { bin(cr, x, y + 1, 1.2); });
  roundPair(jobs, "button_restock", 36, pal::kLeaf, [](cairo_t* cr, double x, double y) {
    cairo_rectangle(cr, x - 2.8, y - 9, 5.6, 18);
    cairo_rectangle(cr, x - 9, y - 2.8, 18, 5.6);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    fillAndOutline(cr, pal::kWhite, 1.6);
  });
  roundPair(jobs, "button_close", 34, pal::kTomato,
            [](cairo_t* cr, double x, double y) { crossMark(cr, x, y, 15, pal::kWhite); });

  pair(
      jobs, "toggle_revenues", 96, 30, pal::kSea, "REVENUE", 14,
      [](cairo_t* cr, double x, double y) { coin(cr, x, y, 6); }, 13, 9, pal::kOrange);
  pair(
      jobs, "toggle_items", 96, 30, pal::kSea, "ITEMS", 14,
      [](cairo_t* cr, double x, double y) { carton(cr, x, y + 1.5, 0.6, 3, 0); }, 13, 9, pal::kOrange);
  pair(
      jobs, "toggle_ratings", 96, 30, pal::kSea, "RATING", 14,
      [](cairo_t* cr, double x, double y) {
        star(cr, x, y, 6.5, 3, 5);
        fillAndOutline(cr, pal::kSun, 1.2);
      },
      13, 9, pal::kOrange);
}

}  // namespace ui
