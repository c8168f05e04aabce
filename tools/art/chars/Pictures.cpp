// Jobs for the character pictures and the special characters' thumbnails.
#include "Cast.h"

#include <cmath>
#include <cstdio>

namespace chars {

using namespace art;

// Queues the picture jobs for the characters and holds the drawing code for their small versions.
// Every look in the regular and special tables gets a full figure for each entry of kFaces; the
// specials also get a thumbnail and, where characterBadges() lists them, an achievement badge. The
// jobs hold a pointer to the Look, not a copy, which stays valid because both tables are
// function-local statics that do not change once built. Both small versions reuse drawFigure() at
// a reduced scale, placed by the look's thumbScale and thumbDy.
void addCharacterPictures(Jobs& jobs) {
  for (const auto* list : {&regulars(), &specials()}) {
    for (const Look& look : *list) {
      for (Face face : kFaces) {
        const Look* l = &look;
        addPicture(jobs, "char_" + look.id + "_" + faceName(face), kWidth, kHeight,
                   [l, face](cairo_t* cr, double, double) { drawFigure(cr, *l, face); });
      }
    }
  }
}

void drawThumbnail(cairo_t* cr, const Look& look) {
  constexpr double kSize = 60, kInset = 2.5, kRadius = 12;
  const double inner = kSize - 2 * kInset;
  // Backdrop: a warm sunburst in the frame.
  roundedRect(cr, kInset, kInset, inner, inner, kRadius);
  cairo_save(cr);
  // The clip holds the rays and the figure inside the rounded frame until the matching restore.
  // Preserving the path lets the gradient fill reuse it.
  cairo_clip_preserve(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(30, 26, 4, 30, 30, 40);
  const Rgb a = look.female ? hex(0xffe3ef) : hex(0xfff1c4);
  const Rgb b = look.female ? hex(0xff9ec4) : hex(0xffb347);
  cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Twelve rays, 15 degrees wide and 30 apart: ray 1 spans 30 to 45 degrees. Their length of 60
  // overshoots the corners, and the clip trims them.
  for (int i = 0; i < 12; ++i) {
    const double a0 = i * M_PI / 6, a1 = a0 + M_PI / 12;
    cairo_move_to(cr, 30, 30);
    cairo_line_to(cr, 30 + 60 * std::cos(a0), 30 + 60 * std::sin(a0));
    cairo_line_to(cr, 30 + 60 * std::cos(a1), 30 + 60 * std::sin(a1));
    cairo_close_path(cr);
  }
  setColor(cr, Rgb{1, 1, 1, 0.22});
  cairo_fill(cr);
  // Head and shoulders of the smiling figure.
  cairo_save(cr);
  const double scale = look.thumbScale;
  // Puts the point thumbDy away from the head's centre at (30, 34). With scale 0.5 and thumbDy -14
  // the head itself lands at y = 41, which leaves room for a tall hat.
  cairo_translate(cr, 30 - kCx * scale, 34 - (kHeadY + look.thumbDy) * scale);
  cairo_scale(cr, scale, scale);
  drawFigure(cr, look, Face::Smile);
  cairo_restore(cr);
  cairo_restore(cr);
  // Frame.
  roundedRect(cr, kInset, kInset, inner, inner, kRadius);
  setColor(cr, hex(0xfff3d6));
  // The dark line runs along the middle of this cream one and leaves 0.9 of cream inside it; the
  // outer line drawn last covers the cream outside.
  cairo_set_line_width(cr, 3.2);
  cairo_stroke_preserve(cr);
  setColor(cr, palette::kOutline);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  roundedRect(cr, kInset - 1.2, kInset - 1.2, inner + 2.4, inner + 2.4, kRadius + 1);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
}

namespace {

// The badge of a special character's achievement: the character's smiling head on a
// sunburst in the golden medal, at the thumbnail's zoom.
void drawCharacterBadge(cairo_t* cr, const Look& look) {
  const Rgb top = look.female ? hex(0xffc4dc) : hex(0xffd98a);
  const Rgb bottom = look.female ? hex(0xe0568c) : hex(0xe8862a);
  badge(cr, top, bottom, [&look](cairo_t* c) {
    const double cx = kBadgeSize / 2.0;
    for (int i = 0; i < 12; ++i) {
      const double a0 = i * M_PI / 6, a1 = a0 + M_PI / 12;
      cairo_move_to(c, cx, cx);
      cairo_line_to(c, cx + 30 * std::cos(a0), cx + 30 * std::sin(a0));
      cairo_line_to(c, cx + 30 * std::cos(a1), cx + 30 * std::sin(a1));
      cairo_close_path(c);
    }
    setColor(c, Rgb{1, 1, 1, 0.22});
    cairo_fill(c);
    const double scale = look.thumbScale * 0.62;
    cairo_translate(c, cx - kCx * scale, cx + 3 - (kHeadY + look.thumbDy) * scale);
    cairo_scale(c, scale, scale);
    drawFigure(c, look, Face::Smile);
  });
}

// Which achievement each special character's unlock reports (its badge number).
const std::vector<std::pair<std::string, int>>& characterBadges() {
  static const std::vector<std::pair<std::string, int>> kList = {
      {"f16", 23}, {"m16", 24}, {"m17", 25}, {"f17", 26}, {"m18", 31}, {"f18", 32}, {"f19", 33}, {"m19", 34},
      {"m20", 39}, {"f20", 40}, {"m21", 41}, {"f21", 42}, {"m22", 43}, {"m23", 44}, {"m24", 45},
  };
  return kList;
}

}  // namespace

void addThumbnails(Jobs& jobs) {
  for (const auto& [id, number] : characterBadges()) {
    for (const Look& look : specials()) {
      // An id with no matching look adds no job, and a special that is not listed, such as m25,
      // gets a thumbnail but no badge.
      if (look.id != id) continue;
      const Look* l = &look;
      char name[16];
      std::snprintf(name, sizeof name, "badge_%02d", number);
      addPicture(jobs, name, kBadgeSize, kBadgeSize, [l](cairo_t* cr, double, double) { drawCharacterBadge(cr, *l); });
    }
  }
  for (const Look& look : specials()) {
    const Look* l = &look;
    addPicture(jobs, "thumb_char_" + look.id, 60, 60, [l](cairo_t* cr, double, double) { drawThumbnail(cr, *l); });
  }
}

}  // namespace chars
