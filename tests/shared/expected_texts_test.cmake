# expected_texts.cmake on a small tree of its own, laid out as the sources
# are (launcher/help_texts.cmake, the table of texts with the usage lines
# and the failure line; NLS/ with catalogs), changed in one way for each
# case: a change it cannot read as the program would must stop it with an
# error that names the fault and leave no texts; a message changed in a
# catalog or a default must show in the texts it makes.
#   cmake -DGENERATOR=expected_texts.cmake -DSCRATCH=empty-directory -P expected_texts_test.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT EXISTS "${GENERATOR}" OR NOT SCRATCH)
  message(FATAL_ERROR "expected_texts_test.cmake: GENERATOR and SCRATCH must be given")
endif()
set(failures 0)
set(cases 0)

set(table [[
# A table of texts.
usage("TOOL: " 0 "Does a thing" "\n")
usage("  TOOL [ " 1 "thing" " ]\n")
usage("  VAR: " 3 "A setting" "\n")

line(failure "TOOL: " ": " 1.0 "Cannot run it." "\n")
]])
set(catalog "# A comment.\n0.0:Tut etwas\n\n0.1:Ding\n0.3:Eine Einstellung\n1.0:Geht nicht.\n")

# run(NAME FILE FROM TO EXPECTED...): the tree with FROM replaced by TO in
# FILE (launcher/help_texts.cmake, NLS/help.DE or NLS/help.PL; no FROM: as it is), and
# the generator run on it. EXPECTED is a piece of the error it must report, or
# "ok" and the lines that its shell file must then hold (a list: none may
# hold a "[" without its "]", and each writes a ";" as "<semicolon>").
function(run name file from to expected)
  math(EXPR case "${cases} + 1")
  set(cases ${case} PARENT_SCOPE)
  set(tree ${SCRATCH}/${case})
  file(REMOVE_RECURSE ${tree})
  file(WRITE ${tree}/launcher/help_texts.cmake "${table}")
  file(WRITE ${tree}/NLS/help.DE "${catalog}")
  file(WRITE ${tree}/NLS/help.FR "0.1:chose\n")
  file(WRITE ${tree}/NLS/help.PL "0.1:rzecz\n")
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
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${tree} -DOUT=${tree}/out -P ${GENERATOR}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(good TRUE)
  if(expected STREQUAL "ok")
    if(NOT result EQUAL 0 OR NOT EXISTS ${tree}/out/expected_texts.sh)
      set(good FALSE)
    else()
      file(READ ${tree}/out/expected_texts.sh sh)
      foreach(line IN LISTS ARGN)
        # A list cannot carry a ";": the line names it.
        string(REPLACE "<semicolon>" ";" line "${line}")
        string(FIND "${sh}" "\n${line}\n" at)
        if(at EQUAL -1)
          set(good FALSE)
          string(APPEND output "no line ${line} in:\n${sh}")
        endif()
      endforeach()
    endif()
  else()
    # CMake breaks the lines of its messages wherever it likes.
    string(REGEX REPLACE "[ \n]+" " " flat "${output}")
    string(FIND "${flat}" "${expected}" at)
    if(result EQUAL 0 OR at EQUAL -1 OR EXISTS ${tree}/out/expected_texts.sh)
      set(good FALSE)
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

set(cpp launcher/help_texts.cmake)
set(de NLS/help.DE)
set(en_screen [[usage_screen_EN=$'TOOL: Does a thing\n  TOOL [ thing ]\n  VAR: A setting\n']])
set(de_screen [[usage_screen_DE=$'TOOL: Tut etwas\n  TOOL [ Ding ]\n  VAR: Eine Einstellung\n']])
# The tree as it is, and with a message changed: the texts follow. A key a
# catalog lacks shows the default; the last line of a key counts.
run("the tree as it is" ${cpp} "" "" ok ${en_screen} ${de_screen}
  "failure_text_EN=$'Cannot run it.'" "failure_text_DE=$'Geht nicht.'"
  [[usage_screen_FR=$'TOOL: Does a thing\n  TOOL [ chose ]\n  VAR: A setting\n']]
  "failure_text_FR=$'Cannot run it.'" "expected_languages='EN DE FR PL'"
  "failure_before=$'TOOL: '" "failure_middle=$': '" [[failure_after=$'\n']] "usage_lines=3"
  "usage_before_2=$'  VAR: '" "usage_default_2=$'A setting'" [[usage_after_2=$'\n']])
run("a changed default" ${cpp} [["Does a thing"]] [["Shows a thing"]] ok
  [[usage_screen_EN=$'TOOL: Shows a thing\n  TOOL [ thing ]\n  VAR: A setting\n']] ${de_screen})
run("a changed failure default" ${cpp} [["Cannot run it."]] [["It cannot run."]] ok
  "failure_text_EN=$'It cannot run.'" "failure_text_DE=$'Geht nicht.'")
run("a changed catalog text" ${de} "0.1:Ding" "0.1:Sache" ok
  [[usage_screen_DE=$'TOOL: Tut etwas\n  TOOL [ Sache ]\n  VAR: Eine Einstellung\n']] ${en_screen})
run("a later line of a key" ${de} "0.1:Ding\n" "0.1:Ding\n0.1:Sache\n" ok
  [[usage_screen_DE=$'TOOL: Tut etwas\n  TOOL [ Sache ]\n  VAR: Eine Einstellung\n']])
run("a catalog in CR LF" ${de} "0.1:Ding\n" "0.1:Ding\r\n" ok ${de_screen})
run("an empty text" ${de} "0.1:Ding" "0.1:" ok
  [[usage_screen_DE=$'TOOL: Tut etwas\n  TOOL [  ]\n  VAR: Eine Einstellung\n']])
run("a quote in a text" ${de} "0.1:Ding" "0.1:Ding's \"x\"" ok
  [[usage_screen_DE=$'TOOL: Tut etwas\n  TOOL [ Ding\'s "x" ]\n  VAR: Eine Einstellung\n']])
# A table reads as CMake reads it: comments, blanks and rows over several
# lines change no text, and a text keeps a ";" that a list would split at.
run("a comment in the table" ${cpp} [[usage("  VAR: "]] "# The setting.\nusage(\"  VAR: \"" ok ${en_screen})
run("a comment at a row's end" ${cpp} [[" ]\n")]] "\" ]\\n\") # the thing" ok ${en_screen})
run("a row over two lines" ${cpp} [[usage("  TOOL [ " 1]] "usage(\"  TOOL [ \"\n      1" ok ${en_screen})
run("a semicolon in a text" ${cpp} [["A setting"]] [["A; setting"]] ok "usage_default_2=$'A<semicolon> setting'")
run("a quote and a backslash in a text" ${cpp} [["Does a thing"]] [["Does \"a\" \\thing"]] ok
  [[usage_default_0=$'Does "a" \\thing']])

# What the program would read otherwise, or a table of another shape.
run("two rows on a line" ${cpp} "\")\nusage(\"  TOOL" "\") usage(\"  TOOL" "Parse error")
run("an escape other than a line feed" ${cpp} [["thing"]] [["thing\t"]] "outside printable ASCII")
run("a usage row of three words" ${cpp} [[usage("  VAR: " 3 "A setting" "\n")]] [[usage("  VAR: " 3 "A setting\n")]]
  "a usage row takes 4 words")
run("a message number that is none" ${cpp} [[" 3 "A setting"]] [[" x3 "A setting"]] "is not a message number")
run("a key of another spelling in a line" ${cpp} [[": " 1.0 "Cannot]] [[": " 01.0 "Cannot]] "is not a key")
run("a line of five words" ${cpp} [[": " 1.0 "Cannot run it." "\n")]] [[": " 1.0 "Cannot run it.\n")]]
  "a line row takes 6 words")
run("two rows of one name" ${cpp} "\nline(failure" "\ntext(failure 1.1 \"Other\")\nline(failure" "two rows are named")
run("a table without rows" ${cpp} [[usage("TOOL: " 0 "Does a thing" "\n")
usage("  TOOL [ " 1 "thing" " ]\n")
usage("  VAR: " 3 "A setting" "\n")
]] "" "the table has no usage row")
run("no failure line" ${cpp} "line(failure" "line(other" "no line \"failure\"")
run("a letter outside ASCII in a default" ${cpp} [["thing"]] "\"thÃ¯ng\"" "printable ASCII")
run("an escape in a catalog" ${de} "0.1:Ding" [[0.1:D\x69ng]] "an escape")
# A catalog holds the letters that code pages 437 and 850 share, in UTF-8;
# neither another letter nor a letter in another encoding.
run("a shared letter in a catalog" ${de} "0.1:Ding" "0.1:Dïng" ok
  [[usage_screen_DE=$'TOOL: Tut etwas\n  TOOL [ Dïng ]\n  VAR: Eine Einstellung\n']])
run("a letter the code pages do not share" ${de} "0.1:Ding" "0.1:DÃ¯ng" "neither printable ASCII nor a letter")
string(ASCII 239 latin1_i)
run("a letter in Latin-1 bytes" ${de} "0.1:Ding" "0.1:D${latin1_i}ng" "neither printable ASCII nor a letter")
# Each language's letters are those of its code page, which the DOS tests
# convert its texts to.
set(pl NLS/help.PL)
run("the letters of 852 in a Polish catalog" ${pl} "0.1:rzecz" "0.1:łódź" ok
  [[usage_screen_PL=$'TOOL: Does a thing\n  TOOL [ łódź ]\n  VAR: A setting\n']]
  "expected_code_page_PL=852" "expected_code_page_DE=850")
run("a Polish letter in a German catalog" ${de} "0.1:Ding" "0.1:Dłng" "neither printable ASCII nor a letter of DE's code page")
run("a letter that 852 lacks in a Polish catalog" ${pl} "0.1:rzecz" "0.1:rzècz" "neither printable ASCII nor a letter of PL's code page (852)")
run("a tab in a catalog" ${de} "0.1:Ding" "0.1:\tDing" "printable ASCII")
run("a carriage return in a catalog line" ${de} "0.1:Ding" "0.1:Di\rng" "printable ASCII")
run("a key of another spelling" ${de} "0.1:Ding" "00.1:Ding" "a line this reader does not take")
run("a line without a key" ${de} "0.1:Ding" "Ding" "a line this reader does not take")

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} of ${cases} cases failed")
endif()
message(STATUS "${cases} passed, 0 failed")
