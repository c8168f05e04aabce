# The review of the look, built and run only on request:
#   cmake --build <build> --target review   ->  <build>/review/
# sheets/    contact sheets of every picture of the manifests
# windows/   a contact sheet of the in-game windows' pictures and the achievements' badges
# screens/   screenshots of every screen at 568 and 480 content units, and of the business
#            screens of a new game and a late career and each newspaper page (Business.cmake)
add_custom_target(review
  COMMAND mv_contact_sheet ${MV_ASSET_DIR} ${CMAKE_BINARY_DIR}/review/sheets ${CMAKE_SOURCE_DIR}/assets/manifest
  COMMAND mv_contact_sheet ${MV_ASSET_DIR} ${CMAKE_BINARY_DIR}/review/windows ${CMAKE_SOURCE_DIR}/assets/manifest
          --list overlays.txt
  COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:munchvale> -DOUT=${CMAKE_BINARY_DIR}/review/screens
          -P ${CMAKE_CURRENT_LIST_DIR}/Screens.cmake
  COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:munchvale> -DOUT=${CMAKE_BINARY_DIR}/review/screens
          -P ${CMAKE_CURRENT_LIST_DIR}/Business.cmake
  DEPENDS mv_contact_sheet munchvale_assets
  COMMENT "Drawing contact sheets and screenshots into ${CMAKE_BINARY_DIR}/review" VERBATIM)
add_dependencies(review munchvale)
