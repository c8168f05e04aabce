#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"

struct Mix_Chunk;

namespace mv {

// Audio through SDL_mixer. Every sound, music included, is a Mix_Chunk played on a
// channel, so music pauses and resumes by channel and loops without a gap. SDL_mixer's
// device is process-wide: keep one MixerAudio at a time.
class MixerAudio final : public Audio {
 public:
  // Opens the device; ok() tells whether that worked (a failed one plays nothing).
  explicit MixerAudio(SoundPathResolver resolve);
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  bool ok() const { return open_; }
  const std::string& error() const { return error_; }

  SoundId load(const std::string& file) override;
  int play(SoundId sound, int loops) override;
  int findFreeChannel() override;
  int playOnChannel(int channel, SoundId sound, int loops) override;
  void pause(int channel) override;
  void resume(int channel) override;
  void stop(int channel) override;
  bool isPlaying(int channel) override;
  bool isPaused(int channel) override;
  int channelCount() const override { return open_ ? kAudioChannels : 0; }
  const char* backendName() const override { return "mixer"; }

 private:
  bool validChannel(int channel) const { return open_ && channel >= 0 && channel < kAudioChannels; }

  SoundPathResolver resolve_;
  bool open_ = false;
  bool sdlAudioInit_ = false;
  std::string error_;
  std::map<std::string, SoundId> byFile_;
  std::vector<Mix_Chunk*> chunks_;
};

}  // namespace mv
