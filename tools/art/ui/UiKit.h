// Drawing pieces shared by the interface pictures: glossy buttons, panels, captions,
// wrapped text and the little food and stall drawings used on the tutorial pages.
#pragma once

#include "ArtKit.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace ui {

using art::Job;
using art::Jobs;

// Registers a normal picture (base file and its "_2x" twin).
using art::addPicture;

// Centred caption in the game font with an outline, fitted to maxWidth; cy is the
// optical centre of the capitals.
void caption(cairo_t* cr, const std::string& s, double cx, double cy, double size, const art::Rgb& fill,
             double maxWidth, const art::Rgb& outline = art::palette::kOutline, double outlineWidth = 1.6);
// Plain centred text (no outline), fitted to maxWidth, cy = optical centre.
void centredText(cairo_t* cr, const std::string& s, double cx, double cy, double size, const art::Rgb& c,
                 double maxWidth, bool plain = false);

// Word-wraps `s` to maxWidth and draws the lines from baseline y; returns the
// baseline after the last line. align as in art::text.
double paragraph(cairo_t* cr, const std::string& s, double x, double y, double size, double maxWidth, const art::Rgb& c,
                 double align = 0.0, double leading = 1.18, bool plain = false);

// The lines `paragraph` would draw ("|" forces a break).
std::vector<std::string> wrapLines(cairo_t* cr, const std::string& s, double size, double maxWidth, bool plain = false);
// Largest size from maxSize down to minSize (steps of 0.5) whose wrapped lines fit in
// maxHeight; draws them from the top edge y and returns the size used.
double fitParagraph(cairo_t* cr, const std::string& s, double x, double y, double maxWidth, double maxHeight,
                    double maxSize, double minSize, const art::Rgb& c, double align = 0.0);

// A glossy raised pill/rounded button face filling (x, y, w, h) with radius r.
// pressed: sunk look (darker, no lip, shifted down).
void buttonFace(cairo_t* cr, double x, double y, double w, double h, double r, const art::Rgb& base, bool pressed);
// The plank buttons that carry a label drawn by the game: the face under the label stays
// dark enough for white or yellow text (at least 4.5:1), the shine a band above it.
// glow: a golden rim (the chosen one of a set).
inline const art::Rgb kPlankWood = art::hex(0x94583a);
inline const art::Rgb kPlankGreen = art::hex(0x2f7a2f);
inline const art::Rgb kPlankChosen = art::hex(0x9a3a22);
void plankFace(cairo_t* cr, double x, double y, double w, double h, double r, const art::Rgb& base, bool pressed,
               bool glow);
// Rounded panel with a soft drop shadow, gradient fill and a bright inner rim.
void panel(cairo_t* cr, double x, double y, double w, double h, double r, const art::Rgb& top, const art::Rgb& bottom,
           double outline = art::kOutlineWidth);
// A soft shadow under a rounded rectangle.
void softShadow(cairo_t* cr, double x, double y, double w, double h, double r, double alpha);

// Small motifs.
void coin(cairo_t* cr, double cx, double cy, double r);
void goldStar(cairo_t* cr, double cx, double cy, double outer, double shine = -1);
void arrow(cairo_t* cr, double x0, double y0, double x1, double y1, const art::Rgb& c, double width = 5);
void pointerHand(cairo_t* cr, double x, double y, double scale);  // fingertip at (x, y)
void musicNote(cairo_t* cr, double x, double y, double s, const art::Rgb& c);
void speaker(cairo_t* cr, double x, double y, double s, const art::Rgb& c);
void house(cairo_t* cr, double cx, double cy, double s);
void trophy(cairo_t* cr, double cx, double cy, double s);
void podium(cairo_t* cr, double cx, double cy, double s);
void sponge(cairo_t* cr, double cx, double cy, double s);
void bin(cairo_t* cr, double cx, double cy, double s);
void clockFace(cairo_t* cr, double cx, double cy, double r);
void megaphone(cairo_t* cr, double cx, double cy, double s);
void thumbsUp(cairo_t* cr, double cx, double cy, double s);
// A speech balloon with its tail pointing at (tailX, tailY); a tail below the body may be
// given the centre of its base on the bottom edge (else it is found from the tip).
void speechBubble(cairo_t* cr, double x, double y, double w, double h, double tailX, double tailY, const art::Rgb& fill,
                  double tailBaseX = NAN);
void stall(cairo_t* cr, double cx, double baseY, double s);  // a small food cart
void customer(cairo_t* cr, double cx, double baseY, double s, const art::Rgb& shirt,
              int mood = 0);  // mood: 0 neutral, 1 happy, -1 cross
void carton(cairo_t* cr, double cx, double cy, double s, int food = 0, int sauce = 0);
void sticks(cairo_t* cr, double cx, double cy, double s, int food = 1, int sauce = 0);
void bottle(cairo_t* cr, double cx, double cy, double s, const art::Rgb& c, const std::string& label);
void smudge(cairo_t* cr, double cx, double cy, double s, unsigned seed);
void checkMark(cairo_t* cr, double cx, double cy, double s, const art::Rgb& c);
void crossMark(cairo_t* cr, double cx, double cy, double s, const art::Rgb& c);
void clipboard(cairo_t* cr, double cx, double cy, double s);
void upArrow(cairo_t* cr, double cx, double cy, double s);
void giftBox(cairo_t* cr, double cx, double cy, double s);
void crown(cairo_t* cr, double cx, double cy, double s);
void calendar(cairo_t* cr, double cx, double cy, double s);
void playScreen(cairo_t* cr, double cx, double cy, double s);
void truck(cairo_t* cr, double cx, double baseY, double s);
void palm(cairo_t* cr, double x, double baseY, double s);

// A whole captioned button filling the picture (w x h): face, optional icon drawn
// left of the caption by `icon(cr, cx, cy)` in an iconW-wide slot.
void captionButton(cairo_t* cr, double w, double h, const art::Rgb& base, const std::string& text, bool pressed,
                   double textSize, const std::function<void(cairo_t*, double, double)>& icon = nullptr,
                   double iconW = 0, double radius = -1);

// Food codes for the motifs: 1 fishballs, 2 corndogs, 3 fries, 4 kwek kwek; sauce 1
// gravy (cheese), 2 hot sauce (ketchup), 0 none.

}  // namespace ui
