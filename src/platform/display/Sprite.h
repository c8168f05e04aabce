#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/display/Group.h"

namespace mv {

// Source rectangle in sheet pixels.
struct FrameRect {
  int x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const FrameRect&, const FrameRect&) = default;
};

struct ImageSheetOptions {
  int width = 0;  // one frame, pixels
  int height = 0;
  int numFrames = 0;
  int sheetContentWidth = 0;  // the whole sheet, pixels
  int sheetContentHeight = 0;
};

// Frames of equal size laid out row by row from the top left. The renderer draws the
// sheet file as named (no variant): frame rectangles are in that file's pixels.
class ImageSheet {
 public:
  ImageSheet(std::string file, const ImageSheetOptions& options);

  const std::string& file() const { return file_; }
  int frameWidth() const { return opt_.width; }
  int frameHeight() const { return opt_.height; }
  int numFrames() const { return opt_.numFrames; }
  int sheetContentWidth() const { return opt_.sheetContentWidth; }
  int sheetContentHeight() const { return opt_.sheetContentHeight; }
  // Frame n (1-based, clamped to 1..numFrames).
  FrameRect frameRect(int n) const;

 private:
  std::string file_;
  ImageSheetOptions opt_;
};

Ref<ImageSheet> newImageSheet(const std::string& file, const ImageSheetOptions& options);

struct SequenceData {
  std::string name;
  int start = 1;  // first sheet frame, 1-based
  int count = 1;
  double time = 0;          // ms for one pass through the frames; 0 = one frame per runtime frame
  int loopCount = 0;        // passes before it ends; 0 = forever
  std::vector<int> frames;  // explicit sheet frames; when set, start/count are ignored
};

struct SpriteEvent {
  enum class Phase { Began, Next, Loop, Ended };
  Phase phase;
  class Sprite* target = nullptr;
};
using SpriteListener = std::function<void(const SpriteEvent&)>;

// An animation of a sheet's frames, advanced by the runtime's frames while the sprite
// is in a stage's tree. Its natural size is the sheet's frame size.
class Sprite : public DisplayObject {
 public:
  Sprite(Ref<ImageSheet> sheet, std::vector<SequenceData> sequences);

  // Switches to a named sequence at its first frame and stops; unknown names are ignored.
  void setSequence(const std::string& sequence);
  void play();
  void pause();
  // Frame n of the current sequence (1-based, clamped); the play state is kept.
  void setFrame(int n);

  const std::string& sequence() const;
  int frame() const { return frame_; }  // 1-based within the sequence
  int sheetFrame() const;               // 1-based within the sheet
  int numFrames() const;                // of the current sequence
  bool isPlaying() const { return playing_; }
  const ImageSheet& sheet() const { return *sheet_; }
  const Ref<ImageSheet>& sheetRef() const { return sheet_; }
  FrameRect frameRect() const { return sheet_->frameRect(sheetFrame()); }

  ListenerId addSpriteListener(SpriteListener fn);
  void removeSpriteListener(ListenerId id);

  double width() const override { return sheet_->frameWidth(); }
  double height() const override { return sheet_->frameHeight(); }
  Bounds localBox() const override { return anchoredBox(width(), height()); }

  // Advances the animation to nowMs (called by the stage once per runtime frame).
  void step(double nowMs);

 private:
  const SequenceData* current() const;
  void emit(SpriteEvent::Phase phase);

  Ref<ImageSheet> sheet_;
  std::vector<SequenceData> sequences_;
  std::size_t seq_ = 0;
  int frame_ = 1;
  int loopsDone_ = 0;
  bool playing_ = false;
  bool justStarted_ = false;
  bool finished_ = false;
  std::uint64_t generation_ = 0;  // bumped by every state change, to stop a step midway
  double elapsed_ = 0;            // ms into the current frame
  double lastStep_ = -1;
  ListenerId nextListenerId_ = 1;
  std::vector<std::pair<ListenerId, std::shared_ptr<SpriteListener>>> listeners_;
};

// A sprite with the first sequence selected and not playing.
Ref<Sprite> newSprite(Group& parent, Ref<ImageSheet> sheet, std::vector<SequenceData> sequences);

}  // namespace mv
