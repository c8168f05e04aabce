# Sources of the platform's runtime module.
target_sources(munchvale_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Touch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Runtime.cpp)
