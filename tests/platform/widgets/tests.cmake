target_sources(munchvale_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/tableview_test.cpp)
