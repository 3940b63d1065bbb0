// What the POSIX host's case-blind lookup reads, for its tests. The lookup
// keeps what it read of each directory while lookups follow one another
// with nothing opened or run between them.
#pragma once

#include <cstddef>

// How many times a directory has been read since the program started.
std::size_t posix_directories_read();

// Drops every kept listing, as opening a file does.
void posix_forget_listings();
