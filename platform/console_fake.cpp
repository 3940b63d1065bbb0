// The fake console of the pager's unit tests (console_fake.h): what a
// host's console does, over memory.
#include "platform/console_fake.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace {

// A space (20h) in the low byte under colours 07h in the high byte, grey on black.
constexpr std::uint16_t kBlank = 0x0720;
constexpr std::uint16_t kEscape = 0x011B;

struct Input {
    std::string content;
    InputKind kind = InputKind::File;
    std::size_t at = 0;
};

ConsoleSize size;
std::vector<std::uint16_t> cells;
std::vector<std::uint16_t> keys;
// Index into `keys` of the next one to hand on.
std::size_t keys_given = 0;
std::vector<std::string> screens;
std::map<std::string, std::string> files;
std::map<int, Input> inputs;  // by handle
// console_open counts up from here and overwrites whatever `inputs` holds under the number, so a
// handle set through fake_console_input should stay below it.
int next_handle = 5;
int open_files = 0;
std::vector<std::string> listing;
std::size_t read_limit = 0;

}  // namespace

void fake_console_reset(int rows, int columns) {
    size = {rows, columns};
    cells.assign(static_cast<std::size_t>(rows * columns), kBlank);
    keys.clear();
    keys_given = 0;
    screens.clear();
    files.clear();
    inputs.clear();
    next_handle = 5;
    open_files = 0;
    read_limit = 0;
}

void fake_console_read_limit(std::size_t bytes) { read_limit = bytes; }

void fake_console_keys(const std::vector<std::uint16_t>& given) {
    keys = given;
    keys_given = 0;
}

void fake_console_add(const std::string& path, const std::string& content) { files[path] = content; }

void fake_console_input(int handle, const std::string& content, InputKind kind) { inputs[handle] = {content, kind, 0}; }

std::string fake_console_screen() {
    std::string text;
    for (int row = 0; row < size.rows; ++row) {
        std::string line;
        bool marked = false;
        // Only cells equal to kBlank are trimmed from the right: a space in other colours is kept
        // and shows between the braces.
        int end = size.columns;
        auto at = [&](int column) { return cells[static_cast<std::size_t>(row * size.columns + column)]; };
        while (end > 0 && at(end - 1) == kBlank) --end;
        for (int column = 0; column < end; ++column) {
            bool plain = (at(column) >> 8) == 0x07;
            // `marked` tells whether a "{" is open. It must flip when a grey cell meets an open
            // run or a coloured cell meets none: cells a, b, c with colours 07h, 70h, 07h give
            // "a{b}c".
            if (plain == marked) {
                marked = !marked;
                line += marked ? "{" : "}";
            }
            line += static_cast<char>(at(column) & 0xFF);
        }
        // A run that reaches the end of the row is closed here, so braces balance within each
        // line.
        if (marked) line += "}";
        text += line + "\n";
    }
    return text;
}

const std::vector<std::string>& fake_console_screens() { return screens; }

int fake_console_open_files() { return open_files; }

ConsoleSize console_size() { return size; }

bool console_is_output() { return true; }

std::uint16_t console_key() {
    // Kept before the key is handed on, so entry 0 is the screen before any key took effect and
    // entry n the one after n keys.
    screens.push_back(fake_console_screen());
    return keys_given < keys.size() ? keys[keys_given++] : kEscape;
}

void console_write(std::string_view) {}

void console_show(int at, const std::uint16_t* shown, int count) {
    // Nothing is clipped: `at` + `count` must stay within rows * columns.
    std::copy(shown, shown + count, cells.begin() + at);
}

std::uint8_t console_colours() { return 0x07; }

void console_cursor(int, int) {}

InputKind console_input_kind(int handle) {
    // Looked up with find, as indexing would create an entry for an unknown handle.
    auto input = inputs.find(handle);
    return input == inputs.end() ? InputKind::Device : input->second.kind;
}

int console_open(const char* path) {
    auto file = files.find(path);
    if (file == files.end()) return -1;
    int handle = next_handle++;
    // The handle gets its own copy and position, so a later fake_console_add to the same path
    // leaves it unchanged.
    inputs[handle] = {file->second, InputKind::File, 0};
    ++open_files;
    return handle;
}

void console_close(int handle) {
    // Counts down only when the handle was known, so a second close of it changes nothing.
    if (inputs.erase(handle) != 0) --open_files;
}

std::size_t console_read(int handle, unsigned char* buffer, std::size_t count) {
    Input& input = inputs[handle];
    if (read_limit != 0) count = std::min(count, read_limit);
    // The inner min keeps the subtraction from wrapping when a seek went past the end: of 10
    // bytes, position 8 leaves 2 and position 12 leaves 0.
    std::size_t n = std::min(count, input.content.size() - std::min(input.at, input.content.size()));
    std::memcpy(buffer, input.content.data() + input.at, n);
    input.at += n;
    return n;
}

std::uint32_t console_seek(int handle, std::uint32_t offset, bool to_end) {
    Input& input = inputs[handle];
    input.at = to_end ? input.content.size() + offset : offset;
    return static_cast<std::uint32_t>(input.at);
}

bool console_list(const char* pattern, bool first, char (&name)[13]) {
    // A pattern of the pager's: a folder, "*" and the extension.
    if (first) {
        // The first call gathers all the matches; each call, this one included, then takes one
        // from the front.
        listing.clear();
        std::string p = pattern;
        std::size_t star = p.rfind('*');
        // "C:\HELP\*.EN" splits into the folder "C:\HELP\" and the extension ".EN"; both are
        // compared with case.
        std::string folder = p.substr(0, star), extension = p.substr(star + 1);
        for (const auto& [path, content] : files) {
            // A further backslash after the folder means the file lies in a subfolder.
            if (path.compare(0, folder.size(), folder) != 0 || path.find('\\', folder.size()) != std::string::npos) {
                continue;
            }
            std::string file = path.substr(folder.size());
            if (file.size() > extension.size() && file.compare(file.size() - extension.size(), extension.size(), extension) == 0) {
                listing.push_back(file);
            }
        }
    }
    if (listing.empty()) return false;
    // Twelve characters hold a full 8.3 name; strncpy adds no NUL when it fills them all, hence
    // the next line.
    std::strncpy(name, listing.front().c_str(), 12);
    name[12] = '\0';
    listing.erase(listing.begin());
    return true;
}
