# The rows of a program's table of texts (launcher/help_texts.cmake,
# page/page_texts.cmake), read by including the table after this file: the
# build makes the program's header of them (texts_header.cmake), the tests
# their expected texts (tests/shared/expected_texts.cmake). A table is CMake's own
# syntax, so that a comment, a blank or a row over several lines reads as
# it means; each quoted word is a text, "\n" a line end. Its rows:
#   usage(BEFORE NUMBER DEFAULT AFTER)
#       a line of the usage screen: BEFORE, message NUMBER of set 0 of the
#       catalog (DEFAULT where it has none), AFTER
#   line(NAME BEFORE MIDDLE SET.NUMBER DEFAULT AFTER)
#       a line about a name the program is given: BEFORE, the name, MIDDLE,
#       the message SET.NUMBER (or DEFAULT), AFTER
#   text(NAME SET.NUMBER DEFAULT)
#       a message of its own, SET.NUMBER (or DEFAULT)
# After the table: texts_usage_rows, and for usage row I texts_usage_before_I,
# texts_usage_number_I, texts_usage_default_I, texts_usage_after_I;
# texts_lines and texts_texts, the names of the other rows, in their order;
# for each name texts_NAME_set, texts_NAME_number, texts_NAME_default, and
# for a line texts_NAME_before, texts_NAME_middle, texts_NAME_after. The
# rows are kept in variables of their own, never in a list: a text may hold
# "[", "]" or ";", which CMake's lists would take apart.
#
# Every text is printable ASCII with line ends, so that it reads the same in
# every code page and needs no more than "\\", a quote and "\n" escaped in
# C++, a shell or JSON; anything else stops the build, as a text read wrong
# would pass as the expected one.
include_guard(GLOBAL)

set(texts_usage_rows 0)
set(texts_lines "")
set(texts_texts "")

function(texts_fail message)
  message(FATAL_ERROR "${texts_table}: ${message}")
endfunction()

function(texts_check_plain what text)
  if(text MATCHES "[^ -~\n]")
    texts_fail("${what}: a character outside printable ASCII and line ends")
  endif()
endfunction()

# The name of a line or text row, new in the table.
function(texts_check_name name)
  if(NOT name MATCHES "^[a-z][a-z0-9_]*$")
    texts_fail("\"${name}\" is not a name of a row: small letters, digits and \"_\"")
  endif()
  if(name IN_LIST texts_lines OR name IN_LIST texts_texts)
    texts_fail("two rows are named \"${name}\"")
  endif()
endfunction()

# SET.NUMBER of row NAME into texts_NAME_set and texts_NAME_number.
macro(texts_take_key name key)
  if(NOT "${key}" MATCHES "^(0|[1-9][0-9]*)\\.(0|[1-9][0-9]*)$")
    texts_fail("${name}: \"${key}\" is not a key SET.NUMBER")
  endif()
  set(texts_${name}_set ${CMAKE_MATCH_1} PARENT_SCOPE)
  set(texts_${name}_number ${CMAKE_MATCH_2} PARENT_SCOPE)
endmacro()

function(usage)
  if(NOT ARGC EQUAL 4)
    texts_fail("a usage row takes 4 words, BEFORE NUMBER DEFAULT AFTER; this one has ${ARGC}")
  endif()
  if(NOT "${ARGV1}" MATCHES "^(0|[1-9][0-9]*)$")
    texts_fail("usage: \"${ARGV1}\" is not a message number")
  endif()
  texts_check_plain("usage ${ARGV1}" "${ARGV0}${ARGV2}${ARGV3}")
  set(i ${texts_usage_rows})
  set(texts_usage_before_${i} "${ARGV0}" PARENT_SCOPE)
  set(texts_usage_number_${i} "${ARGV1}" PARENT_SCOPE)
  set(texts_usage_default_${i} "${ARGV2}" PARENT_SCOPE)
  set(texts_usage_after_${i} "${ARGV3}" PARENT_SCOPE)
  math(EXPR i "${i} + 1")
  set(texts_usage_rows ${i} PARENT_SCOPE)
endfunction()

function(line)
  if(NOT ARGC EQUAL 6)
    texts_fail("a line row takes 6 words, NAME BEFORE MIDDLE SET.NUMBER DEFAULT AFTER; this one has ${ARGC}")
  endif()
  texts_check_name("${ARGV0}")
  texts_take_key(${ARGV0} "${ARGV3}")
  texts_check_plain(${ARGV0} "${ARGV1}${ARGV2}${ARGV4}${ARGV5}")
  set(texts_${ARGV0}_before "${ARGV1}" PARENT_SCOPE)
  set(texts_${ARGV0}_middle "${ARGV2}" PARENT_SCOPE)
  set(texts_${ARGV0}_default "${ARGV4}" PARENT_SCOPE)
  set(texts_${ARGV0}_after "${ARGV5}" PARENT_SCOPE)
  set(lines ${texts_lines} ${ARGV0})
  set(texts_lines ${lines} PARENT_SCOPE)
endfunction()

function(text)
  if(NOT ARGC EQUAL 3)
    texts_fail("a text row takes 3 words, NAME SET.NUMBER DEFAULT; this one has ${ARGC}")
  endif()
  texts_check_name("${ARGV0}")
  texts_take_key(${ARGV0} "${ARGV1}")
  texts_check_plain(${ARGV0} "${ARGV2}")
  set(texts_${ARGV0}_default "${ARGV2}" PARENT_SCOPE)
  set(names ${texts_texts} ${ARGV0})
  set(texts_texts ${names} PARENT_SCOPE)
endfunction()

# texts_read(TABLE): the rows of TABLE, as above.
macro(texts_read table)
  set(texts_table ${table})
  if(NOT EXISTS "${texts_table}")
    message(FATAL_ERROR "${texts_table}: no table of texts")
  endif()
  include(${texts_table})
  if(texts_usage_rows EQUAL 0)
    texts_fail("the table has no usage row")
  endif()
endmacro()

# texts_quote(VAR FORM TEXT): TEXT quoted for C++ or JSON (FORM cpp) or
# for bash's $'...' (FORM sh).
function(texts_quote var form text)
  string(REPLACE "\\" "\\\\" text "${text}")
  if(form STREQUAL "sh")
    string(REPLACE "'" "\\'" text "${text}")
    string(REPLACE "\n" "\\n" text "${text}")
    set(${var} "$'${text}'" PARENT_SCOPE)
  else()
    string(REPLACE "\"" "\\\"" text "${text}")
    string(REPLACE "\n" "\\n" text "${text}")
    set(${var} "\"${text}\"" PARENT_SCOPE)
  endif()
endfunction()

# texts_write_if_changed(FILE CONTENT): FILE is only replaced when its
# content changes, so that a build rebuilds what includes it only then.
function(texts_write_if_changed file content)
  file(WRITE ${file}.new "${content}")
  file(COPY_FILE ${file}.new ${file} ONLY_IF_DIFFERENT)
  file(REMOVE ${file}.new)
endfunction()
