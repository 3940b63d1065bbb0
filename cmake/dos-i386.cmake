# The toolchain of the DOS program: clang for a 386 in real mode and GNU ld,
# for a freestanding program without exceptions whose image the project's
# linker script lays out (platform/dos/runtime/dos.ld, among the link flags).
# libstdc++'s header-only parts are used as they are; the project's runtime
# supplies what a C library would.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR i386)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

# The C++ headers of the installed GCC (of the newest, when there are
# several), with their host configuration beside them.
set(HELP_DOS_MULTIARCH x86_64-linux-gnu)
file(GLOB HELP_GCC_HEADERS LIST_DIRECTORIES true /usr/include/c++/*)
set(HELP_GCC_VERSION "")
foreach(dir ${HELP_GCC_HEADERS})
  get_filename_component(version ${dir} NAME)
  if(IS_DIRECTORY /usr/include/${HELP_DOS_MULTIARCH}/c++/${version} AND version VERSION_GREATER HELP_GCC_VERSION)
    set(HELP_GCC_VERSION ${version})
  endif()
endforeach()
if(HELP_GCC_VERSION STREQUAL "")
  message(FATAL_ERROR "No C++ headers of GCC in /usr/include/c++ (Debian: apt-get install g++)")
endif()

# -mregparm=3: the first three arguments of every function, the runtime's
# and the compiler's own calls of memcpy and the like included, in EAX, EDX
# and ECX; in 16-bit code each push and load of the stack costs prefixes,
# and HELP.EXE is about a fifth smaller. Only start.s calls into C++, and
# with no arguments.
set(HELP_DOS_FLAGS
  -m16 -march=i386 -mregparm=3 -ffreestanding -fno-exceptions -fno-rtti -fno-threadsafe-statics
  -fno-pic -fno-asynchronous-unwind-tables -fno-unwind-tables -fno-stack-protector
  -ffunction-sections -fdata-sections -Os -nostdinc++
  -isystem /usr/include/c++/${HELP_GCC_VERSION}
  -isystem /usr/include/${HELP_DOS_MULTIARCH}/c++/${HELP_GCC_VERSION}
  -isystem /usr/include/${HELP_DOS_MULTIARCH})
string(REPLACE ";" " " HELP_DOS_FLAGS "${HELP_DOS_FLAGS}")
set(CMAKE_CXX_FLAGS_INIT "${HELP_DOS_FLAGS}")
set(CMAKE_CXX_FLAGS_RELEASE_INIT "")
set(CMAKE_CXX_FLAGS_MINSIZEREL_INIT "")

set(CMAKE_AR ar CACHE FILEPATH "")
set(CMAKE_RANLIB ranlib CACHE FILEPATH "")
# Linked as ELF, where --gc-sections drops every function nothing calls (ld
# drops none when it writes a raw image), then cut to the image by objcopy.
# The ELF file is never run, so ld's warnings about its stack and segment
# permissions do not apply.
set(CMAKE_CXX_LINK_EXECUTABLE
  "ld -m elf_i386 --gc-sections -z noexecstack --no-warn-rwx-segments <LINK_FLAGS> <OBJECTS> <LINK_LIBRARIES> -o <TARGET>.elf"
  "objcopy -O binary <TARGET>.elf <TARGET>")
