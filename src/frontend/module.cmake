# Sources of the game's front end: the title, funding and credits screens.
target_sources(munchvale_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Title.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NewsTicker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Funding.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Cast.cpp)
