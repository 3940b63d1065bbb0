#include "catalog/catalog_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "catalog/message_table.h"
#include "tests/shared/test_files.h"

namespace {

using namespace std::string_literals;

TEST(CatalogUnescape, DecodesEveryForm) {
    struct Case {
        std::string text;
        std::string decoded;
    } cases[] = {
        {"plain text", "plain text"},
        {"\\\\ \\b\\f\\n\\r\\t\\v", "\\ \b\f\n\r\t\v"},
        {"\\a\\q\\\"\\N\\T\\X", "aq\"NTX"},  // not escapes: the character itself
        {"end\\", "end"},                      // a lone backslash at the end is dropped
        // Hexadecimal: two characters, or three when the first is 0 and a
        // hexadecimal digit follows the pair.
        {"\\x41", "A"},
        {"\\x041", "A"},
        {"\\x0A1", "\xA1"},
        {"\\x0a", "\n"},
        {"\\x4142", "A42"},
        {"\\x4", "x4"},
        {"\\x", "x"},
        {"\\xG1", "xG1"},
        {"\\x4\\x41", "x4A"},
        {"\\x\xb1\xb2", "x\xb1\xb2"},          // bytes 0x80 and up are never digits
        // The standard conversion: white space, a sign, a 0x prefix.
        {"\\x 4", "\x04"},
        {"\\x+f", "\x0f"},
        {"\\x-1", "\xff"},
        {"\\x0x41", "\x04" "1"},
        {"\\x0xZ", "x0xZ"},
        {"\\x--", "x--"},
        // Octal: exactly three characters.
        {"\\101", "A"},
        {"\\777", "\xff"},
        {"\\0101", "\x08" "1"},
        {"\\12x", "12x"},
        {"\\12", "12"},
        {"\\8", "8"},
        {"\\9x", "9x"},
        {"\\1 2", "1 2"},
        {"\\\xb9", "\xb9"},
        // A NUL ends the text, whether it stood there or was decoded.
        {"ab\\000cd", "ab"},
        {"ab\\x00zz", "ab"},
        {"\\x00cd", "\fd"},  // 0 and a digit after the pair: three characters
        {"a\0\\x41"s, "a"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(catalog_unescape(text.data()), text.data());
        EXPECT_EQ(std::string(text.c_str()), c.decoded) << c.text;
    }
    EXPECT_EQ(catalog_unescape(nullptr), nullptr);
}

class CatalogFile : public ::testing::Test {
protected:
    void TearDown() override { message_clear(); }

    int load(const std::string& bytes) {
        std::string name = "catalog" + std::to_string(files_++);
        dir_.write(name, bytes);
        return catalog_load(dir_.str() + "/" + name);
    }

    std::vector<std::string> lines(const std::string& bytes) {
        std::string name = "lines" + std::to_string(files_++);
        dir_.write(name, bytes);
        TextFile file;
        EXPECT_TRUE(platform_text_open(file, dir_.str() + "/" + name));
        std::vector<std::string> result;
        for (Text line; catalog_read_line(file, line);) result.emplace_back(line.view());
        platform_text_close(file);
        return result;
    }

    static std::optional<std::string> entry(const std::string& key) {
        const MessageNode* node = message_lookup(key);
        if (node == nullptr) return std::nullopt;
        if (!node->text) return "(no text)";
        return std::string(node->text->view());
    }

    TempDir dir_;
    int files_ = 0;
};

TEST_F(CatalogFile, ReadsLinesAsText) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(lines("a\r\nb\r\n"), (Lines{"a", "b"}));
    EXPECT_EQ(lines("a\rb\n"), (Lines{"ab"}));
    EXPECT_EQ(lines("\n\na\n\n\nb\n"), (Lines{"a", "b"}));        // empty lines never come
    EXPECT_EQ(lines("a\nlast"), (Lines{"a"}));                    // no line feed: dropped
    EXPECT_EQ(lines("a\n\x1a" "b\n"), (Lines{"a"}));              // Ctrl-Z ends the file
    EXPECT_EQ(lines("a\0\nb\n"s), (Lines{"ab"}));                 // NUL, line feed: joined
    EXPECT_EQ(lines("a\0\n\nb\n"s), (Lines{"a", "b"}));           // joined with an empty line
    EXPECT_EQ(lines("\0\n\0\na\n"s), (Lines{"a"}));
    EXPECT_EQ(lines("a\0b\n"s), (Lines{"a\0b"s}));                // a NUL elsewhere stays
    EXPECT_EQ(lines("\x80\xff\n"), (Lines{"\x80\xff"}));
    EXPECT_EQ(lines(""), (Lines{}));

    std::string megabyte(1 << 20, 'm');
    EXPECT_EQ(lines(megabyte + "\nb\n"), (Lines{megabyte, "b"}));
}

TEST_F(CatalogFile, StoresEntriesByTheirFirstColon) {
    ASSERT_EQ(load("0.1:Usage:\n"
                   "1.0:\n"
                   "0.4\n"
                   "::0.5:x:y\n"
                   ":::\n"
                   "0.6: kept as it is \n"
                   "0.\\x37:\\x41\n"
                   "0.0:ab\0cd\n"
                   "0.2:ab\\000cd\n"
                   "0.3:ab\\x00zz\n"s),
              1);
    EXPECT_EQ(entry("0.1"), "Usage:");
    EXPECT_EQ(entry("1.0"), "");  // the empty text, not the default
    EXPECT_EQ(entry("0.4"), "");
    EXPECT_EQ(entry("0.5"), "x:y");
    EXPECT_EQ(entry(""), "");
    EXPECT_EQ(entry("0.6"), " kept as it is ");
    EXPECT_EQ(entry("0.\\x37"), "A");  // keys are not decoded
    EXPECT_EQ(entry("0.7"), std::nullopt);
    EXPECT_EQ(entry("0.0"), "ab");
    // A decoded NUL ends the stored text too, not only its C string.
    EXPECT_EQ(entry("0.2"), "ab");
    EXPECT_EQ(entry("0.3"), "ab");
}

TEST_F(CatalogFile, SkipsCommentsOnlyInTheFirstColumn) {
    ASSERT_EQ(load("#0.2:comment\n #0.3:entry\n 0.1:blank\n00.1:zero\n"), 1);
    EXPECT_EQ(entry("#0.2"), std::nullopt);
    EXPECT_EQ(entry(" #0.3"), "entry");
    EXPECT_EQ(entry("0.1"), std::nullopt);
    EXPECT_EQ(entry(" 0.1"), "blank");
    EXPECT_EQ(entry("00.1"), "zero");
}

TEST_F(CatalogFile, ReadsTheSameEntriesWhateverTheLineEnds) {
    ASSERT_EQ(load("0.0:A\r\n0.1:B\r\n0.2:C\rD\n0.3:E\n\x1a" "0.4:F\n0.5:last"), 1);
    EXPECT_EQ(entry("0.0"), "A");
    EXPECT_EQ(entry("0.1"), "B");
    EXPECT_EQ(entry("0.2"), "CD");
    EXPECT_EQ(entry("0.3"), "E");
    EXPECT_EQ(entry("0.4"), std::nullopt);
    EXPECT_EQ(entry("0.5"), std::nullopt);
}

TEST_F(CatalogFile, LetsALaterEntryReplaceAnEarlierOne) {
    ASSERT_EQ(load("0.1:A\n0.1:B\n"), 1);
    EXPECT_EQ(entry("0.1"), "B");
    // A second file adds to the table and replaces what both define.
    ASSERT_EQ(load("0.1:C\n0.2:D\n"), 1);
    EXPECT_EQ(entry("0.1"), "C");
    EXPECT_EQ(entry("0.2"), "D");
}

TEST_F(CatalogFile, OpensAFileWithoutEntriesAndRefusesAMissingOne) {
    EXPECT_EQ(load("# only a comment\n\n\n#0.0:x\n"), 1);
    EXPECT_EQ(entry("0.0"), std::nullopt);
    EXPECT_EQ(catalog_load(dir_.str() + "/missing"), 0);
    EXPECT_EQ(catalog_load(dir_.str()), 0);  // a directory
}

}  // namespace
