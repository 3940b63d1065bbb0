// The PAGE command's driver, the whole of PAGE as the user sees it:
// arguments, the catalog, the usage screen, the line for a file that cannot
// be opened, and the text shown a screen at a time or copied whole. What it
// asks of the console is the host's (platform/console.h).
#include "page/page.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "catalog/catalog.h"
#include "catalog/texts.h"
#include "catalog/usage.h"
#include "page/page_texts.h"
#include "platform/console.h"
#include "platform/platform.h"

namespace {

constexpr char kCtrlC = 0x03;
constexpr char kCtrlZ = 0x1A;
constexpr char kEscape = 0x1B;
constexpr int kTabStops = 8;

// The text being read, a block at a time, whatever its size. Made when
// PAGE runs: its handle's -1 would put its whole block into the image.
std::optional<TextFile> input;

// The console as PAGE fills it: the rows the screen may still show before
// the prompt, the column of the row being written, and the bytes on their
// way to it.
struct Screen {
    ConsoleSize size;
    std::string_view prompt;  // cut to one row, so that erasing it is sure
    int rows_left = 0;
    int column = 0;
    // The row before filled the screen's width, and the console moved to
    // the next row by itself: a line end right after it ends no other row.
    bool wrapped = false;
    bool quit = false;  // a key ended the paging
    char pending[128];
    std::size_t used = 0;
};

Screen screen;

// Written piece by piece, so that it needs no memory.
void not_found(int catalog_id, std::string_view name) {
    const NameLine& line = page_texts::not_found;
    platform_write(Stream::Error, line.before);
    platform_write(Stream::Error, name);
    platform_write(Stream::Error, line.middle);
    platform_write(Stream::Error, catalog_text(catalog_id, line.text));
    platform_write(Stream::Error, line.after);
}

void flush() {
    console_write({screen.pending, screen.used});
    screen.used = 0;
}

void emit(char c) {
    if (screen.used == sizeof screen.pending) flush();
    screen.pending[screen.used++] = c;
}

// The prompt on the row where the text would go on, until a key says how:
// Space a screen more, Enter a row more, Q, Esc or Ctrl-C no more. The
// prompt is then erased, and the text goes on in its place. False when the
// paging ends.
bool ask() {
    flush();
    console_write(screen.prompt);
    for (;;) {
        char key = console_key();
        if (key == ' ') {
            screen.rows_left = std::max(screen.size.rows - 1, 1);
        } else if (key == '\r') {
            screen.rows_left = 1;
        } else if (key == 'q' || key == 'Q' || key == kEscape || key == kCtrlC) {
            screen.quit = true;
        } else {
            continue;
        }
        break;
    }
    emit('\r');
    for (std::size_t i = 0; i < screen.prompt.size(); ++i) emit(' ');
    emit('\r');
    flush();
    return !screen.quit;
}

// Before anything goes on a new row: the prompt, once the screen is full.
// Asked only when there is more to show, so that the last screen has none.
bool room_for_row() { return screen.column != 0 || screen.rows_left != 0 || ask(); }

void end_row() {
    screen.column = 0;
    --screen.rows_left;
}

bool put_cell(char c) {
    if (!room_for_row()) return false;
    screen.wrapped = false;
    emit(c);
    if (++screen.column == screen.size.columns) {
        end_row();
        screen.wrapped = true;
    }
    return true;
}

bool line_end() {
    if (screen.wrapped) {
        screen.wrapped = false;
        return true;
    }
    if (!room_for_row()) return false;
    emit('\r');
    emit('\n');
    end_row();
    return true;
}

// A tab goes on to the next multiple of 8 columns, or to the row's end.
bool tab() {
    int cells = std::min(kTabStops - screen.column % kTabStops, screen.size.columns - screen.column);
    for (int i = 0; i < cells; ++i) {
        if (!put_cell(' ')) return false;
    }
    return true;
}

// A backspace goes back a cell within its row, as the console moves.
void back_space() {
    if (screen.column == 0) return;
    emit('\b');
    --screen.column;
}

// One byte of the text: LF ends a line (a CR before it, or anywhere, is
// dropped); as the console shows them, a bell takes no cell, a backspace
// goes back one, and every other byte takes one.
bool show_byte(unsigned char c) {
    switch (c) {
    case '\r':
        return true;
    case '\n':
        return line_end();
    case '\t':
        return tab();
    case '\a':
        emit('\a');
        return true;
    case '\b':
        back_space();
        return true;
    default:
        return put_cell(static_cast<char>(c));
    }
}

void show(int catalog_id) {
    screen.size = console_size();
    screen.size.rows = std::max(screen.size.rows, 1);
    screen.size.columns = std::max(screen.size.columns, 2);
    // A catalog's prompt stops at its first byte that the console obeys
    // rather than shows (a bell, a backspace, a tab, a line end), which
    // would move the cursor where erasing it does not reach.
    std::string_view prompt = catalog_text(catalog_id, page_texts::prompt);
    prompt = prompt.substr(0, prompt.find_first_of("\a\b\t\n\r"));
    screen.prompt = prompt.substr(0, static_cast<std::size_t>(screen.size.columns - 1));
    screen.rows_left = std::max(screen.size.rows - 1, 1);
    bool more = true;
    while (more && platform_text_fill(*input)) {
        for (std::size_t i = 0; i < input->len && more; ++i) {
            unsigned char c = input->buffer[i];
            more = c != kCtrlZ && show_byte(c);
        }
    }
    // The shell's prompt starts a row of its own after a last line that has
    // no line end.
    if (!screen.quit && screen.column != 0) {
        emit('\r');
        emit('\n');
    }
    flush();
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
    if (std::optional<int> status = usage_if_asked(catalog_id, page_texts::usage, words)) return *status;
    input.emplace();
    if (words.empty()) {
        console_standard_input(*input);
    } else if (!platform_text_open(*input, words[0])) {
        not_found(catalog_id, words[0]);
        return 1;
    }
    if (console_is_output()) {
        show(catalog_id);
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
