# The game starts without SDL_mixer and libcurl: it loads them when it first opens
# a sound device or speaks HTTP, so they must not be among the libraries loaded with
# the executable.
execute_process(COMMAND ${READELF} -d ${EXE} OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "readelf failed on ${EXE}")
endif()
foreach(lib libSDL2_mixer libcurl)
  if(dynamic MATCHES "NEEDED[^\n]*${lib}")
    message(FATAL_ERROR "${EXE} is linked to ${lib}: it would be loaded at every start")
  endif()
endforeach()
