# Sources of the script driver and the command line.
target_sources(munchvale_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Options.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Driver.cpp)
