# The self-playing child and the monkey in a real window (on a virtual X server): the window's
# event pump keeps running after the player replaces the window's own input, so a fault there
# shows as a crash or a sanitizer report, which a headless run never reaches.
# Leak reports are left to the headless runs: the display's libraries (D-Bus, the GL driver SDL
# loads) keep a few allocations to the end, with no frame of ours to tell them by.
file(REMOVE_RECURSE ${WORK})
foreach(player autoplay monkey)
  file(MAKE_DIRECTORY ${WORK}/${player})
  execute_process(COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x720x24 -nolisten tcp"
                          ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=dummy "ASAN_OPTIONS=detect_leaks=0"
                          ${EMULATOR} ${PROGRAM} --${player} --seed 4 --frames 600
                          --data-dir ${WORK}/${player}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(said "${out}${err}")
  if(said MATCHES "Sanitizer|runtime error:")
    message(FATAL_ERROR "the windowed ${player} met problems:\n${said}")
  endif()
  if(said MATCHES "running headless instead")
    message(FATAL_ERROR "the windowed ${player} found no window:\n${said}")
  endif()
  # 600 frames do not finish a game: the child says where it stopped and exits 1.
  if(player STREQUAL "autoplay" AND NOT (code EQUAL 1 AND said MATCHES "autoplay: stopped before the end"))
    message(FATAL_ERROR "the windowed self-playing child ended with ${code}:\n${said}")
  endif()
  if(player STREQUAL "monkey" AND NOT (code EQUAL 0 AND out MATCHES "monkey: 600 frames"))
    message(FATAL_ERROR "the windowed monkey ended with ${code}:\n${said}")
  endif()
endforeach()
