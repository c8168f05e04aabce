#include "platform/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <filesystem>

namespace mv {

MixerAudio::MixerAudio(SoundPathResolver resolve) : resolve_(std::move(resolve)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error_ = SDL_GetError();
    return;
  }
  sdlAudioInit_ = true;
  Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    error_ = Mix_GetError();
    Mix_Quit();
    // Shutting SDL's audio down after a failed open waits for its device watcher
    // (up to 100 ms in SDL 2.26): it stays up, and ends with the process.
    sdlAudioInit_ = false;
    return;
  }
  Mix_AllocateChannels(kAudioChannels);
  open_ = true;
}

MixerAudio::~MixerAudio() {
  if (open_) {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (Sound& s : sounds_) {
      if (s.chunk) Mix_FreeChunk(s.chunk);
      if (s.music) Mix_FreeMusic(s.music);
    }
    Mix_CloseAudio();
    Mix_Quit();
  }
  if (sdlAudioInit_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundId MixerAudio::add(const std::string& file, bool stream) {
  if (!open_) return kNoSound;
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
  if (s.stream ? s.music != nullptr : s.chunk != nullptr) return true;
  if (s.stream) {
    s.music = Mix_LoadMUS(s.path.c_str());
  } else if (SDL_RWops* rw = SDL_RWFromFile(s.path.c_str(), "rb")) {
    // Closed here: SDL_mixer leaves it open when the file is no sound.
    s.chunk = Mix_LoadWAV_RW(rw, 0);
    SDL_RWclose(rw);
  }
  if (s.music || s.chunk) return true;
  s.failed = true;
  std::fprintf(stderr, "Couldn't load sound %s: %s\n", s.file.c_str(), Mix_GetError());
  return false;
}

void MixerAudio::tick(double /*nowMs*/) {
  while (open_ && nextToDecode_ < sounds_.size()) {
    Sound& s = sounds_[nextToDecode_++];
    if (!s.stream && !s.chunk && !s.failed) {
      ready(s);
      return;
    }
  }
}

int MixerAudio::streamChannel() const { return musicChannel_ >= 0 && Mix_PlayingMusic() ? musicChannel_ : -1; }

int MixerAudio::findFreeChannel() {
  if (!open_) return -1;
  const int held = streamChannel();
  for (int ch = 0; ch < kAudioChannels; ++ch)
    if (ch != held && !Mix_Playing(ch)) return ch;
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
  if (!ready(s)) return -1;
  if (loops < -1) loops = -1;
  Mix_HaltChannel(channel);
  if (channel == streamChannel()) {
    Mix_HaltMusic();
    musicChannel_ = -1;
  }
  if (s.stream) {
    // SDL_mixer counts the plays of music, not the repeats; -1 is forever for both.
    Mix_HaltMusic();
    musicChannel_ = -1;
    if (Mix_PlayMusic(s.music, loops < 0 ? -1 : loops + 1) != 0) return -1;
    musicChannel_ = channel;
    return channel;
  }
  return Mix_PlayChannel(channel, s.chunk, loops) < 0 ? -1 : channel;
}

void MixerAudio::pause(int channel) {
  if (!validChannel(channel)) return;
  if (channel == streamChannel()) {
    Mix_PauseMusic();
    return;
  }
  if (!Mix_Playing(channel)) return;
  Mix_Pause(channel);
  // SDL_mixer marks a pause with the tick count, which is 0 during SDL's first
  // millisecond, and a 0 mark does not pause.
  if (!Mix_Paused(channel)) {
    SDL_Delay(1);
    Mix_Pause(channel);
  }
}

void MixerAudio::resume(int channel) {
  if (!validChannel(channel)) return;
  if (channel == streamChannel()) {
    Mix_ResumeMusic();
    return;
  }
  Mix_Resume(channel);
}

void MixerAudio::stop(int channel) {
  if (!validChannel(channel)) return;
  if (channel == streamChannel()) {
    Mix_HaltMusic();
    musicChannel_ = -1;
  }
  Mix_HaltChannel(channel);
}

bool MixerAudio::isPlaying(int channel) {
  if (!validChannel(channel)) return false;
  if (channel == streamChannel()) return !Mix_PausedMusic();
  return Mix_Playing(channel) && !Mix_Paused(channel);
}

bool MixerAudio::isPaused(int channel) {
  if (!validChannel(channel)) return false;
  if (channel == streamChannel()) return Mix_PausedMusic();
  return Mix_Playing(channel) && Mix_Paused(channel);
}

std::unique_ptr<Audio> openAudio(bool headless, SoundPathResolver resolve, DurationLookup durationOf) {
  if (!headless) {
    auto mixer = std::make_unique<MixerAudio>(std::move(resolve));
    if (mixer->ok()) return mixer;
  }
  return std::make_unique<RecordingAudio>(std::move(durationOf));
}

}  // namespace mv
