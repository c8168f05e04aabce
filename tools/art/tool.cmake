# Picture generators. Each family is a small program drawing with cairo in base
# units; it writes every picture twice: at base size and as the "_2x" twin at exactly
# twice the pixel size. Families run in parallel in the build.
add_library(mv_artkit STATIC ${CMAKE_CURRENT_LIST_DIR}/common/ArtKit.cpp)
target_include_directories(mv_artkit PUBLIC ${CMAKE_CURRENT_LIST_DIR}/common)
target_link_libraries(mv_artkit PUBLIC PkgConfig::CAIRO PkgConfig::RSVG PkgConfig::FONTCONFIG)
target_link_libraries(mv_artkit PRIVATE munchvale::warnings)
target_compile_options(mv_artkit PRIVATE -O2)

# mv_art_family(NAME <name> SOURCES <files...>): builds the generator mv_art_<name> and
# runs it into ${MV_ASSET_DIR}/art whenever it changes.
function(mv_art_family)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES" ${ARGN})
  add_executable(mv_art_${ARG_NAME} ${ARG_SOURCES})
  set_target_properties(mv_art_${ARG_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
  target_link_libraries(mv_art_${ARG_NAME} PRIVATE mv_artkit munchvale::warnings)
  target_compile_options(mv_art_${ARG_NAME} PRIVATE -O2)
  set(stamp ${CMAKE_BINARY_DIR}/tools/art_${ARG_NAME}.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND mv_art_${ARG_NAME} ${MV_ASSET_DIR}/art
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS mv_art_${ARG_NAME}
    COMMENT "Drawing pictures: ${ARG_NAME}" VERBATIM)
  add_custom_target(mv_art_${ARG_NAME}_run DEPENDS ${stamp})
  add_dependencies(munchvale_assets mv_art_${ARG_NAME}_run)
endfunction()

foreach(family chars scenery ui)
  include(${CMAKE_CURRENT_LIST_DIR}/${family}/family.cmake OPTIONAL)
endforeach()
