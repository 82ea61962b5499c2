# Fails unless two runs' data folders end with the same last frame and the same save file, byte
# for byte. Included by the replay tests.
function(expect_same_run_ending first second what)
  foreach(name frame.png relic_yard_save.dat)
    file(SHA256 ${first}/${name} a)
    file(SHA256 ${second}/${name} b)
    if(NOT a STREQUAL b)
      message(FATAL_ERROR "${name} differs between ${what}")
    endif()
  endforeach()
endfunction()
