// PAGE's pager: a text shown on the console a screen at a time, with the
// keys that move through it (a screen or a line on or back, its start and
// its last screen, a search), the links of a help file to the topics it
// names and the way back from them. It reads the text where it is shown,
// a block at a time, and keeps no index of its lines: a screen back, Home
// and End cost the same at the end of a large file as at its start. What
// it asks of the console is console.h's.
#pragma once

#include <string_view>

// What the pager writes in its last row: the keys after the position, the
// word in place of the position at the end, the word before a search that
// found nothing, and a first message in place of the first prompt (empty:
// none).
struct PagerTexts {
    std::string_view keys;
    std::string_view end;
    std::string_view not_found;
    std::string_view first_message;
};

// Pages the text that `handle` reads. `path` is the file's DOS path, or
// empty for standard input; a file's links lead to the files of the names
// they hold in its folder, with its extension. Back, Home, End and the
// links need a file; a device is read forward only, and the NUL device
// not at all. Returns when the user leaves; false when memory ran out
// before anything was shown.
bool pager_run(int handle, std::string_view path, const PagerTexts& texts);
