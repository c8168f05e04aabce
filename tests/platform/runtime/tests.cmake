target_sources(munchvale_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/runtime_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/touch_test.cpp)
