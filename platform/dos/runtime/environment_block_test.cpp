/*
 * Feeds environment_scan literal blocks byte by byte and checks the offsets it reports, the number
 * of bytes it takes, and that it keeps asking while a block is unfinished.
 */
#include "platform/dos/runtime/environment_block.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Scanned {
    bool ended = false;
    EnvironmentScan scan;
};

// Feeds the bytes until the scan says the block ends.
Scanned scan(const std::string& block, bool with_path) {
    Scanned s;
    s.scan.with_path = with_path;
    for (char c : block) {
        if (!environment_scan(s.scan, static_cast<unsigned char>(c))) {
            s.ended = true;
            break;
        }
    }
    return s;
}

// In the first case the entries take 4 + 5 bytes and the closing NUL makes 10; the word puts the
// path at 12, and its 8 characters put the NUL at offset 20, the 21st byte read. The s suffix
// keeps the embedded NULs, where a plain literal would be cut short.
TEST(EnvironmentBlock, FindsTheEntriesAndThePath) {
    using namespace std::string_literals;
    struct Case {
        const char* name;
        std::string block;  // the block, and bytes after it that must not be read
        bool with_path;
        std::size_t entries, path, size;
        // One more than size when the path's NUL or the byte after a lone NUL had to be read,
        // otherwise equal to it.
        std::size_t read;  // where the scan stops: the last byte it needs
    } cases[] = {
        {"entries and a path", "A=1\0B=22\0\0\1\0C:\\X.EXE\0junk"s, true, 10, 12, 20, 21},
        {"an empty block of two NULs", "\0\0\1\0C:\\X.EXE\0junk"s, true, 2, 4, 12, 13},
        {"a lone NUL before the word", "\0\1\0C:\\X.EXE\0junk"s, true, 1, 3, 11, 12},
        {"an empty path", "A=1\0\0\1\0\0junk"s, true, 5, 7, 7, 8},
        {"entries without a path", "A=1\0\0\1\0C:\\X.EXE\0"s, false, 5, 0, 5, 5},
        {"an empty block without a path", "\0\0junk"s, false, 2, 0, 2, 2},
        {"a lone NUL without a path", "\0\1\0"s, false, 1, 0, 1, 2},
        {"an empty value", "A=\0\0\1\0P\0"s, true, 4, 6, 7, 8},
    };
    for (const auto& c : cases) {
        Scanned s = scan(c.block, c.with_path);
        ASSERT_TRUE(s.ended) << c.name;
        EXPECT_EQ(s.scan.entries, c.entries) << c.name;
        EXPECT_EQ(s.scan.size, c.size) << c.name;
        EXPECT_EQ(s.scan.read, c.read) << c.name;
        EXPECT_EQ(s.scan.path, c.path) << c.name;
    }
}

TEST(EnvironmentBlock, AsksForMoreUntilTheBlockEnds) {
    using namespace std::string_literals;
    // A lone NUL stays undecided until a second byte shows whether the word has begun; the last
    // block lacks only the path's NUL.
    const std::string unended[] = {"A=1\0B=2\0"s, "A=1"s, "\0"s, "A=1\0\0\1\0C:\\X.EXE"s};
    for (const auto& block : unended) {
        Scanned s = scan(block, true);
        EXPECT_FALSE(s.ended) << block.size();
        EXPECT_EQ(s.scan.read, block.size());
    }
}

}  // namespace
