/*
 * Checks the message table through its public functions and by following the nodes' links. The
 * hash tests need no stored entries; the others fill the global table, which is cleared after each
 * of them so that no entry reaches the next test.
 */
#include "catalog/message_table.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string text_of(const MessageNode* node) {
    if (node == nullptr) return "(no node)";
    if (!node->text) return "(no text)";
    return std::string(node->text->view());
}

class MessageTable : public ::testing::Test {
protected:
    void TearDown() override { message_clear(); }
};

// "\xff" counts as -1, which wraps to 65535 and gives chain 87; taken as 255 it would give 53. In
// "10.20" the fourth byte brings the sum to 1507363, which wraps to 35.
TEST(MessageHash, TakesBytesAsSigned) {
    struct Case {
        std::string key;
        int chain;
    } cases[] = {
        {"0.0", 31}, {"0.6", 37}, {"1.0", 83}, {"10.20", 22},  // 10.20 wraps past 65535
        {"\x82", 63}, {"\xff", 87}, {"", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(message_hash(c.key), c.chain) << c.key;
}

// Steps of 37 pass through all 256 byte values, negative ones included; a negative remainder would
// index before the first chain.
TEST(MessageHash, StaysWithinTheChains) {
    std::string key;
    for (int i = 0; i < 2000; ++i) {
        key += static_cast<char>(i * 37);
        int chain = message_hash(key);
        ASSERT_GE(chain, 0);
        ASSERT_LT(chain, kMessageChains);
    }
}

TEST_F(MessageTable, StoresCopiesAndComparesKeysExactly) {
    std::string key = "0.1";
    std::string text = "Usage:";
    MessageNode* node = message_insert(key, text);
    ASSERT_NE(node, nullptr);
    // Changing the caller's strings shows that the node does not refer to them.
    key[0] = 'X';
    text[0] = 'X';
    EXPECT_EQ(message_lookup("0.1"), node);
    EXPECT_EQ(text_of(node), "Usage:");
    for (const char* other : {" 0.1", "00.1", "0.10", "0.", "X.1", ""}) {
        EXPECT_EQ(message_lookup(other), nullptr) << other;
    }
}

TEST_F(MessageTable, ReplacesATextInPlace) {
    // Two keys of one chain: the newer stands in front of the older.
    std::string older = "0.0", newer;
    // Tries "0.9", "1.9" and so on until one falls in the chain of "0.0".
    for (int i = 0; newer.empty(); ++i) {
        std::string candidate = std::to_string(i) + ".9";
        if (message_hash(candidate) == message_hash(older)) newer = candidate;
    }
    MessageNode* first = message_insert(older, "A");
    MessageNode* second = message_insert(newer, "x");
    ASSERT_EQ(second->next.get(), first);

    EXPECT_EQ(message_insert(older, "B"), first);
    EXPECT_EQ(text_of(first), "B");
    EXPECT_EQ(second->next.get(), first);
    EXPECT_EQ(message_lookup(older), first);
}

TEST_F(MessageTable, HoldsManyEntriesAndEmptiesOnClear) {
    // About 990 nodes a chain on average, so the clear has long chains to unlink.
    for (int i = 0; i < 100000; ++i) message_insert(std::to_string(i) + ".0", std::to_string(i));
    for (int i = 0; i < 100000; i += 997) {
        const MessageNode* node = message_lookup(std::to_string(i) + ".0");
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(text_of(node), std::to_string(i));
    }
    message_clear();
    EXPECT_EQ(message_lookup("0.0"), nullptr);
}

}  // namespace
