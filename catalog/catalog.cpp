// The message catalog: the search for the catalog file of the user's
// language along NLSPATH (here), the reading of one file (catalog_file.cpp)
// and the table of its messages (message_table.cpp).
#include "catalog/catalog.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "catalog/catalog_file.h"
#include "catalog/message_table.h"
#include "paths/paths.h"
#include "platform/platform.h"
#include "text/text.h"

namespace {

// 0 when no catalog is open, else the result of the last load.
int current_catalog = 0;

// "." and four characters of a language.
std::array<char, 6> extension_buffer;

int load_candidate(std::string_view path) {
    current_catalog = catalog_load(path);
    return current_catalog;
}

// A candidate path that cannot be composed for want of memory is one that
// cannot be opened.
bool load_merged(std::string_view directory, std::string_view name, std::string_view extension) {
    Text candidate;
    if (!path_merge(candidate, "", directory, name, extension)) return false;
    return load_candidate(candidate.view()) == 1;
}

// Tries the candidates of one search element in their fixed order:
// E\LANG\name, E\name.LANG, and for a language like en-US E\name.en.
bool load_from(std::string_view element, std::string_view name, std::string_view language) {
    Text lang_dir;
    if (lang_dir.append(element) && lang_dir.push_back('\\') && lang_dir.append(language) &&
        load_merged(lang_dir.view(), name, "")) {
        return true;
    }
    if (load_merged(element, name, catalog_lang_extension(language))) return true;
    if (language.size() >= 3 && language[2] == '-') {
        return load_merged(element, name, catalog_lang_extension(language.substr(0, 2)));
    }
    return false;
}

// Writes the decimal digits of `value` before `end` and returns where they
// begin.
char* decimal_before(char* end, int value) {
    // Through unsigned arithmetic, so that the most negative int has a magnitude.
    std::uint32_t magnitude = static_cast<std::uint32_t>(value);
    if (value < 0) magnitude = 0u - magnitude;
    do {
        *--end = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) *--end = '-';
    return end;
}

}  // namespace

int catalog_open(std::string_view name) {
    if (current_catalog != 0) return -1;
    if (name.find('\\') != std::string_view::npos) return load_candidate(name);

    std::optional<std::string_view> language = platform_getenv("LANG");
    if (!language) return -1;
    std::optional<std::string_view> search_path = platform_getenv("NLSPATH");
    if (!search_path) return -1;
    // The elements lie between runs of ";"; leading or trailing ones yield
    // no empty element.
    std::string_view rest = *search_path;
    while ((rest = rest.substr(std::min(rest.find_first_not_of(';'), rest.size()))).size() != 0) {
        std::size_t end = std::min(rest.find(';'), rest.size());
        if (load_from(rest.substr(0, end), name, *language)) return 1;
        rest.remove_prefix(end);
    }
    return current_catalog;
}

std::string_view catalog_get(int catalog_id, int set, int number, std::string_view default_text) {
    if (catalog_id != current_catalog) return default_text;
    // "%d.%d" of two ints: at most 11 characters each and the point.
    char key[24];
    char* end = key + sizeof key;
    char* point = decimal_before(end, number) - 1;
    *point = '.';
    char* start = decimal_before(point, set);
    const MessageNode* node = message_lookup(std::string_view(start, static_cast<std::size_t>(end - start)));
    if (node != nullptr && node->text) return node->text->view();
    return default_text;
}

void catalog_close(int) {
    current_catalog = 0;
    message_clear();
}

std::string_view catalog_lang_extension(std::string_view language) {
    if (language.empty() || language[0] == '.') return language;
    std::size_t n = std::min<std::size_t>(language.size(), 4);
    extension_buffer[0] = '.';
    std::copy_n(language.data(), n, extension_buffer.data() + 1);
    return std::string_view(extension_buffer.data(), n + 1);
}
