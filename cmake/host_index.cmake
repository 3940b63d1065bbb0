# The command that each host's users type for HELP, as the index of its
# help tree names it in its first paragraph ("Type HELP and the name of a
# topic ..., for example HELP COPY."): the Linux packages' velt-help, which
# bash's own help does not shadow; VHELP on Windows, where a HELP of the
# system comes first; HELP itself on DOS (INSTALL.TXT tells DOSBox's users
# of VHELP). Read by the build, which writes each host's tree, and by the
# tests that read a tree back to its source.
set(HELP_HOST_COMMAND_posix velt-help)
set(HELP_HOST_EXAMPLE_posix "velt-help copy")
set(HELP_HOST_COMMAND_win32 VHELP)
set(HELP_HOST_EXAMPLE_win32 "VHELP COPY")
set(HELP_HOST_COMMAND_dos HELP)
set(HELP_HOST_EXAMPLE_dos "HELP COPY")

# host_index(TEXT HOST OUT): the index TEXT (LF line ends) with the first
# paragraph after its heading naming HOST's command in place of HELP, and
# its example in place of HELP COPY; the paragraph is wrapped again, at 79
# columns, only where a line grew past them, the example kept whole.
# Nothing else of the index changes.
function(host_index text host out)
  if(NOT DEFINED HELP_HOST_COMMAND_${host})
    message(FATAL_ERROR "host_index: no command for the host '${host}'")
  endif()
  set(command "${HELP_HOST_COMMAND_${host}}")
  string(FIND "${text}" "\n\n" heading_end)
  if(heading_end LESS 0 OR command STREQUAL "HELP")
    set(${out} "${text}" PARENT_SCOPE)
    return()
  endif()
  math(EXPR from "${heading_end} + 2")
  string(SUBSTRING "${text}" 0 ${from} before)
  string(SUBSTRING "${text}" ${from} -1 rest)
  string(FIND "${rest}" "\n\n" paragraph_end)
  if(paragraph_end LESS 0)
    string(LENGTH "${rest}" paragraph_end)
  endif()
  string(SUBSTRING "${rest}" 0 ${paragraph_end} paragraph)
  string(SUBSTRING "${rest}" ${paragraph_end} -1 after)
  # The example is kept on one line: its blank is a tab (which no help
  # file holds) until the paragraph is wrapped.
  string(REPLACE " " "\t" example "${HELP_HOST_EXAMPLE_${host}}")
  string(REPLACE "HELP COPY" "${example}" paragraph "${paragraph}")
  string(REGEX REPLACE "(^|[^A-Za-z])HELP([^A-Za-z]|$)" "\\1${command}\\2" paragraph "${paragraph}")
  string(REPEAT "[^\n]" 80 too_long)
  if(paragraph MATCHES "${too_long}")
    string(REPLACE "\n" " " words "${paragraph}")
    string(REPLACE " " ";" words "${words}")
    set(paragraph "")
    set(line "")
    foreach(word IN LISTS words)
      string(LENGTH "${line} ${word}" length)
      if(line STREQUAL "")
        set(line "${word}")
      elseif(length GREATER 79)
        string(APPEND paragraph "${line}\n")
        set(line "${word}")
      else()
        string(APPEND line " ${word}")
      endif()
    endforeach()
    string(APPEND paragraph "${line}")
  endif()
  string(REPLACE "\t" " " paragraph "${paragraph}")
  set(${out} "${before}${paragraph}${after}" PARENT_SCOPE)
endfunction()
