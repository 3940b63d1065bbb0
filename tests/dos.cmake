# The DOS programs' tests: no GoogleTest, but whole-program runs of HELP and
# PAGE under DOSBox with its own COMMAND.COM, the processor check on
# emulated processors, and the help set as a DOS installation holds it.
# Three test programs of the host's own go with them, and one written in
# assembly.
include(dosbox/dos_programs.cmake)
add_library(dos_run STATIC dosbox/dos_run.cpp)
target_include_directories(dos_run PUBLIC ${src})
# Starts a command with its standard error in a file, which DOSBox's
# COMMAND.COM cannot redirect.
add_executable(stderr_to_file dosbox/stderr_to_file.cpp)
target_link_libraries(stderr_to_file PRIVATE platform_host dos_run)
set_target_properties(stderr_to_file PROPERTIES OUTPUT_NAME E2FILE SUFFIX .EXE)
dos_program_name(stderr_to_file E2FILE)
# Starts a command where little memory is left.
add_executable(low_memory dosbox/low_memory.cpp)
target_link_libraries(low_memory PRIVATE platform_host dos_run)
set_target_properties(low_memory PROPERTIES OUTPUT_NAME LOWMEM SUFFIX .EXE)
dos_program_name(low_memory LOWMEM)

# The processor check of HELP and PAGE, on an emulated 8086, 80286 and 386: Debian's Python,
# where its unicorn package is (not one that PATH may put first).
find_program(HELP_DEBIAN_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
add_test(NAME dos_processor_tests
  COMMAND ${HELP_DEBIAN_PYTHON} ${src}/tests/emulator/dos_processor_test.py $<TARGET_FILE:help_program> HELP
    ${HELP_EXPECTED_TEXTS}/expected_texts.json)
# The runtime's mem* functions and strlen of HELP.EXE, one call at a time on
# the emulated 386, against Python's results.
add_test(NAME dos_runtime_tests
  COMMAND ${HELP_DEBIAN_PYTHON} ${src}/tests/emulator/dos_runtime_test.py $<TARGET_FILE:help_program>
    $<TARGET_FILE:help_program>.elf)
# How many instructions HELP.EXE runs from its start to the exec of the pager
# with the German catalog, on the emulated 386, and how many bytes of DOS's
# memory it keeps while the pager runs: printed, and bounded.
add_test(NAME dos_exec_count_tests
  COMMAND ${HELP_DEBIAN_PYTHON} ${src}/tests/emulator/dos_exec_count.py $<TARGET_FILE:help_program>
    ${CMAKE_BINARY_DIR}/NLS/help.DE 30000)
# The cases of the faults the DOS fuzzer found (fuzz/dos_fuzz.sh), each on
# the emulated 386 over the fake DOS as the fuzzer sets it up.
add_test(NAME dos_emulator_cases
  COMMAND ${HELP_DEBIAN_PYTHON} ${src}/tests/emulator/dos_cases.py ${CMAKE_BINARY_DIR})
add_test(NAME dos_processor_tests_page
  COMMAND ${HELP_DEBIAN_PYTHON} ${src}/tests/emulator/dos_processor_test.py ${CMAKE_BINARY_DIR}/BIN/PAGE.EXE PAGE)
add_test(NAME dosbox_program_tests COMMAND bash ${src}/tests/dosbox/dosbox_test.sh ${CMAKE_BINARY_DIR})
# What HELP.EXE keeps of DOS's memory while the pager runs.
add_test(NAME dosbox_memory_tests COMMAND bash ${src}/tests/dosbox/dosbox_memory_test.sh ${CMAKE_BINARY_DIR})
# Hands PAGE its keys and reads the screen after each.
add_executable(screen_keys dosbox/screen_keys.cpp)
target_link_libraries(screen_keys PRIVATE platform_host dos_run)
set_target_properties(screen_keys PROPERTIES OUTPUT_NAME KEYS SUFFIX .EXE)
dos_program_name(screen_keys KEYS)
# PAGE.EXE: its screens after each key, its output to a file, its lines.
# A Polish and a Portuguese topic on the screen after KEYB set its code page.
add_test(NAME dosbox_page_tests COMMAND bash ${src}/tests/dosbox/dosbox_page_test.sh ${CMAKE_BINARY_DIR} ${src}
  ${CMAKE_COMMAND})
# PAGE.EXE, packed, within 12 KB; HELP.EXE within 16 KiB.
add_test(NAME dos_page_size
  COMMAND ${CMAKE_COMMAND} -DFILE=${CMAKE_BINARY_DIR}/BIN/PAGE.EXE -DLIMIT=12288 -P ${src}/tests/shared/file_size.cmake)
add_test(NAME dos_help_size
  COMMAND ${CMAKE_COMMAND} -DFILE=$<TARGET_FILE:help_program> -DLIMIT=16384 -P ${src}/tests/shared/file_size.cmake)
# The packer of PAGE.EXE on images of its own.
add_test(NAME dos_pack_tests COMMAND bash ${src}/tools/pack_test.sh ${HELP_PACK} ${HELP_DOS_UNPACK})
