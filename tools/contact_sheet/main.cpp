// Contact sheets of the game's pictures: every picture named in the manifests, scaled
// into a labelled cell over a checkerboard (so transparency shows), on a few PNG pages.
//   mv_contact_sheet <assets dir> <out dir> [manifest dir] [--filter text] [--list file]
// The manifest dir defaults to <assets dir>/manifest; --filter keeps only names that
// contain the text; --list reads only that manifest file of the dir. Missing or
// unreadable pictures get a red cell.
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A sheet holds 6 x 7 = 42 pictures, and main derives the page size from these numbers: 1020 px
// wide and 36 + 7 * 190 = 1366 px high.
constexpr int kCols = 6, kRows = 7;
// The lowest label has its baseline at 6 + 150 + 26 = 182 px inside the cell, so kCellH must stay
// above that with room for descenders.
constexpr int kCellW = 170, kCellH = 190, kThumb = 150, kHeader = 36;

// The set sorts the names and drops duplicates across manifests. A folder that can't be opened
// leaves the iterator at its end, so the result is empty and main reports that nothing is listed.
std::vector<std::string> readManifests(const fs::path& dir, const std::string& only) {
  std::set<std::string> names;
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (e.path().extension() == ".txt" && (only.empty() || e.path().filename() == only)) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (const auto& f : files) {
    std::ifstream in(f);
    for (std::string line; std::getline(in, line);) {
      while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
      if (line.empty() || line[0] == '#') continue;
      // A name must be longer than the extension itself, since cell cuts off the last four
      // characters to build the name of the twin.
      if (line.size() > 4 && line.compare(line.size() - 4, 4, ".png") == 0) names.insert(line);
    }
  }
  // A "_2x" name is shown only when its base file is not listed.
  std::vector<std::string> out;
  for (const auto& n : names) {
    const std::string suffix = "_2x.png";
    // For "art/coin_2x.png" the lookup is "art/coin.png". If that is listed too, the twin gets no
    // cell of its own.
    if (n.size() > suffix.size() && n.compare(n.size() - suffix.size(), suffix.size(), suffix) == 0 &&
        names.count(n.substr(0, n.size() - suffix.size()) + ".png"))
      continue;
    out.push_back(n);
  }
  return out;
}

// The 8 px tiles don't divide a 150 px thumbnail evenly: 19 tiles reach 152 px, and the clip cuts
// off the extra 2.
void checker(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  for (int j = 0; j * 8 < h; ++j)
    for (int i = 0; i * 8 < w; ++i) {
      double v = ((i + j) % 2) ? 0.78 : 0.9;
      cairo_set_source_rgb(cr, v, v, v);
      cairo_rectangle(cr, x + i * 8, y + j * 8, 8, 8);
      cairo_fill(cr);
    }
  cairo_restore(cr);
}

// y is the baseline. Text wider than maxW is drawn smaller rather than cut: at size 11, a 328 px
// name in a 164 px space comes out at 5.5. The extents are then measured again, because the
// centring needs the new advance.
void label(cairo_t* cr, const std::string& s, double cx, double y, double maxW, double size) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  if (e.x_advance > maxW) {
    cairo_set_font_size(cr, size * maxW / e.x_advance);
    cairo_text_extents(cr, s.c_str(), &e);
  }
  cairo_move_to(cr, cx - e.x_advance / 2, y);
  cairo_show_text(cr, s.c_str());
}

void cell(cairo_t* cr, const fs::path& assets, const std::string& name, double x, double y) {
  double tx = x + (kCellW - kThumb) / 2.0, ty = y + 6;
  checker(cr, tx, ty, kThumb, kThumb);
  cairo_surface_t* img = cairo_image_surface_create_from_png((assets / name).string().c_str());
  std::string size = "missing";
  // Cairo returns an error surface, not null, when loading fails, so the status decides and the
  // destroy further down is valid in both cases.
  if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
    int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
    size = std::to_string(w) + " x " + std::to_string(h);
    // Fits the picture into the thumbnail but enlarges it at most three times: 300 x 100 gets 0.5,
    // while 32 x 32 would get 4.69 and is held at 3, which makes 96 px.
    double s = std::min({double(kThumb) / w, double(kThumb) / h, 3.0});
    // Enlarged pictures are shown from their sharper "_2x" twin when it exists.
    double pixel = 1.0;
    std::string twin = name.substr(0, name.size() - 4) + "_2x.png";
    cairo_surface_t* sharp = cairo_image_surface_create_from_png((assets / twin).string().c_str());
    if (s > 1 && cairo_surface_status(sharp) == CAIRO_STATUS_SUCCESS && cairo_image_surface_get_width(sharp) == 2 * w) {
      // img takes over the twin's surface, so the old one is released here and one destroy below
      // covers whichever was drawn. The pixel factor offsets the doubled size: a 64 px twin at 3 *
      // 0.5 fills the same 96 px as its 32 px base.
      cairo_surface_destroy(img);
      img = sharp;
      pixel = 0.5;
    } else {
      cairo_surface_destroy(sharp);
    }
    cairo_save(cr);
    cairo_translate(cr, tx + (kThumb - w * s) / 2, ty + (kThumb - h * s) / 2);
    cairo_scale(cr, s * pixel, s * pixel);
    cairo_set_source_surface(cr, img, 0, 0);
    // The filter belongs to the pattern that cairo_set_source_surface has just created, so it must
    // be set after that call and before the paint.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
  } else {
    cairo_set_source_rgba(cr, 0.85, 0.1, 0.1, 0.8);
    cairo_rectangle(cr, tx, ty, kThumb, kThumb);
    cairo_fill(cr);
  }
  cairo_surface_destroy(img);
  std::string shown = name.rfind("art/", 0) == 0 ? name.substr(4) : name;
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
  label(cr, shown, x + kCellW / 2.0, ty + kThumb + 13, kCellW - 6, 11);
  cairo_set_source_rgb(cr, 0.4, 0.4, 0.4);
  label(cr, size, x + kCellW / 2.0, ty + kThumb + 26, kCellW - 6, 9);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string filter, only;
  // The options are taken out before the count is checked, so they may stand before, between or
  // after the folders.
  for (const auto& [flag, value] : {std::pair<const char*, std::string*>{"--filter", &filter}, {"--list", &only}}) {
    for (size_t i = 0; i < args.size(); ++i)
      if (args[i] == flag && i + 1 < args.size()) {
        *value = args[i + 1];
        // Erasing shifts the later arguments, so the search for this flag stops here.
        args.erase(args.begin() + i, args.begin() + i + 2);
        break;
      }
  }
  if (args.size() < 2 || args.size() > 3) {
    std::fprintf(stderr,
                 "usage: mv_contact_sheet <assets dir> <out dir> [manifest dir] [--filter text] [--list file]\n");
    return 2;
  }
  const fs::path assets = args[0], out = args[1];
  const fs::path manifests = args.size() == 3 ? fs::path(args[2]) : assets / "manifest";
  std::vector<std::string> names = readManifests(manifests, only);
  if (!filter.empty())
    names.erase(std::remove_if(names.begin(), names.end(),
                               [&](const std::string& n) { return n.find(filter) == std::string::npos; }),
                names.end());
  if (names.empty()) {
    std::fprintf(stderr, "no pictures listed in %s\n", manifests.string().c_str());
    return 1;
  }
  fs::create_directories(out);
  const size_t perSheet = kCols * kRows;
  // Rounds up: 42 names give one sheet, 43 give (43 + 41) / 42 = 2.
  const size_t sheets = (names.size() + perSheet - 1) / perSheet;
  for (size_t s = 0; s < sheets; ++s) {
    const int W = kCols * kCellW, H = kHeader + kRows * kCellH;
    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_RGB24, W, H);
    cairo_t* cr = cairo_create(surf);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    std::string head = "Munchvale pictures - sheet " + std::to_string(s + 1) + " of " + std::to_string(sheets);
    label(cr, head, W / 2.0, 24, W - 20, 16);
    for (size_t i = 0; i < perSheet && s * perSheet + i < names.size(); ++i) {
      const size_t row = i / kCols, col = i % kCols;
      double x = static_cast<double>(col * kCellW), y = static_cast<double>(kHeader + row * kCellH);
      cell(cr, assets, names[s * perSheet + i], x, y);
    }
    cairo_destroy(cr);
    fs::path file = out / ("sheet-" + std::to_string(s + 1) + ".png");
    if (cairo_surface_write_to_png(surf, file.string().c_str()) != CAIRO_STATUS_SUCCESS) {
      std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
      cairo_surface_destroy(surf);
      return 1;
    }
    cairo_surface_destroy(surf);
  }
  std::printf("%zu pictures on %zu sheets in %s\n", names.size(), sheets, out.string().c_str());
  return 0;
}
