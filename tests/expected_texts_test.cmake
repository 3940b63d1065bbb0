# expected_texts.cmake on copies of the real sources, each changed in one
# way: a change it cannot read as the program would must stop it with an
# error that names the fault, never give texts; a message changed in a
# catalog or in the program's defaults must show in the texts it makes.
#   cmake -DSOURCE=source-tree -DSCRATCH=empty-directory -P expected_texts_test.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT IS_DIRECTORY "${SOURCE}" OR NOT SCRATCH)
  message(FATAL_ERROR "expected_texts_test.cmake: SOURCE and SCRATCH must be given")
endif()
set(failures 0)
set(cases 0)

# run(NAME FILE FROM TO EXPECTED): a copy of launcher/help.cpp and NLS/ in
# which FILE (relative to the tree) has FROM replaced by TO (with no FROM,
# as it is), and the
# generator run on it. EXPECTED is a piece of the error it must report, or
# "ok:" and a piece that its shell file must then hold.
function(run name file from to expected)
  math(EXPR case "${cases} + 1")
  set(cases ${case} PARENT_SCOPE)
  set(tree ${SCRATCH}/${case})
  file(REMOVE_RECURSE ${tree})
  file(MAKE_DIRECTORY ${tree}/launcher)
  file(COPY ${SOURCE}/launcher/help.cpp DESTINATION ${tree}/launcher)
  file(COPY ${SOURCE}/NLS DESTINATION ${tree})
  file(READ ${tree}/${file} text)
  set(changed "${text}")
  if(NOT from STREQUAL "")
    string(REPLACE "${from}" "${to}" changed "${text}")
  endif()
  if(NOT from STREQUAL "" AND changed STREQUAL text)
    message(SEND_ERROR "${name}: \"${from}\" is not in ${file}: the case tests nothing")
    math(EXPR failures "${failures} + 1")
    set(failures ${failures} PARENT_SCOPE)
    return()
  endif()
  file(WRITE ${tree}/${file} "${changed}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${tree} -DOUT=${tree}/out -P ${CMAKE_CURRENT_LIST_DIR}/expected_texts.cmake
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(good FALSE)
  if(expected MATCHES "^ok:(.*)$")
    set(piece "${CMAKE_MATCH_1}")
    if(result EQUAL 0 AND EXISTS ${tree}/out/expected_texts.sh)
      file(READ ${tree}/out/expected_texts.sh sh)
      string(FIND "${sh}" "${piece}" at)
      if(NOT at EQUAL -1)
        set(good TRUE)
      endif()
    endif()
  else()
    # CMake breaks the lines of its messages wherever it likes.
    string(REGEX REPLACE "[ \n]+" " " flat "${output}")
    string(FIND "${flat}" "${expected}" at)
    if(NOT result EQUAL 0 AND NOT at EQUAL -1 AND NOT EXISTS ${tree}/out/expected_texts.sh)
      set(good TRUE)
    endif()
  endif()
  if(good)
    message(STATUS "ok: ${name}")
  else()
    message(SEND_ERROR "${name}: expected ${expected}; the generator ended with ${result}:\n${output}")
    math(EXPR failures "${failures} + 1")
    set(failures ${failures} PARENT_SCOPE)
  endif()
endfunction()

set(cpp launcher/help.cpp)
set(de NLS/help.DE)
# The sources as they are, and with a message changed: the texts follow.
run("the sources as they are" ${cpp} "" ""
  "ok:usage_screen_DE=$'HELP: Ein Hilfethema anzeigen\\nAufruf:")
run("a changed default" ${cpp} [["Display a help topic"]] [["Shows a help topic"]]
  "ok:usage_screen_EN=$'HELP: Shows a help topic\\n")
run("a changed failure default" ${cpp} [["Cannot execute pager program."]] [["The pager cannot run."]]
  "ok:failure_text_EN=$'The pager cannot run.'")
run("a changed catalog text" ${de} "0.2:Thema" "0.2:Stichwort" "ok:  HELP [ Stichwort ]")
run("a later line of a key" ${de} "0.1:Aufruf:\n" "0.1:Aufruf:\n0.1:Syntax:\n" "ok:\\nSyntax:\\n")
run("a catalog in CR LF" ${de} "0.2:Thema\n" "0.2:Thema\r\n" "ok:  HELP [ Thema ]\\nUmgebung:")
run("a key the catalog lacks" ${de} "0.3:Umgebung:\n" "" "ok:  HELP [ Thema ]\\nEnvironment:\\n")
run("a comment in the table" ${cpp} [[    {"", 1, "Usage:", "\n"},]]
  "    // The syntax.\n    {\"\", 1, \"Usage:\", \"\\n\"}," "ok:Usage:\\n  HELP [ topic ]")
run("a backslash in the frame" ${cpp} [["  HELP [ "]] [["  HELP\\ [ "]] "the escape")

# What the program would read otherwise.
run("a row over two lines" ${cpp} [[{"", 1, "Usage:", "\n"},]] "{\"\", 1,\n     \"Usage:\", \"\\n\"},"
  "a line of the usage table")
run("two rows on a line" ${cpp} "\"\\n\"},\n    {\"\", 1," "\"\\n\"}, {\"\", 1," "a line of the usage table")
run("an escape other than a line feed" ${cpp} [["Usage:"]] [["Usage:\t"]] "the escape")
run("an escaped quote" ${cpp} [["topic"]] [["to\"pic"]] "a line of the usage table")
run("the table under another name" ${cpp} "kUsage[] = {" "kLines[] = {" "no \"constexpr UsageLine kUsage[] = {\"")
run("the texts from another set" ${cpp} "catalog_get(catalog_id, 0, usage.number" "catalog_get(catalog_id, 2, usage.number"
  "set 0")
run("one more write in the failure line" ${cpp} [[    platform_write(Stream::Output, "\n");]]
  "    platform_write(Stream::Output, \"!\");\n    platform_write(Stream::Output, \"\\n\");" "pager_failure")
run("the pager written otherwise" ${cpp} "platform_write(Stream::Output, pager);"
  "platform_write(Stream::Output, pager.substr(1));" "pager_failure")
run("the failure default from elsewhere" ${cpp} [[1, 0, "Cannot execute pager program.")]] "1, 0, kFailure)"
  "pager_failure")
run("an escape in a catalog" ${de} "0.2:Thema" [[0.2:Th\x65ma]] "an escape")
run("a letter outside ASCII in a catalog" ${de} "0.2:Thema" "0.2:ThÃ©ma" "not ASCII")
run("a tab in a catalog" ${de} "0.2:Thema" "0.2:\tThema" "printable ASCII")
run("a carriage return in a catalog line" ${de} "0.2:Thema" "0.2:Th\rema" "printable ASCII")
run("a key of another spelling" ${de} "0.2:Thema" "00.2:Thema" "a line this reader does not take")
run("a line without a key" ${de} "0.2:Thema" "Thema" "a line this reader does not take")
run("a letter outside ASCII in a default" ${cpp} [["topic"]] "\"tÃ¶pic\"" "printable ASCII")

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} of ${cases} cases failed")
endif()
message(STATUS "${cases} passed, 0 failed")
