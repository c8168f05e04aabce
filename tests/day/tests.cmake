# Tests of the day module: its pure rules as tables, its model's steps without a screen,
# and scenario tests that drive the day screen headless.
target_sources(munchvale_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DaySupport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/day_rules_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/day_model_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/day_effects_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/day_closing_rules_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/day_closing_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/day_pause_rain_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/day_tutorial_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/day_look_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/day_tips_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/day_sharing_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/day_setup_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/day_customers_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/day_serving_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/day_supplies_test.cpp)
