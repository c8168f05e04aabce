# Sources of the game's kit module.
target_sources(munchvale_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Ui.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Effects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SlideView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParticleDesigner.cpp)
