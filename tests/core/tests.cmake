# Tests of the core module.
target_sources(munchvale_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/list1_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_state_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_random_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/state_json_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/save_data_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/daily_challenge_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_network_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/handovers_test.cpp)
