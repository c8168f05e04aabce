# Where `cmake --install` and the Debian package (through CPack) put the game. The
# desktop entry, the icons and the AppStream metadata are installed beside the art
# that makes them (tools/art/ui/family.cmake).
#
# The binary and its assets go in one of the two layouts the game finds its assets in
# from its own path (findAssetsDir, src/platform/render/Resources.cpp):
#   <prefix>/bin/munchvale    with <prefix>/share/munchvale/assets   (the default)
#   <prefix>/games/munchvale  with <prefix>/share/games/munchvale    (MUNCHVALE_DEB: the
#                             Debian package, in Debian's place for games)
include(GNUInstallDirs)
set(MV_SUMMARY "street-food cart business game")  # the manual page's and the package's
option(MUNCHVALE_DEB "The Debian package: its layout (games/, share/games/munchvale), its documents and cpack" OFF)
# The package's build (scripts/package) turns the tests off: it ships the game alone and
# its build stays as fast as the game's. No test installs anything.
if(MUNCHVALE_DEB)
  set(MV_INSTALL_BINDIR games)
  set(MV_INSTALL_ASSETDIR share/games/munchvale)
else()
  set(MV_INSTALL_BINDIR bin)
  set(MV_INSTALL_ASSETDIR share/munchvale/assets)
endif()
install(TARGETS munchvale RUNTIME DESTINATION ${MV_INSTALL_BINDIR})
# The rendered application icons are installed as the theme's icons; the game itself
# never loads them.
install(DIRECTORY ${MV_ASSET_DIR}/ DESTINATION ${MV_INSTALL_ASSETDIR} OPTIONAL PATTERN icons EXCLUDE)

# The releases of the AppStream metadata, newest first, as "version date" items; the
# newest dates the manual page and, in the package, heads its changelog.
set(mv_metainfo ${CMAKE_SOURCE_DIR}/assets/desktop/munchvale.metainfo.xml)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${mv_metainfo})
file(READ ${mv_metainfo} mv_metainfo_text)
string(REGEX MATCHALL "<release version=\"[^\"]+\" date=\"[0-9]+-[0-9]+-[0-9]+\"" mv_release_tags "${mv_metainfo_text}")
set(MV_RELEASES "")
foreach(tag IN LISTS mv_release_tags)
  string(REGEX REPLACE ".*version=\"([^\"]+)\" date=\"([^\"]+)\"" "\\1 \\2" release "${tag}")
  list(APPEND MV_RELEASES "${release}")
endforeach()
if(NOT MV_RELEASES)
  message(FATAL_ERROR "${mv_metainfo} lists no <release version=... date=...>")
endif()
list(GET MV_RELEASES 0 mv_newest)
string(REPLACE " " ";" mv_newest "${mv_newest}")
list(GET mv_newest 0 mv_newest_version)
list(GET mv_newest 1 MV_RELEASE_DATE)
if(MUNCHVALE_DEB AND NOT mv_newest_version STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "${mv_metainfo}: the newest <release> is ${mv_newest_version}, not ${PROJECT_VERSION}")
endif()

# The manual page, munchvale(6), written from --help by help2man when it is installed
# (the package needs it; scripts/package installs it).
find_program(MV_HELP2MAN help2man)
if(MV_HELP2MAN)
  # The package's folder as it is; an install's under whichever prefix it is given.
  if(MUNCHVALE_DEB)
    set(MV_MAN_ASSETDIR ${CMAKE_INSTALL_PREFIX}/${MV_INSTALL_ASSETDIR})
    set(MV_MAN_ASSETNOTE "")
  else()
    set(MV_MAN_ASSETDIR "PREFIX/${MV_INSTALL_ASSETDIR}")
    set(MV_MAN_ASSETNOTE ", where the game is PREFIX/${MV_INSTALL_BINDIR}/munchvale")
  endif()
  set(mv_man ${CMAKE_BINARY_DIR}/man/munchvale.6)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/munchvale.h2m.in ${CMAKE_BINARY_DIR}/man/munchvale.h2m @ONLY)
  execute_process(COMMAND date -u -d "${MV_RELEASE_DATE}" +%s OUTPUT_VARIABLE mv_release_epoch
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  add_custom_command(OUTPUT ${mv_man}.gz
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${mv_release_epoch}
            ${MV_HELP2MAN} --section=6 --no-info --name=${MV_SUMMARY}
            --include=${CMAKE_BINARY_DIR}/man/munchvale.h2m --output=${mv_man} $<TARGET_FILE:munchvale>
    COMMAND gzip -9nf ${mv_man}
    DEPENDS munchvale ${CMAKE_BINARY_DIR}/man/munchvale.h2m
    COMMENT "Writing the manual page from --help" VERBATIM)
  add_custom_target(munchvale_man ALL DEPENDS ${mv_man}.gz)
  install(FILES ${mv_man}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
elseif(MUNCHVALE_DEB)
  message(FATAL_ERROR "The Debian package's manual page needs help2man (scripts/package installs it)")
endif()

if(MUNCHVALE_DEB)
  include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)
endif()
