# Benchmarks of the business screens: building and scrolling the to-do list.
list(APPEND MV_BENCH_SOURCES ${CMAKE_CURRENT_LIST_DIR}/business/todo_list_bench.cpp)
