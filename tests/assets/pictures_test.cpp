// What some generated pictures show: the characters' back views carry no face feature,
// the plank buttons keep their labels readable (at least 4.5:1 against the face under
// the label), and the pictures that screens set in a corner or on an edge keep their
// drawing where those screens need it.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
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
    for (int x = 0; x < s->w; ++x)
      p.data[static_cast<std::size_t>(y * s->w + x)] = {row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]};
  }
  SDL_FreeSurface(s);
  return p;
}

// Opaque pixels of exactly this colour.
int count(const Pixels& p, unsigned rgb) {
  int n = 0;
  for (const Rgba& c : p.data) {
    if (c.a == 255 && static_cast<unsigned>((c.r << 16) | (c.g << 8) | c.b) == rgb) ++n;
  }
  return n;
}

std::vector<fs::path> backViews() {
  std::vector<fs::path> out;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(kArt, ec)) {
    const std::string name = e.path().filename().string();
    if (name.starts_with("char_") && name.ends_with("_back_2x.png")) out.push_back(e.path());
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
    const char* picture;    // its "_2x" file is read
    double x0, y0, x1, y1;  // where a label sits, in base units
    bool yellowLabel;       // the selected funding choice's label is yellow
  };
  const Case cases[] = {
      {"button_panel_large", 14, 12, 226, 31, false},    {"button_panel_large", 14, 12, 226, 31, true},
      {"button_panel_large_sel", 14, 12, 226, 31, true}, {"popup_button", 12, 11, 100, 28, false},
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

TEST(LayoutPictures, DrawingStaysInsideTheRoomTheScreensLeave) {
  struct Case {
    const char* picture;    // its "_2x" file is read
    double x0, y0, x1, y1;  // where its drawing must lie, in base units
    const char* why;
  };
  const Case cases[] = {
      {"title", 0, 88, 320, 230,
       "resting on the bottom edge, the logo must start below the top of a 480-unit screen and its words end "
       "above the Kindle banner"},
      {"mascot_def", 62, 131, 130, 200,
       "in the bottom-right corner the mascot clears the funding planks and the credits' lines, and on the "
       "title its frame's right 20 units lie off the screen"},
  };
  for (const Case& c : cases) {
    const Pixels p = load(kArt / (std::string(c.picture) + "_2x.png"));
    ASSERT_GT(p.width, 0) << c.picture;
    int x0 = p.width, y0 = p.height, x1 = -1, y1 = -1;
    for (int y = 0; y < p.height; ++y) {
      for (int x = 0; x < p.width; ++x) {
        if (p.at(x, y).a <= 8) continue;
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x + 1);
        y1 = std::max(y1, y + 1);
      }
    }
    ASSERT_GE(x1, 0) << c.picture << " is empty";
    EXPECT_GE(x0 / 2.0, c.x0) << c.picture << ": " << c.why;
    EXPECT_GE(y0 / 2.0, c.y0) << c.picture << ": " << c.why;
    EXPECT_LE(x1 / 2.0, c.x1) << c.picture << ": " << c.why;
    EXPECT_LE(y1 / 2.0, c.y1) << c.picture << ": " << c.why;
  }
}

}  // namespace
}  // namespace mv
