# Two headless runs of the self-playing child over one picture cache folder: the first draws the
# big pictures and keeps them, the second reads them back. Both end on the same frame and save,
# byte for byte; the pictures went to the cache folder and nothing was written beside the program.
file(REMOVE_RECURSE ${WORK})
set(cache ${WORK}/cache-home)
get_filename_component(program_dir ${PROGRAM} DIRECTORY)
file(GLOB_RECURSE beside_before LIST_DIRECTORIES true ${program_dir}/*)
foreach(run empty warm)
  file(MAKE_DIRECTORY ${WORK}/${run})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_CACHE_HOME=${cache}
                          ${EMULATOR} ${PROGRAM} --headless --autoplay --seed 4 --frames 2400
                          --data-dir ${WORK}/${run} --screenshot ${WORK}/${run}/frame.png
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 1 OR NOT err MATCHES "autoplay: stopped before the end")
    message(FATAL_ERROR "the run on the ${run} cache ended with ${code}:\n${out}\n${err}")
  endif()
  if(run STREQUAL "empty")
    file(GLOB kept ${cache}/*/*.rgba.zst)
    if(NOT kept)
      message(FATAL_ERROR "no picture was kept in ${cache}")
    endif()
    # The device identifier binds the save: the second run shares it.
    file(COPY ${WORK}/empty/device-id DESTINATION ${WORK}/warm)
  endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/SameRunEnding.cmake)
expect_same_run_ending(${WORK}/empty ${WORK}/warm "the runs on an empty and on a warm cache")
file(GLOB_RECURSE beside_after LIST_DIRECTORIES true ${program_dir}/*)
if(NOT beside_before STREQUAL beside_after)
  message(FATAL_ERROR "the runs wrote beside the program in ${program_dir}")
endif()
