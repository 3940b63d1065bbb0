#include "platform/command_line.h"

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

// A word is never longer than the text it was read from, and what ends it (a
// blank or a quote) is used up before its NUL is written, so the writer never
// overtakes the reader.
std::size_t command_line_split(char* line, const char** words) {
    std::size_t count = 0;
    const char* read = line;
    char* write = line;
    bool quoted = false;  // the next word opens with a quote already read
    for (;;) {
        if (!quoted) {
            while (is_blank(*read)) ++read;
            if (*read == '\0') break;
            if (*read == '"') {
                quoted = true;
                ++read;
            }
        }
        char* start = write;
        while (*read != '\0') {
            if (read[0] == '\\' && read[1] == '"') {
                *write++ = '"';
                read += 2;
            } else if (*read == '"' || (!quoted && is_blank(*read))) {
                break;
            } else {
                *write++ = *read++;
            }
        }
        // A quote that ends a plain word opens the next one; one that ends
        // a quoted word only closes it.
        bool opens_next = *read == '"' && !quoted;
        if (*read != '\0') ++read;
        if (write != start) {
            words[count++] = start;
            *write++ = '\0';
        }
        quoted = opens_next;
    }
    return count;
}
