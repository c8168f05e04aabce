#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/MixerLibrary.h"

namespace mv {

// Audio through SDL_mixer. Effects are Mix_Chunks on SDL_mixer's channels, decoded
// when first played or, a few at a time, on tick(), so none is decoded while the
// game starts. A stream (the music) is SDL_mixer's music, read from its file as it
// plays, on a channel of ours that effects do not take while it sounds, so music
// pauses and resumes by channel as effects do. SDL_mixer's device is process-wide:
// keep one MixerAudio at a time.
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
  SoundId loadStream(const std::string& file) override;
  int play(SoundId sound, int loops) override;
  int findFreeChannel() override;
  int playOnChannel(int channel, SoundId sound, int loops) override;
  void pause(int channel) override;
  void resume(int channel) override;
  void stop(int channel) override;
  bool isPlaying(int channel) override;
  bool isPaused(int channel) override;
  int channelCount() const override { return open_ ? kAudioChannels : 0; }
  // Decodes one effect not played yet.
  void tick(double nowMs) override;
  const char* backendName() const override { return "mixer"; }

 private:
  struct Sound {
    std::string file, path;
    bool stream = false;
    bool failed = false;  // could not be decoded (reported once)
    Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;
  };
  bool validChannel(int channel) const { return open_ && channel >= 0 && channel < kAudioChannels; }
  bool validSound(SoundId sound) const { return sound >= 0 && sound < static_cast<SoundId>(sounds_.size()); }
  SoundId add(const std::string& file, bool stream);
  // Decodes an effect, or opens a stream; false when that fails.
  bool ready(Sound& s);
  // The channel the stream holds while it sounds (playing or paused), else -1.
  int streamChannel() const;

  MixerLibrary mix_;
  SoundPathResolver resolve_;
  bool open_ = false;
  bool sdlAudioInit_ = false;
  std::string error_;
  std::map<std::string, SoundId> byFile_;
  std::vector<Sound> sounds_;
  std::size_t nextToDecode_ = 0;
  int musicChannel_ = -1;
};

}  // namespace mv
