// PAGE's pager: a text shown on the console a screen at a time, with the
// keys that move through it (a screen or a line on or back, its start and
// its last screen, a search), the links of a help file to the topics it
// names and the way back from them. It reads the text where it is shown,
// a block at a time, and keeps no index of its lines: a screen back, Home
// and End cost the same at the end of a large file as at its start. What
// it asks of the console is console.h's.
#pragma once

#include <string_view>

// What the pager writes in its last row, by what they say: the keys after
// the position, the word in place of the position at the end, the words
// before a text that a search did not find and before a topic that has no
// help file.
enum PagerText { kPagerKeys, kPagerEnd, kPagerNotFound, kPagerNoHelp, kPagerTexts };
struct PagerTexts {
    std::string_view text[kPagerTexts];
};

// Pages the text that `handle` reads. `path` is the file's DOS path, or
// empty for standard input; a file's links lead to the files of the names
// they hold in its folder, with its extension. Back, Home, End and the
// links need a file; a device is read forward only, and the NUL device
// not at all. Returns when the user leaves; false when memory ran out
// before anything was shown.
bool pager_run(int handle, std::string_view path, const PagerTexts& texts);

// For the help file at `missing`, which is not there: the index of its
// folder with its extension (INDEX.EN for C:\HELP\NOSUCH.EN), paged as
// pager_run does, under a first line that says the topic has no help.
// False, with nothing shown, when there is no such index or no memory to
// page it.
bool pager_run_index(std::string_view missing, const PagerTexts& texts);
