# Shared settings for the project's own targets.

# Warnings are errors in our own code only; third-party headers come in as system includes.
function(relicyard_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()

# A library made of every source under one folder of src/. Each layer is its own target,
# so an include that points upward fails to link.
function(relicyard_library target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  if(NOT sources)
    # A layer with headers only so far.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    return()
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  relicyard_warnings(${target})
endfunction()

# A GoogleTest program made of every test source under one folder of tests/.
function(relicyard_test_suite target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${target} PRIVATE RELICYARD_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  target_link_libraries(${target} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main ${ARGN})
  relicyard_warnings(${target})
  set(environment "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
  if(CMAKE_CROSSCOMPILING_EMULATOR)
    # The "threadsafe" death tests start the program again, which the kernel cannot do for a
    # program of another processor when the emulator is not registered with it (binfmt_misc);
    # "fast" forks without starting anything.
    list(APPEND environment "GTEST_DEATH_TEST_STYLE=fast")
  endif()
  # Labels for a quick subset: whole play-throughs are e2e, the rest unit; slow marks the long ones.
  if(target STREQUAL "e2e_tests")
    set(label e2e)
  else()
    set(label unit)
  endif()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${label})
  # gtest_discover_tests would spread a list-valued ENVIRONMENT over several properties (only the
  # first variable would be set), so the environment is set by a file of our own that ctest reads
  # after the discovered tests, on the list of their names.
  set(environment_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_environment.cmake)
  file(CONFIGURE OUTPUT ${environment_file} CONTENT [[
if(@target@_TESTS)
  set_tests_properties(${@target@_TESTS} PROPERTIES ENVIRONMENT "@environment@")
  foreach(name ${@target@_TESTS})
    if(name MATCHES "@RELICYARD_SLOW_TESTS@")
      set_tests_properties(${name} PROPERTIES LABELS "@label@;slow")
    endif()
  endforeach()
endif()
]] @ONLY)
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${environment_file})
endfunction()

# Links a layer to what it builds on, whether it has sources yet or only headers.
function(relicyard_link target)
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${target} INTERFACE ${ARGN})
  else()
    target_link_libraries(${target} PUBLIC ${ARGN})
  endif()
endfunction()
