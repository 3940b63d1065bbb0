// A program's usage screen in the language of its catalog, and the words
// that ask for it. Each line is `before`, the catalog's text of message
// `number` of set 0 (or `default_text`), then `after`: the catalog's text
// only ever fills that middle part, so a "%" in it prints as it is.
#pragma once

#include <optional>
#include <span>
#include <string_view>

struct UsageLine {
    std::string_view before;
    int number;
    std::string_view default_text;
    std::string_view after;
};

// Writes the lines on the standard error stream, piece by piece, so that
// it needs no memory.
void usage_write(int catalog_id, std::span<const UsageLine> lines);

// Of a program's words (its own path left out): when one begins with "/?",
// writes the usage screen and gives status 0; when there is more than one,
// writes it and gives 1; otherwise writes nothing and gives nothing.
std::optional<int> usage_if_asked(int catalog_id, std::span<const UsageLine> lines,
                                  std::span<const char* const> words);
