# The same input script played headless and in a 1280 x 720 window (on a virtual display) ends
# on the same picture, scaled: the script touches the same places of the canvas in both. The
# headless frame is scaled down to the window's size; edges drawn at two sizes never agree to
# the pixel, so up to 2% of the pixels may differ by more than 40 of 255.
set(headless ${WORK}/headless)
set(window ${WORK}/window)
file(REMOVE_RECURSE ${headless} ${window})
file(MAKE_DIRECTORY ${headless} ${window})
set(run --frames ${FRAMES} --seed 7 --input ${SCRIPT})
execute_process(COMMAND ${PROGRAM} --headless ${run} --data-dir ${headless}
                        --screenshot ${headless}/frame.png
                RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the headless run failed with ${code}")
endif()
# The display's own libraries (D-Bus, X) keep a few allocations to the end of the process, which
# the leak checker of a sanitizer build would report: it is off for the window's run only.
execute_process(COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
                        ${XVFB_RUN} -a -s "-screen 0 1600x900x24"
                        ${PROGRAM} ${run} --data-dir ${window} --screenshot ${window}/frame.png
                RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the window's run failed with ${code}")
endif()
execute_process(COMMAND ${FRAMEDIFF} --fit 2 ${window}/frame.png ${headless}/frame.png 40
                        ${WORK}/difference.png
                RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the window's last frame is not the headless one scaled: see "
                      "${WORK}/difference.png")
endif()
