// Character picture generator.
//   mv_art_chars <art dir>                  draws every character picture into <art dir>
//   mv_art_chars --preview <out.png> [ids]  one sheet of every face of the given looks
//   mv_art_chars --thumbs <out.png>         the special characters' thumbnails at 2x
//   mv_art_chars --mascot <out.png>         the mascot blinking, talking and with its medal
#include "Cast.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

int preview(const std::string& out, int argc, char** argv) {
  std::vector<const chars::Look*> looks;
  for (const auto* list : {&chars::regulars(), &chars::specials()}) {
    for (const auto& l : *list) {
      bool want = argc == 0;
      for (int i = 0; i < argc; ++i) want = want || l.id == argv[i];
      if (want) looks.push_back(&l);
    }
  }
  const int cols = 7, cellW = chars::kWidth, cellH = chars::kHeight;
  const int w = cols * cellW, h = static_cast<int>(looks.size()) * cellH;
  art::writePng(out, w, std::max(h, 1), 1.0, [&](cairo_t* cr, double, double) {
    for (size_t r = 0; r < looks.size(); ++r) {
      for (int c = 0; c < 7; ++c) {
        cairo_save(cr);
        cairo_rectangle(cr, c * cellW, static_cast<double>(r * cellH), cellW, cellH);
        art::setColor(cr, (r + c) % 2 ? art::hex(0xbfe6f5) : art::hex(0xf7e3b0));
        cairo_fill(cr);
        cairo_translate(cr, c * cellW, static_cast<double>(r * cellH));
        if (c < 6) {
          chars::drawFigure(cr, *looks[r], chars::kFaces[c]);
        } else {
          cairo_translate(cr, 40, 60);
          chars::drawThumbnail(cr, *looks[r]);
        }
        cairo_restore(cr);
      }
    }
  });
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--mascot") == 0) {
    // The four ways the screens show the mascot, side by side.
    art::writePng(argv[2], 1800, 600, 3.0, [](cairo_t* cr, double, double) {
      art::setColor(cr, art::hex(0xbfe6f5));
      cairo_paint(cr);
      const bool layers[4][3] = {{false, false, false}, {true, false, false}, {true, true, false}, {true, false, true}};
      for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_translate(cr, i * 150, 0);
        chars::drawMascotPreview(cr, layers[i][0], layers[i][1], layers[i][2]);
        cairo_restore(cr);
      }
    });
    return 0;
  }
  if (argc == 3 && std::strcmp(argv[1], "--thumbs") == 0) {
    // Every thumbnail at 2x on one sheet.
    const auto& sp = chars::specials();
    art::writePng(argv[2], 8 * 130, 3 * 130, 1.0, [&](cairo_t* cr, double, double) {
      art::setColor(cr, art::hex(0x2b3f5c));
      cairo_paint(cr);
      for (size_t i = 0; i < sp.size(); ++i) {
        cairo_save(cr);
        const size_t row = i / 8, col = i % 8;
        cairo_translate(cr, static_cast<double>(col * 130 + 5), static_cast<double>(row * 130 + 5));
        cairo_scale(cr, 2, 2);
        chars::drawThumbnail(cr, sp[i]);
        cairo_restore(cr);
      }
    });
    return 0;
  }
  if (argc >= 3 && std::strcmp(argv[1], "--preview") == 0) {
    return preview(argv[2], argc - 3, argv + 3);
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <art dir> | --preview <out.png> [ids...]\n", argv[0]);
    return 2;
  }
  const std::string outDir = argv[1];
  chars::Jobs jobs;
  chars::addCharacterPictures(jobs);
  chars::addThumbnails(jobs);
  chars::addMascotPictures(jobs);

  art::runJobs(jobs, outDir);
  std::printf("chars: %zu pictures\n", jobs.size());
  return 0;
}
