# A help or catalog file in the bytes of its language's code page, as the
# DOS and Windows trees hold it: the tables and the language map are
# oem_letters.cmake's. help_tree.cmake calls to_code_page for each file.
# Run on its own, it converts every file of a directory (TOPIC.XX, help.XX)
# into another, as the build would, for the tests' small trees:
#   cmake -DSOURCE=dir -DTREE=dir -P to_code_page.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/oem_letters.cmake)

# Where the first byte of `hex` (bytes as pairs of hex digits) beyond ASCII
# stands: its line, counted from 1 (`line`), and the character it begins,
# in UTF-8 (`character`).
function(first_high_character hex line character)
  string(LENGTH "${hex}" length)
  set(count 1)
  set(at 0)
  while(at LESS length)
    string(SUBSTRING "${hex}" ${at} 2 pair)
    if(pair MATCHES "^[89a-f]")
      break()
    elseif(pair STREQUAL "0a")
      math(EXPR count "${count} + 1")
    endif()
    math(EXPR at "${at} + 2")
  endwhile()
  # A lead byte tells the length of its sequence; a byte that leads none
  # stands alone.
  set(bytes 1)
  if(pair MATCHES "^[cd]")
    set(bytes 2)
  elseif(pair MATCHES "^e")
    set(bytes 3)
  elseif(pair MATCHES "^f")
    set(bytes 4)
  endif()
  set(text "")
  foreach(i RANGE 1 ${bytes})
    if(at LESS length)
      string(SUBSTRING "${hex}" ${at} 2 pair)
      math(EXPR value "0x${pair}")
      string(ASCII ${value} byte)
      string(APPEND text "${byte}")
      math(EXPR at "${at} + 2")
    endif()
  endforeach()
  set(${line} ${count} PARENT_SCOPE)
  set(${character} "${text}" PARENT_SCOPE)
endfunction()

# The code page of the language of the file `path` (TOPIC.XX, help.XX):
# the name of its table in oem_letters.cmake.
function(code_page_of path out)
  string(REGEX REPLACE "^.*\\." "" language "${path}")
  help_code_page(${language} page)
  if(page)
    set(${out} ${page} PARENT_SCOPE)
    return()
  endif()
  message(FATAL_ERROR "${path}: the language ${language} has no code page in HELP_LANGUAGE_CODE_PAGES (cmake/oem_letters.cmake)")
endfunction()

# `text`, the file `path`, in the bytes of its language's code page with
# CR LF line ends; a character that the code page lacks stops the build
# with its file and line.
function(to_code_page path text out)
  code_page_of("${path}" page)
  set(letters ${HELP_CODE_PAGE_${page}})
  set(rest "${text}")
  foreach(pair IN LISTS letters)
    string(REGEX MATCH "^(.+)=([0-9]+)$" parsed "${pair}")
    string(REPLACE "${CMAKE_MATCH_1}" "" rest "${rest}")
  endforeach()
  string(HEX "${rest}" hex)
  if(hex MATCHES "^(..)*[89a-f]")
    first_high_character("${hex}" line character)
    string(REGEX REPLACE "^.*\\." "" language "${path}")
    message(FATAL_ERROR "${path}:${line}: \"${character}\" is not among the letters of ${language} "
      "in the DOS and Windows trees, those that ${HELP_CODE_PAGE_${page}_NAME}")
  endif()
  foreach(pair IN LISTS letters)
    string(REGEX MATCH "^(.+)=([0-9]+)$" parsed "${pair}")
    string(ASCII ${CMAKE_MATCH_2} byte)
    string(REPLACE "${CMAKE_MATCH_1}" "${byte}" text "${text}")
  endforeach()
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT IS_DIRECTORY "${SOURCE}" OR NOT TREE)
    message(FATAL_ERROR "to_code_page.cmake: SOURCE must name a directory, TREE another")
  endif()
  file(GLOB names RELATIVE "${SOURCE}" "${SOURCE}/*")
  file(MAKE_DIRECTORY "${TREE}")
  foreach(name IN LISTS names)
    file(READ "${SOURCE}/${name}" text)
    to_code_page("${name}" "${text}" converted)
    file(WRITE "${TREE}/${name}" "${converted}")
  endforeach()
endif()
