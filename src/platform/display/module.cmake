# Sources of the platform's display module.
target_sources(munchvale_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DisplayObject.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Group.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Image.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Shapes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Sprite.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Emitter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Stage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Png.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Utf8.cpp)
