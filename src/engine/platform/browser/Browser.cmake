# The browser's program: the same game and main.cpp as the desktop, linked for WebAssembly, with
# the page around it (index.html, the web app manifest, the service worker for offline play)
# and the content packaged in one file the page loads (relicyard.data). RELICYARD_WEB_OUTPUT is
# the folder the site is made in; RELICYARD_AUDIO_DIR holds the sounds a native build
# synthesised (tools/soundgen runs on this machine, not in the browser).
set(RELICYARD_WEB_OUTPUT ${CMAKE_BINARY_DIR}/site CACHE PATH "folder the web site is made in")
set(RELICYARD_AUDIO_DIR "" CACHE PATH "the sounds a native build made (its content/audio)")
if(NOT EXISTS "${RELICYARD_AUDIO_DIR}")
  message(FATAL_ERROR "RELICYARD_AUDIO_DIR: no sounds in \"${RELICYARD_AUDIO_DIR}\"")
endif()
set(browser_dir ${CMAKE_CURRENT_LIST_DIR})
set(package_dir ${CMAKE_BINARY_DIR}/package)
set(package_stamp ${CMAKE_BINARY_DIR}/package.stamp)

# The files the program reads beside it: /config and /content in the browser's file system.
file(GLOB_RECURSE packaged_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*
     ${CMAKE_SOURCE_DIR}/config/* ${RELICYARD_AUDIO_DIR}/*)
set(package_commands
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${package_dir}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/config ${package_dir}/config
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/content ${package_dir}/content
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${RELICYARD_AUDIO_DIR}
            ${package_dir}/content/audio)
if(RELICYARD_FONTS_DIR)
  list(APPEND package_commands COMMAND ${CMAKE_COMMAND} -E copy_directory ${RELICYARD_FONTS_DIR}
       ${package_dir}/content/fonts)
endif()
add_custom_command(OUTPUT ${package_stamp} ${package_commands}
                   COMMAND ${CMAKE_COMMAND} -E touch ${package_stamp}
                   DEPENDS ${packaged_sources}
                   COMMENT "Packaging the content for the browser")
add_custom_target(browser_package DEPENDS ${package_stamp})
if(TARGET fonts)
  add_dependencies(browser_package fonts)
endif()

add_executable(relicyard main.cpp)
target_link_libraries(relicyard PRIVATE app persistence framework engine CLI11::CLI11)
relicyard_warnings(relicyard)
add_dependencies(relicyard browser_package)
set_target_properties(relicyard PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${RELICYARD_WEB_OUTPUT}
  SUFFIX ".js"
  LINK_DEPENDS "${package_stamp};${browser_dir}/storage.js;${browser_dir}/page.js")
target_link_options(relicyard PRIVATE
  # Grows from 64 MB as the game needs; a tablet's tab seldom gives more than the ceiling.
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sMAXIMUM_MEMORY=536870912
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','UTF8ToString','addRunDependency','removeRunDependency']"
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
  # What SDL's own scripts call (Emscripten adds them only for its SDL port, which is not used);
  # read from a file, as the shell would take their "$" for its own.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${browser_dir}/sdl-script-functions.json
  # SHELL: keeps each repeated flag (CMake would merge the repeats).
  "SHELL:--pre-js ${browser_dir}/page.js" "SHELL:--pre-js ${browser_dir}/storage.js"
  "SHELL:--preload-file ${package_dir}/config@/config"
  "SHELL:--preload-file ${package_dir}/content@/content")

# The home-screen icons browsers want as pictures of fixed sizes, drawn from the one SVG; the
# maskable one sits inside the middle the launcher may crop to a circle, on the page's blue.
find_program(RSVG_CONVERT rsvg-convert REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(app_icon ${CMAKE_SOURCE_DIR}/content/art/app/icon.svg)

# The page, the manifest, the icons and the service worker, whose cache name changes with every
# build of the files it keeps.
add_custom_command(TARGET relicyard POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${browser_dir}/index.html ${RELICYARD_WEB_OUTPUT}/index.html
  COMMAND ${CMAKE_COMMAND} -E copy ${browser_dir}/manifest.webmanifest
          ${RELICYARD_WEB_OUTPUT}/manifest.webmanifest
  COMMAND ${CMAKE_COMMAND} -E copy ${app_icon} ${RELICYARD_WEB_OUTPUT}/icon.svg
  COMMAND ${RSVG_CONVERT} -w 192 -h 192 ${app_icon} -o ${RELICYARD_WEB_OUTPUT}/icon-192.png
  COMMAND ${RSVG_CONVERT} -w 512 -h 512 ${app_icon} -o ${RELICYARD_WEB_OUTPUT}/icon-512.png
  COMMAND ${RSVG_CONVERT} --page-width 512 --page-height 512 --left 96 --top 96 -w 320 -h 320
          -b "#7ec8e3" ${app_icon} -o ${RELICYARD_WEB_OUTPUT}/icon-maskable-512.png
  COMMAND ${CMAKE_COMMAND} -DSITE=${RELICYARD_WEB_OUTPUT}
          -DTEMPLATE=${browser_dir}/service-worker.js -P ${browser_dir}/ServiceWorker.cmake
  VERBATIM)
