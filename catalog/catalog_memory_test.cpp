// The catalog when memory runs out. This program replaces the global
// allocator with one that can be told to fail.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "catalog/catalog.h"
#include "catalog/catalog_file.h"
#include "catalog/message_table.h"
#include "platform/platform_fake.h"

namespace {

// While armed, allocations fail once `allowed` have been made, and any of
// more than `largest` bytes fails at once.
bool armed = false;
long allowed = 0;
std::size_t largest = 0;

void arm(long allocations, std::size_t bytes = static_cast<std::size_t>(-1)) {
    allowed = allocations;
    largest = bytes;
    armed = true;
}

void disarm() { armed = false; }

}  // namespace

void* operator new(std::size_t size) {
    if (armed && (allowed-- <= 0 || size > largest)) throw std::bad_alloc();
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

class OutOfMemory : public ::testing::Test {
protected:
    void SetUp() override { fake_reset(); }
    void TearDown() override {
        disarm();
        catalog_close(0);
    }
};

TEST_F(OutOfMemory, AnEntryThatCannotBeStoredShowsItsDefault) {
    // Long enough that neither the key nor the text fits inside a string.
    const std::string key = "100000000.200000000";
    const std::string text(100, 't');
    MessageNode* node = nullptr;
    int failures = 0;
    for (long allowed_now = 0; node == nullptr; ++allowed_now) {
        ASSERT_LT(allowed_now, 10);
        arm(allowed_now);
        node = message_insert(key, text);
        disarm();
        if (node == nullptr) {
            ++failures;
            const MessageNode* left = message_lookup(key);
            EXPECT_TRUE(left == nullptr || !left->text) << allowed_now;
            EXPECT_EQ(catalog_get(0, 100000000, 200000000, "default"), "default");
        }
    }
    EXPECT_GE(failures, 2);  // the node, the key copy, the text copy
    EXPECT_EQ(catalog_get(0, 100000000, 200000000, "default"), text);

    // A replacement whose text cannot be copied leaves the entry without
    // text, and its default shows.
    const std::string longer(200, 'n');
    arm(0);
    MessageNode* replaced = message_insert(key, longer);
    disarm();
    EXPECT_EQ(replaced, nullptr);
    EXPECT_EQ(message_lookup(key), node);
    EXPECT_EQ(catalog_get(0, 100000000, 200000000, "default"), "default");
}

TEST_F(OutOfMemory, ALineThatCannotGrowEndsTheRead) {
    fake_setenv("LANG", "EN");
    fake_setenv("NLSPATH", "C:\\NLS");
    fake_add_file("C:\\NLS\\help.EN",
                  "0.0:before\n0.1:" + std::string(5000, 'x') + "\n0.2:after\n");
    arm(1000000, 1000);
    EXPECT_EQ(catalog_open("help"), 1);
    disarm();
    EXPECT_EQ(catalog_get(1, 0, 0, "d"), "before");
    EXPECT_EQ(catalog_get(1, 0, 1, "d"), "d");  // no part of the long line
    EXPECT_EQ(catalog_get(1, 0, 2, "d"), "d");  // the read ended there
}

TEST_F(OutOfMemory, NoMemoryAtAllMeansNoCatalog) {
    fake_setenv("LANG", "EN");
    fake_setenv("NLSPATH", std::string(100, 'N'));
    fake_add_file(std::string(100, 'N') + "\\help.EN", "0.0:unreachable\n");
    arm(0);
    int id = catalog_open("help");
    std::string_view text = catalog_get(id, 0, 0, "d");
    disarm();
    EXPECT_EQ(id, 0);
    EXPECT_EQ(text, "d");
}

}  // namespace
