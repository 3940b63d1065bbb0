// A heap over a range of bytes that its caller hands it, for a program with
// no allocator of its own (the DOS program's operator new). First fit; each
// block sits behind a header that knows its own size and its neighbour's
// below; a freed block merges at once with free neighbours, and a free run
// at the end of the blocks goes back to the unused room. So everything from
// `top` to the end of the range is unused, and the range can be cut back to
// `top` while the blocks in use stay. Builds and is tested on every host.
#pragma once

#include <cstddef>
#include <cstdint>

struct Heap {
    std::uintptr_t start = 0;  // the first block
    std::uintptr_t top = 0;    // the end of the last block in use; start when none is
    std::uintptr_t limit = 0;  // the end of the range
};

// Every block the heap hands out is aligned to this, and costs this much
// more than its bytes (rounded up to the alignment).
inline constexpr std::size_t kHeapAlign = sizeof(std::size_t);
inline constexpr std::size_t kHeapOverhead = 2 * sizeof(std::size_t);

// A heap over the `size` bytes at `base` (its start aligned up), none in use.
Heap heap_over(void* base, std::size_t size);

// A block of at least `size` bytes, or nullptr when no free run of the range
// holds it. A block of 0 bytes is a block too, distinct from every other.
void* heap_allocate(Heap& heap, std::size_t size);

// Gives a block of this heap back; nullptr is no block and does nothing.
void heap_release(Heap& heap, void* block);

// Moves the end of the range, for a range that was cut back or grew at its
// end. False, and nothing changed, when `limit` lies below `top` or the start.
bool heap_set_limit(Heap& heap, std::uintptr_t limit);

// Walks the blocks: true when they tile start to top, each knows its
// neighbour below, no two free ones touch and the last one is in use.
bool heap_consistent(const Heap& heap);
