# Fails when a source file includes a folder above its own layer, when a screen folder
# includes another, or when the platform holds game content.
#   cmake -DSRC=<src dir> -P CheckLayers.cmake
# Layers, lowest first: platform (the engine and the OS services); kit and core; app;
# the screens (day, business, frontend) and the script driver. Each rule lists the
# include prefixes a folder must not use.
cmake_minimum_required(VERSION 3.25)
if(NOT SRC)
  message(FATAL_ERROR "SRC not given")
endif()

set(screens "day/" "business/" "frontend/")
set(rule_platform "kit/" "core/" "app/" "automation/" ${screens})
set(rule_kit "core/" "app/" "automation/" ${screens})
set(rule_core "platform/render/" "platform/audio/" "kit/" "app/" "automation/" ${screens})
set(rule_app "automation/" ${screens})
# The screens reach the script driver only through app/AutomationRecords.h, and each
# other only by name, through the scene changer: what they share lives below them.
set(rule_day "automation/" "business/" "frontend/")
set(rule_business "automation/" "day/" "frontend/")
set(rule_frontend "automation/" "day/" "business/")
# The script driver reads a screen's records through app/AutomationRecords.h.
set(rule_automation ${screens})
# The game's content tables: none of their texts (names, descriptions, ids, events,
# pictures) may appear as a literal in the platform, which is handed them at launch.
set(content_tables "core/Achievements.h" "core/Achievements.cpp" "core/Characters.cpp" "core/Ranks.cpp")
# The screen registry is the one file of app/ that names the screens.
set(app_exceptions "app/Screens.cpp")

get_filename_component(SRC "${SRC}" ABSOLUTE)
file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
set(faults "")
foreach(file ${files})
  string(REGEX MATCH "^[^/]+" top "${file}")
  if(NOT DEFINED rule_${top})
    continue()
  endif()
  if(top STREQUAL "app" AND file IN_LIST app_exceptions)
    continue()
  endif()
  file(STRINGS ${SRC}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
    foreach(prefix ${rule_${top}})
      string(FIND "${header}" "${prefix}" at)
      if(at EQUAL 0)
        list(APPEND faults "${file} includes ${header}")
      endif()
    endforeach()
  endforeach()
endforeach()

# Game content in the platform: every string literal of five characters or more in the
# content tables, looked for in the platform's files as the same literal.
set(content "")
foreach(table ${content_tables})
  if(EXISTS ${SRC}/${table})
    file(STRINGS ${SRC}/${table} lines REGEX "\"[^\"][^\"][^\"][^\"][^\"]+\"")
    foreach(line ${lines})
      if(line MATCHES "^[ \t]*#")
        continue()  # an include, not content
      endif()
      string(REGEX MATCHALL "\"[^\"]+\"" literals "${line}")
      list(APPEND content ${literals})
    endforeach()
  endif()
endforeach()
list(REMOVE_DUPLICATES content)
foreach(file ${files})
  if(NOT file MATCHES "^platform/")
    continue()
  endif()
  file(READ ${SRC}/${file} text)
  foreach(literal ${content})
    string(FIND "${text}" "${literal}" at)
    if(NOT at EQUAL -1)
      list(APPEND faults "${file} holds the game's ${literal}")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "The layers do not hold:\n  ${text}")
endif()
list(LENGTH files count)
message(STATUS "Layers hold in ${count} files")
