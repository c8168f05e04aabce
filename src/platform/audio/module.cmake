# Sources of the platform's audio module.
target_sources(munchvale_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RecordingAudio.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LateAudio.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MixerAudio.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MixerLibrary.cpp)
# SDL_mixer is loaded when a sound device first opens (MixerLibrary), not linked.
if(NOT EMSCRIPTEN)
  target_compile_definitions(munchvale_platform PRIVATE MV_MIXER_LIBRARY="libSDL2_mixer-2.0.so.0")
endif()
