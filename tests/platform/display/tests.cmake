target_sources(munchvale_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/display_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sprite_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/emitter_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/utf8_test.cpp)
