# Sources of the game's day module: the screen "sim", its records, rules and timers, the
# closing and sharing rules, the summary panel and the rain.
target_sources(munchvale_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Closing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DayRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DayTimers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Rain.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Sharing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Sim.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Summary.cpp)
