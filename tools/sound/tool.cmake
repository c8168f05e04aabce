# Sound generators. Effects and music are text sources in assets/sound/ rendered by
# our synthesiser (mv_synth) to WAV and encoded to MP3 with LAME; the voices are
# spoken by espeak-ng and shaped with sox; the reminder sound is written straight to a
# Core Audio Format file. Every step is deterministic and each sound is its own build
# command, so they run in parallel. Each rendered sound also leaves its length in
# frames in <build>/tools/sound/<name>.frames for the tests.
#
# Loops stay seamless through MP3: LAME writes the encoder delay and padding into its
# header frame, and the decoder behind SDL_mixer (libmpg123, gapless) trims both, so a
# loop decodes to exactly the frames the synthesiser rendered (the tests check this).
find_program(MV_LAME lame REQUIRED)
find_program(MV_ESPEAK espeak-ng REQUIRED)
find_program(MV_SOX sox REQUIRED)

add_executable(mv_synth ${CMAKE_CURRENT_LIST_DIR}/synth/Synth.cpp ${CMAKE_CURRENT_LIST_DIR}/synth/SynthMain.cpp)
set_target_properties(mv_synth PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
target_compile_options(mv_synth PRIVATE -O2)
target_link_libraries(mv_synth PRIVATE munchvale::warnings)

set(MV_SOUND_SRC ${CMAKE_SOURCE_DIR}/assets/sound)
set(MV_SOUND_WORK ${CMAKE_BINARY_DIR}/tools/sound)
file(MAKE_DIRECTORY ${MV_SOUND_WORK})
set(mv_sound_outputs "")

# Synthesised effects and the two music loops.
set(mv_synth_sounds
  sfx_tap sfx_pop sfx_money sfx_tip sfx_error sfx_notallowed sfx_trash sfx_wipe
  sfx_footsteps01 sfx_endday sfx_alarm sfx_restock sfx_newspaper sfx_rain sfx_rankup sfx_achievement
  track_munchvale track_munchvale2)
foreach(name IN LISTS mv_synth_sounds)
  set(wav ${MV_SOUND_WORK}/${name}.wav)
  add_custom_command(OUTPUT ${MV_ASSET_DIR}/${name}.mp3 ${MV_SOUND_WORK}/${name}.frames
    COMMAND mv_synth ${MV_SOUND_SRC}/${name}.txt ${wav} --frames ${MV_SOUND_WORK}/${name}.frames
    COMMAND ${MV_LAME} --quiet -b 128 ${wav} ${MV_ASSET_DIR}/${name}.mp3
    BYPRODUCTS ${wav}
    DEPENDS mv_synth ${MV_SOUND_SRC}/${name}.txt
    COMMENT "Synthesising ${name}.mp3" VERBATIM)
  list(APPEND mv_sound_outputs ${MV_ASSET_DIR}/${name}.mp3)
endforeach()

# The reminder notification sound.
add_custom_command(OUTPUT ${MV_ASSET_DIR}/alarm.caf
  COMMAND mv_synth ${MV_SOUND_SRC}/alarm.txt ${MV_ASSET_DIR}/alarm.caf --frames ${MV_SOUND_WORK}/alarm.frames
  BYPRODUCTS ${MV_SOUND_WORK}/alarm.frames
  DEPENDS mv_synth ${MV_SOUND_SRC}/alarm.txt
  COMMENT "Synthesising alarm.caf" VERBATIM)
list(APPEND mv_sound_outputs ${MV_ASSET_DIR}/alarm.caf)

# Voices: "file | voice | pitch | words per minute | phrase | sox effects" per line.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${MV_SOUND_SRC}/voices.txt)
file(STRINGS ${MV_SOUND_SRC}/voices.txt mv_voice_lines REGEX "^[^#].*\\|")
foreach(line IN LISTS mv_voice_lines)
  string(REPLACE "|" ";" fields "${line}")
  list(LENGTH fields count)
  if(NOT count EQUAL 6)
    message(FATAL_ERROR "voices.txt: expected 6 fields separated by '|' in: ${line}")
  endif()
  set(parts "")
  foreach(f IN LISTS fields)
    string(STRIP "${f}" f)
    list(APPEND parts "${f}")
  endforeach()
  list(GET parts 0 name)
  list(GET parts 1 voice)
  list(GET parts 2 pitch)
  list(GET parts 3 speed)
  list(GET parts 4 phrase)
  list(GET parts 5 effects)
  separate_arguments(effects UNIX_COMMAND "${effects}")
  set(raw ${MV_SOUND_WORK}/${name}.raw.wav)
  set(wav ${MV_SOUND_WORK}/${name}.wav)
  # Trim the silence around the words, soften both ends, shape the colour, normalise.
  add_custom_command(OUTPUT ${MV_ASSET_DIR}/${name}.mp3
    COMMAND ${MV_ESPEAK} -v ${voice} -p ${pitch} -s ${speed} -w ${raw} ${phrase}
    COMMAND ${MV_SOX} -R -D ${raw} -r 44100 -c 1 -b 16 ${wav}
            silence 1 0.01 0.5% reverse silence 1 0.01 0.5% fade q 0.03 reverse
            ${effects} norm -1 fade q 0.005
    COMMAND ${MV_LAME} --quiet -b 128 ${wav} ${MV_ASSET_DIR}/${name}.mp3
    BYPRODUCTS ${raw} ${wav}
    DEPENDS ${MV_SOUND_SRC}/voices.txt
    COMMENT "Speaking ${name}.mp3" VERBATIM)
  list(APPEND mv_sound_outputs ${MV_ASSET_DIR}/${name}.mp3)
endforeach()

add_custom_target(mv_sound_run DEPENDS ${mv_sound_outputs})
add_dependencies(munchvale_assets mv_sound_run)
