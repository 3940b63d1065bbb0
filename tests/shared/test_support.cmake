# What the test programs share, included by the builds that have tests or
# fuzz targets:
# - expected_texts: the texts HELP shows, made from its table of texts and
#   catalogs by tests/shared/expected_texts.cmake into generated/tests/ of the
#   build tree when CMake runs, and made again whenever one of those
#   changes: the header tests/expected_texts.h (of generated/) for the programs that link
#   it, and expected_texts.sh and expected_texts.json beside it for the
#   scripts; PAGE's, expected_page_texts.sh and .json, beside them.
# - failing_allocator: the global allocator that can be made to fail, for
#   the programs that run HELP out of memory (not on DOS, which runs no
#   such program).
include_guard(GLOBAL)

set(HELP_EXPECTED_TEXTS ${CMAKE_BINARY_DIR}/generated/tests)
foreach(program help page)
  file(GLOB HELP_EXPECTED_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/NLS/${program}.*)
  list(APPEND HELP_EXPECTED_SOURCES ${PROJECT_SOURCE_DIR}/launcher/help_texts.cmake
    ${PROJECT_SOURCE_DIR}/page/page_texts.cmake ${PROJECT_SOURCE_DIR}/cmake/texts.cmake
    ${PROJECT_SOURCE_DIR}/cmake/oem_letters.cmake
    ${PROJECT_SOURCE_DIR}/tests/shared/expected_texts.cmake ${PROJECT_SOURCE_DIR}/tests/shared/expected_texts.h.in)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${HELP_EXPECTED_SOURCES})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DOUT=${HELP_EXPECTED_TEXTS} -DPROGRAM=${program}
      -P ${PROJECT_SOURCE_DIR}/tests/shared/expected_texts.cmake
    RESULT_VARIABLE HELP_EXPECTED_RESULT)
  if(NOT HELP_EXPECTED_RESULT EQUAL 0)
    message(FATAL_ERROR "The expected texts of ${program} could not be made from its table of texts and NLS/")
  endif()
endforeach()
add_library(expected_texts INTERFACE)
target_include_directories(expected_texts INTERFACE ${CMAKE_BINARY_DIR}/generated)
if(HELP_TESTS)
  # The generator itself, on a tree of its own with one change each.
  add_test(NAME expected_texts_check
    COMMAND ${CMAKE_COMMAND} -DGENERATOR=${PROJECT_SOURCE_DIR}/tests/shared/expected_texts.cmake
      -DSCRATCH=${CMAKE_BINARY_DIR}/expected_texts_check
      -P ${PROJECT_SOURCE_DIR}/tests/shared/expected_texts_test.cmake)
endif()

if(NOT HELP_PLATFORM STREQUAL "dos")
  add_library(failing_allocator OBJECT ${PROJECT_SOURCE_DIR}/tests/shared/failing_allocator.cpp)
  target_include_directories(failing_allocator PUBLIC ${PROJECT_SOURCE_DIR})
endif()
