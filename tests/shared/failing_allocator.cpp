#include "tests/shared/failing_allocator.h"

#include <cstdlib>
#include <new>

namespace {

bool armed = false;
long allowed = 0;
std::size_t largest = kAnySize;
long asked = 0;
long refused = 0;

// Every block carries a mark of the allocator it came from, so that the
// blocks of the nothrow one can be counted when they are given back.
constexpr std::size_t kHeader = alignof(std::max_align_t);
enum Mark : unsigned { kThrowing = 0x7e57, kNothrow = 0x0f0f };
long live_nothrow = 0;

void* take(std::size_t size, Mark mark) {
    auto* block = static_cast<unsigned char*>(std::malloc(kHeader + size));
    if (block == nullptr) return nullptr;
    *reinterpret_cast<unsigned*>(block) = mark;
    if (mark == kNothrow) ++live_nothrow;
    return block + kHeader;
}

void give_back(void* p) {
    if (p == nullptr) return;
    auto* block = static_cast<unsigned char*>(p) - kHeader;
    if (*reinterpret_cast<unsigned*>(block) == kNothrow) --live_nothrow;
    std::free(block);
}

// A refused block uses up its place among the granted ones all the same.
void* take_nothrow(std::size_t size) {
    ++asked;
    bool granted = !armed || allowed == kAnyCount;
    if (!granted && allowed > 0) {
        --allowed;
        granted = true;
    }
    if (!granted || size > largest) {
        ++refused;
        return nullptr;
    }
    return take(size, kNothrow);
}

// The tests' own memory: a machine without it cannot run them at all.
void* take_throwing(std::size_t size) {
    if (void* p = take(size, kThrowing)) return p;
    std::abort();
}

}  // namespace

void failing_allocator_arm(long allocations, std::size_t bytes) {
    allowed = allocations;
    largest = bytes;
    asked = 0;
    refused = 0;
    armed = true;
}

void failing_allocator_disarm() {
    armed = false;
    largest = kAnySize;
}

long failing_allocator_asked() { return asked; }
long failing_allocator_refused() { return refused; }
long failing_allocator_live() { return live_nothrow; }

void* operator new(std::size_t size) { return take_throwing(size); }
void* operator new[](std::size_t size) { return take_throwing(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return take_nothrow(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return take_nothrow(size); }
void operator delete(void* p) noexcept { give_back(p); }
void operator delete[](void* p) noexcept { give_back(p); }
void operator delete(void* p, std::size_t) noexcept { give_back(p); }
void operator delete[](void* p, std::size_t) noexcept { give_back(p); }
