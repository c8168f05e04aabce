# Tests of the script driver and the executable's command line.
target_sources(munchvale_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/driver_test.cpp)
