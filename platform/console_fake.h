// Controls of the fake console (console_fake.cpp), which the pager's unit
// tests link in place of a host's: a screen of cells in memory, keys handed
// one at a time with the screen kept each time one is asked for, and files
// and devices held in memory under their handles and DOS paths.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/console.h"

// Empties the screen (`rows` by `columns`, every cell a grey blank), the
// keys, the screens kept and the files.
void fake_console_reset(int rows, int columns);

// The keys to hand on, as console_key gives them; when they run out, Esc.
void fake_console_keys(const std::vector<std::uint16_t>& keys);

// A file under `path` that console_open finds, or (with an empty path) the
// text read from `handle` as a file or a device.
void fake_console_add(const std::string& path, const std::string& content);
void fake_console_input(int handle, const std::string& content, InputKind kind);

// The most bytes one console_read gives, as CON gives a line (0: no limit).
void fake_console_read_limit(std::size_t bytes);

// Each screen as it stood when a key was asked for, and once more as the
// test asks: its rows without trailing blanks, one a line, a run of cells
// whose colours are not grey on black between "{" and "}".
const std::vector<std::string>& fake_console_screens();
std::string fake_console_screen();

// The handles open now: 0 once every file opened was closed.
int fake_console_open_files();
