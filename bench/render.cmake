# Benchmarks of the render module (window ones need a display: run under xvfb-run -a).
list(APPEND MV_BENCH_SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine_render/render_bench.cpp)
