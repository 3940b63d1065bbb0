// For the DOS test programs (E2FILE, LOWMEM): a call of int 21h, and running
// a program with a command tail of its own.
#pragma once

#include <cstdint>
#include <span>

struct Dos {
    std::uint16_t ax = 0, bx = 0, cx = 0, dx = 0;
};

// One call of int 21h with the data segment as it is; true when DOS reports
// no error.
bool dos(Dos& r);

std::uint16_t offset_of(const void* p);

// Runs the program at the NUL-ended `path` with `words` joined by blanks as
// its command tail (cut at 126 characters) and the environment block at
// segment `environment` (0: a copy of this one), and waits for it. Returns
// its status, or -1 when DOS could not start it.
int dos_run(const char* path, std::span<const char* const> words, std::uint16_t environment);
