// The freestanding runtime of the DOS program: what its start-up calls, the
// few C functions the compiler calls, the handlers of faults that only a
// broken invariant can reach, and operator new and delete over the heap. The
// start-up itself is dos_start.s; the services of platform.h are
// platform_dos.cpp's.
#include <cstddef>
#include <cstdint>
#include <new>

#include "platform/dos_runtime.h"
#include "platform/heap.h"
#include "platform/platform.h"

// A freestanding program's main is an ordinary function, called from here;
// the start-up (dos_start.s) calls dos_initialize, then dos_main.
int main(int argc, char** argv);

namespace {

using u8 = std::uint8_t;
using u16 = std::uint16_t;

constexpr u16 kSegmentParagraphs = 0x1000;  // 64 KB, all the program takes
constexpr std::uintptr_t kSegmentEnd = 0x10000;

// The heap: from the stack's top to the segment's end.
Heap heap;

// Makes the program's block (its segment prefix is at DS) `paragraphs` long.
// When DOS has too little free memory above it, false, with the most it has
// in `paragraphs`.
bool resize_block(u16& paragraphs) {
    bool carry;
    asm volatile("pushw %%es\n\tmovw %%ds, %%dx\n\tmovw %%dx, %%es\n\tint $0x21\n\tpopw %%es"
                 : "=@ccc"(carry), "+b"(paragraphs)
                 : "a"(u16{0x4A00})
                 : "edx", "memory");
    return !carry;
}

void* allocate(std::size_t size) { return heap_allocate(heap, size); }
void release(void* p) { heap_release(heap, p); }

}  // namespace

// What the compiler may call for copies and comparisons.
extern "C" {
void* memcpy(void* destination, const void* source, std::size_t n) noexcept {
    auto* d = static_cast<u8*>(destination);
    auto* s = static_cast<const u8*>(source);
    while (n-- != 0) *d++ = *s++;
    return destination;
}

void* memmove(void* destination, const void* source, std::size_t n) noexcept {
    auto* d = static_cast<u8*>(destination);
    auto* s = static_cast<const u8*>(source);
    if (d <= s) return memcpy(destination, source, n);
    while (n-- != 0) d[n] = s[n];
    return destination;
}

void* memset(void* destination, int value, std::size_t n) noexcept {
    auto* d = static_cast<u8*>(destination);
    while (n-- != 0) *d++ = static_cast<u8>(value);
    return destination;
}

int memcmp(const void* a, const void* b, std::size_t n) noexcept {
    auto* x = static_cast<const u8*>(a);
    auto* y = static_cast<const u8*>(b);
    for (; n != 0; --n, ++x, ++y) {
        if (*x != *y) return *x < *y ? -1 : 1;
    }
    return 0;
}

// C++ overloads memchr by constness: the C function is named by its symbol.
void* c_memchr(const void* s, int c, std::size_t n) noexcept asm("memchr");
void* c_memchr(const void* s, int c, std::size_t n) noexcept {
    auto* p = static_cast<const u8*>(s);
    for (; n != 0; --n, ++p) {
        if (*p == static_cast<u8>(c)) return const_cast<u8*>(p);
    }
    return nullptr;
}

std::size_t strlen(const char* s) noexcept {
    std::size_t n = 0;
    while (s[n] != '\0') ++n;
    return n;
}

// Destructors of statics are never run: DOS takes the whole segment back.
int __cxa_atexit(void (*)(void*), void*, void*) { return 0; }
void* __dso_handle = nullptr;

// The image's dynamic initializers, then the host's start.
extern void (*__init_array_start[])();
extern void (*__init_array_end[])();
extern char __heap_start[];

void dos_initialize() {
    heap = heap_over(__heap_start, kSegmentEnd - reinterpret_cast<std::uintptr_t>(__heap_start));
    for (auto** init = __init_array_start; init != __init_array_end; ++init) (**init)();
    dos_host_start();
}
}

void dos_lend_memory() {
    u16 paragraphs = static_cast<u16>((heap.top + 15) / 16);
    if (resize_block(paragraphs)) heap_set_limit(heap, std::uintptr_t{paragraphs} * 16);
}

void dos_reclaim_memory() {
    // DOS answers a block too large with the most it has free: a program the
    // pager left in memory may hold the rest of the segment.
    u16 paragraphs = kSegmentParagraphs;
    if (resize_block(paragraphs) || resize_block(paragraphs)) heap_set_limit(heap, std::uintptr_t{paragraphs} * 16);
}

extern "C" [[noreturn]] void dos_main() { platform_exit(main(0, nullptr)); }

// A fault of the program itself, which only a broken invariant can reach:
// said on standard error after what standard output holds, and the status
// that tells it from HELP's own.
[[noreturn]] static void fault() {
    dos_host_flush();
    platform_write(Stream::Error, "HELP: internal error\n");
    platform_exit(255);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new(std::size_t size) {
    if (void* p = allocate(size)) return p;
    fault();
}
void* operator new[](std::size_t size) {
    if (void* p = allocate(size)) return p;
    fault();
}
namespace std {
const nothrow_t nothrow{};
}  // namespace std

void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }

// Declared by libstdc++, which marks them as never returning.
namespace std {
void __throw_out_of_range_fmt(const char*, ...) { fault(); }
void __throw_length_error(const char*) { fault(); }
void __throw_logic_error(const char*) { fault(); }
void __throw_bad_alloc() { fault(); }
void __throw_bad_array_new_length() { fault(); }
}  // namespace std

extern "C" [[noreturn]] void __cxa_pure_virtual() { fault(); }
extern "C" void abort() noexcept { fault(); }
