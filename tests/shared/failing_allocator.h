// The global allocator of the test programs that make HELP's memory run
// out. HELP takes all its memory through the nothrow allocator, which can
// be armed to fail; the throwing one, which only the tests and the fake host
// use, never fails. A program that links this replaces operator new and
// delete for all of its code.
#pragma once

#include <cstddef>

inline constexpr long kAnyCount = -1;
inline constexpr std::size_t kAnySize = static_cast<std::size_t>(-1);

// From now on, the nothrow allocator grants only the first `allocations` of
// the blocks asked for (kAnyCount: every one) and refuses at once any block
// of more than `largest` bytes; the counts of blocks asked for and refused
// start again from 0.
void failing_allocator_arm(long allocations, std::size_t largest = kAnySize);

// Grants every block again; the counts stay as they are.
void failing_allocator_disarm();

// Nothrow blocks asked for, and of them refused, since the last arm.
long failing_allocator_asked();
long failing_allocator_refused();

// Nothrow blocks taken and not yet given back, over the whole run.
long failing_allocator_live();
