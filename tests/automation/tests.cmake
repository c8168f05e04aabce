# Tests of the script driver (its touches among them, near and far), the executable's command line and the autoplayer.
target_sources(munchvale_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/driver_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/touch_ids_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/far_touches_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/autoplay_test.cpp)
