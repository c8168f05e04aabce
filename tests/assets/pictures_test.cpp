// What some generated pictures show: the characters' back views carry no face feature,
// and the plank buttons keep their labels readable (at least 4.5:1 against the face
// under the label).
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace mv {
namespace {

namespace fs = std::filesystem;

const fs::path kArt = fs::path(MV_BINARY_DIR) / "assets" / "art";

struct Rgba {
  unsigned char r, g, b, a;
};

// The pixels of a PNG as RGBA rows; empty when it cannot be read.
struct Pixels {
  int width = 0, height = 0;
  std::vector<Rgba> data;
  const Rgba& at(int x, int y) const { return data[static_cast<std::size_t>(y * width + x)]; }
};

Pixels load(const fs::path& file) {
  Pixels p;
  SDL_Surface* raw = IMG_Load(file.string().c_str());
  if (!raw) return p;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!s) return p;
  p.width = s->w;
  p.height = s->h;
  p.data.resize(static_cast<std::size_t>(s->w * s->h));
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const unsigned char*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) p.data[static_cast<std::size_t>(y * s->w + x)] = {row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]};
  }
  SDL_FreeSurface(s);
  return p;
}

// Opaque pixels of exactly this colour.
int count(const Pixels& p, unsigned rgb) {
  int n = 0;
  for (const Rgba& c : p.data) {
    if (c.a == 255 && ((c.r << 16) | (c.g << 8) | c.b) == rgb) ++n;
  }
  return n;
}

std::vector<fs::path> backViews() {
  std::vector<fs::path> out;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(kArt, ec)) {
    const std::string name = e.path().filename().string();
    if (name.starts_with("char_") && name.ends_with("_back_2x.png"))
      out.push_back(e.path());
  }
  return out;
}

TEST(CharacterPictures, BackViewsShowNoFaceFeature) {
  // Colours the figures use for face features alone, each with a front view showing it.
  struct Feature {
    const char* name;
    unsigned rgb;
    const char* front;
  };
  const Feature features[] = {
      {"pupil", 0x140c08, "char_m2_def_2x.png"},
      {"plaster on the nose", 0xf4d7b0, "char_m17_def_2x.png"},
  };
  const auto backs = backViews();
  ASSERT_GE(backs.size(), 46u) << "back views under " << kArt;
  for (const Feature& f : features) {
    EXPECT_GT(count(load(kArt / f.front), f.rgb), 0) << f.name << " should show in " << f.front;
    for (const auto& back : backs) {
      EXPECT_EQ(count(load(back), f.rgb), 0) << f.name << " in " << back.filename().string();
    }
  }
}

double luminance(const Rgba& c) {
  auto lin = [](unsigned char v) {
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

TEST(ButtonPictures, LabelsKeepTheirContrastOverTheFace) {
  struct Case {
    const char* picture;      // its "_2x" file is read
    double x0, y0, x1, y1;    // where a label sits, in base units
    bool yellowLabel;         // the selected funding choice's label is yellow
  };
  const Case cases[] = {
      {"button_panel_large", 14, 12, 226, 31, false},
      {"button_panel_large", 14, 12, 226, 31, true},
      {"button_panel_large_sel", 14, 12, 226, 31, true},
      {"popup_button", 12, 11, 100, 28, false},
      {"popup_button_default", 12, 11, 100, 28, false},
  };
  for (const Case& c : cases) {
    const Pixels p = load(kArt / (std::string(c.picture) + "_2x.png"));
    ASSERT_GT(p.width, 0) << c.picture;
    const double label = c.yellowLabel ? luminance({255, 255, 0, 255}) : 1.0;
    double worst = 1e9;
    for (int y = static_cast<int>(c.y0 * 2); y < static_cast<int>(c.y1 * 2); ++y) {
      for (int x = static_cast<int>(c.x0 * 2); x < static_cast<int>(c.x1 * 2); ++x) {
        worst = std::min(worst, (label + 0.05) / (luminance(p.at(x, y)) + 0.05));
      }
    }
    EXPECT_GE(worst, 4.5) << c.picture << (c.yellowLabel ? ", yellow label" : ", white label");
  }
}

}  // namespace
}  // namespace mv
