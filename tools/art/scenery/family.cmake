# Scenery pictures: location backgrounds and thumbnails, the stall per cart level,
# trays, foods and orders, carried items, day effects, newspaper pages, title scenery.
mv_art_family(NAME scenery SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Kit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Backgrounds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Stall.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Food.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Items.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Effects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Papers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Title.cpp)
