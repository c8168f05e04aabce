# Scenario tests of the title, funding and credits screens and of the in-game windows.
target_sources(munchvale_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/title_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/funding_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/news_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/windows_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/double_tap_test.cpp)
