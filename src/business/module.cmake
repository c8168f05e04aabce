# Sources of the game's business module: the frame shared by the screens between
# days, the to-do list with its catalogue, purchases and coin offers, the stats,
# foodcart and newspaper screens, and the special characters.
target_sources(munchvale_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Frame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Catalogue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Purchases.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Offers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Todo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Stats.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Foodcart.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Newspaper.cpp)
