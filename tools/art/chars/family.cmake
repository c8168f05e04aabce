# Character pictures: the townsfolk, the special characters and their thumbnails,
# and the title mascot with its eyes, mouth and medal.
mv_art_family(NAME chars SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Figure.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Regulars.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Specials.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Pictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Mascot.cpp)
