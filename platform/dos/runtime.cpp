// The freestanding runtime of the DOS program: the few C functions the
// compiler and the library's headers call, and the handlers of faults that
// only a broken invariant can reach. Start-up is start.s and start.cpp, the
// heap memory.cpp's, the services of platform.h platform_dos.cpp's.
#include "platform/dos/runtime.h"

#include <cstddef>
#include <cstdint>

#include "platform/dos/host.h"
#include "platform/dos/program_name.h"
#include "platform/platform.h"

namespace {

using u8 = std::uint8_t;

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
}

void dos_fault() {
    dos_host_flush();
    platform_write(Stream::Error, dos_fault_line);
    platform_exit(255);
}

// Declared by libstdc++, which marks them as never returning.
namespace std {
void __throw_out_of_range_fmt(const char*, ...) { dos_fault(); }
void __throw_length_error(const char*) { dos_fault(); }
void __throw_logic_error(const char*) { dos_fault(); }
void __throw_bad_alloc() { dos_fault(); }
void __throw_bad_array_new_length() { dos_fault(); }
}  // namespace std

extern "C" [[noreturn]] void __cxa_pure_virtual() { dos_fault(); }
extern "C" void abort() noexcept { dos_fault(); }
