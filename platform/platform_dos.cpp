// The host layer for DOS itself: a tiny-model program (code, data, heap and
// stack in one 64 KB segment, CS = DS = ES = SS) that asks DOS for every
// service through int 21h. It is built freestanding, without exceptions and
// without a C library, so this file also holds the start-up code, the few C
// functions the compiler calls, and the heap. Only those, the services of
// platform.h and the helpers they need live here; the rest is file-local.
#include <cstddef>
#include <cstdint>
#include <new>

#include "platform/command_line.h"
#include "platform/environment_block.h"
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
constexpr u16 kSegmentParagraphs = 0x1000;  // 64 KB, all the program keeps
constexpr std::size_t kEnvironmentLimit = 8192;
constexpr u16 kOutputBlock = 512;

struct Registers {
    u16 ax = 0, bx = 0, cx = 0, dx = 0;
};

// One call of int 21h with the data segment as it is. Returns the carry flag:
// true when DOS reports an error.
bool dos(Registers& r) {
    bool carry;
    asm volatile("int $0x21"
                 : "=@ccc"(carry), "+a"(r.ax), "+b"(r.bx), "+c"(r.cx), "+d"(r.dx)
                 :
                 : "memory");
    return carry;
}

// A byte of the program segment prefix, which starts at offset 0 of this
// segment: read through the assembler, as a C++ pointer there is null.
u8 psp_byte(u16 offset) {
    u8 value;
    asm volatile("movb (%%bx), %0" : "=q"(value) : "b"(offset) : "memory");
    return value;
}

u16 psp_word(u16 offset) { return static_cast<u16>(psp_byte(offset) | psp_byte(offset + 1) << 8); }

u8 far_byte(u16 segment, u16 offset) {
    u8 value;
    asm volatile("pushw %%es\n\tmovw %w1, %%es\n\tmovb %%es:(%%bx), %0\n\tpopw %%es"
                 : "=q"(value)
                 : "r"(segment), "b"(offset)
                 : "memory");
    return value;
}

u16 data_segment() {
    u16 segment;
    asm volatile("movw %%ds, %0" : "=r"(segment));
    return segment;
}

u16 stack_pointer() {
    u16 sp;
    asm volatile("movw %%sp, %0" : "=r"(sp));
    return sp;
}

u16 offset_of(const void* p) { return static_cast<u16>(reinterpret_cast<std::uintptr_t>(p)); }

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

// The environment block as it was at start-up, copied into this segment: its
// entries, the empty entry that ends them, and (DOS 3.0 and later) a word and
// the path of the program file.
char* environment = nullptr;
std::size_t environment_entries = 0;  // bytes of the entries and their end
const char* program_path = "";

// The command tail's words.
char tail[128];
const char* arguments[command_line_max_words(sizeof tail) + 1];

// Standard output: at once to a device, in blocks to a file.
bool output_is_device = true;
char output_buffer[kOutputBlock];
u16 output_used = 0;

bool is_device(u16 handle) {
    Registers r;
    r.ax = 0x4400;
    r.bx = handle;
    return !dos(r) && (r.dx & 0x80) != 0;
}

void write_handle(u16 handle, const char* bytes, u16 length) {
    if (length == 0) return;
    Registers r;
    r.ax = 0x4000;
    r.bx = handle;
    r.cx = length;
    r.dx = offset_of(bytes);
    dos(r);
}

void flush_output() {
    write_handle(1, output_buffer, output_used);
    output_used = 0;
}

void copy_environment() {
    u16 segment = psp_word(0x2C);
    if (segment == 0) return;
    Registers version;
    version.ax = 0x3000;
    dos(version);
    EnvironmentScan scan;
    scan.with_path = (version.ax & 0xFF) >= 3;
    // DOS keeps the block under 32 KB: one that runs on counts as none.
    std::size_t at = 0;
    while (at < 0x8000 && environment_scan(scan, far_byte(segment, static_cast<u16>(at)))) ++at;
    if (at == 0x8000) return;
    environment = static_cast<char*>(allocate(scan.size + 1));
    if (environment == nullptr) return;  // too large for this segment: none at all
    for (std::size_t i = 0; i < scan.size; ++i) {
        environment[i] = static_cast<char>(far_byte(segment, static_cast<u16>(i)));
    }
    environment[scan.size] = '\0';
    environment_entries = scan.entries;
    if (scan.with_path) program_path = environment + scan.path;
}

char switch_character() {
    Registers r;
    r.ax = 0x3700;
    if (dos(r) || (r.ax & 0xFF) == 0xFF) return '/';
    return static_cast<char>(r.dx & 0xFF);
}

// Gives back the memory beyond this segment, so that DOS can load the
// interpreter there. A program that was given just its segment has none.
void keep_only_the_segment() {
    Registers r;
    r.ax = 0x4A00;
    r.bx = kSegmentParagraphs;
    asm volatile("pushw %%es\n\tmovw %%ds, %%dx\n\tmovw %%dx, %%es\n\tint $0x21\n\tpopw %%es"
                 : "+a"(r.ax), "+b"(r.bx), "=d"(r.dx)
                 :
                 : "cc", "memory");
}

// The parameter block of exec: the environment (0: a copy of this one), the
// command tail and two file control blocks, as far pointers.
struct [[gnu::packed]] ExecBlock {
    u16 environment_segment;
    u16 tail_offset, tail_segment;
    u16 fcb1_offset, fcb1_segment;
    u16 fcb2_offset, fcb2_segment;
};

char blank_fcb[16] = {0, ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 0, 0, 0, 0};

}  // namespace

// Where exec keeps the stack: DOS before 3.0 keeps no register but CS:IP.
extern "C" {
u16 exec_saved_sp;
u16 exec_saved_ss;
}

namespace {

bool exec(const char* program, const ExecBlock& block) {
    bool carry;
    u16 ax = 0x4B00;
    u16 dx = offset_of(program);
    u16 bx = offset_of(&block);
    asm volatile(
        "pushl %%ebp\n\t"
        "pushw %%ds\n\t"
        "pushw %%es\n\t"
        "pushw %%ds\n\t"
        "popw %%es\n\t"
        "movw %%sp, %%cs:exec_saved_sp\n\t"
        "movw %%ss, %%cs:exec_saved_ss\n\t"
        "int $0x21\n\t"
        "cli\n\t"
        "movw %%cs:exec_saved_ss, %%ss\n\t"
        "movw %%cs:exec_saved_sp, %%sp\n\t"
        "sti\n\t"
        "popw %%es\n\t"
        "popw %%ds\n\t"
        "popl %%ebp"
        : "=@ccc"(carry), "+a"(ax), "+b"(bx), "+d"(dx)
        :
        : "ecx", "esi", "edi", "memory");
    return !carry;
}

// COMMAND.COM has no quoting: it reads a pipe, a redirection or a variable
// in a command tail whatever stands around it, and a blank or a tab ends a
// word, so that a path holding one reaches the pager as two words (a switch,
// even). A double quote would open quoting in the pager's own reading. No
// DOS file name holds any of these.
bool passable(std::string_view path) { return path.find_first_of("|<>%\" \t\r\n") == std::string_view::npos; }

bool same_letters(std::string_view a, std::string_view b) {
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (upper(a[i]) != upper(b[i])) return false;
    }
    return true;
}

// DOS loads every file that is not an EXE image as a COM one and jumps into
// it, and reads a device as if it were a file: a COMSPEC naming a batch file,
// a data file or a device (NUL, CON, NUL.COM too) would hang the machine.
// Only a .COM or .EXE file that opens as a file is started. `path` is ended
// by a NUL, as a value in the environment is.
bool names_a_program(std::string_view path) {
    std::string_view extension = path.substr(path.size() < 4 ? 0 : path.size() - 4);
    if (!same_letters(extension, ".COM") && !same_letters(extension, ".EXE")) return false;
    Registers open;
    open.ax = 0x3D00;  // for reading
    open.dx = offset_of(path.data());
    if (dos(open)) return false;
    bool device = is_device(open.ax);
    Registers close;
    close.ax = 0x3E00;
    close.bx = open.ax;
    dos(close);
    return !device;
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

// The image's dynamic initializers, then the streams and the environment.
extern void (*__init_array_start[])();
extern void (*__init_array_end[])();
extern char __bss_end[];

void dos_initialize() {
    heap_start = reinterpret_cast<std::uintptr_t>(__bss_end);
    heap_start = (heap_start + kAlign - 1) / kAlign * kAlign;
    heap_top = heap_start;
    heap_limit = stack_pointer() - kStackReserve;
    for (auto** init = __init_array_start; init != __init_array_end; ++init) (**init)();
    output_is_device = is_device(1);
    copy_environment();
}
}

extern "C" [[noreturn]] void dos_main() { platform_exit(main(0, nullptr)); }

// A fault of the program itself, which only a broken invariant can reach:
// said on standard error, and the status that tells it from HELP's own.
[[noreturn]] static void fault() {
    flush_output();
    static const char line[] = "HELP: internal error\r\n";
    write_handle(2, line, sizeof line - 1);
    Registers r;
    r.ax = 0x4CFF;
    dos(r);
    __builtin_unreachable();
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

std::span<const char* const> platform_arguments(int, char**) {
    // Argument 0 is the path DOS put after the environment; the words are
    // those of the command tail at 80h, up to its carriage return.
    u8 length = psp_byte(0x80);
    std::size_t n = 0;
    while (n < length && n < sizeof tail - 1) {
        char c = static_cast<char>(psp_byte(static_cast<u16>(0x81 + n)));
        if (c == '\r') break;
        tail[n++] = c;
    }
    tail[n] = '\0';
    arguments[0] = program_path;
    std::size_t count = command_line_split(tail, arguments + 1);
    return {arguments, count + 1};
}

std::optional<std::string_view> platform_getenv(std::string_view name) {
    if (environment == nullptr) return std::nullopt;
    for (const char* entry = environment; *entry != '\0';) {
        std::string_view e = entry;
        if (e.size() > name.size() && e[name.size()] == '=' && e.substr(0, name.size()) == name) {
            return e.substr(name.size() + 1);
        }
        entry += e.size() + 1;
    }
    return std::nullopt;
}

bool platform_text_open(TextFile& file, std::string_view path) {
    file = TextFile{};
    Text name;
    if (!name.assign(path)) return false;
    Registers r;
    r.ax = 0x3D00;  // open for reading
    r.dx = offset_of(name.c_str());
    if (dos(r)) return false;
    u16 handle = r.ax;
    // CON, NUL, AUX and the like open like files but are none to read.
    if (is_device(handle)) {
        Registers close;
        close.ax = 0x3E00;
        close.bx = handle;
        dos(close);
        return false;
    }
    file.handle = handle;
    return true;
}

bool platform_text_fill(TextFile& file) {
    if (file.handle < 0) return false;
    Registers r;
    r.ax = 0x3F00;
    r.bx = static_cast<u16>(file.handle);
    r.cx = static_cast<u16>(file.buffer.size());
    r.dx = offset_of(file.buffer.data());
    if (dos(r) || r.ax == 0) return false;
    file.pos = 0;
    file.len = r.ax;
    return true;
}

void platform_text_close(TextFile& file) {
    if (file.handle >= 0) {
        Registers r;
        r.ax = 0x3E00;
        r.bx = static_cast<u16>(file.handle);
        dos(r);
    }
    file.handle = -1;
}

void platform_write(Stream stream, std::string_view text) {
    // Text streams: each line feed goes out as CR LF.
    bool at_once = stream == Stream::Error || output_is_device;
    u16 handle = stream == Stream::Error ? 2 : 1;
    char piece[64];
    u16 used = 0;
    auto put = [&](char c) {
        if (at_once) {
            if (used == sizeof piece) {
                write_handle(handle, piece, used);
                used = 0;
            }
            piece[used++] = c;
        } else {
            if (output_used == kOutputBlock) flush_output();
            output_buffer[output_used++] = c;
        }
    };
    for (char c : text) {
        if (c == '\n') put('\r');
        put(c);
    }
    if (at_once) write_handle(handle, piece, used);
}

// DOS takes paths as they stand and ignores case itself.
bool platform_host_path(Text& host, std::string_view dos_path) { return host.assign(dos_path); }

// COMMAND.COM has no quoting: a word is handed on as it is, and what it
// cannot take is refused by platform_run_command.
bool platform_quote_word(Text& quoted, std::string_view word) { return quoted.assign(word); }

int platform_run_command(std::string_view command, std::string_view argument) {
    std::optional<std::string_view> comspec = platform_getenv("COMSPEC");
    if (!comspec || !platform_command_fits(command, argument) || !passable(argument)) return -1;
    // The child's environment is a copy of this one with the interpreter's
    // path after it, in one block that DOS keeps under 8 KB.
    if (environment_entries + 3 + comspec->size() >= kEnvironmentLimit) return -1;
    if (!names_a_program(*comspec)) return -1;

    // The tail: its length, the switch, "c ", the command text, a CR.
    char command_tail[128];
    std::size_t n = 1;
    command_tail[n++] = switch_character();
    command_tail[n++] = 'c';
    command_tail[n++] = ' ';
    for (char c : command) command_tail[n++] = c;
    command_tail[n++] = ' ';
    for (char c : argument) command_tail[n++] = c;
    command_tail[0] = static_cast<char>(n - 1);
    command_tail[n] = '\r';

    keep_only_the_segment();
    flush_output();
    u16 segment = data_segment();
    ExecBlock block{0, offset_of(command_tail), segment, offset_of(blank_fcb), segment,
                    offset_of(blank_fcb), segment};
    // The value lies in the environment, ended by its NUL.
    return exec(comspec->data(), block) ? 0 : -1;
}

void platform_exit(int status) {
    flush_output();
    Registers r;
    r.ax = static_cast<u16>(0x4C00 | (status & 0xFF));
    dos(r);
    __builtin_unreachable();
}
