/*
 * Keeps the messages in one global table of singly linked chains, where each node owns the next.
 * Insert and lookup both reduce the key to a 16-bit sum, which picks the chain and screens its
 * nodes before keys are compared. Nothing here locks, so callers on several threads must take
 * turns.
 */
#include "catalog/message_table.h"

#include <array>
#include <cstdint>
#include <new>

namespace {

// The destructor works on the global table, not on its own object, so this type suits only that
// one instance.
struct Table {
    std::array<std::unique_ptr<MessageNode>, kMessageChains> chains;
    ~Table() { message_clear(); }
};

Table table;

std::uint16_t key_sum(std::string_view key) {
    std::uint16_t h = 0;
    for (char c : key) {
        // For "0.0" the sum goes 48, 1534, 47602, which falls in chain 31.
        h = static_cast<std::uint16_t>(h * 31 + static_cast<signed char>(c));
    }
    return h;
}

// The node of a key whose sum is `sum`, or null.
MessageNode* find(std::uint16_t sum, std::string_view key) {
    for (MessageNode* node = table.chains[sum % kMessageChains].get(); node != nullptr;
         node = node->next.get()) {
        if (node->key_sum == sum && node->key.view() == key) return node;
    }
    return nullptr;
}

}  // namespace

int message_hash(std::string_view key) { return key_sum(key) % kMessageChains; }

MessageNode* message_lookup(std::string_view key) { return find(key_sum(key), key); }

MessageNode* message_insert(std::string_view key, std::string_view text) {
    std::uint16_t sum = key_sum(key);
    MessageNode* node = find(sum, key);
    if (node != nullptr) {
        // Dropped before the copy, so a failed copy leaves no stale text. The new text must
        // therefore not be a view of the old one.
        node->text.reset();
    } else {
        std::unique_ptr<MessageNode> fresh(new (std::nothrow) MessageNode);
        // The node is not linked yet, so a failure here frees it and leaves the table unchanged.
        if (!fresh || !fresh->key.assign(key)) return nullptr;
        fresh->key_sum = sum;
        auto& head = table.chains[sum % kMessageChains];
        fresh->next = std::move(head);
        head = std::move(fresh);
        node = head.get();
    }
    Text copy;
    if (!copy.assign(text)) return nullptr;
    node->text = std::move(copy);
    return node;
}

void message_clear() {
    // Unlink node by node: letting a chain's destructors recurse down a long
    // chain could exhaust the stack.
    for (auto& head : table.chains) {
        while (head) head = std::move(head->next);
    }
}
