// The message table: the texts of the catalog, keyed by message key ("0.4"),
// in 101 chains. The table owns copies of all keys and texts. Keys compare
// byte for byte; a later text for a key replaces the earlier one in place.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "text/text.h"

struct MessageNode {
    std::unique_ptr<MessageNode> next;
    // h of the key before "mod 101", beside the link: the walk down a chain
    // compares it first and seldom reaches further into a node.
    std::uint16_t key_sum = 0;
    Text key;
    std::optional<Text> text;  // none when memory ran out storing it
};

inline constexpr int kMessageChains = 101;

// The chain (0 to 100) of a key: h = h * 31 + c over its bytes, each taken as
// a signed 8-bit value, in 16-bit unsigned arithmetic; then h mod 101.
int message_hash(std::string_view key);

// The node of the key, or null.
MessageNode* message_lookup(std::string_view key);

// Stores a copy of the key with a copy of the text, replacing the text of a
// key that is already there. A new key goes to the front of its chain.
// Returns the node, or null when memory ran out: a new key is then not
// stored at all, and a node whose text could not be copied has no text.
MessageNode* message_insert(std::string_view key, std::string_view text);

// Releases every entry; the table is empty afterwards.
void message_clear();
