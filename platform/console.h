// What a pager asks of the host's console beyond platform.h: the screen's
// size, whether standard output is the console, a key from the keyboard,
// standard input as a file to read, and bytes written as they are. The DOS
// host implements it (platform/dos/console.cpp); a host without it links
// no program that includes it.
#pragma once

#include <string_view>

#include "platform/platform.h"

struct ConsoleSize {
    int rows = 25;
    int columns = 80;
};

// The text screen's rows and columns as the BIOS keeps them (an EGA or VGA
// BIOS keeps the rows; an older one none): 25 rows or 80 columns where it
// gives none.
ConsoleSize console_size();

// True when standard output is the console device, not a file, a pipe or
// another device (NUL, PRN).
bool console_is_output();

// Waits for a key through the BIOS, whatever standard input is, and returns
// its character: 0 for a key that has none (a function or cursor key).
char console_key();

// Makes `file` read standard input (handle 0) through platform_text_fill.
// It is the program's to the end: not to be closed.
void console_standard_input(TextFile& file);

// Writes the bytes to standard output as they are, at once: no line feed
// becomes CR LF, and nothing waits in platform_write's block.
void console_write(std::string_view bytes);
