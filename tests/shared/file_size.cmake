# Fails when FILE is larger than LIMIT bytes, and says how large it is.
#   cmake -DFILE=path -DLIMIT=bytes -P file_size.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT EXISTS "${FILE}" OR NOT LIMIT MATCHES "^[0-9]+$")
  message(FATAL_ERROR "file_size.cmake: FILE must exist and LIMIT be a number of bytes")
endif()
file(SIZE "${FILE}" size)
message(STATUS "${FILE}: ${size} bytes, at most ${LIMIT}")
if(size GREATER LIMIT)
  message(FATAL_ERROR "${FILE}: ${size} bytes, more than ${LIMIT}")
endif()
