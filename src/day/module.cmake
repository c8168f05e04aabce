# Sources of the game's day module: the screen "sim", its records, rules and timers.
target_sources(munchvale_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DayRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DayTimers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Sim.cpp)
