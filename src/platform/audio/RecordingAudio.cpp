/*
 * Simulates a sound device without output: it logs the calls made to it and works out from a clock
 * which channels are still busy. Time moves only through tick(); the other methods bring a channel
 * up to date with settle() before they read its state. A SoundId is an index into files_ and
 * durations_, which grow together and are never reordered, so ids stay valid.
 */
#include "platform/audio/Audio.h"

#include <algorithm>

namespace mv {

// At least one channel is made, even when zero or a negative count is asked for.
RecordingAudio::RecordingAudio(DurationLookup durationOf, int channels)
    : durationOf_(std::move(durationOf)), channels_(static_cast<size_t>(std::max(channels, 1))) {}

void RecordingAudio::record(AudioCall::Op op, const std::string& file, int channel, int loops) {
  // The oldest half goes once the record holds twice what it keeps.
  if (calls_.size() >= 2 * kKeptCalls) calls_.erase(calls_.begin(), calls_.begin() + kKeptCalls);
  calls_.push_back(AudioCall{op, file, channel, loops, nowMs_});
}

SoundId RecordingAudio::load(const std::string& file) {
  // A file already loaded gives back its first id, with no new log entry and no second duration
  // lookup.
  auto it = std::find(files_.begin(), files_.end(), file);
  if (it != files_.end()) return static_cast<SoundId>(it - files_.begin());
  files_.push_back(file);
  durations_.push_back(durationOf_ ? durationOf_(file) : std::nullopt);
  record(AudioCall::Op::Load, file, -1, 0);
  return static_cast<SoundId>(files_.size() - 1);
}

std::string RecordingAudio::fileOf(SoundId sound) const {
  if (sound < 0 || sound >= static_cast<SoundId>(files_.size())) return {};
  return files_[static_cast<size_t>(sound)];
}

bool RecordingAudio::validChannel(int channel) const {
  return channel >= 0 && channel < static_cast<int>(channels_.size());
}

void RecordingAudio::settle(Channel& ch) {
  // Charges the time since lastMs to the sound and frees the channel when none is left: 500 ms
  // remaining, last settled at 1000 and now 1200, leaves 300.
  if (ch.sound == kNoSound) return;
  if (!ch.paused && ch.remainingMs) {
    *ch.remainingMs -= nowMs_ - ch.lastMs;
    if (*ch.remainingMs <= 0) ch = Channel{};
  }
  // Moved forward for paused sounds too, so time spent paused is never charged after resume().
  ch.lastMs = nowMs_;
}

void RecordingAudio::tick(double nowMs) {
  // The clock never runs backwards; an earlier nowMs would otherwise give sounds time back in
  // settle().
  nowMs_ = std::max(nowMs_, nowMs);
  for (auto& ch : channels_) settle(ch);
}

int RecordingAudio::findFreeChannel() {
  for (size_t i = 0; i < channels_.size(); ++i) {
    settle(channels_[i]);
    if (channels_[i].sound == kNoSound) return static_cast<int>(i);
  }
  return -1;
}

int RecordingAudio::play(SoundId sound, int loops) {
  // An empty name means an unknown id. That case and a lack of free channels are logged here as
  // Play with channel -1; a play that goes ahead is logged by playOnChannel().
  int channel = fileOf(sound).empty() ? -1 : findFreeChannel();
  if (channel < 0) {
    record(AudioCall::Op::Play, fileOf(sound), -1, loops);
    return -1;
  }
  return playOnChannel(channel, sound, loops);
}

int RecordingAudio::playOnChannel(int channel, SoundId sound, int loops) {
  const std::string file = fileOf(sound);
  if (file.empty() || !validChannel(channel)) {
    record(AudioCall::Op::PlayOnChannel, file, -1, loops);
    return -1;
  }
  Channel ch;
  ch.sound = sound;
  ch.lastMs = nowMs_;
  if (loops >= 0) {
    const auto& once = durations_[static_cast<size_t>(sound)];
    // loops counts the repeats after the first pass, so a 300 ms sound with loops 2 lasts 900 ms.
    // An unknown duration counts as 0, and the settle() below then frees the channel at once.
    // Negative loops set no remaining time, so nothing here runs out.
    ch.remainingMs = once ? *once * (loops + 1) : 0.0;
  }
  channels_[static_cast<size_t>(channel)] = ch;
  record(AudioCall::Op::PlayOnChannel, file, channel, loops);
  settle(channels_[static_cast<size_t>(channel)]);
  return channel;
}

SoundId RecordingAudio::soundOn(int channel) {
  if (!validChannel(channel)) return kNoSound;
  settle(channels_[static_cast<size_t>(channel)]);
  return channels_[static_cast<size_t>(channel)].sound;
}

void RecordingAudio::pause(int channel) {
  record(AudioCall::Op::Pause, {}, channel, 0);
  // soundOn() settles the channel first, so the time played up to now is charged before the paused
  // flag stops the count.
  if (soundOn(channel) == kNoSound) return;
  channels_[static_cast<size_t>(channel)].paused = true;
}

void RecordingAudio::resume(int channel) {
  record(AudioCall::Op::Resume, {}, channel, 0);
  if (soundOn(channel) == kNoSound) return;
  auto& ch = channels_[static_cast<size_t>(channel)];
  ch.paused = false;
  ch.lastMs = nowMs_;
}

void RecordingAudio::stop(int channel) {
  record(AudioCall::Op::Stop, {}, channel, 0);
  if (validChannel(channel)) channels_[static_cast<size_t>(channel)] = Channel{};
}

bool RecordingAudio::isPlaying(int channel) {
  return soundOn(channel) != kNoSound && !channels_[static_cast<size_t>(channel)].paused;
}

bool RecordingAudio::isPaused(int channel) {
  return soundOn(channel) != kNoSound && channels_[static_cast<size_t>(channel)].paused;
}

}  // namespace mv
