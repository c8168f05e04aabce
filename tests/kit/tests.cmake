# Tests of the kit.
target_sources(munchvale_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ui_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/effects_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/slide_view_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/particle_designer_test.cpp)
