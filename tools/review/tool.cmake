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

# The day at the cart for the review, into the same screens/ folder: a busy day, its
# summary (also with a star earned), rain, pause and every tutorial page, in-day and on
# the business screens, at both heights (day_shots.py tells the names).
find_program(MV_REVIEW_PYTHON python3)
if(MV_REVIEW_PYTHON)
  add_custom_target(review_day
    COMMAND ${MV_REVIEW_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/day_shots.py $<TARGET_FILE:munchvale>
            ${CMAKE_BINARY_DIR}/review/screens
    DEPENDS munchvale_assets
    COMMENT "Shooting the day and the tutorial pages into ${CMAKE_BINARY_DIR}/review/screens" VERBATIM)
  add_dependencies(review_day munchvale)
  add_dependencies(review review_day)
endif()
