# Tests of the App: the launch, the lifecycle and the content area.
target_sources(munchvale_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/launch_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screen_bounds_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/saving_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/saved_ranges_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/data_folder_test.cpp)
