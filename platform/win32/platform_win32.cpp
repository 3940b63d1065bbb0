// The host layer for Windows, which keeps DOS's conventions: drive letters,
// "\" paths, a file system blind to case, COMSPEC started with "/c", text
// streams that write CR LF, a command line handed over whole. Only services
// declared in platform.h and the helpers they need live here; everything
// else in this file is local.
#include "platform/platform.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <memory>
#include <new>

#include "platform/command_line.h"
#include "platform/command_text.h"
#include "platform/win32/language_code_pages.h"

namespace {

// The longest command line and path that Windows hands a program, and so
// all that start-up needs, with no memory to run out of.
constexpr std::size_t kLongestLine = 32768;
char program_path[kLongestLine];
char argument_text[kLongestLine];
const char* arguments[command_line_max_words(kLongestLine) + 1];

// What follows the program's own name on its command line. The name is read
// as the loader reads it: up to the next quote when it begins with one, else
// up to the first blank.
const char* after_program_name(const char* line) {
    if (*line == '"') {
        ++line;
        while (*line != '\0' && *line != '"') ++line;
        if (*line == '"') ++line;
    } else {
        while (*line != '\0' && *line != ' ' && *line != '\t') ++line;
    }
    return line;
}

bool same_name(std::string_view entry_name, std::string_view name) {
    return entry_name.size() == name.size() &&
           CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, entry_name.data(), static_cast<int>(entry_name.size()),
                          name.data(), static_cast<int>(name.size())) == CSTR_EQUAL;
}

std::unique_ptr<wchar_t[]> wide(const char* text, int& length) {
    length = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    if (length <= 0) return nullptr;
    std::unique_ptr<wchar_t[]> converted(new (std::nothrow) wchar_t[static_cast<std::size_t>(length)]);
    if (converted) MultiByteToWideChar(CP_ACP, 0, text, -1, converted.get(), length);
    return converted;
}

HANDLE open_existing(const wchar_t* path) {
    return CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Opens a file for reading. A path of MAX_PATH characters or more is made
// whole ("..", "/" resolved) and given the "\\?\" prefix, under which
// Windows takes paths of any length, rather than being refused.
HANDLE open_for_reading(const char* path) {
    int length = 0;
    std::unique_ptr<wchar_t[]> name = wide(path, length);
    if (!name) return INVALID_HANDLE_VALUE;
    if (length - 1 < MAX_PATH) return open_existing(name.get());
    DWORD full_size = GetFullPathNameW(name.get(), 0, nullptr, nullptr);
    if (full_size == 0) return INVALID_HANDLE_VALUE;
    // The whole path goes 8 characters in, and the prefix before it: "\\?\"
    // before "C:\...", or "\\?\UNC" in place of the first "\" of
    // "\\server\share\...".
    std::unique_ptr<wchar_t[]> prefixed(new (std::nothrow) wchar_t[full_size + 8]);
    if (!prefixed) return INVALID_HANDLE_VALUE;
    wchar_t* full = prefixed.get() + 8;
    DWORD n = GetFullPathNameW(name.get(), full_size, full, nullptr);
    if (n == 0 || n >= full_size) return INVALID_HANDLE_VALUE;
    bool unc = full[0] == L'\\' && full[1] == L'\\';
    wchar_t* start = unc ? full - 6 : full - 4;
    std::wmemcpy(start, unc ? L"\\\\?\\UNC" : L"\\\\?\\", unc ? 7 : 4);
    return open_existing(start);
}

int spawn_and_wait(const char* interpreter, Text& line) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(interpreter, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                        &process)) {
        return -1;
    }
    // The interpreter and the pager get the console's Ctrl-C; HELP waits
    // for them and ends with its own status. Ignoring Ctrl-C is inherited by
    // every process started after it is set, so it is set only once the
    // interpreter runs, which then keeps its own handling.
    SetConsoleCtrlHandler(nullptr, TRUE);
    WaitForSingleObject(process.hProcess, INFINITE);
    SetConsoleCtrlHandler(nullptr, FALSE);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return 0;
}

// The code page of the catalog HELP reads, that of its language (LANG, or
// for a LANG like pl-PL its first two letters, as the catalog search takes
// them) in the tree; 850 for a language the build does not know, whose
// letters can only be those 437 and 850 share, and for the English built in.
UINT tree_code_page() {
    std::string_view language = platform_getenv("LANG").value_or("EN");
    std::string_view country_less = language.size() >= 3 && language[2] == '-' ? language.substr(0, 2) : language;
    for (const LanguageCodePage& entry : kLanguageCodePages) {
        if (same_name(entry.language, language) || same_name(entry.language, country_less)) return entry.code_page;
    }
    return 850;
}

// The texts HELP writes (its catalogs, as the tree holds them) are in the
// bytes of the code page of their language's DOS; a console takes bytes in
// its own code page, which need not be that one (a Windows set to another,
// Wine on a UTF-8 terminal). To a console they go as characters, a line
// feed as CR LF as the C runtime would write it. Returns how many of the
// bytes went out, so that the rest can still go as bytes.
std::size_t write_console(HANDLE console, std::string_view text) {
    const UINT tree = tree_code_page();
    constexpr std::size_t kPiece = 512;
    wchar_t wide_text[kPiece * 2];
    std::size_t done = 0;
    while (done < text.size()) {
        // A code page of one byte a letter: a piece can end anywhere.
        std::string_view piece = text.substr(done, kPiece);
        std::size_t n = piece.size();
        std::size_t length = 0;
        std::size_t from = 0;
        for (std::size_t at = 0; at <= n; ++at) {
            if (at < n && piece[at] != '\n') continue;
            if (at > from) {
                int converted = MultiByteToWideChar(tree, 0, piece.data() + from, static_cast<int>(at - from),
                                                    wide_text + length, static_cast<int>(kPiece * 2 - length));
                if (converted <= 0) return done;
                length += static_cast<std::size_t>(converted);
            }
            if (at < n) {
                wide_text[length++] = L'\r';
                wide_text[length++] = L'\n';
            }
            from = at + 1;
        }
        DWORD written = 0;
        if (!WriteConsoleW(console, wide_text, static_cast<DWORD>(length), &written, nullptr)) return done;
        done += n;
    }
    return done;
}

}  // namespace

std::span<const char* const> platform_arguments(int, char**) {
    // Argument 0 is the loader's record of the program file, as on DOS; the
    // words are split from the command line by DOS's rules, not the C
    // runtime's.
    DWORD n = GetModuleFileNameA(nullptr, program_path, kLongestLine);
    if (n >= kLongestLine) n = 0;
    program_path[n] = '\0';
    arguments[0] = program_path;
    const char* rest = after_program_name(GetCommandLineA());
    std::size_t length = std::min(std::strlen(rest), kLongestLine - 1);
    std::memcpy(argument_text, rest, length);
    argument_text[length] = '\0';
    std::size_t count = command_line_split(argument_text, arguments + 1);
    return {arguments, count + 1};
}

std::optional<std::string_view> platform_getenv(std::string_view name) {
    // The C runtime's copy of the environment, made at start-up (and kept up
    // by _putenv), with names compared without regard to case as Windows
    // does: it keeps COMSPEC as ComSpec.
    for (char** entry = _environ; entry != nullptr && *entry != nullptr; ++entry) {
        std::string_view e = *entry;
        std::size_t equals = e.find('=', 1);  // "=C:=C:\x" names a drive's directory
        if (equals != std::string_view::npos && same_name(e.substr(0, equals), name)) {
            return e.substr(equals + 1);
        }
    }
    return std::nullopt;
}

// Windows takes "\" paths and ignores case itself.
bool platform_host_path(Text& host, std::string_view dos_path) { return host.assign(dos_path); }

bool platform_text_open(TextFile& file, std::string_view path) {
    file = TextFile{};
    Text name;
    if (!name.assign(path)) return false;
    // Opened in binary: the reader drops the carriage returns itself, so that
    // a lone one vanishes too.
    HANDLE h = open_for_reading(name.c_str());
    if (h == INVALID_HANDLE_VALUE) return false;
    // CON, NUL, COM1 and pipes open like files but are none to read.
    if (GetFileType(h) != FILE_TYPE_DISK) {
        CloseHandle(h);
        return false;
    }
    file.handle = reinterpret_cast<std::intptr_t>(h);
    return true;
}

bool platform_text_fill(TextFile& file) {
    if (file.handle < 0) return false;
    DWORD n = 0;
    if (!ReadFile(reinterpret_cast<HANDLE>(file.handle), file.buffer.data(),
                  static_cast<DWORD>(file.buffer.size()), &n, nullptr) ||
        n == 0) {
        return false;
    }
    file.pos = 0;
    file.len = n;
    return true;
}

void platform_text_close(TextFile& file) {
    if (file.handle >= 0) CloseHandle(reinterpret_cast<HANDLE>(file.handle));
    file.handle = -1;
}

void platform_write(Stream stream, std::string_view text) {
    std::FILE* file = stream == Stream::Output ? stdout : stderr;
    HANDLE handle = GetStdHandle(stream == Stream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    DWORD mode = 0;
    if (GetConsoleMode(handle, &mode)) {
        std::fflush(file);
        text.remove_prefix(write_console(handle, text));
    }
    // Redirected, the bytes go as they are. The C runtime's streams are in
    // text mode: a line feed goes out as CR LF.
    if (!text.empty()) std::fwrite(text.data(), 1, text.size(), file);
}

int platform_run_command(std::string_view command, std::string_view argument) {
    std::optional<std::string_view> comspec = platform_getenv("COMSPEC");
    if (!comspec || !windows_absolute_path(*comspec) || !platform_command_fits(command, argument) ||
        !cmd_quotable(argument) || !cmd_closes_quotes(command)) {
        return -1;
    }
    // The variable's value lies in the environment, ended by its NUL.
    const char* interpreter = comspec->data();
    Text line;
    if (!cmd_interpreter_line(line, *comspec, command, argument)) return -1;
    std::fflush(stdout);
    std::fflush(stderr);
    return spawn_and_wait(interpreter, line);
}

void platform_exit(int status) {
    std::fflush(nullptr);
    std::exit(status & 0xFF);
}
