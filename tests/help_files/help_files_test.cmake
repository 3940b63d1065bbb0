# The help set check on small help directories, each sound but for one
# fault, which the check must name; and on a sound one, in LF and in CR LF.
#   cmake -DCHECK=help_files.cmake -DSCRATCH=empty-directory
#         [-DCONVERT=cmake/to_code_page.cmake] -P help_files_test.cmake
# With CONVERT, small source trees also go through the build's conversion
# into each language's code page, and what it writes through the check.
cmake_minimum_required(VERSION 3.25)
if(NOT CHECK OR NOT SCRATCH)
  message(FATAL_ERROR "help_files_test.cmake: CHECK and SCRATCH must be given")
endif()
set(failures 0)

set(index_en "INDEX\n\n  COPY      Copies files\n  DEL       Deletes files\n")
set(index_de "INHALT\n\n  COPY      Kopiert Dateien\n  DEL       Loescht Dateien\n")
set(copy_en "COPY - Copies files.\n\nSyntax:\n  COPY source target\n\nSee also: DEL\n")
set(copy_de "COPY - Kopiert Dateien.\n\nSyntax:\n  COPY Quelle Ziel\n\nSiehe auch: DEL\n")
set(del_en "DEL - Deletes files.\n\nSee also: COPY\n")
set(del_de "DEL - Loescht Dateien.\n\nSiehe auch: COPY\n")

# A sound directory with CASE's changes: NAME=TEXT writes a file, NAME=
# (nothing) leaves it out. In a CR LF tree, a text that begins with RAW: is
# written as it stands.
function(make_tree dir eol)
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}")
  set(files "INDEX.EN=${index_en}" "INDEX.DE=${index_de}" "COPY.EN=${copy_en}"
    "COPY.DE=${copy_de}" "DEL.EN=${del_en}" "DEL.DE=${del_de}" ${ARGN})
  set(written "")
  # The last change of a name wins, so the changes go first.
  list(REVERSE files)
  foreach(entry IN LISTS files)
    string(FIND "${entry}" "=" at)
    string(SUBSTRING "${entry}" 0 ${at} name)
    math(EXPR from "${at} + 1")
    string(SUBSTRING "${entry}" ${from} -1 text)
    if(name IN_LIST written)
      continue()
    endif()
    list(APPEND written "${name}")
    if(text STREQUAL "")
      continue()
    endif()
    if(text MATCHES "^RAW:")
      string(SUBSTRING "${text}" 4 -1 text)
    elseif(eol STREQUAL "CRLF")
      string(REPLACE "\n" "\r\n" text "${text}")
    endif()
    file(WRITE "${dir}/${name}" "${text}")
  endforeach()
endfunction()

# expect(NAME EOL EXPECTED CHANGES...): EXPECTED is "ok" or a piece of the
# fault the check must report. The check is also given `check_options`, a
# list of -D settings, when the caller sets it.
function(expect name eol expected)
  set(dir "${SCRATCH}/tree")
  make_tree("${dir}" ${eol} ${ARGN})
  execute_process(COMMAND ${CMAKE_COMMAND} -DDIR=${dir} -DEOL=${eol} ${check_options} -P ${CHECK}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  string(REPLACE "\n" " " said "${out}${err}")
  string(REGEX REPLACE " +" " " said "${said}")
  if(expected STREQUAL "ok")
    if(NOT status EQUAL 0)
      message(SEND_ERROR "${name}: the check failed on a sound tree: ${said}")
      math(EXPR n "${failures} + 1")
    endif()
  else()
    string(FIND "${said}" "${expected}" at)
    if(status EQUAL 0 OR at LESS 0)
      message(SEND_ERROR "${name}: expected a failure naming \"${expected}\", got status ${status}: ${said}")
      math(EXPR n "${failures} + 1")
    endif()
  endif()
  if(DEFINED n)
    set(failures ${n} PARENT_SCOPE)
  else()
    message(STATUS "ok: ${name}")
  endif()
endfunction()

string(REPEAT "x" 80 long)
string(REPEAT "line\n" 22 screen)
string(ASCII 195 lone_lead_byte)
string(ASCII 148 oem_o_umlaut)
string(ASCII 155 oem_not_shared)  # a letter of code page 850 that 437 lacks
string(REPEAT "x" 78 almost)

expect("a sound tree" LF ok)
expect("a sound DOS tree" CRLF ok)
expect("a topic missing in one language" LF "DEL.DE: missing" "DEL.DE=")
expect("a file left out of the index" LF "MOVE is not a topic" "MOVE.EN=${del_en}")
expect("a file in a language without index" LF "no INDEX.FR" "COPY.FR=${copy_en}")
expect("indexes that differ" LF "differ from INDEX.DE" "INDEX.EN=INDEX\n\n  COPY      Copies files\n")
expect("a line of 80 characters" LF "longer than 79" "COPY.EN=COPY - x\n${long}\nSee also: DEL\n")
expect("24 lines" LF "24 lines, more than 23" "DEL.EN=DEL - Deletes.\n${screen}See also: COPY\n")
expect("a tab" LF "byte 0x09" "DEL.EN=DEL - Deletes\tfiles.\n\nSee also: COPY\n")
expect("a letter of the language" LF ok "DEL.DE=DEL - Löscht Dateien, «für» alle.\n\nSiehe auch: COPY\n")
expect("79 characters, one a letter" LF ok "COPY.DE=COPY - x\n${almost}ä\nSiehe auch: DEL\n")
expect("80 characters, one a letter" LF "longer than 79" "COPY.DE=COPY - x\n${almost}xä\nSiehe auch: DEL\n")
expect("a byte that is no UTF-8" LF "DEL.DE:1: byte 0xc3 is neither printable ASCII nor a letter"
  "DEL.DE=DEL - L${lone_lead_byte}scht.\n\nSiehe auch: COPY\n")
expect("a letter that code page 437 lacks" LF "DEL.DE:3: byte 0xc5 is neither printable ASCII nor a letter"
  "DEL.DE=DEL - Löscht.\n\nSiehe auch: COPY, œ\n")
expect("a capital without its place" LF "is neither printable ASCII nor a letter" "DEL.DE=DEL - À la.\n\nSiehe auch: COPY\n")
expect("a letter in English" LF "DEL.EN:1: byte 0xc3 is not printable ASCII" "DEL.EN=DEL - Deletes café.\n\nSee also: COPY\n")
expect("a blank at a line's end" LF "a blank at the end" "DEL.EN=DEL - Deletes files. \n\nSee also: COPY\n")
expect("no line end at the end" LF "no line end" "DEL.EN=DEL - Deletes files.\n\nSee also: COPY")
expect("an empty line at the end" LF "an empty line at the end" "DEL.EN=DEL - Deletes files.\n\nSee also: COPY\n\n")
expect("a CR in the source tree" LF "a carriage return" "DEL.EN=DEL - Deletes files.\r\n\nSee also: COPY\n")
expect("the wrong first line" LF "does not begin with \"DEL - \"" "DEL.EN=ERASE - Deletes files.\n\nSee also: COPY\n")
expect("no related topics" LF "does not name related topics" "DEL.EN=DEL - Deletes files.\n")
expect("a related topic that is none" LF "names MOVE" "DEL.EN=DEL - Deletes files.\n\nSee also: COPY, MOVE\n")
expect("two headings in one language" LF "not \"See also: \"" "DEL.EN=DEL - Deletes files.\n\nRelated: COPY\n")
expect("a topic listed twice" LF "COPY is listed twice"
  "INDEX.EN=${index_en}  COPY      Again\n" "INDEX.DE=${index_de}  COPY      Nochmal\n")
expect("a group out of order" LF "COPY stands after DEL, out of the order"
  "INDEX.EN=INDEX\n\n  DEL       Deletes files\n  COPY      Copies files\n"
  "INDEX.DE=INHALT\n\n  DEL       Loescht Dateien\n  COPY      Kopiert Dateien\n")
expect("a topic in two groups" LF ok
  "INDEX.EN=${index_en}\nOthers:\n\n  DEL       Deletes files too\n"
  "INDEX.DE=${index_de}\nAndere:\n\n  DEL       Loescht auch Dateien\n")
# In the DOS tree a line that ends in LF alone would run into the next one
# on a DOS console.
expect("an LF alone in the DOS tree" CRLF "does not end in CR LF" "DEL.DE=RAW:DEL - Loescht.\r\n\nSiehe auch: COPY\r\n")

# A DOS or Windows tree holds the bytes of code pages 437 and 850, read back
# to the source's text.
set(check_options -DFORM=OEM)
expect("a letter in the code page" CRLF ok "DEL.DE=RAW:DEL - L${oem_o_umlaut}scht.\r\n\r\nSiehe auch: COPY\r\n")
expect("a byte of one code page only" CRLF "is neither printable ASCII nor a letter"
  "DEL.DE=RAW:DEL - L${oem_not_shared}scht.\r\n\r\nSiehe auch: COPY\r\n")
set(source "${SCRATCH}/source")
make_tree("${source}" LF "DEL.DE=DEL - Löscht.\n\nSiehe auch: COPY\n")
set(check_options -DFORM=OEM -DSOURCE=${source})
expect("a tree that reads back to its source" CRLF ok
  "DEL.DE=RAW:DEL - L${oem_o_umlaut}scht.\r\n\r\nSiehe auch: COPY\r\n")
# ä is C3 A4 in UTF-8, and A4 is ñ in the code pages: each letter is read
# back once.
string(ASCII 132 oem_a_umlaut)
string(ASCII 164 oem_n_tilde)
make_tree("${source}" LF "DEL.DE=DEL - Löscht Träger, año.\n\nSiehe auch: COPY\n")
expect("letters whose UTF-8 holds another's byte" CRLF ok
  "DEL.DE=RAW:DEL - L${oem_o_umlaut}scht Tr${oem_a_umlaut}ger, a${oem_n_tilde}o.\r\n\r\nSiehe auch: COPY\r\n")
make_tree("${source}" LF "DEL.DE=DEL - Löscht.\n\nSiehe auch: COPY\n")
expect("a tree that does not" CRLF "DEL.DE: does not read back"
  "DEL.DE=RAW:DEL - Loscht.\r\n\r\nSiehe auch: COPY\r\n")

# Each language in the code page its DOS used: Portuguese in 850, Polish
# in 852, the others in the letters 437 and 850 share. One byte is another
# letter in each (0x88: ê in 437 and 850, ł in 852), and each file reads
# back by its own language's table.
unset(check_options)
set(pt_files "INDEX.PT=INDICE\n\n  COPY      Copia arquivos\n  DEL       Apaga arquivos\n"
  "COPY.PT=COPY - Copia arquivos.\n\nSintaxe:\n  COPY origem destino\n\nVeja também: DEL\n"
  "DEL.PT=DEL - Apaga arquivos.\n\nVeja também: COPY\n")
set(pl_files "INDEX.PL=SPIS\n\n  COPY      Kopiuje pliki\n  DEL       Usuwa pliki\n"
  "COPY.PL=COPY - Kopiuje pliki.\n\nSkładnia:\n  COPY źródło cel\n\nZobacz też: DEL\n"
  "DEL.PL=DEL - Usuwa pliki.\n\nZobacz też: COPY\n")
expect("a Portuguese source" LF ok ${pt_files} "DEL.PT=DEL - Apaga arquivos, não pastas.\n\nVeja também: COPY\n")
expect("a Polish source" LF ok ${pl_files} "DEL.PL=DEL - Usuwa pliki, łącznie z ukrytymi.\n\nZobacz też: COPY\n")
expect("a Polish letter in a German source" LF "DEL.DE:3: byte 0xc5 is neither printable ASCII nor a letter of code pages 437 and 850"
  "DEL.DE=DEL - Loescht.\n\nSiehe auch: COPY, ł\n")
expect("a Polish letter in a Portuguese source" LF "DEL.PT:1: byte 0xc5 is neither printable ASCII nor a letter of code page 850"
  ${pt_files} "DEL.PT=DEL - Apaga arquivos, ł.\n\nVeja também: COPY\n")
expect("a German letter that 852 lacks in a Polish source" LF "DEL.PL:1: byte 0xc3 is neither printable ASCII nor a letter of code page 852"
  ${pl_files} "DEL.PL=DEL - Usuwa pliki, à.\n\nZobacz też: COPY\n")
expect("a quotation mark that 850 lacks in a Portuguese source" LF "DEL.PT:1: byte 0xe2 is neither printable ASCII nor a letter of code page 850"
  ${pt_files} "DEL.PT=DEL - Apaga “arquivos”.\n\nVeja também: COPY\n")
set(check_options -DFORM=OEM)
string(ASCII 177 iso_a_ogonek)  # ą in ISO 8859-2 and its Windows code page, not in 852
string(ASCII 157 cp852_l_stroke)  # Ł in 852, no letter in 437 or 850
expect("a Polish letter in ISO 8859-2 bytes in the DOS tree" CRLF "DEL.PL:1: byte 0xb1 is neither printable ASCII nor a letter of code page 852"
  ${pl_files} "DEL.PL=RAW:DEL - Usuwa pliki, ${iso_a_ogonek}.\r\n\r\nZobacz też: COPY\r\n")
expect("a Polish letter of 852 in a German file of the DOS tree" CRLF "DEL.DE:1: byte 0x9d is neither printable ASCII nor a letter of code pages 437 and 850"
  ${pl_files} "DEL.DE=RAW:DEL - L${cp852_l_stroke}.\r\n\r\nSiehe auch: COPY\r\n")
unset(check_options)

# The build's conversion (CONVERT, to_code_page.cmake) of a small source
# tree, then the set check on what it wrote, read back to the source.
# converted(NAME EXPECTED FILE HEX CHANGES...): EXPECTED "ok": FILE of the
# converted tree holds the bytes HEX (pairs of hex digits) and the tree
# reads back to its source; otherwise a piece of the error that the
# conversion must stop with.
function(converted name expected file hex)
  set(source "${SCRATCH}/convert_source")
  set(tree "${SCRATCH}/convert_tree")
  make_tree("${source}" LF ${ARGN})
  file(REMOVE_RECURSE "${tree}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE=${source} -DTREE=${tree} -P ${CONVERT}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  string(REPLACE "\n" " " said "${out}${err}")
  string(REGEX REPLACE " +" " " said "${said}")
  set(wrong "")
  if(NOT expected STREQUAL "ok")
    string(FIND "${said}" "${expected}" at)
    if(status EQUAL 0 OR at LESS 0)
      set(wrong "expected the conversion to stop naming \"${expected}\", got status ${status}: ${said}")
    endif()
  elseif(NOT status EQUAL 0)
    set(wrong "the conversion failed: ${said}")
  else()
    file(READ "${tree}/${file}" bytes HEX)
    string(FIND "${bytes}" "${hex}" at)
    if(at LESS 0)
      set(wrong "${file} does not hold the bytes ${hex}: ${bytes}")
    else()
      execute_process(COMMAND ${CMAKE_COMMAND} -DDIR=${tree} -DEOL=CRLF -DFORM=OEM -DSOURCE=${source} -P ${CHECK}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
      if(NOT status EQUAL 0)
        string(REPLACE "\n" " " said "${out}${err}")
        set(wrong "the converted tree does not pass the check: ${said}")
      endif()
    endif()
  endif()
  if(wrong)
    message(SEND_ERROR "${name}: ${wrong}")
    math(EXPR n "${failures} + 1")
    set(failures ${n} PARENT_SCOPE)
  else()
    message(STATUS "ok: ${name}")
  endif()
endfunction()
if(CONVERT)
  converted("ã of a Portuguese file in 850's byte" ok DEL.PT "6ec66f" ${pt_files}
    "DEL.PT=DEL - Apaga arquivos, não pastas.\n\nVeja também: COPY\n")
  converted("ł of a Polish file in 852's byte" ok DEL.PL "88" ${pl_files}
    "DEL.PL=DEL - Usuwa pliki, łącznie z ukrytymi.\n\nZobacz też: COPY\n")
  # ł and ê have one byte, each in its own language's code page.
  converted("one byte, ł in Polish and ê in German" ok DEL.DE "2c20882e" ${pl_files}
    "DEL.PL=DEL - Usuwa pliki, ł.\n\nZobacz też: COPY\n" "DEL.DE=DEL - Loescht, ê.\n\nSiehe auch: COPY\n")
  converted("the shared letters unchanged in 437 and 850" ok DEL.DE "4c947363" "DEL.DE=DEL - Löscht.\n\nSiehe auch: COPY\n")
  converted("a Polish letter in a German file" "DEL.DE:3: \"ł\" is not among the letters of DE" - -
    "DEL.DE=DEL - Loescht.\n\nSiehe auch: COPY, ł\n")
  converted("a capital that 437 lacks in a German file" "DEL.DE:1: \"È\" is not among the letters of DE" - -
    "DEL.DE=DEL - È.\n\nSiehe auch: COPY\n")
  converted("a quotation mark that 850 lacks in a Portuguese file" "DEL.PT:2: \"“\" is not among the letters of PT" - -
    ${pt_files} "DEL.PT=DEL - Apaga arquivos,\n“todos”.\n\nVeja também: COPY\n")
  converted("a letter that 852 lacks in a Polish file" "COPY.PL:4: \"ñ\" is not among the letters of PL" - -
    ${pl_files} "COPY.PL=COPY - Kopiuje pliki.\n\nSkładnia:\n  COPY źródło año\n\nZobacz też: DEL\n")
  converted("a language without a code page" "DEL.XX: the language XX has no code page" - -
    "DEL.XX=DEL - x\n")
endif()

# A tree the build wrote: each index ends with its A-Z list, and the other
# names of a topic hold its text (on DOS under the name DOS cuts).
file(WRITE "${SCRATCH}/aliases.cmake" "set(HELP_ALIASES DELETEFILES=DEL)\n")
set(built_en "INDEX.EN=INDEX\n\n  DEL       Deletes files\n\nMore:\n\n  COPY      Copies files\n  DEL       Again\n\nA-Z:\n\n")
set(built_de "INDEX.DE=INHALT\n\n  DEL       Loescht Dateien\n\nMehr:\n\n  COPY      Kopiert Dateien\n  DEL       Nochmal\n\nA-Z:\n\n")
set(list_en "  COPY      Copies files\n  DEL       Deletes files\n")
set(list_de "  COPY      Kopiert Dateien\n  DEL       Loescht Dateien\n")
set(long_names "DELETEFILES.EN=${del_en}" "DELETEFILES.DE=${del_de}")
set(check_options -DALIASES=${SCRATCH}/aliases.cmake)
expect("a built tree" LF ok "${built_en}${list_en}" "${built_de}${list_de}" ${long_names})
expect("a built index without its A-Z list" LF "INDEX.EN: no A-Z list"
  "INDEX.EN=${index_en}" "${built_de}${list_de}" ${long_names})
expect("an A-Z list that lacks a topic" LF "DEL is missing from the A-Z list"
  "${built_en}  COPY      Copies files\n" "${built_de}${list_de}" ${long_names})
expect("an A-Z list that holds a topic twice" LF "DEL is twice in the A-Z list"
  "${built_en}${list_en}  DEL       Deletes files\n" "${built_de}${list_de}" ${long_names})
expect("an A-Z list out of order" LF "not every topic once in the order"
  "${built_en}  DEL       Deletes files\n  COPY      Copies files\n" "${built_de}${list_de}" ${long_names})
expect("an A-Z line that is not the group's" LF "DEL in the A-Z list is not its first line"
  "${built_en}  COPY      Copies files\n  DEL       Again\n" "${built_de}${list_de}" ${long_names})
expect("another name missing" LF "DELETEFILES.DE: missing"
  "${built_en}${list_en}" "${built_de}${list_de}" "DELETEFILES.EN=${del_en}")
expect("another name with another text" LF "DELETEFILES.DE: not the same as DEL.DE"
  "${built_en}${list_en}" "${built_de}${list_de}" "DELETEFILES.EN=${del_en}" "DELETEFILES.DE=${copy_de}")
set(check_options -DALIASES=${SCRATCH}/aliases.cmake -DDOS=ON)
expect("another name cut to eight letters on DOS" LF ok
  "${built_en}${list_en}" "${built_de}${list_de}" "DELETEFI.EN=${del_en}" "DELETEFI.DE=${del_de}")
expect("another name uncut on DOS" LF "DELETEFILES is not a topic"
  "${built_en}${list_en}" "${built_de}${list_de}" "DELETEFI.EN=${del_en}" "DELETEFI.DE=${del_de}"
  "DELETEFILES.EN=${del_en}")

# The word table: a word with its letters somewhere, its stand-in nowhere.
file(WRITE "${SCRATCH}/words.cmake" "set(words_DE loescht=löscht)\n")
set(check_options -DWORDS=${SCRATCH}/words.cmake)
expect("the words of the table" LF ok "INDEX.DE=INHALT\n\n  COPY      Kopiert Dateien\n  DEL       Löscht Dateien\n"
  "DEL.DE=DEL - Löscht Dateien.\n\nSiehe auch: COPY\n")
expect("a stand-in of the table" LF "write \"loescht\" for \"löscht\"" "DEL.DE=DEL - Löscht Dateien.\n\nSiehe auch: COPY\n")
expect("a word of the table nowhere" LF "no DE file writes \"löscht\""
  "INDEX.DE=INHALT\n\n  COPY      Kopiert Dateien\n  DEL       Entfernt Dateien\n"
  "DEL.DE=DEL - Entfernt Dateien.\n\nSiehe auch: COPY\n")
unset(check_options)

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} cases of the help set check failed")
endif()
