# Tests of the platform's render module. They write their PNG fixtures with SDL_image.
target_sources(munchvale_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/culling_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/resources_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_test.cpp)
target_link_libraries(munchvale_tests PRIVATE PkgConfig::SDL2 PkgConfig::SDL2_IMAGE)
