# Tests of the business screens and their data.
target_sources(munchvale_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frame_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/catalogue_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/todo_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rewards_pointers_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stats_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/foodcart_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/newspaper_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/look_test.cpp)
