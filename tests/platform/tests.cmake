# Tests of the platform modules; each module adds its files below.
foreach(m display runtime scene widgets render audio services)
  include(${CMAKE_CURRENT_LIST_DIR}/${m}/tests.cmake OPTIONAL)
endforeach()
