// The environment block that DOS hands a program: entries "NAME=value", each
// ended by a NUL, and one more NUL after the last; from DOS 3.0 on, a word
// and the path of the program file follow. An empty block is two NULs (or,
// as DOSBox makes it for a parent that has none, one NUL right before the
// word). The block lies outside the program's segment, so it is scanned one
// byte at a time, in order, from its first byte.
#pragma once

#include <cstddef>

struct EnvironmentScan {
    bool with_path = false;      // set before the scan: the block carries the path
    std::size_t read = 0;        // bytes taken so far
    std::size_t entries = 0;     // the entries and their end, in bytes; 0 until known
    std::size_t path = 0;        // where the path starts (with_path only)
    std::size_t size = 0;        // the whole block but the path's NUL, once the scan is done
    unsigned char previous = 0;  // the byte taken last (the scan's own)
};

// Takes the block's next byte. Returns true while the block goes on, false
// once its end is known; then entries, path and size hold.
bool environment_scan(EnvironmentScan& scan, unsigned char byte);
