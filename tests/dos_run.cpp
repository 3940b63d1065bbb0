/*
 * Builds a counted command tail, runs a program with int 21h function 4B00h, then fetches its exit
 * code with function 4Dh. The parameter block holds only offsets and segments, so the tail must
 * stay in place meanwhile. Each run overwrites the static tail.
 */
#include "tests/dos_run.h"

namespace {

using u16 = std::uint16_t;

struct [[gnu::packed]] ExecBlock {
    u16 environment, tail_offset, tail_segment, fcb1_offset, fcb1_segment, fcb2_offset, fcb2_segment;
};

char tail[128];
char blank_fcb[16] = {0, ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 0, 0, 0, 0};

}  // namespace

// Where exec keeps the stack: DOS before 3.0 keeps no register but CS:IP.
extern "C" u16 dos_run_saved_sp;
u16 dos_run_saved_sp;

bool dos(Dos& r) {
    bool carry;
    asm volatile("int $0x21" : "=@ccc"(carry), "+a"(r.ax), "+b"(r.bx), "+c"(r.cx), "+d"(r.dx) : : "memory");
    return !carry;
}

u16 offset_of(const void* p) { return static_cast<u16>(reinterpret_cast<std::uintptr_t>(p)); }

namespace {

bool exec(const char* program, const ExecBlock& block) {
    bool carry;
    u16 ax = 0x4B00, bx = offset_of(&block), dx = offset_of(program);
    // DOS reads the block at ES:BX, hence ES = DS. SS is rebuilt from CS, so the stack must lie in
    // the code segment; interrupts stay off until SP matches it.
    asm volatile(
        "pushl %%ebp\n\tpushw %%ds\n\tpushw %%es\n\tpushw %%ds\n\tpopw %%es\n\t"
        "movw %%sp, %%cs:dos_run_saved_sp\n\tint $0x21\n\t"
        "cli\n\tmovw %%cs, %%sp\n\tmovw %%sp, %%ss\n\tmovw %%cs:dos_run_saved_sp, %%sp\n\tsti\n\t"
        "popw %%es\n\tpopw %%ds\n\tpopl %%ebp"
        : "=@ccc"(carry), "+a"(ax), "+b"(bx), "+d"(dx)
        :
        : "ecx", "esi", "edi", "memory");
    return !carry;
}

}  // namespace

int dos_run(const char* path, std::span<const char* const> words, std::uint16_t environment) {
    std::size_t n = 1;
    for (const char* word : words) {
        tail[n++] = ' ';
        for (const char* c = word; *c != '\0' && n < 126; ++c) tail[n++] = *c;
    }
    // The count leaves out itself and the CR: the single word "/?" gives n = 4, so 3.
    tail[0] = static_cast<char>(n - 1);
    tail[n] = '\r';
    u16 ds;
    asm volatile("movw %%ds, %0" : "=r"(ds));
    ExecBlock block{environment, offset_of(tail), ds, offset_of(blank_fcb), ds, offset_of(blank_fcb), ds};
    if (!exec(path, block)) return -1;
    Dos status{0x4D00, 0, 0, 0};
    dos(status);
    // AL is the exit code; AH tells how the program ended.
    return status.ax & 0xFF;
}
