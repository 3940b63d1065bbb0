// The catalog file reader. A catalog is a text file of lines "key:text";
// "#" in the first column starts a comment, empty lines are skipped, and the
// texts may hold backslash escapes, decoded once as the file is read.
#pragma once

#include <string_view>

#include "platform/platform.h"
#include "text/text.h"

// Reads the file at `path` into the message table. Returns 1 when the file
// could be opened, whether or not it held any entry, and 0 when it could not
// (the table is then unchanged).
int catalog_load(std::string_view path);

// Reads the next line, without its line feed, into `line`. Empty lines are
// skipped, and a NUL right before a line feed joins the line with the next.
// Returns false at the end of the file; an unfinished last line (no line
// feed) is dropped. When memory for the line runs out the read ends too, so
// that no broken line is handed on.
bool catalog_read_line(TextFile& file, Text& line);

// Decodes the escapes of the NUL-ended `text` in place and returns it; null
// gives null. A decoded NUL ends the text.
char* catalog_unescape(char* text);
