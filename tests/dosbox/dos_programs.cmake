# The DOS build's test programs written in assembly: MARK.EXE for the
# DOSBox tests, CHAIN.COM for the memory test, FONT.COM for the code page
# cases of PAGE's. GNU as keeps them to the
# 8086's instructions; objcopy cuts each to its bare image, beside the
# tree's other test programs.
find_program(HELP_GNU_OBJCOPY NAMES objcopy REQUIRED)
function(help_dos_image source image)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/${image}
    COMMAND ${HELP_GNU_AS} --32 -o ${CMAKE_BINARY_DIR}/${source}.o ${PROJECT_SOURCE_DIR}/tests/dosbox/${source}.s
    COMMAND ${HELP_GNU_OBJCOPY} -O binary -j .text ${CMAKE_BINARY_DIR}/${source}.o ${CMAKE_BINARY_DIR}/${image}
    DEPENDS ${PROJECT_SOURCE_DIR}/tests/dosbox/${source}.s)
endfunction()
help_dos_image(dos_mark MARK.EXE)
help_dos_image(dos_chain CHAIN.COM)
help_dos_image(dos_font FONT.COM)
add_custom_target(dos_test_programs ALL
  DEPENDS ${CMAKE_BINARY_DIR}/MARK.EXE ${CMAKE_BINARY_DIR}/CHAIN.COM ${CMAKE_BINARY_DIR}/FONT.COM)
