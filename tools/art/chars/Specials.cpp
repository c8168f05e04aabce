// The special characters: each is a look from the same figure plus a costume drawn in
// layers, so that who they are shows at a glance (hats, beards, capes, held things).
#include "Cast.h"

#include <array>
#include <cmath>
#include <vector>

namespace chars {

using namespace art;
namespace pal = art::palette;

namespace {

// Draws the costumes of the special characters and holds the table that describes them.
// costumeLayer() is the way in: it is given one layer of the figure at a time and passes it to the
// function for the look's costume, which draws its part of that layer. A costume function returns
// true where it has taken over a whole body part, such as the torso, head, face or hair, and false
// where it adds to the figure or has nothing to draw. The functions share the helpers below and
// place things relative to kCx, kHeadY and kShoulderY. makeSpecials() fills the table and then
// adjusts a few fields per costume.
constexpr double kEyeY = kHeadY + 4;
constexpr double kMouthY = kHeadY + 20;
constexpr double kShoulderY = 110;
// Y grows downwards, so kTop - 6 lies above the skull and kShoulderY + 16 lies on the chest.
constexpr double kTop = kHeadY - kHeadRy;  // top of the skull

// Declared early because alien() uses it before its definition further down.
double sw(const Ctx& c);

// Uses up the current path, as cairo_fill() clears it. A shape that needs an outline too must be
// built again or filled with cairo_fill_preserve().
void fill(cairo_t* cr, const Rgb& c) {
  setColor(cr, c);
  cairo_fill(cr);
}
// Starts a new path so that no line joins the circle to an earlier point. This also drops whatever
// path was pending, so it can't add a circle to a larger shape; puffs() builds its own sub-paths
// for that reason.
void circle(cairo_t* cr, double x, double y, double r) {
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}

// The optional arguments are ordered by how often the rows need them: a row with a hat must also
// write out extras and build, as m20 does with 0 and 1.1 before Hat::Headband.
Look special(const char* id, bool female, unsigned skin, Hair hair, unsigned hairColor, Top top, unsigned color,
             unsigned color2, Costume costume, unsigned extras = 0, double build = 1.0, Hat hat = Hat::None,
             unsigned hatColor = 0) {
  // Lip colour and the thumbnail fields have no parameter here; makeSpecials() sets them
  // afterwards for the costumes that need other values than the defaults.
  Look l;
  l.id = id;
  l.female = female;
  l.skin = hex(skin);
  l.hair = hair;
  l.hairColor = hex(hairColor);
  l.top = top;
  l.color = hex(color);
  l.color2 = hex(color2);
  l.costume = costume;
  l.extras = extras;
  l.build = build;
  l.hat = hat;
  l.hatColor = hex(hatColor);
  return l;
}

// A tall hat: crown from `bottom` up `height`, brim at the bottom.
void topHat(cairo_t* cr, double bottom, double height, const Rgb& body, const Rgb& band, bool stripes, bool stars) {
  // Both are half widths, measured from kCx: the brim reaches 38 - 23 = 15 past the crown on each
  // side.
  const double w = 23, brim = 38;
  cairo_new_path(cr);
  cairo_move_to(cr, kCx - w, bottom);
  cairo_curve_to(cr, kCx - w - 1, bottom - height * 0.5, kCx - w + 1, bottom - height + 4, kCx - w + 2,
                 bottom - height);
  cairo_curve_to(cr, kCx - 8, bottom - height - 4, kCx + 8, bottom - height - 4, kCx + w - 2, bottom - height);
  cairo_curve_to(cr, kCx + w - 1, bottom - height + 4, kCx + w + 1, bottom - height * 0.5, kCx + w, bottom);
  cairo_close_path(cr);
  setColor(cr, body);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  if (stripes) {
    for (int i = -2; i <= 2; ++i) cairo_rectangle(cr, kCx + i * 9.4 - 2.4, bottom - height - 6, 4.8, height + 8);
    fill(cr, pal::kTomato);
  }
  cairo_new_path(cr);
  // Shade on the right of the crown. The strip runs from kCx + 8 to kCx + 28, past the crown's
  // edge at about kCx + 23, and the clip cuts off the rest.
  cairo_rectangle(cr, kCx + 8, bottom - height - 6, 20, height + 8);
  setColor(cr, Rgb{0, 0, 0, 0.12});
  cairo_fill(cr);
  cairo_restore(cr);
  setColor(cr, pal::kOutline);
  cairo_set_line_width(cr, kOutlineWidth);
  cairo_stroke(cr);
  // Band.
  cairo_new_path(cr);
  // The band's ends lean in by 0.5 towards the top, to follow the sides of the crown.
  cairo_move_to(cr, kCx - w, bottom - 3);
  cairo_line_to(cr, kCx - w + 0.5, bottom - 13);
  cairo_curve_to(cr, kCx - 8, bottom - 15, kCx + 8, bottom - 15, kCx + w - 0.5, bottom - 13);
  cairo_line_to(cr, kCx + w, bottom - 3);
  cairo_curve_to(cr, kCx + 8, bottom - 5, kCx - 8, bottom - 5, kCx - w, bottom - 3);
  cairo_close_path(cr);
  fillAndOutline(cr, band, 1.6);
  if (stars) {
    // Three stars, at 13 to the left, in the middle and 13 to the right, centred in the band
    // between bottom - 3 and bottom - 13.
    for (int i = -1; i <= 1; ++i) {
      star(cr, kCx + i * 13, bottom - 8.5, 4, 1.7, 5);
      fill(cr, pal::kWhite);
    }
  }
  // Brim.
  cairo_new_path(cr);
  // The brim comes last so that it covers the lower edge of the crown.
  cairo_move_to(cr, kCx - brim, bottom);
  cairo_curve_to(cr, kCx - brim + 4, bottom - 8, kCx - 12, bottom - 4, kCx, bottom - 4);
  cairo_curve_to(cr, kCx + 12, bottom - 4, kCx + brim - 4, bottom - 8, kCx + brim, bottom);
  cairo_curve_to(cr, kCx + brim - 6, bottom + 6, kCx - brim + 6, bottom + 6, kCx - brim, bottom);
  cairo_close_path(cr);
  // The stripes flag also chooses the brim's colour: a striped hat gets a blue brim instead of one
  // in the body colour, which is white for uncleSam().
  fillAndOutline(cr, stripes ? hex(0x2c4aa8) : body);
}

// A fluffy white band or trim (fur, beard): a chain of round puffs.
void puffs(cairo_t* cr, const std::vector<std::array<double, 3>>& blobs, const Rgb& c) {
  // Builds all the circles as one path. The new sub-path before each arc stops cairo from joining
  // one circle to the next with a line. It is a lambda because both the stroke and the fill clear
  // the path, so it has to be built twice.
  auto all = [&] {
    cairo_new_path(cr);
    for (auto& b : blobs) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, b[0], b[1], b[2], 0, 2 * M_PI);
    }
  };
  all();
  setColor(cr, pal::kOutline);
  // The outline is stroked first at double width and the fill then covers its inner half, along
  // with the lines where puffs overlap. What remains is one outline of the normal width round the
  // whole group. Filling puff by puff would leave circles showing inside.
  cairo_set_line_width(cr, kOutlineWidth * 2);
  cairo_stroke(cr);
  all();
  fill(cr, c);
  // Every second puff gets a small shadow, starting with the first, so a single puff has one too.
  // The arc runs from 36 to 144 degrees, which is the underside as y grows downwards. A puff of
  // radius 9 gets an arc of radius 4.95, set 2.25 below its centre.
  for (size_t i = 0; i < blobs.size(); i += 2) {
    cairo_new_path(cr);
    cairo_arc(cr, blobs[i][0], blobs[i][1] + blobs[i][2] * 0.25, blobs[i][2] * 0.55, M_PI * 0.2, M_PI * 0.8);
    strokeLine(cr, 1.1, darker(c, 0.14));
  }
}

// A big round beard with a moustache, leaving the mouth free.
void bigBeard(const Ctx& c, const Rgb& col, double length) {
  cairo_t* cr = c.cr;
  std::vector<std::array<double, 3>> b;
  // Nine puffs along a half ellipse from the left cheek, under the chin, to the right cheek. The
  // angle falls from pi to 0, so i = 0 sits at the left at kHeadY + 12 and i = 4 at the bottom.
  // With length 34 that lowest centre is at kHeadY + 12 + 30 = kHeadY + 42.
  for (int i = 0; i <= 8; ++i) {
    const double t = i / 8.0, a = M_PI * (1.0 - t);
    b.push_back({kCx + std::cos(a) * (kHeadRx + 1), kHeadY + 12 + std::sin(a) * (length - 4), 9});
  }
  // Four larger puffs fill the middle, which the curve above leaves open. They sit at about -14,
  // -5, 5 and 14 from kCx, and with length 34 at kHeadY + 32.7.
  for (int i = 0; i < 4; ++i) b.push_back({kCx - 14 + i * 9.3, kHeadY + 14 + length * 0.55, 10});
  // Two small puffs at the sides of the head carry the beard up towards the ears. They go in the
  // same list as the others, so the outline runs round the beard as one shape.
  b.push_back({kCx - kHeadRx + 1, kHeadY + 2, 7});
  b.push_back({kCx + kHeadRx - 1, kHeadY + 2, 7});
  puffs(cr, b, col);
  // The mouth shows through a gap above the beard.
  if (c.face != Face::Back) {
    cairo_save(cr);
    cairo_new_path(cr);
    // This first ellipse becomes the clip, and cairo_clip() clears the path, so the same ellipse
    // is built again below to be filled with skin.
    ellipse(cr, kCx, kMouthY + 3, 11, 7.5);
    cairo_clip(cr);
    cairo_new_path(cr);
    ellipse(cr, kCx, kMouthY + 3, 11, 7.5);
    fill(cr, c.look.skin);
    // The beard has just covered the mouth, so it is drawn a second time on the patch of skin. The
    // clip cuts off whatever reaches past the 11 by 7.5 ellipse.
    drawMouth(c);
    cairo_restore(cr);
    // Moustache.
    const double y = kMouthY - 5;
    // The two halves are mirror images through side and meet at kCx, just under the nose. They
    // come after the clip is lifted, since they reach 18 to each side and the gap is 11.
    for (int side : {-1, 1}) {
      cairo_new_path(cr);
      cairo_move_to(cr, kCx, y - 1);
      cairo_curve_to(cr, kCx + side * 6, y - 6, kCx + side * 16, y - 4, kCx + side * 18, y + 3);
      cairo_curve_to(cr, kCx + side * 12, y + 5, kCx + side * 5, y + 4, kCx, y + 1);
      cairo_close_path(cr);
      fillAndOutline(cr, col);
    }
  }
}

// A group of one puff, which gives the pompom the same outline and shadow as the fur bands it
// hangs from.
void fluffyPompom(cairo_t* cr, double x, double y, double r) { puffs(cr, {{x, y, r}}, pal::kWhite); }

// Leaves a closed zigzag path for the caller to fill. Even points lie on the full ellipse and odd
// ones are pulled in by depth: with 16 teeth and depth 0.12 there is a point every 11.25 degrees,
// and the odd ones sit at 0.88 of the radius. Here teeth must be above zero, because the angle is
// divided by it.
void jaggedFur(cairo_t* cr, double cx, double cy, double rx, double ry, int teeth, double depth) {
  cairo_new_path(cr);
  for (int i = 0; i <= teeth * 2; ++i) {
    const double a = i * M_PI / teeth;
    const double r = (i % 2 == 0) ? 1.0 : 1.0 - depth;
    const double x = cx + std::cos(a) * rx * r, y = cy + std::sin(a) * ry * r;
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

// Shared by the two jerseys so that their numbers keep one size and rim width. The caller picks y,
// which is lower on the back to leave room for the name above.
void numberOnChest(cairo_t* cr, const std::string& n, double y, const Rgb& fillC, const Rgb& rim) {
  outlinedText(cr, n, kCx, y, 30, fillC, rim, 1.8, 0.5);
}

// The fixed seed gives each costume a scatter of its own that starts from the same point for every
// face. At most n sparkles appear, as those that fall on the face are dropped and not replaced.
void sparkles(cairo_t* cr, unsigned seed, int n, const Rgb& c, double x0 = 6, double x1 = 134, double y0 = 8,
              double y1 = 180) {
  Rng rng(seed);
  for (int i = 0; i < n; ++i) {
    double x = rng.range(x0, x1), y = rng.range(y0, y1);
    // The clear zone is 76 wide and 80 high. A dropped sparkle has used two random numbers but not
    // the third, for its size, so changing these limits also moves the sparkles that follow.
    if (std::abs(x - kCx) < 38 && y > 40 && y < 120) continue;  // keep the face clear
    drawSparkle(cr, x, y, rng.range(2.5, 5), c);
  }
}

// A hand (fist) at (x, y).
void fist(cairo_t* cr, double x, double y, const Rgb& skin, double r = 7) {
  // The box is 2r wide and 1.8r high: 14 by 12.6 for the default radius of 7.
  cairo_new_path(cr);
  roundedRect(cr, x - r, y - r * 0.9, 2 * r, 1.8 * r, r * 0.7);
  fillAndOutline(cr, skin);
  for (int i = 0; i < 3; ++i) {
    cairo_new_path(cr);
    // Three finger lines spread evenly across the fist, 3 in from each side. With r = 7 they are 4
    // apart, at x - 4, x and x + 4. The radius must stay above 3, or the lines fall together or
    // swap sides.
    cairo_move_to(cr, x - r + 3 + i * (2 * r - 6) / 2.0, y - r * 0.9 + 1);
    cairo_line_to(cr, x - r + 3 + i * (2 * r - 6) / 2.0, y - r * 0.2);
    strokeLine(cr, 1.1, mix(skin, hex(0x5a2a1a), 0.4));
  }
}

// ---------------------------------------------------------------------------------
// One function per costume; each handles the layers it needs.

bool baron(const Ctx& c, Layer l) {
  cairo_t* cr = c.cr;
  switch (l) {
    case Layer::OverTorso:
      // The waistcoat, chain and pin belong to the front alone, so the back view adds nothing to
      // the torso.
      if (!c.back()) {
        // Waistcoat with a gold watch chain and a diamond pin.
        cairo_new_path(cr);
        cairo_move_to(cr, kCx - 12, kShoulderY + 16);
        // The lower corners lie 4 below the picture's bottom edge, which keeps the closing line of
        // the outline out of sight. Other clothes here end at kHeight + 4 for the same reason.
        cairo_line_to(cr, kCx - 14, kHeight + 4);
        cairo_line_to(cr, kCx + 14, kHeight + 4);
        cairo_line_to(cr, kCx + 12, kShoulderY + 16);
        cairo_line_to(cr, kCx, kShoulderY + 34);
        cairo_close_path(cr);
        fillAndOutline(cr, hex(0x8a1f2c), 1.6);
        for (double y : {kShoulderY + 44, kShoulderY + 56, kShoulderY + 68}) {
          circle(cr, kCx, y, 1.8);
          fillAndOutline(cr, pal::kSun, 1.0);
        }
        cairo_new_path(cr);
        // The chain starts at kShoulderY + 56, the height of the middle button, so it seems to
        // hang from it.
        cairo_move_to(cr, kCx, kShoulderY + 56);
        cairo_curve_to(cr, kCx + 6, kShoulderY + 66, kCx + 10, kShoulderY + 66, kCx + 13, kShoulderY + 58);
        strokeLine(cr, 1.8, pal::kCoin);
        star(cr, kCx - 22, kShoulderY + 22, 4.5, 2, 4, 0);
        fillAndOutline(cr, hex(0xbfefff), 1.0);
      }
      return false;
    case Layer::OverFace:
      if (!c.back()) {
        // Monocle on the right eye, on a gold cord.
        circle(cr, kCx + 11, kEyeY, 8);
        // A faint white at 0.2 lets the eye show through the glass. The path is kept so that the
        // gold rim follows the same circle.
        setColor(cr, Rgb{1, 1, 1, 0.2});
        cairo_fill_preserve(cr);
        strokeLine(cr, 2.2, pal::kCoin);
        cairo_new_path(cr);
        cairo_move_to(cr, kCx + 16, kEyeY + 6);
        cairo_curve_to(cr, kCx + 24, kEyeY + 24, kCx + 18, kShoulderY + 6, kCx + 24, kShoulderY + 14);
        strokeLine(cr, 1.2, pal::kCoin);
      }
      return false;
    case Layer::HatLayer:
      // The brim lies at kHeadY - 16 and the crown rises 40 above it, to kHeadY - 56. The row for
      // this costume gets a smaller thumbnail scale to make room for that height.
      topHat(cr, kHeadY - 16, 40, hex(0x22222c), hex(0xb8202f), false, false);
      if (!c.back()) {
        // A coin tucked into the band.
        circle(cr, kCx + 13, kHeadY - 26, 4.5);
        fillAndOutline(cr, pal::kCoin, 1.3);
      }
      return false;
    default:
      return false;
  }
}

bool champ(const Ctx& c, Layer l) {
  cairo_t* cr = c.cr;
  const Rgb glove = hex(0xd9262f);
  // Both gloves, used for the front and the back view alike. The hands hang 40 to each side of
  // kCx.
  auto gloves = [&] {
    for (int side : {-1, 1}) {
      const double x = kCx + side * 40, y = 146;
      cairo_new_path(cr);
      // The white cuff goes first. It starts at y + 22 and the glove ends at y + 24, so the glove
      // overlaps it by 2 and no gap shows.
      cairo_move_to(cr, x - 10, y + 22);
      cairo_line_to(cr, x - 10, y + 34);
      cairo_line_to(cr, x + 10, y + 34);
      cairo_line_to(cr, x + 10, y + 22);
      cairo_close_path(cr);
      fillAndOutline(cr, pal::kWhite);
      cairo_new_path(cr);
      cairo_move_to(cr, x - 12, y + 24);
      cairo_curve_to(cr, x - 18, y + 10, x - 16, y - 16, x, y - 16);
      cairo_curve_to(cr, x + 16, y - 16, x + 18, y + 10, x + 12, y + 24);
      cairo_close_path(cr);
      fillAndOutline(cr, glove);
      cairo_new_path(cr);
      // The crease is mirrored through side, so the thumb lies on the inner side of each glove:
      // for the right-hand one it starts at x - 12, towards the body.
      cairo_move_to(cr, x - side * 12, y + 6);
      cairo_curve_to(cr, x - side * 4, y + 2, x - side * 2, y - 6, x - side * 4, y - 12);
      strokeLine(cr, 1.6, darker(glove, 0.35));
      cairo_new_path(cr);
      // Not mirrored: both gloves shine at the upper left, as if lit from the same side.
      ellipse(cr, x - 4, y - 8, 4, 2.5);
      fill(cr, Rgb{1, 1, 1, 0.45});
    }
  };
  switch (l) {
    case Layer::OverTorso:
      if (!c.back()) {
        cairo_new_path(cr);
        // A lightning bolt for the front of the shirt; the back carries the title instead.
        polygon(cr, {{kCx + 4, kShoulderY + 18},
                     {kCx - 10, kShoulderY + 42},
                     {kCx - 1, kShoulderY + 42},
                     {kCx - 6, kShoulderY + 64},
                     {kCx + 11, kShoulderY + 34},
                     {kCx + 2, kShoulderY + 34},
                     {kCx + 8, kShoulderY + 18}});
        fillAndOutline(cr, pal::kSun, 1.6);
      } else {
        outlinedText(cr, "CHAMP", kCx, kShoulderY + 48, 15, pal::kSun, pal::kOutline, 1.4, 0.5);
      }
      return false;
    case Layer::OverFace:
      if (c.back()) return false;
      // A plaster on the nose.
      cairo_save(cr);
      // Moving the origin to the nose first makes the plaster turn about its own middle. With y
      // growing downwards, -0.3 radians lifts its right end by about 17 degrees.
      cairo_translate(cr, kCx + 1, kHeadY + 9);
      cairo_rotate(cr, -0.3);
      cairo_new_path(cr);
      roundedRect(cr, -6, -2.2, 12, 4.4, 1.5);
      fillAndOutline(cr, hex(0xf4d7b0), 1.2);
      cairo_restore(cr);
      return false;
    case Layer::Front:
      // The front layer draws the gloves in both views, without a test for the back.
      gloves();
      return false;
    default:
      return false;
  }
}

bool alien(const Ctx& c, Layer l) {
  cairo_t* cr = c.cr;
  const Rgb skin = c.look.skin;
  switch (l) {
    case Layer::Head:
      // A tall smooth dome, no ears.
      cairo_new_path(cr);
      // The outline goes over the dome, down the right cheek to the chin and up the left one. The
      // curves over the top are pulled to kTop - 16, which makes the skull taller than the usual
      // head.
      cairo_move_to(cr, kCx - kHeadRx - 2, kHeadY - 2);
      cairo_curve_to(cr, kCx - kHeadRx - 6, kTop - 16, kCx + kHeadRx + 6, kTop - 16, kCx + kHeadRx + 2, kHeadY - 2);
      cairo_curve_to(cr, kCx + kHeadRx, kHeadY + 18, kCx + 10, kHeadY + kHeadRy, kCx, kHeadY + kHeadRy);
      cairo_curve_to(cr, kCx - 10, kHeadY + kHeadRy, kCx - kHeadRx, kHeadY + 18, kCx - kHeadRx - 2, kHeadY - 2);
      cairo_close_path(cr);
      fillAndOutline(cr, skin);
      cairo_new_path(cr);
      ellipse(cr, kCx - 12, kTop - 2, 8, 4);
      fill(cr, Rgb{1, 1, 1, 0.35});
      if (c.back()) {
        // A ridge of spots down the middle of the dome (spots side by side read as eyes).
        for (int i = 0; i < 4; ++i) {
          circle(cr, kCx, kHeadY - 20 + i * 9, 2.8 - i * 0.45);
          fill(cr, darker(skin, 0.15));
        }
      }
      // The head is complete here, and returning true keeps a normal head from being drawn as
      // well.
      return true;
    case Layer::Face: {
      // Big glossy almond eyes.
      for (int side : {-1, 1}) {
        // Each eye is drawn round its own origin and turned by 0.38 radians, mirrored through
        // side, so the outer corners of both eyes point down.
        const double ex = kCx + side * 12, ey = kEyeY - 1;
        cairo_save(cr);
        cairo_translate(cr, ex, ey);
        cairo_rotate(cr, side * 0.38);
        cairo_new_path(cr);
        if (c.face == Face::Smile) {
          cairo_move_to(cr, -8, 2);
          cairo_curve_to(cr, -5, -6, 5, -6, 8, 2);
          // This branch leaves the loop pass early, so it must undo the save itself; otherwise the
          // second eye would be placed relative to the first. The path keeps its place after the
          // restore, so it can still be stroked.
          cairo_restore(cr);
          strokeLine(cr, 3.0);
          continue;
        }
        // The eyes are squeezed from 8 to 6 high for the startled face.
        const double ry = c.face == Face::Argh ? 6 : 8;
        ellipse(cr, 0, 0, 9, ry);
        setColor(cr, hex(0x121826));
        cairo_fill_preserve(cr);
        setColor(cr, pal::kOutline);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        const double hx = c.face == Face::Idle ? -4 : 2;
        ellipse(cr, hx, -3, 3, 2.2);
        fill(cr, pal::kWhite);
        circle(cr, hx - 3, 2.5, 1.2);
        fill(cr, Rgb{1, 1, 1, 0.7});
        if (c.face == Face::Idle) {
          cairo_rectangle(cr, -10, -10, 20, 9);
          ellipse(cr, 0, 0, 9, ry);
          cairo_new_path(cr);
          // The drooping lid is a block of skin colour over the upper half of the eye. The clip is
          // 0.8 larger than the eye on every side, so the lid also covers the eye's outline there,
          // and the block ends at -0.5, where the lid line is drawn.
          cairo_save(cr);
          ellipse(cr, 0, 0, 9.8, ry + 0.8);
          cairo_clip(cr);
          cairo_rectangle(cr, -11, -11, 22, 10.5);
          fill(cr, skin);
          cairo_restore(cr);
          cairo_move_to(cr, -9, -0.5);
          cairo_line_to(cr, 9, -0.5);
          strokeLine(cr, 1.8);
        }
        if (c.face == Face::Argh) {
          cairo_new_path(cr);
          // The brow slopes by side. For the right eye it runs from (-10, -12) to (10, -6) before
          // the turn, so the inner end is the higher one on both sides, which gives a worried
          // look.
          cairo_move_to(cr, -10, -9 - side * 3);
          cairo_line_to(cr, 10, -9 + side * 3);
          strokeLine(cr, 2.6);
        }
        cairo_restore(cr);
      }
      // Cheeks and mouth come from the shared figure code, since returning true makes this
      // function answer for the whole face.
      drawCheeks(c);
      drawMouth(c);
      return true;
    }
    case Layer::OverTorso:
      // Space suit: a high silver collar and a ringed planet badge.
      cairo_new_path(cr);
      // The collar is drawn in both views; the badge and the stripe below it are for the front.
      cairo_move_to(cr, kCx - 22, kShoulderY - 4);
      cairo_line_to(cr, kCx - 16, kShoulderY - 12);
      cairo_line_to(cr, kCx + 16, kShoulderY - 12);
      cairo_line_to(cr, kCx + 22, kShoulderY - 4);
      cairo_curve_to(cr, kCx + 10, kShoulderY + 4, kCx - 10, kShoulderY + 4, kCx - 22, kShoulderY - 4);
      cairo_close_path(cr);
      fillAndOutline(cr, hex(0x9fb0c8), 1.6);
      if (!c.back()) {
        circle(cr, kCx + 22, kShoulderY + 30, 7);
        fillAndOutline(cr, hex(0xff8c2b), 1.5);
        cairo_save(cr);
        cairo_translate(cr, kCx + 22, kShoulderY + 30);
        cairo_rotate(cr, -0.4);
        // The ring is built in the tilted frame and stroked after the restore. Cairo keeps path
        // points where they were placed, so the tilt stays.
        ellipse(cr, 0, 0, 12, 3.5);
        cairo_restore(cr);
        strokeLine(cr, 1.8, pal::kSun);
        cairo_new_path(cr);
        // The stripe stops 16 short of the shoulder width on each side, which keeps it off the
        // arms.
        cairo_move_to(cr, kCx - sw(c) + 16, kShoulderY + 48);
        cairo_line_to(cr, kCx + sw(c) - 16, kShoulderY + 48);
        strokeLine(cr, 3, hex(0x6cf0c2));
      }
      return false;
    case Layer::HatLayer:
      for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, kCx + side * 9, kTop - 6);
        cairo_curve_to(cr, kCx + side * 12, kTop - 20, kCx + side * 22, kTop - 26, kCx + side * 24, kTop - 34);
        // The stalk is stroked twice along the same curve: 4.4 wide in the default line colour,
        // then 2.2 wide in skin colour, which leaves an edge of 1.1 on each side. The path is
        // built again in between because the stroke clears it.
        strokeLine(cr, 4.4);
        cairo_new_path(cr);
        cairo_move_to(cr, kCx + side * 9, kTop - 6);
        cairo_curve_to(cr, kCx + side * 12, kTop - 20, kCx + side * 22, kTop - 26, kCx + side * 24, kTop - 34);
        strokeLine(cr, 2.2, skin);
        circle(cr, kCx + side * 24, kTop - 36, 5.5);
        fillAndOutline(cr, hex(0xfff36b));
        circle(cr, kCx + side * 24 - 1.8, kTop - 38, 1.6);
        fill(cr, pal::kWhite);
      }
      return false;
    default:
      return false;
  }
}

// Used as half the width of the shoulders: the costumes add it to kCx and subtract it from kCx to
// reach the two sides, so clothes follow the build of the figure.
double sw(const Ctx& c) { return c.shoulder(); }

bool count(const Ctx& c, Layer l) {
  cairo_t* cr = c.cr;
  const Rgb capeOut = hex(0x1c1826), capeIn = hex(0xc0182b);
  switch (l) {
    case Layer::Behind: {
      // The standing collar of the cape rises behind the head.
      cairo_new_path(cr);
      cairo_move_to(cr, kCx - 20, kShoulderY + 2);
      cairo_line_to(cr, kCx - 56, kHeadY - 26);
      cairo_curve_to(cr, kCx - 40, kHeadY - 18, kCx - 34, kHeadY - 18, kCx - 30, kHeadY - 30);
      cairo_curve_to(cr, kCx - 10, kHeadY - 8, kCx + 10, kHeadY - 8, kCx + 30, kHeadY - 30);
      cairo_curve_to(cr, kCx + 34, kHeadY - 18, kCx + 40, kHeadY - 18, kCx + 56, kHeadY - 26);
      cairo_line_to(cr, kCx + 20, kShoulderY + 2);
      cairo_close_path(cr);
      // From the front one sees the red lining of the collar, and from the back its dark outside.
      fillAndOutline(cr, c.back() ? capeOut : capeIn);
      return false;
    }
    case Layer::OverTorso: {
      if (c.back()) {
        // The cape covers the back.
        cairo_new_path(cr);
        // The cape starts 22 from the middle at the neck and widens to 8 past the shoulders at the
        // hem, so it hides the torso behind it.
        cairo_move_to(cr, kCx - 22, kShoulderY - 6);
        cairo_curve_to(cr, kCx - sw(c) - 4, kShoulderY, kCx - sw(c) - 6, kShoulderY + 40, kCx - sw(c) - 8, kHeight + 4);
        cairo_line_to(cr, kCx + sw(c) + 8, kHeight + 4);
        cairo_curve_to(cr, kCx + sw(c) + 6, kShoulderY + 40, kCx + sw(c) + 4, kShoulderY, kCx + 22, kShoulderY - 6);
        cairo_close_path(cr);
        fillAndOutline(cr, capeOut);
        // The step of 2 gives -1 and 1, so there is one fold on each side and none in the middle.
        for (int i = -1; i <= 1; i += 2) {
          cairo_new_path(cr);
          cairo_move_to(cr, kCx + i * 14, kShoulderY + 10);
          cairo_curve_to(cr, kCx + i * 18, kShoulderY + 40, kCx + i * 20, kShoulderY + 60, kCx + i * 22, kHeight);
          strokeLine(cr, 1.4, lighter(capeOut, 0.25));
        }
        return false;
      }
      // Cape edges over the shoulders, red lining showing.
      for (int side : {-1, 1}) {
        // Two shapes per side, the red lining first and the dark outer cloth over it. At the hem
        // the lining spans sw - 10 to sw + 8 and the cloth sw + 1 to sw + 8, so a strip of red 11
        // wide stays visible on the inner side.
        cairo_new_path(cr);
        cairo_move_to(cr, kCx + side * 20, kShoulderY - 4);
        cairo_curve_to(cr, kCx + side * (sw(c) + 4), kShoulderY, kCx + side * (sw(c) + 6), kShoulderY + 40,
                       kCx + side * (sw(c) + 8), kHeight + 4);
        cairo_line_to(cr, kCx + side * (sw(c) - 10), kHeight + 4);
        cairo_curve_to(cr, kCx + side * (sw(c) - 12), kShoulderY + 40, kCx + side * 30, kShoulderY + 10,
                       kCx + side * 20, kShoulderY - 4);
        cairo_close_path(cr);
        fillAndOutline(cr, capeIn);
        cairo_new_path(cr);
        cairo_move_to(cr, kCx + side * 22, kShoulderY - 4);
        cairo_curve_to(cr, kCx + side * (sw(c) + 4), kShoulderY, kCx + side * (sw(c) + 6), kShoulderY + 40,
                       kCx + side * (sw(c) + 8), kHeight + 4);
        cairo_line_to(cr, kCx + side * (sw(c) + 1), kHeight + 4);
        cairo_curve_to(cr, kCx + side * (sw(c) - 1), kShoulderY + 40, kCx + side * 34, kShoulderY + 6, kCx + side * 22,
                       kShoulderY - 4);
        cairo_close_path(cr);
        fillAndOutline(cr, capeOut, 1.6);
      }
      // The ketchup-drop medallion on a gold chain.
      cairo_new_path(cr);
      cairo_move_to(cr, kCx - 14, kShoulderY);
      cairo_curve_to(cr, kCx - 10, kShoulderY + 20, kCx + 10, kShoulderY + 20, kCx + 14, kShoulderY);
      strokeLine(cr, 1.6, pal::kCoin);
      circle(cr, kCx, kShoulderY + 24, 8);
      fillAndOutline(cr, pal::kCoin, 1.6);
      cairo_new_path(cr);
      // The drop runs from kShoulderY + 18 to kShoulderY + 29, inside the disc, which spans
      // kShoulderY + 16 to kShoulderY + 32.
      cairo_move_to(cr, kCx, kShoulderY + 18);
      cairo_curve_to(cr, kCx + 5, kShoulderY + 24, kCx + 5, kShoulderY + 29, kCx, kShoulderY + 29);
      cairo_curve_to(cr, kCx - 5, kShoulderY + 29, kCx - 5, kShoulderY + 24, kCx, kShoulderY + 18);
      cairo_close_path(cr);
      fill(cr, pal::kTomato);
      return false;
    }
    case Layer::OverFace: {
      if (c.back()) return false;
      // Fangs: over the lip when the mouth is shut, inside it when open.
      double y = kMouthY + 1;
      // The start value holds for a face without a line of its own below. Each face moves the
      // roots of the fangs to suit its mouth, between kMouthY - 1 for talking and kMouthY + 2 for
      // idle.
      if (c.face == Face::Talk) y = kMouthY - 1;
      if (c.face == Face::Smile) y = kMouthY;
      if (c.face == Face::Argh) y = kMouthY + 0.5;
      if (c.face == Face::Idle) y = kMouthY + 2;
      for (int side : {-1, 1}) {
        // The smile is wider, so the fangs stand 6 from the middle instead of 4.5. Each one is 4
        // wide and 5 long.
        const double x = kCx + side * (c.face == Face::Smile ? 6 : 4.5);
        cairo_new_path(cr);
        cairo_move_to(cr, x - 2, y);
        cairo_line_to(cr, x + 2, y);
        cairo_line_to(cr, x, y + 5);
        cairo_close_path(cr);
        fillAndOutline(cr, pal::kWhite, 1.1);
      }
      return false;
    }
    case Layer::Hair: {
      // From behind there is no hairline to show, so this costume reports the layer as not drawn.
      if (c.back()) return false;
      // Slicked black hair with a sharp widow's peak.
      const Rgb h = c.look.hairColor;
      cairo_new_path(cr);
      // The upper edge goes over the skull from side to side. The lower edge comes back along the
      // forehead, pulled up to kHeadY - 22 on both sides and down to a point at kHeadY - 12 in the
      // middle.
      cairo_move_to(cr, kCx - kHeadRx - 1, kHeadY - 2);
      cairo_curve_to(cr, kCx - kHeadRx - 3, kTop - 5, kCx - 14, kTop - 7, kCx, kTop - 7);
      cairo_curve_to(cr, kCx + 14, kTop - 7, kCx + kHeadRx + 3, kTop - 5, kCx + kHeadRx + 1, kHeadY - 2);
      cairo_curve_to(cr, kCx + 22, kHeadY - 14, kCx + 12, kHeadY - 22, kCx, kHeadY - 12);
      cairo_curve_to(cr, kCx - 12, kHeadY - 22, kCx - 22, kHeadY - 14, kCx - kHeadRx - 1, kHeadY - 2);
      cairo_close_path(cr);
      fillAndOutline(cr, h);
      cairo_new_path(cr);
      cairo_move_to(cr, kCx - 14, kTop + 2);
      cairo_curve_to(cr, kCx - 6, kTop - 3, kCx + 6, kTop - 3, kCx + 14, kTop + 2);
      strokeLine(cr, 2.2, hex(0x5a5a78));
      return true;
    }
    default:
      return false;
  }
}

bool hoopster(const Ctx& c, Layer l) {
  cairo_t* cr = c.cr;
  switch (l) {
    case Layer::OverTorso: {
      const Rgb trim = pal::kSun;
      // Jersey trim round the neck and the armholes.
      cairo_new_path(cr);
      // The neckline is pulled down to 14 below the shoulder line in front and to 6 at the back.
      cairo_move_to(cr, kCx - 15, kShoulderY - 3);
      cairo_curve_to(cr, kCx - 13, kShoulderY + (c.back() ? 6 : 14), kCx + 13, kShoulderY + (c.back() ? 6 : 14),
                     kCx + 15, kShoulderY - 3);
      strokeLine(cr, 3.2, trim);
      for (int side : {-1, 1}) {
        // The armhole trims end at sw - 14, so they move outwards with a broader build.
        cairo_new_path(cr);
        cairo_move_to(cr, kCx + side * 26, kShoulderY - 3);
        cairo_curve_to(cr, kCx + side * 26, kShoulderY + 16, kCx + side * (sw(c) - 16), kShoulderY + 22,
                       kCx + side * (sw(c) - 14), kShoulderY + 34);
        strokeLine(cr, 3.2, trim);
      }
      // The number sits 6 lower on the back, below the name, which is placed at kShoulderY + 24.
      numberOnChest(cr, "23", kShoulderY + (c.back() ? 56 : 50), pal::kWhite, hex(0x3a1f6e));
      if (c.back()) outlinedText(cr, "HANK", kCx, kShoulderY + 24, 12, pal::kWhite, hex(0x3a1f6e), 1.2, 0.5);
      return false;
    }
    // The ball changes sides in the back view, so it stays in the same hand when the figure turns
    // round.
    case Layer::Front: {
      // The basketball held at his side.
      const double x = kCx + (c.back() ? -42 : 42), y = 160, r = 17;
      circle(cr, x, y, r);
      fillAndOutline(cr, hex(0xf07a22));
      cairo_save(cr);
      // The circle is built again to serve as a clip, so that the seams and the shine stay on the
      // ball.
      circle(cr, x, y, r);
      cairo_clip(cr);
      cairo_new_path(cr);
      // All four seams go into one path and are stroked together. The curved ones start at 0.8r in
      // both directions, about 1.13r from the centre and so outside the ball, and the clip ends
      // them at its edge.
      cairo_move_to(cr, x - r, y);
      cairo_line_to(cr, x + r, y);
      cairo_move_to(cr, x, y - r);
      cairo_line_to(cr, x, y + r);
      cairo_move_to(cr, x - r * 0.8, y - r * 0.8);
      cairo_curve_to(cr, x - r * 0.2, y - r * 0.3, x - r * 0.2, y + r * 0.3, x - r * 0.8, y + r * 0.8);
      cairo_move_to(cr, x + r * 0.8, y - r * 0.8);
      cairo_curve_to(cr, x + r * 0.2, y - r * 0.3, x + r * 0.2, y + r * 0.3, x + r * 0.8, y + r * 0.8);
      strokeLine(cr, 1.6);
      ellipse(cr, x - 6, y - 8, 5, 3);
      fill(cr, Rgb{1, 1, 1, 0.35});
      cairo_restore(cr);
      // The hand comes after the ball so that the fingers lie on top of it. From behind the ball
      // hides the hand, so it is left out.
      if (!c.back()) fist(cr, x + 10, y + 14, c.look.skin, 6);
      return false;
    }
    default:
      return false;
  }
}

bool popstar(const Ctx& c, Layer l) {
  cairo_t* cr = c.cr;
  const Rgb h = c.look.hairColor;
  switch (l) {
    case Layer::Behind:
      // The costume's own seed and count give it a scatter that differs from the other costumes.
      sparkles(cr, 21, 9, pal::kSun);
      return false;
    case Layer::OverTorso:
      if (!c.back()) {
        // Four hand-placed glints, kept away from the star in the middle of the chest.
        for (auto [x, y] : {std::pair{kCx - 30.0, kShoulderY + 30.0},
                            {kCx - 24.0, kShoulderY + 56.0},
                            {kCx + 28.0, kShoulderY + 40.0},
                            {kCx + 34.0, kShoulderY + 66.0}}) {
          drawSparkle(cr, x, y, 3.5, hex(0xfff6b0));
        }
        star(cr, kCx, kShoulderY + 36, 9, 4, 5);
        fillAndOutline(cr, pal::kSun, 1.6);
      } else {
        // The star on the back is twice the size of the one in front: radii 18 and 8 against 9 and
        // 4.
        star(cr, kCx, kShoulderY + 44, 18, 8, 5);
        fillAndOutline(cr, pal::kSun, 1.8);
      }
      return false;
    case Layer::Hair: {
      // A towering quiff.
      cairo_new_path(cr);
      // The top of the hair is the same in both views and ends at the right temple. The two
      // branches below then close the shape: in front along a wavy fringe above the face, from
      // behind with a curve pulled down to kHeadY + 20 that covers the back of the head.
      cairo_move_to(cr, kCx - kHeadRx - 1, kHeadY - 2);
      cairo_curve_to(cr, kCx - kHeadRx - 4, kTop - 8, kCx - 24, kTop - 22, kCx - 4, kTop - 24);
      cairo_curve_to(cr, kCx + 16, kTop - 26, kCx + 34, kTop - 16, kCx + 30, kTop - 4);
      cairo_curve_to(cr, kCx + 34, kTop + 6, kCx + kHeadRx + 2, kHeadY - 10, kCx + kHeadRx + 1, kHeadY - 2);
      if (!c.back()) {
        cairo_curve_to(cr, kCx + 24, kHeadY - 14, kCx + 16, kHeadY - 14, kCx + 10, kHeadY - 18);
        cairo_curve_to(cr, kCx, kHeadY - 14, kCx - 14, kHeadY - 20, kCx - 18, kHeadY - 14);
        cairo_curve_to(cr, kCx - 22, kHeadY - 10, kCx - 26, kHeadY - 6, kCx - kHeadRx - 1, kHeadY - 2);
      } else {
        cairo_curve_to(cr, kCx + 20, kHeadY + 20, kCx - 20, kHeadY + 20, kCx - kHeadRx - 1, kHeadY - 2);
      }
      cairo_close_path(cr);
      fillAndOutline(cr, h);
      // Three light strands that follow the sweep. Start, control points and end move by 8, 9 and
      // 6 per strand, so the strands draw closer together at the tip.
      for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, kCx - 16 + i * 8, kTop - 2);
        cairo_curve_to(cr, kCx - 12 + i * 9, kTop - 16, kCx + i * 9, kTop - 20, kCx + 12 + i * 6, kTop - 16);
        strokeLine(cr, 1.6, lighter(h, 0.35));
      }
      return true;
    }
    case Layer::OverFace:
      if (!c.back()) {
        // Headset microphone.
        cairo_new_path(cr);
        // The arm of the microphone starts at the left ear and ends just under the corner of the
        // mouth, where the foam ball covers its tip.
        cairo_move_to(cr, kCx - kHeadRx + 1, kHeadY + 6);
        cairo_curve_to(cr, kCx - 26, kMouthY + 4, kCx - 18, kMouthY + 6, kCx - 11, kMouthY + 3);
        strokeLine(cr, 2.2, hex(0x2b2b33));
        circle(cr, kCx - 10, kMouthY + 3, 3);
        fillAndOutline(cr, hex(0x444455), 1.2);
        star(cr, kCx + kHeadRx + 1, kHeadY + 14, 4, 1.8, 5);
        fillAndOutline(cr, pal::kSun, 1.0);
      }
      return false;
    default:
      return false;
  }
}

bool uncleSam(const Ctx& c, Layer l) {
  cairo_t* cr = c.cr;
  switch (l) {
    case Layer::OverTorso:
      if (!c.back()) {
        star(cr, kCx - 26, kShoulderY + 26, 5, 2.2, 5);
        fillAndOutline(cr, pal::kWhite, 1.2);
        cairo_new_path(cr);
        // Two separate lines in one path, so a single stroke draws both edges of the coat front.
        cairo_move_to(cr, kCx - 10, kShoulderY + 10);
        cairo_line_to(cr, kCx - 10, kHeight + 4);
        cairo_move_to(cr, kCx + 10, kShoulderY + 10);
        cairo_line_to(cr, kCx + 10, kHeight + 4);
        strokeLine(cr, 2, pal::kTomato);
      }
      return false;
    case Layer::HatLayer:
      // The stars on the band are left out from behind. The band and the brim share one blue.
      topHat(cr, kHeadY - 16, 42, pal::kWhite, hex(0x2c4aa8), true, !c.back());
      return false;
    default:
      return false;
  }
}

bool santa(const Ctx& c, Layer l) {
  cairo_t* cr = c.cr;
  const Rgb red = hex(0xd8232f);
  switch (l) {
    case Layer::Torso: {
      // The coat replaces the normal torso, so the shared body outline is filled here and the
      // layer returns true.
      torsoPath(cr, sw(c));
      fillAndOutline(cr, red);
      for (int side : {-1, 1}) {
        cairo_new_path(cr);
        // The lines that part the arms from the body. They start below the shoulder and run past
        // the picture's lower edge.
        cairo_move_to(cr, kCx + side * (sw(c) - 12), kShoulderY + 28);
        cairo_curve_to(cr, kCx + side * (sw(c) - 15), kShoulderY + 48, kCx + side * (sw(c) - 15), kHeight - 20,
                       kCx + side * (sw(c) - 14), kHeight + 2);
        strokeLine(cr, 1.6);
      }
      // White fur down the front and a black belt at the waist.
      std::vector<std::array<double, 3>> fur;
      // Puffs of radius 7 set 9 apart, so they overlap and read as one strip down to the hem. The
      // last centre lies below kHeight + 6.
      for (double y = kShoulderY + 6; y < kHeight + 6; y += 9) fur.push_back({kCx, y, 7});
      cairo_new_path(cr);
      // The belt reaches 4 past the shoulder width on each side. It comes before the fur, so in
      // front the fur runs over it and the buckle then covers the fur.
      cairo_rectangle(cr, kCx - sw(c) - 4, kHeight - 16, 2 * sw(c) + 8, 16);
      fillAndOutline(cr, hex(0x1f1f24));
      if (!c.back()) {
        puffs(cr, fur, pal::kWhite);
        cairo_new_path(cr);
        roundedRect(cr, kCx - 10, kHeight - 19, 20, 19, 3);
        setColor(cr, pal::kCoin);
        cairo_fill_preserve(cr);
        strokeLine(cr, 1.6);
        cairo_new_path(cr);
        // A dark square in the belt's colour over the gold plate makes it look like an open
        // buckle.
        roundedRect(cr, kCx - 5, kHeight - 14, 10, 10, 1.5);
        fill(cr, hex(0x1f1f24));
      }
      return true;
    }
    case Layer::OverFace:
      if (!c.back()) {
        // The beard comes before the spectacles, so the rims lie on top of any puff they meet. The
        // length of 34 lies between the king's 30 and the 40 used by frost().
        bigBeard(c, pal::kWhite, 34);
        // Little round spectacles on the nose.
        for (int side : {-1, 1}) {
          circle(cr, kCx + side * 11, kEyeY + 1, 7);
          strokeLine(cr, 1.6, pal::kCoin);
        }
        cairo_new_path(cr);
        cairo_move_to(cr, kCx - 4, kEyeY);
        cairo_line_to(cr, kCx + 4, kEyeY);
        strokeLine(cr, 1.6, pal::kCoin);
      }
      return false;
    case Layer::HatLayer: {
      // The tip of the cap falls to the right in front and to the left from behind, which keeps it
      // on the same side of the head.
      const double side = c.back() ? -1 : 1;
      cairo_new_path(cr);
      cairo_move_to(cr, kCx - kHeadRx - 2, kHeadY - 14);
      cairo_curve_to(cr, kCx - kHeadRx, kTop - 24, kCx + 10 * side, kTop - 34, kCx + 40 * side, kTop - 14);
      cairo_curve_to(cr, kCx + 44 * side, kTop - 2, kCx + 40 * side, kTop + 6, kCx + 36 * side, kTop + 14);
      cairo_curve_to(cr, kCx + 30 * side, kTop - 6, kCx + 26 * side, kTop - 8, kCx + kHeadRx + 2, kHeadY - 14);
      cairo_close_path(cr);
      fillAndOutline(cr, red);
      std::vector<std::array<double, 3>> band;
      // Seven puffs from one side of the head to the other. The sine lifts the middle by 3, from
      // kHeadY - 16 at the ends to kHeadY - 19, so the band follows the curve of the brow.
      for (int i = 0; i <= 6; ++i)
        band.push_back(
            {kCx - kHeadRx - 2 + i * (2 * kHeadRx + 4) / 6.0, kHeadY - 16 - std::sin(i / 6.0 * M_PI) * 3, 7.5});
      // The band goes over the cap and hides its lower edge.
      puffs(cr, band, pal::kWhite);
      // Placed 2 below the end of the cap, so that the pompom covers the tip.
      fluffyPompom(cr, kCx + 36 * side, kTop + 16, 8);
      return false;
    }
    default:
      return false;
  }
}

bool king(const Ctx& c, Layer l) {
  cairo_t* cr = c.cr;
  switch (l) {
    case Layer::OverTorso: {
      // Ermine collar over the shoulders and a gold chain of office.
      std::vector<std::array<double, 3>> collar;
      // Nine puffs of radius 9, set 10 apart from kCx - 40 to kCx + 40, so neighbours overlap. The
      // sine makes the collar hang 10 lower in the middle in front and just 2 lower at the back.
      for (int i = 0; i <= 8; ++i) {
        const double t = i / 8.0;
        collar.push_back({kCx - 40 + t * 80, kShoulderY + 4 + std::sin(t * M_PI) * (c.back() ? 2 : 10), 9});
      }
      puffs(cr, collar, pal::kWhite);
      // A fixed seed, so the dark flecks lean the same way in each picture of this character.
      Rng rng(9);
      for (auto& b : collar) {
        cairo_new_path(cr);
        // One fleck per puff, 5 long. Its two ends are shifted apart by up to 2 each way, which
        // gives each fleck its own slant.
        cairo_move_to(cr, b[0] + rng.range(-2, 2), b[1] - 2);
        cairo_line_to(cr, b[0] + rng.range(-2, 2), b[1] + 3);
        strokeLine(cr, 2.0, hex(0x1f1f24));
      }
      if (!c.back()) {
        cairo_new_path(cr);
        // The curve is pulled to kShoulderY + 44 but its lowest point is at kShoulderY + 36.5,
        // inside the medallion, which spans 32 to 48. The medallion therefore seems to hang on the
        // chain.
        cairo_move_to(cr, kCx - 22, kShoulderY + 14);
        cairo_curve_to(cr, kCx - 16, kShoulderY + 44, kCx + 16, kShoulderY + 44, kCx + 22, kShoulderY + 14);
        strokeLine(cr, 3.2, pal::kCoin);
        circle(cr, kCx, kShoulderY + 40, 8);
        fillAndOutline(cr, pal::kCoin);
        circle(cr, kCx, kShoulderY + 40, 3.5);
        fillAndOutline(cr, pal::kCherry, 1.2);
      }
      return false;
    }
    case Layer::OverFace:
      // The beard takes the hair colour from the look, so a change in the table changes both.
      if (!c.back()) bigBeard(c, c.look.hairColor, 30);
      return false;
    case Layer::HatLayer: {
      // The base of the crown, b, lies on the forehead, and t is the height of the outer points.
      // The inner points rise 4 above t, and the dips between them reach t + 10 and t + 12.
      const double b = kHeadY - 18, t = kTop - 20;
      cairo_new_path(cr);
      cairo_move_to(cr, kCx - 26, b);
      cairo_line_to(cr, kCx - 28, t);
      cairo_line_to(cr, kCx - 16, t + 12);
      cairo_line_to(cr, kCx - 8, t - 4);
      cairo_line_to(cr, kCx, t + 10);
      cairo_line_to(cr, kCx + 8, t - 4);
      cairo_line_to(cr, kCx + 16, t + 12);
      cairo_line_to(cr, kCx + 28, t);
      cairo_line_to(cr, kCx + 26, b);
      cairo_close_path(cr);
      setColor(cr, pal::kSun);
      cairo_fill_preserve(cr);
      cairo_save(cr);
      cairo_clip_preserve(cr);
      cairo_rectangle(cr, kCx + 6, t - 10, 30, 60);
      fill(cr, Rgb{0.8, 0.45, 0.0, 0.3});
      cairo_restore(cr);
      strokeLine(cr, kOutlineWidth);
      for (double x : {kCx - 28, kCx - 8, kCx + 8, kCx + 28}) {
        // One pearl on each of the four points: the outer two at t, the inner two at t - 4.
        // Comparing doubles with == works here because both sides come from the same expression.
        circle(cr, x, (x == kCx - 28 || x == kCx + 28) ? t : t - 4, 3);
        fillAndOutline(cr, pal::kWhite, 1.2);
      }
      cairo_new_path(cr);
      // The gold band comes last so that it covers the base of the crown, and the gems in front go
      // on top of it.
      roundedRect(cr, kCx - 28, b - 9, 56, 10, 3);
      fillAndOutline(cr, pal::kCoin);
      if (!c.back()) {
        circle(cr, kCx, b - 4, 3.6);
        fillAndOutline(cr, pal::kCherry, 1.2);
        circle(cr, kCx - 15, b - 4, 2.6);
        fillAndOutline(cr, hex(0x2e8bd8), 1.1);
        circle(cr, kCx + 15, b - 4, 2.6);
        fillAndOutline(cr, pal::kLeaf, 1.1);
      }
      return false;
    }
    default:
      return false;
  }
}

bool frost(const Ctx& c, Layer l) {
  cairo_t* cr = c.cr;
  const Rgb ice = hex(0xe6f6ff);
  switch (l) {
    case Layer::Behind:
      // Pale blue sparkles stand in for drifting snow.
      sparkles(cr, 25, 10, hex(0xd8f2ff));
      return false;
    case Layer::OverTorso: {
      // A grey fur mantle and a snowflake brooch.
      std::vector<std::array<double, 3>> fur;
      // Built like the king's collar but a little wider, 84 across in steps of 10.5, with puffs of
      // radius 9 that still overlap.
      for (int i = 0; i <= 8; ++i) {
        const double t = i / 8.0;
        fur.push_back({kCx - 42 + t * 84, kShoulderY + 2 + std::sin(t * M_PI) * (c.back() ? 2 : 8), 9});
      }
      puffs(cr, fur, hex(0xa9b4bd));
      if (!c.back()) {
        for (int i = 0; i < 3; ++i) {
          cairo_save(cr);
          cairo_translate(cr, kCx + 28, kShoulderY + 40);
          // Three bars through one centre at 0, 60 and 120 degrees make a star with six arms. The
          // save and restore in each pass keep the turns from adding up.
          cairo_rotate(cr, i * M_PI / 3);
          cairo_new_path(cr);
          cairo_move_to(cr, -7, 0);
          cairo_line_to(cr, 7, 0);
          cairo_restore(cr);
          strokeLine(cr, 2.2, ice);
        }
      }
      return false;
    }
    case Layer::OverFace:
      if (!c.back()) {
        // The longest of the beards: with length 40 its lowest centres lie at kHeadY + 48.
        bigBeard(c, ice, 40);
        // Icicles hanging from the beard.
        for (int i = -2; i <= 2; ++i) {
          cairo_new_path(cr);
          // The icicles follow the round edge of the beard. The middle one starts at kHeadY + 52
          // and is 9 long, its neighbours start at 48 and are 8 long, and the outer ones start at
          // 44 and are 7 long.
          const double x = kCx + i * 9, y = kHeadY + 52 - std::abs(i) * 4;
          cairo_move_to(cr, x - 3, y);
          cairo_line_to(cr, x + 3, y);
          cairo_line_to(cr, x, y + 9 - std::abs(i));
          cairo_close_path(cr);
          fillAndOutline(cr, hex(0xaee4ff), 1.1);
        }
      }
      return false;
    case Layer::HatLayer: {
      // Horned helmet.
      for (int side : {-1, 1}) {
        // The horns come before the dome, so the helmet covers their roots.
        cairo_new_path(cr);
        cairo_move_to(cr, kCx + side * 22, kHeadY - 22);
        cairo_curve_to(cr, kCx + side * 40, kHeadY - 26, kCx + side * 46, kTop - 8, kCx + side * 42, kTop - 24);
        cairo_curve_to(cr, kCx + side * 36, kTop - 10, kCx + side * 30, kHeadY - 34, kCx + side * 18, kHeadY - 32);
        cairo_close_path(cr);
        fillAndOutline(cr, pal::kCream);
      }
      cairo_new_path(cr);
      cairo_move_to(cr, kCx - kHeadRx - 3, kHeadY - 12);
      cairo_curve_to(cr, kCx - kHeadRx - 3, kTop - 18, kCx + kHeadRx + 3, kTop - 18, kCx + kHeadRx + 3, kHeadY - 12);
      cairo_close_path(cr);
      fillAndOutline(cr, hex(0x7fa8c9));
      cairo_new_path(cr);
      // A ridge from the top of the dome down to the rim. The rim is drawn after it and hides its
      // lower end.
      cairo_move_to(cr, kCx, kTop - 11);
      cairo_line_to(cr, kCx, kHeadY - 14);
      strokeLine(cr, 4, hex(0x5d86a8));
      cairo_new_path(cr);
      roundedRect(cr, kCx - kHeadRx - 5, kHeadY - 18, 2 * kHeadRx + 10, 8, 3);
      fillAndOutline(cr, hex(0x5d86a8));
      // Seven rivets, 9 apart, from kCx - 27 to kCx + 27 along the middle of the rim.
      for (int i = -3; i <= 3; ++i) {
        circle(cr, kCx + i * 9, kHeadY - 14, 1.4);
        fill(cr, hex(0xd8eefc));
      }
      return false;
    }
    default:
      return false;
  }
}

bool sonny(const Ctx& c, Layer l) {
  cairo_t* cr = c.cr;
  switch (l) {
    case Layer::Behind: {
      // Sun rays round the head and a surfboard behind the shoulder.
      cairo_save(cr);
      // The board is drawn upright round its own centre and tilted as a whole by 0.32 radians,
      // about 18 degrees, so the stripe stays in line with it.
      cairo_translate(cr, kCx + 44, 130);
      cairo_rotate(cr, 0.32);
      cairo_new_path(cr);
      ellipse(cr, 0, 0, 13, 60);
      fillAndOutline(cr, hex(0x2ec4b6));
      cairo_new_path(cr);
      cairo_move_to(cr, 0, -58);
      cairo_line_to(cr, 0, 58);
      strokeLine(cr, 3, pal::kWhite);
      cairo_restore(cr);
      for (int i = 0; i < 12; ++i) {
        // The extra pi / 12 turns the ring by half a step: the rays point to 15, 45, 75 degrees
        // and so on, and none points straight up.
        const double a = i * M_PI / 6 + M_PI / 12;
        const double r0 = 36, r1 = 54;
        cairo_new_path(cr);
        // Each ray is a triangle with its foot on a circle of radius 36, 0.15 radians to each
        // side, and its tip at 54. The ring is centred 4 above the middle of the head.
        cairo_move_to(cr, kCx + std::cos(a - 0.15) * r0, kHeadY - 4 + std::sin(a - 0.15) * r0);
        cairo_line_to(cr, kCx + std::cos(a) * r1, kHeadY - 4 + std::sin(a) * r1);
        cairo_line_to(cr, kCx + std::cos(a + 0.15) * r0, kHeadY - 4 + std::sin(a + 0.15) * r0);
        cairo_close_path(cr);
        fillAndOutline(cr, i % 2 ? pal::kOrange : pal::kSun, 1.6);
      }
      return false;
    }
    case Layer::OverTorso:
      if (!c.back()) {
        // A shell necklace and a wave across the vest.
        for (int i = 0; i < 7; ++i) {
          // t runs from -1 to 1 across the seven shells. The term 1 - t * t is 0 at the ends and 1
          // in the middle, so the string hangs from kShoulderY + 3 down to kShoulderY + 11, where
          // the coral-coloured shell sits.
          const double t = (i - 3) / 3.0;
          circle(cr, kCx + t * 12, kShoulderY + 3 + (1 - t * t) * 8, 2.2);
          fillAndOutline(cr, i == 3 ? hex(0xff7f6e) : pal::kCream, 1.0);
        }
      }
      {
        // The wave stands outside the test for the back view, so it runs across both sides of the
        // vest.
        cairo_new_path(cr);
        cairo_move_to(cr, kCx - sw(c) + 16, kShoulderY + 54);
        for (int i = 0; i < 4; ++i) {
          // The width between the arms is split into four equal crests. With a half width of 40
          // the wave is 48 wide and each crest takes 12; each starts where the one before it
          // ended, so the line has no gaps.
          const double x = kCx - sw(c) + 16 + i * (2 * sw(c) - 32) / 4.0, w = (2 * sw(c) - 32) / 4.0;
          cairo_curve_to(cr, x + w * 0.3, kShoulderY + 46, x + w * 0.7, kShoulderY + 46, x + w, kShoulderY + 54);
        }
        strokeLine(cr, 3, pal::kWhite);
      }
      return false;
    default:
      return false;
  }
}

bool rocket(const Ctx& c, Layer l) {
  cairo_t* cr = c.cr;
  const Rgb suit = hex(0xf2f4f7);
  switch (l) {
    case Layer::OverTorso:
      // Neck ring of the suit and the chest panel.
      cairo_new_path(cr);
      // The ring is drawn in both views, just above the shoulder line, where the suit meets the
      // helmet.
      ellipse(cr, kCx, kShoulderY - 2, 26, 8);
      fillAndOutline(cr, hex(0xb8c4d0));
      if (!c.back()) {
        cairo_new_path(cr);
        roundedRect(cr, kCx - 16, kShoulderY + 26, 32, 20, 4);
        fillAndOutline(cr, hex(0x5a6b7d), 1.6);
        const Rgb lights[] = {pal::kTomato, pal::kSun, pal::kLeaf, pal::kSky};
        // The loop count must match the four entries of lights. At 6.7 apart the lamps run from
        // kCx - 10 to about kCx + 10.
        for (int i = 0; i < 4; ++i) {
          circle(cr, kCx - 10 + i * 6.7, kShoulderY + 33, 2.3);
          fillAndOutline(cr, lights[i], 1.0);
        }
        cairo_new_path(cr);
        cairo_move_to(cr, kCx - 10, kShoulderY + 40);
        cairo_line_to(cr, kCx + 10, kShoulderY + 40);
        strokeLine(cr, 1.6, hex(0x9be7ff));
        // Mission patch.
        circle(cr, kCx - 30, kShoulderY + 28, 7);
        fillAndOutline(cr, hex(0x2c4aa8), 1.4);
        star(cr, kCx - 30, kShoulderY + 28, 4, 1.8, 5);
        fill(cr, pal::kWhite);
      } else {
        cairo_new_path(cr);
        // The backpack, 60 wide, drawn over the suit in the back view.
        roundedRect(cr, kCx - 30, kShoulderY + 10, 60, 74, 10);
        fillAndOutline(cr, hex(0xd6dde5));
        for (int i = 0; i < 2; ++i) {
          cairo_new_path(cr);
          // Two tanks of width 18, mirrored about the middle: the first spans kCx - 22 to kCx - 4,
          // the second kCx + 4 to kCx + 22.
          roundedRect(cr, kCx - 22 + i * 26, kShoulderY + 20, 18, 40, 6);
          fillAndOutline(cr, hex(0xb8c4d0), 1.6);
        }
      }
      (void)suit;
      return false;
    case Layer::Front: {
      // The glass bubble helmet.
      circle(cr, kCx, kHeadY - 2, 44);
      // An opacity of 0.22 tints the head behind the glass without hiding it. The path is kept for
      // the outline of the bubble.
      setColor(cr, Rgb{0.75, 0.92, 1.0, 0.22});
      cairo_fill_preserve(cr);
      strokeLine(cr, 2.4);
      cairo_new_path(cr);
      // Reflections on the glass, 6 inside its edge: a long arc from 198 to 261 degrees and a
      // short one from about 274 to 284. With y growing downwards these angles lie at the upper
      // left and near the top.
      cairo_arc(cr, kCx, kHeadY - 2, 38, M_PI * 1.1, M_PI * 1.45);
      strokeLine(cr, 4, Rgb{1, 1, 1, 0.75});
      cairo_new_path(cr);
      cairo_arc(cr, kCx, kHeadY - 2, 38, M_PI * 1.52, M_PI * 1.58);
      strokeLine(cr, 4, Rgb{1, 1, 1, 0.75});
      return false;
    }
    default:
      return false;
  }
}

bool pipePete(const Ctx& c, Layer l) {
  cairo_t* cr = c.cr;
  const Rgb copper = hex(0xd9844a);
  switch (l) {
    case Layer::OverTorso: {
      // A copper pipe with an elbow joint resting on his left shoulder.
      const double side = c.back() ? -1 : 1;
      cairo_save(cr);
      cairo_translate(cr, kCx - side * 36, 112);
      // Mirrors everything that follows in the back view. It has to come before the rotation, so
      // that the tilted pipe is flipped as a whole and leans outwards over the same shoulder.
      cairo_scale(cr, side, 1);
      // At -2.0 radians, about -115 degrees, the pipe's own x axis points up and slightly
      // outwards. The shapes below can then be laid out along x, from the hand at 0 to the elbow
      // at 63.
      cairo_rotate(cr, -2.0);
      cairo_new_path(cr);
      roundedRect(cr, -8, -6, 50, 12, 4);
      fillAndOutline(cr, copper);
      cairo_new_path(cr);
      cairo_move_to(cr, -4, -2);
      cairo_line_to(cr, 38, -2);
      strokeLine(cr, 2, lighter(copper, 0.45));
      cairo_new_path(cr);
      // The joint starts at 40 and the pipe ends at 42, so the joint covers the pipe's end.
      roundedRect(cr, 40, -8, 10, 16, 3);
      fillAndOutline(cr, darker(copper, 0.12));
      cairo_new_path(cr);
      cairo_move_to(cr, 50, -8);
      cairo_curve_to(cr, 60, -8, 63, -3, 63, 8);
      cairo_line_to(cr, 52, 8);
      cairo_curve_to(cr, 52, 5, 52, 8, 50, 8);
      cairo_close_path(cr);
      fillAndOutline(cr, copper);
      cairo_restore(cr);
      // The fist is drawn after the restore, in the figure's own coordinates, so the knuckles stay
      // upright while the pipe leans.
      if (!c.back()) fist(cr, kCx - 34, 118, c.look.skin, 7);
      return false;
    }
    case Layer::Front: {
      // The wrench is left out from behind, while the pipe on the shoulder is drawn in both views.
      if (c.back()) return false;
      // A big red pipe wrench held at the side.
      cairo_save(cr);
      cairo_translate(cr, kCx + 42, 150);
      cairo_rotate(cr, 0.18);
      cairo_new_path(cr);
      roundedRect(cr, -4, -10, 8, 46, 3);
      fillAndOutline(cr, pal::kCherry);
      cairo_new_path(cr);
      // The outline of the jaws: the step in from x = 10 to x = 0 between y = -22 and y = -16 is
      // the mouth of the wrench. The block ends at y = -8, over the top of the handle, which
      // starts at -10.
      polygon(cr, {{-8, -30}, {10, -30}, {10, -22}, {0, -22}, {0, -16}, {8, -16}, {8, -8}, {-8, -8}});
      fillAndOutline(cr, pal::kSteel);
      cairo_restore(cr);
      fist(cr, kCx + 43, 164, c.look.skin, 7);
      return false;
    }
    default:
      return false;
  }
}

bool bigfoot(const Ctx& c, Layer l) {
  cairo_t* cr = c.cr;
  // The fur takes the look's top colour and the bare face its skin colour, so both can be changed
  // in the table.
  const Rgb fur = c.look.color, face = c.look.skin;
  switch (l) {
    case Layer::Torso: {
      // A shaggy body with a lighter chest.
      const double w = sw(c);
      cairo_new_path(cr);
      // The path goes round the body: out along the left shoulder, down the left side, across
      // below the picture, then up the right side and back to the neck.
      cairo_move_to(cr, kCx - 18, kShoulderY - 6);
      Rng rng(29);
      const int n = 9;
      for (int i = 1; i <= n; ++i) {
        const double t = i / double(n);
        // Odd points stick out by 5 and rise by 3, which makes the tufts. At i = 1 the point is
        // pushed out and at i = 2 it is not.
        const double x = kCx - 18 - t * (w - 14) - (i % 2) * 5, y = kShoulderY - 6 + t * 22 - (i % 2) * 3;
        cairo_line_to(cr, x, y);
      }
      for (int i = 1; i <= 8; ++i) cairo_line_to(cr, kCx - w - 4 - (i % 2) * 4, kShoulderY + 16 + i * 9.0);
      cairo_line_to(cr, kCx + w + 4, kHeight + 4);
      // The right side counts down with the same formulas as the left, so each tuft has a mirror
      // image at the same height.
      for (int i = 8; i >= 1; --i) cairo_line_to(cr, kCx + w + 4 + (i % 2) * 4, kShoulderY + 16 + i * 9.0);
      for (int i = n; i >= 1; --i) {
        const double t = i / double(n);
        cairo_line_to(cr, kCx + 18 + t * (w - 14) + (i % 2) * 5, kShoulderY - 6 + t * 22 - (i % 2) * 3);
      }
      cairo_line_to(cr, kCx + 18, kShoulderY - 6);
      cairo_close_path(cr);
      fillAndOutline(cr, fur);
      (void)rng;
      for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, kCx + side * (w - 12), kShoulderY + 28);
        cairo_curve_to(cr, kCx + side * (w - 15), kShoulderY + 48, kCx + side * (w - 15), kHeight - 20,
                       kCx + side * (w - 14), kHeight + 2);
        strokeLine(cr, 1.6);
      }
      if (!c.back()) {
        cairo_new_path(cr);
        // The lighter belly lies over the fur and has no outline, so its edge looks soft.
        ellipse(cr, kCx, kShoulderY + 50, 24, 34);
        fill(cr, lighter(fur, 0.25));
        for (int i = 0; i < 6; ++i) {
          cairo_new_path(cr);
          // Six short tufts in two rows: the even ones at kShoulderY + 30, the odd ones 14 lower.
          const double x = kCx - 15 + i * 6, y = kShoulderY + 30 + (i % 2) * 14;
          cairo_move_to(cr, x, y);
          cairo_line_to(cr, x + 2, y + 6);
          strokeLine(cr, 1.2, darker(fur, 0.2));
        }
      }
      return true;
    }
    case Layer::Head: {
      // The fur goes 10 past the head at the sides and 8 above and below, with 16 shallow teeth.
      jaggedFur(cr, kCx, kHeadY - 2, kHeadRx + 10, kHeadRy + 8, 16, 0.12);
      fillAndOutline(cr, fur);
      if (!c.back()) {
        cairo_new_path(cr);
        // The bare face lies on top of the fur as a patch, which leaves a ring of fur all round
        // it.
        ellipse(cr, kCx, kHeadY + 8, 22, 22);
        fillAndOutline(cr, face, 1.6);
        cairo_new_path(cr);
        ellipse(cr, kCx - 8, kHeadY - 10, 6, 3);
        fill(cr, Rgb{1, 1, 1, 0.2});
      } else {
        for (int i = 0; i < 5; ++i) {
          cairo_new_path(cr);
          const double x = kCx - 16 + i * 8;
          cairo_move_to(cr, x, kHeadY - 10 + (i % 2) * 8);
          cairo_line_to(cr, x + 3, kHeadY + (i % 2) * 8);
          strokeLine(cr, 1.3, darker(fur, 0.25));
        }
      }
      return true;
    }
    case Layer::Face: {
      // The shared eyes, cheeks and mouth are kept, so each expression works as for the other
      // figures. The brows are darker than the fur, and the nose is drawn here because returning
      // true replaces the whole face.
      drawCheeks(c);
      drawEyes(c);
      drawBrows(c, darker(fur, 0.45), 3.6);
      // A wide flat nose.
      cairo_new_path(cr);
      ellipse(cr, kCx, kHeadY + 12, 5.5, 3.5);
      fillAndOutline(cr, darker(face, 0.35), 1.4);
      drawMouth(c);
      return true;
    }
    case Layer::Hair:
      // Nothing is drawn, yet the layer counts as done: the fur of the head is already there and
      // no hair should go over it.
      return true;
    default:
      return false;
  }
}

bool gigi(const Ctx& c, Layer l) {
  cairo_t* cr = c.cr;
  switch (l) {
    case Layer::Behind:
      sparkles(cr, 16, 10, hex(0xffe6f4));
      return false;
    case Layer::OverTorso: {
      // A fluffy pink boa round the shoulders.
      std::vector<std::array<double, 3>> boa;
      // Eleven puffs of radius 6, set 8 apart so that they overlap. The row hangs 6 lower in the
      // middle in front, and rises by 2 at the back.
      for (int i = 0; i <= 10; ++i) {
        const double t = i / 10.0;
        boa.push_back({kCx - 40 + t * 80, kShoulderY + 2 + std::sin(t * M_PI) * (c.back() ? -2 : 6), 6});
      }
      // In front two ends hang down, five puffs each and 11 apart, with every second one shifted 3
      // inwards so that they look loose. They join the same list, which gives the boa one outline.
      if (!c.back()) {
        for (int i = 0; i < 5; ++i) boa.push_back({kCx - 42 + (i % 2) * 3, kShoulderY + 14 + i * 11.0, 5.5});
        for (int i = 0; i < 5; ++i) boa.push_back({kCx + 42 - (i % 2) * 3, kShoulderY + 14 + i * 11.0, 5.5});
      }
      puffs(cr, boa, hex(0xff9ccf));
      return false;
    }
    case Layer::OverFace:
      if (!c.back()) {
        // A beauty spot beside the mouth.
        circle(cr, kCx + 14, kMouthY - 4, 1.3);
        fill(cr, hex(0x3a2418));
      }
      return false;
    case Layer::HatLayer:
      if (!c.back()) {
        // Heart-shaped sunglasses on top of the curls.
        for (int side : {-1, 1}) {
          const double x = kCx + side * 11, y = kTop - 2;
          cairo_new_path(cr);
          // A heart: it starts at the lower tip, goes up over the left lobe to the notch at y - 4,
          // then over the right lobe and back to the tip.
          cairo_move_to(cr, x, y + 7);
          cairo_curve_to(cr, x - 12, y - 1, x - 6, y - 10, x, y - 4);
          cairo_curve_to(cr, x + 6, y - 10, x + 12, y - 1, x, y + 7);
          cairo_close_path(cr);
          fillAndOutline(cr, hex(0xe8206e), 1.8);
          cairo_new_path(cr);
          ellipse(cr, x - 3, y - 3, 2, 1.2);
          fill(cr, Rgb{1, 1, 1, 0.7});
        }
      }
      return false;
    default:
      return false;
  }
}

bool tess(const Ctx& c, Layer l) {
  cairo_t* cr = c.cr;
  // This costume has one layer and one view, so an early return takes the place of the switch used
  // by the others.
  if (l != Layer::Front || c.back()) return false;
  // A hand-held microphone with a station flag.
  const double x = kCx + 30, y = 120;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, -0.35);
  cairo_new_path(cr);
  // The handle gets narrower towards its lower end, from 7 wide to 5.
  cairo_move_to(cr, -3.5, 8);
  cairo_line_to(cr, -2.5, 40);
  cairo_line_to(cr, 2.5, 40);
  cairo_line_to(cr, 3.5, 8);
  cairo_close_path(cr);
  fillAndOutline(cr, hex(0x2b2b33));
  cairo_new_path(cr);
  // The flag wraps the handle just below the head, and its label is drawn in the same tilted
  // frame, so it leans along with it.
  roundedRect(cr, -9, 12, 18, 13, 2);
  fillAndOutline(cr, pal::kSea, 1.6);
  text(cr, "TV", 0, 22.5, 9, pal::kWhite, 0.5, true, true);
  circle(cr, 0, 2, 8);
  fillAndOutline(cr, hex(0x9aa4ae));
  // Three bars of the grille, 3.5 apart. They come after the ball of the microphone, which would
  // otherwise hide them.
  for (int i = -1; i <= 1; ++i) {
    cairo_new_path(cr);
    cairo_move_to(cr, -7, 2 + i * 3.5);
    cairo_line_to(cr, 7, 2 + i * 3.5);
    strokeLine(cr, 0.9, hex(0x5a646e));
  }
  cairo_restore(cr);
  // Drawn after the restore, so the position is in the figure's own coordinates: the handle's end
  // has swung to about (x + 14, y + 38), and the fist sits beside it.
  fist(cr, x + 6, y + 38, c.look.skin, 7);
  return false;
}

bool chime(const Ctx& c, Layer l) {
  cairo_t* cr = c.cr;
  // Draws one bell round (x, y), with the clapper 6s below. The shape grows with s but the outline
  // keeps its width, so the bells at the ears with s = 1 and the one on the chest with s = 1.3
  // match in line.
  auto bell = [&](double x, double y, double s) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - 5 * s, y + 5 * s);
    cairo_curve_to(cr, x - 5 * s, y - 2 * s, x - 4 * s, y - 6 * s, x, y - 6 * s);
    cairo_curve_to(cr, x + 4 * s, y - 6 * s, x + 5 * s, y - 2 * s, x + 5 * s, y + 5 * s);
    cairo_close_path(cr);
    fillAndOutline(cr, pal::kSun, 1.3);
    circle(cr, x, y + 6 * s, 1.6 * s);
    fillAndOutline(cr, pal::kCoin, 1.0);
  };
  switch (l) {
    case Layer::Behind: {
      // Dragonfly wings.
      for (int side : {-1, 1}) {
        // The upper wing, k = 0, is the larger one and is turned upwards by 0.75 radians; the
        // lower one is turned slightly down by 0.2.
        for (int k = 0; k < 2; ++k) {
          cairo_save(cr);
          cairo_translate(cr, kCx + side * 32, 116);
          cairo_rotate(cr, side * (k == 0 ? -0.75 : 0.2));
          cairo_new_path(cr);
          // The centre is set off by a little less than the wing's half length, 22 against 24 and
          // 17 against 18. The inner end therefore reaches just past the shoulder point, so the
          // wing looks attached.
          ellipse(cr, side * (k == 0 ? 22 : 17), 0, k == 0 ? 24 : 18, k == 0 ? 12 : 9);
          cairo_restore(cr);
          setColor(cr, Rgb{0.72, 0.93, 1.0, 0.65});
          cairo_fill_preserve(cr);
          strokeLine(cr, 1.8, hex(0x4aa6c8));
        }
      }
      sparkles(cr, 18, 12, hex(0xfff8b0));
      return false;
    }
    case Layer::Head:
      // The ears come before the head, so the head's outline covers the place where they join.
      drawEars(c, true);
      headPath(cr, c.look);
      fillAndOutline(cr, c.look.skin);
      return true;
    case Layer::HatLayer: {
      // A crown of leaves and little flowers with bells hanging at the sides.
      for (int i = 0; i <= 6; ++i) {
        // Seven leaves over the upper arc of the head, from 189 to 351 degrees. Angles between 180
        // and 360 lie above the centre here, as y grows downwards.
        const double t = i / 6.0, a = M_PI * (1.05 + t * 0.9);
        const double x = kCx + std::cos(a) * 30, y = kHeadY - 10 + std::sin(a) * 27;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // The leaf is drawn pointing up, so a quarter turn added to its angle makes it point away
        // from the head.
        cairo_rotate(cr, a + M_PI / 2);
        cairo_new_path(cr);
        ellipse(cr, 0, -4, 4, 8);
        cairo_restore(cr);
        fillAndOutline(cr, i % 2 ? pal::kLeaf : pal::kPalm, 1.4);
      }
      for (int i = 0; i < 3; ++i) {
        // Three flowers on top of the leaves at 225, 270 and 315 degrees: left, top and right.
        const double a = M_PI * (1.25 + i * 0.25);
        const double x = kCx + std::cos(a) * 29, y = kHeadY - 10 + std::sin(a) * 26;
        circle(cr, x, y, 4.5);
        fillAndOutline(cr, hex(0xff8fc0), 1.3);
        circle(cr, x, y, 1.6);
        fill(cr, pal::kSun);
      }
      for (int side : {-1, 1}) {
        cairo_new_path(cr);
        // A short string from the crown to the bell. The bell is centred 6 below the string's end,
        // where its top begins.
        cairo_move_to(cr, kCx + side * 30, kHeadY - 14);
        cairo_line_to(cr, kCx + side * 33, kHeadY - 2);
        strokeLine(cr, 1.2, pal::kPalm);
        bell(kCx + side * 33, kHeadY + 4, 1.0);
      }
      return false;
    }
    case Layer::OverTorso:
      if (!c.back()) bell(kCx, kShoulderY + 24, 1.3);
      return false;
    default:
      return false;
  }
}

bool sol(const Ctx& c, Layer l) {
  cairo_t* cr = c.cr;
  const Rgb red = hex(0xd8232f);
  switch (l) {
    case Layer::Torso: {
      // Off-the-shoulder ruffled dress.
      torsoPath(cr, sw(c));
      // The whole torso is filled with skin first, which leaves bare shoulders above the dress.
      fillAndOutline(cr, c.look.skin);
      for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, kCx + side * (sw(c) - 12), kShoulderY + 20);
        cairo_curve_to(cr, kCx + side * (sw(c) - 15), kShoulderY + 40, kCx + side * (sw(c) - 15), kHeight - 20,
                       kCx + side * (sw(c) - 14), kHeight + 2);
        strokeLine(cr, 1.6);
      }
      cairo_save(cr);
      torsoPath(cr, sw(c));
      // The clip lets the dress be a plain rectangle across the full width of the picture: the
      // body's outline cuts it to shape.
      cairo_clip(cr);
      cairo_new_path(cr);
      cairo_rectangle(cr, 0, kShoulderY + 26, kWidth, kHeight);
      fillAndOutline(cr, red);
      cairo_restore(cr);
      std::vector<std::array<double, 3>> ruffle;
      // The ruffle hides the straight upper edge of the dress. Eleven puffs are spread over the
      // full width plus 2 on each side, with every second one 2 lower.
      for (int i = 0; i <= 10; ++i)
        ruffle.push_back({kCx - sw(c) - 2 + i * (2 * sw(c) + 4) / 10.0, kShoulderY + 26 + (i % 2) * 2.0, 6.5});
      puffs(cr, ruffle, hex(0xf0354a));
      // The dress has covered the inner half of the body's outline, so it is stroked again on top.
      torsoPath(cr, sw(c));
      strokeLine(cr, kOutlineWidth);
      return true;
    }
    case Layer::OverFace:
      if (!c.back()) {
        for (int side : {-1, 1}) {
          // Each hoop is stroked twice, 4 wide in dark and then 2.2 in gold, which leaves a dark
          // edge of 0.9 inside and outside. The middle stays open.
          circle(cr, kCx + side * (kHeadRx + 1), kHeadY + 20, 7);
          strokeLine(cr, 4, pal::kOutline);
          circle(cr, kCx + side * (kHeadRx + 1), kHeadY + 20, 7);
          strokeLine(cr, 2.2, pal::kCoin);
        }
      }
      return false;
    // The rose is on the left in front and on the right from behind, so it stays at the same ear.
    case Layer::HatLayer: {
      // A red rose behind the ear.
      const double x = kCx + (c.back() ? 20 : -20), y = kHeadY - 24;
      cairo_new_path(cr);
      // The leaf is drawn first, so the flower covers its inner end.
      ellipse(cr, x + 8, y + 6, 7, 3.5);
      fillAndOutline(cr, pal::kLeaf, 1.3);
      circle(cr, x, y, 8.5);
      fillAndOutline(cr, red);
      cairo_new_path(cr);
      // Two open arcs, a large one and a small one turned the other way, suggest the rolled
      // petals.
      cairo_arc(cr, x, y, 5, 0.3, M_PI * 1.6);
      strokeLine(cr, 1.4, darker(red, 0.4));
      cairo_new_path(cr);
      cairo_arc(cr, x + 0.5, y + 0.5, 2.2, M_PI, M_PI * 2.6);
      strokeLine(cr, 1.3, darker(red, 0.4));
      return false;
    }
    default:
      return false;
  }
}

bool adira(const Ctx& c, Layer l) {
  cairo_t* cr = c.cr;
  switch (l) {
    case Layer::Behind: {
      // Tennis racket over the shoulder.
      cairo_save(cr);
      cairo_translate(cr, kCx - 40, 112);
      // The racket turns about the point where the handle meets the head. At -0.5 radians, about
      // 29 degrees, the head leans out to the left and the handle runs down behind the body.
      cairo_rotate(cr, -0.5);
      cairo_new_path(cr);
      roundedRect(cr, -3.5, 0, 7, 46, 3);
      fillAndOutline(cr, hex(0x2b2b33));
      cairo_new_path(cr);
      ellipse(cr, 0, -22, 17, 22);
      setColor(cr, Rgb{1, 1, 1, 0.2});
      cairo_fill_preserve(cr);
      // The frame is two strokes along one ellipse, 5.5 wide in dark under 3.2 in teal, so a dark
      // edge of 1.15 shows on each side.
      strokeLine(cr, 5.5, pal::kOutline);
      cairo_new_path(cr);
      ellipse(cr, 0, -22, 17, 22);
      strokeLine(cr, 3.2, hex(0x1fb8a6));
      cairo_save(cr);
      // The strings are clipped to an ellipse 2 smaller than the frame, so their ends stay inside
      // it. This needs its own save, so that lifting the clip leaves the tilt in place.
      ellipse(cr, 0, -22, 15, 20);
      cairo_clip(cr);
      cairo_new_path(cr);
      // Nine strings each way in one path, 3.5 apart across and 4.5 apart down, with the
      // horizontal ones centred on the head at y = -22.
      for (int i = -4; i <= 4; ++i) {
        cairo_move_to(cr, i * 3.5, -44);
        cairo_line_to(cr, i * 3.5, 0);
        cairo_move_to(cr, -16, -22 + i * 4.5);
        cairo_line_to(cr, 16, -22 + i * 4.5);
      }
      strokeLine(cr, 0.8, hex(0x6a6a70));
      cairo_restore(cr);
      cairo_restore(cr);
      return false;
    }
    case Layer::OverTorso:
      if (!c.back()) {
        cairo_new_path(cr);
        // Two separate strokes in one path, mirrored about kCx: the trim from the shoulders in to
        // the collar.
        cairo_move_to(cr, kCx - sw(c) + 2, kShoulderY + 20);
        cairo_line_to(cr, kCx - 20, kShoulderY + 6);
        cairo_move_to(cr, kCx + sw(c) - 2, kShoulderY + 20);
        cairo_line_to(cr, kCx + 20, kShoulderY + 6);
        strokeLine(cr, 3, hex(0x1fb8a6));
        // A tennis ball in her hand.
        circle(cr, kCx + 42, 168, 9);
        fillAndOutline(cr, hex(0xd7f244));
        cairo_new_path(cr);
        // The seam is part of a circle centred 6 to the left of the ball's centre, so it curves
        // across the ball.
        cairo_arc(cr, kCx + 36, 168, 7, -0.9, 0.9);
        strokeLine(cr, 1.4, pal::kWhite);
        // The fist is centred 12 below the ball and drawn after it, so the fingers overlap its
        // lower edge.
        fist(cr, kCx + 42, 180, c.look.skin, 6.5);
      }
      return false;
    default:
      return false;
  }
}

bool skye(const Ctx& c, Layer l) {
  cairo_t* cr = c.cr;
  switch (l) {
    case Layer::Behind:
      sparkles(cr, 61, 12, hex(0xfff3a0));
      return false;
    case Layer::OverTorso: {
      // Another fixed seed for the specks on the dress. They are placed before the test for the
      // back view, so front and back get the same pattern.
      Rng rng(66);
      for (int i = 0; i < 18; ++i) {
        // The limits stay 6 inside the shoulder width and start 12 below the shoulder line, to
        // keep the specks on the cloth.
        const double x = rng.range(kCx - sw(c) + 6, kCx + sw(c) - 6), y = rng.range(kShoulderY + 12, kHeight - 2);
        circle(cr, x, y, 1.3);
        fill(cr, Rgb{1, 1, 1, 0.8});
      }
      if (!c.back()) {
        star(cr, kCx, kShoulderY + 40, 12, 5.5, 5);
        fillAndOutline(cr, pal::kSun, 1.8);
      }
      return false;
    }
    case Layer::OverFace:
      if (!c.back()) {
        // A small pink star on the cheek.
        star(cr, kCx + 20, kEyeY + 8, 3.4, 1.5, 5);
        fill(cr, hex(0xff5fa8));
      }
      return false;
    case Layer::HatLayer: {
      // A tiara of stars.
      cairo_new_path(cr);
      // The band of the tiara goes first, so the stars sit on top of it.
      cairo_move_to(cr, kCx - 24, kHeadY - 22);
      cairo_curve_to(cr, kCx - 10, kTop - 4, kCx + 10, kTop - 4, kCx + 24, kHeadY - 22);
      strokeLine(cr, 3.5, pal::kCoin);
      for (int i = -2; i <= 2; ++i) {
        const double r = i == 0 ? 10 : 6;
        // The middle star is the largest and highest, with radius 10 at kTop - 10. Its neighbours
        // have radius 6 at kTop - 3, and the outer ones sit at kTop, so the row follows the curve
        // of the head.
        star(cr, kCx + i * 11, kTop - 6 - (i == 0 ? 4 : 0) + std::abs(i) * 3, r, r * 0.45, 5);
        fillAndOutline(cr, i == 0 ? pal::kSun : hex(0xffe8a0), 1.6);
      }
      return false;
    }
    default:
      return false;
  }
}

bool polly(const Ctx& c, Layer l) {
  cairo_t* cr = c.cr;
  switch (l) {
    case Layer::OverTorso: {
      // Jersey: raglan trim and her number.
      for (int side : {-1, 1}) {
        // The raglan seams run from the neck to under the arm, and sw(c) sets their outer end, so
        // they fit the build.
        cairo_new_path(cr);
        cairo_move_to(cr, kCx + side * 16, kShoulderY - 3);
        cairo_curve_to(cr, kCx + side * 26, kShoulderY + 6, kCx + side * (sw(c) - 8), kShoulderY + 20,
                       kCx + side * (sw(c) - 12), kShoulderY + 30);
        strokeLine(cr, 3.5, pal::kTomato);
      }
      // The number drops from 52 to 56 on the back, where the name takes the space above it.
      numberOnChest(cr, "12", kShoulderY + (c.back() ? 56 : 52), pal::kTomato, pal::kOutline);
      if (c.back()) outlinedText(cr, "POLLY", kCx, kShoulderY + 24, 12, pal::kTomato, pal::kOutline, 1.0, 0.5);
      return false;
    }
    case Layer::Front: {
      // The glove is drawn in the front view alone.
      if (c.back()) return false;
      // A leather glove raised at her side, a ball tucked in it.
      const double x = kCx - 42, y = 150;
      cairo_new_path(cr);
      // The glove is wide at the top and closed along a straight wrist at y + 16.
      cairo_move_to(cr, x - 14, y + 16);
      cairo_curve_to(cr, x - 22, y - 4, x - 12, y - 22, x, y - 20);
      cairo_curve_to(cr, x + 14, y - 20, x + 20, y - 4, x + 14, y + 16);
      cairo_close_path(cr);
      fillAndOutline(cr, hex(0xb0672f));
      for (int i = -1; i <= 1; ++i) {
        cairo_new_path(cr);
        // Three lines from near the top part the fingers. They are drawn before the ball, which
        // may cover their lower ends.
        cairo_move_to(cr, x + i * 7, y - 16);
        cairo_line_to(cr, x + i * 7.5, y - 2);
        strokeLine(cr, 1.4, hex(0x6e3d22));
      }
      circle(cr, x + 6, y + 6, 8);
      fillAndOutline(cr, pal::kWhite, 1.6);
      cairo_new_path(cr);
      // The seam belongs to a circle centred 5 to the left of the ball's centre. With radius 6 it
      // bulges out to x + 7, near the middle of the ball.
      cairo_arc(cr, x + 1, y + 6, 6, -0.8, 0.8);
      strokeLine(cr, 1.2, pal::kTomato);
      return false;
    }
    default:
      return false;
  }
}

bool sela(const Ctx& c, Layer l) {
  cairo_t* cr = c.cr;
  const Rgb navy = hex(0x252a44), red = hex(0xd8232f);
  switch (l) {
    case Layer::Behind: {
      // The hood behind the head.
      cairo_new_path(cr);
      // The hood is 9 wider and 8 higher than the head on each side, so a dark rim shows all round
      // it.
      ellipse(cr, kCx, kHeadY - 2, kHeadRx + 9, kHeadRy + 8);
      fillAndOutline(cr, navy);
      return false;
    }
    case Layer::OverTorso: {
      if (!c.back()) {
        // Wrap-over collar of the jacket.
        cairo_new_path(cr);
        cairo_move_to(cr, kCx - 18, kShoulderY - 4);
        // A slanted strip from the left of the neck to the right of the chest; the single line
        // after it marks the other edge, which disappears under the wrap.
        cairo_line_to(cr, kCx + 14, kShoulderY + 44);
        cairo_line_to(cr, kCx + 22, kShoulderY + 38);
        cairo_line_to(cr, kCx - 8, kShoulderY - 4);
        cairo_close_path(cr);
        fillAndOutline(cr, hex(0x3a4066), 1.6);
        cairo_new_path(cr);
        cairo_move_to(cr, kCx + 18, kShoulderY - 4);
        cairo_line_to(cr, kCx + 4, kShoulderY + 20);
        strokeLine(cr, 1.6);
        // A throwing star at the belt.
        cairo_save(cr);
        // Four points, turned by 15. At radius 8 the star ends at kShoulderY + 64, just above the
        // belt at 66.
        cairo_translate(cr, kCx - 24, kShoulderY + 56);
        star(cr, 0, 0, 8, 3, 4, 15);
        fillAndOutline(cr, pal::kSteel, 1.5);
        circle(cr, 0, 0, 1.8);
        fill(cr, navy);
        cairo_restore(cr);
      }
      cairo_new_path(cr);
      // The belt lies outside the test for the back view and goes all round, 3 past the shoulder
      // width on each side.
      cairo_rectangle(cr, kCx - sw(c) - 3, kShoulderY + 66, 2 * sw(c) + 6, 9);
      fillAndOutline(cr, red, 1.6);
      return false;
    }
    case Layer::Hair: {
      // The hood frames the face.
      cairo_new_path(cr);
      if (c.back()) {
        // From behind the hood is a closed shape that covers the whole back of the head.
        ellipse(cr, kCx, kHeadY - 2, kHeadRx + 8, kHeadRy + 7);
        fillAndOutline(cr, navy);
      } else {
        // In front the path goes up over the head and down the other side, then returns along the
        // edge of the opening. The face stays free below kHeadY - 19.
        cairo_move_to(cr, kCx - kHeadRx - 8, kHeadY + 20);
        cairo_curve_to(cr, kCx - kHeadRx - 10, kTop - 12, kCx + kHeadRx + 10, kTop - 12, kCx + kHeadRx + 8,
                       kHeadY + 20);
        cairo_line_to(cr, kCx + kHeadRx - 4, kHeadY + 18);
        cairo_curve_to(cr, kCx + kHeadRx, kHeadY - 10, kCx + 16, kHeadY - 19, kCx, kHeadY - 19);
        cairo_curve_to(cr, kCx - 16, kHeadY - 19, kCx - kHeadRx, kHeadY - 10, kCx - kHeadRx + 4, kHeadY + 18);
        cairo_close_path(cr);
        fillAndOutline(cr, navy);
      }
      // The hood takes the place of hair in both views.
      return true;
    }
    case Layer::HatLayer: {
      // Red headband with flying tails.
      cairo_new_path(cr);
      // The band is a strip 8 high that follows the forehead. It is 6 wider than the head on each
      // side, to fit over the hood.
      cairo_move_to(cr, kCx - kHeadRx - 6, kHeadY - 16);
      cairo_curve_to(cr, kCx - 14, kHeadY - 26, kCx + 14, kHeadY - 26, kCx + kHeadRx + 6, kHeadY - 16);
      cairo_line_to(cr, kCx + kHeadRx + 5, kHeadY - 24);
      cairo_curve_to(cr, kCx + 14, kHeadY - 34, kCx - 14, kHeadY - 34, kCx - kHeadRx - 5, kHeadY - 24);
      cairo_close_path(cr);
      fillAndOutline(cr, red);
      // The knot is on the right in front and on the left from behind, so the tails stay on the
      // same side of the head.
      const double side = c.back() ? -1 : 1;
      for (int k = 0; k < 2; ++k) {
        cairo_new_path(cr);
        const double x0 = kCx + side * (kHeadRx + 4), y0 = kHeadY - 20;
        cairo_move_to(cr, x0, y0);
        // Both tails start at the same knot. For the second one k lowers the curve step by step,
        // by 10, 12 and then 16, so the two spread apart towards their ends.
        cairo_curve_to(cr, x0 + side * 12, y0 - 8 + k * 10, x0 + side * 20, y0 + 2 + k * 12, x0 + side * 30,
                       y0 - 4 + k * 16);
        cairo_line_to(cr, x0 + side * 28, y0 + 4 + k * 16);
        cairo_curve_to(cr, x0 + side * 18, y0 + 8 + k * 12, x0 + side * 10, y0 + 2 + k * 10, x0, y0 + 4);
        cairo_close_path(cr);
        fillAndOutline(cr, red, 1.6);
      }
      return false;
    }
    default:
      return false;
  }
}

// Each costume appears in one row, which lets the loop below pick a character by costume. A new
// character needs a row here, a costume function and a case in costumeLayer().
std::vector<Look> makeSpecials() {
  const bool M = false, F = true;
  // Colours are given as numbers in the order skin, hair, top, second top colour. For Hair::None
  // and tops with one colour a 0 fills the place.
  std::vector<Look> v = {
      special("m16", M, 0xffe0c8, Hair::Slick, 0xd9d9d9, Top::Blazer, 0x22222c, 0xffffff, Costume::Baron,
              kBowTie | kMustache, 1.14),
      special("m17", M, 0x8d5634, Hair::Buzz, 0x1a1412, Top::Tank, 0xe8452c, 0, Costume::Champ, 0, 1.16),
      special("m18", M, 0x8fdc6a, Hair::None, 0, Top::Tee, 0xb6c3d6, 0, Costume::Alien, 0, 0.96),
      special("m19", M, 0xe9e0f0, Hair::Slick, 0x15121c, Top::Blazer, 0x1c1826, 0xf3f3f3, Costume::Count, kBowTie,
              1.02),
      special("m20", M, 0x6b3f26, Hair::Buzz, 0x1a1412, Top::Tank, 0x6a3fb5, 0, Costume::Hoopster, 0, 1.1,
              Hat::Headband, 0xffffff),
      special("m21", M, 0xf6cfa8, Hair::Crop, 0xb13fe0, Top::Blazer, 0x7b2fd0, 0x1f1f28, Costume::Popstar, 0, 1.0),
      special("m22", M, 0xffe0c8, Hair::Balding, 0xf2f2f2, Top::Blazer, 0x2c4aa8, 0xffffff, Costume::UncleSam,
              kGoatee | kBowTie, 1.0),
      special("m23", M, 0xffd8c0, Hair::Crop, 0xffffff, Top::Tee, 0xd8232f, 0, Costume::Santa, 0, 1.16),
      special("m24", M, 0xecb98b, Hair::Crop, 0x7a4a24, Top::Tee, 0xb8202f, 0, Costume::King, 0, 1.16),
      special("m25", M, 0xe3eef6, Hair::Long, 0xdff2ff, Top::Tunic, 0x3e7cc4, 0, Costume::Frost, 0, 1.1),
      special("m26", M, 0xf4b45a, Hair::Spiky, 0xffd93a, Top::Tank, 0x1f9ecf, 0, Costume::Sonny, kSunglassesUp, 0.9),
      special("m27", M, 0xf6cfa8, Hair::SidePart, 0x6b4226, Top::Shirt, 0xf2f4f7, 0, Costume::Rocket, 0, 1.08),
      special("m28", M, 0xd9a06e, Hair::Crop, 0x5a3420, Top::Overalls, 0x2f8f9d, 0xff8c2b, Costume::PipePete, kBeard,
              1.08, Hat::Beanie, 0x3b8a4a),
      special("m29", M, 0xc89a72, Hair::None, 0, Top::Tee, 0x7a4e2e, 0, Costume::Bigfoot, 0, 1.2),
      special("f16", F, 0xffe4d2, Hair::Volume, 0xfbe3a0, Top::Dress, 0xff3f9a, 0, Costume::Gigi, kNecklace | kEarrings,
              0.9),
      special("f17", F, 0xecb98b, Hair::Bob, 0x9a3b1e, Top::Blazer, 0xd8283a, 0xffffff, Costume::Tess,
              kEarrings | kNecklace, 0.92),
      special("f18", F, 0xfde3d0, Hair::Pixie, 0x7fd8c8, Top::Dress, 0x58b947, 0, Costume::Chime, 0, 0.86),
      special("f19", F, 0xd9a06e, Hair::Bun, 0x15110f, Top::Tee, 0xd8232f, 0, Costume::Sol, 0, 0.92),
      special("f20", F, 0x8d5634, Hair::Ponytail, 0x15110f, Top::Polo, 0xffffff, 0, Costume::Adira, kWristband, 0.94,
              Hat::Visor, 0xffffff),
      special("f21", F, 0xf6cfa8, Hair::Long, 0xb58cf0, Top::Blouse, 0x3a3ad0, 0, Costume::Skye, kEarrings, 0.9),
      special("f22", F, 0xecb98b, Hair::Ponytail, 0x6b4226, Top::Tee, 0xffffff, 0, Costume::Polly, 0, 0.94, Hat::Cap,
              0xd8232f),
      special("f23", F, 0xf6cfa8, Hair::None, 0, Top::Tunic, 0x252a44, 0, Costume::Sela, 0, 0.92),
  };
  // Sets the fields that special() has no argument for. Costumes not named here keep the defaults
  // from Look.
  for (auto& l : v) {
    if (l.costume == Costume::Count) l.lipColor = hex(0x8a3b5a);
    if (l.costume == Costume::Gigi || l.costume == Costume::Sol) l.lipColor = hex(0xe0203a);
    // The comma joins both assignments into one statement, so the condition covers the two of them
    // without braces. For the tall hats the head is drawn at half size, and -14 moves it down by
    // 14 * 0.5 = 7 in the thumbnail.
    if (l.costume == Costume::Baron || l.costume == Costume::UncleSam) l.thumbScale = 0.5, l.thumbDy = -14;
    // Lower headgear than the top hats needs a smaller shift: -8 at scale 0.54 moves the head down
    // by about 4.3.
    if (l.costume == Costume::Alien || l.costume == Costume::King || l.costume == Costume::Frost ||
        l.costume == Costume::Skye || l.costume == Costume::Santa)
      l.thumbScale = 0.54, l.thumbDy = -8;
    // The rays and the glass bubble surround the head evenly, so these two are made smaller but
    // not shifted.
    if (l.costume == Costume::Sonny || l.costume == Costume::Rocket) l.thumbScale = 0.52;
  }
  return v;
}

}  // namespace

// The jobs in Pictures.cpp keep pointers to these elements, so the vector must stay as it is once
// built. The const static takes care of both its lifetime and its contents.
const std::vector<Look>& specials() {
  static const std::vector<Look> kLooks = makeSpecials();
  return kLooks;
}

// The layer is passed on unchanged and the answer handed back as it is: true when the costume has
// drawn the whole body part, false when the usual drawing still applies.
bool costumeLayer(const Ctx& c, Layer layer) {
  switch (c.look.costume) {
    // Looks without a costume leave every layer to the normal figure.
    case Costume::None:
      return false;
    case Costume::Baron:
      return baron(c, layer);
    case Costume::Champ:
      return champ(c, layer);
    case Costume::Alien:
      return alien(c, layer);
    case Costume::Count:
      return count(c, layer);
    case Costume::Hoopster:
      return hoopster(c, layer);
    case Costume::Popstar:
      return popstar(c, layer);
    case Costume::UncleSam:
      return uncleSam(c, layer);
    case Costume::Santa:
      return santa(c, layer);
    case Costume::King:
      return king(c, layer);
    case Costume::Frost:
      return frost(c, layer);
    case Costume::Sonny:
      return sonny(c, layer);
    case Costume::Rocket:
      return rocket(c, layer);
    case Costume::PipePete:
      return pipePete(c, layer);
    case Costume::Bigfoot:
      return bigfoot(c, layer);
    case Costume::Gigi:
      return gigi(c, layer);
    case Costume::Tess:
      return tess(c, layer);
    case Costume::Chime:
      return chime(c, layer);
    case Costume::Sol:
      return sol(c, layer);
    case Costume::Adira:
      return adira(c, layer);
    case Costume::Skye:
      return skye(c, layer);
    case Costume::Polly:
      return polly(c, layer);
    case Costume::Sela:
      return sela(c, layer);
  }
  // Reached just for a value outside the cases above. The switch has no default, so that compilers
  // which check enum switches can warn when a new costume has no case.
  return false;
}

}  // namespace chars
