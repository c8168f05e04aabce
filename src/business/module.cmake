# Sources of the game's business module: the frame shared by the screens between
# days, the screens, and the special characters.
target_sources(munchvale_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Frame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpecialCharacters.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Newspaper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Stats.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Foodcart.cpp)
