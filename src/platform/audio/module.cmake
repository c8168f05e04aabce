# Sources of the platform's audio module.
target_sources(munchvale_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RecordingAudio.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MixerAudio.cpp)
