# Interface pictures (title, frame, buttons, icons, sheets, tutorial pages, the house
# advert), the application icon and the desktop integration files.
include(GNUInstallDirs)
mv_art_family(NAME ui SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UiKit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Title.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Frame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Buttons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Icons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Sheets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Tutorial.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Popups.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Badges.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Effects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AppIcon.cpp)

# The application icon, rendered from its SVG into <build>/assets/icons.
set(MV_DESKTOP_DIR ${CMAKE_SOURCE_DIR}/assets/desktop)
set(MV_ICON_SIZES 48 128 256)
set(mv_icon_pngs "")
foreach(size ${MV_ICON_SIZES})
  list(APPEND mv_icon_pngs ${MV_ASSET_DIR}/icons/munchvale-${size}.png)
endforeach()
add_custom_command(OUTPUT ${mv_icon_pngs}
  COMMAND mv_art_ui --icons ${MV_DESKTOP_DIR}/munchvale.svg ${MV_ASSET_DIR}/icons
  DEPENDS mv_art_ui ${MV_DESKTOP_DIR}/munchvale.svg
  COMMENT "Rendering the application icon" VERBATIM)
add_custom_target(mv_app_icons DEPENDS ${mv_icon_pngs})
add_dependencies(munchvale_assets mv_app_icons)

install(FILES ${MV_DESKTOP_DIR}/munchvale.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# AppStream names the metadata file by the component id it holds.
install(FILES ${MV_DESKTOP_DIR}/munchvale.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
  RENAME invalid.munchvale.munchvale.metainfo.xml)
install(FILES ${MV_DESKTOP_DIR}/munchvale.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size ${MV_ICON_SIZES})
  install(FILES ${MV_ASSET_DIR}/icons/munchvale-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME munchvale.png)
endforeach()

# Contact sheets of every listed picture; built and run only on request:
#   cmake --build <build> --target contact_sheet   ->  <build>/contact_sheets/sheet-N.png
add_executable(mv_contact_sheet EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/tools/contact_sheet/main.cpp)
set_target_properties(mv_contact_sheet PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
target_link_libraries(mv_contact_sheet PRIVATE PkgConfig::CAIRO munchvale::warnings)
target_compile_options(mv_contact_sheet PRIVATE -O2)
add_custom_target(contact_sheet
  COMMAND mv_contact_sheet ${MV_ASSET_DIR} ${CMAKE_BINARY_DIR}/contact_sheets ${CMAKE_SOURCE_DIR}/assets/manifest
  DEPENDS mv_contact_sheet munchvale_assets
  COMMENT "Drawing contact sheets into ${CMAKE_BINARY_DIR}/contact_sheets" VERBATIM)
