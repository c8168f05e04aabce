# The browser backends of the platform (the browser build only, cmake/Web.cmake): the
# loop driven by the page's frames, HTTP through fetch, addresses in a new tab, the
# connectivity test from the page, the fonts packed with the game and the customers'
# poses packed as strips. The page itself
# (index.html and its scripts) is in page/.
target_sources(munchvale_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FetchHttp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PackedFonts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PackedPoses.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PageBackends.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PageLoop.cpp)
