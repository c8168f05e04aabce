/*
 * Maps frame numbers to rectangles on a sheet and plays sequences of them over time. play() marks
 * the sprite as running and announces it; step(), given the runtime's clock, moves frame_ forward
 * and sends Next, Loop or Ended. Listeners run inside step() and may call back into the sprite, so
 * step() compares generation_ on each pass and stops once it differs.
 */
#include "platform/display/Sprite.h"

#include <algorithm>

namespace mv {

ImageSheet::ImageSheet(std::string file, const ImageSheetOptions& options) : file_(std::move(file)), opt_(options) {
  opt_.width = std::max(0, opt_.width);
  opt_.height = std::max(0, opt_.height);
  // At least one frame, so the clamp in frameRect has a valid range.
  opt_.numFrames = std::max(1, opt_.numFrames);
}

FrameRect ImageSheet::frameRect(int n) const {
  n = std::clamp(n, 1, opt_.numFrames) - 1;
  // A 128-pixel sheet of 32-pixel frames has 4 columns, so frame 6 becomes index 5 at column 1,
  // row 1. Zero width gets one column to avoid dividing by it.
  const int cols = opt_.width > 0 ? std::max(1, opt_.sheetContentWidth / opt_.width) : 1;
  return {(n % cols) * opt_.width, (n / cols) * opt_.height, opt_.width, opt_.height};
}

Ref<ImageSheet> newImageSheet(const std::string& file, const ImageSheetOptions& options) {
  return std::make_shared<ImageSheet>(file, options);
}

Sprite::Sprite(Ref<ImageSheet> sheet, std::vector<SequenceData> sequences)
    : DisplayObject(ObjectKind::Sprite), sheet_(std::move(sheet)), sequences_(std::move(sequences)) {
  if (!sheet_) sheet_ = std::make_shared<ImageSheet>("", ImageSheetOptions{});
  // current() indexes sequences_ unchecked, so the list must never be empty.
  if (sequences_.empty()) sequences_.push_back({"default", 1, sheet_->numFrames(), 0, 0, {}});
  for (auto& s : sequences_) s.count = std::max(1, s.count);
}

const SequenceData* Sprite::current() const { return &sequences_[seq_]; }

const std::string& Sprite::sequence() const { return current()->name; }

int Sprite::numFrames() const {
  const SequenceData* s = current();
  return s->frames.empty() ? s->count : static_cast<int>(s->frames.size());
}

int Sprite::sheetFrame() const {
  const SequenceData* s = current();
  if (!s->frames.empty()) return s->frames[static_cast<std::size_t>(frame_ - 1)];
  return s->start + frame_ - 1;
}

void Sprite::setSequence(const std::string& sequence) {
  for (std::size_t i = 0; i < sequences_.size(); ++i) {
    if (sequences_[i].name != sequence) continue;
    seq_ = i;
    frame_ = 1;
    loopsDone_ = 0;
    elapsed_ = 0;
    playing_ = false;
    ++generation_;
    return;
  }
}

void Sprite::play() {
  if (playing_) return;
  if (finished_) {
    finished_ = false;
    loopsDone_ = 0;
  }
  playing_ = true;
  justStarted_ = true;
  ++generation_;
  // Sent last, so a listener that pauses or changes the sequence at once is not overwritten.
  emit(SpriteEvent::Phase::Began);
}

void Sprite::pause() {
  playing_ = false;
  ++generation_;
}

void Sprite::setFrame(int n) {
  frame_ = std::clamp(n, 1, numFrames());
  elapsed_ = 0;
  loopsDone_ = 0;
  finished_ = false;
  ++generation_;
}

ListenerId Sprite::addSpriteListener(SpriteListener fn) {
  const ListenerId id = nextListenerId_++;
  // An empty function gets an id but is not stored, since calling it would throw.
  if (fn) listeners_.emplace_back(id, std::make_shared<SpriteListener>(std::move(fn)));
  return id;
}

void Sprite::removeSpriteListener(ListenerId id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void Sprite::emit(SpriteEvent::Phase phase) {
  auto keep = weak_from_this().lock();  // a listener may remove the sprite
  // Iterating a copy lets listeners add or remove others; one removed midway still gets this
  // event.
  std::vector<std::shared_ptr<SpriteListener>> snapshot;
  snapshot.reserve(listeners_.size());
  for (const auto& l : listeners_) snapshot.push_back(l.second);
  const SpriteEvent e{phase, this};
  for (const auto& l : snapshot) (*l)(e);
}

void Sprite::step(double nowMs) {
  const double dt = lastStep_ < 0 ? 0 : std::max(0.0, nowMs - lastStep_);
  // Updated even while paused, so the paused time is not played back on resuming.
  lastStep_ = nowMs;
  if (!playing_) return;
  if (justStarted_) {  // the first frame is shown from this step on
    justStarted_ = false;
    elapsed_ = 0;
    return;
  }
  const SequenceData& s = *current();
  const int n = numFrames();
  // With no time given the animation moves one frame per runtime frame.
  const double frameMs = s.time > 0 ? s.time / n : 0;
  elapsed_ += dt;
  const std::uint64_t gen = generation_;
  int guard = 10000;
  // At 100 ms a frame, elapsed_ of 250 moves two frames and keeps 50. guard caps the frames moved
  // in one step.
  while (playing_ && gen == generation_ && guard-- > 0) {
    if (frameMs > 0) {
      if (elapsed_ + 1e-9 < frameMs) break;
      elapsed_ -= frameMs;
    } else if (elapsed_ <= 0) {
      break;
    } else {
      // Zeroed so that the next pass breaks out after this one frame.
      elapsed_ = 0;
    }
    if (frame_ < n) {
      ++frame_;
      emit(SpriteEvent::Phase::Next);
    } else {
      ++loopsDone_;
      if (s.loopCount > 0 && loopsDone_ >= s.loopCount) {
        // Cleared before Ended goes out, so that a listener can call play() to start again.
        playing_ = false;
        finished_ = true;
        elapsed_ = 0;
        emit(SpriteEvent::Phase::Ended);
        break;
      }
      frame_ = 1;
      emit(SpriteEvent::Phase::Loop);
    }
  }
}

Ref<Sprite> newSprite(Group& parent, Ref<ImageSheet> sheet, std::vector<SequenceData> sequences) {
  auto s = std::make_shared<Sprite>(std::move(sheet), std::move(sequences));
  parent.insert(s);
  return s;
}

}  // namespace mv
