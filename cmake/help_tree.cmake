# Copies the shipped help and catalog files (HELP/ and NLS/ of SOURCE, UTF-8
# with LF line ends) into the build tree TREE in the bytes of its host:
# unchanged for FORM=UTF8; for FORM=OEM each language's files in the bytes
# of its code page (to_code_page.cmake) with CR LF line ends, refusing any
# character that has no place there with its file and line. DOS=ON also
# refuses a name that is not 8.3. The tree holds what the source holds, each index naming HOST's command
# (posix, win32 or dos: cmake/host_index.cmake) where it tells how to call
# HELP and with its A-Z list added (the source's index ends with the list's
# heading), and the copies of topics under the other names a user types
# (help_aliases.cmake).
#   cmake -DSOURCE=dir -DTREE=dir -DFORM=UTF8|OEM -DDOS=ON|OFF -DHOST=host -P help_tree.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/oem_letters.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/help_aliases.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/host_index.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/to_code_page.cmake)

# `text`, an index, with every topic of its groups once more at its end, in
# the order of their names: each topic's first line, as its group has it.
# (Each text is then said once, and a new topic joins the list by itself.)
function(index_with_list text out)
  # A description may hold a semicolon, which a list would take for its own.
  string(ASCII 1 semicolon)
  string(REPLACE ";" "${semicolon}" safe "${text}")
  string(REGEX MATCHALL "\n  [A-Z][A-Z0-9_-]* +[^ \n][^\n]*" lines "\n${safe}")
  set(names "")
  set(listed "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^\n  ([A-Z0-9_-]+) .*" "\\1" name "${line}")
    if(NOT name IN_LIST names)
      list(APPEND names "${name}")
      string(SUBSTRING "${line}" 1 -1 line)
      list(APPEND listed "${line}")
    endif()
  endforeach()
  # A name ends in a blank, which sorts before every letter of a name: the
  # lines sort as their names do.
  list(SORT listed)
  list(JOIN listed "\n" joined)
  string(REPLACE "${semicolon}" ";" joined "${joined}")
  set(${out} "${text}\n${joined}\n" PARENT_SCOPE)
endfunction()

if(NOT FORM STREQUAL "UTF8" AND NOT FORM STREQUAL "OEM")
  message(FATAL_ERROR "help_tree.cmake: FORM must be UTF8 or OEM")
endif()
foreach(dir HELP NLS)
  file(GLOB files RELATIVE ${SOURCE}/${dir} ${SOURCE}/${dir}/*)
  file(MAKE_DIRECTORY ${TREE}/${dir})
  set(aliases "")
  if(dir STREQUAL "HELP")
    help_alias_files("${files}" "${DOS}" aliases)
  endif()
  set(written "")
  foreach(name ${files})
    if(DOS)
      string(REGEX MATCH "^([^.]*)(\\.([^.]*))?$" parts "${name}")
      string(LENGTH "${CMAKE_MATCH_1}" base)
      string(LENGTH "${CMAKE_MATCH_3}" extension)
      if(NOT parts OR base EQUAL 0 OR base GREATER 8 OR extension GREATER 3)
        message(FATAL_ERROR "${dir}/${name}: not a DOS name of at most 8.3 characters")
      endif()
    endif()
    set(copies "${name}")
    foreach(pair IN LISTS aliases)
      if(pair MATCHES "^([^=]+)=${name}$")
        list(APPEND copies "${CMAKE_MATCH_1}")
      endif()
    endforeach()
    list(APPEND written ${copies})
    if(FORM STREQUAL "UTF8" AND NOT name MATCHES "^INDEX\\.")
      foreach(copy IN LISTS copies)
        file(COPY_FILE ${SOURCE}/${dir}/${name} ${TREE}/${dir}/${copy} ONLY_IF_DIFFERENT)
      endforeach()
      continue()
    endif()
    file(READ ${SOURCE}/${dir}/${name} text)
    if(dir STREQUAL "HELP" AND name MATCHES "^INDEX\\.")
      host_index("${text}" "${HOST}" text)
      index_with_list("${text}" text)
    endif()
    set(converted "${text}")
    if(FORM STREQUAL "OEM")
      to_code_page("${dir}/${name}" "${text}" converted)
    endif()
    foreach(copy IN LISTS copies)
      file(WRITE ${TREE}/${dir}/${copy} "${converted}")
    endforeach()
  endforeach()
  # A file gone from the source (a topic renamed) goes from the tree too.
  file(GLOB present RELATIVE ${TREE}/${dir} ${TREE}/${dir}/*)
  foreach(name ${present})
    if(NOT name IN_LIST written)
      file(REMOVE ${TREE}/${dir}/${name})
    endif()
  endforeach()
endforeach()
