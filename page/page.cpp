// The PAGE command's driver, the whole of PAGE as the user sees it:
// arguments, the catalog, the usage screen, the line for a file that cannot
// be opened, and the text shown a screen at a time or copied whole. What it
// asks of the console is the DOS host's (platform/dos/console.h).
#include "page/page.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>

#include "catalog/catalog.h"
#include "catalog/usage.h"
#include "page/pager.h"
#include "platform/dos/console.h"
#include "platform/platform.h"

namespace {

constexpr char kCtrlZ = 0x1A;

constexpr UsageLine kUsage[] = {
    {"PAGE: ", 0, "Display a text file a screen at a time", "\n"},
    {"", 1, "Usage:", "\n"},
    {"  PAGE [", 2, "file", "]\n"},
    {"  ", 3, "command", " | PAGE\n"},
    {"", 4, "Keys:", "\n"},
    {"  ", 5, "Space, PgDn: the next screen; Enter, Down: the next line", "\n"},
    {"  ", 6, "B, PgUp: the screen before; Up: the line before", "\n"},
    {"  ", 8, "Home: the start; End: the last screen", "\n"},
    {"  ", 9, "/, a text and Enter: the next line holding it; N: the next one", "\n"},
    {"  ", 10, "Tab, Shift+Tab: the next or previous link; Enter: open it", "\n"},
    {"  ", 11, "Backspace: back to the file before", "\n"},
    {"  ", 7, "Q, Esc, Ctrl+C: quit", "\n"},
};

// The text being read, a block at a time, whatever its size. Made when
// PAGE runs: its handle's -1 would put its whole block into the image.
std::optional<TextFile> input;

// Written piece by piece, so that it needs no memory.
void not_found(int catalog_id, std::string_view name) {
    platform_write(Stream::Error, "PAGE: ");
    platform_write(Stream::Error, name);
    platform_write(Stream::Error, ": ");
    platform_write(Stream::Error, catalog_get(catalog_id, 1, 1, "File not found"));
    platform_write(Stream::Error, "\n");
}

PagerTexts pager_texts(int catalog_id) {
    return {catalog_get(catalog_id, 1, 0, "Space next, B back, / find, Tab link, Q quit"),
            catalog_get(catalog_id, 1, 2, "End"), catalog_get(catalog_id, 1, 3, "Not found:"), {}};
}

// A help file that is not there: the index of its folder, with its
// extension, shown under a line that names the topic. False when the
// folder holds no such index.
bool show_index_for(int catalog_id, std::string_view path) {
    std::size_t folder = path.find_last_of("\\:");
    folder = folder == std::string_view::npos ? 0 : folder + 1;
    std::string_view name = path.substr(folder);
    std::size_t dot = name.find('.');
    std::string_view extension = dot == std::string_view::npos ? std::string_view() : name.substr(dot);
    name = name.substr(0, dot);
    char index[128];
    constexpr std::string_view kIndex = "INDEX";
    if (folder + kIndex.size() + extension.size() >= sizeof index) return false;
    std::memcpy(index, path.data(), folder);
    std::memcpy(index + folder, kIndex.data(), kIndex.size());
    std::memcpy(index + folder + kIndex.size(), extension.data(), extension.size());
    std::size_t length = folder + kIndex.size() + extension.size();
    index[length] = '\0';
    int handle = console_open(index);
    if (handle < 0) return false;
    char message[80];
    std::string_view no_help = catalog_get(catalog_id, 1, 4, "There is no help for");
    std::size_t n = std::min(no_help.size(), sizeof message - 1);
    std::memcpy(message, no_help.data(), n);
    message[n++] = ' ';
    std::size_t name_length = std::min(name.size(), sizeof message - n);
    std::memcpy(message + n, name.data(), name_length);
    PagerTexts texts = pager_texts(catalog_id);
    texts.first_message = {message, n + name_length};
    pager_run(handle, {index, length}, texts);
    console_close(handle);
    return true;
}

// To a file or another device: every byte up to the first Ctrl-Z, as it is.
void copy() {
    while (platform_text_fill(*input)) {
        std::string_view block(reinterpret_cast<const char*>(input->buffer.data()), input->len);
        std::size_t end = block.find(kCtrlZ);
        console_write(block.substr(0, end));
        if (end != std::string_view::npos) return;
    }
}

int run(int catalog_id, std::span<const char* const> args) {
    std::span<const char* const> words = args.empty() ? args : args.subspan(1);
    if (std::optional<int> status = usage_if_asked(catalog_id, kUsage, words)) return *status;
    input.emplace();
    bool to_screen = console_is_output();
    if (words.empty()) {
        input->handle = 0;
    } else if (!platform_text_open(*input, words[0])) {
        if (to_screen && show_index_for(catalog_id, words[0])) return 1;
        not_found(catalog_id, words[0]);
        return 1;
    }
    if (to_screen) {
        if (!pager_run(static_cast<int>(input->handle), words.empty() ? std::string_view() : words[0],
                       pager_texts(catalog_id))) {
            copy();
        }
    } else {
        copy();
    }
    if (!words.empty()) platform_text_close(*input);
    return 0;
}

}  // namespace

int page_run(std::span<const char* const> args) {
    // Opened before anything is printed, so that every text is localized.
    int catalog_id = catalog_open("page");
    int status = run(catalog_id, args);
    catalog_close(catalog_id);
    return status;
}
