# The names a user types that are no topic's own: a command's whole name
# where its topic carries the name cut to eight letters (LASTDRIVE), and the
# commands that another topic's text tells (DEVICEHIGH in DEVICE, the menu
# commands of CONFIG.SYS in CONFIG). Each host's tree holds a copy of the
# topic's files in every language under each such name; the DOS tree under
# the name cut to eight letters, as DOS cuts the name that HELP composes, and
# none where that cut is the topic's own name.
#   NAME=TOPIC
cmake_minimum_required(VERSION 3.25)
set(HELP_ALIASES
  DEVICEHIGH=DEVICE
  ERRORLEVEL=IF
  INCLUDE=CONFIG
  LASTDRIVE=LASTDRIV
  MENUCOLOR=CONFIG
  MENUDEFAULT=CONFIG
  MENUITEM=CONFIG
  SUBMENU=CONFIG)

# help_alias_files(FILES DOS OUT): for the file names FILES of a help
# directory (TOPIC.XX), the copies a host's tree adds, as ALIAS.XX=TOPIC.XX;
# DOS cuts each name to eight letters. A name that would stand for a file
# of its own, or for two topics, stops the build.
function(help_alias_files files dos out)
  set(pairs "")
  set(made "")
  foreach(entry IN LISTS HELP_ALIASES)
    string(REGEX MATCH "^([A-Z0-9_-]+)=([A-Z0-9_-]+)$" parsed "${entry}")
    if(NOT parsed)
      message(FATAL_ERROR "help_aliases.cmake: \"${entry}\" is not NAME=TOPIC")
    endif()
    set(name "${CMAKE_MATCH_1}")
    set(topic "${CMAKE_MATCH_2}")
    if(dos)
      string(SUBSTRING "${name}" 0 8 name)
    endif()
    if(name STREQUAL topic)
      continue()
    endif()
    set(found OFF)
    foreach(file IN LISTS files)
      if(NOT file MATCHES "^${topic}\\.([^.]+)$")
        continue()
      endif()
      set(found ON)
      set(copy "${name}.${CMAKE_MATCH_1}")
      if(copy IN_LIST files)
        message(FATAL_ERROR "help_aliases.cmake: ${entry} stands for ${copy}, a file of its own")
      elseif(copy IN_LIST made)
        message(FATAL_ERROR "help_aliases.cmake: ${entry} stands for ${copy}, which another name made")
      endif()
      list(APPEND made "${copy}")
      list(APPEND pairs "${copy}=${file}")
    endforeach()
    if(NOT found)
      message(FATAL_ERROR "help_aliases.cmake: ${entry} names no topic of the help directory")
    endif()
  endforeach()
  set(${out} "${pairs}" PARENT_SCOPE)
endfunction()

# Run on its own, it names the copies of a help directory's tree, one a line:
#   cmake -DHELP_DIR=dir [-DDOS=ON] -P help_aliases.cmake
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  get_filename_component(HELP_DIR "${HELP_DIR}" ABSOLUTE)
  file(GLOB files RELATIVE ${HELP_DIR} ${HELP_DIR}/*)
  help_alias_files("${files}" "${DOS}" pairs)
  foreach(pair IN LISTS pairs)
    string(REGEX REPLACE "=.*" "" copy "${pair}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${copy}")
  endforeach()
endif()
