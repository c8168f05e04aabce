# Installs the build into a fresh prefix with `cmake --install` and runs the installed
# game headless from an empty folder: it must find every picture of the title screen in
# the prefix's data folder.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/empty)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/prefix
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status}):\n${err}")
endif()
set(exe ${WORK}/prefix/${BINDIR}/munchvale)
if(NOT EXISTS ${exe})
  message(FATAL_ERROR "no game at ${exe}")
endif()
file(WRITE ${WORK}/script.jsonl
  "{\"op\":\"advance\",\"ms\":1500}\n{\"op\":\"screenshot\",\"path\":\"${WORK}/title.png\"}\n{\"op\":\"quit\"}\n")
execute_process(
  COMMAND ${exe} --headless --script ${WORK}/script.jsonl --data-dir ${WORK}/data --offline
  WORKING_DIRECTORY ${WORK}/empty
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT status EQUAL 0 OR out MATCHES "\"ok\":false")
  message(FATAL_ERROR "the installed game failed (${status}):\n${out}\n${err}")
endif()
if(err MATCHES "Missing image|Couldn.t load sound|No font found|Couldn.t open font")
  message(FATAL_ERROR "the installed game did not find its assets:\n${err}")
endif()
if(NOT EXISTS ${WORK}/title.png)
  message(FATAL_ERROR "no screenshot was written:\n${out}\n${err}")
endif()
message(STATUS "installed under ${WORK}/prefix; the title screen: ${WORK}/title.png")
