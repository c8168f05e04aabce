/*
 * Forwards audio calls to one of two backends: the recording one until openDevice() succeeds, the
 * mixer from then on. Sound ids handed to callers are indices into files_, so they stay valid
 * across the switch, and onDevice() translates them for the mixer. openDevice() loads the files
 * known so far and carries over the held channels before device_ is set.
 */
#include "platform/audio/LateAudio.h"

#include <algorithm>

#include "platform/audio/MixerAudio.h"

namespace mv {

LateAudio::LateAudio(SoundPathResolver resolve) : resolve_(std::move(resolve)) {}

LateAudio::~LateAudio() = default;

void LateAudio::openDevice() {
  if (tried_) return;
  // Set before the attempt, so a device that fails to open is not tried again and waiting_ goes on
  // serving the calls.
  tried_ = true;
  auto mixer = std::make_unique<MixerAudio>(resolve_);
  if (!mixer->ok()) return;
  // A failed load still stores its kNoSound, which keeps deviceIds_ aligned with files_ by index.
  for (std::size_t i = 0; i < files_.size(); ++i)
    deviceIds_.push_back(streams_[i] ? mixer->loadStream(files_[i]) : mixer->load(files_[i]));
  // What holds a channel now loops forever: it goes on where it is.
  for (int ch = 0; ch < waiting_.channelCount() && ch < mixer->channelCount(); ++ch) {
    const SoundId sound = waiting_.soundOn(ch);
    if (sound == kNoSound) continue;
    const bool paused = waiting_.isPaused(ch);
    if (mixer->playOnChannel(ch, deviceIds_[static_cast<std::size_t>(sound)], -1) == ch && paused) mixer->pause(ch);
  }
  // Comes last: from here the other methods stop consulting waiting_, whose channels were read
  // above.
  device_ = std::move(mixer);
}

SoundId LateAudio::add(const std::string& file, bool stream) {
  if (device_) {
    auto it = std::find(files_.begin(), files_.end(), file);
    if (it != files_.end()) return static_cast<SoundId>(it - files_.begin());
    // A file that fails here is not recorded, so a later call with it tries again.
    const SoundId id = stream ? device_->loadStream(file) : device_->load(file);
    if (id == kNoSound) return kNoSound;
    files_.push_back(file), streams_.push_back(stream), deviceIds_.push_back(id);
    return static_cast<SoundId>(files_.size() - 1);
  }
  const SoundId id = waiting_.load(file);  // ids follow the order of first loads, as ours do
  // Only a new file gets an id equal to the current size: with two files known, a third gets 2,
  // while a repeat gets 0 or 1 and adds nothing.
  if (static_cast<std::size_t>(id) == files_.size()) files_.push_back(file), streams_.push_back(stream);
  return id;
}

SoundId LateAudio::load(const std::string& file) { return add(file, false); }

SoundId LateAudio::loadStream(const std::string& file) { return add(file, true); }

SoundId LateAudio::onDevice(SoundId sound) const {
  if (sound < 0 || sound >= static_cast<SoundId>(deviceIds_.size())) return kNoSound;
  return deviceIds_[static_cast<std::size_t>(sound)];
}

int LateAudio::play(SoundId sound, int loops) {
  return device_ ? device_->play(onDevice(sound), loops) : waiting_.play(sound, loops);
}

int LateAudio::findFreeChannel() { return device_ ? device_->findFreeChannel() : waiting_.findFreeChannel(); }

int LateAudio::playOnChannel(int channel, SoundId sound, int loops) {
  return device_ ? device_->playOnChannel(channel, onDevice(sound), loops)
                 : waiting_.playOnChannel(channel, sound, loops);
}

void LateAudio::pause(int channel) { device_ ? device_->pause(channel) : waiting_.pause(channel); }

void LateAudio::resume(int channel) { device_ ? device_->resume(channel) : waiting_.resume(channel); }

void LateAudio::stop(int channel) { device_ ? device_->stop(channel) : waiting_.stop(channel); }

bool LateAudio::isPlaying(int channel) { return device_ ? device_->isPlaying(channel) : waiting_.isPlaying(channel); }

bool LateAudio::isPaused(int channel) { return device_ ? device_->isPaused(channel) : waiting_.isPaused(channel); }

int LateAudio::channelCount() const { return device_ ? device_->channelCount() : waiting_.channelCount(); }

void LateAudio::tick(double nowMs) { device_ ? device_->tick(nowMs) : waiting_.tick(nowMs); }

}  // namespace mv
