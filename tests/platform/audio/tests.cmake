# Tests of the platform's audio module.
target_sources(munchvale_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/audio_test.cpp)
