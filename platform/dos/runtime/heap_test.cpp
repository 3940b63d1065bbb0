/*
 * Tests the heap over ranges of ordinary memory, without any DOS call. A table of short scripts
 * pins down placement: which hole is reused, when it is split, how neighbours merge and where top
 * ends up. Separate tests cover misaligned starts, ranges too small for a block and a moving
 * limit, and a seeded random run compares the heap with a map of live blocks. The scripts and the
 * random run call heap_consistent between steps, so a broken header shows up close to the call
 * that caused it.
 */
#include "platform/dos/runtime/heap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <random>
#include <vector>

namespace {

constexpr std::size_t kRange = 4096;

// Repeats the heap's rounding: 0 counts as 1, so a block of no bytes still has kHeapAlign bytes
// behind its header. With an alignment of 8, 0 and 8 both give 8, and 17 gives 24.
std::size_t rounded(std::size_t size) {
    std::size_t n = size == 0 ? 1 : size;
    return (n + kHeapAlign - 1) / kHeapAlign * kHeapAlign;
}
std::uintptr_t address(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

// A range of bytes aligned for the heap, with room to misalign its start.
struct Range {
    // Elements of type size_t give a start aligned to kHeapAlign, and the two spare words keep a
    // full kRange in bounds for a skew of up to two words.
    std::vector<std::size_t> words = std::vector<std::size_t>(kRange / sizeof(std::size_t) + 2);
    unsigned char* at(std::size_t skew) { return reinterpret_cast<unsigned char*>(words.data()) + skew; }
};

// One step of a case: take a block into a slot, give a slot's block back,
// or look at where top stands.
enum class Op { Take, Give, TopAtStart, TopAfter };
// Both markers are negative, so neither can be mistaken for a slot number.
constexpr int kFails = -2;  // for Take: the heap must refuse
constexpr int kAnywhere = -1;
struct Step {
    Op op;
    int slot = 0;
    std::size_t size = 0;
    int at = kAnywhere;  // Take: the slot whose first block this one must reuse, or kFails
};

struct Case {
    const char* name;
    std::vector<Step> steps;
};

// With its header it fills an aligned range exactly: with 8-byte words, 4096 - 16 = 4080.
constexpr std::size_t kAll = kRange - kHeapOverhead;  // the largest block there is

// Several sizes sit around the rule that a hole is split only if the rest can hold a header and
// kHeapAlign bytes. With 8-byte words, giving back 96 bytes leaves a hole of 112; taking 64 needs
// 80, and the rest of 32 exactly fits the next 16 bytes and their header. Giving back 72 leaves
// 88, whose rest of 8 is below the 24 a block needs, so the new block keeps it and the next one
// goes to top.
const Case kCases[] = {
    {"exact fit reuses the hole",
     {{Op::Take, 0, 32}, {Op::Take, 1, 32}, {Op::Take, 2, 32}, {Op::Give, 1}, {Op::Take, 3, 32, 1},
      {Op::TopAfter, 2}}},
    {"a larger hole is split and its rest reused",
     {{Op::Take, 0, 64 + kHeapOverhead + 16}, {Op::Take, 1, 8}, {Op::Give, 0}, {Op::Take, 2, 64, 0},
      {Op::Take, 3, 16}, {Op::TopAfter, 1}}},
    {"a rest too small for a block stays with the block",
     {{Op::Take, 0, 64 + kHeapAlign}, {Op::Take, 1, 8}, {Op::Give, 0}, {Op::Take, 2, 64, 0},
      {Op::Take, 3, 1}, {Op::TopAfter, 3}}},
    {"a hole too small is passed over",
     {{Op::Take, 0, 16}, {Op::Take, 1, 8}, {Op::Give, 0}, {Op::Take, 2, 17}, {Op::TopAfter, 2}}},
    {"a block merges with free neighbours on both sides",
     {{Op::Take, 0, 40}, {Op::Take, 1, 40}, {Op::Take, 2, 40}, {Op::Take, 3, 8}, {Op::Give, 0},
      {Op::Give, 2}, {Op::Give, 1}, {Op::Take, 4, 3 * rounded(40) + 2 * kHeapOverhead, 0}, {Op::TopAfter, 3}}},
    {"merged with the one above only",
     {{Op::Take, 0, 40}, {Op::Take, 1, 40}, {Op::Take, 2, 8}, {Op::Give, 1}, {Op::Give, 0},
      {Op::Take, 3, 2 * rounded(40) + kHeapOverhead, 0}}},
    {"the top block is given back",
     {{Op::Take, 0, 100}, {Op::Take, 1, 100}, {Op::Give, 1}, {Op::TopAfter, 0}, {Op::Give, 0}, {Op::TopAtStart}}},
    {"a free run below the top block goes back with it",
     {{Op::Take, 0, 10}, {Op::Take, 1, 20}, {Op::Take, 2, 30}, {Op::Take, 3, 40}, {Op::Give, 1},
      {Op::Give, 2}, {Op::TopAfter, 3}, {Op::Give, 3}, {Op::TopAfter, 0}, {Op::Give, 0}, {Op::TopAtStart}}},
    {"the whole range is one block",
     {{Op::Take, 0, kAll}, {Op::Take, 1, 0, kFails}, {Op::Give, 0}, {Op::Take, 2, kAll, 0}}},
    {"too large",
     {{Op::Take, 0, kAll + 1, kFails}, {Op::Take, 1, kRange, kFails},
      {Op::Take, 2, std::numeric_limits<std::size_t>::max(), kFails},
      {Op::Take, 3, std::numeric_limits<std::size_t>::max() - kHeapOverhead, kFails}, {Op::TopAtStart}}},
    {"too large for the room left, not for a hole",
     {{Op::Take, 0, 1000}, {Op::Take, 1, kAll - 1000 - kHeapOverhead - 64}, {Op::Give, 0},
      {Op::Take, 2, 1000 + 64 + kHeapAlign, kFails}, {Op::Take, 3, 1000, 0}}},
    {"blocks of no bytes are distinct",
     {{Op::Take, 0, 0}, {Op::Take, 1, 0}, {Op::Take, 2, 0}, {Op::Give, 1}, {Op::Take, 3, 0, 1}}},
};

TEST(Heap, Cases) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Range range;
        Heap heap = heap_over(range.at(0), kRange);
        // live holds the blocks in use; first keeps a slot's address even after the block is given
        // back, so that a later step can demand the same place.
        std::map<int, unsigned char*> live, first;
        std::map<int, std::size_t> sizes;
        for (const Step& s : c.steps) {
            switch (s.op) {
            case Op::Take: {
                auto* p = static_cast<unsigned char*>(heap_allocate(heap, s.size));
                if (s.at == kFails) {
                    EXPECT_EQ(p, nullptr) << "slot " << s.slot;
                    // A refused request leaves the slot empty, and the consistency check after the
                    // switch still runs.
                    break;
                }
                ASSERT_NE(p, nullptr) << "slot " << s.slot;
                if (s.at != kAnywhere) {
                    EXPECT_EQ(p, first.at(s.at)) << "slot " << s.slot;
                }
                for (const auto& [slot, q] : live) EXPECT_NE(p, q) << "slot " << s.slot << " and " << slot;
                live[s.slot] = first[s.slot] = p;
                sizes[s.slot] = s.size;
                break;
            }
            case Op::Give:
                heap_release(heap, live.at(s.slot));
                live.erase(s.slot);
                break;
            case Op::TopAtStart:
                EXPECT_EQ(heap.top, heap.start);
                break;
            case Op::TopAfter:
                // This end is right only for a block cut to its need. One that kept the rest of a
                // hole ends later, so the scripts name blocks that were taken at top.
                EXPECT_EQ(heap.top, address(first.at(s.slot)) + rounded(sizes.at(s.slot))) << "slot " << s.slot;
                break;
            }
            ASSERT_TRUE(heap_consistent(heap));
        }
    }
}

TEST(Heap, EveryBlockIsAlignedWhereverTheRangeStarts) {
    for (std::size_t skew = 0; skew < kHeapAlign; ++skew) {
        Range range;
        Heap heap = heap_over(range.at(skew), kRange);
        EXPECT_EQ(heap.start % kHeapAlign, 0u);
        EXPECT_GE(heap.start, address(range.at(skew)));
        // Aligning the start must cost room, not push the end past the caller's bytes.
        EXPECT_EQ(heap.limit, address(range.at(skew)) + kRange);
        for (std::size_t size = 0; size < 3 * kHeapAlign; ++size) {
            void* p = heap_allocate(heap, size);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(address(p) % kHeapAlign, 0u) << "skew " << skew << ", size " << size;
            EXPECT_LE(address(p) + size, heap.limit);
        }
        EXPECT_TRUE(heap_consistent(heap));
    }
}

TEST(Heap, RangeTooSmallForAnyBlock) {
    Range range;
    // Even a request of 0 needs a header and kHeapAlign bytes, and the largest size here is one
    // short of that. With the skew of 1, aligning up passes the end of the two smallest ranges;
    // heap_over must then put start at the end, or limit - start would wrap to a huge room.
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, kHeapOverhead, kHeapOverhead + kHeapAlign - 1}) {
        Heap heap = heap_over(range.at(1), size);
        EXPECT_EQ(heap_allocate(heap, 0), nullptr) << "size " << size;
        EXPECT_TRUE(heap_consistent(heap));
    }
}

TEST(Heap, LimitMovesButNeverBelowTheTop) {
    Range range;
    Heap heap = heap_over(range.at(0), kRange);
    void* a = heap_allocate(heap, 100);
    ASSERT_NE(a, nullptr);
    std::uintptr_t end = heap.limit;
    // The byte just below top belongs to a block in use, so this cut must be refused.
    EXPECT_FALSE(heap_set_limit(heap, heap.top - 1));
    EXPECT_EQ(heap.limit, end);
    ASSERT_TRUE(heap_set_limit(heap, heap.top));  // cut back to what is in use
    // With limit at top and no hole below, even a block of no bytes has no room for its header.
    EXPECT_EQ(heap_allocate(heap, 0), nullptr);
    heap_release(heap, a);
    // Giving back the last block moved top down to start but left limit alone, so the same size
    // fits again exactly.
    void* b = heap_allocate(heap, 100);  // the room below the cut is still there
    EXPECT_EQ(b, a);
    ASSERT_TRUE(heap_set_limit(heap, end));
    EXPECT_NE(heap_allocate(heap, 1000), nullptr);
    EXPECT_TRUE(heap_consistent(heap));
}

// Thousands of random steps against a model that is a map of the blocks in
// use: each block lies inside the range, aligned, apart from every other, and
// keeps the bytes written into it; top is the end of the highest one (give or
// take the rest of a hole too small to split); a
// refusal happens only when the room above top is too small; and at the end
// everything has merged back into one free range.
TEST(Heap, RandomStepsAgainstAModel) {
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        Range range;
        Heap heap = heap_over(range.at(seed % kHeapAlign), kRange - kHeapAlign);
        struct Block {
            std::size_t size;
            unsigned char tag;
        };
        std::map<std::uintptr_t, Block> model;
        // The map is ordered by address, so its last entry is the highest block in use.
        auto model_top = [&] {
            if (model.empty()) return heap.start;
            auto last = std::prev(model.end());
            return last->first + rounded(last->second.size);
        };
        auto intact = [&](std::uintptr_t at, const Block& b) {
            const auto* p = reinterpret_cast<const unsigned char*>(at);
            for (std::size_t i = 0; i < b.size; ++i) {
                if (p[i] != b.tag) return false;
            }
            return true;
        };
        for (int step = 0; step < 5000; ++step) {
            // An empty model forces a take: there is nothing to give back, and the modulo by its
            // size would divide by zero. Otherwise takes lead 55 to 45, so the range tends to fill
            // up and refusals can occur.
            bool take = model.empty() || random() % 100 < 55;
            if (take) {
                std::size_t size = random() % 10 == 0 ? random() % 1500 : random() % 120;
                void* p = heap_allocate(heap, size);
                if (p == nullptr) {
                    // This looks only at the room above top; the model does not track whether some
                    // hole could have held the block.
                    ASSERT_GT(kHeapOverhead + rounded(size), heap.limit - heap.top) << "step " << step;
                    continue;
                }
                std::uintptr_t at = address(p);
                ASSERT_EQ(at % kHeapAlign, 0u);
                ASSERT_GE(at, heap.start + kHeapOverhead);
                ASSERT_LE(at + size, heap.limit);
                // lower_bound finds the first live block at or above the new one, so an address
                // handed out twice meets itself here and fails the check that follows.
                auto above = model.lower_bound(at);
                if (above != model.end()) {
                    ASSERT_LE(at + size, above->first - kHeapOverhead) << "step " << step;
                }
                if (above != model.begin()) {
                    auto below = std::prev(above);
                    ASSERT_LE(below->first + below->second.size, at - kHeapOverhead) << "step " << step;
                }
                Block b{size, static_cast<unsigned char>(random())};
                // Filling the whole block lets intact notice later if a header or another block
                // was written over it.
                for (std::size_t i = 0; i < size; ++i) static_cast<unsigned char*>(p)[i] = b.tag;
                model[at] = b;
            } else {
                auto it = std::next(model.begin(), static_cast<long>(random() % model.size()));
                ASSERT_TRUE(intact(it->first, it->second)) << "step " << step;
                heap_release(heap, reinterpret_cast<void*>(it->first));
                model.erase(it);
            }
            // (A hole whose rest was too small for a block was taken whole.)
            ASSERT_GE(heap.top, model_top()) << "step " << step;
            // An excess this large would have been split off as a block of its own.
            ASSERT_LT(heap.top - model_top(), kHeapOverhead + kHeapAlign) << "step " << step;
            ASSERT_TRUE(heap_consistent(heap)) << "step " << step;
        }
        // The remaining blocks go back in random order, so the merging cannot lean on the order in
        // which they were taken.
        while (!model.empty()) {
            auto it = std::next(model.begin(), static_cast<long>(random() % model.size()));
            ASSERT_TRUE(intact(it->first, it->second));
            heap_release(heap, reinterpret_cast<void*>(it->first));
            model.erase(it);
            ASSERT_TRUE(heap_consistent(heap));
        }
        EXPECT_EQ(heap.top, heap.start);
        // The room after a skewed start need not be a multiple of the alignment, so the request is
        // rounded down. For seed 1 with 8-byte words, 4081 bytes lie between start and limit; less
        // the header that is 4065, rounded to 4064.
        void* whole = heap_allocate(heap, (heap.limit - heap.start - kHeapOverhead) / kHeapAlign * kHeapAlign);
        EXPECT_EQ(address(whole), heap.start + kHeapOverhead);
    }
}

}  // namespace
