// The host layer for Windows, which keeps DOS's conventions: drive letters,
// "\" paths, a file system blind to case, COMSPEC started with "/c", text
// streams that write CR LF. Only services declared in platform.h and the
// helpers they need live here; everything else in this file is local.
#include "platform/platform.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

// cmd.exe takes a word in double quotes literally, but for these: a double
// quote ends the quotes, "%" still expands variables, and a line break ends
// the command. Such a path cannot be handed to it as it is.
bool quotable(std::string_view word) { return word.find_first_of("\"%\r\n") == std::string_view::npos; }

bool needs_quotes(std::string_view word) {
    return word.empty() || word.find_first_of(" \t&|<>^()@,;=!'+`~[]{}") != std::string_view::npos;
}

// The command line of the interpreter: its own name, "/c" and the command
// text. A text that begins with a double quote is put in one more pair,
// which cmd.exe strips again; otherwise it would strip the text's own.
std::string interpreter_line(const std::string& interpreter, const std::string& text) {
    bool wrap = !text.empty() && text[0] == '"';
    std::string line(1, '"');
    line.append(interpreter).append("\" /c ");
    if (wrap) line.push_back('"');
    line.append(text);
    if (wrap) line.push_back('"');
    return line;
}

HANDLE open_existing(const wchar_t* path) {
    return CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Opens a file for reading. A path of MAX_PATH characters or more is made
// whole ("..", "/" resolved) and given the "\\?\" prefix, under which
// Windows takes paths of any length, rather than being refused.
HANDLE open_for_reading(const std::string& path) {
    int n = MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, nullptr, 0);
    if (n <= 0) return INVALID_HANDLE_VALUE;
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide.data(), n);
    if (path.size() < MAX_PATH) return open_existing(wide.c_str());
    DWORD full_size = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (full_size == 0) return INVALID_HANDLE_VALUE;
    std::wstring full(full_size, L'\0');
    full.resize(GetFullPathNameW(wide.c_str(), full_size, full.data(), nullptr));
    bool unc = full.rfind(L"\\\\", 0) == 0;  // \\server\share\... takes \\?\UNC\server\...
    std::wstring prefixed = unc ? L"\\\\?\\UNC" + full.substr(1) : L"\\\\?\\" + full;
    return open_existing(prefixed.c_str());
}

int spawn_and_wait(const std::string& interpreter, const std::string& text) {
    std::string line = interpreter_line(interpreter, text);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(interpreter.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                        nullptr, &startup, &process)) {
        return -1;
    }
    // The interpreter and the pager get the console's Ctrl-C; HELP waits
    // for them and ends with its own status.
    SetConsoleCtrlHandler(nullptr, TRUE);
    WaitForSingleObject(process.hProcess, INFINITE);
    SetConsoleCtrlHandler(nullptr, FALSE);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return 0;
}

}  // namespace

std::optional<std::string> platform_getenv(std::string_view name) {
    // The host's own lookup, which ignores case as Windows does (ComSpec).
    std::string key(name);
    std::string value(256, '\0');
    for (;;) {
        SetLastError(ERROR_SUCCESS);
        DWORD n = GetEnvironmentVariableA(key.c_str(), value.data(), static_cast<DWORD>(value.size()));
        if (n == 0) {
            if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
            return std::string();
        }
        if (n < value.size()) {
            value.resize(n);
            return value;
        }
        value.resize(n);  // n is the size needed, terminator included
    }
}

std::string platform_program_path(std::string_view) {
    // The loader's record of the program file, as DOS's argument 0.
    std::string path(MAX_PATH, '\0');
    for (;;) {
        DWORD n = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n < path.size()) {
            path.resize(n);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

// Windows takes "\" paths and ignores case itself.
std::string platform_host_path(std::string_view dos_path) { return std::string(dos_path); }

bool platform_text_open(TextFile& file, std::string_view path) {
    file = TextFile{};
    // Opened in binary: the reader drops the carriage returns itself, so that
    // a lone one vanishes too.
    HANDLE h = open_for_reading(std::string(path));
    if (h == INVALID_HANDLE_VALUE) return false;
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
    // The C runtime's streams are in text mode: a line feed goes out as CR LF.
    std::fwrite(text.data(), 1, text.size(), stream == Stream::Output ? stdout : stderr);
}

std::string platform_quote_word(std::string_view word) {
    if (!needs_quotes(word)) return std::string(word);
    // cmd.exe passes the quotes on; the program's C runtime then reads a
    // backslash before the closing quote as escaping it, unless doubled.
    std::size_t trailing = word.size() - (word.find_last_not_of('\\') + 1);
    std::string quoted(1, '"');
    quoted.append(word).append(trailing, '\\').push_back('"');
    return quoted;
}

int platform_run_command(std::string_view command, std::string_view argument) {
    try {
        std::optional<std::string> comspec = platform_getenv("COMSPEC");
        if (!comspec || !platform_command_fits(command, argument) || !quotable(argument)) return -1;
        std::string text = std::string(command) + ' ' + platform_quote_word(argument);
        std::fflush(stdout);
        std::fflush(stderr);
        return spawn_and_wait(*comspec, text);
    } catch (const std::bad_alloc&) {
        return -1;  // no memory for the command text
    }
}

void platform_exit(int status) {
    std::fflush(nullptr);
    std::exit(status & 0xFF);
}
