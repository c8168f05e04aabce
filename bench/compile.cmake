# The build itself: a clean optimised build timed beside its compile work.
list(APPEND MV_BENCH_SOURCES ${CMAKE_CURRENT_LIST_DIR}/compile/clean_build_bench.cpp)
