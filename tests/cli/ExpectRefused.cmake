# A command line the program must refuse: exit code 2 and one line that matches EXPECT.
# ARGS is the argument list with "|" between arguments; {work} in it stands for a scratch folder
# holding a-file (a text file), and {program} for the program itself (a binary file).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/a-file "not a folder\n")
string(REPLACE "|" ";" args "${ARGS}")
string(REPLACE "{work}" "${WORK}" args "${args}")
string(REPLACE "{program}" "${PROGRAM}" args "${args}")
execute_process(COMMAND ${EMULATOR} ${PROGRAM} --headless ${args}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(said "${out}${err}")
if(NOT code EQUAL 2)
  message(FATAL_ERROR "expected exit code 2 for ${args}, got ${code}: ${said}")
endif()
if(NOT said MATCHES "${EXPECT}")
  message(FATAL_ERROR "expected a message matching \"${EXPECT}\" for ${args}, got: ${said}")
endif()
string(REGEX MATCHALL "\n" breaks "${said}")
list(LENGTH breaks lines)
if(NOT lines EQUAL 1)
  message(FATAL_ERROR "expected one line for ${args}, got ${lines}: ${said}")
endif()
