# Sources of the game's business module.
target_sources(munchvale_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SpecialCharacters.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Newspaper.cpp)
