// E2FILE FILE SETTING PROGRAM [WORDS...]: runs PROGRAM with the words as its
// command tail, its standard error stream in FILE ("-": left as it is), and
// this environment plus SETTING, then ends with PROGRAM's status. SETTING is
// NAME=TEXT, or NAME*COUNT for a value of COUNT x characters, "-" for none,
// or "!" for an environment without entries (two NULs); status 202 when it
// does not fit in 32 KB. For the DOS tests: DOSBox's COMMAND.COM redirects
// only standard output, takes no line of more than 127 characters and keeps
// its environment small.
#include <cstdint>

#include "platform/platform.h"

namespace {

using u16 = std::uint16_t;

struct Dos {
    u16 ax = 0, bx = 0, cx = 0, dx = 0;
};

bool dos(Dos& r) {
    bool carry;
    asm volatile("int $0x21" : "=@ccc"(carry), "+a"(r.ax), "+b"(r.bx), "+c"(r.cx), "+d"(r.dx) : : "memory");
    return !carry;
}

u16 offset_of(const void* p) { return static_cast<u16>(reinterpret_cast<std::uintptr_t>(p)); }

void far_put(u16 segment, u16 offset, char c) {
    asm volatile("pushw %%es\n\tmovw %w0, %%es\n\tmovb %b2, %%es:(%%bx)\n\tpopw %%es"
                 : : "r"(segment), "b"(offset), "q"(c) : "memory");
}

char far_get(u16 segment, u16 offset) {
    char c;
    asm volatile("pushw %%es\n\tmovw %w1, %%es\n\tmovb %%es:(%%bx), %0\n\tpopw %%es"
                 : "=q"(c) : "r"(segment), "b"(offset) : "memory");
    return c;
}

u16 psp_word(u16 offset) {
    u16 value;
    asm volatile("movw (%%bx), %0" : "=r"(value) : "b"(offset) : "memory");
    return value;
}

bool error_stream_to(const char* path) {
    Dos create{0x3C00, 0, 0, offset_of(path)};
    if (!dos(create)) return false;
    Dos duplicate{0x4600, create.ax, 2, 0};
    return dos(duplicate);
}

constexpr std::size_t kBlock = 0x8000;  // the new block's size: 32 KB

// A new environment block: this one's entries, then the setting, or nothing
// at all for "!". Returns 0 when there is no memory for it, or when they do
// not fit in it with the NULs that end them.
u16 environment_with(std::string_view setting) {
    Dos allocate{0x4800, kBlock / 16, 0, 0};
    if (!dos(allocate)) return 0;
    u16 segment = allocate.ax, own = psp_word(0x2C);
    std::size_t at = 0;
    auto put = [&](char c) {
        if (at >= kBlock - 2) return false;  // room for the NULs that end the block
        far_put(segment, static_cast<u16>(at++), c);
        return true;
    };
    if (setting == "!") {
        far_put(segment, 0, 0);
        far_put(segment, 1, 0);
        return segment;
    }
    for (u16 i = 0; far_get(own, i) != 0 || (i != 0 && far_get(own, i - 1) != 0); ++i) {
        if (!put(far_get(own, i))) return 0;
    }
    std::size_t star = setting.find('*');
    if (setting != "-") {
        for (char c : setting.substr(0, star)) {
            if (!put(c)) return 0;
        }
        if (star != std::string_view::npos) {
            if (!put('=')) return 0;
            long count = 0;
            for (char c : setting.substr(star + 1)) count = count * 10 + (c - '0');
            for (; count > 0; --count) {
                if (!put('x')) return 0;
            }
        }
        far_put(segment, static_cast<u16>(at++), 0);
    }
    far_put(segment, static_cast<u16>(at), 0);
    return segment;
}

struct [[gnu::packed]] ExecBlock {
    u16 environment, tail_offset, tail_segment, fcb1_offset, fcb1_segment, fcb2_offset, fcb2_segment;
};

extern "C" u16 e2_saved_sp;
u16 e2_saved_sp;

bool exec(const char* program, const ExecBlock& block) {
    bool carry;
    u16 ax = 0x4B00, bx = offset_of(&block), dx = offset_of(program);
    asm volatile(
        "pushl %%ebp\n\tpushw %%ds\n\tpushw %%es\n\tpushw %%ds\n\tpopw %%es\n\t"
        "movw %%sp, %%cs:e2_saved_sp\n\tint $0x21\n\t"
        "cli\n\tmovw %%cs, %%sp\n\tmovw %%sp, %%ss\n\tmovw %%cs:e2_saved_sp, %%sp\n\tsti\n\t"
        "popw %%es\n\tpopw %%ds\n\tpopl %%ebp"
        : "=@ccc"(carry), "+a"(ax), "+b"(bx), "+d"(dx)
        :
        : "ecx", "esi", "edi", "memory");
    return !carry;
}

char tail[128];
char blank_fcb[16] = {0, ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 0, 0, 0, 0};

}  // namespace

int main(int argc, char** argv) {
    std::span<const char* const> args = platform_arguments(argc, argv);
    if (args.size() < 4) return 200;
    if (std::string_view(args[1]) != "-" && !error_stream_to(args[1])) return 201;
    u16 environment = environment_with(args[2]);
    if (environment == 0) return 202;
    std::size_t n = 1;
    for (std::size_t i = 4; i < args.size(); ++i) {
        tail[n++] = ' ';
        for (const char* c = args[i]; *c != '\0' && n < 126; ++c) tail[n++] = *c;
    }
    tail[0] = static_cast<char>(n - 1);
    tail[n] = '\r';
    Dos shrink{0x4A00, 0x1000, 0, 0};
    dos(shrink);
    u16 ds;
    asm volatile("movw %%ds, %0" : "=r"(ds));
    ExecBlock block{environment, offset_of(tail), ds, offset_of(blank_fcb), ds, offset_of(blank_fcb), ds};
    if (!exec(args[3], block)) return 203;
    Dos status{0x4D00, 0, 0, 0};
    dos(status);
    return status.ax & 0xFF;
}
