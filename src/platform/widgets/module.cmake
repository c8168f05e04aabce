# Sources of the platform's widgets module.
target_sources(munchvale_platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/TableView.cpp)
