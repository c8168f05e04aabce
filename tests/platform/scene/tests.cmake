target_sources(munchvale_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/scene_test.cpp)
