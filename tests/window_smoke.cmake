# Runs the game in a window under Xvfb with --smoke-test and checks the screenshot.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${XVFB} -a -s "-screen 0 1280x1024x24" ${EXE} --smoke-test ${WORK}/window.png
          --data-dir ${WORK}/data --offline
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out ERROR_VARIABLE err
  TIMEOUT 90)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the window run failed (${status}):\n${out}\n${err}")
endif()
if(NOT EXISTS ${WORK}/window.png)
  message(FATAL_ERROR "no screenshot was written:\n${err}")
endif()
file(SIZE ${WORK}/window.png size)
if(size LESS 1000)
  message(FATAL_ERROR "the screenshot is too small (${size} bytes)")
endif()
message(STATUS "window smoke test: ${WORK}/window.png, ${size} bytes")
