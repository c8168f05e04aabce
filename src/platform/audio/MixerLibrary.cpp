/*
 * Fills a table of SDL_mixer function pointers in one of two ways, chosen at build time. With
 * MV_MIXER_LIBRARY defined, load() opens that shared library and looks the functions up by name;
 * otherwise it takes the addresses of the linked functions and succeeds. The pointers start out
 * null, so load() must have returned true before a caller goes through them.
 */
#include "platform/audio/MixerLibrary.h"

#include <SDL.h>

namespace mv {

namespace {

#ifdef MV_MIXER_LIBRARY
template <class F>
bool find(void* lib, const char* name, F& out) {
  // F is deduced from the field passed as out, so the cast follows the field and not the name: a
  // name paired with the wrong field would still compile.
  out = reinterpret_cast<F>(SDL_LoadFunction(lib, name));
  return out != nullptr;
}
#endif

}  // namespace

bool MixerLibrary::load() {
#ifdef MV_MIXER_LIBRARY
  void* lib = SDL_LoadObject(MV_MIXER_LIBRARY);
  if (!lib) return false;
  // The chain stops at the first function not found, which leaves that pointer null and the ones
  // after it unassigned.
  return find(lib, "Mix_Init", Init) && find(lib, "Mix_Quit", Quit) && find(lib, "Mix_OpenAudio", OpenAudio) &&
         find(lib, "Mix_CloseAudio", CloseAudio) && find(lib, "Mix_AllocateChannels", AllocateChannels) &&
         find(lib, "Mix_LoadWAV_RW", LoadWAV_RW) && find(lib, "Mix_FreeChunk", FreeChunk) &&
         find(lib, "Mix_LoadMUS", LoadMUS) && find(lib, "Mix_FreeMusic", FreeMusic) &&
         find(lib, "Mix_PlayChannelTimed", PlayChannelTimed) && find(lib, "Mix_PlayMusic", PlayMusic) &&
         find(lib, "Mix_HaltChannel", HaltChannel) && find(lib, "Mix_HaltMusic", HaltMusic) &&
         find(lib, "Mix_Pause", Pause) && find(lib, "Mix_Resume", Resume) && find(lib, "Mix_Paused", Paused) &&
         find(lib, "Mix_Playing", Playing) && find(lib, "Mix_PauseMusic", PauseMusic) &&
         find(lib, "Mix_ResumeMusic", ResumeMusic) && find(lib, "Mix_PausedMusic", PausedMusic) &&
         find(lib, "Mix_PlayingMusic", PlayingMusic);
#else
  // Linked in (builds without shared libraries).
  Init = &Mix_Init, Quit = &Mix_Quit, OpenAudio = &Mix_OpenAudio, CloseAudio = &Mix_CloseAudio;
  AllocateChannels = &Mix_AllocateChannels, LoadWAV_RW = &Mix_LoadWAV_RW, FreeChunk = &Mix_FreeChunk;
  LoadMUS = &Mix_LoadMUS, FreeMusic = &Mix_FreeMusic, PlayChannelTimed = &Mix_PlayChannelTimed;
  PlayMusic = &Mix_PlayMusic, HaltChannel = &Mix_HaltChannel, HaltMusic = &Mix_HaltMusic, Pause = &Mix_Pause;
  Resume = &Mix_Resume, Paused = &Mix_Paused, Playing = &Mix_Playing, PauseMusic = &Mix_PauseMusic;
  ResumeMusic = &Mix_ResumeMusic, PausedMusic = &Mix_PausedMusic, PlayingMusic = &Mix_PlayingMusic;
  return true;
#endif
}

}  // namespace mv
