// The host layer for DOS itself: a tiny-model program (code, data, heap and
// stack in one 64 KB segment, CS = DS = ES = SS) that asks DOS for every
// service through int 21h (calls.h). The program is built freestanding: its
// start-up is start.s and start.cpp, its heap memory.cpp's, the functions a
// C library would hold runtime.cpp's. Only the services of platform.h and
// the two of host.h live here; the rest is file-local.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "platform/command_line.h"
#include "platform/command_text.h"
#include "platform/dos/calls.h"
#include "platform/dos/runtime/environment_block.h"
#include "platform/dos/host.h"
#include "platform/dos/runtime/memory.h"
#include "platform/platform.h"

namespace {

using namespace dos_calls;

// The environment block that DOS hands a program may take up to 32 KB; the
// one that exec makes for a child, a copy of it with the interpreter's path
// after it, must stay under 8 KB.
constexpr std::size_t kEnvironmentRead = 0x8000;
constexpr std::size_t kChildEnvironmentLimit = 8192;
constexpr u16 kOutputBlock = 512;

// Where the program segment prefix keeps the environment's segment and the
// command tail (a length, the text and a CR).
constexpr u16 kPspEnvironment = 0x2C;
constexpr u16 kPspTail = 0x80;

// The environment block as it was at start-up, copied into this segment: its
// entries, the empty entry that ends them, and (DOS 3.0 and later) a word and
// the path of the program file.
std::unique_ptr<char[]> environment;
std::size_t environment_entries = 0;  // bytes of the entries and their end
const char* program_path = "";

// The command tail's words. Buffers that are written before they are read
// go to .noinit, which start-up does not clear.
[[gnu::section(".noinit")]] char tail[128];
const char* arguments[command_line_max_words(sizeof tail) + 1];

// Standard output: at once to a device, in blocks to a file.
bool output_is_device = true;
[[gnu::section(".noinit")]] char output_buffer[kOutputBlock];
u16 output_used = 0;

bool is_device(u16 handle) {
    Registers r;
    r.ax = ax_for(kDeviceInformation);
    r.bx = handle;
    return !dos(r) && (r.dx & 0x80) != 0;  // bit 7: a character device, not a file
}

void close_handle(u16 handle) {
    Registers r;
    r.ax = ax_for(kClose);
    r.bx = handle;
    dos(r);
}

// Opens the file `path` (ended by a NUL) for reading into `handle`. CON,
// NUL, AUX and the like open like files but are none: false for them.
bool open_file(const char* path, u16& handle) {
    Registers r;
    r.ax = ax_for(kOpen);  // for reading
    r.dx = offset_of(path);
    if (dos(r)) return false;
    if (is_device(r.ax)) {
        close_handle(r.ax);
        return false;
    }
    handle = r.ax;
    return true;
}

void write_handle(u16 handle, const char* bytes, u16 length) {
    if (length == 0) return;
    Registers r;
    r.ax = ax_for(kWrite);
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
    u16 segment = psp_word(kPspEnvironment);
    if (segment == 0) return;
    Registers version;
    version.ax = ax_for(kGetVersion);
    dos(version);
    EnvironmentScan scan;
    scan.with_path = (version.ax & 0xFF) >= 3;
    // A block that runs on past what DOS can make counts as none.
    std::size_t at = 0;
    while (at < kEnvironmentRead && environment_scan(scan, far_byte(segment, static_cast<u16>(at)))) ++at;
    if (at == kEnvironmentRead) return;
    environment.reset(new (std::nothrow) char[scan.size + 1]);
    if (environment == nullptr) return;  // too large for this segment: none at all
    for (std::size_t i = 0; i < scan.size; ++i) {
        environment[i] = static_cast<char>(far_byte(segment, static_cast<u16>(i)));
    }
    environment[scan.size] = '\0';
    environment_entries = scan.entries;
    if (scan.with_path) program_path = environment.get() + scan.path;
}

char switch_character() {
    Registers r;
    r.ax = ax_for(kGetSwitchCharacter);
    if (dos(r) || (r.ax & 0xFF) == 0xFF) return '/';
    return static_cast<char>(r.dx & 0xFF);
}

bool same_letters(std::string_view a, std::string_view b) {
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (upper(a[i]) != upper(b[i])) return false;
    }
    return true;
}

// True when the open file is an EXE image (its first two bytes "MZ", or
// "ZM" as DOS also takes them) or small enough for a COM program: the
// segment less its prefix.
bool loadable(u16 handle) {
    u16 signature = 0;
    Registers r;
    r.ax = ax_for(kRead);
    r.bx = handle;
    r.cx = sizeof signature;
    r.dx = offset_of(&signature);
    if (!dos(r) && (signature == 0x5A4D || signature == 0x4D5A)) return true;
    r.ax = ax_for(kSeek, 2);  // to the end: DX:AX is the size
    r.cx = 0;
    r.dx = 0;
    return !dos(r) && r.dx == 0 && r.ax <= 0xFF00;
}

// DOS loads every file that is not an EXE image as a COM one and jumps into
// it, and reads a device as if it were a file: a COMSPEC naming a batch file,
// a data file, a device (NUL, CON, NUL.COM too) or a file too large for a
// COM program that is no EXE image would hang the machine. Only a .COM or
// .EXE file that opens as a file and can be loaded is started. `path` is
// ended by a NUL, as a value in the environment is.
bool names_a_program(std::string_view path) {
    std::string_view extension = path.substr(path.size() < 4 ? 0 : path.size() - 4);
    if (!same_letters(extension, ".COM") && !same_letters(extension, ".EXE")) return false;
    u16 handle;
    if (!open_file(path.data(), handle)) return false;
    bool program = loadable(handle);
    close_handle(handle);
    return program;
}

// The interpreter's path (ended by its NUL, as a value in the environment
// is) and the command tail for a run, or false when the command cannot be
// run (see platform_run_command).
bool prepare_run(std::string_view command, std::string_view argument, std::string_view& comspec,
                 char (&command_tail)[kDosTailSize]) {
    std::optional<std::string_view> value = platform_getenv("COMSPEC");
    if (!value || !platform_command_fits(command, argument) || !dos_passable(argument)) return false;
    // The child's environment: these entries, their end, a word and the
    // interpreter's path with its NUL.
    if (environment_entries + 3 + value->size() >= kChildEnvironmentLimit) return false;
    if (!names_a_program(*value)) return false;
    comspec = *value;
    return dos_command_tail(command_tail, switch_character(), command, argument);
}

}  // namespace

// From start.s: the resident part's blank file control block, and where its
// data goes, behind its code.
extern "C" char resident_fcb[];
extern "C" char resident_data[];

namespace {

// The resident part's data, in the layout that start.s reads: the exec's
// parameter block, where the failure line lies and how long it is, the exit
// status, then the interpreter's path, the command tail and the failure
// line.
struct [[gnu::packed]] ResidentHeader {
    ExecBlock exec;
    u16 failure_offset;
    u16 failure_length;
    u8 status;
};
static_assert(sizeof(ResidentHeader) == 19);
// The resident part's stack: the exec and the write of the failure line.
constexpr u16 kResidentStack = 256;

// Ends HELP in the resident part: its data is composed on the heap, where
// the part copies it to its place before it cuts HELP's block to itself,
// its data and its stack, runs the command, writes the failure line when
// the interpreter could not be started and ends with `status`. Returns only
// when the command cannot be run or no memory is left for the data.
void end_in_resident_part(std::string_view command, std::string_view argument,
                          std::span<const std::string_view> failure, int status) {
    std::string_view comspec;
    char command_tail[kDosTailSize];
    if (!prepare_run(command, argument, comspec, command_tail)) return;
    std::size_t failure_length = 0;
    for (std::string_view piece : failure) {
        for (char c : piece) failure_length += c == '\n' ? 2 : 1;
    }
    std::size_t path_at = sizeof(ResidentHeader);
    std::size_t tail_at = path_at + comspec.size() + 1;
    std::size_t failure_at = tail_at + static_cast<u8>(command_tail[0]) + 2;
    std::size_t size = failure_at + failure_length;
    std::uintptr_t base = reinterpret_cast<std::uintptr_t>(resident_data);
    if (base + size + kResidentStack > 0xFFF0) return;
    std::unique_ptr<char[]> data(new (std::nothrow) char[size]);
    if (data == nullptr) return;

    u16 segment = data_segment();
    u16 fcb = offset_of(resident_fcb);
    ResidentHeader header{{0, static_cast<u16>(base + tail_at), segment, fcb, segment, fcb, segment},
                          static_cast<u16>(base + failure_at), static_cast<u16>(failure_length),
                          static_cast<u8>(status & 0xFF)};
    std::memcpy(data.get(), &header, sizeof header);
    std::memcpy(data.get() + path_at, comspec.data(), comspec.size());
    data[tail_at - 1] = '\0';
    std::memcpy(data.get() + tail_at, command_tail, failure_at - tail_at);
    char* out = data.get() + failure_at;
    for (std::string_view piece : failure) {
        for (char c : piece) {
            if (c == '\n') *out++ = '\r';
            *out++ = c;
        }
    }
    u16 paragraphs = static_cast<u16>((base + size + kResidentStack + 15) / 16);
    flush_output();
    asm volatile("jmp resident_exec" : : "S"(data.get()), "c"(size), "b"(paragraphs) : "memory");
    __builtin_unreachable();
}

}  // namespace

void dos_host_start() {
    output_is_device = is_device(1);
    copy_environment();
}

void dos_host_flush() { flush_output(); }

std::span<const char* const> platform_arguments(int, char**) {
    // Argument 0 is the path DOS put after the environment; the words are
    // those of the command tail, up to its carriage return.
    u8 length = psp_byte(kPspTail);
    std::size_t n = 0;
    while (n < length && n < sizeof tail - 1) {
        char c = static_cast<char>(psp_byte(static_cast<u16>(kPspTail + 1 + n)));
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
    for (const char* entry = environment.get(); *entry != '\0';) {
        std::string_view e = entry;
        if (e.size() > name.size() && e[name.size()] == '=' && e.substr(0, name.size()) == name) {
            return e.substr(name.size() + 1);
        }
        entry += e.size() + 1;
    }
    return std::nullopt;
}

bool platform_text_open(TextFile& file, std::string_view path) {
    // Field by field: a whole new TextFile would clear and copy the buffer.
    file.handle = -1;
    file.pos = 0;
    file.len = 0;
    file.ended = false;
    Text name;
    if (!name.assign(path)) return false;
    u16 handle;
    if (!open_file(name.c_str(), handle)) return false;
    file.handle = handle;
    return true;
}

bool platform_text_fill(TextFile& file) {
    if (file.handle < 0) return false;
    Registers r;
    r.ax = ax_for(kRead);
    r.bx = static_cast<u16>(file.handle);
    r.cx = static_cast<u16>(file.buffer.size());
    r.dx = offset_of(file.buffer.data());
    if (dos(r) || r.ax == 0) return false;
    file.pos = 0;
    file.len = r.ax;
    return true;
}

void platform_text_close(TextFile& file) {
    if (file.handle >= 0) close_handle(static_cast<u16>(file.handle));
    file.handle = -1;
}

void platform_write(Stream stream, std::string_view text) {
    // Text streams: each line feed goes out as CR LF. Standard error goes out
    // at once, through a piece of the stack; standard output gathers in its
    // block, which goes out at once when it is a device.
    char piece[64];
    u16 piece_used = 0;
    bool error = stream == Stream::Error;
    char* bytes = error ? piece : output_buffer;
    u16& used = error ? piece_used : output_used;
    u16 size = error ? sizeof piece : kOutputBlock;
    u16 handle = error ? 2 : 1;
    auto put = [&](char c) {
        if (used == size) {
            write_handle(handle, bytes, used);
            used = 0;
        }
        bytes[used++] = c;
    };
    for (char c : text) {
        if (c == '\n') put('\r');
        put(c);
    }
    if (error || output_is_device) {
        write_handle(handle, bytes, used);
        used = 0;
    }
}

// DOS takes paths as they stand and ignores case itself.
bool platform_host_path(Text& host, std::string_view dos_path) { return host.assign(dos_path); }

int platform_run_command(std::string_view command, std::string_view argument) {
    std::string_view comspec;
    char command_tail[kDosTailSize];
    if (!prepare_run(command, argument, comspec, command_tail)) return -1;
    memory_lend();
    flush_output();
    bool ran = exec(comspec.data(), command_tail, 0);
    memory_reclaim();
    return ran ? 0 : -1;
}

int platform_run_last_command(std::string_view command, std::string_view argument,
                              std::span<const std::string_view> failure, int status) {
    end_in_resident_part(command, argument, failure, status);
    // The command cannot be run, or no memory is left for the resident
    // part's data: the run of any other command.
    int ran = platform_run_command(command, argument);
    if (ran != 0) {
        for (std::string_view piece : failure) platform_write(Stream::Output, piece);
    }
    return ran;
}

void platform_exit(int status) {
    flush_output();
    Registers r;
    r.ax = ax_for(kExit, static_cast<u8>(status & 0xFF));
    dos(r);
    __builtin_unreachable();
}
