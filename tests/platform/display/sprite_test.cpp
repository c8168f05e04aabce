/*
 * Pins down how image sheets cut frames and how sprites play sequences over them. The fixture
 * drives sprites with a Runtime on a fixed clock and logs each listener call as text, so a test
 * can compare both the order of phases and the frame shown at each. Frame numbers start at 1 and
 * come in two kinds: frame() counts within the sequence, sheetFrame() within the sheet.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/display/Display.h"
#include "platform/runtime/Runtime.h"

namespace mv {
namespace {

// Six 36 x 34 frames in two columns and three rows.
Ref<ImageSheet> starSheet() {
  return newImageSheet("art/star.png",
                       {.width = 36, .height = 34, .numFrames = 6, .sheetContentWidth = 72, .sheetContentHeight = 102});
}

TEST(ImageSheet, LaysFramesOutRowByRow) {
  auto sheet = starSheet();
  EXPECT_EQ(sheet->frameRect(1), (FrameRect{0, 0, 36, 34}));
  EXPECT_EQ(sheet->frameRect(2), (FrameRect{36, 0, 36, 34}));
  EXPECT_EQ(sheet->frameRect(3), (FrameRect{0, 34, 36, 34}));
  EXPECT_EQ(sheet->frameRect(6), (FrameRect{36, 68, 36, 34}));
  // Numbers outside 1..6 are held to the nearest end instead of failing.
  EXPECT_EQ(sheet->frameRect(0), sheet->frameRect(1));
  EXPECT_EQ(sheet->frameRect(9), sheet->frameRect(6));
}

class SpriteTest : public testing::Test {
 protected:
  Stage stage_{320, 480};
  Runtime runtime_{&stage_};
  std::vector<std::string> events_;

  Ref<Sprite> make(std::vector<SequenceData> seqs) {
    auto s = newSprite(stage_, starSheet(), std::move(seqs));
    s->addSpriteListener([this](const SpriteEvent& e) {
      // Indexed by the phase's numeric value, so the names must stay in the order of the enum.
      static constexpr const char* kNames[] = {"began", "next", "loop", "ended"};
      events_.push_back(std::string(kNames[static_cast<int>(e.phase)]) + ":" + std::to_string(e.target->frame()));
    });
    return s;
  }
};

TEST_F(SpriteTest, PlayOnceEndsOnItsLastFrameAndRewindsWithSetFrame) {
  // 3 frames over 300 ms: a new frame every 100 ms, counted from the first runtime frame.
  auto s = make({{.name = "pop", .start = 4, .count = 3, .time = 300, .loopCount = 1}});
  runtime_.advanceTo(10);
  s->play();
  EXPECT_EQ(s->sheetFrame(), 4);
  // The first runtime frame falls at 33.3 ms; 99 ms later the first 100 ms step is not yet over.
  runtime_.advanceTo(1000.0 / 30 + 99);
  EXPECT_EQ(s->frame(), 1);
  runtime_.advanceTo(1000);
  EXPECT_EQ(s->frame(), 3);
  EXPECT_EQ(s->sheetFrame(), 6);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(events_, (std::vector<std::string>{"began:1", "next:2", "next:3", "ended:3"}));

  s->setFrame(1);
  EXPECT_EQ(s->frameRect(), starSheet()->frameRect(4));
  events_.clear();
  s->play();
  runtime_.advanceTo(2000);
  EXPECT_EQ(events_.back(), "ended:3");
}

TEST_F(SpriteTest, LoopsForeverAndSwitchesSequences) {
  auto s = make({{.name = "star_gleam", .start = 1, .count = 6, .time = 500, .loopCount = 0},
                 {.name = "still", .frames = {2, 5}}});
  s->play();
  runtime_.advanceTo(1000.0 / 30 * 32);  // 1033 ms after the first frame
  EXPECT_TRUE(s->isPlaying());
  // A pass takes 500 ms, so within 1033 ms the sequence wraps twice, at 500 and at 1000.
  EXPECT_EQ(std::count(events_.begin(), events_.end(), "loop:1"), 2);

  s->setSequence("still");
  EXPECT_EQ(s->sequence(), "still");
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->sheetFrame(), 2);
  // The second entry of {2, 5}, hence sheet frame 5.
  s->setFrame(2);
  EXPECT_EQ(s->sheetFrame(), 5);
  s->setSequence("nonexistent");
  EXPECT_EQ(s->sequence(), "still");
}

TEST_F(SpriteTest, WithoutATimeItMovesOneFramePerRuntimeFrame) {
  auto s = make({{.name = "all", .start = 1, .count = 6}});
  s->play();
  runtime_.advanceTo(1000.0 / 30 * 4);  // the first frame starts it, three more advance it
  EXPECT_EQ(s->frame(), 4);
}

TEST_F(SpriteTest, AListenerMayRemoveTheSpriteWhenItEnds) {
  auto s = make({{.name = "pop", .count = 2, .time = 100, .loopCount = 1}});
  s->addSpriteListener([](const SpriteEvent& e) {
    if (e.phase == SpriteEvent::Phase::Ended) e.target->removeSelf();
  });
  std::weak_ptr<Sprite> weak = s;
  s->play();
  // With the test's own reference gone, removeSelf in the listener can drop the last owner while
  // the event is still being delivered. The weak pointer shows that nothing keeps the sprite alive
  // afterwards.
  s.reset();
  runtime_.advanceTo(1000);
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(events_.back(), "ended:2");
}

}  // namespace
}  // namespace mv
