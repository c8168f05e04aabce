#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mv {

// A loaded sound; kNoSound when loading failed.
using SoundId = int;
inline constexpr SoundId kNoSound = -1;

// Sound effects and music on a fixed set of mixing channels. A channel is occupied from
// play until the sound ends or is stopped; a paused channel stays occupied. Every call
// is safe with bad arguments (unknown sound, channel out of range): it does nothing
// and returns -1 or false.
class Audio {
 public:
  virtual ~Audio() = default;

  // Loads a sound file once (later calls with the same file return the same id).
  virtual SoundId load(const std::string& file) = 0;
  // The same for a long sound (music) that is read from its file while it plays
  // instead of being decoded whole. At most one such sound plays at a time: starting
  // one ends the other. It holds its channel like any sound.
  virtual SoundId loadStream(const std::string& file) { return load(file); }
  // Plays on a free channel; loops = extra repeats, -1 forever. Returns the channel or -1.
  virtual int play(SoundId sound, int loops) = 0;
  // The lowest channel with nothing on it, or -1 when all are occupied.
  virtual int findFreeChannel() = 0;
  // Plays on the given channel, replacing what was there. Returns the channel or -1.
  virtual int playOnChannel(int channel, SoundId sound, int loops) = 0;
  virtual void pause(int channel) = 0;
  virtual void resume(int channel) = 0;
  virtual void stop(int channel) = 0;
  // True while the channel is sounding (occupied and not paused).
  virtual bool isPlaying(int channel) = 0;
  virtual bool isPaused(int channel) = 0;
  virtual int channelCount() const = 0;
  // Lets a backend that simulates time move to the runtime clock (ms). Real audio
  // follows its own device clock and ignores it.
  virtual void tick(double /*nowMs*/) {}
  // A backend that opens its sound device late does so now; the others have theirs.
  virtual void openDevice() {}
  // "mixer" or "recording".
  virtual const char* backendName() const = 0;
};

inline constexpr int kAudioChannels = 16;

// One call made on the recording backend.
struct AudioCall {
  enum class Op { Load, Play, PlayOnChannel, Pause, Resume, Stop };
  Op op;
  std::string file;  // the sound's file (empty for channel operations)
  int channel = -1;  // the channel acted on (-1 when the call failed)
  int loops = 0;
  double atMs = 0;  // simulated time of the call
};

// How long a sound file plays once, in ms; nullopt when unknown.
using DurationLookup = std::function<std::optional<double>(const std::string& file)>;

// Plays nothing: records each call and simulates channel occupancy on the time given
// by tick(). A sound that plays a finite number of times frees its channel when its
// duration has passed (pauses do not count), or at once when the duration is unknown;
// a sound looping forever holds its channel until stopped. The record keeps the newest
// calls only (at least kKeptCalls), so a game played for days stays the same size.
class RecordingAudio final : public Audio {
 public:
  static constexpr std::size_t kKeptCalls = 1024;

  explicit RecordingAudio(DurationLookup durationOf = {}, int channels = kAudioChannels);

  SoundId load(const std::string& file) override;
  int play(SoundId sound, int loops) override;
  int findFreeChannel() override;
  int playOnChannel(int channel, SoundId sound, int loops) override;
  void pause(int channel) override;
  void resume(int channel) override;
  void stop(int channel) override;
  bool isPlaying(int channel) override;
  bool isPaused(int channel) override;
  int channelCount() const override { return static_cast<int>(channels_.size()); }
  void tick(double nowMs) override;
  const char* backendName() const override { return "recording"; }

  const std::vector<AudioCall>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }
  // The file of a loaded sound, or "" for an unknown id.
  std::string fileOf(SoundId sound) const;
  // The sound on a channel, or kNoSound when it is free.
  SoundId soundOn(int channel);

 private:
  struct Channel {
    SoundId sound = kNoSound;
    bool paused = false;
    std::optional<double> remainingMs;  // play time left; nullopt = until stopped
    double lastMs = 0;                  // when remainingMs was last brought up to date
  };
  bool validChannel(int channel) const;
  void settle(Channel& ch);
  void record(AudioCall::Op op, const std::string& file, int channel, int loops);

  DurationLookup durationOf_;
  std::vector<std::string> files_;
  std::vector<std::optional<double>> durations_;
  std::vector<Channel> channels_;
  std::vector<AudioCall> calls_;
  double nowMs_ = 0;
};

// Where the SDL_mixer backend looks for sound files given by name.
using SoundPathResolver = std::function<std::string(const std::string& file)>;

// Opens the sound device with SDL_mixer (44100 Hz, stereo, kAudioChannels channels).
// When there is no usable device (or `headless`), returns a RecordingAudio instead:
// a run never fails for want of sound.
std::unique_ptr<Audio> openAudio(bool headless, SoundPathResolver resolve, DurationLookup durationOf = {});

}  // namespace mv
