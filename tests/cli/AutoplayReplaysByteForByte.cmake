# The self-playing child recorded, then its recording played alone (it holds the seed and the
# frame count) on a fresh folder of the same device: the same save file and the same last frame,
# byte for byte.
set(played ${WORK}/played)
set(replayed ${WORK}/replayed)
file(REMOVE_RECURSE ${played} ${replayed})
file(MAKE_DIRECTORY ${played} ${replayed})
execute_process(COMMAND ${EMULATOR} ${PROGRAM} --headless --autoplay --seed 23 --data-dir ${played}
                        --record ${WORK}/child.input --screenshot ${played}/frame.png
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the self-playing run failed with ${code}:\n${out}\n${err}")
endif()
if(NOT out MATCHES "autoplay: 12 of 12 relics restored, ([0-9]+) frames, [0-9.]+ s of game time")
  message(FATAL_ERROR "no report line of a finished game:\n${out}")
endif()
set(frames ${CMAKE_MATCH_1})
file(READ ${WORK}/child.input recording)
if(NOT recording MATCHES "\n# seed 23\n" OR NOT recording MATCHES "\n# frames ${frames}\n$")
  message(FATAL_ERROR "the recording does not say its seed 23 and its ${frames} frames")
endif()
# A fresh folder of the same device: the saves are bound to the device identifier.
file(COPY ${played}/device-id DESTINATION ${replayed})
execute_process(COMMAND ${EMULATOR} ${PROGRAM} --headless --input ${WORK}/child.input
                        --data-dir ${replayed}
                        --screenshot ${replayed}/frame.png
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the replay failed with ${code}:\n${out}\n${err}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/SameRunEnding.cmake)
expect_same_run_ending(${played} ${replayed} "the played run and its replay")
