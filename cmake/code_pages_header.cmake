# The header of each language's code page for a host that converts the
# tree's bytes itself (the Windows console): HELP_LANGUAGE_CODE_PAGES of
# oem_letters.cmake as a table of C++, so that the list stands in one place.
# The letters 437 and 850 share stand at the same byte in both, so a file of
# 437_850 reads as 850.
#   cmake -DOUT=header -P code_pages_header.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT OUT)
  message(FATAL_ERROR "code_pages_header.cmake: OUT must be given")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/oem_letters.cmake)

set(header "// Made by the build from HELP_LANGUAGE_CODE_PAGES (cmake/oem_letters.cmake):\n// edit that, not this.\n")
string(APPEND header "#pragma once\n\n#include <string_view>\n\n")
string(APPEND header "struct LanguageCodePage {\n    std::string_view language;\n    unsigned code_page;\n};\n\n")
string(APPEND header "constexpr LanguageCodePage kLanguageCodePages[] = {\n")
foreach(entry IN LISTS HELP_LANGUAGE_CODE_PAGES)
  if(NOT entry MATCHES "^([A-Z][A-Z])=([0-9_]+)$")
    message(FATAL_ERROR "HELP_LANGUAGE_CODE_PAGES: \"${entry}\" is not LANGUAGE=CODE_PAGE")
  endif()
  set(language "${CMAKE_MATCH_1}")
  string(REGEX REPLACE "^.*_" "" code_page "${CMAKE_MATCH_2}")
  string(APPEND header "    {\"${language}\", ${code_page}},\n")
endforeach()
string(APPEND header "};\n")
cmake_path(GET OUT PARENT_PATH out_dir)
file(MAKE_DIRECTORY ${out_dir})
file(WRITE ${OUT} "${header}")
