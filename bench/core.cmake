# Benchmarks of the core module: the save store's write costs.
list(APPEND MV_BENCH_SOURCES ${CMAKE_CURRENT_LIST_DIR}/core/settings_bench.cpp)
