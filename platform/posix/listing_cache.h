// The POSIX host's case-blind lookup of a name in a directory, as a DOS file
// system finds a file whatever the case it is typed in. What it reads of a
// directory is kept while lookups follow one another with nothing opened or
// run between them (in HELP, the candidates of one catalog search), so that
// each directory is read once for all of them, by whatever path it is named
// (a directory is its device and file number), however many there are and
// in whatever order they come back; a kept listing is checked against the
// directory itself before each use. A lookup that no other follows reads
// the directory in one pass and keeps nothing.
#pragma once

#include <cstddef>
#include <string_view>

#include "text/text.h"

enum class Match { Found, Missing, NoMemory };

// Whether a lookup keeps the listing it reads for the lookups after it.
enum class Keep { ForTheSearch, Nothing };

// Appends to `path` the entry of directory `path` (the current directory
// when it is empty) that equals `name` but for ASCII case. Where several do,
// the least in byte order, so that the choice does not depend on the order
// in which the directory lists them. The name in capitals, the least of all
// its spellings, is tried first by one status call, so that a directory is
// read only for a name whose capitals it lacks. Missing when none matches or
// the directory cannot be read, with `path` as it was. Each lookup costs
// time in proportion to the directory's entries at most, and none to sort
// them.
Match listing_append_matching_case(Text& path, std::string_view name, Keep keep = Keep::ForTheSearch);

// Drops every kept listing: a search is over when a file is opened or a
// command run, and what it read may be stale by the next one.
void listing_forget();

// How many times a directory has been read since the program started, for
// the tests.
std::size_t listing_directories_read();

// How many listings are kept, for the tests.
std::size_t listing_directories_kept();
