#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"

namespace mv {

// Audio whose sound device opens when openDevice() is called (a window calls it once
// its first frame is on show), so that opening it costs the launch nothing. Until
// then it keeps the channels as the recording backend does, sounds taking no time:
// what loops forever (the music) holds its channel and starts on the device when it
// opens, paused if it was paused; a sound played once before that is not heard.
// Without a usable device it stays so.
class LateAudio final : public Audio {
 public:
  explicit LateAudio(SoundPathResolver resolve);
  ~LateAudio() override;

  void openDevice() override;
  bool deviceOpen() const { return device_ != nullptr; }

  SoundId load(const std::string& file) override;
  SoundId loadStream(const std::string& file) override;
  int play(SoundId sound, int loops) override;
  int findFreeChannel() override;
  int playOnChannel(int channel, SoundId sound, int loops) override;
  void pause(int channel) override;
  void resume(int channel) override;
  void stop(int channel) override;
  bool isPlaying(int channel) override;
  bool isPaused(int channel) override;
  int channelCount() const override;
  void tick(double nowMs) override;
  const char* backendName() const override { return device_ ? device_->backendName() : "recording"; }

 private:
  SoundId add(const std::string& file, bool stream);
  // The device's id of one of ours, or kNoSound.
  SoundId onDevice(SoundId sound) const;

  SoundPathResolver resolve_;
  RecordingAudio waiting_;         // the channels until the device opens
  std::unique_ptr<Audio> device_;  // once open
  bool tried_ = false;
  std::vector<std::string> files_;  // ours, by id
  std::vector<bool> streams_;
  std::vector<SoundId> deviceIds_;  // the device's ids, by ours
};

}  // namespace mv
