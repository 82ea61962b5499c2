# An unknown flag must end the program with exit code 2 and say what was wrong.
execute_process(COMMAND ${EMULATOR} ${PROGRAM} --bogus RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 2)
  message(FATAL_ERROR "expected exit code 2 for --bogus, got ${code}")
endif()
if(NOT "${out}${err}" MATCHES "bogus")
  message(FATAL_ERROR "expected a message naming --bogus, got: ${out}${err}")
endif()
