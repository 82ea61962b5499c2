# One row of the command line's table: the program run headless with ARGS must exit with CODE and
# say LINES lines (any number when LINES is "any"), the whole of it matching EXPECT.
# ARGS is the argument list with "|" between arguments. In it {work} stands for a scratch folder
# holding a-file (a text file that is no input script) and a-script (a recording), {program} for
# the program itself (a binary file), {content} for its content folder and {empty} for an empty
# argument (which a CMake list cannot hold, so the command goes through the shell).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/a-file "not a folder\n")
file(WRITE ${WORK}/a-script "# seed 5\n0 down 0 960 540\n2 up 0 960 540\n# frames 3\n")
string(REPLACE "|" ";" args "${ARGS}")
string(REPLACE "{work}" "${WORK}" args "${args}")
string(REPLACE "{program}" "${PROGRAM}" args "${args}")
string(REPLACE "{content}" "${CONTENT}" args "${args}")
set(command "")
foreach(word ${EMULATOR} ${PROGRAM} ${args})
  string(REPLACE "'" "'\\''" word "${word}")
  string(REPLACE "{empty}" "" word "${word}")
  string(APPEND command " '${word}'")
endforeach()
execute_process(COMMAND sh -c "${command}"
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(said "${out}${err}")
if(NOT code EQUAL CODE)
  message(FATAL_ERROR "expected exit code ${CODE} for ${args}, got ${code}: ${said}")
endif()
if(NOT said MATCHES "${EXPECT}")
  message(FATAL_ERROR "expected output matching \"${EXPECT}\" for ${args}, got: ${said}")
endif()
if(NOT LINES STREQUAL "any")
  string(REGEX MATCHALL "\n" breaks "${said}")
  list(LENGTH breaks lines)
  if(NOT lines EQUAL LINES)
    message(FATAL_ERROR "expected ${LINES} line(s) for ${args}, got ${lines}: ${said}")
  endif()
endif()
