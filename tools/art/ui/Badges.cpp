// The achievements' badges: a golden medal (art::badge) with an emblem on a field whose
// colour tells the kind: night blue for the stars of the rank, orange for a day's
// record, sea blue for lifetime totals, green for the start, red for the cart's
// purchases, sky blue for sharing. The special characters' badges are drawn with their
// faces by the character generator.
#include "Pictures.h"

#include <cmath>
#include <cstdio>

namespace ui {

using namespace art;
namespace pal = art::palette;

namespace {

// Centre of the square badge on both axes. The emblems get no size, so they place their parts as
// offsets from this.
constexpr double kC = kBadgeSize / 2.0;

struct Field {
  Rgb top, bottom;
};
const Field kRank{hex(0x3b4f96), hex(0x1c2550)};
const Field kDay{hex(0xffb45a), hex(0xe2641c)};
const Field kTotal{hex(0x5cc2ee), hex(0x17789f)};
const Field kStart{hex(0x8fdc72), hex(0x3c8f2e)};
const Field kBuy{hex(0xff7a5c), hex(0xb8202f)};
const Field kShare{hex(0xa8e2fa), hex(0x3a9fd4)};
const Field kPlain{hex(0xd9e2e8), hex(0x8fa2ae)};

using Emblem = std::function<void(cairo_t*)>;

// Wraps an emblem in the medal and registers it as a square picture of kBadgeSize. The lambda
// takes copies of the field and the emblem, so it doesn't depend on the arguments after this
// returns. The width and height it is handed are ignored, as kC already fixes the layout.
void add(Jobs& jobs, const std::string& name, const Field& f, Emblem emblem) {
  addPicture(jobs, name, kBadgeSize, kBadgeSize,
             [f, emblem](cairo_t* cr, double, double) { badge(cr, f.top, f.bottom, emblem); });
}

// A figure in the game's lettering over the lower part of the field.
void number(cairo_t* cr, const std::string& s, double cy, double size = 13) {
  // The centre is fixed across and only the height varies. Figures at kC + 8 keep the default size
  // 13, and those set lower, at kC + 9 or kC + 10, pass 11.
  caption(cr, s, kC, cy, size, pal::kWhite, 30, pal::kOutline, 1.6);
}

void stars(cairo_t* cr, int n) {
  // One star gets its own larger drawing, and must leave here because the arch below divides by n
  // - 1.
  if (n == 1) {
    goldStar(cr, kC, kC, 12.5);
    return;
  }
  // In a low arch over the centre.
  const double r = n <= 3 ? 7.5 : 6;
  const double spread = n == 2 ? 6.5 : n == 3 ? 9.5 : 11;
  for (int i = 0; i < n; ++i) {
    const double t = i / (n - 1.0);
    // t runs from 0 to 1 along the row, and the sine lifts the middle. Three stars land at kC -
    // 9.5, kC and kC + 9.5 across, with the outer two at kC + 3 and the middle one at kC - 3. With
    // two, both sit at an end, where the sine is 0, so they stay level.
    goldStar(cr, kC + (t - 0.5) * 2 * spread, kC + 3 - std::sin(M_PI * t) * 6, r);
  }
}

// Two mirrored curves run from the tip at cy + 8 * s up to the notch at cy - 5 * s and back. s
// scales the shape but not the outline, which stays 1.5 wide.
void heart(cairo_t* cr, double cx, double cy, double s, const Rgb& c) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy + 8 * s);
  cairo_curve_to(cr, cx - 13 * s, cy - 1 * s, cx - 7 * s, cy - 12 * s, cx, cy - 5 * s);
  cairo_curve_to(cr, cx + 7 * s, cy - 12 * s, cx + 13 * s, cy - 1 * s, cx, cy + 8 * s);
  cairo_close_path(cr);
  fillAndOutline(cr, c, 1.5);
  ellipse(cr, cx - 4.5 * s, cy - 4 * s, 2.2 * s, 1.4 * s);
  setColor(cr, hex(0xffffff, 0.7));
  cairo_fill(cr);
}

void piggy(cairo_t* cr) {
  const Rgb pink = hex(0xff9fb8);
  // The legs go first so that the body hides their tops.
  for (double lx : {-6.0, 5.0}) {
    roundedRect(cr, kC + lx - 2, kC + 6, 4.5, 6, 1.5);
    fillAndOutline(cr, darker(pink, 0.1), 1.3);
  }
  ellipse(cr, kC, kC + 1, 12.5, 9.5);
  fillAndOutline(cr, pink, 1.6);
  polygon(cr, {{kC - 6, kC - 6}, {kC - 9, kC - 13}, {kC - 2, kC - 8}});
  fillAndOutline(cr, darker(pink, 0.1), 1.3);
  ellipse(cr, kC + 11.5, kC + 2, 3.6, 3);
  fillAndOutline(cr, lighter(pink, 0.2), 1.3);
  for (double dy : {-1.0, 1.0}) {
    ellipse(cr, kC + 11.8, kC + 2 + dy, 0.8, 0.7);
    setColor(cr, pal::kOutline);
    cairo_fill(cr);
  }
  // The eye and the slot below set no colour: they use the outline colour left by the nostrils, so
  // a fill put in between would change them.
  ellipse(cr, kC + 5.5, kC - 2.5, 1.3, 1.3);
  cairo_fill(cr);
  roundedRect(cr, kC - 4, kC - 8.2, 8, 2, 1);
  cairo_fill(cr);
  coin(cr, kC, kC - 13, 3.4);
}

void moneyBag(cairo_t* cr, double cx, double cy, double s) {
  const Rgb sack = hex(0xd8b27a);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 4 * s, cy - 8 * s);
  cairo_curve_to(cr, cx - 14 * s, cy - 2 * s, cx - 13 * s, cy + 11 * s, cx, cy + 11 * s);
  cairo_curve_to(cr, cx + 13 * s, cy + 11 * s, cx + 14 * s, cy - 2 * s, cx + 4 * s, cy - 8 * s);
  cairo_close_path(cr);
  fillAndOutline(cr, sack, 1.6);
  polygon(cr, {{cx - 5 * s, cy - 8 * s},
               {cx - 7 * s, cy - 13 * s},
               {cx, cy - 10.5 * s},
               {cx + 7 * s, cy - 13 * s},
               {cx + 5 * s, cy - 8 * s}});
  fillAndOutline(cr, sack, 1.4);
  // Drawn after the sack and the neck, because the tie covers the seam where they meet at cy - 8 *
  // s.
  roundedRect(cr, cx - 5.5 * s, cy - 9.5 * s, 11 * s, 3 * s, 1.2 * s);
  fillAndOutline(cr, pal::kTomato, 1.2);
  coin(cr, cx, cy + 3 * s, 5 * s);
}

void coinStack(cairo_t* cr, double cx, double bottom, int n) {
  for (int i = 0; i < n; ++i) {
    // Built from the bottom up, each coin 3.2 above the last. An ellipse is 6 tall, so each coin
    // covers the back of the one beneath and leaves its front rim showing. Three coins from kC - 2
    // end at kC - 8.4.
    const double y = bottom - i * 3.2;
    ellipse(cr, cx, y, 8, 3);
    fillAndOutline(cr, i % 2 ? pal::kCoin : darker(pal::kCoin, 0.08), 1.2);
  }
}

void teddy(cairo_t* cr, const Rgb& fur, bool sparkle) {
  for (int side : {-1, 1}) {
    ellipse(cr, kC + side * 8, kC - 8, 4.2, 4.2);
    fillAndOutline(cr, fur, 1.4);
    ellipse(cr, kC + side * 8, kC - 8, 2, 2);
    setColor(cr, lighter(fur, 0.35));
    cairo_fill(cr);
  }
  ellipse(cr, kC, kC + 1, 11.5, 10.5);
  fillAndOutline(cr, fur, 1.6);
  ellipse(cr, kC, kC + 5, 5.5, 4.2);
  fillAndOutline(cr, lighter(fur, 0.45), 1.2);
  ellipse(cr, kC, kC + 3.5, 1.8, 1.3);
  // This colour serves the nose, the eyes and the mouth, which are drawn without setting another.
  setColor(cr, pal::kOutline);
  cairo_fill(cr);
  for (int side : {-1, 1}) {
    ellipse(cr, kC + side * 4.5, kC - 1.5, 1.4, 1.6);
    cairo_fill(cr);
  }
  cairo_move_to(cr, kC - 2, kC + 6.5);
  cairo_curve_to(cr, kC - 1, kC + 7.5, kC + 1, kC + 7.5, kC + 2, kC + 6.5);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // A bow tie.
  polygon(cr, {{kC, kC + 10}, {kC - 5, kC + 7.5}, {kC - 5, kC + 12.5}});
  polygon(cr, {{kC, kC + 10}, {kC + 5, kC + 7.5}, {kC + 5, kC + 12.5}});
  fillAndOutline(cr, pal::kTomato, 1.1);
  if (sparkle) {
    for (auto [x, y, r] : {std::tuple{kC + 12.0, kC - 11.0, 3.2}, {kC - 13.0, kC + 2.0, 2.4}}) {
      star(cr, x, y, r, r * 0.35, 4, 0);
      fillAndOutline(cr, pal::kWhite, 0.8);
    }
  }
}

void menuBoard(cairo_t* cr) {
  // Both legs form one path and are stroked together. They start at kC + 4, above the board's
  // lower edge at kC + 6, and the board is painted afterwards to hide their tops.
  for (int side : {-1, 1}) {
    cairo_move_to(cr, kC + side * 7, kC + 4);
    cairo_line_to(cr, kC + side * 10, kC + 15);
  }
  setColor(cr, pal::kWoodDark);
  cairo_set_line_width(cr, 2.4);
  cairo_stroke(cr);
  roundedRect(cr, kC - 10, kC - 12, 20, 18, 2);
  fillAndOutline(cr, hex(0x2d3b33), 1.6);
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, kC - 6, kC - 7 + i * 4.5);
    cairo_line_to(cr, kC + (i == 1 ? 3 : 6), kC - 7 + i * 4.5);
  }
  setColor(cr, pal::kWhite);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
}

// Two jars share one body and lid: with tiki a brown one with a face and leaves, otherwise a pale
// one with three coins. The lid is painted last, since it covers the body's top edge and the lower
// ends of the leaves.
void jar(cairo_t* cr, bool tiki) {
  roundedRect(cr, kC - 9, kC - 8, 18, 20, 4);
  fillAndOutline(cr, tiki ? hex(0xb9794a) : hex(0xd8f1fb, 0.95), 1.6);
  if (tiki) {
    // A carved face.
    for (int side : {-1, 1}) {
      roundedRect(cr, kC + side * 4 - 2, kC - 3, 4, 3, 1);
      setColor(cr, pal::kOutline);
      cairo_fill(cr);
    }
    roundedRect(cr, kC - 4.5, kC + 4, 9, 3.5, 1.2);
    setColor(cr, pal::kOutline);
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
      cairo_move_to(cr, kC - 5 + i * 5, kC - 16);
      cairo_curve_to(cr, kC - 6 + i * 5, kC - 12, kC - 4 + i * 5, kC - 11, kC - 3 + i * 5, kC - 9);
    }
    strokeOutlined(cr, pal::kLeaf, 2.2, 4.2);
  } else {
    coin(cr, kC - 3, kC + 6, 3.6);
    coin(cr, kC + 3.5, kC + 4.5, 3.6);
    coin(cr, kC, kC + 0.5, 3.6);
  }
  roundedRect(cr, kC - 10, kC - 11, 20, 4.5, 1.5);
  fillAndOutline(cr, tiki ? pal::kWoodDark : pal::kSteel, 1.4);
}

void helper(cairo_t* cr) {
  customer(cr, kC, kC + 17, 0.62, pal::kSea, 1);
  // An apron.
  roundedRect(cr, kC - 5, kC + 6, 10, 10, 2);
  fillAndOutline(cr, pal::kWhite, 1.1);
}

void market(cairo_t* cr) {
  // Three awnings of the market hall.
  for (int i = 0; i < 3; ++i) {
    const double x = kC - 12 + i * 8;
    cairo_rectangle(cr, x, kC - 5, 8, 6);
    setColor(cr, i % 2 ? pal::kCream : pal::kTomato);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, kC - 12, kC - 5, 24, 6);
  // The fill has alpha 0, so this adds only the frame round the three stripes, which are 8 wide
  // each and make up the 24.
  fillAndOutline(cr, hex(0, 0), 1.3);
  cairo_rectangle(cr, kC - 11, kC + 1, 22, 11);
  fillAndOutline(cr, pal::kSand, 1.4);
  for (int i = 0; i < 3; ++i) {
    ellipse(cr, kC - 6 + i * 6, kC + 6, 2.2, 2.2);
    fillAndOutline(cr, i == 1 ? pal::kLeaf : pal::kOrange, 1.0);
  }
  polygon(cr, {{kC - 14, kC - 5}, {kC, kC - 14}, {kC + 14, kC - 5}});
  fillAndOutline(cr, pal::kWood, 1.5);
}

void steelCart(cairo_t* cr) {
  stall(cr, kC, kC + 15, 0.42);
  for (auto [x, y, r] : {std::tuple{kC + 11.0, kC - 9.0, 3.6}, {kC - 12.0, kC - 2.0, 2.6}}) {
    star(cr, x, y, r, r * 0.35, 4, 0);
    fillAndOutline(cr, pal::kWhite, 0.8);
  }
}

void jeep(cairo_t* cr) {
  truck(cr, kC + 1, kC + 12, 0.5);
  star(cr, kC - 5, kC - 10, 3.2, 1.4, 5);
  fillAndOutline(cr, pal::kSun, 0.9);
}

void island(cairo_t* cr) {
  cairo_rectangle(cr, 0, kC + 5, kBadgeSize, 20);
  setColor(cr, pal::kSea);
  cairo_fill(cr);
  ellipse(cr, kC, kC + 9, 16, 5);
  fillAndOutline(cr, pal::kSand, 1.3);
  ellipse(cr, kC + 8, kC - 7, 5, 5);
  fillAndOutline(cr, pal::kSun, 1.2);
  palm(cr, kC - 6, kC + 8, 0.42);
}

void bust(cairo_t* cr) {
  // The golden bust on its plinth.
  roundedRect(cr, kC - 8, kC + 7, 16, 6, 1.5);
  // From the plinth up, each part overlaps the one before, so the shoulders hide the plinth's top
  // and the head hides the top of the shoulders.
  fillAndOutline(cr, pal::kWoodDark, 1.4);
  ellipse(cr, kC, kC + 4, 9, 5);
  fillAndOutline(cr, pal::kCoin, 1.5);
  ellipse(cr, kC, kC - 4, 7, 7.5);
  fillAndOutline(cr, hex(0xffd75e), 1.5);
  crown(cr, kC, kC - 12, 0.45);
  for (int side : {-1, 1}) {
    ellipse(cr, kC + side * 2.6, kC - 4.5, 0.9, 1.2);
    setColor(cr, pal::kOutline);
    cairo_fill(cr);
  }
}

void bubble(cairo_t* cr) {
  speechBubble(cr, kC - 13, kC - 11, 26, 17, kC - 6, kC + 12, pal::kWhite);
  for (int i = 0; i < 3; ++i) {
    ellipse(cr, kC - 6 + i * 6, kC - 2.5, 1.8, 1.8);
    setColor(cr, pal::kSea);
    cairo_fill(cr);
  }
}

}  // namespace

// The number in the name is the badge's own, not its place in the list: 23 to 26, 31 to 34 and 39
// to 45 are skipped here. Emblems that need only the context are passed as they are, and a lambda
// fills in the arguments of the others.
void addBadgePictures(Jobs& jobs) {
  add(jobs, "badge_01", kRank, [](cairo_t* cr) { stars(cr, 1); });
  add(jobs, "badge_02", kPlain, [](cairo_t* cr) { bin(cr, kC, kC + 1, 1.05); });
  add(jobs, "badge_03", kStart, piggy);
  add(jobs, "badge_04", kStart, [](cairo_t* cr) { moneyBag(cr, kC, kC + 1, 1.05); });
  add(jobs, "badge_05", kRank, [](cairo_t* cr) { stars(cr, 2); });
  add(jobs, "badge_06", kRank, [](cairo_t* cr) { stars(cr, 3); });
  add(jobs, "badge_07", kRank, [](cairo_t* cr) { stars(cr, 4); });
  add(jobs, "badge_08", kRank, [](cairo_t* cr) {
    crown(cr, kC, kC - 5, 0.85);
    // Five small stars in a straight row under the crown, 5 apart from kC - 10 to kC + 10, in
    // place of the arch from stars.
    for (int i = 0; i < 5; ++i) {
      star(cr, kC - 10 + i * 5, kC + 10, 2.6, 1.1, 5);
      fillAndOutline(cr, pal::kSun, 0.8);
    }
  });
  add(jobs, "badge_09", kDay, [](cairo_t* cr) {
    sticks(cr, kC, kC - 6, 0.62, 1, 1);
    number(cr, "25", kC + 8);
  });
  add(jobs, "badge_10", kDay, [](cairo_t* cr) {
    sticks(cr, kC, kC - 6, 0.62, 2, 2);
    number(cr, "30", kC + 8);
  });
  add(jobs, "badge_11", kTotal, [](cairo_t* cr) {
    carton(cr, kC, kC - 5, 0.7, 3, 2);
    number(cr, "1000", kC + 9, 11);
  });
  add(jobs, "badge_12", kTotal, [](cairo_t* cr) {
    clockFace(cr, kC, kC - 4, 8.5);
    number(cr, "60", kC + 10, 11);
  });
  add(jobs, "badge_13", kDay, [](cairo_t* cr) {
    coin(cr, kC, kC - 6, 6);
    number(cr, "300", kC + 8);
  });
  add(jobs, "badge_14", kDay, [](cairo_t* cr) {
    coinStack(cr, kC, kC - 2, 3);
    number(cr, "600", kC + 8);
  });
  add(jobs, "badge_15", kBuy, [](cairo_t* cr) { teddy(cr, hex(0xc8874a), false); });
  add(jobs, "badge_16", kBuy, menuBoard);
  add(jobs, "badge_17", kBuy, [](cairo_t* cr) { jar(cr, false); });
  add(jobs, "badge_18", kBuy, helper);
  add(jobs, "badge_19", kBuy, [](cairo_t* cr) { heart(cr, kC, kC + 1, 1.15, hex(0xff4f6d)); });
  add(jobs, "badge_20", kBuy, market);
  add(jobs, "badge_21", kBuy, steelCart);
  add(jobs, "badge_22", kBuy, [](cairo_t* cr) { musicNote(cr, kC - 1, kC + 1, 1.25, pal::kSun); });
  add(jobs, "badge_27", kDay, [](cairo_t* cr) {
    // Smaller and higher than the heart of badge_19, to make room for the figure: the tip ends at
    // kC - 4 + 8 * 0.75 = kC + 2, and the figure is centred on kC + 9.
    heart(cr, kC, kC - 4, 0.75, hex(0xff4f6d));
    number(cr, "99%", kC + 9, 11);
  });
  add(jobs, "badge_28", kTotal, [](cairo_t* cr) {
    calendar(cr, kC, kC - 4, 0.72);
    number(cr, "99", kC + 10, 11);
  });
  add(jobs, "badge_29", kTotal, [](cairo_t* cr) {
    moneyBag(cr, kC, kC - 4, 0.72);
    number(cr, "50K", kC + 10, 11);
  });
  add(jobs, "badge_30", kShare, bubble);
  add(jobs, "badge_35", kBuy, bust);
  add(jobs, "badge_36", kBuy, [](cairo_t* cr) { teddy(cr, hex(0xf2b53a), true); });
  add(jobs, "badge_37", kBuy, [](cairo_t* cr) { jar(cr, true); });
  add(jobs, "badge_38", kBuy, [](cairo_t* cr) {
    speaker(cr, kC - 8, kC, 1.0, pal::kSteel);
    speaker(cr, kC + 4, kC, 1.0, pal::kSun);
  });
  add(jobs, "badge_46", kBuy, jeep);
  add(jobs, "badge_47", kShare, island);
  add(jobs, "badge_generic", kPlain, [](cairo_t* cr) { goldStar(cr, kC, kC, 11); });
}

}  // namespace ui
