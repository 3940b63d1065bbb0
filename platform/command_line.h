// The words of a command line by DOS's rules, for hosts that hand a program
// its command line whole. Spaces and tabs separate words. A double quote is
// never part of a word: it ends the word before it and opens a quoted one, in
// which spaces and tabs are ordinary, up to the next double quote or the end
// of the line; an empty pair of quotes gives no word. A backslash right
// before a double quote makes that quote ordinary (the backslash goes); every
// other backslash is ordinary.
#pragma once

#include <cstddef>

// The most words a line of `length` characters can hold.
constexpr std::size_t command_line_max_words(std::size_t length) { return (length + 1) / 2; }

// Splits the NUL-ended `line` in place: each word is written back into the
// line, ended by a NUL, and its start is stored in `words`, which has room
// for command_line_max_words(length of line). Returns the number of words.
std::size_t command_line_split(char* line, const char** words);
