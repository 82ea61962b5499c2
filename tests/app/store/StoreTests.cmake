# The JNI tests run the store bridge against a real Java VM: the bridge's own Java helpers and
# the test doubles of the kits' classes are compiled here into one class folder.
if(NOT TARGET app_tests)
  return()
endif()
if(RELICYARD_STORE_JNI)
  file(GLOB_RECURSE store_java_sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/src/app/store/java/*.java
       ${CMAKE_CURRENT_SOURCE_DIR}/java/*.java)
  set(store_java_classes ${CMAKE_CURRENT_BINARY_DIR}/java-classes)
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
  add_dependencies(app_tests store_java_classes)
  target_compile_definitions(app_tests PRIVATE
                             RELICYARD_STORE_JAVA_CLASSES="${store_java_classes}"
                             RELICYARD_JVM_LIBRARY="${JAVA_JVM_LIBRARY}")
  # libjvm is opened at run time, so the tests skip instead of failing to start without it.
  target_link_libraries(app_tests PRIVATE ${CMAKE_DL_LIBS})
endif()
