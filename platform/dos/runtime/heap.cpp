// The heap over a caller's range (see heap.h). A block's header holds its
// size (header included; the lowest bit tells a block in use, since sizes
// are multiples of the alignment) and the size of the block just below it,
// 0 for the first, so that a freed block finds both neighbours at once.
#include "platform/dos/runtime/heap.h"

namespace {

struct Header {
    std::size_t size_and_use;
    std::size_t below;
};
static_assert(sizeof(Header) == kHeapOverhead && kHeapOverhead % kHeapAlign == 0);

constexpr std::size_t kInUse = 1;

Header& header_at(std::uintptr_t at) { return *reinterpret_cast<Header*>(at); }
std::size_t size_of(const Header& h) { return h.size_and_use & ~kInUse; }
bool in_use(const Header& h) { return (h.size_and_use & kInUse) != 0; }
std::uintptr_t address_of(const Header& h) { return reinterpret_cast<std::uintptr_t>(&h); }

std::uintptr_t align_up(std::uintptr_t at) { return (at + kHeapAlign - 1) / kHeapAlign * kHeapAlign; }

void* payload(Header& h) {
    h.size_and_use |= kInUse;
    return reinterpret_cast<unsigned char*>(&h) + kHeapOverhead;
}

// Tells the block after `h`, if any below top, how large `h` now is.
void tell_above(const Heap& heap, const Header& h) {
    std::uintptr_t above = address_of(h) + size_of(h);
    if (above < heap.top) header_at(above).below = size_of(h);
}

// Cuts a free block to `need` bytes when the rest can be a block of its
// own; the rest stays free. A free block never ends at top, so the rest has
// a block above it that must learn its new neighbour.
void split(Heap& heap, Header& h, std::size_t need) {
    std::size_t size = size_of(h);
    if (size - need < kHeapOverhead + kHeapAlign) return;
    Header& rest = header_at(address_of(h) + need);
    rest.size_and_use = size - need;
    rest.below = need;
    h.size_and_use = need;
    tell_above(heap, rest);
}

}  // namespace

Heap heap_over(void* base, std::size_t size) {
    std::uintptr_t begin = reinterpret_cast<std::uintptr_t>(base);
    std::uintptr_t end = begin + size;
    std::uintptr_t start = align_up(begin);
    if (start > end) start = end;
    return Heap{start, start, end};
}

void* heap_allocate(Heap& heap, std::size_t size) {
    if (size > heap.limit - heap.start) return nullptr;  // before any sum can wrap
    std::size_t need = kHeapOverhead + (size == 0 ? kHeapAlign : align_up(size));
    std::size_t last = 0;  // the size of the block below top
    for (std::uintptr_t at = heap.start; at < heap.top; at += last) {
        Header& h = header_at(at);
        last = size_of(h);
        if (in_use(h) || last < need) continue;
        split(heap, h, need);
        return payload(h);
    }
    if (need > heap.limit - heap.top) return nullptr;
    Header& h = header_at(heap.top);
    h.size_and_use = need;
    h.below = last;
    heap.top += need;
    return payload(h);
}

void heap_release(Heap& heap, void* block) {
    if (block == nullptr) return;
    Header* h = reinterpret_cast<Header*>(static_cast<unsigned char*>(block) - kHeapOverhead);
    h->size_and_use = size_of(*h);
    std::uintptr_t above = address_of(*h) + size_of(*h);
    if (above < heap.top && !in_use(header_at(above))) h->size_and_use += size_of(header_at(above));
    if (h->below != 0) {
        Header& under = header_at(address_of(*h) - h->below);
        if (!in_use(under)) {
            under.size_and_use += size_of(*h);
            h = &under;
        }
    }
    // The block below a free one is in use: a run at the end goes back whole.
    if (address_of(*h) + size_of(*h) == heap.top) {
        heap.top = address_of(*h);
    } else {
        tell_above(heap, *h);
    }
}

bool heap_set_limit(Heap& heap, std::uintptr_t limit) {
    if (limit < heap.top) return false;  // (and so below its start)
    heap.limit = limit;
    return true;
}

bool heap_consistent(const Heap& heap) {
    if (heap.start > heap.top || heap.top > heap.limit) return false;
    std::size_t below = 0;
    bool below_free = false;
    std::uintptr_t at = heap.start;
    while (at < heap.top) {
        const Header& h = header_at(at);
        std::size_t size = size_of(h);
        if (h.below != below || size < kHeapOverhead || size % kHeapAlign != 0 || size > heap.top - at) return false;
        if (below_free && !in_use(h)) return false;
        below = size;
        below_free = !in_use(h);
        at += size;
    }
    return at == heap.top && !below_free;
}
