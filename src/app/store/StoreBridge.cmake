# The store bridge's JNI side. Android builds get jni.h from the NDK; desktop builds compile it
# too where a JDK is installed, so that its tests can run it against a real Java VM.
if(ANDROID)
  return()
endif()

find_package(Java COMPONENTS Development QUIET)
if(Java_JAVAC_EXECUTABLE AND NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
  # The JDK that javac belongs to (/usr/bin/javac is usually a chain of links into it).
  file(REAL_PATH "${Java_JAVAC_EXECUTABLE}" javac_path)
  cmake_path(GET javac_path PARENT_PATH javac_bin)
  cmake_path(GET javac_bin PARENT_PATH JAVA_HOME)
endif()
find_package(JNI QUIET COMPONENTS JVM)

# A JDK of another processor (the host's, in a cross build) has headers that serve but a libjvm
# that does not link; the JNI side is built only where it links.
if(JNI_FOUND AND Java_JAVAC_EXECUTABLE)
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_INCLUDES ${JAVA_INCLUDE_PATH} ${JAVA_INCLUDE_PATH2})
  set(CMAKE_REQUIRED_LIBRARIES ${JAVA_JVM_LIBRARY})
  check_cxx_source_compiles([[
    #include <jni.h>
    int main() { JavaVM* vm = nullptr; jsize count = 0; return JNI_GetCreatedJavaVMs(&vm, 1, &count); }
  ]] RELICYARD_JVM_LINKS)
  unset(CMAKE_REQUIRED_INCLUDES)
  unset(CMAKE_REQUIRED_LIBRARIES)
endif()

if(JNI_FOUND AND Java_JAVAC_EXECUTABLE AND RELICYARD_JVM_LINKS)
  target_include_directories(app SYSTEM PUBLIC ${JAVA_INCLUDE_PATH} ${JAVA_INCLUDE_PATH2})
  target_compile_definitions(app PUBLIC RELICYARD_HAS_JNI=1)
  set(RELICYARD_STORE_JNI ON CACHE INTERNAL "the store bridge's JNI side is built")
  message(STATUS "Store bridge: JNI side built against ${JAVA_INCLUDE_PATH}")
else()
  set(RELICYARD_STORE_JNI OFF CACHE INTERNAL "the store bridge's JNI side is built")
  if(JNI_FOUND AND Java_JAVAC_EXECUTABLE)
    set(reason "the JDK's ${JAVA_JVM_LIBRARY} does not link for ${CMAKE_SYSTEM_PROCESSOR}")
  else()
    set(reason "no JDK (jni.h, libjvm and javac) was found")
  endif()
  set(RELICYARD_STORE_JNI_MISSING "${reason}" CACHE INTERNAL "why the JNI side is not built")
  message(STATUS "Store bridge: ${reason}; the JNI side is left out and its tests skip")
endif()
