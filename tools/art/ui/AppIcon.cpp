// Renders the hand-written application icon SVG into the PNG sizes the desktop
// integration installs (munchvale-48.png, munchvale-128.png, munchvale-256.png).
#include "Pictures.h"

#include <librsvg/rsvg.h>

#include <cstdio>
#include <filesystem>

namespace ui {

// Loads the SVG once and renders it anew for each size, so that every PNG is scaled from the
// vector drawing. The first failure is reported on stderr and makes the result false; sizes
// written before it stay on disk.
bool renderAppIcons(const std::string& svgPath, const std::string& outDir) {
  GError* error = nullptr;
  RsvgHandle* svg = rsvg_handle_new_from_file(svgPath.c_str(), &error);
  if (!svg) {
    std::fprintf(stderr, "cannot read %s: %s\n", svgPath.c_str(), error ? error->message : "?");
    if (error) g_error_free(error);
    return false;
  }
  std::filesystem::create_directories(outDir);
  bool ok = true;
  for (int size : {48, 128, 256}) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    RsvgRectangle viewport{0, 0, double(size), double(size)};
    if (!rsvg_handle_render_document(svg, cr, &viewport, &error)) {
      std::fprintf(stderr, "cannot render %s: %s\n", svgPath.c_str(), error ? error->message : "?");
      if (error) g_clear_error(&error);
      ok = false;
    }
    cairo_destroy(cr);
    std::string path = outDir + "/munchvale-" + std::to_string(size) + ".png";
    // Testing ok first keeps a failed rendering from being written over an existing icon.
    if (ok && cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      ok = false;
    }
    cairo_surface_destroy(surface);
    // Leaves the loop only after the context and surface are released, so a failure leaks neither,
    // and the handle is still released below.
    if (!ok) break;
  }
  g_object_unref(svg);
  return ok;
}

}  // namespace ui
