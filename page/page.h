// The PAGE command: shows a text file, or standard input when no file is
// named, a screen at a time on the console, with keys that move on and
// back through it, search it and follow its links (page/pager.h); for a
// help file that is not there, the index of its folder; copies the text
// whole when standard output is not the console; prints a usage screen for "/?" anywhere or
// for more than one file. Its texts come from the catalog "page" in the
// language of LANG along NLSPATH, with English built in. A DOS program:
// it asks the host for the console (platform/console.h), which the DOS
// host implements.
#pragma once

#include <span>

// Runs one PAGE command; args[0] is the program's own path. Returns the
// exit status: 0 after the text was shown (also when a key ended it early)
// and after "/?"; 1 when the file cannot be opened (also after the index
// shown in its place) or more than one was named.
int page_run(std::span<const char* const> args);
