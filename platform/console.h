// What a pager asks of the host's console beyond platform.h: the screen's
// size and its cells, whether standard output is the console, a key from
// the keyboard, files read at any offset, what kind of thing standard
// input is, the names of a folder's files, and bytes written as they are.
// The DOS host implements it (platform/dos/console.cpp); a host without it
// links no program that includes it.
#pragma once

#include <cstdint>
#include <string_view>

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

// Waits for a key through the BIOS, whatever standard input is: its
// character in the low byte (0 or E0h for a cursor or function key) and
// its scan code in the high byte.
std::uint16_t console_key();

// Writes the bytes to standard output as they are, at once: no line feed
// becomes CR LF, and nothing waits in platform_write's block.
void console_write(std::string_view bytes);

// Cells of the text screen: the character in the low byte, its colours in
// the high byte. Written into the screen's memory, where the console's
// driver never sees them: a control byte shows as its glyph and is not
// obeyed. `at` counts cells from the top left corner, row by row.
void console_show(int at, const std::uint16_t* cells, int count);

// The colours of the cell under the cursor: those the text is shown in.
std::uint8_t console_colours();

// Puts the cursor at a row and column of the screen.
void console_cursor(int row, int column);

// What a handle reads from: a file (also standard input redirected from
// one, as a pipe is), a character device, or the NUL device.
enum class InputKind : unsigned char { File, Device, Null };
InputKind console_input_kind(int handle);

// Opens the file at `path` (ended by a NUL) for reading: its handle, or -1
// when it cannot be opened or is a device.
int console_open(const char* path);
void console_close(int handle);

// Reads up to `size` bytes from the handle's position: how many, 0 at the
// end or on an error.
std::size_t console_read(int handle, unsigned char* buffer, std::size_t size);

// Moves a file's position to `offset` from its start; returns the file's
// length when `to_end` is set (the position is then its end).
std::uint32_t console_seek(int handle, std::uint32_t offset, bool to_end = false);

// The names of the files that `pattern` (ended by a NUL, "C:\HELP\*.EN")
// matches, one at a time into `name` (ended by a NUL): false when there is
// none more. `first` starts the listing.
bool console_list(const char* pattern, bool first, char (&name)[13]);
