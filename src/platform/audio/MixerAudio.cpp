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
    return;
  }
  Mix_AllocateChannels(kAudioChannels);
  open_ = true;
}

MixerAudio::~MixerAudio() {
  if (open_) {
    Mix_HaltChannel(-1);
    for (Mix_Chunk* chunk : chunks_)
      if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
  }
  if (sdlAudioInit_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundId MixerAudio::load(const std::string& file) {
  if (!open_) return kNoSound;
  if (auto it = byFile_.find(file); it != byFile_.end()) return it->second;
  const std::string path = resolve_ ? resolve_(file) : file;
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  SoundId id = kNoSound;
  if (chunk) {
    chunks_.push_back(chunk);
    id = static_cast<SoundId>(chunks_.size() - 1);
  } else {
    std::error_code ec;
    std::fprintf(stderr, "Couldn't load sound %s: %s\n", file.c_str(),
                 std::filesystem::exists(path, ec) ? Mix_GetError() : "no such file");
  }
  byFile_[file] = id;  // a missing file is reported once
  return id;
}

int MixerAudio::findFreeChannel() {
  if (!open_) return -1;
  for (int ch = 0; ch < kAudioChannels; ++ch)
    if (!Mix_Playing(ch)) return ch;
  return -1;
}

int MixerAudio::play(SoundId sound, int loops) {
  if (sound < 0 || sound >= static_cast<SoundId>(chunks_.size())) return -1;
  const int channel = findFreeChannel();
  return channel < 0 ? -1 : playOnChannel(channel, sound, loops);
}

int MixerAudio::playOnChannel(int channel, SoundId sound, int loops) {
  if (!validChannel(channel) || sound < 0 || sound >= static_cast<SoundId>(chunks_.size())) return -1;
  if (loops < -1) loops = -1;
  Mix_HaltChannel(channel);
  return Mix_PlayChannel(channel, chunks_[static_cast<size_t>(sound)], loops) < 0 ? -1 : channel;
}

void MixerAudio::pause(int channel) {
  if (!validChannel(channel) || !Mix_Playing(channel)) return;
  Mix_Pause(channel);
  // SDL_mixer marks a pause with the tick count, which is 0 during SDL's first
  // millisecond, and a 0 mark does not pause.
  if (!Mix_Paused(channel)) {
    SDL_Delay(1);
    Mix_Pause(channel);
  }
}

void MixerAudio::resume(int channel) {
  if (validChannel(channel)) Mix_Resume(channel);
}

void MixerAudio::stop(int channel) {
  if (validChannel(channel)) Mix_HaltChannel(channel);
}

bool MixerAudio::isPlaying(int channel) {
  return validChannel(channel) && Mix_Playing(channel) && !Mix_Paused(channel);
}

bool MixerAudio::isPaused(int channel) {
  return validChannel(channel) && Mix_Playing(channel) && Mix_Paused(channel);
}

std::unique_ptr<Audio> openAudio(bool headless, SoundPathResolver resolve, DurationLookup durationOf) {
  if (!headless) {
    auto mixer = std::make_unique<MixerAudio>(std::move(resolve));
    if (mixer->ok()) return mixer;
  }
  return std::make_unique<RecordingAudio>(std::move(durationOf));
}

}  // namespace mv
