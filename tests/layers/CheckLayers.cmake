# Fails when a source file includes a folder above its own layer.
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
# The screens reach the script driver only through app/AutomationRecords.h.
set(rule_day "automation/")
set(rule_business "automation/")
set(rule_frontend "automation/")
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

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes that point up the layers:\n  ${text}")
endif()
list(LENGTH files count)
message(STATUS "Layers hold in ${count} files")
