# The autoplayer: a seeded career played by it against the same career replayed.
list(APPEND MV_BENCH_SOURCES ${CMAKE_CURRENT_LIST_DIR}/automation/autoplay_bench.cpp)
