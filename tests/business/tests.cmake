# Tests of the business data.
target_sources(munchvale_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/SpecialCharacters_test.cpp)
