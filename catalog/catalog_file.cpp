#include "catalog/catalog_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "catalog/message_table.h"

namespace {

bool is_digit(char c, int base) {
    if (c >= '0' && c <= '9') return c - '0' < base;
    if (base != 16) return false;
    return (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The C library's unsigned conversion on a few characters: leading white
// space, one sign, a 0x prefix in base 16, then digits; a minus negates
// modulo 2^32. True when it takes every character.
bool convert_whole(std::string_view s, int base, std::uint32_t& value) {
    std::size_t i = 0;
    while (i < s.size() && is_space(s[i])) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    if (base == 16 && i + 2 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X') &&
        is_digit(s[i + 2], 16)) {
        i += 2;
    }
    std::size_t first_digit = i;
    std::uint32_t n = 0;
    while (i < s.size() && is_digit(s[i], base)) n = n * base + digit_value(s[i++]);
    if (i == first_digit || i != s.size()) return false;
    value = negative ? 0u - n : n;
    return true;
}

char named_escape(char c) {
    switch (c) {
        case 'b': return '\b';
        case 'f': return '\f';
        case 'n': return '\n';
        case 'r': return '\r';
        case 't': return '\t';
        case 'v': return '\v';
        default: return c;  // "\\" and every unknown escape give the character itself
    }
}

// Decodes the escape whose character after the backslash stands at `at`.
// Returns the character it gives and sets `next` to where decoding goes on.
char decode_escape(std::string_view text, std::size_t at, std::size_t& next) {
    char c = text[at];
    next = at + 1;
    std::uint32_t value = 0;
    if (c == 'x') {
        std::size_t rest = text.size() - next;
        std::size_t width = 2;
        if (rest >= 3 && text[next] == '0' && is_digit(text[next + 2], 16)) width = 3;
        if (rest >= 2 && convert_whole(text.substr(next, width), 16, value)) next += width;
        return next == at + 1 ? 'x' : static_cast<char>(value & 0xFF);
    }
    if (c >= '0' && c <= '9') {
        if (text.size() - at >= 3 && convert_whole(text.substr(at, 3), 8, value)) {
            next = at + 3;
            return static_cast<char>(value & 0xFF);
        }
        return c;
    }
    return named_escape(c);
}

// Decodes the n characters at s, which hold no NUL, in place and returns
// the decoded length. Every escape gives one character for at least two, so
// the writer never overtakes the reader. A decoded NUL ends the text.
std::size_t decode_in_place(char* s, std::size_t n) {
    std::string_view source(s, n);
    std::size_t w = std::min(source.find('\\'), source.size());
    std::size_t r = w;
    while (r < source.size()) {
        // The run up to the next backslash moves down as it is.
        std::size_t run_end = std::min(source.find('\\', r), source.size());
        std::memmove(s + w, s + r, run_end - r);
        w += run_end - r;
        r = run_end + 1;  // past the backslash
        if (r >= source.size()) break;  // a lone backslash at the end is dropped
        char c = decode_escape(source, r, r);
        if (c == '\0') break;
        s[w++] = c;
    }
    return w;
}

// Splits an entry line at its first ":" (leading ":" skipped), decodes the
// text in the line's own buffer and stores the entry. The line ends at its
// first NUL, as every text does.
void store_entry(Text& line) {
    line.truncate(std::strlen(line.c_str()));
    std::string_view whole = line.view();
    std::size_t start = std::min(whole.find_first_not_of(':'), whole.size());
    std::size_t colon = std::min(whole.find(':', start), whole.size());
    std::string_view key = whole.substr(start, colon - start);
    std::size_t text_start = std::min(colon + 1, whole.size());
    char* text = line.data() + text_start;
    std::size_t text_len = decode_in_place(text, whole.size() - text_start);
    message_insert(key, std::string_view(text, text_len));
}

}  // namespace

char* catalog_unescape(char* text) {
    if (text == nullptr) return nullptr;
    text[decode_in_place(text, std::strlen(text))] = '\0';
    return text;
}

bool catalog_read_line(TextFile& file, Text& line) {
    line.clear();
    while (platform_text_read_line(file, line)) {
        if (line.size == 0) continue;
        if (line.view().back() != '\0') return true;
        line.truncate(line.size - 1);  // NUL, line feed: the line goes on
    }
    line.clear();
    return false;
}

int catalog_load(std::string_view path) {
    TextFile file;
    if (!platform_text_open(file, path)) return 0;
    Text line;
    while (catalog_read_line(file, line)) {
        if (line.view()[0] != '#') store_entry(line);
    }
    platform_text_close(file);
    return 1;
}
