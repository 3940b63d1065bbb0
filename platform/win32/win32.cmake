# What only the Windows program needs beyond its host library.

# VHELP, the Windows package's command, beside bin\ at the root of the
# tree: it runs bin\help.exe with the settings of its folder.
add_executable(vhelp_program platform/win32/vhelp.cpp)
target_compile_options(vhelp_program PRIVATE ${HELP_NO_EXCEPTIONS})
target_link_libraries(vhelp_program PRIVATE advapi32)
set_target_properties(vhelp_program PROPERTIES OUTPUT_NAME VHELP SUFFIX .EXE
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
