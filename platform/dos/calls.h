// Every call of DOS that the DOS program and its test programs (E2FILE,
// LOWMEM, KEYS) make from C++, for a tiny-model program: code, data and stack in
// one segment, whose first 256 bytes are the program segment prefix. (The
// start-up's processor check, which runs before any C++, makes its own two.)
// Only the DOS build includes it.
#pragma once

#include <cstdint>

namespace dos_calls {

using u8 = std::uint8_t;
using u16 = std::uint16_t;

// The functions of int 21h, as the value of AH, that this program asks for.
enum Function : u8 {
    kSetTransferArea = 0x1A,     // DS:DX: where a file search puts what it found
    kGetVersion = 0x30,
    kGetSwitchCharacter = 0x37,  // AL = 0
    kCreate = 0x3C,
    kOpen = 0x3D,                // AL = 0: for reading
    kClose = 0x3E,
    kRead = 0x3F,
    kWrite = 0x40,
    kSeek = 0x42,                // AL: from the start, here or the end
    kDeviceInformation = 0x44,   // AL = 0
    kDuplicateHandle = 0x46,     // AH = 46h, CX: the handle it becomes
    kAllocate = 0x48,
    kResizeBlock = 0x4A,
    kExec = 0x4B,                // AL = 0: load and run
    kExit = 0x4C,
    kChildStatus = 0x4D,
    kFindFirst = 0x4E,           // CX: attributes, DS:DX: the pattern
    kFindNext = 0x4F,
};

struct Registers {
    u16 ax = 0, bx = 0, cx = 0, dx = 0;
};

// AX for `function` with `al` as its subfunction or value.
constexpr u16 ax_for(Function function, u8 al = 0) { return static_cast<u16>(function << 8 | al); }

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

// Makes the program's own block (its segment prefix is at DS) `paragraphs`
// long. When DOS has too little free memory above it, false, with the most
// it has in `paragraphs`.
inline bool resize_own_block(u16& paragraphs) {
    bool carry;
    asm volatile("pushw %%es\n\tmovw %%ds, %%dx\n\tmovw %%dx, %%es\n\tint $0x21\n\tpopw %%es"
                 : "=@ccc"(carry), "+b"(paragraphs)
                 : "a"(ax_for(kResizeBlock))
                 : "edx", "memory");
    return !carry;
}

// The parameter block of exec: the environment (0: a copy of this one), the
// command tail and two file control blocks, as far pointers.
struct [[gnu::packed]] ExecBlock {
    u16 environment_segment;
    u16 tail_offset, tail_segment;
    u16 fcb1_offset, fcb1_segment;
    u16 fcb2_offset, fcb2_segment;
};

inline char blank_fcb[16] = {0, ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 0, 0, 0, 0};

// Where exec keeps the stack: DOS before 3.0 keeps no register but CS:IP,
// so the stack is found again through CS.
inline u16 exec_saved_sp;
inline u16 exec_saved_ss;

// Runs the program at the NUL-ended `path` with the command tail `tail` (a
// length byte, the text and a CR) and the environment block at segment
// `environment` (0: a copy of this one), and waits for it. False when DOS
// could not start it.
inline bool exec(const char* path, const char* tail, u16 environment) {
    u16 segment = data_segment();
    ExecBlock block{environment, offset_of(tail), segment, offset_of(blank_fcb), segment,
                    offset_of(blank_fcb), segment};
    bool carry;
    u16 ax = ax_for(kExec);
    u16 dx = offset_of(path);
    u16 bx = offset_of(&block);
    asm volatile(
        "pushl %%ebp\n\t"
        "pushw %%ds\n\t"
        "pushw %%es\n\t"
        "pushw %%ds\n\t"
        "popw %%es\n\t"
        "movw %%sp, %%cs:%[saved_sp]\n\t"
        "movw %%ss, %%cs:%[saved_ss]\n\t"
        "int $0x21\n\t"
        "cli\n\t"
        "movw %%cs:%[saved_ss], %%ss\n\t"
        "movw %%cs:%[saved_sp], %%sp\n\t"
        "sti\n\t"
        "popw %%es\n\t"
        "popw %%ds\n\t"
        "popl %%ebp"
        : "=@ccc"(carry), "+a"(ax), "+b"(bx), "+d"(dx), [saved_sp] "=m"(exec_saved_sp), [saved_ss] "=m"(exec_saved_ss)
        :
        : "ecx", "esi", "edi", "memory");
    return !carry;
}

}  // namespace dos_calls
