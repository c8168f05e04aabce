// The kit's button and label: pressed look, capture of the touch, callbacks, caption
// layers and label alignment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/Anchor.h"
#include "kit/Ui.h"

namespace mv {
namespace {

using Phase = TouchEvent::Phase;

// Stands in for reading picture files: "art/missing.png" has no size and any other name is 100 by
// 40. Button bounds in these tests follow from that size, so changing it moves the edges they
// check.
ui::ImageSource fixedSizes() {
  ui::ImageSource s;
  s.size = [](const std::string& file) -> std::optional<PngSize> {
    if (file == "art/missing.png") return std::nullopt;
    return PngSize{100, 40};
  };
  return s;
}

// The callbacks made by params() append to calls, which lets a test check both which callbacks ran
// and in what order. They capture this, so a button built from them must not be touched after the
// fixture is gone.
struct ButtonFixture : ::testing::Test {
  Stage stage{320, 568};
  ui::ImageSource images = fixedSizes();
  std::vector<std::string> calls;

  // With withOver false the over file stays unset, which gives a button that has no pressed
  // picture. Both callbacks return true, meaning the touch was handled.
  ui::ButtonParams params(bool withOver = true) {
    ui::ButtonParams p;
    p.defaultFile = "art/button.png";
    if (withOver) p.over = "art/button_down.png";
    p.x = 160;
    p.y = 100;  // the button covers x 110..210, y 80..120
    p.onPress = [this](const TouchEvent&) {
      calls.push_back("press");
      return true;
    };
    p.onRelease = [this](const TouchEvent&) {
      calls.push_back("release");
      return true;
    };
    return p;
  }
  // Uses touch id 1 throughout, so successive calls are one finger going down, moving and lifting.
  // A test with a second finger calls stage.dispatchTouch itself.
  void touch(Phase ph, double x, double y) { stage.dispatchTouch(ph, 1, x, y); }
};

TEST_F(ButtonFixture, SlidingOffAndEndingOutsideCallsNoRelease) {
  auto b = ui::newButton(stage, images, params());
  touch(Phase::Began, 160, 100);
  EXPECT_TRUE(b->isFocus);
  EXPECT_TRUE(b->overImage->isVisible);
  EXPECT_FALSE(b->defaultImage->isVisible);
  // (300, 300) lies outside the button, yet the move still reaches it because the press captured
  // the touch. The normal look comes back while the finger is away.
  touch(Phase::Moved, 300, 300);
  EXPECT_FALSE(b->overImage->isVisible);
  EXPECT_TRUE(b->defaultImage->isVisible);
  touch(Phase::Ended, 300, 300);
  // Only the press is recorded: ending outside drops the focus without calling onRelease.
  EXPECT_EQ(calls, (std::vector<std::string>{"press"}));
  EXPECT_FALSE(b->isFocus);
  EXPECT_TRUE(b->defaultImage->isVisible);
  EXPECT_FALSE(b->overImage->isVisible);
}

TEST_F(ButtonFixture, SlidingOffAndBackOnThenEndingInsideReleases) {
  auto b = ui::newButton(stage, images, params());
  touch(Phase::Began, 160, 100);
  touch(Phase::Moved, 20, 20);
  EXPECT_TRUE(b->defaultImage->isVisible);
  // (150, 90) is within 110..210 and 80..120, so the pressed look returns. Sliding off must
  // therefore not end the press, or the release below would be lost.
  touch(Phase::Moved, 150, 90);
  EXPECT_TRUE(b->overImage->isVisible);
  touch(Phase::Ended, 150, 90);
  EXPECT_EQ(calls, (std::vector<std::string>{"press", "release"}));
}

TEST_F(ButtonFixture, CancelledTouchCallsNoReleaseEvenInside) {
  auto b = ui::newButton(stage, images, params());
  touch(Phase::Began, 160, 100);
  // The touch is cancelled at the button's centre, so the position alone would allow a release;
  // the phase has to rule it out.
  touch(Phase::Cancelled, 160, 100);
  EXPECT_EQ(calls, (std::vector<std::string>{"press"}));
  EXPECT_FALSE(b->isFocus);
}

TEST_F(ButtonFixture, EdgesCountAsInside) {
  auto b = ui::newButton(stage, images, params());
  // The four corners come from the centre (160, 100) plus or minus half the size, 50 and 20. The
  // bounds are inclusive, so x 210 is inside and 210.01 is not.
  for (auto [x, y] : std::vector<std::pair<double, double>>{{110, 80}, {210, 120}, {110, 120}, {210, 80}}) {
    EXPECT_TRUE(b->isInside(x, y)) << x << "," << y;
  }
  EXPECT_FALSE(b->isInside(210.01, 100));
  touch(Phase::Began, 160, 100);
  touch(Phase::Ended, 210, 120);
  EXPECT_EQ(calls.back(), "release");
}

TEST_F(ButtonFixture, WithoutOverImageStillCallsBack) {
  auto b = ui::newButton(stage, images, params(false));
  // Without an over file overImage is null, so code that swaps the two pictures has to check it.
  // The default picture then stays visible even while pressed.
  EXPECT_EQ(b->overImage, nullptr);
  touch(Phase::Began, 160, 100);
  EXPECT_TRUE(b->defaultImage->isVisible);
  touch(Phase::Ended, 160, 100);
  EXPECT_EQ(calls, (std::vector<std::string>{"press", "release"}));
}

// params() still sets onPress and onRelease here; once onEvent is given, neither may run, which
// the empty calls list confirms.
TEST_F(ButtonFixture, OnEventReplacesPressAndRelease) {
  auto p = params();
  p.id = "go";
  std::vector<std::string> events;
  p.onEvent = [&](const ui::ButtonEvent& e) {
    events.push_back(e.phase + ":" + e.id.value_or(""));
    return true;
  };
  // The returned pointer is dropped, yet the touches below still reach the button: being on the
  // stage is enough to keep it alive.
  ui::newButton(stage, images, p);
  touch(Phase::Began, 160, 100);
  touch(Phase::Ended, 160, 100);
  EXPECT_EQ(events, (std::vector<std::string>{"press:go", "release:go"}));
  EXPECT_TRUE(calls.empty());
}

// The touch ends at (10, 500), far from the button. The capture must still bring the Ended phase
// to the button's other listeners, or a screen waiting for the finger to lift would never hear of
// it.
TEST_F(ButtonFixture, CapturedTouchEndingOutsideStillReachesScreenHandlers) {
  auto b = ui::newButton(stage, images, params());
  int screenEnds = 0;
  b->addTouchListener([&](const TouchEvent& e) {
    if (e.phase == Phase::Ended) ++screenEnds;
    return true;
  });
  touch(Phase::Began, 160, 100);
  touch(Phase::Ended, 10, 500);
  EXPECT_EQ(screenEnds, 1);
}

TEST_F(ButtonFixture, OnlyTheTouchThatPressedItReleasesIt) {
  auto b = ui::newButton(stage, images, params());
  int screenEnds = 0;
  ui::onTouchEnded(*b, [&] { ++screenEnds; });
  stage.dispatchTouch(Phase::Began, 1, 160, 100);
  // Touch 2 goes down and up inside the button while touch 1 holds it. Its end must neither call
  // release, nor clear isFocus, nor reach the onTouchEnded handler.
  stage.dispatchTouch(Phase::Began, 2, 170, 100);
  stage.dispatchTouch(Phase::Ended, 2, 170, 100);
  EXPECT_EQ(calls, (std::vector<std::string>{"press"})) << "the second finger neither presses nor releases";
  EXPECT_EQ(screenEnds, 0);
  EXPECT_TRUE(b->isFocus);
  stage.dispatchTouch(Phase::Ended, 1, 160, 100);
  EXPECT_EQ(calls, (std::vector<std::string>{"press", "release"}));
  EXPECT_EQ(screenEnds, 1);
  EXPECT_FALSE(b->isFocus);
}

TEST_F(ButtonFixture, HandledUnlessCallbackDeclines) {
  bool below = false;
  // Made before the button, so the button is drawn over it and gets the touch first. The
  // rectangle's listener runs only if the button lets the touch through.
  auto under = newRect(stage, 160, 100, 320, 200);
  under->addTouchListener([&](const TouchEvent&) {
    below = true;
    return true;
  });
  auto p = params();
  p.onPress = [](const TouchEvent&) { return false; };  // a callback that returns nothing
  ui::newButton(stage, images, p);
  touch(Phase::Began, 160, 100);
  EXPECT_TRUE(below);

  below = false;
  auto q = params();
  q.onPress = nullptr;
  q.onRelease = nullptr;
  q.y = 300;
  ui::newButton(stage, images, q);
  touch(Phase::Began, 160, 300);
  EXPECT_FALSE(below) << "a button without callbacks keeps its touches";
}

// Grey 127 still counts as dark and grey 128 as bright, which pins the threshold between them.
// Yellow is bright although its blue is 0, so a single low component does not make a caption dark.
TEST(Caption, EmbossLayersFollowTheCaptionBrightness) {
  Stage stage{320, 568};
  struct Case {
    ui::Rgba color;
    double highlightAlpha, shadowAlpha;
  };
  for (const Case& c : {Case{{0, 0, 0, 255}, 140, 20}, Case{{127, 127, 127, 255}, 140, 20},
                        Case{{128, 128, 128, 255}, 20, 128}, Case{{255, 255, 0, 255}, 20, 128}}) {
    ui::ButtonParams p;
    p.defaultFile = "art/b.png";
    p.text = "GO";
    p.textColor = c.color;
    p.emboss = true;
    p.offset = 2;
    auto b = ui::newButton(stage, fixedSizes(), p);
    ASSERT_NE(b->highlight, nullptr);
    // Colour components are stored as 0..1, so alpha is scaled back to 0..255 before the
    // comparison.
    EXPECT_NEAR(b->highlight->color.a * 255, c.highlightAlpha, 1e-9);
    EXPECT_NEAR(b->shadow->color.a * 255, c.shadowAlpha, 1e-9);
    // The layers follow the caption's offset of 2: the highlight is 1.5 further down at 3.5, and
    // the shadow is 1 higher at 1.
    EXPECT_DOUBLE_EQ(b->highlight->x, 1.5);
    EXPECT_DOUBLE_EQ(b->highlight->y, 3.5);
    EXPECT_DOUBLE_EQ(b->shadow->x, -1);
    EXPECT_DOUBLE_EQ(b->shadow->y, 1);
    EXPECT_DOUBLE_EQ(b->caption->y, 2);
    // Drawing order: images, highlight, shadow, caption last.
    EXPECT_EQ(b->indexOf(b->caption.get()), static_cast<int>(b->numChildren()) - 1);
    EXPECT_LT(b->indexOf(b->highlight.get()), b->indexOf(b->shadow.get()));
  }
}

TEST(Caption, DefaultsAreBoldWhiteSize20) {
  Stage stage{320, 568};
  ui::ButtonParams p;
  p.defaultFile = "art/b.png";
  p.text = "OK";
  auto b = ui::newButton(stage, fixedSizes(), p);
  EXPECT_EQ(b->caption->font, ui::kSystemBoldFont);
  EXPECT_DOUBLE_EQ(b->caption->size, 20);
  EXPECT_EQ(b->caption->color, (Color{1, 1, 1, 1}));
  // Emboss was not asked for, so the highlight layer is not created and its pointer stays null.
  EXPECT_EQ(b->highlight, nullptr);
}

// A missing file must not stop a screen from being built: the object still exists, keeps its file
// name and takes a fixed size, and one log line is written.
TEST(Image, MissingFileIsLoggedAndGetsAPlaceholderSize) {
  Stage stage{320, 568};
  std::vector<std::string> lines;
  ui::ImageSource s = fixedSizes();
  s.log = [&](const std::string& l) { lines.push_back(l); };
  auto img = ui::newImageRectNoDimensions(stage, s, "art/missing.png");
  EXPECT_EQ(img->file(), "art/missing.png");
  EXPECT_DOUBLE_EQ(img->width(), ui::kMissingImageSize);
  ASSERT_EQ(lines.size(), 1u);
  auto ok = ui::newImageRectNoDimensions(stage, s, "art/x.png");
  EXPECT_DOUBLE_EQ(ok->width(), 100);
  EXPECT_DOUBLE_EQ(ok->height(), 40);
}

TEST(Label, AlignmentKeepsItsEdgeAfterSetText) {
  Stage stage{320, 568};
  for (const std::string align : {"left", "right", "center"}) {
    ui::LabelParams p;
    // The box starts at (20, 50) and is 200 wide, so its left edge is 20, its right edge 220 and
    // its middle 120. The longer text must keep the edge its alignment names, and the top stays at
    // 50 for all three.
    p.bounds = {20, 50, 200, 30};
    p.text = "Hi";
    p.align = align;
    auto l = ui::newLabel(stage, p);
    l->setText(std::string("A much longer text"));
    const Bounds b = l->text->contentBounds();
    EXPECT_NEAR(b.yMin, 50, 1e-9) << align;
    if (align == "left") {
      EXPECT_NEAR(b.xMin, 20, 1e-9);
    }
    if (align == "right") {
      EXPECT_NEAR(b.xMax, 220, 1e-9);
    }
    if (align == "center") {
      EXPECT_NEAR((b.xMin + b.xMax) / 2, 120, 1e-9);
    }
    // No value means "leave the text alone", which differs from setting an empty string.
    l->setText(std::nullopt);
    EXPECT_EQ(l->text->text, "A much longer text");
  }
}

TEST(Label, SetTextColorDefaultsMissingComponentsTo255) {
  Stage stage{320, 568};
  ui::LabelParams p;
  p.bounds = {0, 0, 100, 20};
  p.text = "x";
  auto l = ui::newLabel(stage, p);
  // Components come in as 0..255 and are stored as 0..1: the absent green becomes 255 and so 1,
  // blue 51 / 255 is 0.2, and the omitted alpha gives 1.
  l->setTextColor(0, std::nullopt, 51);
  EXPECT_EQ(l->text->color, (Color{0, 1, 0.2, 1}));
}

// An anchor is a fraction of the object's size: 0 is left or top, 0.5 the middle, 1 right or
// bottom. Reusing one rectangle shows that each call overwrites both fractions.
TEST(Anchor, NineOperationsSetFractions) {
  Rect r(10, 10);
  anchor::BottomRight(r);
  EXPECT_EQ(std::make_pair(r.anchorX, r.anchorY), std::make_pair(1.0, 1.0));
  anchor::TopCenter(r);
  EXPECT_EQ(std::make_pair(r.anchorX, r.anchorY), std::make_pair(0.5, 0.0));
  anchor::CenterLeft(r);
  EXPECT_EQ(std::make_pair(r.anchorX, r.anchorY), std::make_pair(0.0, 0.5));
}

}  // namespace
}  // namespace mv
