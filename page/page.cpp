// The PAGE command's driver, the whole of PAGE as the user sees it:
// arguments, the catalog, the usage screen, the line for a file that cannot
// be opened, and the text shown a screen at a time or copied whole. What it
// asks of the console is the host's (platform/console.h).
#include "page/page.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>

#include "catalog/catalog.h"
#include "catalog/texts.h"
#include "catalog/usage.h"
#include "page/page_texts.h"
#include "page/pager.h"
#include "platform/console.h"
#include "platform/platform.h"

namespace {

using namespace std::literals;

constexpr char kCtrlZ = 0x1A;

// What the pager writes on the screen, in the order of PagerText.
constexpr CatalogText kScreenTexts[] = {page_texts::keys, page_texts::end, page_texts::none, page_texts::no_help};
static_assert(std::size(kScreenTexts) == kPagerTexts);

// The text being read, a block at a time, whatever its size. Made when
// PAGE runs: its handle's -1 would put its whole block into the image.
std::optional<TextFile> input;

// Written piece by piece, so that it needs no memory.
void not_found(int catalog_id, std::string_view name) {
    const NameLine& line = page_texts::not_found;
    platform_write(Stream::Error, line.before);
    platform_write(Stream::Error, name);
    platform_write(Stream::Error, line.middle);
    platform_write(Stream::Error, catalog_text(catalog_id, line.text));
    platform_write(Stream::Error, line.after);
}

PagerTexts pager_texts(int catalog_id) {
    PagerTexts texts;
    for (int i = 0; i < kPagerTexts; ++i) {
        texts.text[i] = catalog_text(catalog_id, kScreenTexts[i]);
    }
    return texts;
}

// To a file or another device: every byte up to the first Ctrl-Z, as it is.
void copy() {
    while (platform_text_fill(*input)) {
        const char* block = reinterpret_cast<const char*>(input->buffer.data());
        const char* end = static_cast<const char*>(std::memchr(block, kCtrlZ, input->len));
        console_write({block, end == nullptr ? input->len : static_cast<std::size_t>(end - block)});
        if (end != nullptr) return;
    }
}

int run(int catalog_id, std::span<const char* const> args) {
    std::span<const char* const> words = args.empty() ? args : args.subspan(1);
    if (std::optional<int> status = usage_if_asked(catalog_id, page_texts::usage, words)) return *status;
    input.emplace();
    bool to_screen = console_is_output();
    if (words.empty()) {
        input->handle = 0;
    } else if (!platform_text_open(*input, words[0])) {
        if (to_screen && pager_run_index(words[0], pager_texts(catalog_id))) return 1;
        not_found(catalog_id, words[0]);
        return 1;
    }
    if (to_screen) {
        // Without memory for the pager's blocks the text still goes out, as
        // it is.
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
    int catalog_id = catalog_open("page"sv);
    int status = run(catalog_id, args);
    catalog_close(catalog_id);
    return status;
}
