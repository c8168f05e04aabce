# Data files: the newspaper's star-burst description is copied as it stands, and its
# particle texture is drawn by a small picture generator of the art kit.
mv_art_family(NAME particles SOURCES ${CMAKE_CURRENT_LIST_DIR}/ParticleArt.cpp)

add_custom_command(OUTPUT ${MV_ASSET_DIR}/npstars.json
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/assets/data/npstars.json ${MV_ASSET_DIR}/npstars.json
  DEPENDS ${CMAKE_SOURCE_DIR}/assets/data/npstars.json
  COMMENT "Copying npstars.json" VERBATIM)
add_custom_target(mv_data_run DEPENDS ${MV_ASSET_DIR}/npstars.json)
add_dependencies(munchvale_assets mv_data_run)
