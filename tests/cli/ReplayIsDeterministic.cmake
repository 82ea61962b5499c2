# A run replayed from the same input script and seed on the same device ends in the same frame
# and the same save file.
set(first ${WORK}/first)
set(second ${WORK}/second)
file(REMOVE_RECURSE ${first} ${second})
file(MAKE_DIRECTORY ${first} ${second})
execute_process(COMMAND ${EMULATOR} ${PROGRAM} --headless --frames 300 --seed 5 --input ${SCRIPT}
                        --data-dir ${first} --screenshot ${first}/frame.png
                RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the first run failed with ${code}")
endif()
# The same device: the second run keeps the identifier the first one made.
file(COPY ${first}/device-id DESTINATION ${second})
execute_process(COMMAND ${EMULATOR} ${PROGRAM} --headless --frames 300 --seed 5 --input ${SCRIPT}
                        --data-dir ${second} --screenshot ${second}/frame.png
                RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the second run failed with ${code}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/SameRunEnding.cmake)
expect_same_run_ending(${first} ${second} "the two runs")
