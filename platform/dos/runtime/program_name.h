// The lines that a DOS program's runtime writes on its own, before main
// (the processor check of start.s) or in place of it (a fault), each
// naming the program. The build makes them for every program from
// program_name.cpp.in (dos_program_name() in platform/dos/dos.cmake).
#pragma once

extern "C" {
// "NAME: needs a 386 or later" with CR LF, and its length, for start.s,
// which writes it with an 8086's instructions.
extern const char dos_needs_386[];
extern const unsigned short dos_needs_386_size;
}

// "NAME: internal error" with a line feed, for dos_fault.
extern const char dos_fault_line[];
