# The crash test: a program of its own that kills an autoplayed career again and again
# and checks the save after each kill (scripts/crash-test builds and runs it).
add_executable(munchvale_crash_test ${CMAKE_CURRENT_LIST_DIR}/CrashTest.cpp)
target_link_libraries(munchvale_crash_test PRIVATE nlohmann_json::nlohmann_json munchvale::sanitize munchvale::warnings)
add_dependencies(munchvale_crash_test munchvale)
