// The shapes of a program's table of texts, as the header that the build
// makes of it holds them (cmake/texts.cmake tells the table): a line of the
// usage screen (usage.h), a message of the catalog with its built-in text,
// and a line about a name the program is given.
#pragma once

#include <string_view>

#include "catalog/catalog.h"
#include "catalog/usage.h"

// Message `number` of set `set`, or `default_text` where the catalog has
// none.
struct CatalogText {
    int set;
    int number;
    std::string_view default_text;
};

// `before`, the name, `middle`, the message, `after`.
struct NameLine {
    std::string_view before;
    std::string_view middle;
    CatalogText text;
    std::string_view after;
};

// The text of `text` in the catalog `catalog_id`, as catalog_get gives it.
inline std::string_view catalog_text(int catalog_id, CatalogText text) {
    return catalog_get(catalog_id, text.set, text.number, text.default_text);
}
