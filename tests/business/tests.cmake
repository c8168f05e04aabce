# Tests of the business data and screens.
target_sources(munchvale_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SpecialCharacters_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/newspaper_test.cpp)
