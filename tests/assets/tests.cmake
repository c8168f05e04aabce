# Tests of the generated assets.
target_sources(munchvale_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AssetChecks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/assets_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pictures_test.cpp)
