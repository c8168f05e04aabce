/*
 * Plays sounds through SDL_mixer, keeping one table of sounds whose indexes are the ids. Loading
 * only checks that the file exists; ready() decodes or opens it later, from playOnChannel() or,
 * for effects, from tick(). SDL_mixer's music has no channel number, so musicChannel_ gives it
 * one, and each channel operation asks streamChannel() first whether to act on the music or on an
 * effect. A channel never holds both.
 */
#include "platform/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <filesystem>

namespace mv {

MixerAudio::MixerAudio(SoundPathResolver resolve) : resolve_(std::move(resolve)) {
  if (!mix_.load()) {
    error_ = std::string("no SDL_mixer: ") + SDL_GetError();
    return;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error_ = SDL_GetError();
    return;
  }
  sdlAudioInit_ = true;
  mix_.Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  // The buffer of 1024 sample frames at 44100 Hz adds about 23 ms of delay.
  if (mix_.OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    error_ = Mix_GetError();
    mix_.Quit();
    // Shutting SDL's audio down after a failed open waits for its device watcher
    // (up to 100 ms in SDL 2.26): it stays up, and ends with the process.
    sdlAudioInit_ = false;
    return;
  }
  // SDL_mixer starts with 8 channels, fewer than the loops over kAudioChannels count on.
  mix_.AllocateChannels(kAudioChannels);
  open_ = true;
}

MixerAudio::~MixerAudio() {
  if (open_) {
    mix_.HaltMusic();
    mix_.HaltChannel(-1);
    // Playback is halted before this, so nothing being freed is still in use, and the device
    // closes only afterwards.
    for (Sound& s : sounds_) {
      if (s.chunk) mix_.FreeChunk(s.chunk);
      if (s.music) mix_.FreeMusic(s.music);
    }
    mix_.CloseAudio();
    mix_.Quit();
  }
  if (sdlAudioInit_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundId MixerAudio::add(const std::string& file, bool stream) {
  if (!open_) return kNoSound;
  // The first call for a file settles whether it is a stream; later calls get the same id whatever
  // they ask for.
  if (auto it = byFile_.find(file); it != byFile_.end()) return it->second;
  Sound s;
  s.file = file;
  s.path = resolve_ ? resolve_(file) : file;
  s.stream = stream;
  SoundId id = kNoSound;
  std::error_code ec;
  if (std::filesystem::is_regular_file(s.path, ec)) {
    sounds_.push_back(std::move(s));
    id = static_cast<SoundId>(sounds_.size() - 1);
  } else {
    std::fprintf(stderr, "Couldn't load sound %s: no such file\n", file.c_str());
  }
  byFile_[file] = id;  // a missing file is reported once
  return id;
}

SoundId MixerAudio::load(const std::string& file) { return add(file, false); }

SoundId MixerAudio::loadStream(const std::string& file) { return add(file, true); }

bool MixerAudio::ready(Sound& s) {
  if (s.failed) return false;
  // Already decoded or opened, so repeated plays cost nothing here.
  if (s.stream ? s.music != nullptr : s.chunk != nullptr) return true;
  if (s.stream) {
    s.music = mix_.LoadMUS(s.path.c_str());
  } else if (SDL_RWops* rw = SDL_RWFromFile(s.path.c_str(), "rb")) {
    // Closed here: SDL_mixer leaves it open when the file is no sound.
    s.chunk = mix_.LoadWAV_RW(rw, 0);
    SDL_RWclose(rw);
  }
  if (s.music || s.chunk) return true;
  s.failed = true;
  std::fprintf(stderr, "Couldn't load sound %s: %s\n", s.file.c_str(), Mix_GetError());
  return false;
}

void MixerAudio::tick(double /*nowMs*/) {
  // Streams and effects already decoded or failed are passed over without using up the call. With
  // a stream, a played effect and a new effect in the table, one tick decodes the third and leaves
  // nextToDecode_ at 3.
  while (open_ && nextToDecode_ < sounds_.size()) {
    Sound& s = sounds_[nextToDecode_++];
    if (!s.stream && !s.chunk && !s.failed) {
      ready(s);
      return;
    }
  }
}

// musicChannel_ keeps its number when music ends by itself, so SDL_mixer is asked as well. It
// counts paused music as playing, which keeps the channel held.
int MixerAudio::streamChannel() const { return musicChannel_ >= 0 && mix_.PlayingMusic() ? musicChannel_ : -1; }

int MixerAudio::findFreeChannel() {
  if (!open_) return -1;
  const int held = streamChannel();
  for (int ch = 0; ch < kAudioChannels; ++ch)
    if (ch != held && !mix_.Playing(ch)) return ch;
  return -1;
}

int MixerAudio::play(SoundId sound, int loops) {
  if (!validSound(sound)) return -1;
  const int channel = findFreeChannel();
  return channel < 0 ? -1 : playOnChannel(channel, sound, loops);
}

int MixerAudio::playOnChannel(int channel, SoundId sound, int loops) {
  if (!validChannel(channel) || !validSound(sound)) return -1;
  Sound& s = sounds_[static_cast<std::size_t>(sound)];
  // Checked before anything is halted, so a sound that cannot be decoded leaves the channel as it
  // was.
  if (!ready(s)) return -1;
  if (loops < -1) loops = -1;
  mix_.HaltChannel(channel);
  // HaltChannel does not reach the music, so a stream holding this channel is ended separately.
  if (channel == streamChannel()) {
    mix_.HaltMusic();
    musicChannel_ = -1;
  }
  if (s.stream) {
    // SDL_mixer counts the plays of music, not the repeats; -1 is forever for both.
    mix_.HaltMusic();
    musicChannel_ = -1;
    // Two extra repeats become three plays, and 0 becomes 1.
    if (mix_.PlayMusic(s.music, loops < 0 ? -1 : loops + 1) != 0) return -1;
    musicChannel_ = channel;
    return channel;
  }
  // The last -1 sets no time limit; effects count repeats as our callers do, so loops passes
  // unchanged.
  return mix_.PlayChannelTimed(channel, s.chunk, loops, -1) < 0 ? -1 : channel;
}

void MixerAudio::pause(int channel) {
  if (!validChannel(channel)) return;
  if (channel == streamChannel()) {
    mix_.PauseMusic();
    return;
  }
  // An idle channel cannot become paused, so without this test the retry below would wait for
  // nothing.
  if (!mix_.Playing(channel)) return;
  mix_.Pause(channel);
  // SDL_mixer marks a pause with the tick count, which is 0 during SDL's first
  // millisecond, and a 0 mark does not pause.
  if (!mix_.Paused(channel)) {
    SDL_Delay(1);
    mix_.Pause(channel);
  }
}

void MixerAudio::resume(int channel) {
  if (!validChannel(channel)) return;
  if (channel == streamChannel()) {
    mix_.ResumeMusic();
    return;
  }
  mix_.Resume(channel);
}

void MixerAudio::stop(int channel) {
  if (!validChannel(channel)) return;
  if (channel == streamChannel()) {
    mix_.HaltMusic();
    musicChannel_ = -1;
  }
  mix_.HaltChannel(channel);
}

bool MixerAudio::isPlaying(int channel) {
  if (!validChannel(channel)) return false;
  // streamChannel() has already established that the music is playing or paused, so the pause
  // state alone decides.
  if (channel == streamChannel()) return !mix_.PausedMusic();
  // SDL_mixer reports a paused channel as playing too, hence both tests.
  return mix_.Playing(channel) && !mix_.Paused(channel);
}

bool MixerAudio::isPaused(int channel) {
  if (!validChannel(channel)) return false;
  if (channel == streamChannel()) return mix_.PausedMusic();
  return mix_.Playing(channel) && mix_.Paused(channel);
}

std::unique_ptr<Audio> openAudio(bool headless, SoundPathResolver resolve, DurationLookup durationOf) {
  if (!headless) {
    auto mixer = std::make_unique<MixerAudio>(std::move(resolve));
    // A mixer that failed to open is destroyed on leaving this block, before the recording backend
    // is made.
    if (mixer->ok()) return mixer;
  }
  return std::make_unique<RecordingAudio>(std::move(durationOf));
}

}  // namespace mv
