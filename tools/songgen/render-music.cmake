# Renders the menu music: our MIDI through fluidsynth, cut to one seamless pass and encoded by sox.
# cmake -DSONGGEN=... -DFLUIDSYNTH=... -DSOX=... -DSOUNDFONT=... -DWORK=<dir> -DOUT=<file.ogg> -P render-music.cmake
set(rate 48000)  # 40 s is a whole number of the synthesiser's 64-sample blocks at this rate
file(MAKE_DIRECTORY ${WORK})
get_filename_component(outDir ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${outDir})

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(failed)
    message(FATAL_ERROR "${ARGN} failed: ${errors}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

run(${SONGGEN} ${WORK}/menu.mid ${rate})
set(loopSamples ${output})
run(${FLUIDSYNTH} -n -i -q -r ${rate} -g 0.6 -F ${WORK}/menu.wav ${SOUNDFONT} ${WORK}/menu.mid)
run(${SOX} ${WORK}/menu.wav -C 5 ${OUT} trim ${loopSamples}s ${loopSamples}s norm -3)
