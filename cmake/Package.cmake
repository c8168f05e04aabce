# The Debian package, made by CPack's DEB generator from the install rules: in a
# build configured with MUNCHVALE_DEB and the prefix /usr, `cpack` writes
# munchvale_<version>_<arch>.deb (scripts/package does all of it). The version is the
# project's; the runtime dependencies are the packages of the libraries the binary
# links (dpkg-shlibdeps), of those it opens itself and of the fonts it draws with.
set(MV_PACKAGE_MAINTAINER "The Munchvale team <packages@munchvale.invalid>"
    CACHE STRING "The Debian package's maintainer (name and mail address)")

# The documents Debian asks for: the copyright file in the machine-readable format,
# and, as the package is native, the changelog as changelog.gz, one entry for each
# release of the AppStream metadata (its newest is this version; see Install.cmake).
set(MV_DEB_DIR ${CMAKE_BINARY_DIR}/deb)
configure_file(${CMAKE_SOURCE_DIR}/cmake/deb/copyright ${MV_DEB_DIR}/copyright @ONLY)
set(mv_changelog "")
foreach(release IN LISTS MV_RELEASES)
  string(REGEX REPLACE "^([^ ]+) .*" "\\1" version "${release}")
  string(REGEX REPLACE "^[^ ]+ (.*)" "\\1" date "${release}")
  execute_process(COMMAND date -u -R -d "${date}" OUTPUT_VARIABLE stamp OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
  string(APPEND mv_changelog "munchvale (${version}) unstable; urgency=medium\n\n"
         "  * Munchvale ${version}.\n\n -- ${MV_PACKAGE_MAINTAINER}  ${stamp}\n\n")
endforeach()
string(STRIP "${mv_changelog}" mv_changelog)
file(CONFIGURE OUTPUT ${MV_DEB_DIR}/changelog CONTENT "@mv_changelog@\n" @ONLY)
add_custom_command(OUTPUT ${MV_DEB_DIR}/changelog.gz
  COMMAND gzip -9nkf ${MV_DEB_DIR}/changelog
  DEPENDS ${MV_DEB_DIR}/changelog
  COMMENT "Compressing the package's changelog" VERBATIM)
add_custom_target(munchvale_deb_docs ALL DEPENDS ${MV_DEB_DIR}/changelog.gz)
install(FILES ${MV_DEB_DIR}/copyright ${MV_DEB_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME munchvale)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGE_CONTACT "${MV_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MV_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${MV_SUMMARY}")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_SOURCE_DIR}/cmake/deb/description)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Added to what dpkg-shlibdeps finds in the binary: the packages of what the game
# loads that is no link of it. They are looked up on this machine, in the packages
# the build uses.
function(mv_package_owning path_pattern out)
  execute_process(COMMAND dpkg-query --search "${path_pattern}" OUTPUT_VARIABLE owners RESULT_VARIABLE status
                  ERROR_QUIET)
  if(NOT status EQUAL 0 OR NOT owners MATCHES "^([^:, ]+)")
    message(FATAL_ERROR "No installed Debian package ships ${path_pattern}")
  endif()
  set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()
set(mv_depends "")
# The font files the game's font names resolve to through fontconfig: the patterns
# fontPattern (src/platform/render/Fonts.cpp) gives, as the browser build lists them.
file(STRINGS ${CMAKE_SOURCE_DIR}/src/platform/web/fonts.txt mv_font_patterns REGEX "^[^#]")
foreach(pattern IN LISTS mv_font_patterns)
  string(REGEX REPLACE ":.*" "" family "${pattern}")
  execute_process(COMMAND fc-match -f "%{family}|%{file}" "${pattern}" OUTPUT_VARIABLE match RESULT_VARIABLE status)
  # fontconfig matches some face for any name: only one of the family asked for counts.
  string(REGEX MATCH "^([^|]*)\\|(.+)$" match "${match}")
  set(matched_families "${CMAKE_MATCH_1}")
  set(font_file "${CMAKE_MATCH_2}")
  if(NOT status EQUAL 0 OR NOT matched_families MATCHES "(^|,)${family}(,|$)")
    message(FATAL_ERROR "No font of the family ${family} for \"${pattern}\" (fontconfig: ${match})")
  endif()
  mv_package_owning("${font_file}" owner)
  list(APPEND mv_depends ${owner})
endforeach()
# The libraries the game opens itself when it first needs them, so that they are no
# link of the binary (SDL_mixer, libcurl: the MV_<NAME>_LIBRARY sonames its platform
# is built with): the entry for the soname in the shlibs file of its package.
get_target_property(mv_platform_definitions munchvale_platform COMPILE_DEFINITIONS)
foreach(definition IN LISTS mv_platform_definitions)
  if(NOT definition MATCHES "^MV_[A-Z]+_LIBRARY=\"?(([^\"]+)\\.so\\.([0-9]+))\"?$")
    continue()
  endif()
  set(soname ${CMAKE_MATCH_1})
  set(shlib "${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ")
  mv_package_owning("*/${soname}" owner)
  execute_process(COMMAND dpkg-query --control-show ${owner} shlibs OUTPUT_VARIABLE shlibs)
  string(REPLACE "\n" ";" shlibs "${shlibs}")
  set(dependency "")
  foreach(line IN LISTS shlibs)
    string(FIND "${line}" "${shlib}" at)
    if(at EQUAL 0)
      string(LENGTH "${shlib}" skip)
      string(SUBSTRING "${line}" ${skip} -1 dependency)
      break()
    endif()
  endforeach()
  if(NOT dependency)
    message(FATAL_ERROR "The package ${owner} has no shlibs entry for ${soname}")
  endif()
  list(APPEND mv_depends "${dependency}")
endforeach()
list(REMOVE_DUPLICATES mv_depends)
list(JOIN mv_depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# The game opens web addresses (more games, sharing) with xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_STRIP_FILES ON)
# dpkg-deb's own default. The pictures and sounds are compressed already: xz makes
# the package 3 % smaller than gzip, in 30 s instead of 20.
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
