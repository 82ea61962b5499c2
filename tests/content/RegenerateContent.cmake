# Generated content is what its generator writes: every make_*.py under content/ and tools/ run
# again on a copy of the repository's tree, then the copy compared with the tree, so a hand edit of
# a generated file or a file left stale by a changed generator is caught.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/tools)
file(COPY ${SOURCE}/content DESTINATION ${WORK} PATTERN __pycache__ EXCLUDE)
file(COPY ${SOURCE}/tools/stagegen DESTINATION ${WORK}/tools)
file(GLOB_RECURSE generators ${WORK}/content/make_*.py ${WORK}/tools/make_*.py)
list(LENGTH generators count)
if(count EQUAL 0)
  message(FATAL_ERROR "no generator found under ${WORK}")
endif()
foreach(generator ${generators})
  get_filename_component(folder ${generator} DIRECTORY)
  execute_process(COMMAND ${PYTHON} -B ${generator} WORKING_DIRECTORY ${folder}
                  RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${generator} failed with ${code}:\n${err}")
  endif()
endforeach()
execute_process(COMMAND diff -rq -x __pycache__ ${SOURCE}/content ${WORK}/content
                RESULT_VARIABLE code OUTPUT_VARIABLE differences)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "generated content differs from what its generators write now "
                      "(run the generator, or edit it rather than its output):\n${differences}")
endif()
