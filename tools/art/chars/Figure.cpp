/*
 * Paints one cartoon figure with cairo, showing one of five faces or the back view, by stacking
 * layers from the rearmost to the frontmost. drawFigure at the end fixes the order: hair or scarf
 * behind the head, neck, garment, things worn on the body, head, face, front hair, hat. Between
 * these steps it calls costumeLayer, and for the torso, head, face and hair a true result replaces
 * the normal drawing. The helpers share the context's single current path, so a shape must start
 * from a cleared path or follow a fill or stroke that consumed the last one. Later layers hide the
 * rough ends of earlier ones.
 */
#include "Figure.h"

#include <array>
#include <cmath>
#include <vector>

namespace chars {

using namespace art;
namespace pal = art::palette;

namespace {

// The face hangs from kHeadY and the body from kShoulderY, so moving the head moves eyes and mouth
// but leaves the neck and torso where they are. kEyeDx is half the distance between the eyes: 11
// to each side of the centre line puts them 22 apart.
constexpr double kEyeY = kHeadY + 4;
constexpr double kEyeDx = 11;
constexpr double kMouthY = kHeadY + 20;
constexpr double kNeckTop = 96;
constexpr double kShoulderY = 110;

// Mixes a fixed reddish brown into the skin at 0.28, so that shadows, nose, wrinkles and ear lines
// stay in tune with light and dark skins alike instead of using one grey.
Rgb skinShade(const Rgb& skin) { return mix(skin, hex(0x8a3b2a), 0.28); }

// Fills without an outline. cairo_fill consumes the path, so the next shape can be built right
// after this call without clearing first.
void fillOnly(cairo_t* cr, const Rgb& c) {
  setColor(cr, c);
  cairo_fill(cr);
}

}  // namespace

// Gives the short face name that forms the last part of a picture's name, as in char_<id>_<face>.
// Changing a string here renames pictures. The switch has no default label, which lets a compiler
// warn when a Face is added without a name.
const char* faceName(Face f) {
  switch (f) {
    case Face::Def:
      return "def";
    case Face::Talk:
      return "talk";
    case Face::Idle:
      return "idle";
    case Face::Smile:
      return "smile";
    case Face::Argh:
      return "argh";
    case Face::Back:
      return "back";
  }
  // Reached only by a value outside the listed faces; it falls back to the plain face's name.
  return "def";
}

// Strokes the current path and consumes it. Caps and joins are set on each call because they are
// part of the shared cairo state and direct strokes elsewhere set only some of them. The settings
// stay in force after the call.
void strokeLine(cairo_t* cr, double width, const Rgb& c) {
  setColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// Builds a four-pointed star from four curves that bend inwards. Both control points of a curve
// lie on the same spot near the centre, which pulls the side in: with r = 10 the tips are 10 away
// and the control points only 1.5 across and 1.5 down.
void drawSparkle(cairo_t* cr, double x, double y, double r, const Rgb& c) {
  cairo_new_path(cr);
  cairo_move_to(cr, x, y - r);
  cairo_curve_to(cr, x + r * 0.15, y - r * 0.15, x + r * 0.15, y - r * 0.15, x + r, y);
  cairo_curve_to(cr, x + r * 0.15, y + r * 0.15, x + r * 0.15, y + r * 0.15, x, y + r);
  cairo_curve_to(cr, x - r * 0.15, y + r * 0.15, x - r * 0.15, y + r * 0.15, x - r, y);
  cairo_curve_to(cr, x - r * 0.15, y - r * 0.15, x - r * 0.15, y - r * 0.15, x, y - r);
  cairo_close_path(cr);
  setColor(cr, c);
  cairo_fill(cr);
}

// ---------------------------------------------------------------------------------
// Body

void torsoPath(cairo_t* cr, double sw, double bottom) {
  // Leaves the closed silhouette, arms included, as the current path, for the caller to fill, clip
  // or stroke. sw is half the width at the shoulders, and the sides flare by 3 towards the bottom:
  // sw = 40 gives 40 at 18 below the shoulder line and 43 at the hem.
  const double cx = kCx;
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 15, kShoulderY - 4);
  cairo_curve_to(cr, cx - 28, kShoulderY - 2, cx - sw + 2, kShoulderY, cx - sw, kShoulderY + 18);
  cairo_curve_to(cr, cx - sw - 2, kShoulderY + 40, cx - sw - 3, bottom - 20, cx - sw - 3, bottom);
  cairo_line_to(cr, cx + sw + 3, bottom);
  // The right side repeats the left side's offsets in reverse order. A change to one side's
  // numbers has to be made on the other as well, or the body becomes lopsided.
  cairo_curve_to(cr, cx + sw + 3, bottom - 20, cx + sw + 2, kShoulderY + 40, cx + sw, kShoulderY + 18);
  cairo_curve_to(cr, cx + sw - 2, kShoulderY, cx + 28, kShoulderY - 2, cx + 15, kShoulderY - 4);
  cairo_close_path(cr);
}

namespace {

// The region of one arm (side = -1 left, +1 right) inside the torso silhouette.
void armPath(cairo_t* cr, double sw, int side) {
  const double cx = kCx;
  // Mirrors an offset: positive dx points away from the body's middle on either side, so one set
  // of numbers serves both arms.
  auto X = [&](double dx) { return cx + side * dx; };
  cairo_new_path(cr);
  // The outer edge runs 20 beyond the shoulder, well outside the silhouette. The shape is
  // therefore an arm only where it is cut by the torso outline, and it must be used inside such a
  // clip; its inner edge lies about 14 inside the shoulder width.
  cairo_move_to(cr, X(sw + 20), kShoulderY - 10);
  cairo_line_to(cr, X(sw - 4), kShoulderY + 4);
  cairo_curve_to(cr, X(sw - 14), kShoulderY + 20, X(sw - 15), kShoulderY + 40, X(sw - 14), kHeight + 4);
  cairo_line_to(cr, X(sw + 20), kHeight + 4);
  cairo_close_path(cr);
}

// Draws the line between arm and body, near the inner edge used by armPath. The two have to stay
// in step, or the bare skin of a short sleeve would end beside the crease instead of at it.
void armCrease(cairo_t* cr, double sw, int side, double fromY = kShoulderY + 26) {
  const double cx = kCx;
  auto X = [&](double dx) { return cx + side * dx; };
  cairo_new_path(cr);
  // Slides the start point inwards the further down the crease begins, to follow the arm's slant.
  // With the default start, 26 below the shoulder line, t is 22 / 60, about 0.37, and the start
  // lies roughly 12.9 inside sw; from t = 1 on the shift stays at 2.5.
  const double t = (fromY - (kShoulderY + 4)) / 60.0;
  cairo_move_to(cr, X(sw - 12 - 2.5 * std::min(1.0, t)), fromY);
  cairo_curve_to(cr, X(sw - 15), fromY + 20, X(sw - 15), kHeight - 20, X(sw - 14), kHeight + 2);
  strokeLine(cr, 1.6);
}

// Lays a horizontal gradient over the whole clip region with cairo_paint. The caller must have
// clipped to the torso first, or the shading would spread over the entire picture.
void shadeTorso(cairo_t* cr, double sw, const Rgb& base) {
  // A soft shadow on both sides and a little light in the middle: rounded, not flat.
  cairo_pattern_t* p = cairo_pattern_create_linear(kCx - sw, 0, kCx + sw, 0);
  Rgb dark = darker(base, 0.22);
  Rgb light = lighter(base, 0.10);
  // The stops at 0.22 and 0.78 are fully transparent, so the fill and its pattern show unchanged
  // there. The right edge is a little stronger than the left, 0.6 against 0.55, and the light sits
  // left of the middle, which puts the light source on the left.
  cairo_pattern_add_color_stop_rgba(p, 0.0, dark.r, dark.g, dark.b, 0.55);
  cairo_pattern_add_color_stop_rgba(p, 0.22, base.r, base.g, base.b, 0.0);
  cairo_pattern_add_color_stop_rgba(p, 0.45, light.r, light.g, light.b, 0.35);
  cairo_pattern_add_color_stop_rgba(p, 0.78, base.r, base.g, base.b, 0.0);
  cairo_pattern_add_color_stop_rgba(p, 1.0, dark.r, dark.g, dark.b, 0.6);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  // The context holds its own reference to the source pattern, so releasing ours here is correct
  // and needed; without it each figure would leak a pattern.
  cairo_pattern_destroy(p);
}

// Draws the neck from above the collar down to 6 below the shoulder line. The torso begins 4 above
// that line and is painted later, so it hides the neck's lower edge; drawn the other way round,
// the neck's outline would cut across the clothes.
void neck(const Ctx& c) {
  cairo_t* cr = c.cr;
  const double w = c.look.female ? 9 : 11;
  cairo_new_path(cr);
  cairo_move_to(cr, kCx - w, kNeckTop);
  cairo_line_to(cr, kCx - w - 1, kShoulderY + 6);
  cairo_line_to(cr, kCx + w + 1, kShoulderY + 6);
  cairo_line_to(cr, kCx + w, kNeckTop);
  cairo_close_path(cr);
  fillAndOutline(cr, c.look.skin);
  if (!c.back()) {
    // Shadow under the chin.
    cairo_new_path(cr);
    cairo_move_to(cr, kCx - w + 1, kNeckTop);
    cairo_curve_to(cr, kCx - w + 1, kNeckTop + 9, kCx + w - 1, kNeckTop + 9, kCx + w - 1, kNeckTop);
    cairo_close_path(cr);
    // The shade is given an opacity of 0.6 by rebuilding the colour with a fourth component, so
    // the neck's own skin tone still comes through.
    setColor(cr, Rgb{skinShade(c.look.skin).r, skinShade(c.look.skin).g, skinShade(c.look.skin).b, 0.6});
    cairo_fill(cr);
  }
}

// Skin-coloured forearms below a sleeve edge at y (straight hem).
void bareArms(const Ctx& c, double hemY, bool hemLine = true) {
  // Works on one arm at a time, inside two clips: the torso silhouette and that arm's region. The
  // plain full-width rectangle below the hem is cut to the forearm by them, so no arm outline has
  // to be computed here.
  cairo_t* cr = c.cr;
  const double sw = c.shoulder();
  for (int side : {-1, 1}) {
    clipped(
        cr, [&] { torsoPath(cr, sw); },
        [&] {
          armPath(cr, sw, side);
          cairo_clip(cr);
          // The rectangle starts at the hem and is a whole picture height tall, so it runs off the
          // bottom edge and leaves no gap there.
          cairo_rectangle(cr, 0, hemY, kWidth, kHeight);
          fillOnly(cr, c.look.skin);
          // The same rectangle is built again because fillOnly has consumed the first one; the
          // second fill puts the shadow over the flat skin.
          cairo_rectangle(cr, 0, hemY, kWidth, kHeight);
          // The shadow runs from the arm's outer edge, sw + 3, to nothing at its inner edge, sw -
          // 14. Multiplying by side turns the gradient round, so both arms are dark on the
          // outside.
          cairo_pattern_t* p = cairo_pattern_create_linear(kCx + side * (sw + 3), 0, kCx + side * (sw - 14), 0);
          Rgb d = skinShade(c.look.skin);
          cairo_pattern_add_color_stop_rgba(p, 0, d.r, d.g, d.b, 0.55);
          cairo_pattern_add_color_stop_rgba(p, 1, d.r, d.g, d.b, 0.0);
          cairo_set_source(cr, p);
          cairo_fill(cr);
          cairo_pattern_destroy(p);
          if (hemLine) {
            cairo_move_to(cr, 0, hemY);
            cairo_line_to(cr, kWidth, hemY);
            strokeLine(cr, 2.0);
          }
        });
  }
}

// Paints a triangle that looks like an open neckline, usually in the skin colour. Callers that
// also want collar flaps draw them after this, since the flaps have to cover the triangle's upper
// corners.
void collarV(cairo_t* cr, double depth, double halfW, const Rgb& inner) {
  cairo_new_path(cr);
  cairo_move_to(cr, kCx - halfW, kShoulderY - 3);
  cairo_line_to(cr, kCx, kShoulderY + depth);
  cairo_line_to(cr, kCx + halfW, kShoulderY - 3);
  cairo_close_path(cr);
  fillAndOutline(cr, inner, 1.8);
}

void button(cairo_t* cr, double x, double y, double r, const Rgb& c) {
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  fillAndOutline(cr, c, 1.0);
}

// Round neckline. From behind only a line is visible; in front it is a crescent between two
// curves. Their middles lie 5.75 and 2 below the shoulder line, because a curve reaches only three
// quarters of the way to its control points, so the band is 3.75 thick there.
void crewNeck(const Ctx& c, const Rgb& col) {
  cairo_t* cr = c.cr;
  cairo_new_path(cr);
  if (c.back()) {
    cairo_move_to(cr, kCx - 14, kShoulderY - 4);
    cairo_curve_to(cr, kCx - 8, kShoulderY, kCx + 8, kShoulderY, kCx + 14, kShoulderY - 4);
    strokeLine(cr, 1.8, darker(col, 0.35));
    return;
  }
  cairo_move_to(cr, kCx - 15, kShoulderY - 4);
  cairo_curve_to(cr, kCx - 12, kShoulderY + 9, kCx + 12, kShoulderY + 9, kCx + 15, kShoulderY - 4);
  cairo_curve_to(cr, kCx + 12, kShoulderY + 4, kCx - 12, kShoulderY + 4, kCx - 15, kShoulderY - 4);
  cairo_close_path(cr);
  fillAndOutline(cr, darker(col, 0.12), 1.6);
}

// From behind the collar is one band round the neck; in front it is two mirrored flaps that nearly
// meet at the centre, 1 to 2 units to each side.
void shirtCollar(const Ctx& c, const Rgb& col) {
  cairo_t* cr = c.cr;
  if (c.back()) {
    cairo_new_path(cr);
    cairo_move_to(cr, kCx - 16, kShoulderY - 6);
    cairo_curve_to(cr, kCx - 8, kShoulderY - 9, kCx + 8, kShoulderY - 9, kCx + 16, kShoulderY - 6);
    cairo_line_to(cr, kCx + 17, kShoulderY + 1);
    cairo_curve_to(cr, kCx + 8, kShoulderY + 4, kCx - 8, kShoulderY + 4, kCx - 17, kShoulderY + 1);
    cairo_close_path(cr);
    fillAndOutline(cr, col, 1.6);
    return;
  }
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, kCx + side * 14, kShoulderY - 7);
    cairo_line_to(cr, kCx + side * 21, kShoulderY + 4);
    cairo_line_to(cr, kCx + side * 2, kShoulderY + 8);
    cairo_line_to(cr, kCx + side * 1, kShoulderY - 1);
    cairo_close_path(cr);
    fillAndOutline(cr, col, 1.6);
  }
}

// Scatters 14 flowers over the torso area. The caller must have clipped to the garment, since
// flowers near the edges stick out of it. A fixed seed gives a fixed print, so the pattern stays
// the same from one face to the next.
void flowerPrint(cairo_t* cr, const Rgb& col, unsigned seed) {
  Rng rng(seed);
  for (int i = 0; i < 14; ++i) {
    double x = rng.range(10, 130), y = rng.range(112, 188), r = rng.range(3.5, 5.5);
    for (int k = 0; k < 5; ++k) {
      // A fresh random number is drawn for each petal, so the petals are unevenly spaced. The
      // count and order of the draws matter: one more or one fewer shifts the position of the
      // flowers that follow.
      double a = k * 2 * M_PI / 5 + rng.uniform();
      ellipse(cr, x + std::cos(a) * r * 0.7, y + std::sin(a) * r * 0.7, r * 0.55, r * 0.55);
    }
    setColor(cr, col);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r * 0.3, 0, 2 * M_PI);
    fillOnly(cr, hex(0xffe066));
  }
}

// Draws the garment in stages: base fill, pattern, skin or garment parts and shading inside a
// clip, then the outline and the neckline details without the clip. The clip lets the inner shapes
// be drawn roughly and run over the edge.
void drawTop(const Ctx& c) {
  cairo_t* cr = c.cr;
  const Look& L = c.look;
  const double sw = c.shoulder();
  const bool back = c.back();
  // The base is what shows at the arms. Overalls and vests are worn over a shirt, so that shirt's
  // colour2 fills the silhouette; a tank top or dress leaves the arms bare, so the silhouette
  // starts as skin and the garment is laid on it.
  Rgb base = L.color;
  if (L.top == Top::Overalls || L.top == Top::Vest) base = L.color2;
  if (L.top == Top::Tank || L.top == Top::Dress) base = L.skin;

  torsoPath(cr, sw);
  setColor(cr, base);
  cairo_fill_preserve(cr);
  // The save is paired with the restore after the forearms. The path is cleared after clipping, as
  // the first pattern shape would otherwise be added to the torso outline and fill it whole.
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_new_path(cr);

  // Patterns inside the silhouette.
  if (L.top == Top::Stripes) {
    // Stripes 5 high repeat at a pitch of 12, starting at y = 116, 128, 140. They are gathered in
    // one path and filled once, and the clip trims them to the body.
    for (double y = kShoulderY + 6; y < kHeight; y += 12) {
      cairo_rectangle(cr, 0, y, kWidth, 5);
    }
    fillOnly(cr, L.color2);
  }
  // The seed depends on the length of the id alone: two characters give 7 + 62 = 69, three give
  // 100. Ids of equal length thus share the flower positions and differ in colour.
  if (L.top == Top::Floral) flowerPrint(cr, L.color2, 7u + static_cast<unsigned>(L.id.size()) * 31u);

  // Sleeve length: where the bare forearms begin (none: long sleeves).
  double hem = 0;
  // The hem is a position in the picture, not a length: 160 is 50 below the shoulder line. Zero
  // stands for no sleeve hem, either because the sleeves are long or because the arms are already
  // bare.
  switch (L.top) {
    case Top::Tee:
    case Top::Polo:
    case Top::Blouse:
    case Top::Floral:
    case Top::Stripes:
    case Top::Uniform:
      hem = 160;
      break;
    case Top::Overalls:
    case Top::Vest:
      hem = 162;
      break;
    default:
      break;
  }

  if (L.top == Top::Tank || L.top == Top::Dress) {
    // The garment between the arms: a scooped neckline and straps over the shoulders.
    const Rgb g = L.color;
    const bool dress = L.top == Top::Dress;
    // Neck and strap widths add up to 26 for both garments, 20 + 6 for the dress and 15 + 11 for
    // the tank top. The outer edge of the straps is therefore the same, and only the neckline's
    // width differs.
    const double neckW = dress ? 20 : 15, strapW = dress ? 6 : 11;
    // The dip is a control point, not the neckline's depth. For a dress seen from the front, 22
    // with ends at -3 gives a lowest point 15.75 below the shoulder line.
    const double dip = back ? 6 : (dress ? 22 : 14);
    cairo_new_path(cr);
    cairo_move_to(cr, kCx - neckW, kShoulderY - 3);
    cairo_curve_to(cr, kCx - neckW + 2, kShoulderY + dip, kCx + neckW - 2, kShoulderY + dip, kCx + neckW,
                   kShoulderY - 3);
    cairo_line_to(cr, kCx + neckW + strapW, kShoulderY - 3);
    cairo_curve_to(cr, kCx + neckW + strapW, kShoulderY + 16, kCx + sw - 16, kShoulderY + 22, kCx + sw - 14,
                   kShoulderY + 34);
    // The sides stop 14 inside the shoulder width, where armPath and armCrease have the inner edge
    // of the arm, so the skin left over on each side reads as an arm.
    cairo_line_to(cr, kCx + sw - 14, kHeight + 4);
    cairo_line_to(cr, kCx - sw + 14, kHeight + 4);
    cairo_line_to(cr, kCx - sw + 14, kShoulderY + 34);
    cairo_curve_to(cr, kCx - sw + 16, kShoulderY + 22, kCx - neckW - strapW, kShoulderY + 16, kCx - neckW - strapW,
                   kShoulderY - 3);
    cairo_close_path(cr);
    fillAndOutline(cr, g);
    if (dress && !back) {
      // A waist seam and a soft fold.
      cairo_new_path(cr);
      cairo_move_to(cr, kCx - sw + 15, kShoulderY + 58);
      cairo_curve_to(cr, kCx - 10, kShoulderY + 62, kCx + 10, kShoulderY + 62, kCx + sw - 15, kShoulderY + 58);
      strokeLine(cr, 1.5, darker(g, 0.3));
    }
    // Arm creases on skin.
    for (int side : {-1, 1}) armCrease(cr, sw, side);
  }

  // The shading uses the base colour, so bare-armed figures are shaded with skin tones. It has to
  // run before the restore, while the clip still limits the paint to the body.
  shadeTorso(cr, sw, base);
  // The forearms go on after the garment's shading, so they are shaded in a darker skin
  // tone alone, never tinted by the clothes.
  if (hem > 0) bareArms(c, hem);
  cairo_restore(cr);
  // Outline of the silhouette.
  torsoPath(cr, sw);
  // The outline is stroked after the clip is gone, as a clip would cut off the outer half of the
  // line. The path is built anew because it was cleared earlier and cairo_restore does not bring a
  // path back.
  strokeLine(cr, kOutlineWidth);
  // Bare arms already have their creases, drawn before the shading. Sleeved arms get them here, on
  // top of shading and skin, so the line runs unbroken from sleeve to forearm.
  if (L.top != Top::Tank && L.top != Top::Dress) {
    for (int side : {-1, 1}) armCrease(cr, sw, side);
  }

  // Necklines and front details.
  switch (L.top) {
    case Top::Tee:
    case Top::Stripes:
    case Top::Floral:
      if (L.top == Top::Floral) {
        if (!back) {
          // The open neck comes first, then the collar flaps over its corners.
          collarV(cr, 16, 13, L.skin);
          shirtCollar(c, L.color);
        } else {
          shirtCollar(c, L.color);
        }
      } else {
        crewNeck(c, L.color);
      }
      break;
    case Top::Polo:
      if (!back) {
        cairo_new_path(cr);
        // The button strip goes under the collar, which is drawn afterwards and hides its top
        // edge.
        cairo_rectangle(cr, kCx - 4, kShoulderY, 8, 22);
        fillAndOutline(cr, darker(L.color, 0.08), 1.4);
        button(cr, kCx, kShoulderY + 8, 1.5, pal::kCream);
        button(cr, kCx, kShoulderY + 16, 1.5, pal::kCream);
      }
      shirtCollar(c, lighter(L.color, 0.15));
      break;
    case Top::Shirt:
      if (!back) {
        // Skin at the open neck, then the front seam and its buttons, and the collar last so that
        // it covers the ends of the earlier shapes. The seam starts at 10, just above the tip of
        // the V at 12.
        collarV(cr, 12, 12, L.skin);
        cairo_new_path(cr);
        cairo_move_to(cr, kCx, kShoulderY + 10);
        cairo_line_to(cr, kCx, kHeight + 2);
        strokeLine(cr, 1.4, darker(L.color, 0.35));
        for (double y = kShoulderY + 20; y < kHeight; y += 16) button(cr, kCx + 2.5, y, 1.5, pal::kCream);
      }
      shirtCollar(c, L.color);
      break;
    case Top::Blouse:
      if (!back)
        collarV(cr, 20, 14, L.skin);
      else
        crewNeck(c, L.color);
      break;
    case Top::Uniform:
      if (!back) {
        collarV(cr, 18, 13, L.skin);
        cairo_new_path(cr);
        roundedRect(cr, kCx + 14, kShoulderY + 26, 16, 14, 2);
        fillAndOutline(cr, darker(L.color, 0.06), 1.4);
        // A little red cross on the pocket.
        cairo_rectangle(cr, kCx + 20.5, kShoulderY + 28, 3, 10);
        cairo_rectangle(cr, kCx + 17, kShoulderY + 31.5, 10, 3);
        fillOnly(cr, pal::kTomato);
        cairo_new_path(cr);
        cairo_move_to(cr, kCx - 14, kShoulderY + 36);
        cairo_line_to(cr, kCx - 28, kShoulderY + 36);
        strokeLine(cr, 1.2, darker(L.color, 0.3));
      } else {
        crewNeck(c, L.color);
      }
      break;
    case Top::Hoodie: {
      // The hood lies round the neck; at the back it is a big fold.
      cairo_new_path(cr);
      // The path has just been cleared for both branches; each of them builds a closed hood shape,
      // wider than the neck so that it seems to lie round it.
      if (back) {
        cairo_move_to(cr, kCx - 24, kShoulderY - 6);
        cairo_curve_to(cr, kCx - 26, kShoulderY + 20, kCx + 26, kShoulderY + 20, kCx + 24, kShoulderY - 6);
        cairo_curve_to(cr, kCx + 12, kShoulderY - 10, kCx - 12, kShoulderY - 10, kCx - 24, kShoulderY - 6);
        cairo_close_path(cr);
        fillAndOutline(cr, darker(L.color, 0.1));
      } else {
        cairo_move_to(cr, kCx - 24, kShoulderY - 6);
        cairo_curve_to(cr, kCx - 20, kShoulderY + 14, kCx + 20, kShoulderY + 14, kCx + 24, kShoulderY - 6);
        cairo_curve_to(cr, kCx + 14, kShoulderY + 4, kCx - 14, kShoulderY + 4, kCx - 24, kShoulderY - 6);
        cairo_close_path(cr);
        fillAndOutline(cr, darker(L.color, 0.12));
        // The cords are drawn after the hood so that they come out from its lower edge. The knot
        // at 31 covers the cord's end at 30.
        for (int side : {-1, 1}) {
          cairo_new_path(cr);
          cairo_move_to(cr, kCx + side * 6, kShoulderY + 8);
          cairo_line_to(cr, kCx + side * 7, kShoulderY + 30);
          strokeLine(cr, 1.6, pal::kCream);
          cairo_new_path(cr);
          cairo_arc(cr, kCx + side * 7, kShoulderY + 31, 1.6, 0, 2 * M_PI);
          fillAndOutline(cr, pal::kCream, 1.0);
        }
        // Front pocket.
        cairo_new_path(cr);
        // The pocket is an open path whose ends lie below the picture, so only its top and slanted
        // sides are seen.
        cairo_move_to(cr, kCx - 22, kHeight + 2);
        cairo_line_to(cr, kCx - 16, kHeight - 24);
        cairo_line_to(cr, kCx + 16, kHeight - 24);
        cairo_line_to(cr, kCx + 22, kHeight + 2);
        strokeLine(cr, 1.6, darker(L.color, 0.4));
      }
      break;
    }
    case Top::Cardigan:
    case Top::Blazer: {
      if (!back) {
        // Undershirt between the two open fronts.
        cairo_new_path(cr);
        // The strip narrows from 15 at the neck to 9 at the bottom. The jacket itself is the torso
        // fill on both sides of it, so the outline of this shape doubles as the jacket's front
        // edges.
        cairo_move_to(cr, kCx - 15, kShoulderY - 4);
        cairo_line_to(cr, kCx - 9, kHeight + 4);
        cairo_line_to(cr, kCx + 9, kHeight + 4);
        cairo_line_to(cr, kCx + 15, kShoulderY - 4);
        cairo_close_path(cr);
        fillAndOutline(cr, L.color2, 1.6);
        if (L.top == Top::Blazer) {
          // Skin, shirt collar and lapels are stacked in this order: each covers the raw edge of
          // the one before, as the layers of real clothes do.
          collarV(cr, 12, 11, L.skin);
          shirtCollar(c, L.color2);
          for (int side : {-1, 1}) {  // lapels
            cairo_new_path(cr);
            // A lapel goes out to 26, steps in to 20 and out again to 24 to form the notch, then
            // runs to a point 46 down.
            cairo_move_to(cr, kCx + side * 15, kShoulderY - 4);
            cairo_line_to(cr, kCx + side * 26, kShoulderY + 4);
            cairo_line_to(cr, kCx + side * 20, kShoulderY + 12);
            cairo_line_to(cr, kCx + side * 24, kShoulderY + 16);
            cairo_line_to(cr, kCx + side * 9, kShoulderY + 46);
            cairo_close_path(cr);
            fillAndOutline(cr, darker(L.color, 0.1), 1.6);
          }
          button(cr, kCx + 12, kShoulderY + 58, 2, darker(L.color, 0.35));
        } else {
          crewNeck(c, L.color2);
          // The buttons sit on the right-hand front only, just outside the undershirt strip, and
          // are much lighter than the knit so that they stand out.
          for (double y = kShoulderY + 22; y < kHeight; y += 16) button(cr, kCx + 13, y, 2, lighter(L.color, 0.5));
          // Knit rib along the front edges.
          for (int side : {-1, 1}) {
            cairo_new_path(cr);
            cairo_move_to(cr, kCx + side * 19, kShoulderY - 2);
            cairo_line_to(cr, kCx + side * 12, kHeight + 4);
            strokeLine(cr, 1.2, darker(L.color, 0.3));
          }
        }
      } else {
        if (L.top == Top::Blazer)
          shirtCollar(c, L.color);
        else
          crewNeck(c, L.color);
      }
      break;
    }
    case Top::Overalls:
    case Top::Vest: {
      // The neckline belongs to the shirt underneath, so it takes colour2. It is drawn before the
      // bib, panels and straps, which lie over the shirt.
      crewNeck(c, L.color2);
      const Rgb g = L.color;
      if (L.top == Top::Overalls) {
        if (!back) {
          cairo_new_path(cr);
          // In front the bib is a box with a pocket; from behind the trousers are a panel that
          // starts 50 below the shoulder line, lower than the bib's 34.
          roundedRect(cr, kCx - 22, kShoulderY + 34, 44, 70, 4);
          fillAndOutline(cr, g);
          cairo_new_path(cr);
          roundedRect(cr, kCx - 10, kShoulderY + 42, 20, 14, 2);
          fillAndOutline(cr, darker(g, 0.08), 1.4);
        } else {
          cairo_new_path(cr);
          cairo_move_to(cr, kCx - 24, kHeight + 4);
          cairo_line_to(cr, kCx - 20, kShoulderY + 50);
          cairo_line_to(cr, kCx + 20, kShoulderY + 50);
          cairo_line_to(cr, kCx + 24, kHeight + 4);
          cairo_close_path(cr);
          fillAndOutline(cr, g);
        }
        // The straps come after the bib, so that their ends lie over its upper edge.
        for (int side : {-1, 1}) {
          cairo_new_path(cr);
          if (back) {
            cairo_move_to(cr, kCx + side * 24, kShoulderY - 2);
            cairo_line_to(cr, kCx + side * 31, kShoulderY);
            // Subtracting here while the shoulder end adds makes the strap cross the centre line:
            // the right one starts at +24 to +31 and ends at -6 to -13. The two straps form an X
            // on the back, while in front they stay on their own side.
            cairo_line_to(cr, kCx - side * 6, kShoulderY + 52);
            cairo_line_to(cr, kCx - side * 13, kShoulderY + 52);
          } else {
            cairo_move_to(cr, kCx + side * 24, kShoulderY - 2);
            cairo_line_to(cr, kCx + side * 31, kShoulderY);
            cairo_line_to(cr, kCx + side * 21, kShoulderY + 36);
            cairo_line_to(cr, kCx + side * 14, kShoulderY + 36);
          }
          cairo_close_path(cr);
          fillAndOutline(cr, g, 1.6);
          // The button sits at 17.5, the middle of the strap's lower end, which spans 14 to 21.
          if (!back) button(cr, kCx + side * 17.5, kShoulderY + 36, 2.4, pal::kSun);
        }
      } else {
        // Vest: two front panels with pockets; reflective stripe when bright.
        for (int side : {-1, 1}) {
          cairo_new_path(cr);
          cairo_move_to(cr, kCx + side * 16, kShoulderY - 4);
          cairo_line_to(cr, kCx + side * 30, kShoulderY - 4);
          cairo_curve_to(cr, kCx + side * (sw - 8), kShoulderY + 10, kCx + side * (sw - 14), kShoulderY + 24,
                         kCx + side * (sw - 13), kShoulderY + 32);
          cairo_line_to(cr, kCx + side * (sw - 13), kHeight + 4);
          // From behind both panels reach the centre line and form a closed back; in front each
          // stops 4 short of it, leaving a gap 8 wide in which the shirt shows.
          cairo_line_to(cr, kCx + side * (back ? 0 : 4), kHeight + 4);
          cairo_line_to(cr, kCx + side * (back ? 0 : 4), kShoulderY + 26);
          cairo_close_path(cr);
          fillAndOutline(cr, g);
          if (!back) {
            cairo_new_path(cr);
            // The rectangle is placed by its left edge, so the two sides need different offsets to
            // mirror: -24 to -10 on the left and +10 to +24 on the right.
            roundedRect(cr, side < 0 ? kCx - 24 : kCx + 10, kShoulderY + 50, 14, 12, 2);
            fillAndOutline(cr, darker(g, 0.08), 1.3);
          }
        }
        // Judges brightness from two channels alone: strong red together with some green. An
        // orange of 1.0 and 0.5 gets the stripe, a pure red with no green does not.
        const bool hiVis = g.r > 0.9 && g.g > 0.3;
        if (hiVis) {
          cairo_new_path(cr);
          cairo_rectangle(cr, kCx - sw + 13, kShoulderY + 66, 2 * (sw - 13), 6);
          fillAndOutline(cr, hex(0xe8eef2), 1.3);
        }
      }
      break;
    }
    case Top::Tunic:
      crewNeck(c, L.color);
      if (!back) {
        cairo_new_path(cr);
        cairo_move_to(cr, kCx, kShoulderY + 6);
        cairo_line_to(cr, kCx, kShoulderY + 30);
        strokeLine(cr, 1.4, darker(L.color, 0.35));
        for (double y : {kShoulderY + 14, kShoulderY + 24}) button(cr, kCx, y, 1.4, pal::kSun);
      }
      break;
    case Top::Tank:
    case Top::Dress:
      break;
  }
}

// ---------------------------------------------------------------------------------
// Accessories on the body

void drawBodyExtras(const Ctx& c) {
  // Draws the worn items in a fixed order, later ones over earlier ones, when a look has several.
  // Each is a bit in extras; since & binds tighter than &&, a test such as extras & kTie && !back
  // checks the bit first and the view second.
  cairo_t* cr = c.cr;
  const Look& L = c.look;
  const double sw = c.shoulder();
  const bool back = c.back();
  if (L.extras & kApron && !back) {
    cairo_new_path(cr);
    cairo_move_to(cr, kCx - 20, kShoulderY + 22);
    cairo_line_to(cr, kCx + 20, kShoulderY + 22);
    cairo_line_to(cr, kCx + 26, kHeight + 4);
    cairo_line_to(cr, kCx - 26, kHeight + 4);
    cairo_close_path(cr);
    fillAndOutline(cr, pal::kCream);
    cairo_new_path(cr);
    roundedRect(cr, kCx - 12, kShoulderY + 48, 24, 14, 3);
    fillAndOutline(cr, hex(0xffd7c2), 1.4);
    for (int side : {-1, 1}) {
      // The apron's neck straps start 1 below its upper edge and rise to the neckline, so there is
      // no gap between strap and cloth.
      cairo_new_path(cr);
      cairo_move_to(cr, kCx + side * 18, kShoulderY + 23);
      cairo_line_to(cr, kCx + side * 14, kShoulderY - 3);
      strokeLine(cr, 3, pal::kCream);
    }
  }
  if (L.extras & kApron && back) {
    cairo_new_path(cr);
    // From behind, the apron is only its waist string, as wide as the body without the arms, with
    // a bow whose two loose ends share one starting point.
    cairo_move_to(cr, kCx - sw + 14, kShoulderY + 66);
    cairo_curve_to(cr, kCx - 10, kShoulderY + 62, kCx + 10, kShoulderY + 62, kCx + sw - 14, kShoulderY + 66);
    strokeLine(cr, 3.2, pal::kCream);
    cairo_new_path(cr);
    cairo_move_to(cr, kCx, kShoulderY + 64);
    cairo_line_to(cr, kCx - 8, kShoulderY + 80);
    cairo_move_to(cr, kCx, kShoulderY + 64);
    cairo_line_to(cr, kCx + 7, kShoulderY + 79);
    strokeLine(cr, 3.0, pal::kCream);
  }
  if (L.extras & kTie && !back) {
    // Knot, blade and stripes share edges: the knot ends at 10, where the blade begins with the
    // same half width of 3. The stripes come last, so that they lie on the blade.
    cairo_new_path(cr);
    cairo_move_to(cr, kCx - 4, kShoulderY + 4);
    cairo_line_to(cr, kCx + 4, kShoulderY + 4);
    cairo_line_to(cr, kCx + 3, kShoulderY + 10);
    cairo_line_to(cr, kCx - 3, kShoulderY + 10);
    cairo_close_path(cr);
    fillAndOutline(cr, pal::kCherry, 1.4);
    cairo_new_path(cr);
    cairo_move_to(cr, kCx - 3, kShoulderY + 10);
    cairo_line_to(cr, kCx + 3, kShoulderY + 10);
    cairo_line_to(cr, kCx + 7, kShoulderY + 48);
    cairo_line_to(cr, kCx, kShoulderY + 56);
    cairo_line_to(cr, kCx - 7, kShoulderY + 48);
    cairo_close_path(cr);
    fillAndOutline(cr, pal::kTomato, 1.6);
    cairo_new_path(cr);
    cairo_move_to(cr, kCx - 4, kShoulderY + 24);
    cairo_line_to(cr, kCx + 5, kShoulderY + 18);
    cairo_move_to(cr, kCx - 6, kShoulderY + 38);
    cairo_line_to(cr, kCx + 6, kShoulderY + 30);
    strokeLine(cr, 1.6, pal::kSun);
  }
  if (L.extras & kBowTie && !back) {
    cairo_new_path(cr);
    cairo_move_to(cr, kCx, kShoulderY + 5);
    cairo_line_to(cr, kCx - 10, kShoulderY);
    cairo_line_to(cr, kCx - 10, kShoulderY + 11);
    cairo_close_path(cr);
    cairo_move_to(cr, kCx, kShoulderY + 5);
    cairo_line_to(cr, kCx + 10, kShoulderY);
    cairo_line_to(cr, kCx + 10, kShoulderY + 11);
    cairo_close_path(cr);
    // Uses the look's second colour when it is clearly red, with red above 0.6 and green below
    // 0.4, and cherry otherwise. The knot drawn next is cherry in both cases.
    fillAndOutline(cr, L.color2.r > 0.6 && L.color2.g < 0.4 ? L.color2 : pal::kCherry, 1.5);
    cairo_new_path(cr);
    roundedRect(cr, kCx - 2.5, kShoulderY + 2, 5, 6, 1.5);
    fillAndOutline(cr, pal::kCherry, 1.2);
  }
  if (L.extras & kRibbon && !back) {
    for (int side : {-1, 1}) {
      cairo_new_path(cr);
      // Each side holds a loop and a hanging tail in one path, both starting at the knot. The
      // small circle afterwards covers the point where the four pieces meet.
      cairo_move_to(cr, kCx, kShoulderY + 8);
      cairo_line_to(cr, kCx + side * 9, kShoulderY + 3);
      cairo_line_to(cr, kCx + side * 8, kShoulderY + 13);
      cairo_close_path(cr);
      cairo_move_to(cr, kCx, kShoulderY + 8);
      cairo_line_to(cr, kCx + side * 6, kShoulderY + 24);
      cairo_line_to(cr, kCx + side * 2, kShoulderY + 25);
      cairo_close_path(cr);
      fillAndOutline(cr, hex(0x2f5fb3), 1.4);
    }
    cairo_new_path(cr);
    cairo_arc(cr, kCx, kShoulderY + 8, 2.5, 0, 2 * M_PI);
    fillAndOutline(cr, hex(0x2f5fb3), 1.2);
  }
  if (L.extras & kPatch && !back) {
    cairo_new_path(cr);
    roundedRect(cr, kCx - 30, kShoulderY + 22, 20, 10, 3);
    fillAndOutline(cr, pal::kCream, 1.3);
    cairo_new_path(cr);
    cairo_move_to(cr, kCx - 27, kShoulderY + 27);
    cairo_line_to(cr, kCx - 13, kShoulderY + 27);
    strokeLine(cr, 1.6, pal::kTomato);
  }
  if (L.extras & kLanyard && !back) {
    cairo_new_path(cr);
    // The two cords run together towards the card, from 12 apart from the centre at the neck to 2
    // at the card's top edge. The card is drawn over their ends.
    cairo_move_to(cr, kCx - 12, kShoulderY - 2);
    cairo_line_to(cr, kCx - 2, kShoulderY + 40);
    cairo_move_to(cr, kCx + 12, kShoulderY - 2);
    cairo_line_to(cr, kCx + 2, kShoulderY + 40);
    strokeLine(cr, 2.2, pal::kSea);
    cairo_new_path(cr);
    roundedRect(cr, kCx - 9, kShoulderY + 40, 18, 22, 2);
    fillAndOutline(cr, pal::kWhite, 1.4);
    cairo_new_path(cr);
    cairo_rectangle(cr, kCx - 6, kShoulderY + 44, 6, 7);
    fillOnly(cr, pal::kSky);
    cairo_new_path(cr);
    cairo_move_to(cr, kCx - 6, kShoulderY + 56);
    cairo_line_to(cr, kCx + 6, kShoulderY + 56);
    strokeLine(cr, 1.2, pal::kSteel);
  }
  if (L.extras & kNecklace && !back) {
    for (int i = 0; i < 9; ++i) {
      // Spreads nine pearls along a parabola with t from -1 to 1. The first one lies 13 left of
      // the centre and 4 below the shoulder line, the middle one, with t = 0, hangs lowest at 13
      // below.
      double t = (i - 4) / 4.0;
      double x = kCx + t * 13, y = kShoulderY + 4 + (1 - t * t) * 9;
      cairo_new_path(cr);
      cairo_arc(cr, x, y, 2.0, 0, 2 * M_PI);
      fillAndOutline(cr, hex(0xfdf8ee), 0.9);
    }
  }
  if (L.extras & kBackpack) {
    // In front only the shoulder straps and their buckles are visible; from behind the bag covers
    // the middle of the back, with the flap pocket and zip drawn on top of it.
    if (!back) {
      for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, kCx + side * 24, kShoulderY - 4);
        cairo_curve_to(cr, kCx + side * 30, kShoulderY + 10, kCx + side * 30, kShoulderY + 40, kCx + side * 30,
                       kHeight + 4);
        cairo_line_to(cr, kCx + side * 38, kHeight + 4);
        cairo_curve_to(cr, kCx + side * 38, kShoulderY + 40, kCx + side * 37, kShoulderY + 6, kCx + side * 32,
                       kShoulderY - 4);
        cairo_close_path(cr);
        fillAndOutline(cr, hex(0x3d4b8f), 1.6);
        cairo_new_path(cr);
        // The strap is 30 to 38 from the centre lower down, so a buckle 8 wide is centred on 34;
        // the -4 turns that centre into the left edge the rectangle needs.
        roundedRect(cr, kCx + side * 34 - 4, kShoulderY + 44, 8, 6, 1.5);
        fillAndOutline(cr, pal::kSteel, 1.2);
      }
    } else {
      cairo_new_path(cr);
      roundedRect(cr, kCx - 32, kShoulderY + 4, 64, 90, 14);
      fillAndOutline(cr, hex(0x4758a8));
      cairo_new_path(cr);
      roundedRect(cr, kCx - 24, kShoulderY + 40, 48, 34, 8);
      fillAndOutline(cr, hex(0x3d4b8f), 1.6);
      cairo_new_path(cr);
      cairo_move_to(cr, kCx - 20, kShoulderY + 46);
      cairo_line_to(cr, kCx + 20, kShoulderY + 46);
      strokeLine(cr, 1.4, pal::kSun);
      cairo_new_path(cr);
      roundedRect(cr, kCx - 10, kShoulderY - 2, 20, 8, 3);
      fillAndOutline(cr, hex(0x3d4b8f), 1.4);
    }
  }
  if (L.extras & kTowel) {
    const Rgb t = hex(0xf6f1e4);
    cairo_new_path(cr);
    if (!back) {
      // The part round the neck is painted first and the two hanging ends over it, each with a
      // coloured stripe close to its lower edge. From behind only the roll round the neck is left.
      cairo_move_to(cr, kCx - 26, kShoulderY - 4);
      cairo_curve_to(cr, kCx - 18, kShoulderY + 6, kCx + 18, kShoulderY + 6, kCx + 26, kShoulderY - 4);
      cairo_curve_to(cr, kCx + 24, kShoulderY + 16, kCx - 24, kShoulderY + 16, kCx - 26, kShoulderY - 4);
      cairo_close_path(cr);
      fillAndOutline(cr, t);
      for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, kCx + side * 14, kShoulderY + 6);
        cairo_line_to(cr, kCx + side * 24, kShoulderY + 8);
        cairo_line_to(cr, kCx + side * 22, kShoulderY + 52);
        cairo_line_to(cr, kCx + side * 12, kShoulderY + 50);
        cairo_close_path(cr);
        fillAndOutline(cr, t);
        cairo_new_path(cr);
        cairo_move_to(cr, kCx + side * 12.5, kShoulderY + 44);
        cairo_line_to(cr, kCx + side * 22.5, kShoulderY + 46);
        strokeLine(cr, 2.2, pal::kSea);
      }
    } else {
      cairo_move_to(cr, kCx - 28, kShoulderY - 6);
      cairo_curve_to(cr, kCx - 14, kShoulderY - 10, kCx + 14, kShoulderY - 10, kCx + 28, kShoulderY - 6);
      cairo_curve_to(cr, kCx + 22, kShoulderY + 14, kCx - 22, kShoulderY + 14, kCx - 28, kShoulderY - 6);
      cairo_close_path(cr);
      fillAndOutline(cr, t);
    }
  }
  if (L.extras & kWristband) {
    for (int side : {-1, 1}) {
      // The front view skips the left side and the back view skips the right. Seen from behind, a
      // body is mirrored, so this keeps the band on the same wrist in both.
      if (back == (side > 0)) continue;  // one wrist, on the side that shows
      cairo_new_path(cr);
      // The arm spans roughly sw - 14 to sw + 3, and the band is 18 wide round sw - 6, so it
      // crosses the arm fully and its outline closes at about the arm's edges.
      const double x = kCx + side * (sw - 6);
      roundedRect(cr, x - 9, kHeight - 14, 18, 8, 2);
      // White would vanish against a nearly white garment, so such looks get a teal band instead.
      fillAndOutline(cr, L.color.r > 0.9 && L.color.g > 0.9 ? hex(0x1fb8a6) : pal::kWhite, 1.5);
    }
  }
  if (L.extras & kHeadphones) {
    cairo_new_path(cr);
    if (!back) {
      cairo_move_to(cr, kCx - 19, kShoulderY - 2);
      cairo_curve_to(cr, kCx - 16, kShoulderY + 12, kCx + 16, kShoulderY + 12, kCx + 19, kShoulderY - 2);
    } else {
      cairo_move_to(cr, kCx - 19, kShoulderY - 4);
      cairo_curve_to(cr, kCx - 12, kShoulderY - 8, kCx + 12, kShoulderY - 8, kCx + 19, kShoulderY - 4);
    }
    // The band is stroked twice, 5 wide in the outline colour and then 2.4 wide in pink, which
    // leaves a dark rim of 1.3 on each side. Stroking consumes the path, so the curve is built
    // again, and both copies must keep the same numbers.
    strokeLine(cr, 5, pal::kOutline);
    cairo_new_path(cr);
    if (!back) {
      cairo_move_to(cr, kCx - 19, kShoulderY - 2);
      cairo_curve_to(cr, kCx - 16, kShoulderY + 12, kCx + 16, kShoulderY + 12, kCx + 19, kShoulderY - 2);
    } else {
      cairo_move_to(cr, kCx - 19, kShoulderY - 4);
      cairo_curve_to(cr, kCx - 12, kShoulderY - 8, kCx + 12, kShoulderY - 8, kCx + 19, kShoulderY - 4);
    }
    strokeLine(cr, 2.4, hex(0xe34b7a));
    for (int side : {-1, 1}) {
      cairo_new_path(cr);
      // The ear cups are drawn after the band, to cover its open ends at 19 from the centre.
      ellipse(cr, kCx + side * 21, kShoulderY - 1, 7, 8);
      fillAndOutline(cr, hex(0xe34b7a));
      cairo_new_path(cr);
      ellipse(cr, kCx + side * 21, kShoulderY - 1, 3.5, 4.5);
      fillOnly(cr, hex(0x2b2b3a));
    }
  }
}

// ---------------------------------------------------------------------------------
// Hair

void hairStroke(cairo_t* cr, const Rgb& hair) {
  // Fills and outlines the current path, which must already be closed. The fill preserves the path
  // for the stroke, and the stroke then consumes it. The line lies over the fill, so its full
  // width stays visible.
  setColor(cr, hair);
  cairo_fill_preserve(cr);
  setColor(cr, pal::kOutline);
  cairo_set_line_width(cr, kOutlineWidth);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void hairShine(cairo_t* cr, double x, double y, double w, const Rgb& hair, double rot = -0.35) {
  // Builds a small arc round the origin and moves and tilts it with the matrix. Cairo converts
  // points as they are added, and restoring the state leaves the path alone, so the arc keeps its
  // place while the matrix goes back to normal before the stroke.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, rot);
  cairo_new_path(cr);
  cairo_move_to(cr, -w / 2, 0);
  cairo_curve_to(cr, -w / 4, -3, w / 4, -3, w / 2, 0);
  cairo_restore(cr);
  // The highlight is taken from the hair's own colour, lightened by 0.45, so it suits dark and
  // light hair; at 0.8 opacity it blends in a little.
  strokeLine(cr, 2.2, Rgb{lighter(hair, 0.45).r, lighter(hair, 0.45).g, lighter(hair, 0.45).b, 0.8});
}

// Long hair falling behind the head and onto the shoulders (drawn before the head).
void hairBehind(const Ctx& c) {
  // Styles with nothing behind the head end in the default branch; their hair comes from hairFront
  // alone. As the neck, torso and head are painted later, this shape may run on under them without
  // a neat inner edge.
  cairo_t* cr = c.cr;
  const Look& L = c.look;
  const Rgb& h = L.hairColor;
  const double cx = kCx, cy = kHeadY;
  switch (L.hair) {
    case Hair::Long:
    case Hair::Wavy:
    case Hair::Volume: {
      // w is half the width of the hair mass, and bottom is a fixed height in the picture, below
      // the shoulder line at 110. The torso painted afterwards covers the strands where they
      // overlap it.
      const double w = L.hair == Hair::Volume ? 42 : 34;
      const double bottom = L.hair == Hair::Volume ? 138 : 134;
      cairo_new_path(cr);
      cairo_move_to(cr, cx, cy - kHeadRy - (L.hair == Hair::Volume ? 10 : 4));
      cairo_curve_to(cr, cx - w - 4, cy - kHeadRy, cx - w - 2, cy + 10, cx - w, cy + 30);
      if (L.hair == Hair::Wavy || L.hair == Hair::Volume) {
        // Wavy styles swing out by 6 and back in on the way down, while straight hair falls almost
        // vertically. The right side further down repeats these offsets backwards, so both places
        // must be changed together.
        cairo_curve_to(cr, cx - w - 6, bottom - 20, cx - w + 6, bottom - 10, cx - w + 2, bottom);
        cairo_curve_to(cr, cx - w + 10, bottom + 6, cx - w + 16, bottom - 2, cx - w + 20, bottom - 4);
      } else {
        cairo_curve_to(cr, cx - w, bottom - 20, cx - w + 2, bottom - 6, cx - w + 4, bottom);
        cairo_line_to(cr, cx - w + 22, bottom - 4);
      }
      cairo_line_to(cr, cx + w - 20, bottom - 4);
      if (L.hair == Hair::Wavy || L.hair == Hair::Volume) {
        cairo_curve_to(cr, cx + w - 16, bottom - 2, cx + w - 10, bottom + 6, cx + w - 2, bottom);
        cairo_curve_to(cr, cx + w - 6, bottom - 10, cx + w + 6, bottom - 20, cx + w, cy + 30);
      } else {
        cairo_line_to(cr, cx + w - 4, bottom);
        cairo_curve_to(cr, cx + w - 2, bottom - 6, cx + w, bottom - 20, cx + w, cy + 30);
      }
      cairo_curve_to(cr, cx + w + 2, cy + 10, cx + w + 4, cy - kHeadRy, cx,
                     cy - kHeadRy - (L.hair == Hair::Volume ? 10 : 4));
      cairo_close_path(cr);
      // The rear mass is slightly darker than the fringe that hairFront adds, which separates the
      // two and makes this part look further away.
      hairStroke(cr, darker(h, 0.08));
      break;
    }
    case Hair::Bob: {
      cairo_new_path(cr);
      cairo_move_to(cr, cx, cy - kHeadRy - 5);
      cairo_curve_to(cr, cx - 40, cy - kHeadRy - 3, cx - 38, cy + 10, cx - 36, cy + 28);
      cairo_curve_to(cr, cx - 30, cy + 32, cx + 30, cy + 32, cx + 36, cy + 28);
      cairo_curve_to(cr, cx + 38, cy + 10, cx + 40, cy - kHeadRy - 3, cx, cy - kHeadRy - 5);
      cairo_close_path(cr);
      hairStroke(cr, darker(h, 0.08));
      break;
    }
    case Hair::Ponytail: {
      cairo_new_path(cr);
      // The tail shows on the right side only. Its root lies at 18 to 22 from the centre, behind
      // the head, and the band that ties it is added by hairFront.
      cairo_move_to(cr, cx + 18, cy - 24);
      cairo_curve_to(cr, cx + 50, cy - 30, cx + 46, cy + 10, cx + 40, cy + 34);
      cairo_curve_to(cr, cx + 38, cy + 20, cx + 30, cy + 4, cx + 22, cy - 8);
      cairo_close_path(cr);
      hairStroke(cr, darker(h, 0.05));
      break;
    }
    case Hair::Pigtails: {
      for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + side * 26, cy - 6);
        cairo_curve_to(cr, cx + side * 46, cy - 6, cx + side * 48, cy + 24, cx + side * 40, cy + 38);
        cairo_curve_to(cr, cx + side * 36, cy + 24, cx + side * 30, cy + 10, cx + side * 24, cy + 6);
        cairo_close_path(cr);
        hairStroke(cr, darker(h, 0.05));
      }
      break;
    }
    case Hair::Puffs: {
      for (int side : {-1, 1}) {
        cairo_new_path(cr);
        // The puffs are drawn here so that the head covers their inner halves; hairBackView draws
        // the same circles in front of the head instead.
        cairo_arc(cr, cx + side * 28, cy - 28, 15, 0, 2 * M_PI);
        hairStroke(cr, h);
      }
      break;
    }
    case Hair::Afro: {
      cairo_new_path(cr);
      for (int i = 0; i < 14; ++i) {
        // Places 14 overlapping circles on an arc from 0.92 to 2.08 times pi, about 16 degrees
        // apart. With y pointing down this goes over the top of the head and ends slightly below
        // the level of the arc's centre on both sides.
        double a = M_PI * (0.92 + i * 1.16 / 13.0);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + std::cos(a) * 32, cy - 8 + std::sin(a) * 30, 11, 0, 2 * M_PI);
      }
      setColor(cr, h);
      cairo_fill_preserve(cr);
      setColor(cr, pal::kOutline);
      // A double-width stroke followed by a second fill leaves only the outer half of each line:
      // the inner half and the lines between overlapping circles are painted over. The result is
      // one bumpy outline of the normal width.
      cairo_set_line_width(cr, kOutlineWidth * 2);
      cairo_stroke(cr);
      for (int i = 0; i < 14; ++i) {
        double a = M_PI * (0.92 + i * 1.16 / 13.0);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + std::cos(a) * 32, cy - 8 + std::sin(a) * 30, 11, 0, 2 * M_PI);
      }
      fillOnly(cr, h);
      cairo_new_path(cr);
      // Fills the middle of the ring, which the circles alone would leave open.
      ellipse(cr, cx, cy - 10, 34, 30);
      fillOnly(cr, h);
      break;
    }
    default:
      break;
  }
}

// Tight curls: a cap of small round curls over the skull and a curly fringe.
void curls(cairo_t* cr, const Rgb& h, bool back) {
  // Each blob holds a circle as x, y and radius. The circles are gathered first because they are
  // drawn twice, once for the outline and once for the fill, and both passes must use exactly the
  // same set.
  std::vector<std::array<double, 3>> blobs;
  const double cx = kCx, cy = kHeadY;
  for (int i = 0; i <= 10; ++i) {
    // Eleven curls go over the skull from ear to ear in steps of 18 degrees, at i = 5 right on
    // top.
    const double a = M_PI * (1.0 + i / 10.0);
    blobs.push_back({cx + std::cos(a) * (kHeadRx + 1), cy - 4 + std::sin(a) * (kHeadRy + 2), 8});
  }
  if (back) {
    // Adding (i % 2) times a small shift moves every second curl down a little, so the row does
    // not look ruled.
    for (int i = 0; i < 5; ++i) blobs.push_back({cx - 20 + i * 10.0, cy + 12 + (i % 2) * 2.0, 8});
    for (int i = 0; i < 4; ++i) blobs.push_back({cx - 15 + i * 10.0, cy - 6, 10});
    for (int i = 0; i < 4; ++i) blobs.push_back({cx - 15 + i * 10.0, cy + 22, 7});
  } else {
    for (int i = 0; i < 5; ++i) blobs.push_back({cx - 18 + i * 9.0, cy - 20 + (i % 2) * 2.5, 6.5});
  }
  // One larger curl fills the space between the arc over the skull and the fringe.
  blobs.push_back({cx, cy - 22, 14});
  auto all = [&] {
    cairo_new_path(cr);
    for (auto& b : blobs) {
      // Starts each circle separately; without it cairo would join one circle to the next with a
      // straight line, which the outline pass would show.
      cairo_new_sub_path(cr);
      cairo_arc(cr, b[0], b[1], b[2], 0, 2 * M_PI);
    }
  };
  // The outline pass comes first at double width, and the fill pass paints over the inner half.
  // Reversed, the lines between the curls would stay visible and the mass would fall apart into
  // rings.
  all();
  setColor(cr, palette::kOutline);
  cairo_set_line_width(cr, kOutlineWidth * 2);
  cairo_stroke(cr);
  if (back) {
    // From behind the curls cover the whole head: no gap between them shows dark (two
    // gaps side by side read as eyes) and no skin shows below them (it reads as a chin).
    cairo_new_path(cr);
    ellipse(cr, cx, cy, kHeadRx - 1.5, kHeadRy - 1.5);
    setColor(cr, h);
    cairo_fill(cr);
  }
  all();
  setColor(cr, h);
  cairo_fill(cr);
  // Every second curl gets a short light arc on its upper side, enough to suggest curls without
  // crowding the shape.
  for (size_t i = 0; i < blobs.size(); i += 2) {
    cairo_new_path(cr);
    cairo_arc(cr, blobs[i][0] - 1, blobs[i][1] - 1, blobs[i][2] * 0.45, M_PI * 1.1, M_PI * 1.8);
    strokeLine(cr, 1.3, lighter(h, 0.35));
  }
}

// Hair over the forehead and the top of the head (drawn after the face).
void hairFront(const Ctx& c) {
  cairo_t* cr = c.cr;
  const Look& L = c.look;
  const Rgb& h = L.hairColor;
  const double cx = kCx, cy = kHeadY, top = kHeadY - kHeadRy;
  // A path along the skull from ear to ear (over the top), closed by a fringe edge.
  auto cap = [&](double lift, double earY) {
    // Leaves the path open at the right ear, at height earY. The style that calls it must lead the
    // fringe back from right to left to the starting point at the left ear and close it there.
    // lift is the height of the hair above the skull at the crown.
    cairo_move_to(cr, cx - kHeadRx - 1, earY);
    cairo_curve_to(cr, cx - kHeadRx - 3, top - lift * 0.6, cx - 14, top - lift, cx, top - lift);
    cairo_curve_to(cr, cx + 14, top - lift, cx + kHeadRx + 3, top - lift * 0.6, cx + kHeadRx + 1, earY);
  };
  // Clears the path once for the styles that start drawing directly; those that build their shapes
  // in a loop clear it again themselves.
  cairo_new_path(cr);
  switch (L.hair) {
    case Hair::None:
      return;
    case Hair::Crop:
    case Hair::ManBun: {
      cap(4, cy - 2);
      // The fringe goes back in three uneven waves, so that short hair does not end in a ruled
      // line over the forehead.
      cairo_curve_to(cr, cx + 24, cy - 12, cx + 18, cy - 16, cx + 10, cy - 15);
      cairo_curve_to(cr, cx + 4, cy - 20, cx - 4, cy - 14, cx - 10, cy - 18);
      cairo_curve_to(cr, cx - 16, cy - 14, cx - 24, cy - 14, cx - kHeadRx - 1, cy - 2);
      cairo_close_path(cr);
      hairStroke(cr, h);
      hairShine(cr, cx - 10, top + 4, 12, h);
      if (L.hair == Hair::ManBun) {
        cairo_new_path(cr);
        // With a radius of 8 round a point 8 above the skull, the bun just touches the head's top
        // line. The hair band is drawn after it and covers its foot.
        cairo_arc(cr, cx + 4, top - 8, 8, 0, 2 * M_PI);
        hairStroke(cr, h);
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 2, top - 2);
        cairo_line_to(cr, cx + 10, top - 2);
        strokeLine(cr, 2.2, pal::kTomato);
      }
      break;
    }
    case Hair::SidePart: {
      cap(5, cy - 4);
      cairo_curve_to(cr, cx + 26, cy - 14, cx + 20, cy - 20, cx + 8, cy - 18);
      // The fringe rises to a notch at 12 left of the centre. The parting line drawn below starts
      // over the same point, so the two have to move together.
      cairo_curve_to(cr, cx - 6, cy - 16, cx - 16, cy - 24, cx - 12, cy - 28);
      cairo_curve_to(cr, cx - 20, cy - 20, cx - 26, cy - 14, cx - kHeadRx - 1, cy - 4);
      cairo_close_path(cr);
      hairStroke(cr, h);
      cairo_new_path(cr);
      cairo_move_to(cr, cx - 12, top + 2);
      cairo_curve_to(cr, cx - 4, top - 2, cx + 8, top, cx + 18, top + 8);
      strokeLine(cr, 1.4, darker(h, 0.35));
      hairShine(cr, cx + 8, top + 4, 12, h, 0.3);
      break;
    }
    case Hair::Spiky: {
      cairo_move_to(cr, cx - kHeadRx - 1, cy - 2);
      // Offsets from the head's centre, tips and valleys in turn from left to right. Smaller y is
      // higher, so {0, -47} is the tallest spike and {-8, -32} the valley before it.
      const double pts[][2] = {{-31, -20}, {-26, -34}, {-22, -28}, {-16, -44}, {-8, -32}, {0, -47},
                               {6, -33},   {15, -45},  {18, -30},  {27, -37},  {26, -24}, {32, -22}};
      for (auto& p : pts) cairo_line_to(cr, cx + p[0], cy + p[1]);
      cairo_line_to(cr, cx + kHeadRx + 1, cy - 2);
      cairo_curve_to(cr, cx + 24, cy - 14, cx + 16, cy - 12, cx + 12, cy - 18);
      cairo_line_to(cr, cx + 6, cy - 12);
      cairo_line_to(cr, cx - 2, cy - 19);
      cairo_line_to(cr, cx - 8, cy - 13);
      cairo_line_to(cr, cx - 14, cy - 19);
      cairo_curve_to(cr, cx - 20, cy - 12, cx - 26, cy - 12, cx - kHeadRx - 1, cy - 2);
      cairo_close_path(cr);
      hairStroke(cr, h);
      hairShine(cr, cx - 8, top + 2, 10, h);
      break;
    }
    case Hair::Buzz: {
      cap(2, cy - 6);
      cairo_curve_to(cr, cx + 22, cy - 18, cx + 12, cy - 20, cx, cy - 20);
      cairo_curve_to(cr, cx - 12, cy - 20, cx - 22, cy - 18, cx - kHeadRx - 1, cy - 6);
      cairo_close_path(cr);
      // At 0.85 opacity some skin shows through, which makes the hair look cropped close; a
      // thinner outline supports that.
      setColor(cr, Rgb{h.r, h.g, h.b, 0.85});
      cairo_fill_preserve(cr);
      strokeLine(cr, 1.6);
      break;
    }
    case Hair::Balding: {
      // Only two tufts beside the ears remain, each mirrored by side. They reach up to 22 above
      // the head's centre and leave the crown as bare skin.
      for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + side * (kHeadRx + 2), cy + 4);
        cairo_curve_to(cr, cx + side * (kHeadRx + 6), cy - 8, cx + side * (kHeadRx + 2), cy - 18,
                       cx + side * (kHeadRx - 6), cy - 22);
        cairo_curve_to(cr, cx + side * (kHeadRx - 4), cy - 12, cx + side * (kHeadRx - 4), cy - 4,
                       cx + side * (kHeadRx - 2), cy + 4);
        cairo_close_path(cr);
        hairStroke(cr, h);
      }
      // A shine on the bald top.
      cairo_new_path(cr);
      ellipse(cr, cx - 8, top + 8, 7, 3.5);
      setColor(cr, Rgb{1, 1, 1, 0.45});
      cairo_fill(cr);
      break;
    }
    case Hair::Afro: {
      // The mass is behind; only a soft hairline over the forehead.
      cap(0, cy - 6);
      // This cap lies directly on the skull, with a lift of 0, and is filled without an outline,
      // since a line along the skull would cut the front off from the mass behind it.
      cairo_curve_to(cr, cx + 20, cy - 18, cx + 10, cy - 21, cx, cy - 20);
      cairo_curve_to(cr, cx - 10, cy - 21, cx - 20, cy - 18, cx - kHeadRx - 1, cy - 6);
      cairo_close_path(cr);
      setColor(cr, h);
      cairo_fill(cr);
      cairo_new_path(cr);
      // Repeats the lower edge of the fill from left to right as an open line, so that only the
      // hairline is outlined. The numbers have to match the fill's edge above.
      cairo_move_to(cr, cx - kHeadRx + 1, cy - 6);
      cairo_curve_to(cr, cx - 20, cy - 18, cx - 10, cy - 21, cx, cy - 20);
      cairo_curve_to(cr, cx + 10, cy - 21, cx + 20, cy - 18, cx + kHeadRx - 1, cy - 6);
      strokeLine(cr, 1.6);
      hairShine(cr, cx - 16, top - 10, 12, h);
      break;
    }
    case Hair::Curly: {
      curls(cr, h, false);
      break;
    }
    case Hair::Slick: {
      cap(7, cy - 6);
      cairo_curve_to(cr, cx + 24, cy - 22, cx + 14, cy - 24, cx, cy - 24);
      cairo_curve_to(cr, cx - 14, cy - 24, cx - 24, cy - 22, cx - kHeadRx - 1, cy - 6);
      cairo_close_path(cr);
      hairStroke(cr, h);
      // Three combed lines start at the fringe, 9 apart, and spread to 14 apart at the top, which
      // suggests hair brushed back.
      for (int i = -1; i <= 1; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + i * 9, cy - 24);
        cairo_curve_to(cr, cx + i * 10, top - 2, cx + i * 12, top - 4, cx + i * 14, top - 6);
        strokeLine(cr, 1.3, darker(h, 0.35));
      }
      hairShine(cr, cx - 8, top - 1, 12, h);
      break;
    }
    case Hair::Long:
    case Hair::Wavy:
    case Hair::Bob:
    case Hair::Volume: {
      const double lift = L.hair == Hair::Volume ? 12 : 6;
      // The cap reaches 10 below the head's centre, lower than in the short styles, so that it
      // meets the hair drawn by hairBehind without a gap at the temples.
      cap(lift, cy + 10);
      if (L.hair == Hair::Bob) {
        // Straight fringe.
        cairo_line_to(cr, cx + kHeadRx - 3, cy - 12);
        // The fringe ends 3 inside the head's edge, and closing the path draws the straight piece
        // to the ear that frames the face.
        cairo_curve_to(cr, cx + 10, cy - 16, cx - 10, cy - 16, cx - kHeadRx + 3, cy - 12);
      } else {
        // Side-swept bangs parting on the left.
        cairo_curve_to(cr, cx + kHeadRx - 2, cy - 8, cx + 22, cy - 16, cx + 14, cy - 18);
        cairo_curve_to(cr, cx + 2, cy - 20, cx - 12, cy - 22, cx - 16, cy - 28);
        cairo_curve_to(cr, cx - 22, cy - 18, cx - kHeadRx + 1, cy - 6, cx - kHeadRx + 2, cy + 10);
      }
      cairo_close_path(cr);
      hairStroke(cr, h);
      hairShine(cr, cx + 10, top + 1, 14, h, 0.35);
      break;
    }
    case Hair::Ponytail:
    case Hair::Pigtails:
    case Hair::Bun:
    case Hair::Puffs: {
      // Tied styles share one pulled-back cap. The tails and puffs themselves were drawn by
      // hairBehind; what follows adds only the parts that lie in front, such as the bun and the
      // bands.
      cap(3, cy - 2);
      cairo_curve_to(cr, cx + 24, cy - 14, cx + 16, cy - 20, cx + 4, cy - 20);
      cairo_curve_to(cr, cx - 8, cy - 20, cx - 20, cy - 16, cx - 24, cy - 24);
      cairo_curve_to(cr, cx - 26, cy - 14, cx - kHeadRx, cy - 8, cx - kHeadRx - 1, cy - 2);
      cairo_close_path(cr);
      hairStroke(cr, h);
      cairo_new_path(cr);
      cairo_move_to(cr, cx - 14, top + 6);
      cairo_curve_to(cr, cx - 4, top - 2, cx + 8, top - 1, cx + 18, top + 6);
      strokeLine(cr, 1.3, darker(h, 0.35));
      if (L.hair == Hair::Bun) {
        cairo_new_path(cr);
        // A circle of 11 round a point 9 above the skull overlaps the cap by 2, so the bun is
        // attached to the head. The arc inside it hints at coiled hair.
        cairo_arc(cr, cx, top - 9, 11, 0, 2 * M_PI);
        hairStroke(cr, h);
        cairo_new_path(cr);
        cairo_arc(cr, cx, top - 9, 6, M_PI * 1.1, M_PI * 1.9);
        strokeLine(cr, 1.3, darker(h, 0.35));
      }
      if (L.hair == Hair::Ponytail) {
        cairo_new_path(cr);
        // The band sits over the root of the tail at the upper right of the head, where hairBehind
        // began it.
        roundedRect(cr, cx + 20, cy - 28, 7, 7, 2.5);
        fillAndOutline(cr, pal::kTomato, 1.4);
      }
      if (L.hair == Hair::Pigtails) {
        for (int side : {-1, 1}) {
          cairo_new_path(cr);
          cairo_arc(cr, cx + side * 28, cy - 4, 3.5, 0, 2 * M_PI);
          fillAndOutline(cr, hex(0xff6fa8), 1.4);
        }
      }
      hairShine(cr, cx - 8, top + 3, 10, h);
      break;
    }
    case Hair::Pixie: {
      cap(5, cy - 2);
      cairo_curve_to(cr, cx + 26, cy - 12, cx + 22, cy - 20, cx + 12, cy - 22);
      // The straight step between the curves makes a sharp corner in the fringe, which gives the
      // short cut its uneven look.
      cairo_line_to(cr, cx + 6, cy - 16);
      cairo_curve_to(cr, cx - 2, cy - 20, cx - 12, cy - 16, cx - 18, cy - 12);
      cairo_curve_to(cr, cx - 24, cy - 10, cx - 26, cy - 4, cx - kHeadRx - 1, cy - 2);
      cairo_close_path(cr);
      hairStroke(cr, h);
      hairShine(cr, cx - 4, top + 2, 12, h);
      break;
    }
  }
}

// From the right side of the head at ear height, down round the back of the head to a
// soft hairline at the nape and up the left side (the hair covers the head to its lower
// edge: skin left below it would read as a chin). The hairline ends in small tufts, so
// that a light colour reads as hair and not as cloth.
void napeEdge(cairo_t* cr, double cx, double cy) {
  // Continues an open path whose current point must be at the right side of the head, and ends at
  // the left side, 4 below the head's centre. The caller closes it. The hair is 1 wider than the
  // skull here, so no skin shows along the edge.
  cairo_curve_to(cr, cx + kHeadRx + 1, cy + 16, cx + 21, cy + kHeadRy - 5, cx + 14, cy + kHeadRy - 2);
  // Tufts from right to left, each a little point downwards.
  const double xs[] = {14, 7, 0, -7, -14};
  // Five positions give four tufts. The first goes from 14 to 7 right of the centre with its point
  // at 10.5, and each tuft starts where the one before ended.
  for (int i = 0; i + 1 < 5; ++i) {
    const double x0 = cx + xs[i], x1 = cx + xs[i + 1], xm = (x0 + x1) / 2;
    // The two middle tufts hang 1 lower than the outer ones, which keeps the hairline slightly
    // rounded.
    const double yTip = cy + kHeadRy + (i == 1 || i == 2 ? 2.5 : 1.5);
    cairo_curve_to(cr, x0 - 1, cy + kHeadRy - 1, xm + 1.5, yTip - 0.5, xm, yTip);
    cairo_curve_to(cr, xm - 1.5, yTip - 2.5, x1 + 1, cy + kHeadRy - 3, x1, cy + kHeadRy - 2);
  }
  cairo_curve_to(cr, cx - 21, cy + kHeadRy - 5, cx - kHeadRx - 1, cy + 16, cx - kHeadRx - 1, cy + 4);
}

bool lightHair(const Rgb& h) { return 0.3 * h.r + 0.59 * h.g + 0.11 * h.b > 0.55; }

// Strands combed down the back of the head from `fromY`: grain, so the hair does not
// read as a flat patch. Light hair (grey, white, blond) gets soft locks in two tones
// instead of dark lines, which on a pale fill read as the stitching of a knitted hood.
void backStrands(cairo_t* cr, const Rgb& h, double fromY) {
  const double cx = kCx, cy = kHeadY;
  if (!lightHair(h)) {
    // Five lines spread out from the crown, 8.5 apart at the top and up to 10.5 in the middle, and
    // draw together to 7.5 at the nape, following the round of the skull.
    for (int i = -2; i <= 2; ++i) {
      cairo_new_path(cr);
      cairo_move_to(cr, cx + i * 8.5, fromY);
      cairo_curve_to(cr, cx + i * 10.5, fromY + (cy + 12 - fromY) * 0.5, cx + i * 10, cy + 16, cx + i * 7.5,
                     cy + kHeadRy - 5);
      strokeLine(cr, 1.1, darker(h, 0.28));
    }
    return;
  }
  const double bottom = cy + kHeadRy - 4;
  // About one row for each 11 units of height. The minimum of 1 also protects the division by rows
  // below, as a space under 11 would round down to zero. A height of 50 gives four rows at 3, 14,
  // 25 and 36 below fromY.
  const double rows = std::max(1.0, std::floor((bottom - fromY) / 11));
  for (int r = 0; r < rows; ++r) {
    const double y = fromY + 3 + r * (bottom - fromY - 6) / rows;
    // Rows of five and four locks alternate, so that the locks of one row fall between those of
    // the next.
    const int n = r % 2 ? 4 : 5;
    for (int i = 0; i < n; ++i) {
      // The usable width shrinks with the distance from the head's centre, which keeps the locks
      // inside the rounded skull at the top and bottom rows.
      const double spread = 2 * kHeadRx - 14 - std::abs(y - cy) * 0.5;
      const double x = cx - spread / 2 + spread * (i + 0.5) / n;
      // Locks lean outwards in proportion to their distance from the middle: 0 at the centre and
      // 1.2 at 10 to the right.
      const double lean = (x - cx) * 0.12;
      cairo_new_path(cr);
      cairo_move_to(cr, x - 2, y);
      cairo_curve_to(cr, x - 2.5 + lean, y + 4, x - 1 + lean, y + 7, x + 0.5 + lean * 1.4, y + 9);
      strokeLine(cr, 1.0, darker(h, 0.2));
      cairo_new_path(cr);
      cairo_move_to(cr, x + 1.5, y + 1);
      cairo_curve_to(cr, x + 1.5 + lean, y + 4, x + 2 + lean, y + 6, x + 3 + lean * 1.3, y + 7.5);
      // A pale line next to the darker one gives each lock a lit and a shaded side, which shows up
      // on light hair without heavy lines.
      strokeLine(cr, 0.9, Rgb{1, 1, 1, 0.55});
    }
  }
}

// Shade towards the nape over the current path (kept), as the skull turns away from
// the light.
void backShade(cairo_t* cr, const Rgb& h, double fromY) {
  // A vertical gradient that is transparent at fromY and 0.35 strong just below the head.
  // Gradients extend their end colours by default, so the area above fromY is left unchanged.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, fromY, 0, kHeadY + kHeadRy + 2);
  const Rgb d = darker(h, 0.35);
  cairo_pattern_add_color_stop_rgba(g, 0, d.r, d.g, d.b, 0);
  cairo_pattern_add_color_stop_rgba(g, 1, d.r, d.g, d.b, 0.35);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
}

// Hair drawn as `hairStroke` does, shaded towards the nape.
void backHair(cairo_t* cr, const Rgb& h, double fromY) {
  // The steps depend on the path being kept: flat colour, shade, then the outline on top so that
  // the shade does not dull it. Only the last stroke consumes the path.
  setColor(cr, h);
  cairo_fill_preserve(cr);
  backShade(cr, h, fromY);
  setColor(cr, pal::kOutline);
  cairo_set_line_width(cr, kOutlineWidth);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// The back of the head: hair covering the skull (drawn over the head in the back view).
void hairBackView(const Ctx& c) {
  // Styles whose hair covers the head in one shape draw it and return. The short and tied ones go
  // on to a shared cap below, and a second switch then adds their tails, buns or puffs.
  cairo_t* cr = c.cr;
  const Look& L = c.look;
  const Rgb& h = L.hairColor;
  const double cx = kCx, cy = kHeadY, top = kHeadY - kHeadRy;
  cairo_new_path(cr);
  switch (L.hair) {
    case Hair::None:
      return;
    case Hair::Balding: {
      // The fringe round the back of the head, from ear to ear down to the nape, under
      // the bald crown.
      cairo_move_to(cr, cx - kHeadRx - 1, cy - 6);
      // The fringe's top edge is a row of soft tufts, not a hem.
      for (int i = 1; i <= 6; ++i) {
        // Splits the full width of the head, with 1 extra on each side, into six equal tufts; x1
        // of one tuft is x0 of the next.
        const double x0 = cx - kHeadRx - 1 + (i - 1) * (2 * kHeadRx + 2) / 6.0;
        const double x1 = x0 + (2 * kHeadRx + 2) / 6.0;
        // Tufts near the middle hang lower: the two in the middle get 6.9 and the outermost ones
        // 2.5, so the bald crown gets a rounded lower edge.
        const double dip = 8 - std::abs(i - 3.5) * 2.2;
        // For the last tuft the added term cancels the dip, so the row ends at cy - 6, the height
        // at which it began on the left. The nape edge then starts level on both sides.
        cairo_curve_to(cr, x0 + 2, cy - 9 + dip, x1 - 3, cy - 10 + dip, x1,
                       cy - 6 + dip * 0.6 + (i == 6 ? -dip * 0.6 : 0));
      }
      napeEdge(cr, cx, cy);
      cairo_close_path(cr);
      backHair(cr, h, cy - 6);
      backStrands(cr, h, cy + 2);
      return;
    }
    case Hair::Long:
    case Hair::Wavy:
    case Hair::Volume: {
      // The same half widths as in hairBehind, but the hair ends 12 lower. This view paints it
      // after the torso, so the whole length lies visibly over the collar and upper back.
      const double w = L.hair == Hair::Volume ? 42 : 34;
      const double bottom = L.hair == Hair::Volume ? 150 : 146;
      cairo_move_to(cr, cx, top - (L.hair == Hair::Volume ? 12 : 5));
      cairo_curve_to(cr, cx - w - 2, top, cx - w, cy + 10, cx - w + 2, cy + 30);
      cairo_curve_to(cr, cx - w + 2, bottom - 20, cx - w + 8, bottom, cx - 14, bottom + 2);
      cairo_curve_to(cr, cx - 6, bottom + 4, cx + 6, bottom + 4, cx + 14, bottom + 2);
      cairo_curve_to(cr, cx + w - 8, bottom, cx + w - 2, bottom - 20, cx + w - 2, cy + 30);
      cairo_curve_to(cr, cx + w, cy + 10, cx + w + 2, top, cx, top - (L.hair == Hair::Volume ? 12 : 5));
      cairo_close_path(cr);
      hairStroke(cr, h);
      // Three long lines that spread slightly on the way down break up the large surface.
      for (int i = -1; i <= 1; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + i * 10, top + 10);
        cairo_curve_to(cr, cx + i * 13, cy + 20, cx + i * 14, bottom - 20, cx + i * 14, bottom - 6);
        strokeLine(cr, 1.3, darker(h, 0.3));
      }
      hairShine(cr, cx + 8, top + 6, 16, h, 0.3);
      return;
    }
    case Hair::Bob: {
      cairo_move_to(cr, cx, top - 5);
      cairo_curve_to(cr, cx - 40, top - 3, cx - 38, cy + 10, cx - 36, cy + 28);
      cairo_curve_to(cr, cx - 30, cy + 33, cx + 30, cy + 33, cx + 36, cy + 28);
      cairo_curve_to(cr, cx + 38, cy + 10, cx + 40, top - 3, cx, top - 5);
      cairo_close_path(cr);
      hairStroke(cr, h);
      hairShine(cr, cx + 8, top + 6, 16, h, 0.3);
      return;
    }
    case Hair::Curly: {
      curls(cr, h, true);
      return;
    }
    case Hair::Afro: {
      // Uses the ring of curls from the front view, here painted over the head. The ellipse after
      // it covers the skin and the ring's inner edge, so the back of the head is solid hair.
      hairBehind(c);
      cairo_new_path(cr);
      ellipse(cr, cx, cy - 2, 31, 30);
      setColor(cr, h);
      cairo_fill(cr);
      hairShine(cr, cx + 10, top - 8, 14, h, 0.3);
      return;
    }
    default:
      break;
  }
  // Short and tied styles: a cap over the skull with a nape edge.
  const double lift = L.hair == Hair::Spiky ? 10 : L.hair == Hair::Buzz ? 2 : 5;
  if (L.hair == Hair::Spiky) {
    cairo_move_to(cr, cx - kHeadRx - 1, cy + 4);
    const double pts[][2] = {{-31, -20}, {-26, -34}, {-20, -28}, {-14, -44}, {-6, -32}, {2, -47},
                             {8, -33},   {16, -45},  {19, -30},  {27, -37},  {26, -24}, {32, -20}};
    for (auto& p : pts) cairo_line_to(cr, cx + p[0], cy + p[1]);
    // Both branches must end here, at the right ear and 4 below the centre, because napeEdge goes
    // on from this point.
    cairo_line_to(cr, cx + kHeadRx + 1, cy + 4);
  } else {
    cairo_move_to(cr, cx - kHeadRx - 1, cy + 4);
    cairo_curve_to(cr, cx - kHeadRx - 3, top - lift * 0.6, cx - 14, top - lift, cx, top - lift);
    cairo_curve_to(cr, cx + 14, top - lift, cx + kHeadRx + 3, top - lift * 0.6, cx + kHeadRx + 1, cy + 4);
  }
  napeEdge(cr, cx, cy);
  cairo_close_path(cr);
  // Cropped hair gets neither strands nor nape shading nor a highlight, as single hairs would not
  // be visible at that length.
  if (L.hair == Hair::Buzz) {
    setColor(cr, Rgb{h.r, h.g, h.b, 0.85});
    cairo_fill_preserve(cr);
    strokeLine(cr, 1.6);
  } else {
    backHair(cr, h, top);
    backStrands(cr, h, top + 8);
  }
  if (L.hair == Hair::Curly) {
    for (int i = 0; i < 7; ++i) {
      const int row = i / 4, col = i % 4;
      cairo_new_path(cr);
      cairo_arc(cr, cx - 18 + col * 12 + row * 6, top + 8 + row * 14, 3.2, M_PI, 2 * M_PI);
      strokeLine(cr, 1.3, darker(h, 0.35));
    }
  }
  if (L.hair != Hair::Buzz) hairShine(cr, cx + 8, top + 4, 14, h, 0.3);
  // These parts are painted last, so they lie over the cap and show their full outline.
  switch (L.hair) {
    case Hair::Ponytail: {
      cairo_new_path(cr);
      // From behind, the tail hangs down the middle from just above the centre of the head and
      // ends in a point 52 below it. The band is drawn afterwards and hides the tail's flat upper
      // end.
      cairo_move_to(cr, cx - 6, cy - 4);
      cairo_curve_to(cr, cx - 12, cy + 20, cx - 8, cy + 40, cx, cy + 52);
      cairo_curve_to(cr, cx + 8, cy + 40, cx + 12, cy + 20, cx + 6, cy - 4);
      cairo_close_path(cr);
      hairStroke(cr, h);
      cairo_new_path(cr);
      roundedRect(cr, cx - 5, cy - 8, 10, 7, 2.5);
      fillAndOutline(cr, pal::kTomato, 1.4);
      break;
    }
    case Hair::Pigtails: {
      for (int side : {-1, 1}) {
        cairo_new_path(cr);
        // The tails begin at 20 to 22 from the middle, inside the head's edge, so they overlap the
        // cap; the bands cover the joint.
        cairo_move_to(cr, cx + side * 22, cy);
        cairo_curve_to(cr, cx + side * 44, cy - 2, cx + side * 46, cy + 26, cx + side * 40, cy + 38);
        cairo_curve_to(cr, cx + side * 34, cy + 24, cx + side * 28, cy + 12, cx + side * 20, cy + 10);
        cairo_close_path(cr);
        hairStroke(cr, h);
        cairo_new_path(cr);
        cairo_arc(cr, cx + side * 24, cy + 4, 3.5, 0, 2 * M_PI);
        fillAndOutline(cr, hex(0xff6fa8), 1.4);
      }
      break;
    }
    case Hair::Bun: {
      cairo_new_path(cr);
      cairo_arc(cr, cx, top - 9, 11, 0, 2 * M_PI);
      hairStroke(cr, h);
      break;
    }
    case Hair::ManBun: {
      cairo_new_path(cr);
      // Seen from behind the bun sits lower than in the front view, with its centre 2 below the
      // top of the skull, and its band crosses it near the bottom.
      cairo_arc(cr, cx, top + 2, 9, 0, 2 * M_PI);
      hairStroke(cr, h);
      cairo_new_path(cr);
      cairo_move_to(cr, cx - 7, top + 9);
      cairo_line_to(cr, cx + 7, top + 9);
      strokeLine(cr, 2.2, pal::kTomato);
      break;
    }
    case Hair::Puffs: {
      for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_arc(cr, cx + side * 28, cy - 28, 15, 0, 2 * M_PI);
        hairStroke(cr, h);
      }
      break;
    }
    default:
      break;
  }
}

// ---------------------------------------------------------------------------------
// Hats

void drawHat(const Ctx& c) {
  // Hats are painted over finished hair and measured from the same head size, most of them a few
  // units wider than the skull so that they seem to go round it. Only the front view shows badges,
  // peaks and similar details.
  cairo_t* cr = c.cr;
  const Look& L = c.look;
  const Rgb& k = L.hatColor;
  const double cx = kCx, cy = kHeadY, top = kHeadY - kHeadRy;
  const bool back = c.back();
  cairo_new_path(cr);
  switch (L.hat) {
    case Hat::None:
      return;
    case Hat::Cap:
    case Hat::Visor: {
      // The cap has a crown over the whole skull; the visor is just a curved band, which leaves
      // the hair above it in view. The peak below serves both.
      if (L.hat == Hat::Cap) {
        cairo_move_to(cr, cx - kHeadRx - 2, cy - 10);
        cairo_curve_to(cr, cx - kHeadRx - 2, top - 14, cx + kHeadRx + 2, top - 14, cx + kHeadRx + 2, cy - 10);
        cairo_curve_to(cr, cx + 14, cy - 14, cx - 14, cy - 14, cx - kHeadRx - 2, cy - 10);
        cairo_close_path(cr);
        fillAndOutline(cr, k);
        cairo_new_path(cr);
        // The seam runs down from the button on top; the button is drawn after it and covers its
        // upper end.
        cairo_move_to(cr, cx, top - 8);
        cairo_line_to(cr, cx, cy - 14);
        strokeLine(cr, 1.3, darker(k, 0.35));
        cairo_new_path(cr);
        cairo_arc(cr, cx, top - 9, 2.5, 0, 2 * M_PI);
        fillAndOutline(cr, darker(k, 0.1), 1.2);
      } else {
        cairo_move_to(cr, cx - kHeadRx - 2, cy - 12);
        cairo_curve_to(cr, cx - 12, cy - 18, cx + 12, cy - 18, cx + kHeadRx + 2, cy - 12);
        cairo_line_to(cr, cx + kHeadRx + 1, cy - 18);
        cairo_curve_to(cr, cx + 12, cy - 24, cx - 12, cy - 24, cx - kHeadRx - 1, cy - 18);
        cairo_close_path(cr);
        fillAndOutline(cr, k);
      }
      // The peak is darker than the crown because it is in shadow, and it is drawn after the crown
      // to overlap its lower edge.
      if (!back) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 22, cy - 13);
        cairo_curve_to(cr, cx - 20, cy - 2, cx + 20, cy - 2, cx + 22, cy - 13);
        cairo_curve_to(cr, cx + 12, cy - 16, cx - 12, cy - 16, cx - 22, cy - 13);
        cairo_close_path(cr);
        fillAndOutline(cr, darker(k, 0.15));
        if (L.hat == Hat::Cap) {
          cairo_new_path(cr);
          cairo_arc(cr, cx, top + 1, 6, 0, 2 * M_PI);
          fillAndOutline(cr, pal::kCream, 1.3);
          // The star is cut into the cream badge by filling it with the cap's own colour.
          star(cr, cx, top + 1, 4, 1.8, 5);
          fillOnly(cr, k);
        }
      } else if (L.hat == Hat::Cap) {
        cairo_new_path(cr);
        // From behind, the upper half of a circle marks the opening above the cap's strap.
        cairo_arc(cr, cx, cy - 11, 6, M_PI, 2 * M_PI);
        strokeLine(cr, 1.6);
      }
      break;
    }
    case Hat::HardHat: {
      cairo_move_to(cr, cx - kHeadRx - 1, cy - 12);
      cairo_curve_to(cr, cx - kHeadRx, top - 16, cx + kHeadRx, top - 16, cx + kHeadRx + 1, cy - 12);
      cairo_close_path(cr);
      fillAndOutline(cr, k);
      cairo_new_path(cr);
      // The ridge along the middle is lighter than the shell, and its lower end is covered by the
      // brim, which is drawn last and is 8 wider than the head on each side.
      cairo_move_to(cr, cx - 5, top - 10);
      cairo_curve_to(cr, cx - 6, top, cx - 5, cy - 20, cx - 5, cy - 13);
      cairo_line_to(cr, cx + 5, cy - 13);
      cairo_curve_to(cr, cx + 5, cy - 20, cx + 6, top, cx + 5, top - 10);
      cairo_close_path(cr);
      fillAndOutline(cr, lighter(k, 0.2), 1.5);
      cairo_new_path(cr);
      roundedRect(cr, cx - kHeadRx - 8, cy - 15, 2 * kHeadRx + 16, 6, 3);
      fillAndOutline(cr, darker(k, 0.08));
      break;
    }
    case Hat::NurseCap: {
      cairo_move_to(cr, cx - 20, top + 4);
      cairo_line_to(cr, cx - 16, top - 10);
      cairo_line_to(cr, cx + 16, top - 10);
      cairo_line_to(cr, cx + 20, top + 4);
      cairo_curve_to(cr, cx + 8, top + 1, cx - 8, top + 1, cx - 20, top + 4);
      cairo_close_path(cr);
      fillAndOutline(cr, pal::kWhite);
      if (!back) {
        // The two bars share the centre 3.5 above the top of the skull and are filled as one path,
        // so their overlap stays solid.
        cairo_rectangle(cr, cx - 1.5, top - 8, 3, 9);
        cairo_rectangle(cr, cx - 4.5, top - 5, 9, 3);
        fillOnly(cr, pal::kTomato);
      }
      break;
    }
    case Hat::BucketHat: {
      // Brim and crown are one closed shape: the brim is 10 wider than the head at the bottom and
      // slopes in to 2 narrower, where the crown starts. The line drawn next over that place makes
      // the fold visible.
      cairo_move_to(cr, cx - kHeadRx - 10, cy - 8);
      cairo_curve_to(cr, cx - 20, cy - 18, cx + 20, cy - 18, cx + kHeadRx + 10, cy - 8);
      cairo_line_to(cr, cx + kHeadRx - 2, cy - 20);
      cairo_curve_to(cr, cx + 22, top - 14, cx - 22, top - 14, cx - kHeadRx + 2, cy - 20);
      cairo_close_path(cr);
      fillAndOutline(cr, k);
      cairo_new_path(cr);
      cairo_move_to(cr, cx - kHeadRx + 2, cy - 20);
      cairo_curve_to(cr, cx - 12, cy - 24, cx + 12, cy - 24, cx + kHeadRx - 2, cy - 20);
      strokeLine(cr, 1.4, darker(k, 0.35));
      for (int i = -2; i <= 2; ++i) {
        cairo_new_path(cr);
        // Five short stitches follow the brim's curve: the middle one lies highest, and each step
        // outwards lowers them by 1.5.
        cairo_move_to(cr, cx + i * 10 - 2, cy - 15 + std::abs(i) * 1.5);
        cairo_line_to(cr, cx + i * 10 + 2, cy - 15 + std::abs(i) * 1.5);
        strokeLine(cr, 1.0, darker(k, 0.3));
      }
      break;
    }
    case Hat::Beanie: {
      cairo_move_to(cr, cx - kHeadRx - 2, cy - 10);
      cairo_curve_to(cr, cx - kHeadRx - 2, top - 18, cx + kHeadRx + 2, top - 18, cx + kHeadRx + 2, cy - 10);
      cairo_close_path(cr);
      fillAndOutline(cr, k);
      // The knitted ribs lean together towards the top, from 7 apart to 5 apart. The turned-up
      // edge drawn afterwards covers their lower ends.
      for (int i = -3; i <= 3; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + i * 7, cy - 18);
        cairo_line_to(cr, cx + i * 5, top - 4 + std::abs(i));
        strokeLine(cr, 1.0, darker(k, 0.25));
      }
      cairo_new_path(cr);
      roundedRect(cr, cx - kHeadRx - 4, cy - 20, 2 * kHeadRx + 8, 10, 4);
      fillAndOutline(cr, darker(k, 0.12));
      break;
    }
    case Hat::Beret: {
      // The two sides are uneven on purpose for the shape: the cloth bulges to the upper left and
      // to the right by different amounts, so this hat cannot be mirrored like the others.
      cairo_move_to(cr, cx - kHeadRx - 4, cy - 16);
      cairo_curve_to(cr, cx - kHeadRx - 12, top - 14, cx + kHeadRx + 4, top - 18, cx + kHeadRx + 6, cy - 20);
      cairo_curve_to(cr, cx + 16, cy - 14, cx - 10, cy - 12, cx - kHeadRx - 4, cy - 16);
      cairo_close_path(cr);
      fillAndOutline(cr, k);
      cairo_new_path(cr);
      cairo_move_to(cr, cx + 4, top - 12);
      cairo_line_to(cr, cx + 6, top - 18);
      strokeLine(cr, 2.2);
      break;
    }
    case Hat::SunHat: {
      // The wide brim goes down first, then the crown on top of it, and the ribbon over the line
      // where they meet.
      ellipse(cr, cx, cy - 16, kHeadRx + 24, 9);
      fillAndOutline(cr, k);
      cairo_new_path(cr);
      cairo_move_to(cr, cx - kHeadRx + 2, cy - 17);
      cairo_curve_to(cr, cx - kHeadRx, top - 16, cx + kHeadRx, top - 16, cx + kHeadRx - 2, cy - 17);
      cairo_curve_to(cr, cx + 12, cy - 13, cx - 12, cy - 13, cx - kHeadRx + 2, cy - 17);
      cairo_close_path(cr);
      fillAndOutline(cr, k);
      cairo_new_path(cr);
      cairo_move_to(cr, cx - kHeadRx + 1, cy - 20);
      cairo_curve_to(cr, cx - 12, cy - 16, cx + 12, cy - 16, cx + kHeadRx - 1, cy - 20);
      cairo_line_to(cr, cx + kHeadRx - 1, cy - 26);
      cairo_curve_to(cr, cx + 12, cy - 22, cx - 12, cy - 22, cx - kHeadRx + 1, cy - 26);
      cairo_close_path(cr);
      fillAndOutline(cr, pal::kTomato, 1.5);
      if (!back) {
        for (int i = 0; i < 5; ++i) {
          double a = i * 2 * M_PI / 5;
          // Five petals are gathered in one path, 3.2 from the flower's centre at the right end of
          // the ribbon. The yellow dot then covers the place where they overlap.
          ellipse(cr, cx + 20 + std::cos(a) * 3.2, cy - 24 + std::sin(a) * 3.2, 2.6, 2.6);
        }
        fillAndOutline(cr, pal::kWhite, 1.0);
        cairo_new_path(cr);
        cairo_arc(cr, cx + 20, cy - 24, 1.8, 0, 2 * M_PI);
        fillOnly(cr, pal::kSun);
      }
      break;
    }
    case Hat::Headband: {
      // The band is closed by short slanted sides and bends upwards in the middle, to follow the
      // forehead. The white stripe is added in the front view only.
      cairo_move_to(cr, cx - kHeadRx - 1, cy - 12);
      cairo_curve_to(cr, cx - 12, cy - 20, cx + 12, cy - 20, cx + kHeadRx + 1, cy - 12);
      cairo_line_to(cr, cx + kHeadRx, cy - 19);
      cairo_curve_to(cr, cx + 12, cy - 27, cx - 12, cy - 27, cx - kHeadRx, cy - 19);
      cairo_close_path(cr);
      fillAndOutline(cr, k);
      if (!back) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - kHeadRx + 2, cy - 16);
        cairo_curve_to(cr, cx - 12, cy - 23, cx + 12, cy - 23, cx + kHeadRx - 2, cy - 16);
        strokeLine(cr, 1.4, pal::kWhite);
      }
      break;
    }
    case Hat::Headscarf:
      break;  // drawn with the head (it frames the face)
  }
}

// A headscarf framing the face: the outer part behind the head, the rim over the hairline.
void headscarfBehind(const Ctx& c) {
  // In the front view this goes down before the neck and torso, which then cover its lower part.
  // In the back view headscarfFront calls it after the head, so the same shape hides the head
  // completely.
  cairo_t* cr = c.cr;
  const Rgb& k = c.look.hatColor;
  cairo_new_path(cr);
  cairo_move_to(cr, kCx, kHeadY - kHeadRy - 8);
  cairo_curve_to(cr, kCx - 42, kHeadY - kHeadRy - 6, kCx - 40, kHeadY + 16, kCx - 34, kHeadY + 30);
  cairo_curve_to(cr, kCx - 40, kShoulderY + 6, kCx - 30, kShoulderY + 22, kCx, kShoulderY + 24);
  cairo_curve_to(cr, kCx + 30, kShoulderY + 22, kCx + 40, kShoulderY + 6, kCx + 34, kHeadY + 30);
  cairo_curve_to(cr, kCx + 40, kHeadY + 16, kCx + 42, kHeadY - kHeadRy - 6, kCx, kHeadY - kHeadRy - 8);
  cairo_close_path(cr);
  fillAndOutline(cr, k);
  cairo_new_path(cr);
  cairo_move_to(cr, kCx - 26, kShoulderY + 8);
  cairo_curve_to(cr, kCx - 10, kShoulderY + 16, kCx + 10, kShoulderY + 16, kCx + 26, kShoulderY + 8);
  strokeLine(cr, 1.3, darker(k, 0.3));
}

void headscarfFront(const Ctx& c) {
  cairo_t* cr = c.cr;
  const Rgb& k = c.look.hatColor;
  // From behind there is no face opening: the outer shape covers the head, and two long folds in
  // one path give the cloth some form.
  if (c.back()) {
    headscarfBehind(c);
    cairo_new_path(cr);
    cairo_move_to(cr, kCx - 10, kHeadY - 20);
    cairo_curve_to(cr, kCx - 14, kHeadY + 10, kCx - 10, kHeadY + 30, kCx - 4, kShoulderY + 10);
    cairo_move_to(cr, kCx + 12, kHeadY - 24);
    cairo_curve_to(cr, kCx + 16, kHeadY, kCx + 14, kHeadY + 26, kCx + 10, kShoulderY + 12);
    strokeLine(cr, 1.3, darker(k, 0.3));
    return;
  }
  // The face opening: a rim of cloth round the forehead and cheeks.
  cairo_new_path(cr);
  // Goes over the outer edge from left to right, then back along the inner edge, 3 inside the
  // head's sides. The ring that results covers hairline and ears but leaves the face free.
  cairo_move_to(cr, kCx - kHeadRx - 6, kHeadY + 24);
  cairo_curve_to(cr, kCx - kHeadRx - 8, kHeadY - kHeadRy - 8, kCx + kHeadRx + 8, kHeadY - kHeadRy - 8,
                 kCx + kHeadRx + 6, kHeadY + 24);
  cairo_line_to(cr, kCx + kHeadRx - 3, kHeadY + 20);
  cairo_curve_to(cr, kCx + kHeadRx, kHeadY - 8, kCx + 16, kHeadY - 20, kCx, kHeadY - 20);
  cairo_curve_to(cr, kCx - 16, kHeadY - 20, kCx - kHeadRx, kHeadY - 8, kCx - kHeadRx + 3, kHeadY + 20);
  cairo_close_path(cr);
  fillAndOutline(cr, k);
  cairo_new_path(cr);
  cairo_move_to(cr, kCx - kHeadRx + 1, kHeadY + 14);
  cairo_curve_to(cr, kCx - kHeadRx + 2, kHeadY - 12, kCx + kHeadRx - 2, kHeadY - 12, kCx + kHeadRx - 1, kHeadY + 14);
  strokeLine(cr, 1.2, darker(k, 0.25));
}

// ---------------------------------------------------------------------------------
// Face accessories

void glasses(const Ctx& c) {
  // Drawn after the fringe, so that the frame lies over the hair. Lens and bridge positions come
  // from the eye constants and follow the eyes when those are moved.
  cairo_t* cr = c.cr;
  const Rgb frame = c.look.female ? hex(0x9b2d5a) : hex(0x2b2b33);
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    roundedRect(cr, kCx + side * kEyeDx - 8, kEyeY - 7, 16, 13, 4);
    // A thin white veil stands for the glass; the path is kept so that the same shape can be
    // stroked as the frame.
    setColor(cr, Rgb{1, 1, 1, 0.18});
    cairo_fill_preserve(cr);
    strokeLine(cr, 2.2, frame);
  }
  cairo_new_path(cr);
  // The lenses begin 3 from the centre, which is where the bridge starts and ends. The arms run
  // from the outer lens edge, 8 beyond the eye, to the side of the head. The three lines are
  // separate pieces of one path.
  cairo_move_to(cr, kCx - 3, kEyeY - 3);
  cairo_curve_to(cr, kCx - 1, kEyeY - 5, kCx + 1, kEyeY - 5, kCx + 3, kEyeY - 3);
  cairo_move_to(cr, kCx - kEyeDx - 8, kEyeY - 3);
  cairo_line_to(cr, kCx - kHeadRx, kEyeY - 4);
  cairo_move_to(cr, kCx + kEyeDx + 8, kEyeY - 3);
  cairo_line_to(cr, kCx + kHeadRx, kEyeY - 4);
  strokeLine(cr, 2.0, frame);
}

// Places the glasses 22 above the head's centre, pushed up into the hair, so they must be drawn
// after the hair. The lenses sit at 10 from the middle and do not cover the eyes.
void sunglassesUp(const Ctx& c) {
  cairo_t* cr = c.cr;
  const double y = kHeadY - 22;
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    roundedRect(cr, kCx + side * 10 - 8, y - 5, 16, 10, 4);
    fillAndOutline(cr, hex(0x283044), 1.8);
    cairo_new_path(cr);
    cairo_move_to(cr, kCx + side * 10 - 4, y - 2);
    cairo_line_to(cr, kCx + side * 10 - 1, y - 2);
    strokeLine(cr, 1.4, Rgb{1, 1, 1, 0.7});
  }
  cairo_new_path(cr);
  cairo_move_to(cr, kCx - 2, y - 1);
  cairo_line_to(cr, kCx + 2, y - 1);
  strokeLine(cr, 1.8);
}

void facialHair(const Ctx& c) {
  // The four kinds are independent bits and can be combined; they are drawn from the flattest to
  // the one on top. The colour is the hair colour, which therefore matters even for a look without
  // hair on the head.
  cairo_t* cr = c.cr;
  const Look& L = c.look;
  const Rgb& h = L.hairColor;
  if (L.extras & kStubble) {
    cairo_new_path(cr);
    // A shadow over jaw and chin that ends exactly at the head's lower edge, without an outline.
    // At 0.28 opacity it tints the skin, and also tints the mouth, which is already painted.
    cairo_move_to(cr, kCx - kHeadRx + 3, kHeadY + 8);
    cairo_curve_to(cr, kCx - kHeadRx + 4, kHeadY + 26, kCx - 10, kHeadY + kHeadRy, kCx, kHeadY + kHeadRy);
    cairo_curve_to(cr, kCx + 10, kHeadY + kHeadRy, kCx + kHeadRx - 4, kHeadY + 26, kCx + kHeadRx - 3, kHeadY + 8);
    cairo_curve_to(cr, kCx + 20, kHeadY + 16, kCx + 8, kHeadY + 14, kCx, kHeadY + 15);
    cairo_curve_to(cr, kCx - 8, kHeadY + 14, kCx - 20, kHeadY + 16, kCx - kHeadRx + 3, kHeadY + 8);
    cairo_close_path(cr);
    setColor(cr, Rgb{h.r, h.g, h.b, 0.28});
    cairo_fill(cr);
  }
  if (L.extras & kBeard) {
    cairo_new_path(cr);
    // The outer edge runs from ear to ear with its control points 10 below the chin; the inner
    // edge comes back over the cheeks and under the mouth.
    cairo_move_to(cr, kCx - kHeadRx - 1, kHeadY + 2);
    cairo_curve_to(cr, kCx - kHeadRx - 2, kHeadY + 30, kCx - 14, kHeadY + kHeadRy + 10, kCx, kHeadY + kHeadRy + 10);
    cairo_curve_to(cr, kCx + 14, kHeadY + kHeadRy + 10, kCx + kHeadRx + 2, kHeadY + 30, kCx + kHeadRx + 1, kHeadY + 2);
    cairo_curve_to(cr, kCx + 22, kHeadY + 16, kCx + 12, kHeadY + 14, kCx + 9, kMouthY - 4);
    // Leave room round the mouth.
    cairo_curve_to(cr, kCx + 14, kMouthY + 6, kCx + 8, kMouthY + 11, kCx, kMouthY + 11);
    // The inner edge passes 11 below kMouthY, while the smile in drawMouth, the deepest mouth, has
    // its lowest point at 10. A mouth drawn deeper than that would be covered, since the beard is
    // painted after it.
    cairo_curve_to(cr, kCx - 8, kMouthY + 11, kCx - 14, kMouthY + 6, kCx - 9, kMouthY - 4);
    cairo_curve_to(cr, kCx - 12, kHeadY + 14, kCx - 22, kHeadY + 16, kCx - kHeadRx - 1, kHeadY + 2);
    cairo_close_path(cr);
    hairStroke(cr, h);
  }
  if (L.extras & kGoatee) {
    cairo_new_path(cr);
    // Starts 7 below the mouth line and ends in a point at 22, so it hangs over the edge of the
    // chin.
    cairo_move_to(cr, kCx - 6, kMouthY + 7);
    cairo_curve_to(cr, kCx - 6, kMouthY + 16, kCx - 2, kMouthY + 20, kCx, kMouthY + 22);
    cairo_curve_to(cr, kCx + 2, kMouthY + 20, kCx + 6, kMouthY + 16, kCx + 6, kMouthY + 7);
    cairo_close_path(cr);
    hairStroke(cr, h);
  }
  if (L.extras & kMustache) {
    // Sits 5 above the mouth line, between nose and lips, with the tips drooping 4 below its own
    // middle.
    const double y = kMouthY - 5;
    cairo_new_path(cr);
    cairo_move_to(cr, kCx, y - 2);
    cairo_curve_to(cr, kCx - 6, y - 5, kCx - 13, y - 3, kCx - 15, y + 4);
    cairo_curve_to(cr, kCx - 10, y + 2, kCx - 5, y + 3, kCx, y + 1);
    cairo_curve_to(cr, kCx + 5, y + 3, kCx + 10, y + 2, kCx + 15, y + 4);
    cairo_curve_to(cr, kCx + 13, y - 3, kCx + 6, y - 5, kCx, y - 2);
    cairo_close_path(cr);
    hairStroke(cr, h);
  }
}

void earrings(const Ctx& c) {
  cairo_t* cr = c.cr;
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    // The ear's ellipse is centred 5 below the head's centre with a half height of 8, so 13 is its
    // lower edge, and the ring hangs at the lobe.
    cairo_arc(cr, kCx + side * (kHeadRx + 1), kHeadY + 13, 3.2, 0, 2 * M_PI);
    fillAndOutline(cr, pal::kSun, 1.3);
  }
}

// Draws five petals round a centre, the first pointing up. Petal outlines are drawn first and then
// partly painted over, so that the flower has one outer line. r has to be above 1, as the second
// pass shrinks the petal radius by 0.6.
void flower(cairo_t* cr, double x, double y, double r, const Rgb& petal) {
  cairo_new_path(cr);
  for (int i = 0; i < 5; ++i) {
    double a = i * 2 * M_PI / 5 - M_PI / 2;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + std::cos(a) * r * 0.8, y + std::sin(a) * r * 0.8, r * 0.6, 0, 2 * M_PI);
  }
  fillAndOutline(cr, petal, 1.3);
  for (int i = 0; i < 5; ++i) {
    double a = i * 2 * M_PI / 5 - M_PI / 2;
    cairo_new_sub_path(cr);
    // With r = 6 the petals have a radius of 3.6 and this pass fills 3.0. The 0.6 is about half
    // the 1.3 line, so the inner lines disappear while the outer rim stays.
    cairo_arc(cr, x + std::cos(a) * r * 0.8, y + std::sin(a) * r * 0.8, r * 0.6 - 0.6, 0, 2 * M_PI);
  }
  setColor(cr, petal);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r * 0.35, 0, 2 * M_PI);
  fillAndOutline(cr, pal::kSun, 1.0);
}

// Two short lines beside each eye, one fold beside each mouth corner and a line on the forehead,
// in a darker skin tone so that they stay soft. They are drawn before the eyes and mouth, which
// lie on top.
void wrinkles(const Ctx& c) {
  cairo_t* cr = c.cr;
  const Rgb l = skinShade(c.look.skin);
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, kCx + side * (kEyeDx + 8), kEyeY - 1);
    cairo_line_to(cr, kCx + side * (kEyeDx + 11), kEyeY - 2);
    cairo_move_to(cr, kCx + side * (kEyeDx + 8), kEyeY + 2);
    cairo_line_to(cr, kCx + side * (kEyeDx + 11), kEyeY + 3);
    cairo_move_to(cr, kCx + side * 9, kMouthY - 8);
    cairo_curve_to(cr, kCx + side * 13, kMouthY - 4, kCx + side * 13, kMouthY, kCx + side * 12, kMouthY + 3);
    strokeLine(cr, 1.2, l);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, kCx - 8, kHeadY - 16);
  cairo_line_to(cr, kCx + 8, kHeadY - 16);
  strokeLine(cr, 1.1, l);
}

// Four dots on each cheek, mirrored, in a mix of the skin and brown, so they remain visible on
// different skins.
void freckles(const Ctx& c) {
  cairo_t* cr = c.cr;
  const Rgb f = mix(c.look.skin, hex(0x8a4a2a), 0.5);
  for (int side : {-1, 1}) {
    // Only the first element names std::pair; the list takes its type from that one, and the
    // others are converted to it. Removing the name from the first would leave nothing to deduce
    // the type from.
    for (auto [dx, dy] : {std::pair{14.0, 10.0}, {18.0, 12.0}, {16.0, 14.0}, {20.0, 9.0}}) {
      cairo_new_path(cr);
      cairo_arc(cr, kCx + side * dx, kHeadY + dy, 0.9, 0, 2 * M_PI);
      fillOnly(cr, f);
    }
  }
}

}  // namespace

// ---------------------------------------------------------------------------------
// Head and face

void headPath(cairo_t* cr, const Look& look) {
  const double cx = kCx, cy = kHeadY, rx = kHeadRx, ry = kHeadRy;
  // The factor sets how far out the lower control points lie. At 0.55 the lower half is close to a
  // true ellipse with a soft chin; at 0.72 the jaw stays wide further down and looks squarer.
  const double jaw = look.female ? 0.55 : 0.72;  // how square the jaw is
  cairo_new_path(cr);
  cairo_move_to(cr, cx - rx, cy);
  // The path starts and ends at the left side and is left closed and unpainted, since the head is
  // used both as a filled shape and as a clip for its shading.
  cairo_curve_to(cr, cx - rx, cy - ry * 0.75, cx - rx * 0.56, cy - ry, cx, cy - ry);
  cairo_curve_to(cr, cx + rx * 0.56, cy - ry, cx + rx, cy - ry * 0.75, cx + rx, cy);
  cairo_curve_to(cr, cx + rx, cy + ry * 0.55, cx + rx * jaw, cy + ry, cx, cy + ry);
  cairo_curve_to(cr, cx - rx * jaw, cy + ry, cx - rx, cy + ry * 0.55, cx - rx, cy);
  cairo_close_path(cr);
}

// Drawn before the head, whose fill covers the ears' inner part. The shapes are mirrored by side,
// so both ears come from one set of numbers.
void drawEars(const Ctx& c, bool pointed) {
  cairo_t* cr = c.cr;
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    if (pointed) {
      // The pointed ear starts and ends 3 inside the head's edge, so no gap opens, and its tip
      // lies 14 outside the edge and 20 above the centre.
      cairo_move_to(cr, kCx + side * (kHeadRx - 3), kHeadY - 2);
      cairo_curve_to(cr, kCx + side * (kHeadRx + 6), kHeadY - 6, kCx + side * (kHeadRx + 12), kHeadY - 16,
                     kCx + side * (kHeadRx + 14), kHeadY - 20);
      cairo_curve_to(cr, kCx + side * (kHeadRx + 10), kHeadY + 4, kCx + side * (kHeadRx + 6), kHeadY + 14,
                     kCx + side * (kHeadRx - 3), kHeadY + 12);
      cairo_close_path(cr);
    } else {
      ellipse(cr, kCx + side * (kHeadRx - 1), kHeadY + 5, 6, 8);
    }
    fillAndOutline(cr, c.look.skin);
    if (!c.back()) {
      cairo_new_path(cr);
      // The angles choose the outer half of the circle on each side: 0.6 to 1.4 times pi is the
      // left half, -0.4 to 0.4 the right. The back view has no such line, as the inside of the ear
      // is turned away.
      cairo_arc(cr, kCx + side * (kHeadRx + 0.5), kHeadY + 5, 3, side < 0 ? M_PI * 0.6 : -M_PI * 0.4,
                side < 0 ? M_PI * 1.4 : M_PI * 0.4);
      strokeLine(cr, 1.3, skinShade(c.look.skin));
    }
  }
}

// Draws both eyes for the current face; dx moves the pair sideways together. The white is painted
// first, then iris, pupil and glint inside a clip, and lids and lashes at the end.
void drawEyes(const Ctx& c, double dx) {
  cairo_t* cr = c.cr;
  const Face f = c.face;
  for (int side : {-1, 1}) {
    const double ex = kCx + side * kEyeDx + dx, ey = kEyeY;
    // A smiling eye is closed to an arch and has no white or pupil, so the rest of the loop is
    // skipped. Its single lash is drawn here for that reason.
    if (f == Face::Smile) {
      cairo_new_path(cr);
      cairo_move_to(cr, ex - 5, ey + 1.5);
      cairo_curve_to(cr, ex - 3, ey - 5, ex + 3, ey - 5, ex + 5, ey + 1.5);
      strokeLine(cr, 2.6);
      if (c.look.female) {
        cairo_new_path(cr);
        cairo_move_to(cr, ex + side * 4.5, ey - 1.5);
        cairo_line_to(cr, ex + side * 7.5, ey - 3.5);
        strokeLine(cr, 1.6);
      }
      continue;
    }
    const double ry = f == Face::Argh ? 5.2 : 6.2, rx = 5.0;
    ellipse(cr, ex, ey, rx, ry);
    fillAndOutline(cr, pal::kWhite, 1.6);
    // Offset and size of the iris, with positive py pointing down. The bored look shifts both
    // irises left and down, so the figure looks away to one side; anger makes them smaller under a
    // flatter eye.
    double px = 0, py = 0.8, pr = 3.4;
    if (f == Face::Idle) {
      px = -2.2;
      py = 1.6;
    }
    if (f == Face::Argh) {
      pr = 2.7;
      py = 0.4;
    }
    if (f == Face::Talk) py = 0.2;
    cairo_save(cr);
    // The clip is 0.4 smaller than the white, which keeps most of the outline free. It is needed
    // for the bored look: the iris reaches 2.2 + 3.4 = 5.6 to the left, but the clip ends at 4.6.
    ellipse(cr, ex, ey, rx - 0.4, ry - 0.4);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_arc(cr, ex + px, ey + py, pr, 0, 2 * M_PI);
    setColor(cr, c.look.eyeColor);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, ex + px, ey + py, pr * 0.55, 0, 2 * M_PI);
    setColor(cr, hex(0x140c08));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, ex + px + 1.2, ey + py - 1.3, 1.1, 0, 2 * M_PI);
    setColor(cr, pal::kWhite);
    cairo_fill(cr);
    if (f == Face::Idle) {
      // Heavy lids: bored.
      cairo_rectangle(cr, ex - rx - 1, ey - ry - 1, 2 * rx + 2, ry + 0.5);
      setColor(cr, c.look.skin);
      cairo_fill(cr);
    }
    cairo_restore(cr);
    if (f == Face::Idle) {
      cairo_new_path(cr);
      // The lid's edge lies at the same height as the rectangle's lower side. It is stroked after
      // the clip is removed, because it runs 0.3 past the eye on both sides.
      cairo_move_to(cr, ex - rx - 0.3, ey - 0.5);
      cairo_line_to(cr, ex + rx + 0.3, ey - 0.5);
      strokeLine(cr, 1.8);
    }
    if (c.look.female) {
      cairo_new_path(cr);
      // The lashes start at the upper lid: at the lowered edge when bored, otherwise at 0.6 of the
      // eye's half height above the centre. For the plain face that is about 3.7.
      const double ly = f == Face::Idle ? ey - 0.5 : ey - ry * 0.6;
      cairo_move_to(cr, ex + side * (rx - 0.6), ly);
      cairo_line_to(cr, ex + side * (rx + 2.6), ly - 2.4);
      cairo_move_to(cr, ex + side * (rx - 1.6), ly - 1.6);
      cairo_line_to(cr, ex + side * (rx + 0.9), ly - 4.2);
      strokeLine(cr, 1.5);
    }
  }
}

// Draws one brow 10 above each eye. Shape and tilt come from the face, while the caller chooses
// colour and thickness to suit the look.
void drawBrows(const Ctx& c, const Rgb& color, double thick) {
  cairo_t* cr = c.cr;
  for (int side : {-1, 1}) {
    const double bx = kCx + side * kEyeDx, by = kEyeY - 10;
    cairo_new_path(cr);
    switch (c.face) {
      case Face::Argh:
        // The end near the nose is 5 lower than the outer end, which makes the brows scowl.
        // Multiplying by side keeps this mirrored; the brows of the other faces do not depend on
        // the side.
        cairo_move_to(cr, bx - side * 6, by + 3.5);
        cairo_line_to(cr, bx + side * 5, by - 1.5);
        break;
      case Face::Talk:
      case Face::Smile:
        cairo_move_to(cr, bx - 5, by - 1);
        cairo_curve_to(cr, bx - 2, by - 4.5, bx + 2, by - 4.5, bx + 5, by - 1);
        break;
      case Face::Idle:
        cairo_move_to(cr, bx - 5, by + 1.5);
        cairo_line_to(cr, bx + 5, by + 1);
        break;
      default:
        cairo_move_to(cr, bx - 5, by + 0.5);
        cairo_curve_to(cr, bx - 2, by - 2.5, bx + 2, by - 2.5, bx + 5, by + 0.5);
        break;
    }
    strokeLine(cr, thick, color);
  }
}

// A short curve in shaded skin colour, a little uneven so that it suggests a nose without a full
// outline.
void drawNose(const Ctx& c) {
  cairo_t* cr = c.cr;
  cairo_new_path(cr);
  cairo_move_to(cr, kCx - 3, kHeadY + 12.5);
  cairo_curve_to(cr, kCx - 1, kHeadY + 15, kCx + 2, kHeadY + 15, kCx + 3.5, kHeadY + 12);
  strokeLine(cr, 1.7, skinShade(c.look.skin));
}

// Picks a mouth shape for the face. Women get lips in their lip colour where men get a plain line.
// Open mouths are a dark shape with teeth and tongue laid inside it, cut to the shape by a clip.
void drawMouth(const Ctx& c) {
  cairo_t* cr = c.cr;
  const double my = kMouthY;
  const Rgb inside = hex(0x7a1f24);
  const Rgb tongue = hex(0xf07b7b);
  const bool f = c.look.female;
  const Rgb line = f ? darker(c.look.lipColor, 0.35) : pal::kOutline;
  cairo_new_path(cr);
  switch (c.face) {
    case Face::Def:
      if (f) {
        // The lips are one closed shape, and the line between them is drawn after it, starting 1
        // inside the corners.
        cairo_move_to(cr, kCx - 6, my);
        cairo_curve_to(cr, kCx - 3, my - 2.5, kCx + 3, my - 2.5, kCx + 6, my);
        cairo_curve_to(cr, kCx + 3, my + 4, kCx - 3, my + 4, kCx - 6, my);
        cairo_close_path(cr);
        fillAndOutline(cr, c.look.lipColor, 1.4, line);
        cairo_new_path(cr);
        cairo_move_to(cr, kCx - 5, my);
        cairo_curve_to(cr, kCx - 2, my + 1.2, kCx + 2, my + 1.2, kCx + 5, my);
        strokeLine(cr, 1.2, line);
      } else {
        cairo_move_to(cr, kCx - 7, my - 1);
        cairo_curve_to(cr, kCx - 3, my + 3, kCx + 3, my + 3, kCx + 7, my - 1);
        strokeLine(cr, 2.0);
      }
      break;
    case Face::Talk: {
      cairo_move_to(cr, kCx - 7, my - 2);
      cairo_curve_to(cr, kCx - 3, my - 3, kCx + 3, my - 3, kCx + 7, my - 2);
      cairo_curve_to(cr, kCx + 7, my + 6, kCx + 3, my + 9, kCx, my + 9);
      cairo_curve_to(cr, kCx - 3, my + 9, kCx - 7, my + 6, kCx - 7, my - 2);
      cairo_close_path(cr);
      setColor(cr, inside);
      cairo_fill_preserve(cr);
      cairo_save(cr);
      // The clip lets tongue and teeth be a simple ellipse and rectangle that stick out over the
      // mouth's edge. The path is cleared afterwards so that the mouth shape does not become part
      // of the tongue's fill.
      cairo_clip_preserve(cr);
      cairo_new_path(cr);
      // The ellipse is centred on the lower edge of the mouth, so only its upper half is seen, as
      // a tongue lying at the bottom.
      ellipse(cr, kCx, my + 9, 5, 4);
      setColor(cr, tongue);
      cairo_fill(cr);
      cairo_rectangle(cr, kCx - 8, my - 4, 16, 3.2);
      setColor(cr, pal::kWhite);
      cairo_fill(cr);
      cairo_restore(cr);
      strokeLine(cr, f ? 2.0 : 1.8, f ? c.look.lipColor : pal::kOutline);
      break;
    }
    case Face::Idle:
      cairo_move_to(cr, kCx - 5, my + 1.5);
      cairo_curve_to(cr, kCx - 2, my + 0.5, kCx + 1, my + 1.5, kCx + 4, my + 0.5);
      strokeLine(cr, 2.0, f ? line : pal::kOutline);
      break;
    case Face::Smile: {
      cairo_move_to(cr, kCx - 11, my - 3);
      cairo_curve_to(cr, kCx - 4, my - 1, kCx + 4, my - 1, kCx + 11, my - 3);
      cairo_curve_to(cr, kCx + 10, my + 7, kCx + 5, my + 10, kCx, my + 10);
      cairo_curve_to(cr, kCx - 5, my + 10, kCx - 10, my + 7, kCx - 11, my - 3);
      cairo_close_path(cr);
      setColor(cr, inside);
      cairo_fill_preserve(cr);
      cairo_save(cr);
      cairo_clip_preserve(cr);
      cairo_new_path(cr);
      ellipse(cr, kCx, my + 10, 6, 4.5);
      setColor(cr, tongue);
      cairo_fill(cr);
      // The row of teeth is 6 high instead of the 3.2 of the talking mouth, and starts above the
      // upper lip so that the clip shapes its upper edge.
      cairo_rectangle(cr, kCx - 12, my - 5, 24, 6);
      setColor(cr, pal::kWhite);
      cairo_fill(cr);
      cairo_restore(cr);
      strokeLine(cr, 1.9, f ? darker(c.look.lipColor, 0.1) : pal::kOutline);
      for (int side : {-1, 1}) {  // dimples
        cairo_new_path(cr);
        // The two ranges of angles are mirror images of each other, giving a small curve at the
        // lower outer side of each mouth corner.
        cairo_arc(cr, kCx + side * 12.5, my - 2.5, 2, side < 0 ? M_PI * 0.5 : M_PI * 0.2,
                  side < 0 ? M_PI * 0.8 : M_PI * 0.5);
        strokeLine(cr, 1.4, skinShade(c.look.skin));
      }
      break;
    }
    case Face::Argh: {
      cairo_move_to(cr, kCx - 9, my + 5);
      cairo_curve_to(cr, kCx - 6, my - 3, kCx + 6, my - 3, kCx + 9, my + 5);
      cairo_curve_to(cr, kCx + 4, my + 3.5, kCx - 4, my + 3.5, kCx - 9, my + 5);
      cairo_close_path(cr);
      setColor(cr, inside);
      cairo_fill_preserve(cr);
      cairo_save(cr);
      cairo_clip_preserve(cr);
      cairo_new_path(cr);
      // The angry mouth gets a band of teeth but no tongue, as it is too flat for one.
      cairo_rectangle(cr, kCx - 10, my - 4, 20, 3.6);
      setColor(cr, pal::kWhite);
      cairo_fill(cr);
      cairo_restore(cr);
      strokeLine(cr, 1.9, f ? darker(c.look.lipColor, 0.1) : pal::kOutline);
      break;
    }
    case Face::Back:
      break;
  }
}

// Lays a translucent blush on the skin, before the eyes and mouth. Women start at 0.28 and men at
// 0.14; a smile adds 0.12, which gives 0.40 and 0.26.
void drawCheeks(const Ctx& c) {
  cairo_t* cr = c.cr;
  double a = c.look.female ? 0.28 : 0.14;
  Rgb col = hex(0xff6f7d);
  if (c.face == Face::Smile) a += 0.12;
  if (c.face == Face::Argh) {
    // Anger replaces the strength instead of adding to it, so both kinds of figure turn equally
    // red. The patches also grow, and three slanted marks go on each.
    a = 0.6;
    col = hex(0xf0303a);
  }
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    ellipse(cr, kCx + side * 17, kHeadY + 13, c.face == Face::Argh ? 7 : 5.5, c.face == Face::Argh ? 4.5 : 3.5);
    setColor(cr, Rgb{col.r, col.g, col.b, a});
    cairo_fill(cr);
    if (c.face == Face::Argh) {
      for (int k = -1; k <= 1; ++k) {
        cairo_new_path(cr);
        cairo_move_to(cr, kCx + side * 17 + k * 3.2 - 1.2, kHeadY + 11.5);
        cairo_line_to(cr, kCx + side * 17 + k * 3.2 + 1.2, kHeadY + 14.5);
        strokeLine(cr, 1.1, hex(0xc2202c));
      }
    }
  }
  if (c.face == Face::Argh) {
    // The cartoon "vein" at the temple.
    const double x = kCx + 19, y = kHeadY - 18;
    cairo_new_path(cr);
    for (int i = 0; i < 4; ++i) {
      // Four small arcs point along the diagonals, at 45, 135, 225 and 315 degrees round the
      // temple, which leaves the gaps that form the sign's cross.
      const double a0 = i * M_PI / 2 + M_PI / 4;
      const double ox = x + std::cos(a0) * 3.2, oy = y + std::sin(a0) * 3.2;
      cairo_move_to(cr, ox + std::cos(a0 + M_PI / 2) * 2.6, oy + std::sin(a0 + M_PI / 2) * 2.6);
      // Both control points lie on the arc's middle point, 3.2 from the centre, while the ends sit
      // 2.6 to either side of it. That makes a tight bend instead of an even curve.
      cairo_curve_to(cr, ox, oy, ox, oy, ox + std::cos(a0 - M_PI / 2) * 2.6, oy + std::sin(a0 - M_PI / 2) * 2.6);
    }
    strokeLine(cr, 1.8, hex(0xd8232f));
  }
}

// ---------------------------------------------------------------------------------

void drawFigure(cairo_t* cr, const Look& look, Face face) {
  // Bundles context, look and face, so that the helpers below take one argument and agree on the
  // view.
  Ctx c{cr, look, face};
  const bool back = c.back();
  // Cairo joins lines with sharp miters by default. Rounded joins are set here for helpers such as
  // curls, which stroke without choosing a join themselves.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

  // Here and at the later calls whose result is ignored, a costume can add to the picture; where
  // the result is tested, true means the costume has drawn that part and the normal one is left
  // out.
  costumeLayer(c, Layer::Behind);
  // From behind, nothing lies beyond the head that is not drawn over it later, so this step
  // belongs to the front view alone.
  if (!back) {
    if (look.hat == Hat::Headscarf)
      headscarfBehind(c);
    else
      hairBehind(c);
  }
  // The neck has to come before the garment and the head, as both hide its ends.
  neck(c);
  if (!costumeLayer(c, Layer::Torso)) drawTop(c);
  // Worn items are drawn even if a costume supplied the torso, and before the head, so that head
  // and back hair cover whatever reaches up to them.
  drawBodyExtras(c);
  costumeLayer(c, Layer::OverTorso);

  // A costume that takes over the head replaces the ears and the face shading as well, not just
  // the head's shape.
  if (!costumeLayer(c, Layer::Head)) {
    drawEars(c);
    headPath(cr, look);
    fillAndOutline(cr, look.skin);
    if (!back) {
      // Soft shade at the sides of the face.
      cairo_save(cr);
      headPath(cr, look);
      cairo_clip(cr);
      // The inner circle is moved up and to the left, which places the light there. The shade is
      // transparent up to 0.6 of the way and then grows to 0.45 at a radius 8 beyond the head, so
      // the skin's edge does not reach full strength.
      cairo_pattern_t* p = cairo_pattern_create_radial(kCx - 6, kHeadY - 8, 8, kCx, kHeadY, kHeadRx + 8);
      Rgb d = skinShade(look.skin);
      cairo_pattern_add_color_stop_rgba(p, 0.6, d.r, d.g, d.b, 0.0);
      cairo_pattern_add_color_stop_rgba(p, 1.0, d.r, d.g, d.b, 0.45);
      cairo_set_source(cr, p);
      cairo_paint(cr);
      cairo_pattern_destroy(p);
      cairo_restore(cr);
    }
  }

  if (!back) {
    // A costume's own face replaces cheeks, eyes, brows, nose and mouth together, along with
    // freckles and wrinkles. Facial hair and earrings are still drawn afterwards.
    if (!costumeLayer(c, Layer::Face)) {
      // Blush and skin marks go first, so that eyes, brows and mouth are drawn cleanly over them.
      drawCheeks(c);
      if (look.extras & kFreckles) freckles(c);
      if (look.extras & kWrinkles) wrinkles(c);
      drawEyes(c);
      Rgb brow = darker(look.hairColor, 0.25);
      // Figures with little or no hair get slightly lighter brows, darkened by 0.2 instead of
      // 0.25, but still derived from their hair colour.
      if (look.hair == Hair::None || look.hair == Hair::Balding) brow = darker(look.hairColor, 0.2);
      drawBrows(c, brow, look.female ? 2.0 : 2.8);
      drawNose(c);
      drawMouth(c);
    }
    // Comes after the mouth, which the beard is shaped to go round, and before the fringe, which
    // may cover the beard's upper ends at the ears.
    facialHair(c);
    if (look.extras & kEarrings) earrings(c);
    costumeLayer(c, Layer::OverFace);
    if (!costumeLayer(c, Layer::Hair)) {
      // A headscarf takes the place of the hair here just as it did behind the head; using it in
      // one place only would show hair and scarf together.
      if (look.hat == Hat::Headscarf)
        headscarfFront(c);
      else
        hairFront(c);
    }
    // Glasses are drawn over the fringe, and only from the front.
    if (look.extras & kGlasses) glasses(c);
  } else {
    // This layer is called in the back view too, although no face is drawn there, while the Face
    // layer is not.
    costumeLayer(c, Layer::OverFace);
    if (!costumeLayer(c, Layer::Hair)) {
      if (look.hat == Hat::Headscarf)
        headscarfFront(c);
      else
        hairBackView(c);
    }
  }
  if (look.extras & kSunglassesUp && !back) sunglassesUp(c);
  // The flower is worn on the left of the picture in front and on the right from behind, which is
  // the same side of the head.
  if (look.extras & kFlower) flower(cr, kCx + (back ? 22 : -22), kHeadY - 22, 6, hex(0xff5f8f));
  if (look.extras & kHairClip && !back) {
    cairo_new_path(cr);
    roundedRect(cr, kCx + 12, kHeadY - 24, 10, 4, 2);
    fillAndOutline(cr, pal::kSun, 1.3);
  }
  // The hat covers hair, flower and raised sunglasses. After it, a costume has two more chances to
  // draw, first at the hat's level and then in front of the whole figure.
  drawHat(c);
  costumeLayer(c, Layer::HatLayer);
  costumeLayer(c, Layer::Front);
}

}  // namespace chars
