// Sprite sheets whose "_2x" sheet has its own name: the gleaming star and the
// quick-serve banner. Each is written twice with art::writePng, at 1 and 2 pixels per
// unit, so both sheets hold the same frames.
#include "Pictures.h"

#include <cmath>

namespace ui {

using namespace art;
namespace pal = art::palette;

namespace {

// Six 36 x 34 frames, two columns by three rows: a shine sweeps across the star.
void starSheet(cairo_t* cr, double, double) {
  for (int i = 0; i < 6; ++i) {
    cairo_save(cr);
    const int row = i / 2, col = i % 2;
    cairo_translate(cr, col * 36, row * 34);
    cairo_rectangle(cr, 0, 0, 36, 34);
    cairo_clip(cr);
    double pulse = 1.0 + 0.05 * std::sin(i * M_PI / 5);
    goldStar(cr, 18, 17, 15.5 * pulse, i / 5.0);
    if (i == 2 || i == 3) {  // a twinkle at the tip when the shine passes
      star(cr, 27, 8, i == 2 ? 4 : 3, 1, 4, 0);
      fillAndOutline(cr, pal::kWhite, 0.8);
    }
    cairo_restore(cr);
  }
}

// Ten 99 x 27 frames in one column: the banner pops in, holds, and fades out.
void quickServeSheet(cairo_t* cr, double, double) {
  const double scale[10] = {0.35, 0.8, 1.08, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
  const double alpha[10] = {1, 1, 1, 1, 1, 1, 0.85, 0.6, 0.35, 0.12};
  const double rise[10] = {0, 0, 0, 0, 0, 0, -1, -2, -3, -4};
  for (int i = 0; i < 10; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 0, i * 27);
    cairo_rectangle(cr, 0, 0, 99, 27);
    cairo_clip(cr);
    cairo_push_group(cr);
    cairo_translate(cr, 49.5, 13.5 + rise[i]);
    cairo_scale(cr, scale[i], scale[i]);
    cairo_rotate(cr, -0.04);
    for (int side : {-1, 1}) {
      polygon(cr, {{side * 36.0, -6}, {side * 44.0, -6}, {side * 40.5, 0}, {side * 44.0, 6}, {side * 36.0, 6}});
      fillAndOutline(cr, pal::kCherry, 1.3);
    }
    roundedRect(cr, -38, -10, 76, 19, 5);
    fillVertical(cr, -10, 9, hex(0xffe680), pal::kOrange);
    fillAndOutline(cr, hex(0, 0), 1.6);
    roundedRect(cr, -34, -8.5, 68, 6, 3);
    setColor(cr, hex(0xffffff, 0.35));
    cairo_fill(cr);
    caption(cr, "QUICK SERVE +2!", 0, -0.5, 12, pal::kWhite, 68, pal::kCherry, 1.5);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha[i]);
    cairo_restore(cr);
  }
}

void sheet(Jobs& jobs, const std::string& name, int w, int h, DrawFn draw) {
  jobs.push_back({name, [=](const std::string& outDir) {
                    writePng(outDir + "/" + name + ".png", w, h, 1.0, draw);
                    writePng(outDir + "/" + name + "_2x.png", 2 * w, 2 * h, 2.0, draw);
                  }});
}

}  // namespace

void addSheetPictures(Jobs& jobs) {
  sheet(jobs, "star", 72, 102, starSheet);
  sheet(jobs, "bonus_quickserve", 99, 270, quickServeSheet);
}

}  // namespace ui
