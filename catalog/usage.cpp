/*
 * Writes a usage screen from a table of lines and decides from the program's words whether it is
 * due.
 */
#include "catalog/usage.h"

#include "catalog/catalog.h"
#include "platform/platform.h"

void usage_write(int catalog_id, std::span<const UsageLine> lines) {
    for (const UsageLine& line : lines) {
        platform_write(Stream::Error, line.before);
        platform_write(Stream::Error, catalog_get(catalog_id, 0, line.number, line.default_text));
        platform_write(Stream::Error, line.after);
    }
}

std::optional<int> usage_if_asked(int catalog_id, std::span<const UsageLine> lines,
                                  std::span<const char* const> words) {
    bool asked = false;
    // All words are looked at, so "/?" wins over the count: "a /?" gives 0, "a b" gives 1, and a
    // single "a" goes on to the program.
    for (const char* word : words) {
        // Each word ends with its NUL: a "/" is never its last byte.
        asked = asked || (word[0] == '/' && word[1] == '?');
    }
    if (!asked && words.size() <= 1) return std::nullopt;
    usage_write(catalog_id, lines);
    return asked ? 0 : 1;
}
