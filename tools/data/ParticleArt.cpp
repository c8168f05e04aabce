// Draws the star-burst particle texture: a soft white five-pointed star inside a faint
// glow, white so the emitter's start and finish colours tint it freely.
#include <cairo.h>

#include <iostream>

#include "ArtKit.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: mv_art_particles OUTDIR\n";
    return 2;
  }
  art::picture(argv[1], "particle_star", 32, 32, [](cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2;
    // Glow: a radial fade from half-bright white to nothing at the edge.
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, w / 2);
    cairo_pattern_add_color_stop_rgba(glow, 0.0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(glow, 0.45, 1, 1, 1, 0.18);
    cairo_pattern_add_color_stop_rgba(glow, 1.0, 1, 1, 1, 0.0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    // The star, with a brighter core so it reads at small sizes.
    art::star(cr, cx, cy, w * 0.46, w * 0.2, 5);
    cairo_pattern_t* body = cairo_pattern_create_radial(cx, cy, 0, cx, cy, w * 0.46);
    cairo_pattern_add_color_stop_rgba(body, 0.0, 1, 1, 1, 1.0);
    cairo_pattern_add_color_stop_rgba(body, 0.6, 1, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(body, 1.0, 1, 1, 1, 0.6);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
  });
  return 0;
}
