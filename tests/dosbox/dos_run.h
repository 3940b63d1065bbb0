// For the DOS test programs (E2FILE, LOWMEM): running a program with a
// command tail of its own words.
#pragma once

#include <cstdint>
#include <span>

// Runs the program at the NUL-ended `path` with `words` joined by blanks as
// its command tail (cut at 126 characters) and the environment block at
// segment `environment` (0: a copy of this one), and waits for it. Returns
// its status, or -1 when DOS could not start it.
int dos_run(const char* path, std::span<const char* const> words, std::uint16_t environment);
