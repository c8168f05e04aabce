/*
 * Draws the widgets, icons and small scene figures of a user interface straight onto a cairo
 * context. The text helpers come first: width fitting feeds captions and centred text, and line
 * wrapping feeds paragraphs and the size search. Faces and panels take a box in the caller's
 * coordinates, while most icons save the context, move and scale to an anchor point, paint fixed
 * local coordinates from back to front and restore. Functions without that save leave their
 * colour, line width, caps, joins or fill rule on the context, so callers must set what they need
 * before drawing. Nothing is kept between calls, and random detail comes from generators seeded
 * afresh on each call.
 */
#include "UiKit.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace ui {

using namespace art;
namespace pal = art::palette;

// Only ever shrinks the size, on the basis that text width grows in proportion to it. Text 120
// wide at size 20 with a limit of 90 comes back as size 15. A maxWidth of zero or less means no
// limit, and it also keeps the result positive.
static double fitted(cairo_t* cr, const std::string& s, double size, double maxWidth, bool plain) {
  double w = textWidth(cr, s, size, plain);
  if (maxWidth > 0 && w > maxWidth) size *= maxWidth / w;
  return size;
}

// Draws outlined text centred on (cx, cy), shrunk to maxWidth if needed.
void caption(cairo_t* cr, const std::string& s, double cx, double cy, double size, const Rgb& fill, double maxWidth,
             const Rgb& outline, double outlineWidth) {
  size = fitted(cr, s, size, maxWidth, false);
  // The text calls take a baseline, not a middle, so the baseline goes 0.36 of the size below cy:
  // 7.2 units at size 20. This uses the fitted size, so shrunk text stays centred too.
  double base = cy + size * 0.36;
  // A soft drop shadow gives the letters some lift from the face.
  outlinedText(cr, s, cx, base + 1.2, size, hex(0x000000, 0.25), hex(0x000000, 0.25), outlineWidth, 0.5);
  outlinedText(cr, s, cx, base, size, fill, outline, outlineWidth, 0.5);
}

// Same fitting and baseline shift as caption, but with neither shadow nor outline. The plain flag
// must reach both the measuring and the drawing, or the fitted width would belong to a different
// style of text.
void centredText(cairo_t* cr, const std::string& s, double cx, double cy, double size, const Rgb& c, double maxWidth,
                 bool plain) {
  size = fitted(cr, s, size, maxWidth, plain);
  text(cr, s, cx, cy + size * 0.36, size, c, 0.5, plain);
}

// Greedy wrapping: words are added to the current line until the next one would pass maxWidth.
// Runs of whitespace, newlines included, collapse to single spaces. Empty input gives no lines.
// Unlike in fitted, a maxWidth of zero is a real limit here and puts each word on its own line.
std::vector<std::string> wrapLines(cairo_t* cr, const std::string& s, double size, double maxWidth, bool plain) {
  std::istringstream words(s);
  std::string word, line;
  std::vector<std::string> lines;
  while (words >> word) {
    // The bar counts only as a word by itself, with whitespace around it; "a|b" stays one word.
    // Two bars in a row push an empty line, which leaves a blank row, while a bar at the very end
    // adds nothing.
    if (word == "|") {  // forced line break
      lines.push_back(line);
      line.clear();
      continue;
    }
    std::string next = line.empty() ? word : line + " " + word;
    // The test for an empty line lets a word wider than maxWidth stand alone and overflow. Without
    // it, an empty line would be pushed before such a word.
    if (!line.empty() && textWidth(cr, next, size, plain) > maxWidth) {
      lines.push_back(line);
      line = word;
    } else {
      line = next;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// Here y is the baseline of the first line. The return value is the baseline a following line
// would have, so paragraphs can be stacked; with no lines it is y unchanged.
double paragraph(cairo_t* cr, const std::string& s, double x, double y, double size, double maxWidth, const Rgb& c,
                 double align, double leading, bool plain) {
  for (const auto& l : wrapLines(cr, s, size, maxWidth, plain)) {
    text(cr, l, x, y, size, c, align, plain);
    y += size * leading;
  }
  return y;
}

// Tries sizes from maxSize downwards in steps of 0.5 and draws at the first one that fits both
// ways, returning that size. Three lines at size 20 need 3 * 20 * 1.2 = 72 units of height; with
// 60 available, the same three lines first fit at 16.5, needing 59.4.
double fitParagraph(cairo_t* cr, const std::string& s, double x, double y, double maxWidth, double maxHeight,
                    double maxSize, double minSize, const Rgb& c, double align) {
  const double leading = 1.2;
  double size = maxSize;
  // Text is wrapped again at each size because smaller letters can also mean fewer lines. The
  // first size at or below minSize ends the loop untested, so text that never fits is still drawn
  // and may overflow the box.
  for (; size > minSize; size -= 0.5) {
    auto lines = wrapLines(cr, s, size, maxWidth);
    bool wide = false;
    // Wrapping can't split a word, so a line may still be too wide; only a smaller size cures
    // that.
    for (const auto& l : lines) wide = wide || textWidth(cr, l, size) > maxWidth;
    if (!wide && static_cast<double>(lines.size()) * size * leading <= maxHeight) break;
  }
  // The caller passes the top of the box, and 0.95 of the size turns it into the first baseline.
  // The leading must be the same value as in the height test above.
  paragraph(cr, s, x, y + size * 0.95, size, maxWidth, c, align, leading);
  return size;
}

// Fakes a blur with four stacked rounded rectangles, widest first. Each has a quarter of alpha, so
// the shade builds up where they overlap and fades at the rim. The widest layer starts 0.3 below
// the top edge and ends 5.1 below the bottom edge, which makes the light seem to come from above.
void softShadow(cairo_t* cr, double x, double y, double w, double h, double r, double alpha) {
  for (int i = 4; i >= 1; --i) {
    roundedRect(cr, x - i * 0.6, y + 1.5 - i * 0.3, w + i * 1.2, h + i * 1.2, r + i);
    setColor(cr, hex(0x000000, alpha / 4));
    cairo_fill(cr);
  }
}

// Paints the button from back to front: lip, face, outline, gloss. Everything is derived from the
// same x0, y0 and faceH, and captionButton repeats this geometry to centre its label.
void buttonFace(cairo_t* cr, double x, double y, double w, double h, double r, const Rgb& base, bool pressed) {
  // The numbers keep the bottom of the lip in place while the face moves. With h = 40 the face is
  // 36 high: at rest it runs from y + 1 to y + 37 with the lip down to y + 40; pressed, it runs
  // from y + 3 to y + 39 and the lip still ends at y + 40.
  const double lip = pressed ? 1.0 : 3.0;
  const double top = y + (pressed ? 2.0 : 0.0);
  const double faceH = h - 3.0 - 1.0;  // leave room for the lip and the outline
  const double x0 = x + 1, w0 = w - 2;
  const double y0 = top + 1;
  Rgb face = pressed ? darker(base, 0.12) : base;
  // Lip (the side of the button).
  roundedRect(cr, x0, y0 + lip, w0, faceH, r);
  fillAndOutline(cr, darker(base, 0.35));
  // Face.
  roundedRect(cr, x0, y0, w0, faceH, r);
  fillVertical(cr, y0, y0 + faceH, lighter(face, 0.28), darker(face, 0.06));
  // fillVertical leaves the path in place, so this stroke outlines the face that was just filled
  // without building it again.
  setColor(cr, pal::kOutline);
  cairo_set_line_width(cr, kOutlineWidth);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  // Gloss band on the upper half.
  double inset = std::min(4.0, r * 0.6);
  // The inset is at most 4 and at most 0.6 of the radius, so small corners get a narrower margin.
  // For r = 5 it is 3, leaving a gloss radius of 2; the floor of 1 covers square corners.
  roundedRect(cr, x0 + inset, y0 + 2.2, w0 - 2 * inset, faceH * 0.42, std::max(1.0, r - inset));
  setColor(cr, hex(0xffffff, pressed ? 0.18 : 0.38));
  cairo_fill(cr);
}

// Wooden variant with the same face, lip and pressed geometry as buttonFace, so a label can be
// centred the same way on either.
void plankFace(cairo_t* cr, double x, double y, double w, double h, double r, const Rgb& base, bool pressed,
               bool glow) {
  const double lip = pressed ? 1.0 : 3.0;
  const double y0 = y + 1 + (pressed ? 2.0 : 0.0);
  const double faceH = h - 3.0 - 1.0;
  const double x0 = x + 1, w0 = w - 2;
  const Rgb face = pressed ? darker(base, 0.1) : base;
  roundedRect(cr, x0, y0 + lip, w0, faceH, r);
  fillAndOutline(cr, darker(base, 0.45));
  // The face darkens a little downwards: nowhere under the label is it lighter than base.
  roundedRect(cr, x0, y0, w0, faceH, r);
  fillVertical(cr, y0, y0 + faceH, face, darker(face, 0.14));
  // The clip keeps grain and knot inside the rounded face. It has to be lifted by the restore
  // before the outline is stroked, or the outer half of that stroke would be cut away.
  cairo_save(cr);
  roundedRect(cr, x0, y0, w0, faceH, r);
  cairo_clip(cr);
  // Grain: darker streaks along the plank and a knot.
  Rng rng(static_cast<unsigned>(w * 7 + h));
  // The generator is seeded from width and height, so a plank of a given size keeps its grain from
  // one redraw to the next. The streaks start at 0.3, 0.44, 0.58, 0.72 and 0.86 of the face
  // height, each shifted by up to one unit, which leaves the shiny top clear.
  for (int i = 0; i < 5; ++i) {
    const double gy = y0 + faceH * (0.3 + 0.14 * i) + rng.range(-1, 1);
    cairo_move_to(cr, x0, gy);
    cairo_curve_to(cr, x0 + w0 * 0.3, gy + rng.range(-2, 2), x0 + w0 * 0.7, gy + rng.range(-2, 2), x0 + w0, gy);
  }
  // Takes the three channels of the darkened face and adds its own alpha, so the gradient shows
  // through the streaks.
  setColor(cr, Rgb{darker(face, 0.35).r, darker(face, 0.35).g, darker(face, 0.35).b, 0.45});
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  ellipse(cr, x0 + w0 * 0.82, y0 + faceH * 0.62, 4.5, 2.2);
  setColor(cr, Rgb{darker(face, 0.3).r, darker(face, 0.3).g, darker(face, 0.3).b, 0.5});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_restore(cr);
  // The clip consumed the earlier path, so the face is built again. Stroking it after the grain
  // also covers the streak ends at the rim.
  roundedRect(cr, x0, y0, w0, faceH, r);
  setColor(cr, pal::kOutline);
  cairo_set_line_width(cr, kOutlineWidth);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  // The shine keeps to the top edge, above where a label sits.
  const double inset = std::min(5.0, r * 0.6);
  roundedRect(cr, x0 + inset, y0 + 2.2, w0 - 2 * inset, faceH * 0.2, std::max(1.0, faceH * 0.1));
  setColor(cr, hex(0xffffff, pressed ? 0.14 : 0.28));
  cairo_fill(cr);
  if (glow) {
    // The ring is inset from the face edge, so it sits inside the dark outline instead of hiding
    // it.
    roundedRect(cr, x0 + 2.2, y0 + 2.2, w0 - 4.4, faceH - 4.4, std::max(1.0, r - 2));
    setColor(cr, pal::kSun);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
  }
}

// Paints a shadowed box with a vertical gradient and a light inner line. An outline of zero or
// less leaves out the dark border only.
void panel(cairo_t* cr, double x, double y, double w, double h, double r, const Rgb& top, const Rgb& bottom,
           double outline) {
  softShadow(cr, x, y, w, h, r, 0.35);
  roundedRect(cr, x, y, w, h, r);
  fillVertical(cr, y, y + h, top, bottom);
  if (outline > 0) {
    setColor(cr, pal::kOutline);
    cairo_set_line_width(cr, outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  } else {
    // The gradient fill leaves its path behind. The other branch uses it up with the stroke; here
    // it must be dropped so that it can't be stroked along with the inner line below.
    cairo_new_path(cr);
  }
  roundedRect(cr, x + 3, y + 3, w - 6, h - 6, std::max(1.0, r - 3));
  setColor(cr, hex(0xffffff, 0.45));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

// All parts scale with r, but the line widths have floors so that tiny coins keep a visible edge:
// at r = 4 the rim would be 0.72 wide and is drawn at 1.
void coin(cairo_t* cr, double cx, double cy, double r) {
  ellipse(cr, cx, cy, r, r);
  fillAndOutline(cr, pal::kCoin, std::max(1.0, r * 0.18));
  ellipse(cr, cx, cy, r * 0.68, r * 0.68);
  setColor(cr, darker(pal::kCoin, 0.18));
  cairo_set_line_width(cr, std::max(0.6, r * 0.12));
  cairo_stroke(cr);
  ellipse(cr, cx - r * 0.3, cy - r * 0.35, r * 0.22, r * 0.14);
  setColor(cr, hex(0xffffff, 0.75));
  cairo_fill(cr);
}

// Paints the gradient body, then the optional shine, then the outline, which covers the cut ends
// of the shine. A negative shine means no band; 0 to 1 moves it from left to right across the
// star.
void goldStar(cairo_t* cr, double cx, double cy, double outer, double shine) {
  // Filling, clipping and stroking each consume the path, so it is rebuilt for each of the three
  // uses. Sharing one lambda keeps the three shapes identical.
  auto path = [&]() {
    cairo_new_path(cr);
    star(cr, cx, cy + outer * 0.06, outer, outer * 0.5, 5);
  };
  path();
  cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - outer, 0, cy + outer);
  cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.9, 0.35);
  cairo_pattern_add_color_stop_rgb(p, 0.55, 1.0, 0.72, 0.1);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.9, 0.5, 0.05);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // The context holds its own reference to the pattern set as its source, so the one from the
  // create call is released here. Without this, each star drawn would leak a pattern.
  cairo_pattern_destroy(p);
  if (shine >= 0) {
    // A bright diagonal band sweeping across, clipped to the star.
    cairo_save(cr);
    path();
    cairo_clip(cr);
    // At shine 0 the band's right edge is still 1.15 * outer left of the centre, and at 1 the
    // whole band has passed the star on the right. A repeating sweep can therefore jump back from
    // 1 to 0 without a visible skip.
    double sx = cx - outer * 1.6 + shine * outer * 3.2;
    cairo_move_to(cr, sx - outer * 0.1, cy - outer * 1.2);
    cairo_line_to(cr, sx + outer * 0.45, cy - outer * 1.2);
    cairo_line_to(cr, sx - outer * 0.15, cy + outer * 1.2);
    cairo_line_to(cr, sx - outer * 0.7, cy + outer * 1.2);
    cairo_close_path(cr);
    setColor(cr, hex(0xffffff, 0.7));
    cairo_fill(cr);
    cairo_restore(cr);
  }
  path();
  setColor(cr, pal::kOutline);
  cairo_set_line_width(cr, std::max(1.0, outer * 0.1));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  // Small highlight on the upper left arm.
  ellipse(cr, cx - outer * 0.22, cy - outer * 0.22, outer * 0.13, outer * 0.08);
  setColor(cr, hex(0xffffff, 0.7));
  cairo_fill(cr);
}

// Draws an arrow with its tip exactly on (x1, y1). The shaft ends at the base of the head, not at
// the tip, so its round cap can't poke out past the point. Points closer together than the head's
// length put that base behind the start.
void arrow(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgb& c, double width) {
  double a = std::atan2(y1 - y0, x1 - x0);
  // For a width of 5 the head is 12 long and reaches 8.4 to either side of the shaft's axis.
  double head = width * 2.4;
  double bx = x1 - std::cos(a) * head, by = y1 - std::sin(a) * head;
  auto path = [&]() {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, bx, by);
  };
  auto headPath = [&]() {
    cairo_new_path(cr);
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, bx + std::cos(a + M_PI / 2) * head * 0.7, by + std::sin(a + M_PI / 2) * head * 0.7);
    cairo_line_to(cr, bx + std::cos(a - M_PI / 2) * head * 0.7, by + std::sin(a - M_PI / 2) * head * 0.7);
    cairo_close_path(cr);
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The order matters: dark shaft, dark edge of the head, coloured head, and the coloured shaft
  // last. That final stroke covers the dark line across the base of the head, so shaft and head
  // read as one piece.
  path();
  setColor(cr, pal::kOutline);
  cairo_set_line_width(cr, width + 2 * kOutlineWidth);
  cairo_stroke(cr);
  headPath();
  // Half of this stroke falls inside the head and is covered by the fill, leaving an edge of
  // kOutlineWidth. That matches the shaft, whose dark stroke is wider by the same amount on each
  // side.
  cairo_set_line_width(cr, 2 * kOutlineWidth);
  cairo_stroke_preserve(cr);
  setColor(cr, c);
  cairo_fill(cr);
  path();
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// The point (x, y) is the fingertip: the finger starts at local y = 0 and the rest of the hand
// hangs below it. Scaling and tilting turn about that origin, so the tip stays on its target at
// any size.
void pointerHand(cairo_t* cr, double x, double y, double s) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  cairo_rotate(cr, -0.35);
  // Index finger pointing up, fist below.
  roundedRect(cr, -3, 0, 6, 14, 3);
  fillAndOutline(cr, hex(0xffd9b3), 1.6);
  roundedRect(cr, -8, 10, 17, 14, 5);
  fillAndOutline(cr, hex(0xffd9b3), 1.6);
  cairo_move_to(cr, -3, 15);
  cairo_line_to(cr, -3, 20);
  cairo_move_to(cr, 2, 15);
  cairo_line_to(cr, 2, 20);
  setColor(cr, hex(0xc98f64));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  roundedRect(cr, -6, 22, 13, 6, 2);
  fillAndOutline(cr, pal::kSea, 1.6);
  cairo_restore(cr);
}

// Heads, stems and beam are collected into one path and painted together, so they take the same
// colour and outline in a single call.
void musicNote(cairo_t* cr, double x, double y, double s, const Rgb& c) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  cairo_new_path(cr);
  ellipse(cr, -3, 6, 3.2, 2.4);
  ellipse(cr, 5, 4, 3.2, 2.4);
  cairo_rectangle(cr, -0.6, -7, 1.6, 13);
  cairo_rectangle(cr, 7.4, -9, 1.6, 13);
  polygon(cr, {{-0.6, -7}, {9, -9.5}, {9, -6.5}, {-0.6, -4}});
  // With the even-odd rule the places where stems cross heads or beam could turn into holes. The
  // winding rule is part of the saved state, so the restore puts back the caller's choice.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  fillAndOutline(cr, c, 1.4);
  cairo_restore(cr);
}

void speaker(cairo_t* cr, double x, double y, double s, const Rgb& c) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  polygon(cr, {{-8, -3}, {-4, -3}, {1, -8}, {1, 8}, {-4, 3}, {-8, 3}});
  fillAndOutline(cr, c, 1.4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 1; i <= 2; ++i) {
    // An arc is joined by a line to any current point, so the path is cleared first. The two waves
    // have radii 3.5 and 7 and open about 46 degrees up and down from the speaker's axis.
    cairo_new_path(cr);
    cairo_arc(cr, 1, 0, 3.5 * i, -0.8, 0.8);
    strokeOutlined(cr, c, 1.6, 3.2);
  }
  cairo_restore(cr);
}

void house(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  cairo_rectangle(cr, -7, -1, 14, 10);
  fillAndOutline(cr, pal::kCream, 1.6);
  roundedRect(cr, -2.2, 3, 4.4, 6, 1);
  fillAndOutline(cr, pal::kWood, 1.2);
  // The roof comes last so that its lower edge at 0 hides the top of the wall at -1.
  polygon(cr, {{-10, 0}, {0, -9}, {10, 0}});
  fillAndOutline(cr, pal::kTomato, 1.6);
  cairo_restore(cr);
}

void trophy(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  cairo_new_path(cr);
  // Both handles are drawn before the cup, which then hides their inner ends. This one turns from
  // bottom to top through the left side; its mirror image has to use the negative arc to pass
  // through the right side.
  cairo_arc(cr, -7, -4, 4, M_PI / 2, 3 * M_PI / 2);
  strokeOutlined(cr, pal::kSun, 1.6, 3.4);
  cairo_arc_negative(cr, 7, -4, 4, M_PI / 2, -M_PI / 2);
  strokeOutlined(cr, pal::kSun, 1.6, 3.4);
  cairo_move_to(cr, -7, -9);
  cairo_line_to(cr, 7, -9);
  cairo_curve_to(cr, 7, 1, 4, 3, 0, 3);
  cairo_curve_to(cr, -4, 3, -7, 1, -7, -9);
  cairo_close_path(cr);
  fillAndOutline(cr, pal::kSun, 1.5);
  cairo_rectangle(cr, -1.5, 3, 3, 4);
  fillAndOutline(cr, pal::kCoin, 1.2);
  roundedRect(cr, -5.5, 7, 11, 3.5, 1);
  fillAndOutline(cr, pal::kWood, 1.3);
  ellipse(cr, -3, -5, 1.2, 2.5);
  setColor(cr, hex(0xffffff, 0.7));
  cairo_fill(cr);
  cairo_restore(cr);
}

// The three blocks have different tops but one floor: -1 + 9, -6 + 14 and 2 + 6 all come to 8. A
// change to one top needs the matching change to its height.
void podium(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  cairo_rectangle(cr, -10, -1, 6.6, 9);
  fillAndOutline(cr, pal::kSteel, 1.3);
  cairo_rectangle(cr, -3.4, -6, 6.8, 14);
  fillAndOutline(cr, pal::kSun, 1.3);
  cairo_rectangle(cr, 3.4, 2, 6.6, 6);
  fillAndOutline(cr, pal::kOrange, 1.3);
  star(cr, 0, -10, 3.2, 1.5, 5);
  fillAndOutline(cr, pal::kWhite, 1.0);
  cairo_restore(cr);
}

void sponge(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  // Bubbles.
  const double bub[][3] = {{-8, -11, 3.2}, {-2, -14, 2.2}, {6, -12, 3.6}, {10, -6, 2}};
  for (auto& b : bub) {
    ellipse(cr, b[0], b[1], b[2], b[2]);
    fillAndOutline(cr, hex(0xdff6ff), 1.0, pal::kSea);
    ellipse(cr, b[0] - b[2] * 0.35, b[1] - b[2] * 0.35, b[2] * 0.3, b[2] * 0.3);
    setColor(cr, pal::kWhite);
    cairo_fill(cr);
  }
  // A second save limits the tilt to the sponge itself and leaves the bubbles upright.
  cairo_save(cr);
  cairo_rotate(cr, -0.18);
  roundedRect(cr, -11, -5, 22, 9, 3);
  fillAndOutline(cr, pal::kLeaf, 1.6);
  roundedRect(cr, -11, 2, 22, 9, 3);
  fillAndOutline(cr, pal::kSun, 1.6);
  Rng rng(7);
  // The fixed seed puts the holes in the same places on each redraw.
  for (int i = 0; i < 7; ++i) {
    ellipse(cr, rng.range(-8, 8), rng.range(4.5, 9), 0.9, 0.9);
    setColor(cr, darker(pal::kSun, 0.25));
    cairo_fill(cr);
  }
  cairo_restore(cr);
  cairo_restore(cr);
}

void bin(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  polygon(cr, {{-9, -6}, {9, -6}, {7, 12}, {-7, 12}});
  fillAndOutline(cr, pal::kSteel, 1.6);
  // The ribs lean inwards like the sides: the outer ones go from 4 units off centre at the top to
  // 3.4 at the bottom.
  for (int i = -1; i <= 1; ++i) {
    cairo_move_to(cr, i * 4, -3);
    cairo_line_to(cr, i * 3.4, 9.5);
  }
  setColor(cr, darker(pal::kSteel, 0.35));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  roundedRect(cr, -11, -10, 22, 4, 1.5);
  fillAndOutline(cr, lighter(pal::kSteel, 0.2), 1.6);
  roundedRect(cr, -3, -13, 6, 3.5, 1.2);
  fillAndOutline(cr, pal::kSteel, 1.4);
  cairo_restore(cr);
}

void clockFace(cairo_t* cr, double cx, double cy, double r) {
  ellipse(cr, cx, cy, r, r);
  fillAndOutline(cr, pal::kCream, std::max(1.0, r * 0.18));
  ellipse(cr, cx, cy, r * 0.78, r * 0.78);
  setColor(cr, pal::kTomato);
  cairo_set_line_width(cr, r * 0.12);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx, cy - r * 0.58);
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx + r * 0.42, cy + r * 0.1);
  setColor(cr, pal::kOutline);
  cairo_set_line_width(cr, std::max(1.0, r * 0.16));
  cairo_stroke(cr);
  // The hub is filled with the outline colour still set from the hands, and hides the point where
  // they meet.
  ellipse(cr, cx, cy, r * 0.1, r * 0.1);
  cairo_fill(cr);
}

void megaphone(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  cairo_rotate(cr, -0.25);
  roundedRect(cr, -10, -3.5, 5, 7, 1.5);
  fillAndOutline(cr, pal::kTomato, 1.4);
  polygon(cr, {{-5.5, -4}, {7, -10}, {7, 10}, {-5.5, 4}});
  fillAndOutline(cr, pal::kSun, 1.5);
  ellipse(cr, 7, 0, 2.2, 10);
  fillAndOutline(cr, pal::kOrange, 1.5);
  polygon(cr, {{-4, 3}, {0, 3}, {1, 9}, {-2.5, 9}});
  fillAndOutline(cr, pal::kTomato, 1.3);
  cairo_restore(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // These rays are drawn after the restore, in the caller's coordinates, so offsets and line width
  // are multiplied by s by hand and the body's tilt doesn't apply. Their angles are -0.7, -0.15
  // and 0.4 radians.
  for (int i = 0; i < 3; ++i) {
    double a = -0.7 + i * 0.55;
    cairo_move_to(cr, cx + std::cos(a) * 13 * s, cy + std::sin(a) * 13 * s);
    cairo_line_to(cr, cx + std::cos(a) * 17 * s, cy + std::sin(a) * 17 * s);
  }
  setColor(cr, pal::kOutline);
  cairo_set_line_width(cr, 1.8 * s);
  cairo_stroke(cr);
}

void thumbsUp(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  roundedRect(cr, -11, -2, 5, 13, 1.2);
  fillAndOutline(cr, pal::kSea, 1.4);
  cairo_move_to(cr, -5, -1);
  cairo_line_to(cr, -1, -7);
  cairo_curve_to(cr, 0, -10, 0, -12, 1, -13);
  cairo_curve_to(cr, 4, -13, 4, -9, 3, -4);
  // From here the outline runs down the right side, with one curve for each of the four folded
  // fingers.
  cairo_line_to(cr, 9, -4);
  cairo_curve_to(cr, 12, -4, 12, -1, 10, 0);
  cairo_curve_to(cr, 12, 1, 11, 4, 9.5, 4);
  cairo_curve_to(cr, 11, 5, 10, 8, 8.5, 8);
  cairo_curve_to(cr, 9.5, 10, 8, 11, 6, 11);
  cairo_line_to(cr, -5, 11);
  cairo_close_path(cr);
  fillAndOutline(cr, hex(0xffd9b3), 1.4);
  cairo_restore(cr);
}

// Draws a rounded box joined to a tail that ends at (tailX, tailY). The tail leaves from the right
// edge only if its tip lies beyond that edge; in all other cases, also for a tip to the left or
// above, it leaves from the bottom.
void speechBubble(cairo_t* cr, double x, double y, double w, double h, double tailX, double tailY, const Rgb& fill,
                  double tailBaseX) {
  // At 0.3 of the shorter side, twice the radius is at most 0.6 of either side. For a box of
  // positive size the lower bound of the clamps below therefore stays under the upper one, which
  // std::clamp requires.
  double r = std::min(w, h) * 0.3;
  // Tail base on the nearest edge: right edge if the tail point lies to the right,
  // else the bottom edge.
  cairo_new_path(cr);
  roundedRect(cr, x, y, w, h, r);
  double bx, by;
  if (tailX > x + w) {
    // The base sits 2 units inside the box so that tail and box overlap and no gap can show
    // between them.
    bx = x + w - 2;
    by = std::clamp(tailY, y + r, y + h - r);
    double half = std::min(h * 0.14, 10.0);
    polygon(cr, {{bx, by - half - 4}, {tailX, tailY}, {bx, by + half - 4}});
  } else {
    by = y + h - 2;
    // A finite tailBaseX fixes the middle of the base and isn't clamped; otherwise the base
    // follows the tip but keeps off the rounded corners. The added 8 cancels the 8 taken off in
    // the polygon: with w = 100 and tailBaseX = 50, bx is 58, half is 7, and the base runs from 43
    // to 57.
    bx = std::isfinite(tailBaseX) ? tailBaseX + 8 : std::clamp(tailX, x + r, x + w - r);
    double half = std::min(w * 0.07, 12.0);
    polygon(cr, {{bx - half - 8, by}, {tailX, tailY}, {bx + half - 8, by}});
  }
  // Box and tail overlap, and the winding rule lets them fill as one shape. It is set outside any
  // save here, so it stays on the context after the call.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  setColor(cr, hex(0x000000, 0.18));
  cairo_save(cr);
  cairo_translate(cr, 1.5, 2.5);
  cairo_fill_preserve(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  roundedRect(cr, x, y, w, h, r);
  // This has to repeat the edge choice and the numbers used above, so that outline and fill have
  // the same shape as the first path.
  if (tailX > x + w) {
    double half = std::min(h * 0.14, 10.0);
    polygon(cr, {{bx, by - half - 4}, {tailX, tailY}, {bx, by + half - 4}});
  } else {
    double half = std::min(w * 0.07, 12.0);
    polygon(cr, {{bx - half - 8, by}, {tailX, tailY}, {bx + half - 8, by}});
  }
  // Stroke the union outline: stroke everything, then fill over the seam.
  setColor(cr, pal::kOutline);
  // Twice the normal width, because the fill that follows covers the inner half along with the
  // lines where box and tail cross. What remains is an outline of kOutlineWidth around the joined
  // shape.
  cairo_set_line_width(cr, kOutlineWidth * 2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  fillVertical(cr, y, y + h, lighter(fill, 0.3), fill);
  // Drops the path left by the gradient fill so that it can't become part of the caller's next
  // shape.
  cairo_new_path(cr);
}

// The origin is on the ground in the middle: wheels of radius 5 centred 5 above it just touch
// baseY. Parts are painted from back to front, so the body hides the tops of the wheels.
void stall(cairo_t* cr, double cx, double baseY, double s) {
  cairo_save(cr);
  cairo_translate(cr, cx, baseY);
  cairo_scale(cr, s, s);
  // Wheels.
  for (double wx : {-14.0, 14.0}) {
    ellipse(cr, wx, -5, 5, 5);
    fillAndOutline(cr, hex(0x444444), 1.6);
    ellipse(cr, wx, -5, 1.8, 1.8);
    fillAndOutline(cr, pal::kSteel, 1.0);
  }
  // Body.
  roundedRect(cr, -24, -26, 48, 19, 2.5);
  fillAndOutline(cr, pal::kWood, 1.8);
  roundedRect(cr, -20, -22, 40, 9, 1.5);
  fillAndOutline(cr, pal::kSand, 1.2);
  // Posts.
  cairo_rectangle(cr, -22, -50, 3, 24);
  cairo_rectangle(cr, 19, -50, 3, 24);
  fillAndOutline(cr, pal::kWoodDark, 1.2);
  // Striped awning with scalloped edge.
  cairo_new_path(cr);
  cairo_move_to(cr, -28, -52);
  cairo_line_to(cr, -22, -62);
  cairo_line_to(cr, 22, -62);
  cairo_line_to(cr, 28, -52);
  // Seven half circles, each 8 wide, lead from x = 28 back to -28 and so close the lower edge
  // exactly. With y pointing down, an arc from 0 to pi passes through the bottom, which makes the
  // scallops hang.
  for (int i = 0; i < 7; ++i) {
    double x0 = 28 - i * 8;
    cairo_arc(cr, x0 - 4, -52, 4, 0, M_PI);
  }
  cairo_close_path(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  setColor(cr, pal::kCream);
  cairo_fill_preserve(cr);
  for (int i = 0; i < 7; i += 2) {
    cairo_rectangle(cr, -28 + i * 8, -64, 8, 18);
  }
  cairo_new_path(cr);
  // Every second stripe, at x = -28, -12, 4 and 20, goes over the cream base. Stripes are as wide
  // as scallops, so each scallop has a single colour, and the clip trims the rectangles to the
  // awning's shape.
  for (int i = 0; i < 7; i += 2) cairo_rectangle(cr, -28 + i * 8, -64, 8, 18);
  setColor(cr, pal::kTomato);
  cairo_fill(cr);
  cairo_restore(cr);
  // The outline is built again once the clip is gone; stroked inside it, only the inner half of
  // the line would show. Both versions of this path must stay the same.
  cairo_new_path(cr);
  cairo_move_to(cr, -28, -52);
  cairo_line_to(cr, -22, -62);
  cairo_line_to(cr, 22, -62);
  cairo_line_to(cr, 28, -52);
  for (int i = 0; i < 7; ++i) {
    double x0 = 28 - i * 8;
    cairo_arc(cr, x0 - 4, -52, 4, 0, M_PI);
  }
  cairo_close_path(cr);
  setColor(cr, pal::kOutline);
  cairo_set_line_width(cr, 1.8);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The baseY is the lower edge of the body, and the figure is built upwards from there. Only the
// sign of mood counts: positive smiles, negative frowns with slanted brows, and zero gives a
// straight mouth.
void customer(cairo_t* cr, double cx, double baseY, double s, const Rgb& shirt, int mood) {
  cairo_save(cr);
  cairo_translate(cr, cx, baseY);
  cairo_scale(cr, s, s);
  // Body.
  cairo_move_to(cr, -16, 0);
  cairo_curve_to(cr, -16, -22, -10, -28, 0, -28);
  cairo_curve_to(cr, 10, -28, 16, -22, 16, 0);
  cairo_close_path(cr);
  fillAndOutline(cr, shirt, 1.8);
  // Head.
  ellipse(cr, 0, -40, 12, 13);
  fillAndOutline(cr, hex(0xe9b58a), 1.8);
  // Hair.
  cairo_new_path(cr);
  // The arc goes over the top of the head from left to right, and the curve then returns across
  // the forehead as the hairline.
  cairo_arc(cr, 0, -42, 12.5, M_PI, 2 * M_PI);
  cairo_curve_to(cr, 8, -46, -4, -48, -12.5, -42);
  cairo_close_path(cr);
  fillAndOutline(cr, hex(0x3b2a20), 1.5);
  // Eyes.
  for (double ex : {-4.5, 4.5}) {
    ellipse(cr, ex, -39, 1.6, 2.1);
    setColor(cr, pal::kOutline);
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (mood > 0) {
    cairo_arc(cr, 0, -35, 5, 0.2, M_PI - 0.2);
  } else if (mood < 0) {
    // The smile uses the lower part of its circle, this frown the upper part, so its centre is 6
    // units further down to keep the mouth in about the same place.
    cairo_arc(cr, 0, -29, 4.5, M_PI + 0.5, 2 * M_PI - 0.5);
    cairo_move_to(cr, -7, -44);
    cairo_line_to(cr, -2.5, -42.5);
    cairo_move_to(cr, 7, -44);
    cairo_line_to(cr, 2.5, -42.5);
  } else {
    cairo_move_to(cr, -3, -33);
    cairo_line_to(cr, 3, -33);
  }
  setColor(cr, pal::kOutline);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Food codes outside 1 to 4 fall back to cream rather than fail.
static Rgb foodColor(int food) {
  switch (food) {
    case 1:
      return hex(0xe8c48a);  // fishballs
    case 2:
      return hex(0xd98a3a);  // corndogs
    case 3:
      return hex(0xffd24a);  // fries
    case 4:
      return hex(0xff8a3d);  // kwek kwek
    default:
      return pal::kCream;
  }
}
// Code 1 is the yellow sauce and any other value gives the red one. Zero means no sauce, but that
// is for the caller to check first, as carton and sticks do.
static Rgb sauceColor(int sauce) { return sauce == 1 ? hex(0xf2b92b) : hex(0xd3261d); }

// Food and sauce are painted first and the carton last, so its front hides their lower ends and
// they seem to stand inside. A food of zero or less leaves the carton empty and also suppresses
// the sauce.
void carton(cairo_t* cr, double cx, double cy, double s, int food, int sauce) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  if (food == 3) {
    for (int i = 0; i < 7; ++i) {
      double fx = -8 + i * 2.7;
      cairo_save(cr);
      cairo_translate(cr, fx, -4);
      // The middle fry, i = 3, stands upright and the others lean outwards by up to 0.24 radians.
      // The remainder by 3 varies how far they stick out.
      cairo_rotate(cr, (i - 3) * 0.08);
      roundedRect(cr, -1.3, -9 - (i % 3) * 1.5, 2.6, 12, 0.8);
      fillAndOutline(cr, foodColor(3), 1.0);
      cairo_restore(cr);
    }
  } else if (food > 0) {
    for (int i = 0; i < 3; ++i) {
      double fx = -6 + i * 6;
      if (food == 2) {
        roundedRect(cr, fx - 2.6, -12 + (i % 2) * 2, 5.2, 12, 2.6);
      } else {
        ellipse(cr, fx, -5 + (i % 2), 3.6, 3.6);
      }
      fillAndOutline(cr, foodColor(food), 1.0);
    }
  }
  if (sauce > 0 && food > 0) {
    cairo_new_path(cr);
    cairo_move_to(cr, -8, -6);
    cairo_curve_to(cr, -4, -10, -2, -2, 1, -7);
    cairo_curve_to(cr, 4, -11, 6, -3, 8, -7);
    setColor(cr, pal::kOutline);
    cairo_set_line_width(cr, 3.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The path is kept for a second, narrower stroke, which leaves 0.7 of dark edge on each side
    // of the sauce.
    cairo_stroke_preserve(cr);
    setColor(cr, sauceColor(sauce));
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
  }
  polygon(cr, {{-11, -4}, {11, -4}, {8, 10}, {-8, 10}});
  fillAndOutline(cr, pal::kCream, 1.5);
  polygon(cr, {{-10.3, -1}, {10.3, -1}, {9.9, 1}, {-9.9, 1}});
  setColor(cr, pal::kTomato);
  cairo_fill(cr);
  star(cr, 0, 5, 2.6, 1.2, 5);
  fillAndOutline(cr, pal::kSun, 0.8);
  cairo_restore(cr);
}

void sticks(cairo_t* cr, double cx, double cy, double s, int food, int sauce) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  for (int k = 0; k < 2; ++k) {
    double dx = k == 0 ? -3.5 : 3.5;
    cairo_save(cr);
    cairo_translate(cr, dx, 0);
    // Opposite tilts make the two sticks spread apart at the top. Food and sauce are drawn in the
    // same tilted frame and so follow their stick.
    cairo_rotate(cr, k == 0 ? -0.12 : 0.12);
    cairo_rectangle(cr, -0.8, -14, 1.6, 26);
    fillAndOutline(cr, pal::kSand, 0.8);
    if (food > 0) {
      for (int i = 0; i < 3; ++i) {
        if (food == 2) {
          roundedRect(cr, -3, -14 + i * 0, 6, 14, 3);
          fillAndOutline(cr, foodColor(2), 1.0);
          // This food is one long piece, not three in a row, so the loop ends after its first
          // pass.
          break;
        }
        ellipse(cr, 0, -11 + i * 6, 3.2, 3.2);
        fillAndOutline(cr, foodColor(food), 1.0);
      }
      if (sauce > 0) {
        cairo_move_to(cr, -2.4, -12);
        cairo_curve_to(cr, 0, -8, 0, -4, 2.4, -1);
        setColor(cr, sauceColor(sauce));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
      }
    }
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

void bottle(cairo_t* cr, double cx, double cy, double s, const Rgb& c, const std::string& label) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  roundedRect(cr, -2.5, -17, 5, 6, 1);
  fillAndOutline(cr, pal::kCream, 1.2);
  cairo_move_to(cr, -3.5, -11);
  cairo_line_to(cr, 3.5, -11);
  cairo_curve_to(cr, 8, -8, 8, -6, 8, -2);
  cairo_line_to(cr, 8, 12);
  cairo_curve_to(cr, 8, 14, 7, 15, 5, 15);
  cairo_line_to(cr, -5, 15);
  cairo_curve_to(cr, -7, 15, -8, 14, -8, 12);
  cairo_line_to(cr, -8, -2);
  cairo_curve_to(cr, -8, -6, -8, -8, -3.5, -11);
  cairo_close_path(cr);
  fillAndOutline(cr, c, 1.5);
  roundedRect(cr, -6.5, 0, 13, 8, 1.5);
  fillAndOutline(cr, pal::kCream, 1.0);
  // The limit of 11.5 keeps the text inside the 13 wide label; longer names are shrunk by
  // centredText. Size and limit are in local units and scale with s.
  centredText(cr, label, 0, 4, 5, pal::kOutline, 11.5);
  // The gloss streak is painted last because it runs over the label as well as the glass.
  roundedRect(cr, -6, -7, 2, 14, 1);
  setColor(cr, hex(0xffffff, 0.4));
  cairo_fill(cr);
  cairo_restore(cr);
}

// The seed alone decides the shape, so a caller that wants a smudge to hold still must pass the
// same seed each time. The six blobs are translucent and look darker where they overlap.
void smudge(cairo_t* cr, double cx, double cy, double s, unsigned seed) {
  Rng rng(seed);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  for (int i = 0; i < 6; ++i) {
    ellipse(cr, rng.range(-6, 6), rng.range(-4, 4), rng.range(2.5, 5), rng.range(2, 4));
    setColor(cr, hex(0x6b4a2a, 0.55));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// Strokes whatever path the caller has just built. Both widths follow the mark's size, so for s =
// 20 they are 4.8 and 8.4 and the proportions hold at any scale.
static void markStroke(cairo_t* cr, const Rgb& c, double s) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  strokeOutlined(cr, c, s * 0.24, s * 0.42);
}

void checkMark(cairo_t* cr, double cx, double cy, double s, const Rgb& c) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - s * 0.45, cy);
  cairo_line_to(cr, cx - s * 0.12, cy + s * 0.35);
  cairo_line_to(cr, cx + s * 0.5, cy - s * 0.4);
  markStroke(cr, c, s);
}

void crossMark(cairo_t* cr, double cx, double cy, double s, const Rgb& c) {
  // Clearing the path first matters because markStroke strokes all of it, leftovers included.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - s * 0.38, cy - s * 0.38);
  cairo_line_to(cr, cx + s * 0.38, cy + s * 0.38);
  cairo_move_to(cr, cx + s * 0.38, cy - s * 0.38);
  cairo_line_to(cr, cx - s * 0.38, cy + s * 0.38);
  markStroke(cr, c, s);
}

void truck(cairo_t* cr, double cx, double baseY, double s) {
  cairo_save(cr);
  cairo_translate(cr, cx, baseY);
  cairo_scale(cr, s, s);
  roundedRect(cr, -30, -34, 44, 28, 3);
  fillAndOutline(cr, pal::kSun, 1.8);
  roundedRect(cr, -26, -29, 30, 12, 2);
  fillAndOutline(cr, pal::kCream, 1.3);
  cairo_move_to(cr, 14, -6);
  cairo_line_to(cr, 14, -26);
  cairo_line_to(cr, 24, -26);
  cairo_line_to(cr, 30, -16);
  cairo_line_to(cr, 30, -6);
  cairo_close_path(cr);
  fillAndOutline(cr, pal::kTomato, 1.8);
  polygon(cr, {{17, -23}, {23, -23}, {27, -16}, {17, -16}});
  fillAndOutline(cr, pal::kSky, 1.2);
  // Awning flap.
  polygon(cr, {{-28, -29}, {2, -29}, {5, -23}, {-31, -23}});
  fillAndOutline(cr, pal::kTomato, 1.2);
  // The wheels come last, over the lower edges of both the load box and the cab.
  for (double wx : {-18.0, 20.0}) {
    ellipse(cr, wx, -5, 5.5, 5.5);
    fillAndOutline(cr, hex(0x444444), 1.6);
    ellipse(cr, wx, -5, 2, 2);
    fillAndOutline(cr, pal::kSteel, 1.0);
  }
  cairo_restore(cr);
}

void palm(cairo_t* cr, double x, double baseY, double s) {
  cairo_save(cr);
  cairo_translate(cr, x, baseY);
  cairo_scale(cr, s, s);
  cairo_move_to(cr, -3, 0);
  cairo_curve_to(cr, -2, -20, 2, -35, 6, -48);
  cairo_line_to(cr, 10, -47);
  cairo_curve_to(cr, 7, -34, 4, -18, 4, 0);
  cairo_close_path(cr);
  fillAndOutline(cr, pal::kWood, 1.5);
  for (int i = 0; i < 5; ++i) {
    // The five fronds fan over the upper half circle in steps of 45 degrees, from pointing left at
    // i = 0 through nearly straight up at i = 2 to pointing right at i = 4. All are turned about
    // (8, -48), the top of the trunk, and hide its cut end.
    double a = -M_PI + i * M_PI / 4 - 0.1;
    cairo_save(cr);
    cairo_translate(cr, 8, -48);
    cairo_rotate(cr, a);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 8, -7, 18, -5, 24, 3);
    cairo_curve_to(cr, 16, 1, 8, 2, 0, 0);
    cairo_close_path(cr);
    fillAndOutline(cr, i % 2 ? pal::kLeaf : pal::kPalm, 1.4);
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

// Draws a button at the origin with icon and label centred as one group, so callers translate the
// context first. The icon callback gets the centre of its slot; it may be empty, but a nonzero
// iconW still reserves the space.
void captionButton(cairo_t* cr, double w, double h, const Rgb& base, const std::string& label, bool pressed,
                   double textSize, const std::function<void(cairo_t*, double, double)>& icon, double iconW,
                   double radius) {
  // A negative radius asks for fully rounded ends. buttonFace makes the face h - 4 high, so half
  // of that is the radius: 20 for h = 44.
  double r = radius < 0 ? (h - 4) / 2 : radius;
  buttonFace(cr, 0, 0, w, h, r, base, pressed);
  // Follows the face in buttonFace, including its drop of 2 when pressed. For h = 44 the centre is
  // 21 at rest and 23 pressed. If the geometry there changes, this must change with it.
  double faceCy = (h - 4) / 2 + 1 + (pressed ? 2 : 0);
  double avail = w - 2 * std::max(6.0, r * 0.6);
  // Predicts the width after caption has shrunk the label, which is why caption gets the same
  // limit below. Otherwise a long label would be centred by its unshrunk width.
  double tw = label.empty() ? 0 : std::min(textWidth(cr, label, textSize), avail - iconW);
  double total = tw + iconW + (label.empty() || iconW == 0 ? 0 : 3);
  double x0 = w / 2 - total / 2;
  if (icon) icon(cr, x0 + iconW / 2, faceCy);
  if (!label.empty()) {
    // The label takes the right end of the group. With w = 160, a label 60 wide and an icon of 20,
    // the total is 83 with the gap, x0 is 38.5, the icon is centred at 48.5 and the label at 91.5.
    double tx = x0 + total - tw / 2;
    caption(cr, label, tx, faceCy, textSize, pal::kWhite, avail - iconW);
  }
}

void clipboard(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  roundedRect(cr, -10, -12, 20, 25, 2.5);
  fillAndOutline(cr, pal::kWood, 1.6);
  roundedRect(cr, -7.5, -8.5, 15, 19, 1.2);
  fillAndOutline(cr, pal::kWhite, 1.2);
  roundedRect(cr, -4.5, -14.5, 9, 5, 1.5);
  fillAndOutline(cr, pal::kSteel, 1.3);
  roundedRect(cr, -1.6, -6, 3.2, 9, 1.4);
  setColor(cr, pal::kTomato);
  cairo_fill(cr);
  // The dot of the exclamation mark uses the colour still set from its bar.
  ellipse(cr, 0, 6.5, 1.9, 1.9);
  cairo_fill(cr);
  cairo_restore(cr);
}

void upArrow(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  polygon(cr, {{0, -13}, {11, -1}, {5, -1}, {5, 12}, {-5, 12}, {-5, -1}, {-11, -1}});
  fillVertical(cr, -13, 12, lighter(pal::kLeaf, 0.35), darker(pal::kLeaf, 0.1));
  // The gradient fill keeps the path, and a fill with zero alpha then adds the outline without
  // covering the gradient. crown uses the same pair of calls.
  fillAndOutline(cr, hex(0, 0), 1.7);
  cairo_restore(cr);
}

void giftBox(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  roundedRect(cr, -10, -3, 20, 15, 1.5);
  fillAndOutline(cr, pal::kTomato, 1.6);
  roundedRect(cr, -12, -8, 24, 6, 1.5);
  fillAndOutline(cr, lighter(pal::kTomato, 0.15), 1.6);
  // The ribbon spans lid and box together, from -8 to 12, so it has to follow both.
  cairo_rectangle(cr, -2.5, -8, 5, 20);
  fillAndOutline(cr, pal::kSun, 1.2);
  for (int side : {-1, 1}) {
    ellipse(cr, side * 5, -11, 5, 3);
    fillAndOutline(cr, pal::kSun, 1.3);
  }
  cairo_restore(cr);
}

void crown(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  polygon(cr, {{-12, 8}, {-13, -7}, {-6, -1}, {0, -11}, {6, -1}, {13, -7}, {12, 8}});
  fillVertical(cr, -11, 8, hex(0xffe680), pal::kCoin);
  fillAndOutline(cr, hex(0, 0), 1.6);
  // The band is painted over the lower edge of the points, and so hides their outline there.
  roundedRect(cr, -12.5, 6, 25, 5, 1.5);
  fillAndOutline(cr, pal::kOrange, 1.4);
  for (double x : {-6.0, 0.0, 6.0}) {
    ellipse(cr, x, 3, 1.8, 1.8);
    fillAndOutline(cr, x == 0 ? pal::kTomato : pal::kSky, 0.8);
  }
  cairo_restore(cr);
}

void calendar(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  roundedRect(cr, -11, -10, 22, 22, 3);
  fillAndOutline(cr, pal::kWhite, 1.6);
  roundedRect(cr, -11, -10, 22, 7, 3);
  fillAndOutline(cr, pal::kTomato, 1.6);
  for (double x : {-5.0, 5.0}) {
    roundedRect(cr, x - 1.3, -13, 2.6, 6, 1.2);
    fillAndOutline(cr, pal::kSteel, 1.0);
  }
  star(cr, 0, 4.5, 6.5, 3, 5);
  fillAndOutline(cr, pal::kSun, 1.2);
  cairo_restore(cr);
}

void playScreen(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  roundedRect(cr, -13, -9, 26, 18, 3);
  fillAndOutline(cr, pal::kNight, 1.6);
  polygon(cr, {{-4, -5}, {6, 0}, {-4, 5}});
  fillAndOutline(cr, pal::kWhite, 1.2);
  // The coin is drawn before the restore, so its position and radius scale with s. It overlaps the
  // lower right corner of the screen like a badge.
  coin(cr, 10, 8, 4.5);
  cairo_restore(cr);
}

}  // namespace ui
