#include "catalog/catalog.h"

#include <algorithm>
#include <new>
#include <vector>

#include "catalog/catalog_file.h"
#include "catalog/message_table.h"
#include "paths/paths.h"
#include "platform/platform.h"

namespace {

// 0 when no catalog is open, else the result of the last load.
int current_catalog = 0;

int load_candidate(const std::string& path) {
    current_catalog = catalog_load(path);
    return current_catalog;
}

// The elements of a search path; runs of ";" separate, and leading or
// trailing ones yield no empty element.
std::vector<std::string_view> search_elements(std::string_view search_path) {
    std::vector<std::string_view> elements;
    std::size_t start = 0;
    while ((start = search_path.find_first_not_of(';', start)) != std::string_view::npos) {
        std::size_t end = std::min(search_path.find(';', start), search_path.size());
        elements.push_back(search_path.substr(start, end - start));
        start = end;
    }
    return elements;
}

// Tries the candidates of one search element in their fixed order:
// E\LANG\name, E\name.LANG, and for a language like en-US E\name.en.
bool load_from(std::string_view element, std::string_view name, const std::string& language) {
    std::string lang_dir = std::string(element) + '\\' + language;
    if (load_candidate(path_merge("", lang_dir, name, "")) == 1) return true;
    if (load_candidate(path_merge("", element, name, catalog_lang_extension(language))) == 1) return true;
    if (language.size() >= 3 && language[2] == '-') {
        std::string_view short_language = std::string_view(language).substr(0, 2);
        if (load_candidate(path_merge("", element, name, catalog_lang_extension(short_language))) == 1)
            return true;
    }
    return false;
}

}  // namespace

int catalog_open(std::string_view name) {
    if (current_catalog != 0) return -1;
    try {
        if (name.find('\\') != std::string_view::npos) return load_candidate(std::string(name));

        std::optional<std::string> language = platform_getenv("LANG");
        if (!language) return -1;
        std::optional<std::string> search_path = platform_getenv("NLSPATH");
        if (!search_path) return -1;
        for (std::string_view element : search_elements(*search_path)) {
            if (load_from(element, name, *language)) return 1;
        }
    } catch (const std::bad_alloc&) {
        // Out of memory while composing candidates: what is loaded so far
        // (nothing, or the search would have ended) stands.
    }
    return current_catalog;
}

std::string_view catalog_get(int catalog_id, int set, int number, std::string_view default_text) {
    if (catalog_id != current_catalog) return default_text;
    try {
        std::string key = std::to_string(set) + '.' + std::to_string(number);
        const MessageNode* node = message_lookup(key);
        if (node != nullptr && node->text) return *node->text;
    } catch (const std::bad_alloc&) {
    }
    return default_text;
}

void catalog_close(int) {
    current_catalog = 0;
    message_clear();
}

std::string catalog_lang_extension(std::string_view language) {
    if (language.empty() || language[0] == '.') return std::string(language);
    return '.' + std::string(language.substr(0, 4));
}
