# Sources of the platform's render module: the renderer (the frame and immediate
# drawing, culled frames, layers, textures, loading ahead, shared helpers), the
# software canvas, the window and what they stand on.
target_sources(munchvale_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Coverage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Fingerprint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Resources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Fonts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MessageBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RenderView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RenderSupport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Renderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CulledFrame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Layers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Textures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Preload.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoftwareCanvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowHost.cpp)
# Font files through fontconfig; the browser build packs its fonts (platform/web).
if(NOT EMSCRIPTEN)
  target_sources(munchvale_platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/FontFiles.cpp)
endif()
