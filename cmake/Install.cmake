# Where `cmake --install` puts the game. The desktop entry, the icons and the AppStream
# metadata are installed beside the art that makes them (tools/art/ui/family.cmake).
#
# The binary and its assets go in one of the two layouts the game finds its assets in
# from its own path (findAssetsDir, src/platform/render/Resources.cpp):
#   <prefix>/bin/munchvale    with <prefix>/share/munchvale/assets   (the default)
#   <prefix>/games/munchvale  with <prefix>/share/games/munchvale    (MUNCHVALE_DEB: the
#                             Debian package, in Debian's place for games)
include(GNUInstallDirs)
option(MUNCHVALE_DEB "Install as the Debian package does (games/, share/games/munchvale)" OFF)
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

