# Sources of the game's day module: the screen "sim", the day's model and its rules,
# records and timers, the views that draw it, the closing and sharing rules, the
# summary panel and the rain.
target_sources(munchvale_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Closing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CounterView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CustomerView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DayLayers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DayModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DayRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DaySounds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DayTimers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HudView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Rain.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RewardView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Sharing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Sim.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StallView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Summary.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TutorialView.cpp)
