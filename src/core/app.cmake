# The App: the launch, the lifecycle handler, the run's clock and the wiring of the
# engine, the services and the game state.
target_sources(munchvale_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Config.cpp
  ${CMAKE_CURRENT_LIST_DIR}/App.cpp)
