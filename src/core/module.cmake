# Sources of the game's core module.
target_sources(munchvale_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GameState.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameRandom.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StateJson.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SavedFields.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DailyChallenge.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameNetworkOps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Handovers.cpp)
