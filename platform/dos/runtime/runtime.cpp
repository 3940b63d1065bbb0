// The freestanding runtime of the DOS program: the few C functions the
// compiler and the library's headers call, and the handlers of faults that
// only a broken invariant can reach. Start-up is start.s and start.cpp, the
// heap memory.cpp's, the services of platform.h platform_dos.cpp's.
#include "platform/dos/runtime/runtime.h"

#include <cstddef>
#include <cstdint>

#include "platform/dos/host.h"
#include "platform/dos/runtime/program_name.h"
#include "platform/platform.h"

namespace {

using u8 = std::uint8_t;

}  // namespace

// What the compiler may call for copies and comparisons, by the string
// instructions: every processor from the 386 on moves four bytes at a time
// wherever they lie, and only the bytes of the range are touched, so none of
// them reaches past the segment's end. ES is DS in this tiny model, and the
// direction flag is clear but inside memmove.
extern "C" {
void* memcpy(void* destination, const void* source, std::size_t n) noexcept {
    void* d = destination;
    std::size_t words = n >> 2;
    asm volatile("rep movsl\n\tmovl %[rest], %%ecx\n\trep movsb"
                 : "+D"(d), "+S"(source), "+c"(words)
                 : [rest] "r"(n & 3)
                 : "memory");
    return destination;
}

void* memmove(void* destination, const void* source, std::size_t n) noexcept {
    auto* d = static_cast<u8*>(destination);
    auto* s = static_cast<const u8*>(source);
    if (d <= s || d >= s + n) return memcpy(destination, source, n);
    // Overlapping, the destination above: from the last byte down, the odd
    // bytes first, then the words below them.
    d += n - 1;
    s += n - 1;
    std::size_t rest = n & 3;
    asm volatile("std\n\trep movsb\n\tsubl $3, %%esi\n\tsubl $3, %%edi\n\tmovl %[words], %%ecx\n\trep movsl\n\tcld"
                 : "+D"(d), "+S"(s), "+c"(rest)
                 : [words] "r"(n >> 2)
                 : "memory");
    return destination;
}

void* memset(void* destination, int value, std::size_t n) noexcept {
    void* d = destination;
    std::size_t words = n >> 2;
    asm volatile("rep stosl\n\tmovl %[rest], %%ecx\n\trep stosb"
                 : "+D"(d), "+c"(words)
                 : "a"((value & 0xFF) * 0x01010101u), [rest] "r"(n & 3)
                 : "memory");
    return destination;
}

int memcmp(const void* a, const void* b, std::size_t n) noexcept {
    if (n == 0) return 0;
    bool equal, below;
    asm volatile("repe cmpsb"
                 : "+S"(a), "+D"(b), "+c"(n), "=@ccz"(equal), "=@ccb"(below)
                 :
                 : "memory");
    return equal ? 0 : below ? -1 : 1;
}

// C++ overloads memchr by constness: the C function is named by its symbol.
void* c_memchr(const void* s, int c, std::size_t n) noexcept asm("memchr");
void* c_memchr(const void* s, int c, std::size_t n) noexcept {
    if (n == 0) return nullptr;
    auto* p = static_cast<const u8*>(s);
    bool found;
    asm volatile("repne scasb" : "+D"(p), "+c"(n), "=@ccz"(found) : "a"(c) : "memory");
    return found ? const_cast<u8*>(p - 1) : nullptr;
}

std::size_t strlen(const char* s) noexcept {
    const char* p = s;
    std::size_t n = 0xFFFF;
    asm volatile("repne scasb" : "+D"(p), "+c"(n) : "a"(0) : "memory");
    return static_cast<std::size_t>(p - s - 1);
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
