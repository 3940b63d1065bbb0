# What only DOS needs, in one file that the top CMakeLists.txt includes when
# DOS is the host, once help_program is made: the host library on the
# run-time of runtime/ (start-up, the resident part, memory, heap and
# environment block, program name, the image's layout, the unpacker),
# the programs' image, names and folder, PAGE, and the files only a DOS
# installation carries. The run-time's rules over bytes that every host
# builds and tests are runtime/CMakeLists.txt's.
set(dos_host ${CMAKE_CURRENT_LIST_DIR})
set(dos_runtime ${CMAKE_CURRENT_LIST_DIR}/runtime)

# The start-up is GNU as's, which keeps its first part to the 8086's
# instructions (clang's assembler ignores .arch).
find_program(HELP_GNU_AS NAMES as REQUIRED)
# The resident part is GNU as's too, in an object of its own.
set(start_objects "")
foreach(part start resident)
  set(object ${CMAKE_BINARY_DIR}/generated/dos/${part}.o)
  add_custom_command(
    OUTPUT ${object}
    COMMAND ${HELP_GNU_AS} --32 -o ${object} ${dos_runtime}/${part}.s
    DEPENDS ${dos_runtime}/${part}.s)
  list(APPEND start_objects ${object})
endforeach()

help_module(platform_host ${dos_host}/platform_dos.cpp ${dos_host}/console.cpp
  ${dos_runtime}/memory.cpp ${dos_runtime}/runtime.cpp ${dos_runtime}/start.cpp ${start_objects})
target_link_libraries(platform_host PUBLIC heap environment_block command_line command_text)
# Every program of this host is an image of the layout of dos.ld.
target_link_options(platform_host INTERFACE --script=${dos_runtime}/dos.ld)
set_property(TARGET platform_host APPEND PROPERTY INTERFACE_LINK_DEPENDS ${dos_runtime}/dos.ld)

# dos_program_name(TARGET NAME): the lines that TARGET's runtime writes on
# its own (program_name.h) name it NAME. Every program of this host needs
# them: start.s and dos_fault refer to them.
function(dos_program_name target name)
  set(DOS_PROGRAM_NAME ${name})
  set(source ${CMAKE_BINARY_DIR}/generated/dos/program_name_${target}.cpp)
  configure_file(${dos_runtime}/program_name.cpp.in ${source} @ONLY)
  target_sources(${target} PRIVATE ${source})
endfunction()

# dos_pack(TARGET FILE): FILE is TARGET's image packed, which DOS loads and
# runs as it would the image (tools/pack.cpp, a tool of the build machine,
# and unpack.s, the code that unpacks it when it starts).
set(HELP_DOS_UNPACK ${CMAKE_BINARY_DIR}/generated/dos/unpack.bin CACHE INTERNAL "")
add_custom_command(
  OUTPUT ${HELP_DOS_UNPACK}
  COMMAND ${HELP_GNU_AS} --32 -o ${HELP_DOS_UNPACK}.o ${dos_runtime}/unpack.s
  COMMAND objcopy -O binary -j .text ${HELP_DOS_UNPACK}.o ${HELP_DOS_UNPACK}
  DEPENDS ${dos_runtime}/unpack.s)
add_custom_target(dos_pack_tools DEPENDS ${HELP_DOS_UNPACK})
add_dependencies(dos_pack_tools ${HELP_PACK_TARGET})
function(dos_pack target file)
  add_custom_command(
    OUTPUT ${file}
    COMMAND ${HELP_PACK} ${HELP_DOS_UNPACK} $<TARGET_FILE:${target}> ${file}
    DEPENDS ${target} ${HELP_PACK} ${HELP_DOS_UNPACK})
  add_custom_target(${target}_packed ALL DEPENDS ${file})
  add_dependencies(${target}_packed dos_pack_tools)
endfunction()

# The programs: HELP.EXE in BIN\ beside HELP\ and NLS\; a DOS image links
# no library of the system, so HELP_STATIC means nothing here.
set(HELP_BIN BIN)
set(HELP_STATIC OFF)
set_target_properties(help_program PROPERTIES OUTPUT_NAME HELP SUFFIX .EXE
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${HELP_BIN})
dos_program_name(help_program HELP)

# PAGE, the pager of the DOS installation that takes a file name, beside
# HELP in BIN\: the DOS host's, with the catalog of HELP's library, its
# image packed to stay within 12 KB (page/PAGE.IMG as linked).
add_executable(page_program page/main.cpp page/page.cpp page/pager.cpp)
target_link_libraries(page_program PRIVATE help_core platform_host)
help_texts(page_program page/page_texts.cmake page_texts)
target_compile_options(page_program PRIVATE ${HELP_NO_EXCEPTIONS})
# PAGE at the least size: PAGE.EXE stays within 12 KB, and a screen
# still costs under 41,000 instructions (bench/page_instructions.py).
set_source_files_properties(page/page.cpp page/pager.cpp PROPERTIES COMPILE_OPTIONS -Oz)
set_target_properties(page_program PROPERTIES OUTPUT_NAME PAGE SUFFIX .IMG
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/page)
dos_program_name(page_program PAGE)
dos_pack(page_program ${CMAKE_BINARY_DIR}/${HELP_BIN}/PAGE.EXE)

# The help tree with DOS's names checked; and what only a DOS installation
# carries (dist/dos/), in CR LF.
set(HELP_TREE_DOS ON)
install(PROGRAMS ${CMAKE_BINARY_DIR}/${HELP_BIN}/PAGE.EXE DESTINATION ${HELP_BIN} COMPONENT program)
configure_file(dist/dos/INSTALL.TXT ${CMAKE_BINARY_DIR}/dist/INSTALL.TXT @ONLY NEWLINE_STYLE DOS)
configure_file(dist/dos/INSTALL.BAT ${CMAKE_BINARY_DIR}/dist/INSTALL.BAT @ONLY NEWLINE_STYLE DOS)
configure_file(LICENSE ${CMAKE_BINARY_DIR}/dist/LICENSE.TXT @ONLY NEWLINE_STYLE DOS)
configure_file(dist/dos/VHELP.BAT ${CMAKE_BINARY_DIR}/dist/VHELP.BAT @ONLY NEWLINE_STYLE DOS)
install(FILES ${CMAKE_BINARY_DIR}/dist/INSTALL.TXT ${CMAKE_BINARY_DIR}/dist/INSTALL.BAT
  ${CMAKE_BINARY_DIR}/dist/LICENSE.TXT DESTINATION .)
# VHELP.BAT, which INSTALL.BAT completes, beside HELP.EXE on the PATH.
install(FILES ${CMAKE_BINARY_DIR}/dist/VHELP.BAT DESTINATION ${HELP_BIN})
