// Feeds arbitrary bytes through the catalog file reader, the escape decoder
// and the message table, and checks what must hold for any input.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "catalog/catalog_file.h"
#include "catalog/message_table.h"

namespace {

// One file for every input of a run, removed when the run ends.
char scratch_name[] = "/tmp/help-fuzz-XXXXXX";

void remove_scratch() { ::unlink(scratch_name); }

const char* scratch_file() {
    static const bool made = [] {
        int fd = ::mkstemp(scratch_name);
        if (fd < 0) std::abort();
        ::close(fd);
        std::atexit(remove_scratch);
        return true;
    }();
    (void)made;
    return scratch_name;
}

void check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    // The whole input as a catalog file: it opens, whatever it holds.
    std::FILE* out = std::fopen(scratch_file(), "wb");
    check(out != nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
    message_clear();
    check(catalog_load(scratch_file()) == 1);

    // The input as a message text: decoding never lengthens it and leaves no
    // NUL in it; decoding again is safe too.
    std::string text = bytes;
    text.resize(std::string(catalog_unescape(text.data())).size());
    check(text.size() <= bytes.size());
    check(text.find('\0') == std::string::npos);
    std::string again = text;
    again.resize(std::string(catalog_unescape(again.data())).size());
    check(again.size() <= text.size());

    // A key of the input's first bytes: it lands in a chain and is found
    // there with its text, also after a replacement.
    std::string key = bytes.substr(0, 16);
    int chain = message_hash(key);
    check(chain >= 0 && chain < kMessageChains);
    check(message_insert(key, text) != nullptr);
    MessageNode* node = message_insert(key, again);
    check(node != nullptr && message_lookup(key) == node && node->text && node->text->view() == again);
    return 0;
}
