// The freestanding runtime of the DOS program: its start-up, the few C
// functions the compiler calls, the handlers of faults that only a broken
// invariant can reach, and operator new and delete over the heap. The
// services of platform.h are platform_dos.cpp's.
#include <cstddef>
#include <cstdint>
#include <new>

#include "platform/dos_runtime.h"
#include "platform/platform.h"

// Start-up: DOS enters at 100h with SP = FFFEh. The code addresses the stack
// through ESP, so its upper half is cleared before the first call. DOS does
// not clear memory: the zero-initialized data is cleared here.
asm(R"(
    .section .startup, "ax"
    .globl _start
_start:
    movzwl %sp, %esp
    cld
    movw $__bss_start, %di
    movw $__bss_end, %cx
    subw %di, %cx
    xorb %al, %al
    rep stosb
    calll dos_initialize
    calll dos_main
)");

// A freestanding program's main is an ordinary function, called from here.
int main(int argc, char** argv);

namespace {

using u8 = std::uint8_t;
using u16 = std::uint16_t;

// Where the heap may end: the stack keeps this much below its start. Loading
// a catalog is the deepest the program goes (a file buffer of 4 KB).
constexpr u16 kStackReserve = 8192;

u16 stack_pointer() {
    u16 sp;
    asm volatile("movw %%sp, %0" : "=r"(sp));
    return sp;
}

// The heap: blocks from the end of the data toward the stack, each behind a
// header; a freed block is merged with free ones after it when the heap is
// next searched, and the last block gives its room back.
struct BlockHeader {
    std::size_t size;  // of the whole block, header included
    bool free;
};
constexpr std::size_t kAlign = 4;
constexpr std::size_t kHeaderSize = (sizeof(BlockHeader) + kAlign - 1) / kAlign * kAlign;

std::uintptr_t heap_start = 0;
std::uintptr_t heap_top = 0;
std::uintptr_t heap_limit = 0;

BlockHeader* block_at(std::uintptr_t at) { return reinterpret_cast<BlockHeader*>(at); }

void* allocate(std::size_t size) {
    if (size > heap_limit - heap_start) return nullptr;
    std::size_t need = kHeaderSize + (size + kAlign - 1) / kAlign * kAlign;
    for (std::uintptr_t at = heap_start; at < heap_top; at += block_at(at)->size) {
        BlockHeader* block = block_at(at);
        if (!block->free) continue;
        while (at + block->size < heap_top && block_at(at + block->size)->free) {
            block->size += block_at(at + block->size)->size;
        }
        if (at + block->size == heap_top) {
            heap_top = at;  // a free run at the end is room again
            break;
        }
        if (block->size < need) continue;
        if (block->size - need >= kHeaderSize + kAlign) {
            BlockHeader* rest = block_at(at + need);
            rest->size = block->size - need;
            rest->free = true;
            block->size = need;
        }
        block->free = false;
        return reinterpret_cast<u8*>(block) + kHeaderSize;
    }
    if (need > heap_limit - heap_top) return nullptr;
    BlockHeader* block = block_at(heap_top);
    block->size = need;
    block->free = false;
    heap_top += need;
    return reinterpret_cast<u8*>(block) + kHeaderSize;
}

void release(void* p) {
    if (p == nullptr) return;
    BlockHeader* block = reinterpret_cast<BlockHeader*>(static_cast<u8*>(p) - kHeaderSize);
    block->free = true;
    if (reinterpret_cast<std::uintptr_t>(block) + block->size == heap_top) {
        heap_top = reinterpret_cast<std::uintptr_t>(block);
    }
}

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
extern char __bss_end[];

void dos_initialize() {
    heap_start = reinterpret_cast<std::uintptr_t>(__bss_end);
    heap_start = (heap_start + kAlign - 1) / kAlign * kAlign;
    heap_top = heap_start;
    heap_limit = stack_pointer() - kStackReserve;
    for (auto** init = __init_array_start; init != __init_array_end; ++init) (**init)();
    dos_host_start();
}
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
