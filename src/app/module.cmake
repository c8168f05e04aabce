# The App: the launch steps, the lifecycle handler, the run's clock, the launch options
# and their parsing, the content area, the wiring of the engine, the backends, the
# services and the game state, and the registry of the screens; the App's options from
# the command line and the wall clock, and the run in a window.
target_sources(munchvale_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Config.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Options.cpp
  ${CMAKE_CURRENT_LIST_DIR}/App.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameSounds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RunClock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Screens.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Startup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowRun.cpp)
