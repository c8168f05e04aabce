# Sources of the script driver.
target_sources(munchvale_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Driver.cpp)
