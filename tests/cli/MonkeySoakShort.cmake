# A short soak: the monkey plays a few thousand frames on a fresh data folder and on one where
# the self-playing child has restored every relic (so the museum is in reach), with no crash, no
# sanitizer report and no error line.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/fresh ${WORK}/complete)
execute_process(COMMAND ${EMULATOR} ${PROGRAM} --headless --autoplay --seed 2 --data-dir ${WORK}/complete
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the self-playing run failed with ${code}:\n${out}\n${err}")
endif()
foreach(run "fresh;1" "complete;4")
  list(GET run 0 folder)
  list(GET run 1 seed)
  execute_process(COMMAND ${EMULATOR} ${PROGRAM} --headless --monkey --seed ${seed} --frames 3000
                          --data-dir ${WORK}/${folder}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(said "${out}${err}")
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the monkey (seed ${seed}, ${folder}) ended with ${code}:\n${said}")
  endif()
  if(said MATCHES "(^|\n)error:" OR said MATCHES "runtime error:|Sanitizer")
    message(FATAL_ERROR "the monkey (seed ${seed}, ${folder}) met problems:\n${said}")
  endif()
  if(NOT out MATCHES "monkey: 3000 frames; visited [^\n]*levelscreen")
    message(FATAL_ERROR "the monkey (seed ${seed}, ${folder}) did not get to the map:\n${out}")
  endif()
endforeach()
