# Benchmarks of the day screen: one busy day frame through the App against its floor
# (window ones need a display: run under xvfb-run -a).
list(APPEND MV_BENCH_SOURCES ${CMAKE_CURRENT_LIST_DIR}/day/day_bench.cpp)
# The floor draws with SDL itself.
list(APPEND MV_BENCH_LIBS PkgConfig::SDL2 PkgConfig::SDL2_IMAGE PkgConfig::SDL2_TTF)
