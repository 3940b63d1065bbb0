#include "platform/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> split(const std::string& line) {
    std::string buffer = line;
    std::vector<const char*> words(command_line_max_words(line.size()) + 1, nullptr);
    std::size_t count = command_line_split(buffer.data(), words.data());
    EXPECT_LE(count, command_line_max_words(line.size())) << line;
    return std::vector<std::string>(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(count));
}

using Words = std::vector<std::string>;

TEST(CommandLine, SplitsByDosRules) {
    struct Case {
        std::string line;
        Words words;
    } cases[] = {
        {"", {}},
        {"   \t ", {}},
        {"copy", {"copy"}},
        {" a  b\tc ", {"a", "b", "c"}},
        // An empty pair is no argument, wherever it stands.
        {"\"\"", {}},
        {"\"\" \"\"", {}},
        {"copy \"\"", {"copy"}},
        {"a\"\"b", {"a", "b"}},
        // A quote ends the word before it and opens a quoted one.
        {"a\"b c\"", {"a", "b c"}},
        {"\"a\"b", {"a", "b"}},
        {"\"a b\"c d", {"a b", "c", "d"}},
        {"\"open to the end", {"open to the end"}},
        {"a\"", {"a"}},
        {"\"\t tab and blank \"", {"\t tab and blank "}},
        // A backslash makes the quote after it ordinary and goes.
        {"a\\\"b", {"a\"b"}},
        {"\"say \\\"hi\\\"\"", {"say \"hi\""}},
        {"\\\"", {"\""}},
        {"\\\\\"x\"", {"\\\"x"}},  // the first is ordinary, the second quotes
        // Every other backslash is ordinary.
        {"C:\\DOCS\\NOTES.TXT", {"C:\\DOCS\\NOTES.TXT"}},
        {"\\\\server\\share\\", {"\\\\server\\share\\"}},
        {"\"C:\\Program Files\\x\"", {"C:\\Program Files\\x"}},
        {"/? x", {"/?", "x"}},
        {"a b c d e f g h", {"a", "b", "c", "d", "e", "f", "g", "h"}},
        {"\"a\"\"b\"", {"a", "b"}},
    };
    for (const auto& c : cases) EXPECT_EQ(split(c.line), c.words) << "line: " << c.line;
}

TEST(CommandLine, HasRoomForTheMostWordsALineCanHold) {
    // Every other character a word: the bound is reached exactly.
    std::string line;
    for (int i = 0; i < 63; ++i) line += "x ";
    line += "x";
    EXPECT_EQ(split(line).size(), command_line_max_words(line.size()));
    EXPECT_EQ(split("a\"b\"c").size(), command_line_max_words(5));
}

}  // namespace
