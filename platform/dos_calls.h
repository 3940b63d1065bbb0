// The calls of DOS itself that the DOS program and its test programs
// (E2FILE, LOWMEM) make, for a tiny-model program: code, data and stack in
// one segment, whose first 256 bytes are the program segment prefix. Only
// the DOS build includes it.
#pragma once

#include <cstdint>

namespace dos_calls {

using u8 = std::uint8_t;
using u16 = std::uint16_t;

struct Registers {
    u16 ax = 0, bx = 0, cx = 0, dx = 0;
};

// One call of int 21h with the data segment as it is. Returns the carry flag:
// true when DOS reports an error.
inline bool dos(Registers& r) {
    bool carry;
    asm volatile("int $0x21"
                 : "=@ccc"(carry), "+a"(r.ax), "+b"(r.bx), "+c"(r.cx), "+d"(r.dx)
                 :
                 : "memory");
    return carry;
}

inline u16 offset_of(const void* p) { return static_cast<u16>(reinterpret_cast<std::uintptr_t>(p)); }

inline u16 data_segment() {
    u16 segment;
    asm volatile("movw %%ds, %0" : "=r"(segment));
    return segment;
}

// A byte of the program segment prefix, which starts at offset 0 of this
// segment: read through the assembler, as a C++ pointer there is null.
inline u8 psp_byte(u16 offset) {
    u8 value;
    asm volatile("movb (%%bx), %0" : "=q"(value) : "b"(offset) : "memory");
    return value;
}

inline u16 psp_word(u16 offset) { return static_cast<u16>(psp_byte(offset) | psp_byte(offset + 1) << 8); }

inline u8 far_byte(u16 segment, u16 offset) {
    u8 value;
    asm volatile("pushw %%es\n\tmovw %w1, %%es\n\tmovb %%es:(%%bx), %0\n\tpopw %%es"
                 : "=q"(value)
                 : "r"(segment), "b"(offset)
                 : "memory");
    return value;
}

inline void far_put(u16 segment, u16 offset, u8 value) {
    asm volatile("pushw %%es\n\tmovw %w0, %%es\n\tmovb %b2, %%es:(%%bx)\n\tpopw %%es"
                 :
                 : "r"(segment), "b"(offset), "q"(value)
                 : "memory");
}

// Runs the program at the NUL-ended `path` with the command tail `tail` (a
// length byte, the text and a CR) and the environment block at segment
// `environment` (0: a copy of this one), and waits for it. False when DOS
// could not start it. (In platform_dos.cpp.)
bool exec(const char* path, const char* tail, u16 environment);

}  // namespace dos_calls
