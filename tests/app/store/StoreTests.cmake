# The store bridge's JNI tests are a program of their own, store_jni_tests: it starts a real
# Java VM in-process (one per process, linked from the JDK) and runs the bridge against the
# bridge's own Java helpers and test doubles of the kits' classes, compiled here by javac.
if(NOT TARGET app_tests)
  return()
endif()

# jni/ belongs to the JNI program, not to app_tests (which globbed it with the rest of app/).
get_target_property(app_test_sources app_tests SOURCES)
list(FILTER app_test_sources EXCLUDE REGEX "/tests/app/store/jni/")
set_property(TARGET app_tests PROPERTY SOURCES ${app_test_sources})

relicyard_test_suite(store_jni_tests app/store/jni app)
if(NOT RELICYARD_STORE_JNI)
  # Built with its one skipped test, which says why.
  target_compile_definitions(store_jni_tests PRIVATE
                             RELICYARD_STORE_JNI_MISSING="${RELICYARD_STORE_JNI_MISSING}")
  return()
endif()

file(GLOB_RECURSE store_java_sources CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/src/app/store/java/*.java
     ${CMAKE_CURRENT_LIST_DIR}/java/*.java)
set(store_java_classes ${CMAKE_CURRENT_BINARY_DIR}/store-java-classes)
add_custom_command(
  OUTPUT ${store_java_classes}/.built
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${store_java_classes}
  COMMAND ${Java_JAVAC_EXECUTABLE} --release 11 -Xlint:all -Werror -d ${store_java_classes}
          ${store_java_sources}
  COMMAND ${CMAKE_COMMAND} -E touch ${store_java_classes}/.built
  DEPENDS ${store_java_sources}
  COMMENT "Compiling the store bridge's Java helpers and test doubles"
  VERBATIM)
add_custom_target(store_java_classes DEPENDS ${store_java_classes}/.built)
add_dependencies(store_jni_tests store_java_classes)
target_compile_definitions(store_jni_tests PRIVATE
                           RELICYARD_STORE_JAVA_CLASSES="${store_java_classes}")
target_link_libraries(store_jni_tests PRIVATE ${JAVA_JVM_LIBRARY})
cmake_path(GET JAVA_JVM_LIBRARY PARENT_PATH jvm_library_dir)
set_property(TARGET store_jni_tests PROPERTY BUILD_RPATH ${jvm_library_dir})
