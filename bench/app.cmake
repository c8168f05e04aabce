# The game's own screens, headless and in a window, and its launch.
list(APPEND MV_BENCH_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/app/screens_bench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/app/launch_bench.cpp)
