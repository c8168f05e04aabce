# Engine benchmarks: headless clock speed.
list(APPEND MV_BENCH_SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine/headless_speed.cpp)
