# Every flag of the program with a value it takes and values it refuses: the exit code, how many
# lines it says and what. A refusal is one line and exit code 2, before anything runs.
function(relicyard_flag name code lines expect)
  list(JOIN ARGN "|" args)
  add_test(NAME relicyard.flag.${name} COMMAND ${CMAKE_COMMAND}
           "${emulator}" -DPROGRAM=$<TARGET_FILE:relicyard> -DWORK=${CMAKE_CURRENT_BINARY_DIR}/flags/${name}
           -DCONTENT=$<TARGET_FILE_DIR:relicyard>/content "-DARGS=${args}" -DCODE=${code}
           -DLINES=${lines} "-DEXPECT=${expect}" -P ${CMAKE_CURRENT_SOURCE_DIR}/cli/ExpectFlag.cmake)
endfunction()
# Refused in one line with exit code 2.
function(relicyard_refuses name expect)
  relicyard_flag(${name} 2 1 "^relicyard: ${expect}\n$" ${ARGN})
endfunction()

set(one --headless --frames 1)
relicyard_flag(headless 0 0 "^$" ${one})
relicyard_refuses(headless_with_value "--headless takes no value" --headless=yes --frames 1)
relicyard_refuses(unknown_flag "The following argument was not expected: --bogus .*" --bogus)
relicyard_refuses(value_missing "--frames: 1 required N missing .*" --headless --frames)

relicyard_flag(frames 0 0 "^$" --headless --frames 3)
set(frames_range "--frames: expected a whole number from 1 to 4294967295")
relicyard_refuses(frames_negative "${frames_range}" --headless --frames -1)
relicyard_refuses(frames_word "${frames_range}" --headless --frames abc)
relicyard_refuses(frames_zero "${frames_range}" --headless --frames 0)
relicyard_refuses(frames_above_range "${frames_range}" --headless --frames 4294967296)
relicyard_refuses(frames_beyond_64_bits "${frames_range}" --headless --frames 123456789012345678901234567890)
relicyard_refuses(frames_empty "--frames: expected a value, got an empty one" --headless --frames {empty})

relicyard_flag(seed_largest 0 0 "^$" ${one} --seed 18446744073709551615)
set(seed_range "--seed: expected a whole number from 0 to 18446744073709551615")
relicyard_refuses(seed_negative "${seed_range}" ${one} --seed -5)
relicyard_refuses(seed_fraction "${seed_range}" ${one} --seed 1.5)

relicyard_flag(language 0 0 "^$" ${one} --language zh-Hant)
relicyard_flag(language_locale 0 0 "^$" ${one} --language ja_JP.UTF-8)
relicyard_refuses(language_empty "--language: expected a value, got an empty one" ${one} --language {empty})
relicyard_refuses(language_unknown "--language: unknown language \"xx\" .*" ${one} --language xx)

relicyard_flag(data_dir 0 0 "^$" ${one} --data-dir {work}/made/here)
relicyard_refuses(data_dir_empty "--data-dir: expected a value, got an empty one" ${one} --data-dir {empty})
relicyard_refuses(data_dir_file "--data-dir: .*a-file is a file, not a folder" ${one} --data-dir {work}/a-file)
relicyard_refuses(data_dir_uncreatable "--data-dir: cannot create .*a-file/save.*"
                  ${one} --data-dir {work}/a-file/save)
if(IS_DIRECTORY /proc)
  # Nobody, not even root, can make files there.
  relicyard_refuses(data_dir_unwritable "--data-dir: cannot write in /proc" ${one} --data-dir /proc)
  relicyard_refuses(screenshot_unwritable "--screenshot: cannot write in /proc"
                    ${one} --screenshot /proc/frame.png)
  relicyard_refuses(record_unwritable "--record: cannot write in /proc" ${one} --record /proc/input)
endif()

# The recording's own seed and frame count: --input alone replays it.
relicyard_flag(input 0 0 "^$" --headless --input {work}/a-script)
relicyard_refuses(input_folder "--input: .* is a folder, not an input script" --headless --input {work})
relicyard_refuses(input_binary "--input: .*relicyard is not a text file" --headless --input {program})
relicyard_refuses(input_missing "--input: cannot open .*none" --headless --input {work}/none)
relicyard_refuses(input_malformed
                  "--input: .*a-file: line 1: \"not\" is not a frame number \\(0 or more\\)"
                  --headless --input {work}/a-file)

relicyard_flag(record 0 1 "^relicyard: seed [0-9]+ \\(replay with --seed [0-9]+\\)\n$"
               ${one} --record {work}/input)
relicyard_refuses(record_missing_folder "--record: no folder .*/none" ${one} --record {work}/none/input)
relicyard_refuses(record_folder "--record: .* is a folder, not a file" ${one} --record {work})

relicyard_flag(screenshot 0 0 "^$" ${one} --screenshot {work}/frame.png)
relicyard_refuses(screenshot_missing_folder "--screenshot: no folder .*/none"
                  ${one} --screenshot {work}/none/frame.png)
relicyard_refuses(screenshot_in_a_file "--screenshot: .*a-file is not a folder"
                  ${one} --screenshot {work}/a-file/frame.png)

relicyard_flag(scene 0 0 "^$" ${one} --scene scenes/demo.scene.json)
relicyard_refuses(scene_missing "--scene: no scene scenes/none.scene.json in .*"
                  ${one} --scene scenes/none.scene.json)

relicyard_flag(content_dir 0 0 "^$" ${one} --content-dir {content})
relicyard_refuses(content_dir_missing "--content-dir: .*/none does not exist" ${one} --content-dir {work}/none)
relicyard_refuses(content_dir_file "--content-dir: .*a-file is not a folder" ${one} --content-dir {work}/a-file)
relicyard_refuses(content_dir_without_scene "--content-dir: no scene scenes/main.scene.json in .*"
                  ${one} --content-dir {work})

relicyard_flag(check_content 0 1 "^relicyard: content in .* is sound\n$" --check-content)
relicyard_refuses(check_content_with_value "--check-content takes no value" --check-content=1)

# Stopped by the frame count before every relic is restored: a run that is not a success.
# Without --data-dir a self-playing run first says which fresh folder it plays on.
relicyard_flag(autoplay 1 2 "^relicyard: playing on a fresh data folder, .*autoplay: stopped before the end .*"
               ${one} --autoplay)
relicyard_refuses(autoplay_with_value "--autoplay takes no value" ${one} --autoplay=no)
relicyard_refuses(autoplay_with_monkey "--autoplay and --monkey cannot be combined"
                  ${one} --autoplay --monkey)
relicyard_refuses(autoplay_with_input "--autoplay plays by itself and cannot be combined with --input"
                  ${one} --autoplay --input {work}/a-script)

relicyard_flag(monkey 0 2 "^relicyard: playing on a fresh data folder, .*monkey: 30 frames.*"
               --headless --frames 30 --monkey)
relicyard_refuses(monkey_with_value "--monkey takes no value" ${one} --monkey=yes)
relicyard_refuses(monkey_with_input "--monkey plays by itself and cannot be combined with --input"
                  ${one} --monkey --input {work}/a-script)

relicyard_flag(help 0 any "Relic Yard: .*--headless.*--check-content" --help)
relicyard_refuses(help_with_value "--help takes no value" --help=1)
