# What the review's scripts share: one headless session of the game and the words its
# command lists are written in. Included by Screens.cmake and Business.cmake.

# Runs one headless session of the commands in `lines` (one JSON command each) with
# the flags given after them, in a data folder of its own (holding `network` as its
# game network's file when that is set); fails on a command the game refused.
function(session name lines)
  set(data ${OUT}/.data-${name})
  file(REMOVE_RECURSE ${data})
  file(MAKE_DIRECTORY ${data})
  if(network)
    file(WRITE ${data}/gamenetwork.json "${network}")
  endif()
  string(REPLACE ";" "\n" script "${lines}")
  file(WRITE ${data}/script.jsonl "${script}\n")
  execute_process(COMMAND ${GAME} --headless --script ${data}/script.jsonl --data-dir ${data} --seed 7
                          --now 2026-06-15T10:00:00 --offline ${ARGN}
                  OUTPUT_VARIABLE replies ERROR_QUIET RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR replies MATCHES "\"ok\":false")
    message(FATAL_ERROR "screenshots ${name}: the game refused a command:\n${replies}")
  endif()
  file(REMOVE_RECURSE ${data})
endfunction()

macro(cmd json)
  list(APPEND lines "${json}")
endmacro()
macro(shot file)
  cmd("{\"op\":\"screenshot\",\"path\":\"${OUT}/${file}-${units}.png\"}")
endmacro()
macro(wait ms)
  cmd("{\"op\":\"advance\",\"ms\":${ms}}")
endmacro()
macro(tap_image image)
  cmd("{\"op\":\"tap_image\",\"image\":\"${image}\"}")
endmacro()
macro(tap_text text)
  cmd("{\"op\":\"tap_text\",\"text\":\"${text}\"}")
endmacro()
macro(set_state fields)
  cmd("{\"op\":\"set_state\",\"fields\":${fields}}")
endmacro()
