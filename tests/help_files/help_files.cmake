# Checks a help directory as a whole: every language that has an INDEX has
# the same topics, every topic of an index has its file in every language,
# no file lies outside the index, and every file can be read whole on an
# 80x25 screen by TYPE.
#   cmake -DDIR=help-directory -DEOL=LF|CRLF [-DFORM=UTF8|OEM]
#         [-DSOURCE=source-help-directory] [-DWORDS=word-table]
#         [-DALIASES=alias-table [-DDOS=ON]] [-DHOST=posix|win32|dos]
#         [-DCATALOGS=catalog-directory -DCATALOG_SOURCE=its-source] -P help_files.cmake
# EOL is how lines end in DIR: LF in the source tree, CR LF in the DOS and
# Windows trees. FORM is how its letters are written: UTF-8 in the source
# (the default), in those trees the bytes of each language's code page
# (below: Portuguese in 850, Polish in 852, the others in the letters that
# 437 and 850 share), which are read back here by this check's own tables.
# With SOURCE, every file of
# DIR must read back to exactly the same text as its source.
# ALIASES marks a tree the build wrote, DOS=ON the DOS one: each index ends
# with its A-Z list, and each name of the alias table has its topic's files
# under its own name (on DOS the name cut to eight letters), which read back
# to that topic's source.
# With HOST too, a host's tree, whose indexes name that host's command
# where they tell how to call HELP (the build's table,
# cmake/host_index.cmake): each must name its example.
# Every fault found is reported; the script fails when there is one.
#
# The rules of one file:
# - ASCII printable characters and line ends only (no tab, no other
#   control), and in a language other than English the letters of its
#   code page;
# - lines of at most 79 characters (a letter counts one), no blank at the
#   end of a line, the last line ended and no empty line after it;
# - at most 23 lines (one screen), or 46 for the topics listed in
#   two_screens; the index and HELP's own manual are paged, not limited;
# - an index lists its topics in groups, each group's in the order of their
#   names; a topic may stand in several groups, once in each; a built
#   tree's index ends with a list of every topic once, in that order, each
#   line as the topic's first group line has it;
# - a topic's file begins with "TOPIC - " and ends with a line that names
#   related topics after a heading of the language, "See also: A, B", all of
#   them topics of the index; one heading for all files of a language.
# And of a language: the words of its table carry their letters somewhere,
# and their ASCII stand-ins stand nowhere.
cmake_minimum_required(VERSION 3.25)

if(NOT DIR OR NOT IS_DIRECTORY "${DIR}")
  message(FATAL_ERROR "help_files.cmake: DIR must name a help directory")
endif()
if(NOT EOL STREQUAL "LF" AND NOT EOL STREQUAL "CRLF")
  message(FATAL_ERROR "help_files.cmake: EOL must be LF or CRLF")
endif()
if(NOT FORM)
  set(FORM UTF8)
endif()
if(NOT FORM STREQUAL "UTF8" AND NOT FORM STREQUAL "OEM")
  message(FATAL_ERROR "help_files.cmake: FORM must be UTF8 or OEM")
endif()

# The letters beyond ASCII of each code page, row by row from byte 0x80,
# "-" where a byte is no letter. (The build has tables of its own: these
# read back what the build wrote, and so must not share their faults.)
set(rows_437
  "Ç ü é â ä à å ç ê ë è ï î ì Ä Å" "É æ Æ ô ö ò û ù ÿ Ö Ü - - - - -"
  "á í ó ú ñ Ñ ª º ¿ - - - - ¡ « »" "- - - - - - - - - - - - - - - -"
  "- - - - - - - - - - - - - - - -" "- - - - - - - - - - - - - - - -"
  "- ß - - - - µ - - - - - - - - -" "- - - - - - - - - - - - - - - -")
set(rows_850
  "Ç ü é â ä à å ç ê ë è ï î ì Ä Å" "É æ Æ ô ö ò û ù ÿ Ö Ü ø - Ø - -"
  "á í ó ú ñ Ñ ª º ¿ - - - - ¡ « »" "- - - - - Á Â À - - - - - - - -"
  "- - - - - - ã Ã - - - - - - - -" "ð Ð Ê Ë È ı Í Î Ï - - - - - Ì -"
  "Ó ß Ô Ò õ Õ µ þ Þ Ú Û Ù ý Ý - -" "- - - - - - - - - - - - - - - -")
set(rows_852
  "Ç ü é â ä ů ć ç ł ë Ő ő î Ź Ä Ć" "É Ĺ ĺ ô ö Ľ ľ Ś ś Ö Ü Ť ť Ł - č"
  "á í ó ú Ą ą Ž ž Ę ę - ź Č ş « »" "- - - - - Á Â Ě Ş - - - - Ż ż -"
  "- - - - - - Ă ă - - - - - - - -" "đ Đ Ď Ë ď Ň Í Î ě - - - - Ţ Ů -"
  "Ó ß Ô Ń ń ň Š š Ŕ Ú ŕ Ű ý Ý ţ -" "- - - - - - - - - - - ű Ř ř - -")
# Each code page's letters as BYTE=LETTER; 437_850 are those that stand at
# the same byte in 437 and in 850, so that a file reads right on either.
foreach(page 437 850 852)
  set(letters_${page} "")
  set(byte 128)
  foreach(row IN LISTS rows_${page})
    string(REPLACE " " ";" cells "${row}")
    foreach(cell IN LISTS cells)
      if(NOT cell STREQUAL "-")
        list(APPEND letters_${page} "${byte}=${cell}")
      endif()
      math(EXPR byte "${byte} + 1")
    endforeach()
  endforeach()
endforeach()
set(letters_437_850 "")
foreach(pair IN LISTS letters_437)
  if(pair IN_LIST letters_850)
    list(APPEND letters_437_850 "${pair}")
  endif()
endforeach()
set(page_name_437_850 "code pages 437 and 850")
set(page_name_850 "code page 850")
set(page_name_852 "code page 852")
# The code page of each language's files in the DOS and Windows trees, the
# one its country's DOS used; the letters a source file may hold are those
# of its language's code page.
set(code_pages EN=437_850 DE=437_850 FR=437_850 ES=437_850 IT=437_850 NL=437_850 PT=850 PL=852)

# WORDS names a file that sets words_XX for a language XX: words that it
# writes with its letters, as STAND-IN=WORD. The stand-in in ASCII must be
# gone from every file of the language, the word itself in one at least.
if(WORDS)
  include("${WORDS}")
endif()

get_filename_component(DIR "${DIR}" ABSOLUTE)
set(two_screens FOR IF COPY XCOPY BATCH CONFIG ANSI MODE DEBUG DOSKEY EDLIN EMM386
  DIR SMARTDRV FORMAT DBLSPACE DRVSPACE INTERLNK INTERSVR VSAFE)
set(paged INDEX HELP)
set(faults 0)

function(fault text)
  message(SEND_ERROR "${text}")
  math(EXPR n "${faults} + 1")
  set(faults ${n} PARENT_SCOPE)
endfunction()

# Where the first byte of `hex` (a file's bytes as pairs of hex digits,
# every allowed letter turned into an ASCII character) that the alphabet
# does not allow stands: its line, counted from 1, and the byte.
function(first_fault hex out)
  string(LENGTH "${hex}" length)
  set(line 1)
  set(at 0)
  while(at LESS length)
    string(SUBSTRING "${hex}" ${at} 2 pair)
    if(pair MATCHES "^(0[0-9bcef]|1[0-9a-f]|7f|[89a-f][0-9a-f])$")
      break()
    elseif(pair STREQUAL "0a")
      math(EXPR line "${line} + 1")
    endif()
    math(EXPR at "${at} + 2")
  endwhile()
  set(${out} "${line}: byte 0x${pair}" PARENT_SCOPE)
endfunction()

# The lines of a file as one text with LF line ends and its letters in
# UTF-8 (`out`), and the same with each letter as one ASCII character
# (`counted`, for lengths), or a fault when its bytes break the rules of
# the alphabet or of the line ends.
function(read_help_file path language out counted)
  file(READ "${path}" raw)
  set(page "")
  foreach(pair IN LISTS code_pages)
    if(pair MATCHES "^([^=]+)=(.+)$" AND CMAKE_MATCH_1 STREQUAL language)
      set(page ${CMAKE_MATCH_2})
    endif()
  endforeach()
  set(letters "")
  if(page STREQUAL "")
    fault("${path}: the language ${language} has no code page in this check")
    set(page 437_850)
  elseif(NOT language STREQUAL "EN")
    set(letters ${letters_${page}})
  endif()
  # Each letter as one ASCII character, for the rules and for lengths: in
  # the OEM form its byte, in the source its UTF-8.
  set(plain "${raw}")
  foreach(pair IN LISTS letters)
    string(REGEX MATCH "^([0-9]+)=(.+)$" parsed "${pair}")
    set(letter "${CMAKE_MATCH_2}")
    if(FORM STREQUAL "OEM")
      string(ASCII ${CMAKE_MATCH_1} letter)
    endif()
    string(REPLACE "${letter}" "~" plain "${plain}")
  endforeach()
  if(FORM STREQUAL "OEM")
    # Read back into UTF-8 by way of a mark for each letter: the bytes of a
    # letter already in UTF-8 (ä is C3 A4) would otherwise be taken for
    # other letters' bytes (A4 is ñ). The mark holds control characters,
    # which no sound file holds and the check below refuses.
    string(ASCII 1 open)
    string(ASCII 2 close)
    foreach(pair IN LISTS letters)
      string(REGEX MATCH "^([0-9]+)=(.+)$" parsed "${pair}")
      string(ASCII ${CMAKE_MATCH_1} byte)
      string(REPLACE "${byte}" "${open}${CMAKE_MATCH_1}${close}" raw "${raw}")
    endforeach()
    foreach(pair IN LISTS letters)
      string(REGEX MATCH "^([0-9]+)=(.+)$" parsed "${pair}")
      string(REPLACE "${open}${CMAKE_MATCH_1}${close}" "${CMAKE_MATCH_2}" raw "${raw}")
    endforeach()
  endif()
  string(HEX "${plain}" hex)
  # Bytes as pairs of hex digits: anything but 0a, 0d and 20..7e is refused.
  if(hex MATCHES "^(..)*(0[0-9bcef]|1[0-9a-f]|7f|[89a-f][0-9a-f])")
    first_fault("${hex}" where)
    if(language STREQUAL "EN")
      fault("${path}:${where} is not printable ASCII")
    else()
      fault("${path}:${where} is neither printable ASCII nor a letter of ${page_name_${page}}")
    endif()
  endif()
  # (file(READ) of text drops carriage returns: the line ends are told from
  # the bytes.)
  file(READ "${path}" hex HEX)
  if(EOL STREQUAL "CRLF")
    if(hex MATCHES "^0a" OR hex MATCHES "^(..)*([0-9a-f][0-9a-ce-f]|[1-9a-f]d)0a"
       OR hex MATCHES "^(..)*0d(0[0-9b-f]|[1-9a-f].)" OR hex MATCHES "0d$")
      fault("${path}: a line does not end in CR LF")
    endif()
  elseif(hex MATCHES "^(..)*0d")
    fault("${path}: a carriage return (lines end in LF here)")
  endif()
  string(REPLACE "\r" "" raw "${raw}")
  string(REPLACE "\r" "" plain "${plain}")
  set(faults ${faults} PARENT_SCOPE)
  set(${out} "${raw}" PARENT_SCOPE)
  set(${counted} "${plain}" PARENT_SCOPE)
endfunction()

if(HOST)
  include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/host_index.cmake")
endif()

# A file of the tree must read back to its source's text, an index of a
# host's tree to the source as that host's index.
function(check_source path file text)
  if(NOT SOURCE)
    return()
  endif()
  file(READ "${SOURCE}/${file}" source_text)
  if(HOST AND file MATCHES "^INDEX\\.")
    host_index("${source_text}" "${HOST}" source_text)
    string(FIND "${text}" "${HELP_HOST_EXAMPLE_${HOST}}" named)
    if(named LESS 0)
      fault("${path}: does not name ${HELP_HOST_EXAMPLE_${HOST}}")
    endif()
  endif()
  if(NOT text STREQUAL source_text)
    fault("${path}: does not read back to ${SOURCE}/${file}")
  endif()
  set(faults ${faults} PARENT_SCOPE)
endfunction()

function(check_layout path name text)
  if(NOT text MATCHES "\n$")
    fault("${path}: the last line has no line end")
  endif()
  if(text MATCHES "\n\n$" OR text STREQUAL "\n")
    fault("${path}: an empty line at the end")
  endif()
  if(text MATCHES " \n")
    fault("${path}: a blank at the end of a line")
  endif()
  string(REPEAT "[^\n]" 80 too_long)
  if(text MATCHES "${too_long}")
    fault("${path}: a line longer than 79 characters")
  endif()
  string(REGEX MATCHALL "\n" ends "${text}")
  list(LENGTH ends lines)
  if(NOT name IN_LIST paged)
    set(limit 23)
    if(name IN_LIST two_screens)
      set(limit 46)
    endif()
    if(lines GREATER limit)
      fault("${path}: ${lines} lines, more than ${limit}")
    endif()
  endif()
  set(faults ${faults} PARENT_SCOPE)
endfunction()

# The topic lines of an index: two blanks, a name in capitals and, after
# blanks, the description. `groups` has the names of its groups' lines in
# their order; in a built tree (`built`), `list` has the names of the A-Z
# list that ends the index, `list_lines` its lines and `before` the text
# above it, which is the source's. A group's lines must be in the order of
# their names, and the A-Z list must be there in a built tree.
function(index_topics path text built groups list list_lines before)
  # A description may hold a semicolon, which a list would take for its own.
  string(ASCII 1 semicolon)
  string(REPLACE ";" "${semicolon}" safe "${text}")
  string(REGEX REPLACE "\n$" "" safe "${safe}")
  string(REPLACE "\n" ";" lines "${safe}")
  # Where the last run of topic lines begins, when it ends the index.
  set(last_start -1)
  set(at 0)
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^  [A-Z][A-Z0-9_-]* +[^ ]")
      set(last_start -1)
    elseif(last_start LESS 0)
      set(last_start ${at})
    endif()
    math(EXPR at "${at} + 1")
  endforeach()
  set(az "")
  set(az_lines "")
  set(above "${text}")
  set(end -1)
  # The A-Z list follows the groups: a last run with none above it is one.
  set(grouped OFF)
  if(last_start GREATER 1)
    list(SUBLIST lines 0 ${last_start} above_list)
    string(REGEX MATCH "(^|;)  [A-Z][A-Z0-9_-]* +[^ ]" grouped "${above_list}")
  endif()
  if(built)
    if(NOT grouped)
      fault("${path}: no A-Z list of the topics at its end")
    else()
      set(end ${last_start})
      list(SUBLIST lines ${last_start} -1 az_lines)
      foreach(line IN LISTS az_lines)
        string(REGEX REPLACE "^  ([A-Z0-9_-]+) .*" "\\1" name "${line}")
        list(APPEND az "${name}")
      endforeach()
      math(EXPR blank "${last_start} - 1")
      list(GET lines ${blank} empty)
      if(NOT empty STREQUAL "")
        fault("${path}: no empty line before the A-Z list")
      endif()
      list(SUBLIST lines 0 ${blank} kept)
      list(JOIN kept "\n" above)
      string(REPLACE "${semicolon}" ";" above "${above}\n")
    endif()
  endif()
  # The groups: each run of topic lines above the A-Z list.
  set(names "")
  set(previous "")
  set(in_group "")
  set(at 0)
  foreach(line IN LISTS lines)
    if(at EQUAL end)
      break()
    endif()
    math(EXPR at "${at} + 1")
    if(NOT line MATCHES "^  ([A-Z][A-Z0-9_-]*) +[^ ]")
      set(previous "")
      set(in_group "")
      continue()
    endif()
    set(name "${CMAKE_MATCH_1}")
    if(name IN_LIST in_group)
      fault("${path}: ${name} is listed twice in one group")
    elseif(NOT previous STREQUAL "" AND NOT previous STRLESS name)
      fault("${path}: ${name} stands after ${previous}, out of the order of its group")
    endif()
    list(APPEND in_group "${name}")
    list(APPEND names "${name}")
    set(previous "${name}")
  endforeach()
  set(${groups} "${names}" PARENT_SCOPE)
  set(${list} "${az}" PARENT_SCOPE)
  set(${list_lines} "${az_lines}" PARENT_SCOPE)
  set(${before} "${above}" PARENT_SCOPE)
  set(faults ${faults} PARENT_SCOPE)
endfunction()

# The A-Z list of a built tree's index: every topic once, in the order of
# the names, each line as the first group line of its topic has it.
function(check_index_list path text topics az az_lines)
  set(ordered "${topics}")
  list(SORT ordered)
  if(az STREQUAL ordered)
    string(ASCII 1 semicolon)
    string(REPLACE ";" "${semicolon}" safe "${text}")
    set(at 0)
    foreach(name IN LISTS az)
      list(GET az_lines ${at} line)
      math(EXPR at "${at} + 1")
      string(FIND "\n${safe}" "\n${line}\n" found)
      string(FIND "\n${safe}" "\n  ${name} " first)
      if(NOT found EQUAL first)
        fault("${path}: ${name} in the A-Z list is not its first line in the groups")
      endif()
    endforeach()
  else()
    set(seen "")
    foreach(name IN LISTS az)
      if(name IN_LIST seen)
        fault("${path}: ${name} is twice in the A-Z list")
      elseif(NOT name IN_LIST topics)
        fault("${path}: ${name} is in the A-Z list but in no group")
      endif()
      list(APPEND seen "${name}")
    endforeach()
    foreach(name IN LISTS topics)
      if(NOT name IN_LIST az)
        fault("${path}: ${name} is missing from the A-Z list")
      endif()
    endforeach()
    fault("${path}: the A-Z list is not every topic once in the order of the names")
  endif()
  set(faults ${faults} PARENT_SCOPE)
endfunction()

file(GLOB indexes RELATIVE "${DIR}" "${DIR}/INDEX.*")
set(languages "")
foreach(index IN LISTS indexes)
  string(REGEX REPLACE "^INDEX\\." "" language "${index}")
  list(APPEND languages "${language}")
endforeach()
list(SORT languages)
if(NOT languages)
  fault("${DIR}: no INDEX file")
endif()

# The index of the first language is the set; each other must list the same
# topics in the same groups.
set(built OFF)
if(ALIASES)
  set(built ON)
endif()
set(topics "")
set(groups_first "")
foreach(language IN LISTS languages)
  set(path "${DIR}/INDEX.${language}")
  read_help_file("${path}" ${language} text counted)
  check_layout("${path}" INDEX "${counted}")
  set(all_${language} "${text}")
  index_topics("${path}" "${text}" ${built} listed az az_lines above)
  # A built tree's index is its source's with the A-Z list added.
  check_source("${path}" "INDEX.${language}" "${above}")
  if(NOT listed)
    fault("${path}: lists no topic")
  endif()
  set(unique "${listed}")
  list(REMOVE_DUPLICATES unique)
  if(built AND az)
    check_index_list("${path}" "${text}" "${unique}" "${az}" "${az_lines}")
  endif()
  if(NOT topics)
    set(topics "${unique}")
    set(groups_first "${listed}")
    set(first "${language}")
  elseif(NOT listed STREQUAL groups_first)
    fault("${path}: its topics differ from INDEX.${first}")
  endif()
endforeach()

# The copies a built tree holds of topics under other names, as
# ALIAS.XX=TOPIC.XX: the table's names, cut as DOS cuts them on DOS, where
# that is not the topic's own.
set(alias_files "")
if(built)
  include("${ALIASES}")
  foreach(entry IN LISTS HELP_ALIASES)
    string(REGEX MATCH "^([^=]+)=(.+)$" parsed "${entry}")
    set(name "${CMAKE_MATCH_1}")
    set(topic "${CMAKE_MATCH_2}")
    if(DOS)
      string(SUBSTRING "${name}" 0 8 name)
    endif()
    if(NOT topic IN_LIST topics)
      fault("${ALIASES}: ${entry} names no topic of the index")
    elseif(name STREQUAL topic)
      # DOS finds the topic itself under the cut name.
    elseif(name IN_LIST topics)
      fault("${ALIASES}: ${entry} stands for ${name}, a topic of its own")
    else()
      foreach(language IN LISTS languages)
        list(APPEND alias_files "${name}.${language}=${topic}.${language}")
      endforeach()
    endif()
  endforeach()
endif()

# Every file of the directory is an index or a topic in a language.
file(GLOB files RELATIVE "${DIR}" "${DIR}/*")
foreach(file IN LISTS files)
  if(IS_DIRECTORY "${DIR}/${file}")
    fault("${DIR}/${file}: a directory in the help directory")
    continue()
  endif()
  if(NOT file MATCHES "^([^.]+)\\.([^.]+)$")
    fault("${DIR}/${file}: not a name TOPIC.LANGUAGE")
    continue()
  endif()
  set(name "${CMAKE_MATCH_1}")
  set(language "${CMAKE_MATCH_2}")
  if(NOT language IN_LIST languages)
    fault("${DIR}/${file}: no INDEX.${language} for its language")
  elseif(NOT name STREQUAL "INDEX" AND NOT name IN_LIST topics AND NOT alias_files MATCHES "(^|;)${file}=")
    fault("${DIR}/${file}: ${name} is not a topic of the index")
  endif()
endforeach()

# Each other name holds its topic's text, the same as the topic's own file.
foreach(pair IN LISTS alias_files)
  string(REGEX MATCH "^([^=]+)=(.+)$" parsed "${pair}")
  set(alias "${CMAKE_MATCH_1}")
  set(target "${CMAKE_MATCH_2}")
  if(NOT EXISTS "${DIR}/${alias}")
    fault("${DIR}/${alias}: missing (another name for ${target})")
  elseif(EXISTS "${DIR}/${target}")
    file(READ "${DIR}/${alias}" alias_bytes HEX)
    file(READ "${DIR}/${target}" target_bytes HEX)
    if(NOT alias_bytes STREQUAL target_bytes)
      fault("${DIR}/${alias}: not the same as ${target}, whose other name it is")
    endif()
  endif()
endforeach()

foreach(language IN LISTS languages)
  set(heading "")
  foreach(topic IN LISTS topics)
    set(path "${DIR}/${topic}.${language}")
    if(NOT EXISTS "${path}")
      fault("${path}: missing (${topic} is a topic of INDEX.${language})")
      continue()
    endif()
    read_help_file("${path}" ${language} text counted)
    check_layout("${path}" "${topic}" "${counted}")
    check_source("${path}" "${topic}.${language}" "${text}")
    string(APPEND all_${language} "${text}")
    if(topic IN_LIST paged)
      continue()
    endif()
    string(FIND "${text}" "${topic} - " at)
    if(NOT at EQUAL 0)
      fault("${path}: the first line does not begin with \"${topic} - \"")
    endif()
    if(NOT text MATCHES "\n([^\n:]+: )([A-Z0-9_-]+(, [A-Z0-9_-]+)*)\n$")
      fault("${path}: the last line does not name related topics (\"See also: A, B\")")
      continue()
    endif()
    set(this_heading "${CMAKE_MATCH_1}")
    string(REPLACE ", " ";" related "${CMAKE_MATCH_2}")
    if(NOT heading)
      set(heading "${this_heading}")
      set(heading_file "${path}")
    elseif(NOT this_heading STREQUAL heading)
      fault("${path}: related topics under \"${this_heading}\", not \"${heading}\" as in ${heading_file}")
    endif()
    foreach(name IN LISTS related)
      if(NOT name IN_LIST topics)
        fault("${path}: names ${name}, which is not a topic of the index")
      elseif(name STREQUAL topic)
        fault("${path}: names itself as a related topic")
      endif()
    endforeach()
  endforeach()
endforeach()

# The catalogs of the tree, when CATALOGS names them, read back to their
# sources in CATALOG_SOURCE.
if(CATALOGS)
  file(GLOB catalogs RELATIVE "${CATALOG_SOURCE}" "${CATALOG_SOURCE}/*")
  foreach(catalog IN LISTS catalogs)
    string(REGEX REPLACE "^.*\\." "" language "${catalog}")
    read_help_file("${CATALOGS}/${catalog}" ${language} text counted)
    file(READ "${CATALOG_SOURCE}/${catalog}" source_text)
    if(NOT text STREQUAL source_text)
      fault("${CATALOGS}/${catalog}: does not read back to ${CATALOG_SOURCE}/${catalog}")
    endif()
  endforeach()
endif()

# The words of each language's table, over all of its files.
foreach(language IN LISTS languages)
  string(TOLOWER "${all_${language}}" lower)
  foreach(pair IN LISTS words_${language})
    string(REGEX MATCH "^(.+)=(.+)$" parsed "${pair}")
    set(stand_in "${CMAKE_MATCH_1}")
    set(word "${CMAKE_MATCH_2}")
    # As a word of running text, in lower case or capitalized: a DOS name
    # in capitals (C:\DONNEES) is no stand-in.
    string(SUBSTRING "${stand_in}" 0 1 first)
    string(SUBSTRING "${stand_in}" 1 -1 rest)
    string(TOLOWER "${first}" first_lower)
    string(TOUPPER "${first}" first_upper)
    if(all_${language} MATCHES "(^|[^A-Za-z])[${first_lower}${first_upper}]${rest}([^A-Za-z]|$)")
      fault("${DIR}: the ${language} files write \"${stand_in}\" for \"${word}\"")
    endif()
    string(TOLOWER "${word}" word_lower)
    string(FIND "${lower}" "${word_lower}" at)
    if(at LESS 0)
      fault("${DIR}: no ${language} file writes \"${word}\"")
    endif()
  endforeach()
endforeach()

list(LENGTH topics topic_count)
list(LENGTH languages language_count)
if(faults GREATER 0)
  message(FATAL_ERROR "${DIR}: ${faults} faults in ${topic_count} topics of ${language_count} languages")
endif()
message(STATUS "${DIR}: ${topic_count} topics in ${language_count} languages (${languages}), all well")
