/*
 * Checks the display tree and the functions that read a picture's size from its file header. The
 * tree tests build groups, rectangles and text on a stage, change their public fields directly and
 * then ask for bounds, points, order or effective values, which depend on the ancestors as well as
 * on the object. The picture tests write short byte strings to a temporary file and read them
 * back, covering whole, cut, damaged and foreign files.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

#include "support/CaseNames.h"
#include "platform/display/Display.h"
#include "platform/display/Png.h"
#include "support/NewsServer.h"

namespace mv {
namespace {

// Compares with a small tolerance because rotated corners go through sine and cosine, which are
// not exact in floating point.
void expectBounds(const Bounds& b, double xMin, double yMin, double xMax, double yMax) {
  EXPECT_NEAR(b.xMin, xMin, 1e-9);
  EXPECT_NEAR(b.yMin, yMin, 1e-9);
  EXPECT_NEAR(b.xMax, xMax, 1e-9);
  EXPECT_NEAR(b.yMax, yMax, 1e-9);
}

// x and y place the anchor point, not a corner. Scale and rotation also work about the anchor, and
// rotation is in degrees.
struct BoundsCase {
  const char* name;
  double x, y, anchorX, anchorY, xScale, yScale, rotation;
  Bounds expected;
};

// GoogleTest finds this by argument lookup and prints the case's name in a failure instead of its
// raw bytes.
void PrintTo(const BoundsCase& c, std::ostream* os) { *os << c.name; }

class ContentBounds : public testing::TestWithParam<BoundsCase> {};

TEST_P(ContentBounds, OfATransformedRect) {
  const BoundsCase& c = GetParam();
  Stage stage(320, 480);
  auto r = newRect(stage, c.x, c.y, 40, 20);
  // The fields are set after the rectangle was made, so the bounds have to be worked out from
  // their current values.
  r->anchorX = c.anchorX;
  r->anchorY = c.anchorY;
  r->xScale = c.xScale;
  r->yScale = c.yScale;
  r->rotation = c.rotation;
  expectBounds(r->contentBounds(), c.expected.xMin, c.expected.yMin, c.expected.xMax, c.expected.yMax);
}

// The rectangle is 40 by 20. Scaled by 2 and 0.5 from its top left anchor at (100, 50) it is 80 by
// 10, so it ends at (180, 60). Mirrored, it extends left of the anchor, and xMin must still be the
// smaller value. A quarter turn about the corner takes (40, 0) to (0, 40) and (0, 20) to (-20, 0),
// which is clockwise with y pointing down.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentBounds,
    testing::Values(BoundsCase{"centred", 100, 50, 0.5, 0.5, 1, 1, 0, {80, 40, 120, 60}},
                    BoundsCase{"top left anchor", 100, 50, 0, 0, 1, 1, 0, {100, 50, 140, 70}},
                    BoundsCase{"bottom right anchor", 100, 50, 1, 1, 1, 1, 0, {60, 30, 100, 50}},
                    BoundsCase{"scaled about the anchor", 100, 50, 0, 0, 2, 0.5, 0, {100, 50, 180, 60}},
                    BoundsCase{"mirrored", 100, 50, 0, 0, -1, 1, 0, {60, 50, 100, 70}},
                    BoundsCase{"quarter turn", 100, 50, 0.5, 0.5, 1, 1, 90, {90, 30, 110, 70}},
                    BoundsCase{"quarter turn about a corner", 0, 0, 0, 0, 1, 1, 90, {-20, 0, 0, 40}}),
    test::NameOfCase{});

TEST(Group, BoundsAreTheUnionOfVisibleChildrenThroughNestedTransforms) {
  Stage stage(320, 480);
  auto g = newGroup(stage);
  g->x = 100;
  g->y = 100;
  g->xScale = g->yScale = 2;
  auto a = newRect(*g, 0, 0, 10, 10);   // content 90..110
  auto b = newRect(*g, 20, 0, 10, 10);  // content 130..150
  // If it counted, its corner at -105 would pull the group's xMin to 100 + 2 * -105 = -110.
  auto hidden = newRect(*g, -100, -100, 10, 10);
  hidden->isVisible = false;
  expectBounds(g->contentBounds(), 90, 90, 150, 110);

  // Local points start at the object's anchor, here the middle of b: x is 100 + 2 * (20 + 5) = 150
  // and y is 100 + 2 * 5 = 110. contentToLocal undoes the same steps.
  const Point p = b->localToContent(5, 5);
  EXPECT_DOUBLE_EQ(p.x, 150);
  EXPECT_DOUBLE_EQ(p.y, 110);
  const Point back = b->contentToLocal(150, 110);
  EXPECT_NEAR(back.x, 5, 1e-9);
  EXPECT_NEAR(back.y, 5, 1e-9);

  auto empty = newGroup(*g);
  empty->x = 5;
  // A group without children has bounds of zero size at its own origin, 100 + 2 * 5 = 110 across,
  // not at the stage's corner.
  expectBounds(empty->contentBounds(), 110, 100, 110, 100);
}

// Index 0 is drawn first and lies at the bottom; the last child is on top.
TEST(Group, InsertMovesBetweenGroupsAndKeepsDrawingOrder) {
  Stage stage(320, 480);
  auto g1 = newGroup(stage);
  auto g2 = newGroup(stage);
  auto a = newRect(*g1, 0, 0, 1, 1);
  auto b = newRect(*g1, 0, 0, 1, 1);
  auto c = newRect(*g1, 0, 0, 1, 1);
  EXPECT_EQ(g1->indexOf(c.get()), 2);

  a->toFront();
  EXPECT_EQ(g1->child(2), a.get());
  a->toBack();
  EXPECT_EQ(g1->child(0), a.get());

  // Inserting takes the object out of its old group by itself, so an object has one parent at a
  // time.
  g2->insert(b);
  EXPECT_EQ(b->parent(), g2.get());
  EXPECT_EQ(g1->numChildren(), 2u);
  g2->insert(0, c);
  EXPECT_EQ(g2->child(0), c.get());
  EXPECT_EQ(g2->child(1), b.get());
  g2->insert(99, c);  // clamped: to the top
  EXPECT_EQ(g2->child(1), c.get());

  // A group cannot go inside its own descendant.
  auto inner = newGroup(*g1);
  // The request is ignored and g1 stays on the stage. Carrying it out would make a loop of
  // parents, and a walk up to the stage would never end.
  inner->insert(g1);
  EXPECT_EQ(g1->parent(), &stage);
}

TEST(Group, RemovedObjectsLiveWhileReferenced) {
  Stage stage(320, 480);
  auto g = newGroup(stage);
  auto r = newRect(*g, 0, 0, 1, 1);
  // A weak pointer watches the group without keeping it alive, which makes its destruction visible
  // below.
  std::weak_ptr<DisplayObject> weakGroup = g;
  r->removeSelf();
  EXPECT_EQ(r->parent(), nullptr);
  EXPECT_EQ(r->stage(), nullptr);
  EXPECT_EQ(g->numChildren(), 0u);

  auto kept = newRect(*g, 0, 0, 1, 1);
  g->removeSelf();
  g.reset();
  // The child is still held, yet the group is destroyed: a child does not own its parent. Its
  // parent() must then be null and not point at freed memory.
  EXPECT_TRUE(weakGroup.expired());
  EXPECT_EQ(kept->parent(), nullptr);  // its group is gone, it is not
  kept->removeSelf();                  // and detaching again is harmless
}

TEST(Group, IdsAreUniqueAndStable) {
  Stage stage(320, 480);
  auto a = newGroup(stage);
  auto b = newRect(*a, 0, 0, 1, 1);
  auto c = newRect(stage, 0, 0, 1, 1);
  EXPECT_NE(a->id(), b->id());
  EXPECT_NE(b->id(), c->id());
  const auto id = b->id();
  // Moving b to another parent must not give it a new id, so an id can be used to recognise an
  // object over time.
  stage.insert(b);
  EXPECT_EQ(b->id(), id);
}

// Alpha multiplies down the tree, 0.5 * 0.5 = 0.25, and tint does the same for each component. One
// hidden ancestor is enough to hide an object whose own isVisible is still true.
TEST(DisplayObject, EffectiveVisibilityAlphaAndTintFollowTheAncestors) {
  Stage stage(320, 480);
  auto g = newGroup(stage);
  auto r = newRect(*g, 0, 0, 1, 1);
  g->alpha = 0.5;
  r->alpha = 0.5;
  g->tint = {0.5, 1, 1, 1};
  r->tint = {1, 0.5, 1, 1};
  EXPECT_DOUBLE_EQ(r->effectiveAlpha(), 0.25);
  EXPECT_EQ(r->effectiveTint(), (Color{0.5, 0.5, 1, 1}));
  EXPECT_TRUE(r->isEffectivelyVisible());
  g->isVisible = false;
  EXPECT_FALSE(r->isEffectivelyVisible());
}

TEST(Text, EstimatesItsSizeWithoutFontsAndFollowsTheStageMeasurer) {
  Stage stage(320, 480);
  auto t = newText(stage, {.text = "abcd", .size = 10});
  // Without a measurer each character counts as 0.55 of the font size and each line as 1.2: 4 *
  // 5.5 = 22 by 12. For two lines the longest sets the width, 6 * 5.5 = 33, and the height doubles
  // to 24.
  EXPECT_DOUBLE_EQ(t->width(), 22);
  EXPECT_DOUBLE_EQ(t->height(), 12);
  t->setText("ab\nabcdef");
  EXPECT_DOUBLE_EQ(t->width(), 33);
  EXPECT_DOUBLE_EQ(t->height(), 24);
  t->setText("\xC3\xA9t\xC3\xA9");  // three characters in five bytes
  EXPECT_DOUBLE_EQ(t->width(), 16.5);

  // Returns sizes that the built-in estimate would not give, so the checks below can tell which of
  // the two was used.
  struct Fixed : TextMeasurer {
    TextSize measure(const std::string& s, const std::string&, double) const override {
      return {static_cast<double>(s.size()), 7};
    }
  };
  stage.setTextMeasurer(std::make_shared<Fixed>());
  // The text is set after the measurer so that it is measured again with the new one.
  t->setText("abc");
  EXPECT_DOUBLE_EQ(t->width(), 3);
  EXPECT_DOUBLE_EQ(t->height(), 7);
}

class PngSizeTest : public testing::Test {
 protected:
  // One file a test: ctest runs the tests of this fixture at the same time.
  std::string path_ =
      testing::TempDir() + "png_size_test-" + testing::UnitTest::GetInstance()->current_test_info()->name() + ".png";
  // The temporary stream closes at the end of the statement, so the bytes are on disk when the
  // reader opens the file. Each call replaces the earlier contents.
  void write(const std::string& bytes) { std::ofstream(path_, std::ios::binary) << bytes; }
  // Runs even when an ASSERT ends the test early, so no file is left behind.
  void TearDown() override { std::remove(path_.c_str()); }
};

TEST_F(PngSizeTest, ReadsTheHeaderAndRejectsOtherFiles) {
  const std::string sig("\x89PNG\r\n\x1a\n", 8);
  // The lengths are passed explicitly because the strings contain zero bytes, at which a plain
  // literal would end. The size comes right after the chunk's name, high byte first: 1 * 256 + 44
  // = 300 wide.
  const std::string ihdr = std::string("\0\0\0\x0dIHDR", 8) + std::string("\0\0\x01\x2c\0\0\0\x5a", 8);
  write(sig + ihdr + std::string(5, '\0'));
  auto s = pngSize(path_);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->width, 300);
  EXPECT_EQ(s->height, 90);

  // Ten bytes of the chunk end in the middle of the width, so the reader must notice a short read
  // and not use what it has.
  write(sig + ihdr.substr(0, 10));  // cut short
  EXPECT_FALSE(pngSize(path_));
  write("GIF89a this is no png at all...");
  EXPECT_FALSE(pngSize(path_));
  EXPECT_FALSE(pngSize(path_ + ".missing"));
}

TEST_F(PngSizeTest, ChunksAreWholeOnlyWhenEachIsCompleteAndRightUpToTheEnd) {
  const std::string whole = test::NewsServer::pictureOfSize(3, 2);
  // Signature (8), header chunk (25) and end chunk (12) make 45 bytes, so a longer file also has
  // picture data. The offsets counted from the end below rely on that.
  ASSERT_GT(whole.size(), 45u);
  std::string flipped = whole;
  flipped[flipped.size() - 20] = static_cast<char>(flipped[flipped.size() - 20] ^ 0x40);  // inside the data
  // Cutting 12 bytes removes just the end chunk and leaves complete chunks; cutting 16 also takes
  // the checksum of the chunk before it. The damaged file has the right lengths, so only a
  // checksum can give it away. A file that is no PNG passes, while one that cannot be opened does
  // not.
  const struct {
    const char* name;
    std::string bytes;
    bool whole;
  } cases[] = {
      {"a whole picture", whole, true},
      {"cut after its header chunk", whole.substr(0, 33), false},
      {"cut inside a chunk", whole.substr(0, whole.size() - 16), false},
      {"without its end chunk", whole.substr(0, whole.size() - 12), false},
      {"a damaged byte", flipped, false},
      {"the signature alone", whole.substr(0, 8), false},
      {"not a PNG: left to the decoder", "GIF89a this is no png at all...", true},
  };
  for (const auto& c : cases) {
    write(c.bytes);
    EXPECT_EQ(pngChunksWhole(path_), c.whole) << c.name;
  }
  EXPECT_FALSE(pngChunksWhole(path_ + ".missing"));
}

// The browser's pictures are lossless WebP under their PNG names: the size comes from
// the WebP header as cwebp writes it (the headers below are cwebp's, cut to 30 bytes).
TEST_F(PngSizeTest, ReadsWebpHeadersOfEachKindAndRejectsOthers) {
  // Joins 12 bytes of RIFF header, a 4-byte chunk name and 14 bytes of body into 30 bytes. The
  // names are padded to four characters, hence the space in "VP8 ".
  auto header = [](const char* chunk, const std::string& body) {
    return std::string("RIFF\x4e\0\0\0WEBP", 12) + chunk + body;
  };
  // The lossless and extended kinds store each side less one, so 300 by 90 is held as 299 and 89.
  // The lossy kind stores the sides as they are, here 3 and 5.
  const std::string lossless = header("VP8L", std::string("\x42\0\0\0\x2f\x2b\x41\x16\x10\x01\x80\x48\x04\xf6", 14));
  const std::string extended = header("VP8X", std::string("\x0a\0\0\0\x10\0\0\0\x2b\x01\0\x59\0\0", 14));
  const std::string lossy = header("VP8 ", std::string("\x48\0\0\0\xf0\x01\0\x9d\x01\x2a\x03\0\x05\0", 14));
  struct Case {
    const char* name;
    std::string bytes;
    std::optional<PngSize> size;
  };
  // The lossless size is complete after 25 bytes, so that cut still succeeds and 22 does not. The
  // extended kind needs all 30, so 28 is too short.
  const Case cases[] = {
      {"lossless", lossless, PngSize{300, 90}},
      {"lossless, all that is needed", lossless.substr(0, 25), PngSize{300, 90}},
      {"extended", extended, PngSize{300, 90}},
      {"lossy", lossy, PngSize{3, 5}},
      {"lossless cut short", lossless.substr(0, 22), std::nullopt},
      {"extended cut short", extended.substr(0, 28), std::nullopt},
      {"lossless without its signature byte", header("VP8L", std::string(14, '\x01')), std::nullopt},
      {"lossy without a key frame", header("VP8 ", std::string(14, '\0')), std::nullopt},
      {"another chunk", header("ALPH", std::string(14, '\x01')), std::nullopt},
      {"a RIFF file of another kind", std::string("RIFF\x4e\0\0\0WAVEfmt ", 16) + std::string(14, '\0'), std::nullopt},
      {"a PNG", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x2c\0\0\0\x5a", 24) + std::string(6, '\0'),
       std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    write(c.bytes);
    const auto s = webpSize(path_);
    // Stops here if only one of the two has a value, so that c.size is never read empty below.
    ASSERT_EQ(s.has_value(), c.size.has_value());
    if (s) {
      EXPECT_EQ(s->width, c.size->width);
      EXPECT_EQ(s->height, c.size->height);
      // On the desktop, whose pictures stay PNG, a WebP is no PNG.
      EXPECT_FALSE(pngSize(path_));
    }
  }
  EXPECT_FALSE(webpSize(path_ + ".missing"));
}

}  // namespace
}  // namespace mv
