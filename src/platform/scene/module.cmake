# Sources of the platform's scene module.
target_sources(munchvale_platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/SceneChanger.cpp)
