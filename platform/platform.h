// The host layer: everything the rest of HELP may ask of the operating
// system. Exactly one host is linked into a program: POSIX (posix/), Windows
// (win32/), DOS itself (dos/), or the test double of the unit tests
// (platform_fake.cpp); nothing outside platform/ knows which one.
//
// Paths given to this layer are DOS paths as the program composes them
// ("\" between names). The host maps them onto its own file system. Nothing
// here throws: a service that runs out of memory says so in its result.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "text/text.h"

// The arguments of the program as start-up hands them to the driver, from
// what main received. Argument 0 is the path of the program file as the host
// recorded it when it loaded the program (argv[0] where it keeps no such
// record, or has no memory to read it); the others are the words of the
// command line, on hosts that hand a whole line by DOS's rules. The strings
// live until the program ends.
std::span<const char* const> platform_arguments(int argc, char** argv);

// Environment lookup: the value of the variable with this name, the first
// entry winning, as the environment stood when the program started (or as a
// test set it since). A variable set to the empty value yields the empty
// text; only an absent one yields nothing. The text lives until the program
// ends or the environment is changed.
std::optional<std::string_view> platform_getenv(std::string_view name);

// A text file open for reading. The host fills the buffer; the reading rules
// below are the same on every host.
struct TextFile {
    std::intptr_t handle = -1;  // host's handle; -1 when not open
    // Not cleared: only the bytes a fill wrote, from pos to len, are read.
    std::array<unsigned char, 4096> buffer;
    std::size_t pos = 0;
    std::size_t len = 0;
    bool ended = false;  // end of file, a read error, a Ctrl-Z, or no memory for a line
};

// Opens a file for reading, without waiting for anything. Returns false (and
// leaves `file` closed) when it cannot be opened: no such file, no access, no
// memory, or not a regular file (a directory, a device, a pipe).
bool platform_text_open(TextFile& file, std::string_view path);

// Refills the buffer. Returns false at the end of the file or on a read
// error, which the reader treats alike.
bool platform_text_fill(TextFile& file);

// Closes the file; closing a file that is not open does nothing.
void platform_text_close(TextFile& file);

// Appends to `line` the bytes of a text file up to its next line feed, which
// is read but not appended. Returns true when a line feed ended them and
// false when the file ended first. Carriage returns are dropped wherever
// they stand, and the first Ctrl-Z ends the file: nothing after it is read.
// NUL and bytes 0x80 to 0xFF pass unchanged. When `line` cannot grow, the
// file ends there: false, with what was appended before.
inline bool platform_text_read_line(TextFile& file, Text& line) {
    for (;;) {
        if (file.pos == file.len && (file.ended || !platform_text_fill(file))) {
            file.ended = true;
            return false;
        }
        const unsigned char* start = file.buffer.data() + file.pos;
        const unsigned char* end = file.buffer.data() + file.len;
        const unsigned char* stop = start;
        while (stop != end && *stop != '\n' && *stop != '\r' && *stop != 0x1A) ++stop;
        if (!line.append({reinterpret_cast<const char*>(start), static_cast<std::size_t>(stop - start)})) {
            file.ended = true;
            file.pos = file.len;
            return false;
        }
        file.pos = static_cast<std::size_t>(stop - file.buffer.data());
        if (stop == end) continue;
        ++file.pos;
        if (*stop == '\n') return true;
        if (*stop == 0x1A) {
            file.ended = true;
            file.pos = file.len;
            return false;
        }
    }
}

enum class Stream { Output, Error };

// Writes text to the standard output or standard error stream. Standard
// error goes out at once; standard output may be held until the next flush
// (the pager run and process exit flush it). Needs no memory.
void platform_write(Stream stream, std::string_view text);

// The longest command text ("%s %s" of command and argument) that the command
// interpreter takes.
inline constexpr std::size_t kCommandTextLimit = 123;

inline bool platform_command_fits(std::string_view command, std::string_view argument) {
    return command.size() + 1 + argument.size() <= kCommandTextLimit;
}

// Runs `command`, one blank and `argument` through the command interpreter
// named by COMSPEC, and waits for it to end. `command` is command text that
// the interpreter reads as it stands; `argument` is a DOS path and reaches the
// command as exactly one literal word, whatever characters it holds and
// whatever `command` is (even empty or blank: the path is then the command).
// Pending output of both streams is written out first.
// Returns 0 when the interpreter ran, whatever its exit status, and -1 when it
// could not: COMSPEC not set, the command text over kCommandTextLimit
// characters, an argument that this host's interpreter cannot be handed
// literally, no memory for the command line, or the interpreter could not be
// started.
int platform_run_command(std::string_view command, std::string_view argument);

// The program's last act: runs the command as platform_run_command does and,
// when that returns -1, writes the pieces of `failure` to standard output
// (composed before, they need no memory afterwards). Returns what
// platform_run_command returned, except on DOS, where it may end the process
// itself with `status` once the interpreter was tried: all HELP keeps of
// DOS's memory while the command runs is then a small resident part.
int platform_run_last_command(std::string_view command, std::string_view argument,
                              std::span<const std::string_view> failure, int status);

// The host path for a DOS path, into `host`: "\" is a directory separator,
// and each name that does not exist as written is matched without regard to
// ASCII case, as a DOS file system does. Names that match nothing stay as
// written; the file need not exist. False when memory ran out.
bool platform_host_path(Text& host, std::string_view dos_path);

// Ends the process; the low 8 bits of `status` become its exit status.
// Pending output is written out first.
[[noreturn]] void platform_exit(int status);
