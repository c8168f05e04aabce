/*
 * Draws small scenes with the software renderer and reads single pixels back, beside checks of the
 * plain functions that drawing rests on: image variants, letterboxing, text measuring, font lookup
 * and the appearance hash. The drawing tests share a fixture that writes its pictures to a
 * temporary folder, builds a stage of 100 x 100 units and renders it to a canvas of a chosen pixel
 * size. A canvas of 200 pixels therefore has scale 2, and a point in content units is looked up at
 * twice its coordinates. Expected colours are written as 0xRRGGBBAA and compared with a small
 * tolerance.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/display/Display.h"
#include "platform/render/Fonts.h"
#include "platform/render/Renderer.h"
#include "platform/render/Resources.h"
#include "platform/render/WindowHost.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kRed = 0xff0000ff, kGreen = 0x00ff00ff, kBlue = 0x0000ffff, kBlack = 0x000000ff;

// A folder of small PNGs written for the test, removed afterwards.
class ArtFolder {
 public:
  // The process id keeps test processes that run side by side out of each other's folders, since
  // the destructor removes the whole tree.
  ArtFolder() : dir_(fs::temp_directory_path() / ("mv_render_" + std::to_string(::getpid()))) {
    fs::create_directories(dir_ / "art");
  }
  ~ArtFolder() { fs::remove_all(dir_); }
  const fs::path& dir() const { return dir_; }

  // A w x h image of one colour (0xRRGGBBAA).
  void png(const std::string& file, int w, int h, std::uint32_t rgba) const {
    // The ASSERT macros return from this helper only, not from the test that called it, so a test
    // runs on after a failed write.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    // Red sits in the top byte, so the shifts 24, 16, 8 and 0 give red, green, blue and alpha.
    const auto channel = [rgba](int shift) { return static_cast<Uint8>((rgba >> shift) & 255); };
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, channel(24), channel(16), channel(8), channel(0)));
    ASSERT_EQ(IMG_SavePNG(s, (dir_ / file).c_str()), 0);
    SDL_FreeSurface(s);
  }

 private:
  fs::path dir_;
};

// Channels within a small tolerance (blending and filtering round).
::testing::AssertionResult near(std::uint32_t got, std::uint32_t want, int tol = 3) {
  // Channels are compared one by one, because a difference of the whole numbers would weigh red
  // far more than alpha. With the default tolerance 0x40 matches 0x43 but not 0x44.
  for (int shift : {24, 16, 8, 0}) {
    const int g = (got >> shift) & 255, w = (want >> shift) & 255;
    if (std::abs(g - w) > tol) {
      char text[64];
      std::snprintf(text, sizeof text, "pixel %08x, expected %08x", got, want);
      return ::testing::AssertionFailure() << text;
    }
  }
  return ::testing::AssertionSuccess();
}

// The set stands in for the disk. The cases fix the thresholds at 1.5 for the _2x file and 3.0 for
// the _4x file, and the way down when a variant does not exist: b at 4.27 wants _4x and settles
// for _2x.
TEST(ImageVariant, NearestVariantOfTheDrawScaleThatExists) {
  const std::set<std::string> files = {"art/a.png", "art/a_2x.png", "art/a_4x.png",
                                       "art/b.png", "art/b_2x.png", "art/d.png"};
  auto exists = [&](const std::string& f) { return files.count(f) > 0; };
  struct Case {
    const char* file;
    double scale;
    const char* drawn;
  } cases[] = {
      {"art/a.png", 1.0, "art/a.png"},     {"art/a.png", 1.49, "art/a.png"},    {"art/a.png", 1.5, "art/a_2x.png"},
      {"art/a.png", 2.0, "art/a_2x.png"},  {"art/a.png", 2.99, "art/a_2x.png"}, {"art/a.png", 3.0, "art/a_4x.png"},
      {"art/a.png", 4.27, "art/a_4x.png"},  // a 2048-pixel screen with 480 units
      {"art/b.png", 4.27, "art/b_2x.png"},  // no _4x file: the next one down
      {"art/d.png", 2.0, "art/d.png"},      // no _2x file: the base one
      {"art/c.png", 2.0, "art/c.png"},      // none: the name stays, drawing shows the placeholder
  };
  for (const auto& c : cases)
    EXPECT_EQ(imageVariant(c.file, imageTier(c.scale), exists), c.drawn) << c.file << " @" << c.scale;
}

TEST(ImageVariant, SuffixGoesBeforeTheExtension) {
  EXPECT_EQ(doubleImageName("art/x.png"), "art/x_2x.png");
  // A dot in a folder's name does not start an extension, nor does a dot that opens the file name,
  // as in .hidden below. In x.tar.png only the last dot counts.
  EXPECT_EQ(doubleImageName("art.d/x"), "art.d/x_2x");
  EXPECT_EQ(doubleImageName("x.tar.png"), "x.tar_2x.png");
  EXPECT_EQ(doubleImageName(".hidden"), ".hidden_2x");
  EXPECT_EQ(tierImageName("art/x.png", 4), "art/x_4x.png");
  EXPECT_EQ(tierImageName("art/x.png", 1), "art/x.png");
}

TEST(Resources, ResolvesGameNamesInTheGivenFolder) {
  ArtFolder art;
  art.png("art/a.png", 2, 2, kRed);
  art.png("art/a_2x.png", 4, 4, kRed);
  Resources res(art.dir());
  EXPECT_EQ(res.path("npstars.json"), (art.dir() / "npstars.json").string());
  // An absolute path passes through without the assets folder put before it.
  EXPECT_EQ(res.path("/abs/file.mp3"), "/abs/file.mp3");
  EXPECT_TRUE(res.exists("art/a.png"));
  EXPECT_FALSE(res.exists("art"));  // a folder is not a file
  EXPECT_FALSE(res.exists(""));
  EXPECT_EQ(res.imagePath("art/a.png", 2), (art.dir() / "art/a_2x.png").string());
  EXPECT_EQ(res.imagePath("art/a.png", 1), (art.dir() / "art/a.png").string());
}

TEST(Resources, DefaultFolderSitsBesideTheExecutable) {
  Resources res;
  EXPECT_EQ(res.assetsDir(), Resources::executableDir() / "assets");
}

// The scale is the smaller of the two ratios and the rest is split evenly. For 640 x 1236 the
// ratios are 2 and about 2.18, so the content takes 1136 pixels of height and the remaining 100
// leave 50 above.
TEST(Letterbox, FitsTheContentUniformlyAndCentresIt) {
  struct Case {
    int pw, ph;
    double scale, ox, oy;
  } cases[] = {
      {640, 1136, 2, 0, 0},                      // same shape
      {640, 1236, 2, 0, 50},                     // taller: bars above and below
      {740, 1136, 2, 50, 0},                     // wider: bars left and right
      {320, 568, 1, 0, 0},   {0, 568, 0, 0, 0},  // degenerate
  };
  for (const auto& c : cases) {
    const RenderView v = letterbox(320, 568, c.pw, c.ph);
    EXPECT_DOUBLE_EQ(v.scale, c.scale) << c.pw << "x" << c.ph;
    EXPECT_DOUBLE_EQ(v.offsetX, c.ox);
    EXPECT_DOUBLE_EQ(v.offsetY, c.oy);
  }
  const RenderView v = letterbox(320, 568, 740, 1136);
  // The way back takes off the bar before dividing by the scale: (690 - 50) / 2 = 320.
  EXPECT_EQ(v.toContent(50, 0), (Point{0, 0}));
  EXPECT_EQ(v.toContent(690, 1136), (Point{320, 568}));
}

TEST(FitWindow, LargestWindowOfTheContentShape) {
  // Here the height limits: 1040 * 320 / 568 is 585.9, cut to 585. In the 300 x 2000 case the
  // width limits, and 300 * 480 / 320 gives 450.
  EXPECT_EQ(fitWindow(320, 568, 1920, 1040).height, 1040);
  EXPECT_EQ(fitWindow(320, 568, 1920, 1040).width, 585);
  EXPECT_EQ(fitWindow(320, 480, 300, 2000).width, 300);
  EXPECT_EQ(fitWindow(320, 480, 300, 2000).height, 450);
  EXPECT_EQ(fitWindow(320, 480, 0, 0).width, 1);  // nonsense in, a usable size out
}

// A group that clips its children to a box, as the table view does.
class ClipGroup : public Group {
 public:
  explicit ClipGroup(Bounds clip) : Group(ObjectKind::Widget), clip_(clip) {}
  // The box is in the group's own coordinates, so it moves with the group; the test with far-off
  // objects relies on that when it shifts a clip away.
  std::optional<Bounds> localClip() const override { return clip_; }

 private:
  Bounds clip_;
};

// Gives each test its own folder, fonts, stage and resources. The stage measures text with the
// same Fonts object the canvas draws with, so measured boxes and drawn glyphs come from the same
// faces.
class SoftwareFrame : public ::testing::Test {
 protected:
  SoftwareFrame()
      : fonts(std::make_shared<Fonts>()),
        stage(100, 100, std::make_shared<TtfTextMeasurer>(fonts)),
        resources(art.dir()) {}

  // Renders the stage at `pixels` x `pixels` (content is 100 x 100).
  std::unique_ptr<SoftwareCanvas> render(int pixels = 100) {
    // Each call makes a new canvas, so no texture carries over between two calls. A test that
    // needs a second frame on the same renderer calls render on the returned canvas.
    auto canvas = std::make_unique<SoftwareCanvas>(pixels, pixels, resources, *fonts);
    // EXPECT and not ASSERT, because ASSERT cannot return from a function that has a value to
    // return.
    EXPECT_TRUE(canvas->ok());
    canvas->render(stage, 100, 100);
    return canvas;
  }

  // Members are built in the order declared here, whatever the initializer list says: the stage's
  // measurer needs fonts, and resources needs the folder. They are destroyed in reverse, so the
  // folder goes last.
  ArtFolder art;
  std::shared_ptr<Fonts> fonts;
  Stage stage;
  Resources resources;
};

TEST_F(SoftwareFrame, RectIsDrawnWhereItStandsAtTheOutputScale) {
  auto r = newRect(stage, 30, 40, 20, 10);  // covers x 20..40, y 35..45
  r->fillColor = {1, 0, 0, 1};
  // At scale 2 the rectangle covers pixels 40..80 across and 70..90 down. The second probe lies
  // just inside its top left corner, the third just left of it and the last just below.
  auto c = render(200);
  EXPECT_TRUE(near(c->pixel(60, 80), kRed));
  EXPECT_TRUE(near(c->pixel(42, 72), kRed));
  EXPECT_TRUE(near(c->pixel(37, 80), kBlack));
  EXPECT_TRUE(near(c->pixel(60, 92), kBlack));
}

TEST_F(SoftwareFrame, AlphaAndTintMultiplyDownTheTree) {
  auto g = newGroup(stage);
  g->alpha = 0.5;
  g->tint = {1, 1, 0, 1};  // takes the blue away
  auto r = newRect(*g, 50, 50, 40, 40);
  r->fillColor = {1, 1, 1, 1};
  r->alpha = 0.5;  // 0.25 in all
  auto c = render();
  // 0.5 * 0.5 * 255 is about 64, or 0x40, over black. The pixel's own alpha stays full because the
  // canvas behind it is opaque.
  EXPECT_TRUE(near(c->pixel(50, 50), 0x404000ff));
}

TEST_F(SoftwareFrame, RotationTurnsClockwise) {
  // A bar 40 wide, 4 high, pivoting about its left end at the centre: turned 90
  // degrees it points down.
  auto r = newRect(stage, 0, 0, 40, 4);
  r->anchorX = 0;
  r->x = 50;
  r->y = 50;
  r->rotation = 90;
  r->fillColor = {0, 0, 1, 1};
  auto c = render();
  // y grows downwards, so a clockwise quarter turn takes the bar from pointing right to pointing
  // down, over y 50..90. The two dark probes rule out no turn and a turn the other way.
  EXPECT_TRUE(near(c->pixel(50, 80), kBlue));
  EXPECT_TRUE(near(c->pixel(80, 50), kBlack));
  EXPECT_TRUE(near(c->pixel(50, 20), kBlack));
}

TEST_F(SoftwareFrame, NegativeScaleMirrorsAnImage) {
  // Left half red, right half green.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Rect left{0, 0, 10, 10}, right{10, 0, 10, 10};
  SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
  SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 255, 0, 255));
  ASSERT_EQ(IMG_SavePNG(s, (art.dir() / "art/halves.png").c_str()), 0);
  SDL_FreeSurface(s);
  auto img = newImage(stage, "art/halves.png", 80, 40);
  img->x = 50, img->y = 50;
  auto plain = render();
  EXPECT_TRUE(near(plain->pixel(20, 50), kRed));
  // The image mirrors about its centre and stays where it is, so the same pixel at x 20 now shows
  // the green half.
  img->xScale = -1;
  auto mirrored = render();
  EXPECT_TRUE(near(mirrored->pixel(20, 50), kGreen));
  EXPECT_TRUE(near(mirrored->pixel(80, 50), kRed));
  img->xScale = 1;
  img->yScale = -1;  // upside down: left stays left
  EXPECT_TRUE(near(render()->pixel(20, 50), kRed));
}

TEST_F(SoftwareFrame, StrokeRingsTheFill) {
  auto r = newRect(stage, 50, 50, 40, 40);
  r->fillColor = {0, 0, 1, 1};
  r->strokeColor = {0, 1, 0, 1};
  r->strokeWidth = 6;
  // The rectangle spans 30..70 and the stroke is centred on its edge, so it covers 27..33 at the
  // left and at the top. Probes at 28 and 29 fall in its outer half, which a stroke drawn inwards
  // would miss, and 25 lies beyond it.
  auto c = render();
  EXPECT_TRUE(near(c->pixel(50, 50), kBlue));
  EXPECT_TRUE(near(c->pixel(50, 29), kGreen));  // the edge at 30, 3 either side
  EXPECT_TRUE(near(c->pixel(28, 50), kGreen));
  EXPECT_TRUE(near(c->pixel(50, 25), kBlack));
}

TEST_F(SoftwareFrame, ThickLinesHaveTheirWidth) {
  auto l = newLine(stage, 10, 50, 90, 50);
  l->strokeColor = {1, 0, 0, 1};
  l->strokeWidth = 8;
  // A width of 8 about y 50 covers 46..54, so 47 and 53 are just inside and 57 is clear of the
  // line.
  auto c = render();
  EXPECT_TRUE(near(c->pixel(50, 47), kRed));
  EXPECT_TRUE(near(c->pixel(50, 53), kRed));
  EXPECT_TRUE(near(c->pixel(50, 57), kBlack));
}

TEST_F(SoftwareFrame, ImagesDrawTheirVariantAndKeepTheirTexture) {
  art.png("art/pic.png", 20, 20, kRed);
  art.png("art/pic_2x.png", 40, 40, kGreen);
  art.png("art/solo.png", 20, 20, kBlue);
  auto pic = newImage(stage, "art/pic.png", 20, 20);
  pic->x = 25, pic->y = 50;
  auto solo = newImage(stage, "art/solo.png", 20, 20);
  solo->x = 75, solo->y = 50;
  auto one = render(100);
  EXPECT_TRUE(near(one->pixel(25, 50), kRed));
  EXPECT_TRUE(near(one->pixel(75, 50), kBlue));
  auto two = render(200);
  EXPECT_TRUE(near(two->pixel(50, 100), kGreen));
  EXPECT_TRUE(near(two->pixel(150, 100), kBlue));  // no _2x file: the base one, scaled
  // A second frame on the same canvas must find its textures again. Two are held, pic_2x and solo,
  // one for each picture and not one for each frame or variant.
  two->render(stage, 100, 100);
  EXPECT_EQ(two->stageRenderer()->textureCount(), 2u);
}

// The first frame's pictures are decoded ahead in the files that frame draws: a
// preload of another variant would leave the frame to decode its own on the way.
TEST_F(SoftwareFrame, TheFirstFramesPreloadDecodesTheVariantItsScaleDraws) {
  art.png("art/pic.png", 20, 20, kRed);
  art.png("art/pic_2x.png", 40, 40, kGreen);
  art.png("art/pic_4x.png", 80, 80, kBlue);
  auto pic = newImage(stage, "art/pic.png", 20, 20);
  pic->x = 50, pic->y = 50;
  const struct {
    int pixels;
    const char* file;
  } cases[] = {{100, "art/pic.png"}, {200, "art/pic_2x.png"}, {400, "art/pic_4x.png"}};
  for (const auto& c : cases) {
    const RenderView view = letterbox(100, 100, c.pixels, c.pixels);
    // The view is worked out as for a canvas of that size, giving scales 1, 2 and 4. Comparing the
    // whole list also shows that no other variant is decoded along with the right one.
    FramePreload preload(stage, view, resources, *fonts);
    EXPECT_EQ(preload.pictureFiles(), std::vector<std::string>{(art.dir() / c.file).string()}) << c.pixels << " pixels";
  }
}

TEST_F(SoftwareFrame, MissingImageShowsACheckerAndIsReportedOnce) {
  auto img = newImage(stage, "art/nowhere.png", 80, 80);
  img->x = 50, img->y = 50;
  auto c = render();
  // The second frame asks for the missing file again. The name is reported as the game gave it,
  // without the folder or a variant's suffix.
  c->render(stage, 100, 100);
  EXPECT_EQ(c->stageRenderer()->missingImages(), (std::set<std::string>{"art/nowhere.png"}));
  // 8 x 8 cells of 10 pixels: magenta and black alternate.
  EXPECT_TRUE(near(c->pixel(15, 15), 0xff00ffff));
  // The picture spans 10..90, so x 15 lies in the first cell and 25 in the second. One step across
  // changes the colour, and one step across and one down brings it back.
  EXPECT_TRUE(near(c->pixel(25, 15), kBlack));
  EXPECT_TRUE(near(c->pixel(25, 25), 0xff00ffff));
}

TEST_F(SoftwareFrame, SpritesShowTheirCurrentFrame) {
  // Sheet of two 10 x 10 frames side by side: red, then green.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Rect left{0, 0, 10, 10}, right{10, 0, 10, 10};
  SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
  SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 255, 0, 255));
  ASSERT_EQ(IMG_SavePNG(s, (art.dir() / "art/sheet.png").c_str()), 0);
  SDL_FreeSurface(s);
  // The values are frame width, frame height, number of frames, then the width and height of the
  // sheet.
  auto sheet = newImageSheet("art/sheet.png", {10, 10, 2, 20, 10});
  auto sprite = newSprite(stage, sheet, {SequenceData{"all", 1, 2, 200, 0, {}}});
  sprite->x = 50, sprite->y = 50;
  // Frames of 10 units become 40 wide, so the centre pixel lies far from their edges and from any
  // filtering between the two colours.
  sprite->xScale = sprite->yScale = 4;
  EXPECT_TRUE(near(render()->pixel(50, 50), kRed));
  // The sprite is not played, so the frame changes only through this call.
  sprite->setFrame(2);
  EXPECT_TRUE(near(render()->pixel(50, 50), kGreen));
}

TEST_F(SoftwareFrame, ClippingGroupHidesWhatLiesOutside) {
  auto clip = std::make_shared<ClipGroup>(Bounds{0, 0, 50, 100});
  stage.insert(clip);
  // Covers x 10..90, across the clip's right edge at 50: the probe at 30 is kept and the one at 70
  // is cut away.
  auto r = newRect(*clip, 50, 50, 80, 20);
  r->fillColor = {1, 0, 0, 1};
  auto c = render();
  EXPECT_TRUE(near(c->pixel(30, 50), kRed));
  EXPECT_TRUE(near(c->pixel(70, 50), kBlack));
}

TEST_F(SoftwareFrame, TextIsDrawnInsideItsMeasuredBox) {
  TextOptions o;
  o.text = "HH";
  o.size = 30;
  o.color = {0, 1, 0, 1};
  o.x = 50, o.y = 50;
  auto t = newText(stage, o);
  auto c = render(200);
  const Bounds b = t->contentBounds();
  int lit = 0, outside = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x) {
      // Reads the green channel and skips the fainter pixels at glyph edges, where antialiasing
      // may spill a little past the box.
      if ((c->pixel(x, y) >> 16 & 255) < 128) continue;
      // The canvas has two pixels to a unit, so pixel positions are halved before they are
      // compared with the box.
      const bool in = b.contains(x / 2.0, y / 2.0);
      in ? ++lit : ++outside;
    }
  EXPECT_GT(lit, 100);
  EXPECT_EQ(outside, 0);
}

// Where the lit pixels of one colour lie: how many, and the box round them (pixels).
struct Lit {
  int count = 0;
  // Starts inside out, so that the first unite yields just that pixel's box. With a count of 0 it
  // means nothing, which is why the counts are checked before the boxes are used.
  Bounds box{1e9, 1e9, -1e9, -1e9};
};

// The test for a colour is a plain function pointer, so lambdas passed here cannot capture.
Lit litPixels(const SoftwareCanvas& c, int size, bool (*is)(std::uint32_t)) {
  Lit lit;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      if (is(c.pixel(x, y))) {
        ++lit.count;
        // A pixel covers the square from its corner to the next one, so a single lit pixel gives a
        // box of width 1 and not 0.
        lit.box = lit.box.unite({double(x), double(y), double(x + 1), double(y + 1)});
      }
  return lit;
}

TEST_F(SoftwareFrame, TextOutlineAndShadowAreDrawnWithTheTextUnderItsGlyphs) {
  struct Case {
    const char* name;
    TextOutline outline;
    // Pixels the outline's box reaches past the glyphs' (left, top, right, bottom); a
    // shadow's top lies under the glyphs.
    std::optional<double> grow[4];
  };
  // Lengths are in content units and the canvas has scale 2: an outline of 1.5 grows each side by
  // 3 pixels, and a shadow moved down by 2 grows only the bottom, by 4.
  const Case cases[] = {{"outline", {{1, 0, 0, 1}, 1.5, 0, 0}, {3, 3, 3, 3}},
                        {"shadow", {{1, 0, 0, 1}, 0, 0, 2}, {0, std::nullopt, 0, 4}}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Stage s(100, 100, std::make_shared<TtfTextMeasurer>(fonts));
    TextOptions o;
    o.text = "HH";
    o.size = 30;
    o.color = {0, 1, 0, 1};
    o.x = 50, o.y = 50;
    o.outline = k.outline;
    auto t = newText(s, o);
    SoftwareCanvas c(200, 200, resources, *fonts);
    ASSERT_TRUE(c.ok());
    c.render(s, 100, 100);
    // Glyphs are clearly green and the outline clearly red. Pixels where the two blend pass
    // neither test, so both boxes may fall a little short, which the tolerance of 1.5 pixels below
    // allows for.
    const Lit glyphs = litPixels(c, 200, [](std::uint32_t p) { return (p >> 16 & 255) > 200 && (p >> 24) < 60; });
    const Lit edge = litPixels(c, 200, [](std::uint32_t p) { return (p >> 24) > 200 && (p >> 16 & 255) < 60; });
    ASSERT_GT(glyphs.count, 100) << "the glyphs lie over their outline";
    ASSERT_GT(edge.count, 50);
    // Each difference is taken so that it is positive when the outline reaches past the glyphs on
    // that side.
    const double grew[4] = {glyphs.box.xMin - edge.box.xMin, glyphs.box.yMin - edge.box.yMin,
                            edge.box.xMax - glyphs.box.xMax, edge.box.yMax - glyphs.box.yMax};
    for (int side = 0; side < 4; ++side) {
      if (k.grow[side]) {
        EXPECT_NEAR(grew[side], *k.grow[side], 1.5) << "side " << side;
      }
    }
    // Nothing beyond the outline's reach from the text's box.
    const Bounds b = t->contentBounds();
    // The extra 0.5 units is one pixel at this scale, room for an antialiased edge.
    const double by = k.outline.reach() + 0.5;
    const Bounds reach{b.xMin - by, b.yMin - by, b.xMax + by, b.yMax + by};
    EXPECT_TRUE(reach.contains(edge.box.xMin / 2, edge.box.yMin / 2) &&
                reach.contains(edge.box.xMax / 2, edge.box.yMax / 2));
    // An outline must not alter layout, so the box is compared with that of the same text without
    // one.
    EXPECT_EQ(t->contentBounds().width(), newText(s, TextOptions{"HH", "system", 30})->contentBounds().width())
        << "the box stays the glyphs' box";
  }
}

TEST_F(SoftwareFrame, AdditiveParticlesBrightenWhatIsBelow) {
  auto r = newRect(stage, 50, 50, 100, 100);
  r->fillColor = {0.5, 0, 0, 1};
  auto e = newEmitter(stage, nlohmann::json{{"maxParticles", 1},
                                            {"particleLifespan", 1},
                                            {"speed", 0},
                                            {"startParticleSize", 40},
                                            {"finishParticleSize", 40},
                                            {"startColorRed", 0.5},
                                            {"startColorGreen", 0},
                                            {"startColorBlue", 0},
                                            {"startColorAlpha", 1},
                                            {"finishColorRed", 0.5},
                                            {"finishColorGreen", 0},
                                            {"finishColorBlue", 0},
                                            {"finishColorAlpha", 1},
                                            {"blendFuncSource", 770},
                                            {"blendFuncDestination", 1}});
  e->x = 50, e->y = 50;
  // Emitters also move by hand, without a Runtime; the check below makes sure that this one step
  // has produced a particle.
  e->update(1.0);
  ASSERT_FALSE(e->particles().empty());
  ASSERT_EQ(e->blendMode(), BlendMode::Additive);
  auto c = render();
  // Particle positions are local to the emitter, so they are converted before the canvas is read;
  // at 100 pixels content units and pixels coincide.
  const Point at = e->localToContent(e->particles()[0].x, e->particles()[0].y);

  // Adding gives 0.5 + 0.5 = 1, full red, where ordinary blending at full alpha would leave 0.5.
  // The corner shows the background alone, 0x80. The tolerance is wider because two colours are
  // rounded before they are added.
  EXPECT_TRUE(near(c->pixel(static_cast<int>(at.x), static_cast<int>(at.y)), 0xff0000ff, 6));
  EXPECT_TRUE(near(c->pixel(2, 2), 0x800000ff));
}

TEST_F(SoftwareFrame, ScreenshotIsAPngOfTheDevicePixelSize) {
  auto r = newRect(stage, 50, 50, 10, 10);
  r->fillColor = {1, 0, 0, 1};
  // Neither side matches the content's 100 x 100, so a file of the content's size or shape would
  // be noticed.
  SoftwareCanvas canvas(160, 284, resources, *fonts);
  const fs::path file = art.dir() / "shot.png";
  const ScreenshotResult shot = canvas.screenshot(stage, 100, 100, file.string());
  ASSERT_TRUE(shot.ok) << shot.error;
  EXPECT_EQ(shot.width, 160);
  EXPECT_EQ(shot.height, 284);
  SDL_Surface* png = IMG_Load(file.c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 160);
  EXPECT_EQ(png->h, 284);
  SDL_FreeSurface(png);
  // A folder that does not exist is reported in the result and is not created on the way.
  EXPECT_FALSE(canvas.savePng((art.dir() / "no/such/dir/x.png").string()).ok);
}

TEST_F(SoftwareFrame, ObjectsFarOffOrAtNoNumberAreLeftOutOfTheFrame) {
  // Pictures, shapes, texts and clips dragged or scrolled absurdly far, or at a place
  // that is no number, are on no target: drawn whole or culled, the frame shows what
  // it shows without them, and SDL is never handed such a coordinate.
  art.png("art/pic.png", 20, 20, kGreen);
  auto r = newRect(stage, 50, 50, 30, 30);
  r->fillColor = {1, 0, 0, 1};
  // Taken before the far-off objects are added, as the frame that the later ones must match pixel
  // for pixel.
  std::vector<std::uint32_t> plain;
  {
    auto c = render(200);
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 200; ++x) plain.push_back(c->pixel(x, y));
  }
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  auto far = newGroup(stage);
  auto pic = newImage(*far, "art/pic.png", 20, 20);
  pic->y = 1e100;
  auto box = newRect(*far, 50, 50, 20, 20);
  box->fillColor = {0, 0, 1, 1};
  box->x = -5e99;
  // One end lies inside the frame and the other absurdly far away; the line as a whole is expected
  // to be left out.
  auto line = newLine(*far, 10, 10, 1e300, 10);
  line->strokeColor = {0, 1, 0, 1};
  line->strokeWidth = 4;
  auto text = newText(*far, {.text = "far", .size = 20, .x = nan, .y = 50});
  auto wide = newImage(*far, "art/pic.png", 20, 20);
  wide->x = 50, wide->y = 50;
  // The place is good here and only the scale is infinite, so checking positions alone would let
  // this picture through.
  wide->xScale = inf;
  auto gone = newGroup(*far);
  // The child's own numbers are sound; it goes off only through its parent, so the check has to
  // look at the combined transform.
  gone->x = inf;
  newRect(*gone, 50, 50, 10, 10)->fillColor = {0, 1, 0, 1};
  auto clip = std::make_shared<ClipGroup>(Bounds{0, 0, 100, 100});
  far->insert(clip);
  clip->y = 1e100;
  newRect(*clip, 50, 50, 10, 10)->fillColor = {0, 0, 1, 1};
  for (bool culling : {false, true}) {
    // A canvas for each setting, so the culled run cannot draw on layers or textures from the run
    // drawn whole.
    SoftwareCanvas canvas(200, 200, resources, *fonts);
    ASSERT_TRUE(canvas.ok());
    canvas.stageRenderer()->setCulling(culling);
    for (int frame = 0; frame < 4; ++frame) canvas.render(stage, 100, 100);  // layers are built from the third
    std::size_t differ = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 200; ++x) differ += canvas.pixel(x, y) != plain[static_cast<std::size_t>(y * 200 + x)];
    EXPECT_EQ(differ, 0u) << (culling ? "culled" : "drawn whole");
  }
}

TEST(TextMeasurer, LongerTextIsWiderAndMoreLinesAreTaller) {
  auto fonts = std::make_shared<Fonts>();
  TtfTextMeasurer m(fonts);
  // The last name matches no font, so it shows that a substitute face obeys the same rules.
  for (const char* font : {"Marker Felt", "system", "systemBold", "No Such Font 123"}) {
    SCOPED_TRACE(font);
    const TextSize shortText = m.measure("Day 1", font, 20);
    const TextSize longText = m.measure("Day 1 of the cart", font, 20);
    const TextSize twoLines = m.measure("Day 1\nDay 2", font, 20);
    EXPECT_GT(shortText.width, 0);
    EXPECT_GT(longText.width, shortText.width);
    // Tests for clearly more than one line and not for exactly twice the height, which would tie
    // it to a font's line spacing.
    EXPECT_GT(twoLines.height, 1.5 * shortText.height);
    const TextSize big = m.measure("Day 1", font, 40);
    EXPECT_NEAR(big.width, 2 * shortText.width, 1e-9);  // measured once, scaled
  }
  EXPECT_EQ(m.measure("", "system", 20).width, 0);
  // An empty text keeps the height of a line though it has no width.
  EXPECT_GT(m.measure("", "system", 20).height, 0);
  // A size below zero yields no width, not a negative one.
  EXPECT_EQ(m.measure("abc", "system", -3).width, 0);
}

TEST(Fonts, GameNamesMapToInstalledFaces) {
  EXPECT_EQ(fontPattern("Marker Felt"), "Comic Neue:bold");
  EXPECT_EQ(fontPattern("MarkerFelt"), "Comic Neue:bold");
  EXPECT_EQ(fontPattern("native.systemFont"), "Dosis:medium");
  EXPECT_EQ(fontPattern("systemBold"), "Dosis:bold");
  Fonts fonts;
  // Looks at the file actually found and not at the pattern alone, so these lines pass only where
  // the Comic Neue and Dosis faces can be found.
  EXPECT_NE(fonts.fileFor("Marker Felt").path.find("ComicNeue-Bold"), std::string::npos);
  EXPECT_NE(fonts.fileFor("system").path.find("Dosis-Medium"), std::string::npos);
  EXPECT_NE(fonts.fileFor("systemBold").path.find("Dosis-Bold"), std::string::npos);
  EXPECT_FALSE(fonts.fileFor("Some Font Nobody Has").path.empty());  // fontconfig's best match
}

TEST(AppearanceHash, ChangesWithWhatIsDrawnOnly) {
  Stage stage(320, 480);
  auto r = newRect(stage, 10, 10, 5, 5);
  auto t = newText(stage, TextOptions{"Hi"});
  const auto base = appearanceHash(stage);
  EXPECT_EQ(appearanceHash(stage), base);
  r->x = 11;
  EXPECT_NE(appearanceHash(stage), base);
  r->x = 10;
  // Going back to the old place gives the old hash, so it depends on the present state and not on
  // how many changes were made.
  EXPECT_EQ(appearanceHash(stage), base);
  t->setText("Ho");
  EXPECT_NE(appearanceHash(stage), base);
  t->setText("Hi");
  t->outline = {{0, 0, 0, 1}, 1, 0, 0};
  EXPECT_NE(appearanceHash(stage), base) << "an outline is drawn";
  t->outline = {};
  EXPECT_EQ(appearanceHash(stage), base);
  r->isVisible = false;
  // Taken after hiding, since hiding itself may change the hash; what counts is that the new fill
  // below does not.
  const auto hidden = appearanceHash(stage);
  r->fillColor = {0, 0, 0, 1};  // invisible changes do not count
  EXPECT_EQ(appearanceHash(stage), hidden);
}

}  // namespace
}  // namespace mv
