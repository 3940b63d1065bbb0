// The pager: a text read a block at a time where it is shown or searched,
// rows laid out from the offset of the screen's first row, the screen's
// cells written whole, and the keys that move the offset. Going back needs
// no index of lines: the line before an offset is found by reading back to
// the line feed before it, and its rows by laying it out again.
#include "page/pager.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "platform/console.h"

namespace {

using namespace std::literals;
using u8 = std::uint8_t;
using u16 = std::uint16_t;
using u32 = std::uint32_t;

constexpr u32 kNone = 0xFFFFFFFF;
constexpr u32 kBlockSize = 2048;
constexpr int kBlocks = 6;
constexpr int kMaxRows = 64;  // a power of two: the ring of row starts
constexpr int kMaxColumns = 132;
constexpr int kTabStops = 8;
// A line longer than this is taken, going back, as starting this far back.
constexpr u32 kLongestLineBack = 16384;
// Of a line, what is looked at for links.
constexpr int kLinkScan = 160;
constexpr int kLineLinks = 12;
constexpr int kHistory = 10;
constexpr int kPathSize = 96;
constexpr int kTermSize = 40;
constexpr std::size_t kListingSize = 2048;

constexpr u8 kCtrlC = 0x03;
constexpr u8 kBackspace = 0x08;
constexpr u8 kTab = 0x09;
constexpr u8 kEnter = 0x0D;
constexpr u8 kCtrlZ = 0x1A;
constexpr u8 kEscape = 0x1B;

// Scan codes of the keys that have no character.
constexpr u8 kShiftTab = 0x0F;
constexpr u8 kHome = 0x47;
constexpr u8 kUp = 0x48;
constexpr u8 kPageUp = 0x49;
constexpr u8 kEnd = 0x4F;
constexpr u8 kDown = 0x50;
constexpr u8 kPageDown = 0x51;

// The name of an index, whose topic lines are links, and the headings of a
// help file's line of related topics in every shipped language, in the
// bytes of the language's code page in the DOS tree ("\x82" is an e with an
// acute accent in 437 and 850, "\xBE" a z with a dot above in 852): the
// names after them are links. One string of headings, each ended by a NUL,
// costs PAGE.EXE fewer bytes than a table of views.
constexpr std::string_view kIndex = "INDEX";
constexpr char kSeeAlso[] =
    "See also:\0Siehe auch:\0Voir aussi :\0Vea tambi\x82n:\0Vedi anche:\0Zie ook:\0Veja tamb\x82m:\0Zobacz te\xBE:\0";

struct Block {
    u32 start = 0;
    u32 length = 0;  // 0: holds nothing
};

struct Place {
    char path[kPathSize];
    u32 top;
    u32 mark;
    u32 mark_length;
};

struct Link {
    u32 at;
    u32 length;
};

// What the pager takes from the heap: its blocks of the text, the names of
// the folder's files, the files before.
struct Memory {
    unsigned char data[kBlocks][kBlockSize];
    char listing[kListingSize];
    Place history[kHistory];
};

std::unique_ptr<Memory> memory;

// The text: a file read at any offset, or a device read on from its start.
struct Reader {
    int handle = 0;
    bool seekable = false;
    u32 end = 0;  // the text's end as far as known: a file's length, the first Ctrl-Z read
    u32 next = 0;  // a device's: the offset of the next byte it gives
    Block blocks[kBlocks];
    int last = 0;
    int victim = 0;
};

constinit Reader reader;

// The block's bytes up to the first Ctrl-Z, which ends the text.
void cut_at_ctrl_z(int i) {
    Block& b = reader.blocks[i];
    if (const void* z = std::memchr(memory->data[i], kCtrlZ, b.length)) {
        b.length = static_cast<u32>(static_cast<const unsigned char*>(z) - memory->data[i]);
        reader.end = std::min(reader.end, b.start + b.length);
    }
}

int held(u32 at) {
    for (int i = 0; i < kBlocks; ++i) {
        if (at - reader.blocks[i].start < reader.blocks[i].length) return reader.last = i;
    }
    return -1;
}

// Reads on into block `i` behind what it holds: how many bytes came.
u32 read_more(int i) {
    Block& b = reader.blocks[i];
    u32 n = static_cast<u32>(console_read(reader.handle, memory->data[i] + b.length, kBlockSize - b.length));
    b.length += n;
    cut_at_ctrl_z(i);
    return n;
}

// The block read longest ago, made the one that starts at `start`.
int take_victim(u32 start) {
    int i = reader.victim;
    reader.victim = (i + 1) % kBlocks;
    reader.blocks[i] = {start, 0};
    return i;
}

// The block that holds the byte at `at`, read when none does; -1 past the
// text's end, and before what a device still holds.
int locate(u32 at) {
    const Block& b = reader.blocks[reader.last];
    if (at - b.start < b.length) return reader.last;
    if (at >= reader.end) return -1;
    int i = held(at);
    if (i >= 0) return i;
    if (reader.seekable) {
        u32 start = at & ~(kBlockSize - 1);
        i = take_victim(start);
        console_seek(reader.handle, start);
        read_more(i);
        if (at - start < reader.blocks[i].length) return reader.last = i;
        // A read that ended early: the text ends there.
        reader.end = std::min(reader.end, start + reader.blocks[i].length);
        return -1;
    }
    // A device gives what it has, CON a line at a time: its bytes gather in
    // the newest block until it is full, so that the blocks hold as much of
    // the text before as they can.
    while (at >= reader.next) {
        i = (reader.victim + kBlocks - 1) % kBlocks;
        u32 length = reader.blocks[i].length;
        if (length == 0 || length == kBlockSize) i = take_victim(reader.next);
        bool more = read_more(i) != 0;
        reader.next = reader.blocks[i].start + reader.blocks[i].length;
        if (!more || reader.end != kNone) {
            reader.end = std::min(reader.end, reader.next);
            if (at >= reader.end) return -1;
        }
    }
    return held(at);
}

[[gnu::noinline]] int byte_at(u32 at) {
    int i = locate(at);
    return i < 0 ? -1 : memory->data[i][at - reader.blocks[i].start];
}

bool ended_at(u32 at) { return locate(at) < 0; }

// The text's end, found: the last block read, which may hold a Ctrl-Z.
u32 known_end() {
    while (reader.end != 0 && ended_at(reader.end - 1)) {
    }
    return reader.end;
}

// The screen, the place shown and what is marked on it.
struct View {
    int rows = 0;
    int columns = 0;
    int text_rows = 0;
    u32 top = 0;
    u32 bottom = 0;  // the offset after the screen's last row
    int rows_shown = 0;
    bool at_end = false;
    u32 mark = 0;
    u32 mark_length = 0;
    bool mark_is_link = false;
    u8 colours = 0;
    u8 marked = 0;
    u16 cells[kMaxColumns] = {};
};

constinit View view;

// Lays out the row that starts at `at` into the view's cells (which the
// next screen drawn fills again when a row is only measured): a byte a
// cell, a tab to the next stop, a line feed the row's end, carriage returns
// left out. A row as wide as the screen takes the line end after it.
// Returns where the next row starts.
u32 lay_out_row(u32 at) {
    int column = 0;
    int columns = view.columns;
    u16 plain = static_cast<u16>(view.colours << 8);
    u16 marked = static_cast<u16>(view.marked << 8);
    u32 mark = view.mark;
    u32 mark_length = view.mark_length;
    bool full = false;
    for (;;) {
        int i = locate(at);
        if (i < 0) break;
        const unsigned char* block = memory->data[i];
        u32 start = reader.blocks[i].start;
        u32 k = at - start;
        u32 length = reader.blocks[i].length;
        while (k < length) {
            // Most bytes are printable and unmarked: those, up to the row's
            // end or the block's, take a cell each in one quick pass.
            u32 span = std::min(length - k, static_cast<u32>(columns - column));
            u32 first = start + k;
            if (mark >= first + span || mark + mark_length <= first) {
                const unsigned char* from = block + k;
                const unsigned char* p = from;
                const unsigned char* stop = from + span;
                u16* cell = view.cells + column;
                while (p != stop && *p >= 0x20) *cell++ = static_cast<u16>(*p++ | plain);
                u32 n = static_cast<u32>(p - from);
                k += n;
                column += static_cast<int>(n);
                if (column == columns) {
                    at = start + k;
                    full = true;
                    goto row_done;
                }
                if (k == length) break;
            }
            u8 c = block[k];
            u32 offset = start + k++;
            int cells = 1;
            if (c < 0x20) {
                if (c == '\n') {
                    at = start + k;
                    goto row_done;
                }
                if (c == '\r') continue;
                if (c == kTab) {
                    cells = std::min(kTabStops - column % kTabStops, columns - column);
                    c = ' ';
                }
            }
            u16 cell = static_cast<u16>(c | (offset - mark < mark_length ? marked : plain));
            for (int n = 0; n < cells; ++n) view.cells[column + n] = cell;
            column += cells;
            if (column == columns) {
                at = start + k;
                full = true;
                goto row_done;
            }
        }
        at = start + length;
    }
row_done:
    if (full) {
        for (;;) {
            int c = byte_at(at);
            if (c == '\r') {
                ++at;
                continue;
            }
            if (c == '\n') ++at;
            break;
        }
    }
    for (; column < columns; ++column) view.cells[column] = static_cast<u16>(' ' | plain);
    return at;
}

void show_cells(int row) { console_show(row * view.columns, view.cells, view.columns); }

void blank_cells() {
    for (int i = 0; i < view.columns; ++i) view.cells[i] = static_cast<u16>(' ' | view.colours << 8);
}

void draw() {
    u32 at = view.top;
    int row = 0;
    for (; row < view.text_rows && !ended_at(at); ++row) {
        at = lay_out_row(at);
        show_cells(row);
    }
    view.bottom = at;
    view.rows_shown = row;
    view.at_end = ended_at(at);
    blank_cells();
    for (; row < view.text_rows; ++row) show_cells(row);
}

// The start of the line that holds the byte at `at`.
u32 line_start_at(u32 at) {
    u32 limit = at > kLongestLineBack ? at - kLongestLineBack : 0;
    while (at > limit) {
        int i = locate(at - 1);
        if (i < 0) return at;
        const unsigned char* block = memory->data[i];
        u32 start = reader.blocks[i].start;
        u32 k = at - 1 - start;
        u32 low = limit > start ? limit - start : 0;
        for (;;) {
            if (block[k] == '\n') return start + k + 1;
            if (k == low) break;
            --k;
        }
        at = start + low;
    }
    return at;
}

// The start of the line after the one that holds `at`; kNone at the end.
u32 line_after(u32 at) {
    for (;; ++at) {
        int c = byte_at(at);
        if (c < 0) return kNone;
        if (c == '\n') return at + 1;
    }
}

// The row start `n` rows before the row that starts at `at` (or before the
// text's end), or the text's start.
u32 back_rows(u32 at, int n) {
    u32 starts[kMaxRows];
    while (n > 0 && at > 0) {
        u32 line = line_start_at(at - 1);
        unsigned count = 0;
        for (u32 s = line; s < at;) {
            starts[count++ % kMaxRows] = s;
            u32 next = lay_out_row(s);
            if (next == s) break;
            s = next;
        }
        if (count >= static_cast<unsigned>(n)) return starts[(count - static_cast<unsigned>(n)) % kMaxRows];
        n -= static_cast<int>(count);
        at = line;
    }
    return at;
}

[[gnu::noinline]] char fold(int c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); }

[[gnu::noinline]] bool same_letters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (fold(a[i]) != fold(b[i])) return false;
    }
    return true;
}

// The file shown: its path, its folder's length in it, and its extension
// with the dot.
struct Shown {
    char path[kPathSize] = {};
    std::size_t folder = 0;
    std::string_view extension;
    bool is_index = false;
    int handle = 0;
    bool opened_here = false;
};

constinit Shown shown;

// The listing of the folder's files of the extension, read once.
struct Listing {
    bool read = false;
    bool full = false;  // more names than it holds: every name counts
    std::size_t used = 0;
};

constinit Listing listing;

void read_listing() {
    listing.read = true;
    char pattern[kPathSize + 8];
    std::size_t n = shown.folder;
    std::memcpy(pattern, shown.path, n);
    pattern[n++] = '*';
    std::string_view extension = shown.extension.empty() ? "."sv : shown.extension;
    std::memcpy(pattern + n, extension.data(), extension.size());
    pattern[n + extension.size()] = '\0';
    char name[13];
    for (bool first = true; console_list(pattern, first, name); first = false) {
        std::size_t length = 0;
        while (name[length] != '\0' && name[length] != '.') ++length;
        if (listing.used + length + 1 > kListingSize) {
            listing.full = true;
            return;
        }
        std::memcpy(memory->listing + listing.used, name, length);
        listing.used += length;
        memory->listing[listing.used++] = '\0';
    }
}

bool listed(std::string_view name) {
    if (name.size() > 8) return false;
    if (!listing.read) read_listing();
    if (listing.full) return true;
    for (std::size_t at = 0; at < listing.used;) {
        std::string_view entry(memory->listing + at);
        if (same_letters(entry, name)) return true;
        at += entry.size() + 1;
    }
    return false;
}

bool name_character(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// The links of the line that starts at `line`, in reading order: the names
// after a "See also" heading, and in an index the name at the head of a
// topic line (two blanks, a name in capitals, a blank); each a link only
// when the folder holds its file.
int line_links(u32 line, Link (&links)[kLineLinks]) {
    if (shown.path[0] == '\0') return 0;
    char text[kLinkScan];
    std::size_t n = 0;
    for (; n < kLinkScan; ++n) {
        int c = byte_at(line + n);
        if (c < 0 || c == '\n' || c == '\r') break;
        text[n] = static_cast<char>(c);
    }
    std::size_t at = 0;
    bool index_line = shown.is_index && n > 3 && text[0] == ' ' && text[1] == ' ' && text[2] >= 'A' && text[2] <= 'Z';
    if (index_line) {
        at = 2;
    } else {
        for (const char* heading = kSeeAlso; *heading != '\0'; heading += std::strlen(heading) + 1) {
            std::size_t size = std::strlen(heading);
            if (n >= size && std::memcmp(text, heading, size) == 0) at = size;
        }
        if (at == 0) return 0;
    }
    int count = 0;
    while (at < n && count < kLineLinks) {
        std::size_t end = at;
        while (end < n && name_character(text[end])) ++end;
        if (end == at) {
            if (index_line) break;
            ++at;
            continue;
        }
        if (listed({text + at, end - at})) links[count++] = {line + static_cast<u32>(at), static_cast<u32>(end - at)};
        if (index_line) break;
        at = end;
    }
    return count;
}

// The first link that starts at `from` or after it.
bool next_link(u32 from, Link& found) {
    Link links[kLineLinks];
    for (u32 line = line_start_at(from); line != kNone; line = line_after(line)) {
        int n = line_links(line, links);
        for (int i = 0; i < n; ++i) {
            if (links[i].at >= from) {
                found = links[i];
                return true;
            }
        }
    }
    return false;
}

// The last link that starts before `before`.
bool previous_link(u32 before, Link& found) {
    Link links[kLineLinks];
    if (before == 0) return false;
    for (u32 line = line_start_at(before - 1);; line = line_start_at(line - 1)) {
        for (int i = line_links(line, links) - 1; i >= 0; --i) {
            if (links[i].at < before) {
                found = links[i];
                return true;
            }
        }
        if (line == 0) return false;
    }
}

// The text searched for, as typed.
char term[kTermSize];
std::size_t term_length = 0;

// The first offset from `from` where the term stands, letters compared
// without regard to case; kNone when it stands nowhere after it.
u32 find(u32 from) {
    if (term_length == 0 || from == kNone) return kNone;
    char first = fold(term[0]);
    for (u32 at = from;; ++at) {
        int c = byte_at(at);
        if (c < 0) return kNone;
        if (fold(c) != first) continue;
        std::size_t k = 1;
        while (k < term_length && fold(byte_at(at + k)) == fold(term[k])) ++k;
        if (k == term_length) return at;
    }
}

// The last row's text: the prompt, a message, or the search being typed.
char note[kMaxColumns];
int note_length = 0;

void note_add(std::string_view text) {
    for (char c : text) {
        if (note_length < view.columns - 1) note[note_length++] = c;
    }
}

void note_set(std::string_view first, std::string_view second) {
    note_length = 0;
    note_add(first);
    note_add(" "sv);
    note_add(second);
}

// Cut to the screen's width but a cell, where the cursor stands after it.
void show_last_row(std::string_view text) {
    blank_cells();
    int n = std::min(static_cast<int>(text.size()), view.columns - 1);
    for (int i = 0; i < n; ++i) view.cells[i] = static_cast<u16>(static_cast<u8>(text[i]) | view.colours << 8);
    show_cells(view.text_rows);
    console_cursor(view.text_rows, n);
}

// The prompt, in the last row's text: where the screen's end lies in the
// text, as a percentage of a file (the word for the end at its end), then
// the keys.
void prompt(const PagerTexts& texts) {
    note_length = 0;
    note_add("-- "sv);
    if (view.at_end) {
        note_add(texts.text[kPagerEnd]);
        note_add(" -- "sv);
    } else if (reader.seekable) {
        u32 end = std::max(reader.end, 1u);
        u32 percent = end > 0x1000000 ? view.bottom / (end / 100) : view.bottom * 100 / end;
        char digits[3];
        int d = 0;
        do {
            digits[d++] = static_cast<char>('0' + percent % 10);
            percent /= 10;
        } while (percent != 0 && d < 3);
        while (d > 0) note_add({&digits[--d], 1});
        note_add("% -- "sv);
    }
    note_add(texts.text[kPagerKeys]);
}

// Reads the text to search for on the last row: false when Esc left it
// or nothing was typed.
bool read_term() {
    char typed[kTermSize + 1];
    std::size_t length = 0;
    typed[0] = '/';
    for (;;) {
        show_last_row({typed, length + 1});
        u8 c = static_cast<u8>(console_key() & 0xFF);
        if (c == kEnter) break;
        if (c == kEscape) return false;
        if (c == kBackspace) {
            if (length > 0) --length;
        } else if (c >= 0x20 && length < kTermSize) {
            typed[++length] = static_cast<char>(c);
        }
    }
    if (length == 0) return false;
    std::memcpy(term, typed + 1, length);
    term_length = length;
    return true;
}

// A DOS path's folder (its length, with the last "\\" or ":") and the
// dot of its file's extension (the path's length when it has none).
struct PathParts {
    std::size_t folder = 0;
    std::size_t dot = 0;
};

PathParts split_path(std::string_view path) {
    PathParts parts{0, path.size()};
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (path[i] == '\\' || path[i] == ':') {
            parts = {i + 1, path.size()};
        } else if (path[i] == '.' && parts.dot == path.size()) {
            parts.dot = i;
        }
    }
    return parts;
}

// Makes `path` the file shown, read from `handle`.
void show_file(int handle, std::string_view path, bool opened_here) {
    if (shown.opened_here) console_close(shown.handle);
    shown.handle = handle;
    shown.opened_here = opened_here;
    reader.handle = handle;
    reader.next = 0;
    for (Block& b : reader.blocks) b.length = 0;
    reader.end = reader.seekable ? console_seek(handle, 0, true) : kNone;
    std::size_t n = path.size() < kPathSize ? path.size() : 0;
    std::memcpy(shown.path, path.data(), n);
    shown.path[n] = '\0';
    std::string_view p(shown.path, n);
    PathParts parts = split_path(p);
    shown.folder = parts.folder;
    shown.extension = {shown.path + parts.dot, n - parts.dot};
    shown.is_index = same_letters({shown.path + parts.folder, parts.dot - parts.folder}, kIndex);
    view.top = 0;
    view.mark_length = 0;
    view.mark_is_link = false;
}

bool open_file(const char* path) {
    int handle = console_open(path);
    if (handle < 0) return false;
    show_file(handle, path, true);
    return true;
}

int history_used = 0;

// Enter on a link: its file in the folder, with the extension; the place
// left is kept for Backspace.
bool follow_link() {
    char path[kPathSize];
    std::size_t n = shown.folder;
    if (n + view.mark_length + shown.extension.size() >= kPathSize) return false;
    std::memcpy(path, shown.path, n);
    for (u32 i = 0; i < view.mark_length; ++i) path[n++] = static_cast<char>(byte_at(view.mark + i));
    std::memcpy(path + n, shown.extension.data(), shown.extension.size());
    path[n + shown.extension.size()] = '\0';
    Place here;
    std::memcpy(here.path, shown.path, kPathSize);
    here.top = view.top;
    here.mark = view.mark;
    here.mark_length = view.mark_length;
    if (!open_file(path)) return false;
    if (history_used == kHistory) {
        std::memmove(memory->history, memory->history + 1, sizeof(Place) * (kHistory - 1));
        --history_used;
    }
    memory->history[history_used++] = here;
    return true;
}

void go_back() {
    if (history_used == 0) return;
    Place& place = memory->history[--history_used];
    if (!open_file(place.path)) return;
    view.top = place.top;
    view.mark = place.mark;
    view.mark_length = place.mark_length;
    view.mark_is_link = place.mark_length != 0;
}

bool link_on_screen() {
    return view.mark_is_link && view.mark >= view.top && view.mark < view.bottom;
}

// Tab and Shift+Tab: the link after or before the one marked, or the first
// from the screen's top, the last before its end; scrolled to when off
// the screen.
void move_to_link(bool forward) {
    Link link;
    bool on = link_on_screen();
    bool found = forward ? next_link(on ? view.mark + 1 : view.top, link)
                         : previous_link(on ? view.mark : view.bottom, link);
    if (!found) return;
    view.mark = link.at;
    view.mark_length = link.length;
    view.mark_is_link = true;
    if (link.at < view.top) {
        view.top = line_start_at(link.at);
    } else if (link.at >= view.bottom) {
        u32 after = line_after(link.at);
        view.top = back_rows(after == kNone ? known_end() : after, view.text_rows);
    }
}

void search(const PagerTexts& texts) {
    u32 at = find(line_after(view.top));
    if (at == kNone) {
        note_set(texts.text[kPagerNotFound], {term, term_length});
        return;
    }
    view.top = line_start_at(at);
    view.mark = at;
    view.mark_length = static_cast<u32>(term_length);
    view.mark_is_link = false;
}

// What a key does; false when it ends the paging.
bool act(u16 key, const PagerTexts& texts, bool& on_to_full_screen) {
    // A key without a character by its scan code, above every character.
    u8 c = static_cast<u8>(key & 0xFF);
    int k = c == 0 || c == 0xE0 ? 0x100 | key >> 8 : fold(c);
    bool back = reader.seekable;
    switch (k) {
    case ' ':
    case 0x100 | kPageDown:
        if (view.at_end) return k != ' ';
        view.top = view.bottom;
        on_to_full_screen = true;
        break;
    case kEnter:
        // A link's file that went since its folder was listed: nothing.
        if (link_on_screen()) {
            follow_link();
            break;
        }
        [[fallthrough]];
    case 0x100 | kDown:
        if (!view.at_end) view.top = lay_out_row(view.top);
        break;
    case 'B':
    case 0x100 | kPageUp:
        if (back) view.top = back_rows(view.top, view.text_rows);
        break;
    case 0x100 | kUp:
        if (back) view.top = back_rows(view.top, 1);
        break;
    case 0x100 | kHome:
        if (back) view.top = 0;
        break;
    case 0x100 | kEnd:
        if (back) view.top = back_rows(known_end(), view.text_rows);
        break;
    case '/':
        if (read_term()) search(texts);
        break;
    case 'N':
        if (term_length != 0) search(texts);
        break;
    case kTab:
    case 0x100 | kShiftTab:
        if (back || k == kTab) move_to_link(k == kTab);
        break;
    case kBackspace:
        go_back();
        break;
    case 'Q':
    case kEscape:
    case kCtrlC:
        return false;
    }
    return true;
}

}  // namespace

bool pager_run(int handle, std::string_view path, const PagerTexts& texts) {
    InputKind kind = console_input_kind(handle);
    if (kind == InputKind::Null) return true;
    memory.reset(new (std::nothrow) Memory);
    if (memory == nullptr) return false;
    ConsoleSize size = console_size();
    view.rows = std::clamp(size.rows, 2, kMaxRows);
    view.columns = std::clamp(size.columns, 2, kMaxColumns);
    view.text_rows = view.rows - 1;
    view.colours = console_colours();
    view.marked = static_cast<u8>((view.colours << 4 | view.colours >> 4) & 0x7F);
    if (view.marked == view.colours) view.marked = 0x70;
    reader.seekable = kind == InputKind::File;
    // Nothing of a run before: no file to go back to, no folder listed.
    history_used = 0;
    listing = Listing{};
    term_length = 0;
    show_file(handle, path, false);
    bool on_to_full_screen = false;
    for (;;) {
        draw();
        if (on_to_full_screen && view.rows_shown < view.text_rows && reader.seekable && view.top > 0) {
            view.top = back_rows(view.bottom, view.text_rows);
            draw();
        }
        on_to_full_screen = false;
        if (note_length == 0) prompt(texts);
        show_last_row({note, static_cast<std::size_t>(note_length)});
        note_length = 0;
        if (!act(console_key(), texts, on_to_full_screen)) break;
    }
    blank_cells();
    show_cells(view.text_rows);
    console_cursor(std::min(view.rows_shown, view.text_rows), 0);
    if (shown.opened_here) console_close(shown.handle);
    shown.opened_here = false;
    memory.reset();
    return true;
}

bool pager_run_index(std::string_view missing, const PagerTexts& texts) {
    PathParts parts = split_path(missing);
    std::string_view extension(missing.data() + parts.dot, missing.size() - parts.dot);
    std::size_t length = parts.folder + kIndex.size() + extension.size();
    char index[kPathSize];
    if (length >= kPathSize) return false;
    std::memcpy(index, missing.data(), parts.folder);
    std::memcpy(index + parts.folder, kIndex.data(), kIndex.size());
    std::memcpy(index + parts.folder + kIndex.size(), extension.data(), extension.size());
    index[length] = '\0';
    int handle = console_open(index);
    if (handle < 0) return false;
    view.columns = kMaxColumns;  // the note is cut to the screen's width when shown
    note_set(texts.text[kPagerNoHelp], {missing.data() + parts.folder, parts.dot - parts.folder});
    // Without memory for the pager nothing was shown: the caller's line
    // about the missing file is all the user gets.
    bool shown = pager_run(handle, {index, length}, texts);
    console_close(handle);
    return shown;
}
