# The DOS build: HELP.EXE and the tree of a DOS installation, build/dos/BIN,
# HELP and NLS, with the shipped files in CR LF; its tests under DOSBox.
# The host services need the freestanding runtime beside them, and its heap.
# The start-up is GNU as's, which keeps its first part to the 8086's
# instructions (clang's assembler ignores .arch).
find_program(HELP_GNU_AS NAMES as REQUIRED)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/dos_start.o
  COMMAND ${HELP_GNU_AS} --32 -o ${CMAKE_BINARY_DIR}/dos_start.o ${CMAKE_CURRENT_SOURCE_DIR}/platform/dos_start.s
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/platform/dos_start.s)
target_sources(platform_host PRIVATE platform/dos_runtime.cpp ${CMAKE_BINARY_DIR}/dos_start.o)
target_link_libraries(platform_host PUBLIC heap)
add_executable(help_program launcher/main.cpp)
target_link_libraries(help_program PRIVATE help_core platform_host)
set_target_properties(help_program PROPERTIES
  OUTPUT_NAME HELP
  SUFFIX .EXE
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/BIN)

file(GLOB HELP_SHIPPED CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/HELP/* ${CMAKE_CURRENT_SOURCE_DIR}/NLS/*)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/shipped.stamp
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_CURRENT_SOURCE_DIR} -DTREE=${CMAKE_BINARY_DIR}
    -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/dos_layout.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/shipped.stamp
  DEPENDS ${HELP_SHIPPED} ${CMAKE_CURRENT_SOURCE_DIR}/cmake/dos_layout.cmake)
add_custom_target(shipped ALL DEPENDS ${CMAKE_BINARY_DIR}/shipped.stamp)

# The pager for a MORE that reads only its standard input, the install
# note and the licence, in CR LF.
configure_file(dist/dos/PAGE.BAT ${CMAKE_BINARY_DIR}/dist/PAGE.BAT @ONLY NEWLINE_STYLE DOS)
configure_file(dist/dos/INSTALL.TXT ${CMAKE_BINARY_DIR}/dist/INSTALL.TXT @ONLY NEWLINE_STYLE DOS)
configure_file(LICENSE ${CMAKE_BINARY_DIR}/dist/LICENSE.TXT @ONLY NEWLINE_STYLE DOS)
install(FILES $<TARGET_FILE:help_program> ${CMAKE_BINARY_DIR}/dist/PAGE.BAT DESTINATION BIN)
install(DIRECTORY ${CMAKE_BINARY_DIR}/HELP ${CMAKE_BINARY_DIR}/NLS DESTINATION .)
install(FILES ${CMAKE_BINARY_DIR}/dist/INSTALL.TXT ${CMAKE_BINARY_DIR}/dist/LICENSE.TXT DESTINATION .)
include(cmake/package.cmake)

if(HELP_TESTS)
  enable_testing()
  include(${PROJECT_SOURCE_DIR}/tests/test_support.cmake)
  include(${PROJECT_SOURCE_DIR}/tests/dos_programs.cmake)
  add_library(dos_run STATIC tests/dos_run.cpp)
  target_include_directories(dos_run PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  # Starts a command with its standard error in a file, which DOSBox's
  # COMMAND.COM cannot redirect.
  add_executable(stderr_to_file tests/stderr_to_file.cpp)
  target_link_libraries(stderr_to_file PRIVATE platform_host dos_run)
  set_target_properties(stderr_to_file PROPERTIES OUTPUT_NAME E2FILE SUFFIX .EXE RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  # Starts a command where little memory is left.
  add_executable(low_memory tests/low_memory.cpp)
  target_link_libraries(low_memory PRIVATE platform_host dos_run)
  set_target_properties(low_memory PROPERTIES OUTPUT_NAME LOWMEM SUFFIX .EXE RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  # The help set as a DOS installation holds it, in CR LF.
  add_test(NAME help_files_dos
    COMMAND ${CMAKE_COMMAND} -DDIR=${CMAKE_BINARY_DIR}/HELP -DEOL=CRLF
      -P ${CMAKE_CURRENT_SOURCE_DIR}/tests/help_files.cmake)
  # The processor check, on an emulated 8086, 80286 and 386: Debian's Python,
  # where its unicorn package is (not one that PATH may put first).
  find_program(HELP_DEBIAN_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
  add_test(NAME dos_processor_tests
    COMMAND ${HELP_DEBIAN_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/tests/dos_processor_test.py $<TARGET_FILE:help_program>
      ${HELP_EXPECTED_TEXTS}/expected_texts.json)
  add_test(NAME dosbox_program_tests
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/dosbox_test.sh ${CMAKE_BINARY_DIR})
  # What HELP.EXE keeps of DOS's memory while the pager runs.
  add_test(NAME dosbox_memory_tests
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/dosbox_memory_test.sh ${CMAKE_BINARY_DIR})
endif()
