# Sources of the script driver (the command table and its commands by job), of the
# autoplayer that plays through it, and of the headless runs of the command line.
target_sources(munchvale_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Driver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DriverTouch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DriverScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DriverGame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DriverRun.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Sight.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Playbook.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Player.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CareerReport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Autoplay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Headless.cpp)
