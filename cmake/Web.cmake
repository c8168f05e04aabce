# The browser build (scripts/web runs it with Debian's emscripten). The libraries come
# from a prefix built from Debian's source packages (MUNCHVALE_WEB_PREFIX), the pictures
# and sounds from a native build of the generators (MUNCHVALE_WEB_ASSETS), and the
# result is a folder that a web server can serve as it is: index.html, munchvale.js,
# munchvale.wasm and munchvale.data (the packed assets and fonts). It builds no tests:
# they run natively (scripts/test; scripts/test-web drives this page), so scripts/web
# configures it with MUNCHVALE_BUILD_TESTS=OFF and this file never adds tests/.
set(MUNCHVALE_WEB_PREFIX "" CACHE PATH "Prefix holding the libraries built for the browser")
set(MUNCHVALE_WEB_ASSETS "" CACHE PATH "The generated assets folder of a native build")
set(MUNCHVALE_WEB_OUTPUT ${CMAKE_BINARY_DIR}/page CACHE PATH "Folder that receives the page")
set(web_prefix ${MUNCHVALE_WEB_PREFIX})
if(NOT EXISTS ${web_prefix}/lib/libSDL2.a)
  message(FATAL_ERROR "MUNCHVALE_WEB_PREFIX (${web_prefix}) holds no libSDL2.a: build the page with scripts/web")
endif()
if(NOT IS_DIRECTORY ${MUNCHVALE_WEB_ASSETS}/art)
  message(FATAL_ERROR "MUNCHVALE_WEB_ASSETS (${MUNCHVALE_WEB_ASSETS}) holds no generated art: build the page with scripts/web")
endif()
set(web_dir ${CMAKE_SOURCE_DIR}/src/platform/web)

# The platform links the same target names as on the desktop; here they are the
# browser builds, linked by their full paths (naming emscripten's own ports would
# try to download them).
function(mv_web_imported name)
  add_library(${name} INTERFACE IMPORTED)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${web_prefix}/include/SDL2;${web_prefix}/include"
                                           INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()
mv_web_imported(PkgConfig::SDL2 ${web_prefix}/lib/libSDL2.a)
mv_web_imported(PkgConfig::SDL2_MIXER ${web_prefix}/lib/libSDL2_mixer.a PkgConfig::SDL2)
# libwebpdemux decodes the customers' poses from their strips (platform/web/PackedPoses.cpp).
mv_web_imported(PkgConfig::SDL2_IMAGE ${web_prefix}/lib/libSDL2_image.a ${web_prefix}/lib/libpng16.a
                ${web_prefix}/lib/libwebpdemux.a ${web_prefix}/lib/libwebp.a ${web_prefix}/lib/libz.a PkgConfig::SDL2)
mv_web_imported(PkgConfig::SDL2_TTF ${web_prefix}/lib/libSDL2_ttf.a ${web_prefix}/lib/libharfbuzz.a
                ${web_prefix}/lib/libfreetype.a ${web_prefix}/lib/libz.a PkgConfig::SDL2)
# Not used in the browser: HTTP goes through the page's fetch, the fonts are packed.
add_library(PkgConfig::CURL INTERFACE IMPORTED)
add_library(PkgConfig::FONTCONFIG INTERFACE IMPORTED)
add_library(Threads::Threads INTERFACE IMPORTED)
# nlohmann/json is header-only: Debian's headers, copied so that no other system
# header comes into the browser build.
find_path(MV_NLOHMANN_DIR nlohmann/json.hpp PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(COPY ${MV_NLOHMANN_DIR}/nlohmann DESTINATION ${CMAKE_BINARY_DIR}/web-include)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${CMAKE_BINARY_DIR}/web-include)

# A throw must behave as on the desktop, so exceptions are on at compile and link.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

include(cmake/Settings.cmake)
add_subdirectory(src)
include(${web_dir}/module.cmake)

# ---- the packed data: the generated assets the game loads, and the fonts --------
set(web_pack ${CMAKE_BINARY_DIR}/pack)
file(MAKE_DIRECTORY ${web_pack}/fonts)
# Each font the game's names resolve to on the desktop (through fontconfig) is packed
# under fonts/, with fonts/fonts.txt saying which pattern it serves.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${web_dir}/fonts.txt)
file(STRINGS ${web_dir}/fonts.txt font_patterns REGEX "^[^#]")
set(font_list "")
# Debian's own python3 carries fontTools (python3-fonttools).
find_program(MV_FONT_PYTHON python3 HINTS /usr/bin NO_DEFAULT_PATH)
if(NOT MV_FONT_PYTHON)
  find_program(MV_FONT_PYTHON python3 REQUIRED)
endif()
set(MV_WEB_WHOLE_FONT_FAMILIES Dosis)
foreach(pattern IN LISTS font_patterns)
  execute_process(COMMAND fc-match -f "%{file}" "${pattern}" OUTPUT_VARIABLE font_file RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT EXISTS "${font_file}")
    message(FATAL_ERROR "No font file for \"${pattern}\" (fonts-comic-neue and fonts-dosis are needed)")
  endif()
  get_filename_component(font_name "${font_file}" NAME)
  # Only the characters the game's texts can hold (Latin, Latin-1 and common
  # punctuation) are packed: the whole faces would be most of the fonts' download.
  # A family whose licence reserves its name is packed whole, since a subset is a
  # modified font that may not carry that name (Dosis: 60 KB a face).
  string(REGEX REPLACE ":.*" "" font_family "${pattern}")
  set(subset_out ${web_pack}/fonts/${font_name})
  if(font_family IN_LIST MV_WEB_WHOLE_FONT_FAMILIES)
    configure_file("${font_file}" ${subset_out} COPYONLY)
  elseif(NOT EXISTS ${subset_out} OR "${font_file}" IS_NEWER_THAN ${subset_out})
    execute_process(COMMAND ${MV_FONT_PYTHON} -m fontTools.subset "${font_file}"
                            "--unicodes=U+0020-007E,U+00A0-00FF,U+2010-2027,U+2030-203A,U+20AC,U+2122,U+FFFD"
                            --layout-features=* --output-file=${subset_out}
                    RESULT_VARIABLE subset_rc OUTPUT_QUIET ERROR_QUIET)
    if(NOT subset_rc EQUAL 0)
      configure_file("${font_file}" ${subset_out} COPYONLY)
    endif()
  endif()
  string(APPEND font_list "${pattern}|fonts/${font_name}\n")
  list(APPEND font_files ${subset_out})
endforeach()
file(WRITE ${web_pack}/fonts/fonts.txt "${font_list}")

# The assets of this build (munchvale_assets, as natively) are gathered on every build;
# the page is linked again only when they changed.
set(pack_stamp ${CMAKE_BINARY_DIR}/pack.stamp)
# The music and the voices are encoded again from the WAV files the native build
# rendered them from (beside its assets, in tools/sound).
get_filename_component(web_native_build ${MUNCHVALE_WEB_ASSETS} DIRECTORY)
add_custom_target(munchvale_assets
  COMMAND sh ${CMAKE_SOURCE_DIR}/cmake/WebPackAssets.sh ${MUNCHVALE_WEB_ASSETS} ${web_pack} ${pack_stamp}
          ${web_native_build}/tools/sound
  BYPRODUCTS ${pack_stamp}
  COMMENT "Gathering the assets to pack" VERBATIM)

# ---- the page --------------------------------------------------------------------
file(MAKE_DIRECTORY ${MUNCHVALE_WEB_OUTPUT})
set(page_finish ${CMAKE_SOURCE_DIR}/tools/web/finish_page.py)
set_target_properties(munchvale PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${MUNCHVALE_WEB_OUTPUT}
                                           LINK_DEPENDS "${pack_stamp};${font_files};${web_dir}/page/pre.js;${web_dir}/page/library.js")
configure_file(${web_dir}/page/index.html ${MUNCHVALE_WEB_OUTPUT}/index.html @ONLY)
# Browsers ask every page of a site for /favicon.ico: the game's icon (a PNG, which they read).
configure_file(${MUNCHVALE_WEB_ASSETS}/icons/munchvale-48.png ${MUNCHVALE_WEB_OUTPUT}/favicon.ico COPYONLY)
configure_file(${web_dir}/page/pre.js ${CMAKE_BINARY_DIR}/pre.js @ONLY)
# Names with '$', spaces or brackets go to emcc in response files.
file(WRITE ${CMAKE_BINARY_DIR}/library-funcs.txt "[\"$autoResumeAudioContext\", \"$dynCall\"]")
# The functions on the stack while the loop waits for the page's next frame
# (platform/web/PageLoop.cpp); Asyncify keeps their frames and nothing else is touched.
file(WRITE ${CMAKE_BINARY_DIR}/asyncify-only.txt "main\n*runWindow*\nmv::WindowHost::run*\n")
target_link_options(munchvale PRIVATE
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sASYNCIFY_ONLY=@${CMAKE_BINARY_DIR}/asyncify-only.txt
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/library-funcs.txt
  -sMINIFY_HTML=0
  --js-library ${web_dir}/page/library.js --pre-js ${CMAKE_BINARY_DIR}/pre.js
  --preload-file ${web_pack}@/assets "SHELL:--exclude-file ${web_pack}/art" "SHELL:--exclude-file *.mp3")
# The pictures and sounds in bundles by picture size, the manifest, the service worker
# and the compressed copies (tools/web/finish_page.py), after every build (it rewrites
# only what changed).
add_custom_target(munchvale_page ALL
  COMMAND ${MV_FONT_PYTHON} ${page_finish} --pack ${web_pack} --page ${MUNCHVALE_WEB_OUTPUT}
          --bundles ${web_dir}/page/bundles.txt --icons ${MUNCHVALE_WEB_ASSETS}/icons
          --svg ${CMAKE_SOURCE_DIR}/assets/desktop/munchvale.svg --sw ${web_dir}/page/sw.js
  DEPENDS munchvale COMMENT "Finishing the page" VERBATIM)
