# Tests of the platform's services. The HTTP tests serve from a loopback cpp-httplib
# server, which Debian ships as a compiled library.
if(NOT TARGET PkgConfig::CPPHTTPLIB)
  pkg_check_modules(CPPHTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
endif()
target_link_libraries(munchvale_tests PRIVATE PkgConfig::CPPHTTPLIB)
target_sources(munchvale_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Alerts_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Connectivity_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Http_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Notifications_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SafeFile_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Services_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SmallServices_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VisualServices_test.cpp)
