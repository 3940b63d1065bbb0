// The text buffer. This program replaces the global allocator, so that it
// can count the buffers a text takes and refuse the ones it is told to.
#include "text/text.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/shared/failing_allocator.h"

namespace {

// Texts take their memory through the nothrow allocator, whose requests
// are counted; the throwing one, which only the tests use, is not.
long reservations() { return failing_allocator_asked(); }

// Refuses the buffers of more than `bytes` from now on, and counts from zero.
void refuse_above(std::size_t bytes) { failing_allocator_arm(kAnyCount, bytes); }

// Counts from zero and refuses nothing until it ends.
struct Counting {
    Counting() { refuse_above(kAnySize); }
    ~Counting() { failing_allocator_disarm(); }
};

}  // namespace

namespace {

TEST(Text, GrowingByOneByteReservesLogarithmicallyOften) {
    Counting counting;
    Text text;
    for (int i = 0; i < 1000000; ++i) ASSERT_TRUE(text.push_back(static_cast<char>('a' + i % 26)));
    // Room for 1, 2, 4, ... 2^20 characters: 21 buffers for a million.
    EXPECT_LE(reservations(), 21);
    EXPECT_GE(text.capacity, text.size);
    EXPECT_LE(text.capacity, 2 * text.size);
    ASSERT_EQ(text.size, 1000000u);
    for (std::size_t i = 0; i < text.size; i += 4999) ASSERT_EQ(text.view()[i], 'a' + i % 26) << i;
    EXPECT_EQ(text.c_str()[text.size], '\0');
}

TEST(Text, GrowingInPiecesReservesLogarithmicallyOften) {
    // As a line is read: a buffer's worth at a time, and a short run now
    // and then.
    Counting counting;
    Text text;
    const std::string block(4096, 'b');
    for (int i = 0; i < 2048; ++i) {
        ASSERT_TRUE(text.append(block));
        ASSERT_TRUE(text.append("cr"));
    }
    EXPECT_LE(reservations(), 13);  // 4096 x 2^0 ... 2^12 covers 8 MB and the runs
    EXPECT_EQ(text.size, 2048u * 4098);
}

TEST(Text, TakesExactlyWhatIsNeededWhenDoubleIsRefused) {
    struct Case {
        std::size_t start;  // characters in a text that is full
        std::size_t piece;  // appended to it
        std::size_t refused_above;
        long reservations;  // tries for the append
        std::size_t capacity;
        bool appended;
    } cases[] = {
        {100, 1, static_cast<std::size_t>(-1), 1, 200, true},  // twice as much
        {100, 150, static_cast<std::size_t>(-1), 1, 250, true},  // more than twice: what is needed
        {100, 1, 150, 2, 101, true},   // twice refused, exactly enough taken
        {100, 30, 131, 2, 130, true},  // just enough for the piece and its NUL
        {100, 30, 130, 2, 100, false},  // not even that
        {100, 1, 0, 2, 100, false},
    };
    for (const Case& c : cases) {
        Counting counting;
        Text text;
        const std::string start(c.start, 's'), piece(c.piece, 'p');
        ASSERT_TRUE(text.assign(start));
        ASSERT_EQ(text.capacity, c.start);  // a first reservation is exact
        refuse_above(c.refused_above);
        EXPECT_EQ(text.append(piece), c.appended) << c.refused_above;
        EXPECT_EQ(reservations(), c.reservations) << c.refused_above;
        EXPECT_EQ(text.capacity, c.capacity) << c.refused_above;
        EXPECT_EQ(text.view(), c.appended ? start + piece : start) << c.refused_above;
        EXPECT_EQ(text.c_str()[text.size], '\0');
    }
}

TEST(Text, ReserveFallsBackToWhatIsAsked) {
    Counting counting;
    Text text;
    ASSERT_TRUE(text.assign("abcd"));
    refuse_above(8);  // twice 4 and a NUL is 9
    ASSERT_TRUE(text.reserve(7));
    EXPECT_EQ(text.capacity, 7u);
    EXPECT_EQ(text.view(), "abcd");
    EXPECT_FALSE(text.reserve(8));
    EXPECT_EQ(text.capacity, 7u);
    EXPECT_EQ(text.view(), "abcd");
}

TEST(Text, GrowsPieceByPieceAndStaysEndedByNul) {
    Text text;
    EXPECT_EQ(text.view(), "");
    EXPECT_STREQ(text.c_str(), "");
    std::string expected;
    for (int i = 0; i < 500; ++i) {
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
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(text.append(text.view()));
    EXPECT_EQ(text.size, 3u * 64);
    EXPECT_EQ(text.view().substr(0, 9), "abcabcabc");
    EXPECT_EQ(text.view().substr(text.size - 3), "abc");
}

TEST(Text, AssignReplacesAndKeepsNulsInside) {
    Text text;
    ASSERT_TRUE(text.assign(std::string(100, 'x')));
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
    Counting counting;
    Text text;
    ASSERT_TRUE(text.assign("ab"));
    EXPECT_FALSE(text.reserve(static_cast<std::size_t>(-1)));
    // A size the allocator refuses, whatever the machine would grant.
    refuse_above(std::size_t{1} << 20);
    volatile std::size_t terabyte = std::size_t{1} << 40;
    EXPECT_FALSE(text.reserve(terabyte));
    EXPECT_FALSE(text.append(std::string_view(text.c_str(), static_cast<std::size_t>(-1) - 1)));
    EXPECT_EQ(text.view(), "ab");  // left as it was
}

}  // namespace
