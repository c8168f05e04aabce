# munchvale::warnings: the compiler warnings of every target of the game, its tests, its
# benchmarks and its tools, which each link it PRIVATE (warnings are a target's own, not
# its users'). MUNCHVALE_WARNINGS_AS_ERRORS turns them into errors; CI builds with it.
#
# The target carries the flags the whole tree builds without a warning. A stricter flag
# that some folders already pass is turned on for those folders only, below; a folder
# that does not yet pass a flag of the target turns that warning off. scripts/warning-count
# shows what a flag would give, folder by folder.
option(MUNCHVALE_WARNINGS_AS_ERRORS "Turn compiler warnings into errors (CI builds with it)" OFF)

add_library(munchvale_warnings INTERFACE)
add_library(munchvale::warnings ALIAS munchvale_warnings)
# GCC 12 warns about a designated initialiser that leaves members to their defaults,
# which is how the engine's option records are meant to be filled ({.x = 100, .time = 1000}).
target_compile_options(munchvale_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers
                                                    $<$<BOOL:${MUNCHVALE_WARNINGS_AS_ERRORS}>:-Werror>)
# At -O3 (Release) GCC 12 reports overlapping copies inside std::string's operator+ that
# cannot happen (three of them, all in libstdc++'s own code).
target_compile_options(munchvale_warnings INTERFACE $<$<AND:$<CXX_COMPILER_ID:GNU>,$<CONFIG:Release>>:-Wno-restrict>)

# mv_folder_warnings(FLAG PATHS...): the files under each PATH (a folder or a file, from
# the top of the tree) also get FLAG, after the target's flags and after the flags of
# earlier calls, so a later -Wno-... turns a warning off again in part of a folder.
# Applied by mv_apply_folder_warnings() once every target is defined.
function(mv_folder_warnings flag)
  set_property(GLOBAL APPEND PROPERTY MV_FOLDER_WARNINGS "${flag}")
  set_property(GLOBAL APPEND PROPERTY MV_FOLDER_WARNINGS_${flag} ${ARGN})
endfunction()

# Shadowed names, and conversions that may change a value, wherever they pass today.
# Clang's -Wconversion also takes in changes of sign and narrowing to 32 bits, which
# GCC's leaves out: conversions are GCC's (the CI build's) measure.
mv_folder_warnings(-Wshadow src tests bench tools)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  mv_folder_warnings(-Wconversion src tests tools)  # not yet bench: 7, in app/, compile/ and support/
endif()
# Not passing yet; the counts are the warnings each folder's files give today.
mv_folder_warnings(-Wno-shadow
  src/main.cpp src/app src/automation src/business src/frontend  # 1: GCC takes LogList::kSounds for App.h's kSounds
  src/day tests/day)                                               # 4: that one, and DayRules.h's parameters
mv_folder_warnings(-Wno-conversion src/automation src/platform/render)  # 2 and 7
mv_folder_warnings(-Wno-dangling-else tests/day)                        # 7: an EXPECT under an if without braces
mv_folder_warnings(-Wno-unused-variable src/business)                   # 1: an unused local in Todo.cpp

# Adds the flags above to the sources of every target that links munchvale::warnings.
function(mv_apply_folder_warnings)
  get_property(flags GLOBAL PROPERTY MV_FOLDER_WARNINGS)
  list(REMOVE_DUPLICATES flags)
  set(dirs ${CMAKE_SOURCE_DIR})
  set(targets "")
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(sub DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${sub})
    get_property(here DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    list(APPEND targets ${here})
  endwhile()
  foreach(target IN LISTS targets)
    get_target_property(links ${target} LINK_LIBRARIES)
    if(NOT links OR NOT "munchvale::warnings" IN_LIST links)
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE OUTPUT_VARIABLE path)
      cmake_path(RELATIVE_PATH path BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE relative)
      set(options "")
      foreach(flag IN LISTS flags)
        get_property(paths GLOBAL PROPERTY MV_FOLDER_WARNINGS_${flag})
        foreach(p IN LISTS paths)
          if(relative STREQUAL p OR relative MATCHES "^${p}/")
            list(APPEND options ${flag})
            break()
          endif()
        endforeach()
      endforeach()
      if(options)
        set_property(SOURCE ${path} TARGET_DIRECTORY ${target} PROPERTY COMPILE_OPTIONS ${options})
      endif()
    endforeach()
  endforeach()
endfunction()
