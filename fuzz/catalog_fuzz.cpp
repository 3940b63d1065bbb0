// Feeds arbitrary bytes through the catalog file reader, the escape decoder
// and the message table, and checks what must hold for any input.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "catalog/catalog_file.h"
#include "catalog/message_table.h"

namespace {

// One file for every input of a run, in TMPDIR. Its name is removed as soon
// as it is made, so that nothing is left behind however the run ends; the
// reader opens it through the descriptor that keeps it.
int scratch_descriptor() {
    static const int fd = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::string name = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/help-fuzz-XXXXXX";
        int made = ::mkstemp(name.data());
        if (made < 0) std::abort();
        ::unlink(name.c_str());
        return made;
    }();
    return fd;
}

// A catalog file holding `bytes`, by its path.
std::string scratch_file(const std::string& bytes) {
    int fd = scratch_descriptor();
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) {
        std::abort();
    }
    return "/proc/self/fd/" + std::to_string(fd);
}

void check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    // The whole input as a catalog file: it opens, whatever it holds, and no
    // text stored from it holds a NUL (a decoded one ends its text). The
    // keys looked for are the lines' first fields, as far as they can be
    // told without the reader's rules.
    message_clear();
    check(catalog_load(scratch_file(bytes)) == 1);
    for (std::size_t start = 0; start < bytes.size();) {
        std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        std::string_view line(bytes.data() + start, end - start);
        std::size_t key_start = std::min(line.find_first_not_of(':'), line.size());
        std::string_view key = line.substr(key_start, line.find(':', key_start) - key_start);
        if (const MessageNode* node = message_lookup(key); node != nullptr && node->text) {
            check(node->text->view().find('\0') == std::string_view::npos);
        }
        start = end + 1;
    }

    // The input as the text of one entry, with what would end its line taken
    // out: stored with its real length, it holds no NUL and is no longer than
    // what was written.
    std::string text;
    for (char c : bytes) {
        if (c != '\n' && c != '\r' && c != '\x1a' && c != '\0') text += c;
    }
    message_clear();
    check(catalog_load(scratch_file("0.0:" + text + "\n")) == 1);
    const MessageNode* entry = message_lookup("0.0");
    check(entry != nullptr && entry->text);
    check(entry->text->view().find('\0') == std::string_view::npos && entry->text->size <= text.size());

    // The input as a C string: decoding in place never lengthens it, and
    // decoding again is safe too.
    std::string decoded = bytes;
    decoded.resize(std::strlen(catalog_unescape(decoded.data())));
    check(decoded.size() <= bytes.size());
    std::string again = decoded;
    again.resize(std::strlen(catalog_unescape(again.data())));
    check(again.size() <= decoded.size());

    // A key of the input's first bytes: it lands in a chain and is found
    // there with its text, also after a replacement.
    std::string key = bytes.substr(0, 16);
    int chain = message_hash(key);
    check(chain >= 0 && chain < kMessageChains);
    check(message_insert(key, decoded) != nullptr);
    MessageNode* node = message_insert(key, again);
    check(node != nullptr && message_lookup(key) == node && node->text && node->text->view() == again);
    return 0;
}
