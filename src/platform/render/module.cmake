# Sources of the platform's render module.
target_sources(munchvale_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Coverage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Fingerprint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Resources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Fonts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MessageBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Renderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowHost.cpp)
# Font files through fontconfig; the browser build packs its fonts (platform/web).
if(NOT EMSCRIPTEN)
  target_sources(munchvale_platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/FontFiles.cpp)
endif()
