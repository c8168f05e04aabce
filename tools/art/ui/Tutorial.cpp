// Tutorial pages (the day at the stall, the to-do list, stats, foodcart), the rank
// pages and the house advert. Each page is a card laid across the top of the screen:
// a coloured heading band, the lesson on the left, a small drawing on the right and a
// "tap to continue" hint at the foot.
#include "Pictures.h"

#include <cmath>

namespace ui {

using namespace art;
namespace pal = art::palette;

namespace {

using Scene = std::function<void(cairo_t*, double x, double y, double w, double h)>;

// Ink for outlines and body text. rankStars and sceneStats spell out the same 0x3a2418 with a low
// alpha for unearned stars, so a change here must be repeated there.
const Rgb kInk = hex(0x3a2418);
// The height of the in-day and business screens' pages.
constexpr int kCompactPageH = 94;

// Pages are built with positional braces, so the field order matters. hint comes last with a
// default so that callers may leave it out; only the rank pages replace it.
struct Page {
  std::string name;
  int h;
  // When this is empty, card draws no tag and centres the title over the full width.
  std::string step;  // small tag in the band, e.g. "STEP 2 OF 8"; may be empty
  std::string title;
  std::string body;
  Rgb band;
  // Called with the box's origin and size. drawPage passes 0, 0 in a scaled space 118 units wide,
  // while the rank pages pass the real page position, so a scene must place everything relative to
  // x, y, w and h.
  Scene scene;  // drawn in the right-hand box
  std::string hint = "Tap to continue";
};

// Draws the paper, the band and the title, and leaves the lesson, the scene and the hint to the
// caller. The defaults suit the 260-unit rank pages; drawPage passes 26 and 17 instead. The paper
// ends at h - 8: the corner arcs are centred at h - 22 with radius 14, so a 94-unit page has its
// lower edge at 86.
void card(cairo_t* cr, const Page& p, double w, double bandH = 40, double titleSize = 21) {
  const double h = p.h;
  // Card with a drop shadow below; square top (it hangs from the screen's top edge).
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, w, 0);
  cairo_line_to(cr, w, h - 22);
  cairo_arc(cr, w - 14, h - 22, 14, 0, M_PI / 2);
  cairo_arc(cr, 14, h - 22, 14, M_PI / 2, M_PI);
  cairo_close_path(cr);
  cairo_save(cr);
  cairo_translate(cr, 0, 4);
  setColor(cr, hex(0x000000, 0.3));
  cairo_fill_preserve(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  // Starting at -2 hides the top outline: a 2.5-unit stroke centred there covers -3.25 to -0.75,
  // wholly above the page, so the card seems to hang from the screen's edge.
  cairo_move_to(cr, 0, -2);
  cairo_line_to(cr, w, -2);
  cairo_line_to(cr, w, h - 22);
  // cairo_arc joins itself to the current point with a line, so the two arcs also produce the
  // right side's end and the bottom edge between them.
  cairo_arc(cr, w - 14, h - 22, 14, 0, M_PI / 2);
  cairo_arc(cr, 14, h - 22, 14, M_PI / 2, M_PI);
  cairo_close_path(cr);
  fillVertical(cr, 0, h - 8, hex(0xfffaf0), hex(0xf7e5bd));
  // The stroke reuses the path that fillVertical leaves in place. For the same reason the band
  // below needs cairo_new_path after its own fillVertical; without it, the band's rectangle would
  // be stroked along with the dividing line.
  setColor(cr, kInk);
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  // Heading band.
  cairo_rectangle(cr, 0, 0, w, bandH);
  fillVertical(cr, 0, bandH, lighter(p.band, 0.2), darker(p.band, 0.05));
  cairo_new_path(cr);
  cairo_move_to(cr, 0, bandH);
  cairo_line_to(cr, w, bandH);
  setColor(cr, kInk);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // A pale gloss over the band from y 3 to 13. It is painted before the tag and the title so that
  // it does not wash over them.
  cairo_rectangle(cr, 0, 3, w, 10);
  setColor(cr, hex(0xffffff, 0.2));
  cairo_fill(cr);
  double titleX = 12;
  const double mid = bandH / 2;
  if (!p.step.empty()) {
    // The tag is sized from its text, with 7 units of padding on each side, and its right edge
    // stays 8 units from the page's edge.
    double tw = textWidth(cr, p.step, 11) + 14;
    roundedRect(cr, w - tw - 8, mid - 9, tw, 18, 9);
    fillAndOutline(cr, hex(0xffffff, 0.9), 1.4);
    text(cr, p.step, w - tw / 2 - 8, mid + 4, 11, darker(p.band, 0.3), 0.5);
    // The title is centred in the space left of the tag. With w 320 and a tag 80 wide, it gets 210
    // units from x 12 to 222, and the tag starts at 232, so a 10-unit gap remains whatever the
    // tag's width.
    caption(cr, p.title, titleX + (w - tw - 30) / 2, mid, titleSize, pal::kWhite, w - tw - 30);
  } else {
    caption(cr, p.title, w / 2, mid, titleSize, pal::kWhite, w - 24);
  }
}

// Foot line of the rank pages; drawPage writes its own, smaller one. The text is centred 8 units
// right of the middle to make room for the hand, which is placed 14 units left of where the text
// begins, so the pair looks centred together.
void hint(cairo_t* cr, const Page& p, double w) {
  const double y = p.h - 19;
  double tw = textWidth(cr, p.hint, 12);
  text(cr, p.hint, w / 2 + 8, y + 4, 12, darker(p.band, 0.25), 0.5);
  pointerHand(cr, w / 2 - tw / 2 - 6, y - 6, 0.42);
}

// A compact page: the band and the lesson only, so that at 480 units (and at 1.15 on
// 480-pixel screens) the page ends above the balloon, the trays, the buttons and the
// rank stars. The game points a hand at what the lesson is about; the page's small
// scene sits at the lesson's right.
void drawPage(cairo_t* cr, const Page& p, double w) {
  // For a 320 x 94 page these give a scene box at x 242, y 30, 70 wide and 49 high. The box ends
  // 15 units above the page's foot, which is 7 above the paper's lower edge.
  constexpr double kBand = 26, kSceneW = 70;
  card(cr, p, w, kBand, 17);
  const double top = kBand + 4, bottom = p.h - 15;
  const double sceneX = w - kSceneW - 8;
  roundedRect(cr, sceneX, top, kSceneW, bottom - top, 8);
  fillVertical(cr, top, bottom, hex(0xcdeefa), hex(0xfdf1cf));
  // hex(0, 0) is a fully transparent fill: the gradient already painted stays visible and only the
  // outline is added. The same pairing follows most gradients here.
  fillAndOutline(cr, hex(0, 0), 1.4);
  cairo_save(cr);
  // The clip sits 1 unit inside the box, clear of the inner 0.7 units of its 1.4-unit outline, so
  // a scene that runs over its edges cannot paint on the border.
  roundedRect(cr, sceneX + 1, top + 1, kSceneW - 2, bottom - top - 2, 7);
  cairo_clip(cr);
  // The scenes are drawn for a 118-unit-wide box: shrunk into this one.
  const double s = kSceneW / 118;
  cairo_translate(cr, sceneX, top);
  cairo_scale(cr, s, s);
  // The height is divided by the scale to match the 118-unit width: 49 / (70 / 118) is 82.6.
  // Scenes on compact pages therefore have about 118 x 82.6 units to draw in, and changing
  // kCompactPageH or kBand alters that height.
  p.scene(cr, 0, 0, 118, (bottom - top) / s);
  // Lifts the clip and the scale together; the lesson and the hint below are laid out in page
  // units, outside the box.
  cairo_restore(cr);
  // The lesson fills the space left of the box: on a 320 x 94 page it is 226 wide from x 10 and 46
  // high from y 28, so it stops 6 units short of the scene and above the hint.
  fitParagraph(cr, p.body, 10, top - 2, sceneX - 16, p.h - 18 - top, 13, 9, kInk);
  const double y = p.h - 12;
  text(cr, p.hint, sceneX - 8, y + 3, 10, darker(p.band, 0.25), 1.0);
}

// --- Scenes -------------------------------------------------------------------

void counter(cairo_t* cr, double x, double y, double w, double h, double level) {
  // level is the distance from y down to the counter's top. The front reaches 2 units past the
  // sides and the bottom, so the scene's clip cuts off those outlines and the counter seems to
  // continue. Whatever was drawn earlier is hidden below level, which makes call order matter to
  // the scenes.
  cairo_rectangle(cr, x - 2, y + level, w + 4, h - level + 2);
  fillVertical(cr, y + level, y + h, pal::kWood, pal::kWoodDark);
  fillAndOutline(cr, hex(0, 0), 1.5);
  cairo_rectangle(cr, x - 2, y + level, w + 4, 5);
  fillAndOutline(cr, pal::kSand, 1.5);
}

// The palm, the stall and the customer share the line y + h - 6, so they stand on the same ground
// whatever the box's height.
void sceneWelcome(cairo_t* cr, double x, double y, double w, double h) {
  palm(cr, x + 14, y + h - 6, 0.9);
  stall(cr, x + 44, y + h - 6, 0.82);
  customer(cr, x + 96, y + h - 6, 0.75, pal::kSea, 1);
  arrow(cr, x + w - 4, y + 44, x + w - 26, y + 44, pal::kOrange, 3);
  clockFace(cr, x + w - 18, y + 16, 10);
}

// Offsets and sizes are all multiplied by s, so the balloon, its tail and the carton keep their
// proportions and the carton stays centred across the 50-unit width.
void orderBalloon(cairo_t* cr, double x, double y, double s) {
  speechBubble(cr, x, y, 50 * s, 42 * s, x + 58 * s, y + 34 * s, pal::kWhite);
  carton(cr, x + 25 * s, y + 22 * s, 1.15 * s, 2, 1);
}

void sceneOrder(cairo_t* cr, double x, double y, double w, double h) {
  customer(cr, x + w - 24, y + h - 14, 0.95, pal::kTomato, 0);
  orderBalloon(cr, x + 6, y + 8, 1.25);
  cairo_new_path(cr);
  // The ring is fixed to fit the balloon above at scale 1.25: that balloon is 62.5 x 52.5 from (6,
  // 8), with its middle near (37, 34). Moving or rescaling the balloon means adjusting these
  // numbers too.
  ellipse(cr, x + 39, y + 36, 30, 27);
  setColor(cr, pal::kOrange);
  cairo_set_line_width(cr, 2.5);
  const double dash[] = {4, 3};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_stroke(cr);
  // The dash pattern is part of cairo's state and is not bracketed by a save here, so it must be
  // cleared or the counter's outline would come out dashed.
  cairo_set_dash(cr, nullptr, 0, 0);
  counter(cr, x, y, w, h, h - 16);
}

// cx, cy is the middle of the tray. The darker well is inset by 3 on each side, so a 40 x 22 tray
// has a 34 x 16 well; w and h must both exceed 6.
void tray(cairo_t* cr, double cx, double cy, double w, double h) {
  roundedRect(cr, cx - w / 2, cy - h / 2, w, h, 3);
  fillAndOutline(cr, pal::kSteel, 1.4);
  roundedRect(cr, cx - w / 2 + 3, cy - h / 2 + 3, w - 6, h - 6, 2);
  setColor(cr, darker(pal::kSteel, 0.15));
  cairo_fill(cr);
}

void sceneFood(cairo_t* cr, double x, double y, double w, double h) {
  counter(cr, x, y, w, h, 30);
  // Food trays on the counter.
  tray(cr, x + 26, y + 52, 40, 22);
  sticks(cr, x + 26, y + 50, 0.7, 1);
  tray(cr, x + w - 28, y + 52, 40, 22);
  // Three corndogs, 7 wide at a pitch of 9, cover x + w - 42 to x + w - 17, inside the right-hand
  // tray, which spans x + w - 48 to x + w - 8.
  for (int i = 0; i < 3; ++i) {
    roundedRect(cr, x + w - 42 + i * 9, y + 45, 7, 14, 3.5);
    fillAndOutline(cr, hex(0xd98a3a), 1.1);
  }
  carton(cr, x + w / 2, y + h - 20, 1.4, 0, 0);
  arrow(cr, x + w - 30, y + 66, x + w / 2 + 10, y + h - 30, pal::kOrange, 3.5);
  pointerHand(cr, x + w - 26, y + 54, 0.6);
  text(cr, "corndogs", x + w - 28, y + 24, 11, kInk, 0.5);
}

void sceneSauce(cairo_t* cr, double x, double y, double w, double h) {
  counter(cr, x, y, w, h, h - 30);
  bottle(cr, x + 24, y + 42, 1.5, hex(0xf2b92b), "CHEESE");
  bottle(cr, x + w - 24, y + 42, 1.5, pal::kTomato, "KETCHUP");
  text(cr, "Cheese", x + 24, y + 80, 11, kInk, 0.5);
  text(cr, "Ketchup", x + w - 24, y + 80, 11, kInk, 0.5);
  carton(cr, x + w / 2, y + h - 26, 1.4, 2, 1);
  arrow(cr, x + 36, y + 88, x + w / 2 - 16, y + h - 32, pal::kOrange, 3);
}

void sceneServe(cairo_t* cr, double x, double y, double w, double h) {
  // The customer has to come before the counter, whose front starts at the same y + 52 and would
  // otherwise be painted behind the figure. The carton, the arrow and the hand follow so that they
  // lie on top.
  customer(cr, x + w / 2, y + 52, 0.8, pal::kLeaf, 1);
  counter(cr, x, y, w, h, 52);
  carton(cr, x + w / 2 - 26, y + h - 22, 1.3, 2, 1);
  arrow(cr, x + w / 2 - 18, y + h - 40, x + w / 2 - 2, y + 30, pal::kOrange, 4);
  pointerHand(cr, x + w / 2 - 24, y + h - 24, 0.7);
}

void sceneWrong(cairo_t* cr, double x, double y, double w, double h) {
  customer(cr, x + w - 34, y + h - 4, 0.82, pal::kSea, -1);
  orderBalloon(cr, x + 6, y + 6, 1.0);
  crossMark(cr, x + w - 20, y + 16, 22, pal::kTomato);
  sticks(cr, x + 22, y + h - 20, 0.9, 4);
  bin(cr, x + 44, y + h - 18, 0.9);
}

void sceneRight(cairo_t* cr, double x, double y, double w, double h) {
  customer(cr, x + w - 36, y + h - 26, 0.95, pal::kOrange, 1);
  counter(cr, x, y, w, h, h - 28);
  carton(cr, x + w - 54, y + h - 40, 1.2, 2, 1);
  checkMark(cr, x + w - 16, y + 20, 24, pal::kLeaf);
  // The middle coin is lifted by 6 units, giving heights of 62, 56 and 62 below y.
  for (int i = 0; i < 3; ++i) coin(cr, x + 16 + i * 11, y + 62 - (i % 2) * 6, 7);
  text(cr, "+ price", x + 10, y + 86, 12, kInk);
  // A small quick-serve banner.
  roundedRect(cr, x + 6, y + 12, 66, 20, 5);
  fillVertical(cr, y + 12, y + 32, hex(0xffe680), pal::kOrange);
  fillAndOutline(cr, hex(0, 0), 1.4);
  // The caption is centred on the banner: 6 + 66 / 2 is 39 across and 12 + 20 / 2 is 22 down.
  caption(cr, "QUICK +2!", x + 39, y + 22, 12, pal::kWhite, 60, pal::kCherry, 1.2);
}

void sceneClean(cairo_t* cr, double x, double y, double w, double h) {
  // A light tiled counter top, so the smudges show.
  cairo_rectangle(cr, x, y + 20, w, h - 20);
  fillVertical(cr, y + 20, y + h, hex(0xfdfaf2), hex(0xe9e1cf));
  // Drops the counter's rectangle, which would otherwise be stroked together with the tile lines.
  // Both loops only add segments to one path, and the single stroke after them draws the whole
  // grid evenly even where lines cross, despite the partly transparent colour.
  cairo_new_path(cr);
  // Starting one tile in and stopping before the edge keeps lines off the sides: a width of 118
  // gives lines at 20, 40, 60, 80 and 100.
  for (double gx = x + 20; gx < x + w; gx += 20) {
    cairo_move_to(cr, gx, y + 20);
    cairo_line_to(cr, gx, y + h);
  }
  for (double gy = y + 40; gy < y + h; gy += 20) {
    cairo_move_to(cr, x, gy);
    cairo_line_to(cr, x + w, gy);
  }
  setColor(cr, hex(0xc9bca0, 0.8));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_rectangle(cr, x - 2, y + 20, w + 4, 5);
  fillAndOutline(cr, pal::kSand, 1.5);
  smudge(cr, x + 28, y + 46, 1.6, 3);
  smudge(cr, x + 70, y + 60, 1.3, 9);
  smudge(cr, x + 40, y + 84, 1.1, 17);
  // The clean button.
  double bx = x + w - 26, by = y + h - 26;
  ellipse(cr, bx, by, 18, 18);
  fillVertical(cr, by - 18, by + 18, lighter(pal::kSky, 0.3), pal::kSky);
  fillAndOutline(cr, hex(0, 0), 1.8);
  sponge(cr, bx, by + 2, 0.75);
  pointerHand(cr, bx + 4, by + 4, 0.6);
  // The sparkles climb to the right, 9 units across and 6 up each time, from (88, 36) to (106,
  // 24).
  for (int i = 0; i < 3; ++i) {
    star(cr, x + 88 + i * 9, y + 36 - i * 6, 4, 1.4, 4, 0);
    fillAndOutline(cr, pal::kWhite, 1);
  }
}

// One list row, 18 units high. sceneTodo1 stacks rows at a pitch of 18, so neighbours share a
// border; a new row height must be matched there. sel switches to a stronger yellow gradient to
// mark the chosen row.
void miniRow(cairo_t* cr, double x, double y, double w, bool sel, const Rgb& iconColor, const std::string& title) {
  cairo_rectangle(cr, x, y, w, 18);
  fillVertical(cr, y, y + 18, sel ? hex(0xfff2a8) : hex(0xfff7e6), sel ? hex(0xffd76a) : hex(0xf3e2c0));
  fillAndOutline(cr, hex(0, 0), 1);
  roundedRect(cr, x + 3, y + 3, 12, 12, 3);
  fillAndOutline(cr, iconColor, 1);
  text(cr, title, x + 19, y + 13, 9, kInk);
}

void sceneTodo1(cairo_t* cr, double x, double y, double w, double h) {
  miniRow(cr, x + 4, y + 8, w - 8, true, pal::kTomato, "Cartons");
  miniRow(cr, x + 4, y + 26, w - 8, false, pal::kTomato, "Corndogs");
  miniRow(cr, x + 4, y + 44, w - 8, false, pal::kTomato, "Cheese");
  cairo_save(cr);
  // captionButton takes a size but no position and draws from the origin, so each button is placed
  // with its own translate, undone before the next one.
  cairo_translate(cr, x + 8, y + 70);
  captionButton(cr, 50, 24, pal::kLeaf, "BUY", false, 13, nullptr, 0, 8);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, x + w - 64, y + h - 36);
  captionButton(cr, 58, 24, pal::kLeaf, "START DAY", false, 10, nullptr, 0, 8);
  cairo_restore(cr);
  pointerHand(cr, x + 40, y + 86, 0.6);
  text(cr, "1", x + 66, y + 88, 16, pal::kOrange);
  text(cr, "2", x + w - 80, y + h - 18, 16, pal::kOrange);
}

void sceneTodo2(cairo_t* cr, double x, double y, double w, double h) {
  upArrow(cr, x + 24, y + 32, 1.1);
  giftBox(cr, x + 60, y + 32, 1.1);
  calendar(cr, x + w - 24, y + 32, 1.1);
  // A 12-pointed star with radii 26 and 19 makes a shallow-toothed burst behind the caption, so it
  // has to be drawn first.
  star(cr, x + w / 2, y + h / 2 - 4, 26, 19, 12, 0);
  fillAndOutline(cr, pal::kSun, 1.6);
  caption(cr, "NEW!", x + w / 2, y + h / 2 - 4, 14, pal::kWhite, 40, pal::kCherry, 1.4);
  house(cr, x + 34, y + h - 34, 1.7);
  coin(cr, x + 54, y + h - 26, 9);
  caption(cr, "RENT", x + 44, y + h - 10, 12, pal::kTomato, 60);
  // Repeats the rent period given in this page's lesson text; the two must change together.
  caption(cr, "15", x + w - 26, y + h - 34, 22, pal::kSun, 40);
  text(cr, "days", x + w - 26, y + h - 12, 11, kInk, 0.5);
}

void sceneStats(cairo_t* cr, double x, double y, double w, double h) {
  for (int i = 0; i < 5; ++i) {
    double sx = x + 14 + i * 22.5;
    // Two of the five stars are shown as earned; the others are pale shapes without an outline.
    if (i < 2) {
      goldStar(cr, sx, y + 16, 10);
    } else {
      star(cr, sx, y + 17, 10, 5, 5);
      setColor(cr, hex(0x3a2418, 0.25));
      cairo_fill(cr);
    }
  }
  coin(cr, x + 14, y + 40, 6.5);
  text(cr, "12,480", x + 24, y + 45, 13, kInk);
  text(cr, "87.50%", x + w - 8, y + 45, 13, pal::kLeaf, 1.0);
  const double bars[7] = {0.35, 0.5, 0.42, 0.7, 0.6, 0.85, 1.0};
  double base = y + h - 10;
  for (int i = 0; i < 7; ++i) {
    // Bars are fractions of the height left after 66 units for the stars, the figures and the
    // margins, and grow upwards from base. In a box 82.6 high the full bar is 16.6 units tall; a
    // box of 66 or less would leave no positive height.
    double bh = bars[i] * (h - 66);
    roundedRect(cr, x + 12 + i * 14.5, base - bh, 10, bh, 2.5);
    fillVertical(cr, base - bh, base, lighter(pal::kLeaf, 0.3), darker(pal::kLeaf, 0.1));
    fillAndOutline(cr, hex(0, 0), 1.2);
  }
  cairo_move_to(cr, x + 6, base);
  cairo_line_to(cr, x + w - 6, base);
  setColor(cr, kInk);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

void miniCheck(cairo_t* cr, double cx, double cy, bool on) {
  roundedRect(cr, cx - 7, cy - 7, 14, 14, 3.5);
  fillAndOutline(cr, pal::kWhite, 1.4);
  if (on) checkMark(cr, cx + 1, cy, 12, pal::kLeaf);
}

void sceneFc(cairo_t* cr, double x, double y, double w, double h) {
  // The location strip on top, with a thumbnail between two arrows.
  roundedRect(cr, x + 26, y + 8, w - 52, 48, 6);
  fillVertical(cr, y + 8, y + 56, pal::kSky, hex(0xfde9b0));
  fillAndOutline(cr, hex(0, 0), 1.5);
  cairo_save(cr);
  // As in drawPage, the clip is just inside the frame, so the sand, the palm and the stall cannot
  // cover its outline. It ends at the restore, before the arrows outside the frame are drawn.
  roundedRect(cr, x + 27, y + 9, w - 54, 46, 5);
  cairo_clip(cr);
  cairo_rectangle(cr, x + 26, y + 44, w - 52, 14);
  fillAndOutline(cr, pal::kSand, 1.2);
  palm(cr, x + 40, y + 48, 0.55);
  stall(cr, x + w / 2 + 12, y + 50, 0.45);
  cairo_restore(cr);
  for (int side : {-1, 1}) {
    double ax = side < 0 ? x + 14 : x + w - 14;
    // Multiplying by side mirrors one triangle. For side -1 the base is at ax + 5 and the tip at
    // ax - 6, so it points left; for side 1 it points right.
    polygon(cr, {{ax - side * 5, y + 24}, {ax + side * 6, y + 32}, {ax - side * 5, y + 40}});
    fillAndOutline(cr, pal::kOrange, 1.4);
  }
  // Item rows with check boxes.
  const char* items[] = {"Speakers", "Menu board", "Tip jar"};
  for (int i = 0; i < 3; ++i) {
    double ry = y + 64 + i * 19;
    // Stops at the first row that would not fit whole. On a compact page h is 82.6: the first row
    // needs 64 + 18 = 82 and is drawn, the second needs 101 and ends the loop. A slightly lower
    // box would show no rows at all.
    if (ry + 18 > y + h) break;
    cairo_rectangle(cr, x + 4, ry, w - 8, 17);
    fillVertical(cr, ry, ry + 17, hex(0xf2fbff), hex(0xdcedf2));
    fillAndOutline(cr, hex(0, 0), 1);
    text(cr, items[i], x + 10, ry + 12.5, 10, kInk);
    miniCheck(cr, x + w - 16, ry + 8.5, i != 1);
  }
}

// Builds one numbered step: n = 3 gives the picture name tut_game3 and the tag STEP 3 OF 8. The 8
// is a literal, so adding or removing a step in pages() means changing it here.
Page gamePage(int n, std::string title, std::string body, Rgb band, Scene scene) {
  return Page{"tut_game" + std::to_string(n),
              kCompactPageH,
              "STEP " + std::to_string(n) + " OF 8",
              std::move(title),
              std::move(body),
              band,
              std::move(scene)};
}

// Returns the eight game steps, four single pages and five rank pages. The names do more than
// label the pictures: addTutorialPictures chooses the rank layout when a name contains "stars", so
// the compact pages must avoid that word.
std::vector<Page> pages() {
  std::vector<Page> v;
  v.push_back(gamePage(1, "Welcome!",
                       "This is your food stall! Customers come to it one at a time, and "
                       "each one orders. Serve them well before closing time to earn coins.",
                       pal::kOrange, sceneWelcome));
  v.push_back(gamePage(2, "Read the order",
                       "The balloon shows what your customer wants: a container, a food and "
                       "maybe a sauce. Start with the container: tap the cartons tray.",
                       pal::kSea, sceneOrder));
  v.push_back(gamePage(3, "Add the food",
                       "The carton is ready! Now tap the food the customer asked for: "
                       "here, the corndogs.",
                       pal::kLeaf, sceneFood));
  v.push_back(gamePage(4, "Add the sauce",
                       "Does the order have a sauce? Tap the Cheese or the Ketchup. "
                       "No sauce in the balloon? Skip this step.",
                       pal::kTomato, sceneSauce));
  v.push_back(gamePage(5, "Serve it!",
                       "The order is complete. Drag it up onto your customer to hand it "
                       "over.",
                       pal::kOrange, sceneServe));
  v.push_back(gamePage(6, "Oops, wrong order!",
                       "That was not what the customer asked for, so the goods are wasted. "
                       "Always check the balloon before you serve.",
                       pal::kCherry, sceneWrong));
  v.push_back(gamePage(7, "Well done!",
                       "A correct order earns you its price. Serve quickly for a "
                       "QUICK SERVE bonus on top!",
                       pal::kLeaf, sceneRight));
  v.push_back(gamePage(8, "Keep it clean!",
                       "Busy stalls get messy, and smudges make customers unhappy. Tap the "
                       "clean button to wipe them away.",
                       pal::kSea, sceneClean));

  v.push_back(Page{"tut_todo1", kCompactPageH, "", "Your to-do list",
                   "Before your first day you must buy the REQUIRED items. Tap a row, then "
                   "tap BUY. When nothing required is left, tap START DAY!",
                   pal::kOrange, sceneTodo1});
  v.push_back(Page{"tut_todo2", kCompactPageH, "", "New things every day",
                   "As the days pass, upgrades and special items appear on this list. "
                   "Don't forget: the rent is due every 15 days!",
                   pal::kSea, sceneTodo2});
  v.push_back(Page{"tut_stats", kCompactPageH, "", "Your stats",
                   "Here are your rank stars, your net worth and your satisfaction rating. "
                   "The graph shows the last 7 days: switch between revenue, items and "
                   "rating. Hold a star to see how to earn it.",
                   pal::kLeaf, sceneStats});
  v.push_back(Page{"tut_fc", kCompactPageH, "", "Your foodcart",
                   "Tick the special items your cart should carry today. Slide the "
                   "pictures at the top to choose the location where you sell.",
                   pal::kSky, sceneFc});

  struct Rank {
    const char* name;
    const char* goal;
    Scene scene;
  };
  // The order sets the rank: index 0 becomes one star and index 4 five. The rank scenes are drawn
  // unscaled in a box 118 wide and 178 high, much taller than the compact one.
  const Rank ranks[5] = {
      {"APPRENTICE", "Close your very first business day at the stall.",
       [](cairo_t* cr, double x, double y, double w, double h) {
         stall(cr, x + w / 2, y + h - 8, 1.0);
         clockFace(cr, x + w - 20, y + 18, 11);
       }},
      {"ENTREPRENEUR", "Keep your business running until day 15.",
       [](cairo_t* cr, double x, double y, double w, double h) {
         calendar(cr, x + w / 2, y + h / 2 - 6, 2.4);
         caption(cr, "DAY 15", x + w / 2, y + h - 14, 16, pal::kOrange, w - 20);
       }},
      {"BUSINESSMAN", "Serve more than 499 customers in all.",
       [](cairo_t* cr, double x, double y, double w, double h) {
         const Rgb shirts[] = {pal::kSea, pal::kTomato, pal::kLeaf, pal::kOrange, hex(0x8a5cc9)};
         for (int i = 0; i < 5; ++i) customer(cr, x + 16 + i * 21, y + h - 28 + (i % 2) * 6, 0.55, shirts[i], 1);
         caption(cr, "500+", x + w / 2, y + 18, 20, pal::kSun, w - 20);
       }},
      {"BIG TIMER", "From day 25 on, own a net worth of more than 24999 coins.",
       [](cairo_t* cr, double x, double y, double w, double h) {
         // The four piles hold 3, 6, 9 and 12 coins. Each coin sits 7 units above the last and is
         // drawn after it, so piles build from the bottom and upper coins overlap lower ones. The
         // tallest pile rises 77 units from its first coin.
         for (int c = 0; c < 4; ++c)
           for (int i = 0; i < 3 + c * 3; ++i) {
             double cx = x + 24 + c * 24, by = y + h - 14 - i * 7;
             ellipse(cr, cx, by, 10, 4.5);
             // This strip and the ellipse before it form the coin's darker edge as one path; the
             // lighter face is then laid 2 units higher to give it thickness.
             cairo_rectangle(cr, cx - 10, by - 2, 20, 2);
             fillAndOutline(cr, darker(pal::kCoin, 0.15), 1.2);
             ellipse(cr, cx, by - 2, 10, 4.5);
             fillAndOutline(cr, pal::kCoin, 1.2);
           }
         caption(cr, "25000+", x + w / 2, y + 18, 20, pal::kSun, w - 20);
       }},
      {"TYCOON", "Own a food truck, with all of your debt paid off.",
       [](cairo_t* cr, double x, double y, double w, double h) {
         truck(cr, x + w / 2, y + h - 8, 1.45);
         crown(cr, x + w / 2, y + 18, 0.9);
       }},
  };
  for (int i = 0; i < 5; ++i) {
    std::string stars = std::to_string(i + 1) + (i == 0 ? " STAR" : " STARS");
    std::string body = "Rank " + std::to_string(i + 1) + " of 5 | To earn it: " + ranks[i].goal;
    // The name says "stars" even for the first rank, tut_1stars, because the layout choice depends
    // on that word and the star count is read from the digit before it. Only the visible title
    // switches between STAR and STARS.
    Page p{"tut_" + std::to_string(i + 1) + "stars",
           260,
           stars,
           ranks[i].name,
           body,
           i == 4 ? pal::kCherry : pal::kOrange,
           ranks[i].scene,
           "Lift your finger to close"};
    v.push_back(p);
  }
  return v;
}

// Stars are centred at x 24 to 160, 34 apart, with the first n in gold. Reaching about 14 units
// around y 68, they fit between the 40-unit band and the lesson at 94, and stay left of the scene
// box at 192.
void rankStars(cairo_t* cr, int n) {
  for (int i = 0; i < 5; ++i) {
    double sx = 24 + i * 34;
    if (i < n) {
      goldStar(cr, sx, 68, 14);
    } else {
      star(cr, sx, 69, 14, 7, 5);
      setColor(cr, hex(0x3a2418, 0.22));
      cairo_fill(cr);
    }
  }
}

// The scene is painted from back to front, so the order of the blocks decides what covers what.
// The vertical positions are fixed for a 568-unit-high picture; only some of the layout follows w
// and h.
void advert(cairo_t* cr, double w, double h) {
  // Sunny sky with rays, a beach street and the stall with happy customers.
  cairo_rectangle(cr, 0, 0, w, h);
  fillVertical(cr, 0, h, hex(0x49b6ea), hex(0xbfe9fb));
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, w / 2, 170);
  for (int i = 0; i < 16; ++i) {
    cairo_move_to(cr, 0, 0);
    // Each ray is half as wide as the step between rays, so rays and gaps alternate evenly. The
    // radius of 600 runs past the furthest corner, about 429 units from the centre at (160, 170),
    // so no ray ends inside the picture.
    cairo_arc(cr, 0, 0, 600, i * M_PI / 8, i * M_PI / 8 + M_PI / 16);
    cairo_close_path(cr);
  }
  setColor(cr, hex(0xffffff, 0.14));
  cairo_fill(cr);
  cairo_restore(cr);
  ellipse(cr, w / 2, 170, 110, 110);
  // The outer radius of 110 equals that of the ellipse being filled, and the colour there has zero
  // alpha, so the glow fades out without a visible rim.
  cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, 170, 20, w / 2, 170, 110);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.7, 0.8);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.95, 0.7, 0);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Sea and sand.
  cairo_rectangle(cr, 0, 330, w, 40);
  fillVertical(cr, 330, 370, pal::kSea, lighter(pal::kSea, 0.3));
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 360);
  // The shoreline dips to about y 362 at most, above the sea's lower edge at 370, so the sand
  // overlaps the water and no sky shows between them.
  cairo_curve_to(cr, w * 0.3, 350, w * 0.7, 372, w, 356);
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  fillVertical(cr, 350, h, pal::kSand, darker(pal::kSand, 0.1));
  fillAndOutline(cr, hex(0, 0));
  palm(cr, 26, 440, 1.9);
  palm(cr, w - 30, 430, 1.6);
  stall(cr, w / 2 - 20, 470, 1.9);
  customer(cr, w / 2 + 78, 472, 1.1, pal::kSea, 1);
  customer(cr, w / 2 + 116, 476, 0.95, pal::kLeaf, 1);
  // Logo, raised towards the top.
  cairo_save(cr);
  // drawLogo uses fixed coordinates around (160, 180), so this brings its centre to y 120 and
  // leaves room for the caption at 215. It is centred across only because the advert is 320 wide.
  cairo_translate(cr, 0, -60);
  drawLogo(cr);
  cairo_restore(cr);
  caption(cr, "Serve, upgrade, grow!", w / 2, 215, 26, pal::kWhite, w - 30, pal::kOutline, 2);
  paragraph(cr, "Build your street-food cart into a food truck empire!", w / 2, 252, 16, w - 60, pal::kNight, 0.5);
  // Call to action.
  cairo_save(cr);
  // Half the button's 180-unit width is taken off the middle, since captionButton draws from its
  // left edge.
  cairo_translate(cr, w / 2 - 90, 500);
  captionButton(cr, 180, 44, pal::kLeaf, "PLAY NOW!", false, 24);
  cairo_restore(cr);
  text(cr, "Munchvale - street food tycoon!", w / 2, h - 10, 11, pal::kOutline, 0.5, true);
}

}  // namespace

void addTutorialPictures(Jobs& jobs) {
  for (const Page& p : pages()) {
    bool rank = p.name.find("stars") != std::string::npos;
    // p and rank are captured by value: the vector from pages() is gone when the loop ends, so a
    // reference kept in a job would dangle.
    addPicture(jobs, p.name, 320, p.h, [p, rank](cairo_t* cr, double w, double) {
      if (!rank) {
        drawPage(cr, p, w);
        return;
      }
      // Rank page: the stars of the rank run under the band; the lesson sits below.
      card(cr, p, w);
      // Takes the digit at index 4, so tut_3stars gives 3. It allows for a single digit only, and
      // std::stoi throws if the prefix changes and a letter lands there.
      rankStars(cr, std::stoi(p.name.substr(4, 1)));
      // At 320 x 260 the lesson runs from y 94 to 226 and the scene box from (192, 48) to (310,
      // 226). sceneW is the 118 units the scenes are designed for, so no scaling is needed. The
      // box starts higher than the lesson because the stars occupy only the left side.
      const double top = 94, bottom = p.h - 34;
      const double sceneW = 118, sceneX = w - sceneW - 10;
      roundedRect(cr, sceneX, 48, sceneW, bottom - 48, 10);
      fillVertical(cr, 48, bottom, hex(0xcdeefa), hex(0xfdf1cf));
      fillAndOutline(cr, hex(0, 0), 1.6);
      cairo_save(cr);
      roundedRect(cr, sceneX + 1, 49, sceneW - 2, bottom - 50, 9);
      cairo_clip(cr);
      p.scene(cr, sceneX, 48, sceneW, bottom - 48);
      cairo_restore(cr);
      // The width of 170 from x 14 ends at 184, 8 units before the scene box. The paragraph comes
      // after the restore because the clip would hide it.
      fitParagraph(cr, p.body, 14, top, sceneX - 22, bottom - top, 17, 11, kInk);
      hint(cr, p, w);
    });
  }
  // advert already has the draw function's parameters, so it is passed directly.
  addPicture(jobs, "house_advert", 320, 568, advert);
}

}  // namespace ui
