# --check-content on a folder of broken content must exit with 1, not abort, and name each
# problem once with its file, line, object path and field.
execute_process(COMMAND ${EMULATOR} ${PROGRAM} --check-content --content-dir ${CONTENT}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 1)
  message(FATAL_ERROR "expected exit code 1, got ${code}: ${out}${err}")
endif()
set(expected
    "prefabs/badge.prefab.json: Badge: unknown key \"colour\""
    "scenes/first.scene.json: Canvas: \"rect\" must be true or false"
    "scenes/first.scene.json: Canvas: the prefab \"prefabs/badge.prefab.json\" cannot be used"
    "scenes/first.scene.json: Canvas/Plain: an override's \"component\" must be text"
    "scenes/first.scene.json: Canvas/Picture: Image._sprite: the picture \"art/garbage.svg\" cannot be read: not an SVG picture"
    "scenes/first.scene.json: Canvas/Picture: Image._type: 42 is not a member of the enumeration"
    "scenes/second.scene.json: Canvas/Again: the prefab \"prefabs/badge.prefab.json\" cannot be used"
    "scenes/second.scene.json: Away: Image._sprite: the path leaves the content folder"
    "scenes/third.scene.json:3:1: is not valid JSON"
    "scenes/main.scene.json: the start scene is missing")
list(LENGTH expected count)
foreach(line IN LISTS expected)
  string(REGEX REPLACE "([][.*+?^$()|\\\\])" "\\\\\\1" pattern "${line}")
  string(REGEX MATCHALL "${pattern}" found "${err}")
  list(LENGTH found times)
  if(NOT times EQUAL 1)
    message(FATAL_ERROR "expected once, found ${times} times: ${line}\nin:\n${err}")
  endif()
endforeach()
if(NOT err MATCHES "relicyard: ${count} problem\\(s\\)")
  message(FATAL_ERROR "expected exactly ${count} problems:\n${err}")
endif()
