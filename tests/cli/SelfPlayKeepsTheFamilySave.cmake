# Without --data-dir a self-playing run plays on a fresh folder of its own and says so: the
# family's data folder (the usual one, under XDG_DATA_HOME) is left exactly as it was, and the
# fresh folder is gone at the end.
file(REMOVE_RECURSE ${WORK})
set(family ${WORK}/family)
file(MAKE_DIRECTORY ${family} ${WORK}/tmp)
foreach(mode "--monkey;--frames;120" "--autoplay")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${family} TMPDIR=${WORK}/tmp
                          ${EMULATOR} ${PROGRAM} --headless --seed 3 ${mode}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${mode} ended with ${code}:\n${out}\n${err}")
  endif()
  if(NOT out MATCHES "relicyard: playing on a fresh data folder, ${WORK}/tmp/relicyard-play-[^,]+, removed at the end")
    message(FATAL_ERROR "${mode} did not say where it played:\n${out}")
  endif()
  file(GLOB_RECURSE written LIST_DIRECTORIES true ${family}/* ${WORK}/tmp/*)
  if(written)
    message(FATAL_ERROR "${mode} left files behind: ${written}")
  endif()
endforeach()
