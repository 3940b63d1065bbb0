// VHELP.EXE, the command of the Windows package: runs bin\help.exe of the
// folder it lies in with its own command line as it received it, the
// language of the help texts and the catalogs of that folder, and ends with
// HELP's status. A program rather than a batch file, so that no character
// of a topic, of LANG or of the folder's path is ever read by cmd.exe a
// second time: a caret, "&", ">", "%", "!" and quotes reach HELP as the
// caller's shell left them, and nothing but HELP runs.
//
// The language: LANG when it is set, as its letters before "_", ".", "@"
// or "-" (fr_FR.UTF-8 and FR are French); when it is not, the user's
// Windows locale (LocaleName of HKCU\Control Panel\International, such as
// de-DE); each only when the folder has help in it (HELP\INDEX.DE), else
// English. A LANG of anything but letters there (wildcards, quotes) is
// English too.
#include <windows.h>

#include <cstddef>
#include <cwchar>
#include <initializer_list>

namespace {

// The longest command line Windows hands a program, and so the longest
// path of the folder and line for HELP that are worth building.
constexpr std::size_t kLongestLine = 32768;
wchar_t folder[kLongestLine];   // this program's folder, with its "\"
wchar_t line[kLongestLine];     // HELP's command line
wchar_t program[kLongestLine];  // bin\help.exe of the folder
wchar_t probe[kLongestLine];    // a file of the folder looked for
wchar_t catalogs[kLongestLine]; // NLS of the folder

// The longest language code looked at: HELP's extensions have three
// letters at most.
constexpr std::size_t kLongestCode = 8;

// What follows the program's own name on its command line, read as the
// loader reads the name: up to the next quote when it begins with one,
// else up to the first blank.
const wchar_t* after_program_name(const wchar_t* text) {
    if (*text == L'"') {
        ++text;
        while (*text != L'\0' && *text != L'"') ++text;
        if (*text == L'"') ++text;
    } else {
        while (*text != L'\0' && *text != L' ' && *text != L'\t') ++text;
    }
    return text;
}

// Appends `text` to `to` (of kLongestLine characters) at `*length`; false
// when it would not fit.
bool append(wchar_t* to, std::size_t& length, const wchar_t* text) {
    std::size_t n = std::wcslen(text);
    if (length + n >= kLongestLine) return false;
    std::wmemcpy(to + length, text, n + 1);
    length += n;
    return true;
}

bool is_file(const wchar_t* path) {
    DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// The language code of a setting (its letters before "_", ".", "@" or "-",
// in capitals) in `code`, when the folder has an index in it; else false.
// Anything but the letters A to Z before those marks gives no code.
bool installed_code(const wchar_t* setting, wchar_t (&code)[kLongestCode + 1]) {
    std::size_t n = 0;
    for (; setting[n] != L'\0' && std::wcschr(L"_.@-", setting[n]) == nullptr; ++n) {
        wchar_t c = setting[n];
        if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
        if (c < L'A' || c > L'Z' || n == kLongestCode) return false;
        code[n] = c;
    }
    code[n] = L'\0';
    if (n == 0) return false;
    std::size_t length = 0;
    probe[0] = L'\0';
    return append(probe, length, folder) && append(probe, length, L"HELP\\INDEX.") &&
           append(probe, length, code) && is_file(probe);
}

// The user's Windows locale, such as "de-DE", in `locale`; false when it is
// not recorded.
bool user_locale(wchar_t (&locale)[LOCALE_NAME_MAX_LENGTH]) {
    DWORD size = sizeof locale;
    return RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\International", L"LocaleName", RRF_RT_REG_SZ,
                        nullptr, locale, &size) == ERROR_SUCCESS;
}

// The language HELP is given in LANG.
void choose_language() {
    wchar_t code[kLongestCode + 1] = L"EN";
    wchar_t setting[kLongestCode * 4 + 1];
    SetLastError(ERROR_SUCCESS);
    DWORD n = GetEnvironmentVariableW(L"LANG", setting, sizeof setting / sizeof setting[0]);
    if (n > 0 && n < sizeof setting / sizeof setting[0]) {
        if (!installed_code(setting, code)) std::wcscpy(code, L"EN");
    } else if (n == 0 && GetLastError() == ERROR_ENVVAR_NOT_FOUND) {
        wchar_t locale[LOCALE_NAME_MAX_LENGTH];
        if (!user_locale(locale) || !installed_code(locale, code)) std::wcscpy(code, L"EN");
    }
    SetEnvironmentVariableW(L"LANG", code);
}

// A line of VHELP's own on standard error: as characters to a console, in
// the console's code page elsewhere.
void say(const wchar_t* first, const wchar_t* second = L"", const wchar_t* third = L"") {
    HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    for (const wchar_t* text : {L"VHELP: ", first, second, third, L"\r\n"}) {
        DWORD written = 0;
        auto length = static_cast<DWORD>(std::wcslen(text));
        if (GetConsoleMode(err, &mode)) {
            WriteConsoleW(err, text, length, &written, nullptr);
            continue;
        }
        char bytes[kLongestLine];
        int n = WideCharToMultiByte(CP_OEMCP, 0, text, static_cast<int>(length), bytes, sizeof bytes, nullptr,
                                    nullptr);
        if (n > 0) WriteFile(err, bytes, static_cast<DWORD>(n), &written, nullptr);
    }
}

}  // namespace

int main() {
    DWORD n = GetModuleFileNameW(nullptr, folder, kLongestLine);
    if (n == 0 || n >= kLongestLine) {
        say(L"cannot tell the folder it lies in");
        return 2;
    }
    wchar_t* last = std::wcsrchr(folder, L'\\');
    if (last == nullptr) {
        say(L"cannot tell the folder it lies in: ", folder);
        return 2;
    }
    last[1] = L'\0';
    // NLSPATH separates its folders by ";": the catalogs' folder would be
    // cut there, and its second half read from the current folder.
    if (std::wcschr(folder, L';') != nullptr) {
        say(L"its folder's path holds a ';', which separates the folders of HELP's catalogs: ", folder);
        say(L"move the folder to a path without one.");
        return 2;
    }

    std::size_t length = 0;
    program[0] = L'\0';
    std::size_t catalogs_length = 0;
    catalogs[0] = L'\0';
    if (!append(program, length, folder) || !append(program, length, L"bin\\help.exe") ||
        !append(catalogs, catalogs_length, folder) || !append(catalogs, catalogs_length, L"NLS")) {
        say(L"the path of its folder is too long");
        return 2;
    }
    SetEnvironmentVariableW(L"NLSPATH", catalogs);
    choose_language();

    // HELP's command line: its program in quotes (no path holds a quote),
    // then this one's command line after its own name, unchanged.
    length = 0;
    line[0] = L'\0';
    if (!append(line, length, L"\"") || !append(line, length, program) || !append(line, length, L"\"") ||
        !append(line, length, after_program_name(GetCommandLineW()))) {
        say(L"the command line is too long");
        return 2;
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program, line, nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
        say(L"cannot run ", program, is_file(program) ? L"" : L": it is missing");
        return 2;
    }
    // Ctrl-C is HELP's and its pager's to handle; VHELP waits for them and
    // ends with HELP's status.
    SetConsoleCtrlHandler(nullptr, TRUE);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 2;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}
