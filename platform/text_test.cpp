/*
 * Checks the growable string through its public calls, with a std::string or a literal as the
 * model of what it should hold. Each test builds its own Text, so no state passes between them and
 * their order is free.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Text, GrowsPieceByPieceAndStaysEndedByNul) {
    Text text;
    EXPECT_EQ(text.view(), "");
    EXPECT_STREQ(text.c_str(), "");
    std::string expected;
    for (int i = 0; i < 500; ++i) {
        // Lengths run from 0 to 6, so empty pieces are appended too; the text begins ".b.cc.", and
        // the cut to 3 below leaves ".b.".
        std::string piece(static_cast<std::size_t>(i % 7), static_cast<char>('a' + i % 26));
        ASSERT_TRUE(text.append(piece));
        ASSERT_TRUE(text.push_back('.'));
        expected += piece + '.';
        ASSERT_EQ(text.view(), expected);
        ASSERT_EQ(text.c_str()[text.size], '\0');
    }
    text.truncate(3);
    EXPECT_EQ(text.view(), expected.substr(0, 3));
    EXPECT_STREQ(text.c_str(), expected.substr(0, 3).c_str());
    text.truncate(10);  // no longer than it is
    EXPECT_EQ(text.size, 3u);
}

TEST(Text, AppendsAPieceOfItself) {
    Text text;
    ASSERT_TRUE(text.assign("abc"));
    // The source lies in the text's own storage, which may move as it grows. Each pass doubles the
    // length: 3, 6, 12, up to 192.
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(text.append(text.view()));
    EXPECT_EQ(text.size, 3u * 64);
    EXPECT_EQ(text.view().substr(0, 9), "abcabcabc");
    EXPECT_EQ(text.view().substr(text.size - 3), "abc");
}

TEST(Text, AssignReplacesAndKeepsNulsInside) {
    Text text;
    ASSERT_TRUE(text.assign(std::string(100, 'x')));
    // The length is given because a view made from the bare literal would end at the NUL.
    ASSERT_TRUE(text.assign(std::string_view("a\0b", 3)));
    EXPECT_EQ(text.view(), std::string_view("a\0b", 3));
    ASSERT_TRUE(text.assign(""));
    EXPECT_EQ(text.view(), "");
    EXPECT_STREQ(text.c_str(), "");
}

TEST(Text, MovedFromIsEmpty) {
    Text text;
    ASSERT_TRUE(text.assign("moved"));
    Text other = std::move(text);
    EXPECT_EQ(other.view(), "moved");
    EXPECT_EQ(text.view(), "");  // NOLINT(bugprone-use-after-move): what is left is the point
    ASSERT_TRUE(text.append("again"));
    EXPECT_EQ(text.view(), "again");
}

TEST(Text, RefusesASizeThatCannotExist) {
    Text text;
    ASSERT_TRUE(text.assign("ab"));
    EXPECT_FALSE(text.reserve(static_cast<std::size_t>(-1)));
    volatile std::size_t terabyte = std::size_t{1} << 40;  // more than any test machine has
    EXPECT_FALSE(text.reserve(terabyte));
    // The sum 2 + (max - 1) wraps to 0, so a plain addition would seem to fit; refusal must come
    // before any byte is read.
    EXPECT_FALSE(text.append(std::string_view(text.c_str(), static_cast<std::size_t>(-1) - 1)));
    EXPECT_EQ(text.view(), "ab");  // left as it was
}

}  // namespace
