// The DOS program's heap and operator new and delete over it. The nothrow
// forms are all that the program's own code uses; the throwing ones exist
// for the library's sake, and running out there is a fault.
#include "platform/dos/runtime/memory.h"

#include <cstddef>
#include <cstdint>
#include <new>

#include "platform/dos/calls.h"
#include "platform/dos/runtime/heap.h"
#include "platform/dos/runtime/runtime.h"

namespace {

using dos_calls::u16;

constexpr u16 kSegmentParagraphs = 0x1000;  // 64 KB, all the program takes
constexpr std::uintptr_t kSegmentEnd = 0x10000;

Heap heap;

void* allocate(std::size_t size) { return heap_allocate(heap, size); }
void release(void* p) { heap_release(heap, p); }

}  // namespace

// From the linker script: the end of the stack, where the heap begins.
extern "C" char __heap_start[];

void memory_start() {
    heap = heap_over(__heap_start, kSegmentEnd - reinterpret_cast<std::uintptr_t>(__heap_start));
}

void memory_lend() {
    u16 paragraphs = static_cast<u16>((heap.top + 15) / 16);
    if (dos_calls::resize_own_block(paragraphs)) heap_set_limit(heap, std::uintptr_t{paragraphs} * 16);
}

void memory_reclaim() {
    // DOS answers a block too large with the most it has free: a program the
    // pager left in memory may hold the rest of the segment.
    u16 paragraphs = kSegmentParagraphs;
    if (dos_calls::resize_own_block(paragraphs) || dos_calls::resize_own_block(paragraphs)) {
        heap_set_limit(heap, std::uintptr_t{paragraphs} * 16);
    }
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new(std::size_t size) {
    if (void* p = allocate(size)) return p;
    dos_fault();
}
void* operator new[](std::size_t size) {
    if (void* p = allocate(size)) return p;
    dos_fault();
}
namespace std {
const nothrow_t nothrow{};
}  // namespace std

void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
