# Tests of the generated sounds and data files, and of the synthesiser that makes them.
# They decode the sounds with SDL_mixer, as the game does.
target_sources(munchvale_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/sound_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/synth_test.cpp
  ${CMAKE_SOURCE_DIR}/tools/sound/synth/Synth.cpp)
target_include_directories(munchvale_tests PRIVATE ${CMAKE_SOURCE_DIR}/tools/sound/synth)
target_link_libraries(munchvale_tests PRIVATE PkgConfig::SDL2 PkgConfig::SDL2_MIXER)
add_dependencies(munchvale_tests mv_sound_run mv_data_run)
